// CLoadDBsThread: running the load steps off the user-interface thread and handing over.
#include "pimdata/loaddbsthread.h"

#include "settings/area.h"

#include "pimdata/pimnotifications.h"

#include <chrono>

CLoadDBsThread::CLoadDBsThread(int firstArea, QObject *parent) : QObject(parent), m_firstArea(firstArea)
{
    // Each timeout tries to hand over both parts, so the interval bounds how long a finished part
    // waits for the user-interface thread; begin() starts the timer and deliver() stops it after
    // the last hand-over.
    m_poll.setInterval(5);
    connect(&m_poll, &QTimer::timeout, this, &CLoadDBsThread::deliver);
}

CLoadDBsThread::~CLoadDBsThread()
{
    // A loader that was never begun has no joinable worker, and one already joined in deliver() is
    // skipped here.
    if (m_worker.joinable())
        m_worker.join();
}

void CLoadDBsThread::setStep(LoadStep kind, Step step)
{
    // The worker reads m_steps without the mutex, so the table must not change once begin() has
    // run.
    Q_ASSERT(!m_started);
    // A second step for the same kind replaces the first.
    m_steps.insert(int(kind), std::move(step));
}

QList<LoadStep> CLoadDBsThread::firstPart(int area)
{
    // Categories lead every first part, so the table in the shared context is filled before any
    // reader that uses it.
    QList<LoadStep> steps{LoadStep::Categories, LoadStep::Links, LoadStep::CustomIcons, LoadStep::Filters,
                          LoadStep::ContactPhotos};
    switch (area) {
    case Area::Schedule:
        steps << LoadStep::Appointments << LoadStep::Tasks;
        break;
    case Area::Tasks:
        steps << LoadStep::Tasks << LoadStep::MasterTasks;
        break;
    case Area::Notes:
        steps << LoadStep::Notes;
        break;
    case Area::Journal:
        steps << LoadStep::Journal;
        break;
    default:
        break;
    }
    // Example: area Schedule gives the five side steps, then Appointments, Tasks and Contacts;
    // area Contacts has no case in the switch and gives the five side steps and Contacts.
    if (area == Area::Schedule || area == Area::Contacts)
        steps << LoadStep::Contacts;
    return steps;
}

QList<LoadStep> CLoadDBsThread::secondPart(int area)
{
    // Example: area Schedule already loaded Appointments, Tasks and Contacts, so only MasterTasks
    // and Journal are added; area Tasks gives Appointments, Contacts and Journal.
    QList<LoadStep> steps;
    if (area != Area::Schedule)
        steps << LoadStep::Appointments;
    if (area != Area::Schedule && area != Area::Tasks)
        steps << LoadStep::Tasks;
    if (area != Area::Tasks)
        steps << LoadStep::MasterTasks;
    if (area != Area::Schedule && area != Area::Contacts)
        steps << LoadStep::Contacts;
    if (area != Area::Journal)
        steps << LoadStep::Journal;
    return steps;
}

void CLoadDBsThread::begin()
{
    // A second call is ignored, so at most one worker is made.
    if (m_started)
        return;
    m_started = true;
    // Held before the worker starts, so no reload runs while the steps fill their own objects;
    // deliver() releases them after the last hand-over.
    if (m_notifications)
        m_notifications->setHeld(true);
    m_worker = std::thread([this] { run(); });
    m_poll.start();
}

QList<CLoadDBsThread::HandOver> CLoadDBsThread::runSteps(const QList<LoadStep> &kinds, CLoadContext &context)
{
    QList<HandOver> handOvers;
    for (LoadStep kind : kinds) {
        const auto it = m_steps.constFind(int(kind));
        // Kinds with no step installed, or with an empty function, are passed over.
        if (it == m_steps.cend() || !*it)
            continue;
        // An empty hand-over is dropped rather than queued.
        if (HandOver h = (*it)(context))
            handOvers.append(std::move(h));
    }
    return handOvers;
}

void CLoadDBsThread::run()
{
    // One context serves both parts, so the categories read in the first part are still there for
    // the second part's readers.
    CLoadContext context;
    context.firstArea = m_firstArea;
    QList<HandOver> first = runSteps(firstPart(m_firstArea), context);
    {
        std::lock_guard lock(m_mutex);
        m_firstHandOvers = std::move(first);
        m_firstReady = true;
    }
    m_partReady.notify_all();

    // The second part does not wait for the first to be delivered; only the hand-overs touch the
    // view, and they run on the user-interface thread.
    QList<HandOver> rest = runSteps(secondPart(m_firstArea), context);
    {
        std::lock_guard lock(m_mutex);
        m_restHandOvers = std::move(rest);
        m_restReady = true;
    }
    m_partReady.notify_all();
}

void CLoadDBsThread::deliver()
{
    // Runs on the thread this object lives on; whoever comes first (the poll or a wait for
    // data-ready) hands over, exactly once per part.
    QList<HandOver> first;
    QList<HandOver> rest;
    bool firstNow = false;
    bool restNow = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_firstReady && !m_firstDelivered) {
            first = std::move(m_firstHandOvers);
            m_firstDelivered = firstNow = true;
        }
        // Requiring m_firstDelivered keeps areaDataLoaded before allDataLoaded; when both parts
        // are ready at one call, both go out in that call, the first part's hand-overs first.
        if (m_restReady && m_firstDelivered && !m_dataReady) {
            rest = std::move(m_restHandOvers);
            m_dataReady = restNow = true;
        }
    }
    // Hand-overs run after the lock is released, so the worker is never held up by the view's
    // work.
    if (firstNow) {
        for (const HandOver &h : std::as_const(first))
            h();
        emit areaDataLoaded();
    }
    if (restNow) {
        m_poll.stop();
        if (m_worker.joinable())
            m_worker.join(); // it has nothing left to do
        for (const HandOver &h : std::as_const(rest))
            h();
        // Notifications are released only after all hand-overs, so the reloads they cause work on
        // the adopted lists.
        if (m_notifications)
            m_notifications->setHeld(false);
        emit allDataLoaded();
    }
}

bool CLoadDBsThread::waitForDataReady(int ms)
{
    if (m_dataReady)
        return true;
    // Before begin() there is no worker to wait for.
    if (!m_started)
        return false;
    {
        std::unique_lock lock(m_mutex);
        // Waits for the second part only; if the time runs out, deliver() below still hands over a
        // first part that is ready, and the result is false.
        m_partReady.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_restReady; });
    }
    // Hand-overs may run here before the poll gets to them; m_firstDelivered and m_dataReady keep
    // each part from being handed over twice.
    deliver();
    return m_dataReady;
}
