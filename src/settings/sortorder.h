// The sort orders of the task and contact views as TASKSORT and CTSSORT store them, and the
// Sort By command that selects each.
#pragma once

#include "settings/area.h"
#include "settings/viewcommands.h"

// TASKSORT: the grouping and order of the task views.
namespace TaskSort {
constexpr int Name = 0, Priority = 1, Category = 2, Sensitivity = 3, Completion = 4, DueDate = 6;
} // namespace TaskSort

// CTSSORT: the order of the contact views.
namespace ContactSort {
constexpr int Name = 0, Company = 1, Category = 2;
} // namespace ContactSort

namespace SortOrder {
constexpr int None = -1;

// The order a Sort By command selects in that area; None when the entry has none there.
constexpr int fromCommand(int area, int commandId)
{
    using namespace ViewCommand;
    if (area == Area::Tasks) {
        switch (commandId) {
        case SortCategory: return TaskSort::Category;
        case SortCompleted: return TaskSort::Completion;
        case SortDueDate: return TaskSort::DueDate;
        case SortName: return TaskSort::Name;
        case SortPriority: return TaskSort::Priority;
        case SortSensitivity: return TaskSort::Sensitivity;
        default: return None;
        }
    }
    if (area == Area::Contacts) {
        switch (commandId) {
        case SortCategory: return ContactSort::Category;
        case SortCompany: return ContactSort::Company;
        case SortName: return ContactSort::Name;
        default: return None;
        }
    }
    return None;
}

// The Sort By command of that order in that area; 0 when none selects it.
constexpr int commandOf(int area, int order)
{
    for (int id = ViewCommand::SortFirst; id <= ViewCommand::SortLast; ++id)
        if (order != None && fromCommand(area, id) == order)
            return id;
    return 0;
}
} // namespace SortOrder
