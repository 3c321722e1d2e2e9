// CSingleInstance: the per-user local socket of the running organizer.
#include "app/singleinstance.h"

#include "settings/area.h"
#include "settings/viewcommands.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>


CSingleInstance::CSingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), m_name(serverName.isEmpty() ? defaultServerName() : serverName)
{
}

CSingleInstance::~CSingleInstance() = default;

QString CSingleInstance::defaultServerName()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/korvpim-%1.sock").arg(uint(getuid()));
}

bool CSingleInstance::sendWakeUp(int area, const QString &serverName, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName.isEmpty() ? defaultServerName() : serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(QByteArray::number(ViewMessage::ShowArea) + ' ' + QByteArray::number(area) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // Wait until the organizer has read the line and closed, so the switch has happened
    // when this returns (like a sent, not posted, message).
    if (socket.state() == QLocalSocket::ConnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool CSingleInstance::parseWakeUp(const QByteArray &line, int *area)
{
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() != 2)
        return false;
    bool okMessage = false, okArea = false;
    const int message = parts.at(0).toInt(&okMessage);
    const int value = parts.at(1).toInt(&okArea);
    if (!okMessage || !okArea || message != ViewMessage::ShowArea || value < -1 || value > Area::SearchResults)
        return false;
    *area = value;
    return true;
}

bool CSingleInstance::listen()
{
    if (m_server && m_server->isListening())
        return true;
    // Somebody answers: another organizer runs.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(500)) {
        probe.abort();
        return false;
    }
    delete m_server;
    m_server = new QLocalServer(this);
    // The socket lives in the user's private runtime folder. (No access option: with one,
    // listening would replace a running organizer's socket instead of failing.)
    if (!m_server->listen(m_name)) {
        // Nobody answered: a stale socket left by a crash.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::onNewConnection);
    return true;
}

bool CSingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void CSingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            bool handled = false;
            while (socket->canReadLine()) {
                int area = -1;
                const QByteArray line = socket->readLine(64);
                if (parseWakeUp(line, &area))
                    emit wakeUp(area);
                handled = true;
            }
            if (handled)
                socket->disconnectFromServer();
            else if (socket->bytesAvailable() > 64)
                socket->abort(); // not one of ours
        });
    }
}
