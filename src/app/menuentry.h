// CMenuEntry: one entry of a menu as plain data (command, separator or pop-up), so that menus
// are built and tested without widgets and the frame only renders them.
#pragma once

#include <QList>
#include <QString>

class CMenuEntry
{
public:
    enum class Kind { Command, Separator, Popup };

    Kind kind = Kind::Command;
    int id = 0;            // command id; 0 for separators and pop-ups
    QString text;
    bool enabled = true;
    bool checked = false;  // the radio mark of its group
    bool radio = false;    // belongs to a radio group (drawn as a round mark)
    QList<CMenuEntry> children;

    static CMenuEntry command(int id, const QString &text)
    {
        CMenuEntry e;
        e.id = id;
        e.text = text;
        return e;
    }
    static CMenuEntry separator()
    {
        CMenuEntry e;
        e.kind = Kind::Separator;
        return e;
    }
    static CMenuEntry popup(const QString &text, const QList<CMenuEntry> &children = {})
    {
        CMenuEntry e;
        e.kind = Kind::Popup;
        e.text = text;
        e.children = children;
        return e;
    }

    bool isSeparator() const { return kind == Kind::Separator; }
    bool isPopup() const { return kind == Kind::Popup; }

    // The entry with that command id anywhere below, or nullptr.
    const CMenuEntry *find(int commandId) const
    {
        for (const CMenuEntry &child : children) {
            if (child.kind == Kind::Command && child.id == commandId)
                return &child;
            if (const CMenuEntry *found = child.find(commandId))
                return found;
        }
        return nullptr;
    }
    // Puts the radio mark on the entry with checkedId among the entries with ids first..last.
    void setRadioMark(int first, int last, int checkedId)
    {
        for (CMenuEntry &child : children) {
            if (child.kind == Kind::Command && child.id >= first && child.id <= last) {
                child.radio = true;
                child.checked = child.id == checkedId;
            }
            child.setRadioMark(first, last, checkedId);
        }
    }
};
