// CSingleInstance: the per-user local socket of the running organizer.
#include "app/singleinstance.h"

#include "settings/area.h"
#include "settings/viewcommands.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>


CSingleInstance::CSingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), m_name(serverName.isEmpty() ? defaultServerName() : serverName)
{
}

CSingleInstance::~CSingleInstance() = default;

bool CSingleInstance::isPrivateFolder(const QString &folder)
{
    struct stat st;
    if (folder.isEmpty() || lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

bool CSingleInstance::peerIsThisUser(qintptr descriptor)
{
    struct ucred cred;
    socklen_t size = sizeof cred;
    if (descriptor < 0 || getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
        return false;
    return cred.uid == getuid();
}

QString CSingleInstance::defaultServerName()
{
    // Another local user who could create the socket first would receive this user's
    // wake-ups: only a folder that this user alone owns and enters is taken.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!isPrivateFolder(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!isPrivateFolder(folder)) {
        folder = QDir::tempPath() + QStringLiteral("/korvpim-%1").arg(uint(getuid()));
        mkdir(QFile::encodeName(folder).constData(), 0700);
        if (!isPrivateFolder(folder))
            return QString(); // taken by someone else: no single-instance socket
    }
    return folder + QStringLiteral("/korvpim-%1.sock").arg(uint(getuid()));
}

bool CSingleInstance::sendWakeUp(int area, const QString &serverName, int timeoutMs)
{
    const QString name = serverName.isEmpty() ? defaultServerName() : serverName;
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        socket.abort(); // not this user's organizer
        return false;
    }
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
    if (m_name.isEmpty())
        return false;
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
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort(); // only this user's own starts may switch its areas
            socket->deleteLater();
            continue;
        }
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
