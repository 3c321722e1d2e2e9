// CTasksViewArea: the Tasks area as the view core sees it. Its picture is the Task List or
// Task Tree control (CTaskViews) laid over the view's client, so while it is shown the view's
// own picture is suppressed. Item commands act on the selected task through the task commands.
#pragma once

#include "platform/store/storetypes.h"
#include "views/viewarea.h"

#include <QRect>

class CTaskArea;
class CTaskViews;
class CViewCore;
class QAbstractScrollArea;

class CTasksViewArea : public IViewArea
{
public:
    // `view` is the scroll area the controls cover: its scroll bars are hidden while they do.
    CTasksViewArea(CViewCore &core, CTaskArea &area, CTaskViews &views, QAbstractScrollArea &view)
        : m_core(core), m_area(area), m_views(views), m_view(view) {}

    int pictureHeight(int) override { return 0; }
    void paint(ICanvas &, int) override {}
    bool command(int id) override;
    bool commandEnabled(int id) const override;
    void setShown(bool shown) override;
    // Makes that task the controls' selection (nothing selected when it is not shown).
    void selectTask(ObjectId id);
    // The store's dialog on that task (a double tap on a task line of a schedule view).
    void viewTask(ObjectId id);
    // The view's client changed: the controls follow it.
    void placeIn(const QRect &client);

private:
    // The task the item commands act on: the one selected in a schedule view while the
    // schedule is shown, else the controls' selection.
    ObjectId commandTask() const;

    CViewCore &m_core;
    CTaskArea &m_area;
    CTaskViews &m_views;
    QAbstractScrollArea &m_view;
};
