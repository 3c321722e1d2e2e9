// CTerminationWatcher: a self-pipe from the signal handler to the event loop.
#include "app/terminationwatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Both ends of one socket pair, shared by every watcher. The signal handler writes to [0] and the
// notifier reads [1]; -1 means not created yet.
int g_pipe[2] = {-1, -1};

// Runs in signal context, so it only does a single write(); the signal number travels as one byte,
// which holds SIGTERM and SIGINT.
void onSignal(int number)
{
    const char byte = char(number);
    // A failed or short write is ignored on purpose: the handler has no way to report it.
    const ssize_t written = ::write(g_pipe[0], &byte, 1);
    (void)written;
}
} // namespace

CTerminationWatcher::CTerminationWatcher(QObject *parent) : QObject(parent)
{
    // The pair is created once; a later watcher reuses it. If socketpair fails, m_notifier stays
    // null and isInstalled() returns false, and no handlers are installed.
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    // Runs on the event loop. Each readable byte becomes one terminateRequested with that signal
    // number.
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        if (::read(g_pipe[1], &byte, 1) == 1)
            emit terminateRequested(int(byte));
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Only the default signal actions come back; the socket pair stays open for a later watcher.
CTerminationWatcher::~CTerminationWatcher()
{
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
}
