// IClock: the one source of "now" (local time). Nothing reads the system clock directly,
// so tests pin the date and the time zone.
#pragma once

#include <QDateTime>

class IClock
{
public:
    virtual ~IClock() = default;
    virtual QDateTime now() const = 0; // local time
};

class CSystemClock : public IClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class CFixedClock : public IClock
{
public:
    explicit CFixedClock(QDateTime at) : m_at(std::move(at)) {}
    QDateTime now() const override { return m_at; }
    void set(QDateTime at) { m_at = std::move(at); }

private:
    QDateTime m_at;
};
