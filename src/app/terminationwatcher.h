// CTerminationWatcher: turns SIGTERM (and SIGINT) into a Qt signal on the event loop, so that
// a termination request runs the same orderly shut-down as Exit.
#pragma once

#include <QObject>

class QSocketNotifier;

class CTerminationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit CTerminationWatcher(QObject *parent = nullptr);
    ~CTerminationWatcher() override;
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void terminateRequested(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};
