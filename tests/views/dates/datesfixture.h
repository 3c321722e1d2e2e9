// A small in-memory schedule for the Dates and Day view tests: appointments, spanning entries,
// birthdays and tasks, on a recording canvas with fixed glyph metrics (6 pixels a character,
// 7 in bold; time column 91 pixels with start-end times, bold row 11, title 15).
#pragma once

#include "platform/clock.h"
#include "platform/recordingcanvas.h"
#include "views/dates/datesenv.h"
#include "scopenames.h"
#include "views/dates/dateshost.h"
#include "settings/viewsettings.h"
#include "views/dates/datessource.h"
#include "views/dates/datesstate.h"
#include "views/viewfonts.h"

#include <algorithm>

// In-memory IDatesSource. Appointments stay sorted by start. Those ending on a later date also
// enter spanList, with their identifier at the same index in spanIds; readSpanning resolves that
// identifier back to a record.
class CFakeDatesSource : public IDatesSource
{
public:
    const QList<CApptRecord> &appointments() const override { return appts; }
    const QList<CApptSpanRecord> &spans() const override { return spanList; }
    // Returns Failed for an index outside spanIds. Returns Read, copying the record out, when an
    // appointment carries that index's identifier. Returns Missing when the identifier has no
    // appointment, which is how a test mimics an entry the store no longer holds.
    SpanRead readSpanning(int index, CApptRecord *record) const override
    {
        if (index < 0 || index >= spanIds.size())
            return SpanRead::Failed;
        for (const CApptRecord &r : appts) {
            if (r.m_oid == spanIds.at(index)) {
                *record = r;
                return SpanRead::Read;
            }
        }
        return SpanRead::Missing;
    }
    const CDateItemArray &dateItems() const override { return items; }
    const QList<CTaskItem> &tasks() const override { return taskList; }
    // Only the category "work", compared without case, has a colour, (200, 0, 0). Any other name
    // returns false and leaves *colour untouched.
    bool categoryColour(const QString &name, KColor *colour) const override
    {
        if (name.compare(QStringLiteral("work"), Qt::CaseInsensitive) != 0)
            return false;
        *colour = kRgb(200, 0, 0);
        return true;
    }
    bool hasLinks(ObjectId id) const override { return linked.contains(id); }

    // Adds an appointment; one that ends on a later day also enters the spanning list.
    CApptRecord &add(ObjectId id, QDateTime start, int minutes, const QString &subject)
    {
        CApptRecord r;
        r.m_oid = id;
        r.m_start = start;
        r.m_duration = minutes;
        r.m_subject = subject;
        appts.append(r);
        // stable_sort keeps appointments with equal starts in the order they were added, so three
        // added at 10:00 keep their insertion order.
        std::stable_sort(appts.begin(), appts.end(),
                         [](const CApptRecord &a, const CApptRecord &b) { return a.m_start < b.m_start; });
        // The record's end date is compared with its start date. A 22:00 start lasting 180 minutes
        // ends on the next date, so it is listed as spanning.
        if (r.end().date() != start.date()) {
            spanList.append(CApptSpanRecord(start, minutes));
            spanIds.append(id);
        }
        // The record is looked up again by identifier because sorting may have moved it. A later
        // add can reorder appts, so tests set fields on the returned reference before adding the
        // next appointment.
        return *std::find_if(appts.begin(), appts.end(), [id](const CApptRecord &a) { return a.m_oid == id; });
    }

    QList<CApptRecord> appts;
    QList<CApptSpanRecord> spanList;
    QList<ObjectId> spanIds; // identifier of each spanning entry
    CDateItemArray items;
    QList<CTaskItem> taskList;
    QList<ObjectId> linked;
};

