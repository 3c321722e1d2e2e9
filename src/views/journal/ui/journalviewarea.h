// CJournalViewArea: the Journal area: the journal's entries in a colour list laid over the
// view's client, newest first, with Add, Remove, View and a double tap on a row. It holds the
// journal and writes jrnlinfo.kpd after every change, so that nothing confirmed waits for the
// exit. It is also where the automatic entries go.
#pragma once

#include "sidefiles/journal.h"
#include "sidefiles/sidefilefolder.h"
#include "views/journal/autojournal.h"
#include "views/journal/journalsink.h"
#include "views/viewarea.h"

#include <QObject>
#include <QRect>

class CListColorCtrl;
class IJournalLookup;
class CViewCore;
class IUi;
class QAbstractScrollArea;

class CJournalViewArea : public QObject, public IViewArea, public IJournalSink
{
    Q_OBJECT
public:
    // The list is made a child of the view's viewport.
    CJournalViewArea(CViewCore &core, IUi &ui, QAbstractScrollArea &view);
    ~CJournalViewArea() override;

    // Reads jrnlinfo.kpd and shows its entries.
    void load();
    // Where the names of linked items are found (not owned); none until the data exist.
    void setLookup(IJournalLookup *lookup) { m_lookup = lookup; }
    // Adds an entry by the insertion rule, saves and shows it.
    void addEntry(const CJournalItem &item) override;
    // The entries the program writes when items are viewed, added or removed.
    CAutoJournal &autoJournal() { return m_autoJournal; }
    const CJournal &journal() const { return m_journal; }
    CListColorCtrl &list() const { return *m_list; }
    void placeIn(const QRect &client);
    // Writes jrnlinfo.kpd; false when it was not written.
    bool save();

    int pictureHeight(int) override { return 0; }
    void paint(ICanvas &, int) override {}
    bool command(int id) override;
    bool commandEnabled(int id) const override;
    void setShown(bool shown) override;

signals:
    void selectionChanged();

private:
    void rebuild();
    void newEntry();
    void openEntry(int row);
    void removeEntry(int row);
    // The "Options" sheet with the "Journal" page; its settings take effect on OK.
    void openOptions();
    // Runs the "Journal" dialog on item; true with the edited entry on OK.
    bool edit(CJournalItem &item, const QString &linked, bool typeLocked);
    // The label of the item an entry names, or the text saying it is gone.
    QString linkedText(const CJournalItem &item) const;

    CViewCore &m_core;
    IUi &m_ui;
    QAbstractScrollArea &m_view;
    CSideFileFolder m_folder;
    CJournal m_journal;
    CAutoJournal m_autoJournal;
    CListColorCtrl *m_list; // a child of the view's viewport
    IJournalLookup *m_lookup = nullptr;
};
