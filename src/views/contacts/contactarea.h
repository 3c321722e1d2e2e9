// CContactArea: the Contacts area of the view: the contact array with its reader, the
// birthdays and anniversaries it feeds to the schedule, the contact commands, the Contact
// List's rows built under the letter filter or the type search, the selection, and the
// list's picture painted into the view's buffer (an IViewArea registered for Area::Contacts).
// The reader keeps its own handle on the contacts database (its order follows CTSSORT);
// change notifications come through the store access's handle. Reload may run on the loader
// thread: its messages go through `readerUi`.
#pragma once

#include "pimdata/contactcommandhost.h"
#include "pimdata/contactcommands.h"
#include "pimdata/contactdatabase.h"
#include "views/contacts/contactdialogs.h"
#include "views/contacts/contactdisplay.h"
#include "views/contacts/contactfilter.h"
#include "views/tasks/pimlistrow.h"
#include "views/tasks/taskviewsettings.h"
#include "views/tasks/taskelementspainter.h"
#include "views/viewarea.h"

class CAutoJournal;
class CCategoryTable;
class CPimStoreAccess;
class CViewCore;
class ICategoryReload;

class CContactArea : public IViewArea, public IContactCommandHost
{
public:
    // `measure` is a canvas the picture's height is measured with; `dateItems` the list of
    // birthdays and anniversaries the schedule views read.
    CContactArea(CViewCore &core, CPimStoreAccess &access, IRecordDatabaseStore &databases, IUi &readerUi,
                 ICategoryReload &categoryReload, CCategoryTable &categories, CDateItemArray &dateItems,
                 ICanvas &measure);

    // The view's settings as this area reads them (name format, notes, dates, order).
    void takeSettings();
    CContactDatabase::Options readOptions() const;
    CContactDatabase &database() { return m_database; }
    CContactCommands &commands() { return m_commands; }
    const CContactFilter &filter() const { return m_filter; }
    const QList<CPimListRow> &rows() const { return m_rows; }
    const CTaskTreeNode &tree() const { return m_tree; }
    // The Contact Tree's control (not owned); none until it exists.
    void setDisplay(IContactDisplay *display) { m_display = display; }
    // The card's sheet (not owned); none until the widgets exist.
    void setDialogs(IContactDialogs *dialogs) { m_dialogs = dialogs; }
    // The category pictures the rows draw (not owned); none draws no category pictures.
    void setCategoryPictures(const CTaskElementsPainter::ICategoryPictures *pictures) { m_categoryPictures = pictures; }
    // "View Contact" and a double tap: the contact card when CONTACTVIEW is on, else the
    // store's own display. A contact no longer in the array is not shown.
    void viewContact(ObjectId id);
    // KEYCONTACTDESC: the selected contact's main number steps to the next (1) or previous (-1)
    // non-empty number field, wrapping around; false when there is none to step to.
    bool stepNumber(ObjectId id, int step);
    // "Add": the quick contact entry when QUICKCONTACTENTRY is on, else the store's dialog.
    void newContact();
    // The tree's selected node data (0 = root or group) as the control reports it.
    void setTreeSelection(ObjectId data) { m_treeSelection = data; }
    // CONTACTTREE: the tree is shown instead of the list.
    bool showsTree() const;
    // Takes over what a reader of its own read on the loader thread.
    void adopt(QList<CContactItem> contacts, const CDateItemArray &dateItems);

    // The selected contact, -1 for none.
    ObjectId selectedContact() const;
    bool selectRow(int row);
    // Copy of the contact with that identifier; null when it is not in the array.
    const CContactItem *findContact(ObjectId id) const;

    // CTSSORT changed through Sort By ("Name" clears the letter filter even when unchanged).
    void contactSortChanged(int oldSort, int newSort);
    // The type-search bar's text changed; false when it is the search in force already.
    bool typeSearch(const QString &text);

    // IViewArea
    int pictureHeight(int clientWidth) override;
    void paint(ICanvas &canvas, int clientWidth) override;
    void tap(QPoint at) override;
    void doubleTap(QPoint at) override;
    bool key(int qtKey) override;
    bool command(int id) override;
    bool commandEnabled(int id) const override;
    void setShown(bool shown) override;

    // IContactCommandHost
    QList<CContactItem> &contactArray() override { return m_contacts; }
    int nameFormat() const override { return m_filter.nameFormat; }
    void reloadContacts() override;
    void reloadCategories() override;
    void setSuppressNextNotification() override;
    void rebuildContactView() override;
    // The automatic journal entries (not owned); none until the journal exists.
    void setAutoJournal(CAutoJournal *journal) { m_autoJournal = journal; }
    void journalItemCreated(ObjectId id) override;
    void journalItemViewed(ObjectId id) override;
    void journalItemRemoved(ObjectId id) override;

private:
    // The contact the item commands act on: a birthday's contact selected in the schedule,
    // else the list's selection.
    ObjectId commandContact() const;
    // The view goes to the name order (ABC bar, type search), reading again when the open
    // order no longer matches.
    void toNameOrder();
    int rowAt(QPoint at);
    int rowPitch();
    void changed();

    CViewCore &m_core;
    CPimStoreAccess &m_access;
    ICategoryReload &m_categoryReload;
    CCategoryTable &m_categories;
    CDateItemArray &m_dateItems;
    ICanvas &m_measure;
    QList<CContactItem> m_contacts;
    CContactDatabase m_database;
    CContactCommands m_commands;
    CContactFilter m_filter;
    const CTaskElementsPainter::ICategoryPictures *m_categoryPictures = nullptr;
    CTaskViewSettings m_look; // banding, fonts, title colours, notes, category colours
    bool m_dateItemsOn = true;
    QList<CPimListRow> m_rows;
    int m_selected = -1;
    CTaskTreeNode m_tree;
    ObjectId m_treeSelection = 0;
    IContactDisplay *m_display = nullptr;
    CAutoJournal *m_autoJournal = nullptr;
    IContactDialogs *m_dialogs = nullptr;
    bool m_shown = false;
};
