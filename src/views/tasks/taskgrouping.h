// CTaskGrouping: which shown tasks fall into which group for a TASKSORT grouping, shared by
// the Task List and the Task Tree. Groups come in display order with their header texts;
// members are indexes into the task array, in array order (by subject in the Name order).
#pragma once

#include "pimdata/taskitem.h"
#include "views/tasks/taskviewsettings.h"

#include <QList>

class CCategoryTable;

class CTaskGrouping
{
public:
    enum class Icon { None, High, Low, Normal, Folder };

    struct Group
    {
        QString title;
        Icon icon = Icon::None;
        QList<int> members;   // task indexes
        bool alwaysShown = true; // false: left out when empty (HIDEEMPTYCAT)
    };

    static inline const QString kNoCategory = QStringLiteral("<No Category>");
    static inline const QString kPrivateHidden = QStringLiteral("Private Items Hidden...");

    // Flat groupings (name, due date) give one untitled group.
    static QList<Group> groups(const QList<CTaskItem> &tasks, const CTaskViewSettings &settings,
                               const CCategoryTable &categories);
    static bool isFlat(int taskSort) { return taskSort != TaskSort::Priority &&
                                              taskSort != TaskSort::Category &&
                                              taskSort != TaskSort::Sensitivity &&
                                              taskSort != TaskSort::Completion; }
    static bool isShown(const CTaskItem &task, const CTaskViewSettings &settings);
};
