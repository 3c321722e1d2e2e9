// CLoadDBsThread: the start-up loader. On its own thread it runs the load steps in a fixed
// order (side files, then the data of the first area, then the rest). Each step builds its
// result in objects of its own and returns a hand-over that the user-interface thread runs to
// take the result into the view: after the first area's steps (then areaDataLoaded, ViewMessage::DataLoaded) and
// after the rest (then allDataLoaded, ViewMessage::LoaderFinished). The view's live data are never written by the
// loader thread. States: created -> running -> first part handed over -> all handed over.
// The worker is a plain std::thread and the hand-over goes through a std::mutex, polled by a
// timer of the user-interface thread, so that every hand-over edge is visible to race checkers.
#pragma once

#include "sidefiles/categorytable.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CPimNotifications;

// The loads the loader knows, in the order of their kind.
enum class LoadStep {
    Categories,    // category database (and later the categories side file)
    Links,
    CustomIcons,
    Filters,
    ContactPhotos,
    Appointments,
    Tasks,
    MasterTasks,
    Contacts,
    Notes,
    Journal,
};

// What the steps of one run share on the loader thread: the categories read first are used
// by the readers that follow.
struct CLoadContext
{
    int firstArea = 0;
    CCategoryTable categories;
};

class CLoadDBsThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStartMessage = 0x482;    // "start loading"

    // Runs on the user-interface thread; takes a step's result over into the view.
    using HandOver = std::function<void()>;
    // Runs on the loader thread; returns the hand-over of its result (may be empty).
    using Step = std::function<HandOver(CLoadContext &)>;

    // firstArea: 0 schedule, 1 tasks, 2 contacts, 3 notes, 4 journal.
    explicit CLoadDBsThread(int firstArea, QObject *parent = nullptr);
    // Waits for the worker to end (its results are then dropped unless handed over).
    ~CLoadDBsThread() override;

    int firstArea() const { return m_firstArea; }
    // Installs the step of a kind; kinds without a step are passed over.
    void setStep(LoadStep kind, Step step);
    // Notifications are held back from the start until everything is handed over.
    void holdNotifications(CPimNotifications *notifications) { m_notifications = notifications; }

    // The order of the steps before ViewMessage::DataLoaded and after it, for a first area.
    static QList<LoadStep> firstPart(int firstArea);
    static QList<LoadStep> secondPart(int firstArea);

    // Starts the loader (the start message). Open the store's databases first
    // (CPimStoreAccess::openStoreDatabases) so that the steps never wait for this thread.
    void begin();
    bool started() const { return m_started; }
    // How often the user-interface thread looks for finished parts (default 5 ms).
    void setPollInterval(int ms) { m_poll.setInterval(ms); }
    // The data-ready event: true once everything is handed over. Waits up to `ms` for the
    // loader to end and, if it did, hands its results over at once (user-interface thread).
    bool waitForDataReady(int ms);
    bool dataReady() const { return m_dataReady; }

signals:
    void areaDataLoaded(); // ViewMessage::DataLoaded
    void allDataLoaded();  // ViewMessage::LoaderFinished

private:
    void run();
    void deliver();
    QList<HandOver> runSteps(const QList<LoadStep> &kinds, CLoadContext &context);

    const int m_firstArea;
    QHash<int, Step> m_steps; // by LoadStep; set before begin()
    CPimNotifications *m_notifications = nullptr;

    std::thread m_worker;
    QTimer m_poll;
    bool m_started = false;

    std::mutex m_mutex; // guards the two lists and the ready flags below
    std::condition_variable m_partReady;
    QList<HandOver> m_firstHandOvers;
    QList<HandOver> m_restHandOvers;
    bool m_firstReady = false;
    bool m_restReady = false;

    // User-interface thread only.
    bool m_firstDelivered = false;
    bool m_dataReady = false;
};
