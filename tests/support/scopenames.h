// Readable names of the refresh scopes for the call logs of test hosts.
#pragma once

#include "settings/refreshscope.h"

#include <QString>

inline QString scopeName(int scope)
{
    switch (scope) {
    case RefreshScope::Picture: return QStringLiteral("picture");
    case RefreshScope::Schedule: return QStringLiteral("schedule");
    case RefreshScope::Tasks: return QStringLiteral("tasks");
    case RefreshScope::Contacts: return QStringLiteral("contacts");
    case RefreshScope::All: return QStringLiteral("all");
    default: return QStringLiteral("scope %1").arg(scope);
    }
}