// Logs each host callback as a readable string in calls, so tests compare the whole call sequence.
// chosen, quickStart and quickAnswer script the answers given to the date chooser and to quick
// entry.
class CFakeDatesHost : public IDatesHost
{
public:
    void reloadAppointments(bool force) override { calls << (force ? "reload force" : "reload"); }
    void refresh(int scope) override { calls << "refresh " + scopeName(scope); }
    void scheduleViewChanged() override { calls << "bars"; }
    void viewItem(int kind, ObjectId id) override
    {
        calls << QStringLiteral("view %1 %2").arg(kind == SelectedKind::Appointment ? "appointment" : "other").arg(id);
    }
    void toggleTaskCompletion(ObjectId id) override { calls << QStringLiteral("toggle %1").arg(id); }
    void editAppointment(ObjectId id) override { calls << QStringLiteral("edit appointment %1").arg(id); }
    void removeAppointment(ObjectId id) override { calls << QStringLiteral("remove %1").arg(id); }
    void beamAppointment(ObjectId id) override { calls << QStringLiteral("beam %1").arg(id); }
    bool returnToSearchPosition() override { return false; }
    // Logs the date offered before answering. The default, invalid chosen acts as a cancelled
    // chooser and leaves *date as it was.
    bool chooseDate(QDate *date) override
    {
        calls << "choose " + date->toString(Qt::ISODate);
        if (!chosen.isValid())
            return false;
        *date = chosen;
        return true;
    }
    // Keeps the start time the command proposed and writes the subject "Quick", so a later save
    // logs "save Quick".
    QuickEntry quickAppointmentEntry(CApptRecord *record) override
    {
        quickStart = record->m_start;
        record->m_subject = QStringLiteral("Quick");
        return quickAnswer;
    }
    ObjectId saveNewAppointment(const CApptRecord &record) override
    {
        calls << "save " + record.m_subject;
        // Every save reports identifier 77, which the edit call that follows then logs.
        return 77;
    }
    void editNewAppointment(ObjectId id) override { calls << QStringLiteral("edit %1").arg(id); }
    void newAppointmentInEditor(QDate day) override
    {
        calls << "editor " + (day.isValid() ? day.toString(Qt::ISODate) : QStringLiteral("-"));
    }

    QStringList calls;
    QDate chosen;
    QDateTime quickStart;
    QuickEntry quickAnswer = QuickEntry::Cancel;
};

// env holds the addresses of this fixture's own members. A copy would still point at the
// original's members, so each test builds its own fixture in place.
struct CDatesFixture
{
    // Defaults to Monday 5 January 2004 at 09:00 on a canvas 240 wide and 2000 tall. Tests of the
    // one-line width pass 235 instead.
    explicit CDatesFixture(QDateTime now = QDateTime(QDate(2004, 1, 5), QTime(9, 0)), int width = 240)
        : clock(now), canvas(QSize(width, 2000))
    {
        options.gradient = false;
        // Glyph metrics are taken from the canvas under the start-end time setting. The ops that
        // measuring records are then cleared, so tests see only painting.
        fonts.measure(canvas, options.apptStartEnd);
        canvas.clearOps();
        state.day = now.date();
        env.options = &options;
        env.fonts = &fonts;
        env.source = &source;
        env.host = &host;
        env.clock = &clock;
        env.state = &state;
        env.measure = &measure;
    }
    CDatesContext context(bool draw = true)
    {
        // The context's width is the canvas width, so a fixture built with width 235 yields
        // 235-pixel contexts. With draw false a caller gets the height back, as the note test does
        // after turning notes off.
        return CDatesContext{canvas, canvas.size().width(), options, fonts, source, clock.now(), draw, {}};
    }
    QDate today() const { return clock.now().date(); }

    CFixedClock clock;
    CRecordingCanvas canvas;
    // A separate 240 by 10 canvas for env.measure, so measuring leaves the drawing canvas's
    // recorded ops alone.
    CRecordingCanvas measure{QSize(240, 10)};
    CViewSettings options;
    CViewFonts fonts;
    CFakeDatesSource source;
    CFakeDatesHost host;
    CDatesState state;
    CDatesEnv env;
};
