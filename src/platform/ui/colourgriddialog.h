// CColourGridDialog: a small colour chooser: a grid of the 40 named colours the colour settings
// are chosen from (their defaults among them), each swatch named in its tool tip. A colour that
// is not in the grid (from a theme file, say) is offered as an extra "Current" swatch.
#pragma once

#include <QColor>
#include <QDialog>
#include <QList>

class QButtonGroup;
class QLabel;

class CColourGridDialog : public QDialog
{
    Q_OBJECT
public:
    struct NamedColour
    {
        const char *name;
        QColor colour;
    };
    static const QList<NamedColour> &palette();

    CColourGridDialog(const QColor &current, const QString &title, QWidget *parent = nullptr);
    // The same with swatches of the caller's (in their order).
    CColourGridDialog(const QColor &current, const QString &title, const QList<NamedColour> &swatches,
                      QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    // Picks a swatch as a tap would; false when no swatch has that colour.
    bool choose(const QColor &colour);

    // Opens the dialog; on OK stores the choice in *colour and returns true.
    static bool pick(QWidget *parent, const QString &title, QColor *colour);
    static bool pick(QWidget *parent, const QString &title, const QList<NamedColour> &swatches, QColor *colour);

private:
    void select(int index);

    QList<NamedColour> m_swatches;
    QButtonGroup *m_group = nullptr;
    QLabel *m_name = nullptr;
    QColor m_colour;
};
