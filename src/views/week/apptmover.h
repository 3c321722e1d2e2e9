// IApptMover: moves an appointment dropped on another day of the Week view to that day,
// keeping its time of day; a recurring one asks whether only this occurrence moves.
#pragma once

#include "platform/store/storetypes.h"

#include <QDate>

class IApptMover
{
public:
    virtual ~IApptMover() = default;
    // `day` is the day the appointment was picked up on (names the occurrence of a series).
    virtual void moveAppointment(ObjectId id, QDate day, QDate newDay) = 0;
};
