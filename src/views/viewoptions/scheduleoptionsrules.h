// CScheduleOptionsRules: what the schedule's options sheet does on OK, as a table: for each
// setting in its order whether it is written (when changed, or always), for which schedule
// views on show it asks for a redraw, and which follow-up runs when it changed. Plain logic:
// the values before and after the sheet in, the plan out.
#pragma once

#include "settings/settingstable.h"

#include <QList>
#include <array>
#include <cstdint>
#include <span>

// The work a changed schedule option needs beyond writing it.
enum class ScheduleFollowUp {
    None,
    DayBarWeekStart,    // the frame refills its day bar for the new first day of the week
    MeasureTimeColumn,  // the time column width and time-text height are measured again
    FrameDayBar,        // the frame shows or hides its day bar
    ReloadAppointments, // appointments read again with force
    ReloadContacts,     // contacts read again: birthdays and anniversaries refilled
};

// The sheet's values in the order of CScheduleOptionsRules::rows() (colours as 0x00BBGGRR).
class CScheduleOptionsValues
{
public:
    static constexpr int kCount = 30;
    int value(SettingId id) const;
    void set(SettingId id, int value);
    bool operator==(const CScheduleOptionsValues &) const = default;

private:
    std::array<int, kCount> m_values{};
};

struct CScheduleOptionsPlan
{
    QList<SettingId> written;        // in the table's order
    bool redraw = false;             // a refresh of the schedule is due
    QList<ScheduleFollowUp> followUps; // in the table's order, each once
};

class CScheduleOptionsRules
{
public:
    struct Row
    {
        SettingId id;
        bool alwaysWritten;
        std::uint8_t redrawViews; // bit n: redraw when schedule view n is on show
        ScheduleFollowUp followUp;
    };
    static std::span<const Row> rows();
    // Index of id in rows(), -1 when the schedule sheet does not hold it.
    static int indexOf(SettingId id);
    static CScheduleOptionsPlan plan(const CScheduleOptionsValues &before,
                                     const CScheduleOptionsValues &after, int scheduleView);
};
