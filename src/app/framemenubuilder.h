// CFrameMenuBuilder: the command bar's menu 128 for an area as plain data: the pop-up
// "Korv-Planner" with the area's view options entry, the Filters pop-up (Schedule), "Master
// Tasks" (Tasks) and the Sort By pop-up rebuilt for the area.
#pragma once

#include "app/menuentry.h"

#include <QStringList>

class CFrameMenuBuilder
{
public:
    struct Input
    {
        int area = 0;                // 0..4, 6 = search results
        QStringList filterNames;     // the view's category filters in list order
        int currentFilter = -1;      // CURFILTER: -1 none, else an index into filterNames
        bool filterMenuLoaded = true;
        int sortMark = 0;            // Sort By entry with the radio mark; 0 = none
    };
    struct Result
    {
        CMenuEntry menu;             // menu 128: one pop-up "Korv-Planner"
        QString message;             // a message box to show ("No Filter Menu"), else empty
    };

    // Menu 128 as loaded, before any area entries.
    static CMenuEntry baseMenu();
    // The filter pop-up: "No Filter", the filters (or the grayed "No Filter Available..."),
    // "Manage Filters", with the radio mark by currentFilter.
    static CMenuEntry filterPopup(const QStringList &filterNames, int currentFilter);
    // The Sort By entries of an area (empty outside Tasks and Contacts).
    static QList<CMenuEntry> sortEntries(int area);
    // Menu 128 rebuilt for the area.
    static Result build(const Input &input);

    // The first pop-up and the positions of its Sort By and view options entries.
    static CMenuEntry &firstPopup(CMenuEntry &menu) { return menu.children.first(); }
    static int sortByPosition(int area);
    static QString viewOptionsText(int area);
};
