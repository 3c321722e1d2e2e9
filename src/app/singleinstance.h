// CSingleInstance: one running organizer per user. The first start listens on a local socket
// named per user in the runtime folder; a later start (or a launcher) connects and hands over
// the wake-up ViewMessage::ShowArea with an area number, then exits. Wire format: one text
// line "<ViewMessage::ShowArea in decimal> <area>\n" (an Area, or -1 to just bring the window
// forward).
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

class CSingleInstance : public QObject
{
    Q_OBJECT
public:
    // serverName: empty for the per-user default (see defaultServerName).
    explicit CSingleInstance(const QString &serverName = QString(), QObject *parent = nullptr);
    ~CSingleInstance() override;

    // The socket path: "korvpim-<user>.sock" in $XDG_RUNTIME_DIR, Qt's runtime location or
    // else <temp>/korvpim-<user>/ (created 0700), the first that is private (see below);
    // empty when none is.
    static QString defaultServerName();
    // A folder (not a link) that this user owns and nobody else may enter.
    static bool isPrivateFolder(const QString &folder);
    // The other end of a connected local socket runs as this user (SO_PEERCRED).
    static bool peerIsThisUser(qintptr descriptor);

    // Sends the wake-up to a running organizer; true when one took it.
    static bool sendWakeUp(int area, const QString &serverName = QString(), int timeoutMs = 1000);
    // Parses one wake-up line; false when it is not one.
    static bool parseWakeUp(const QByteArray &line, int *area);

    // Becomes the running organizer: listens, replacing a stale socket left by a crash.
    // false when another organizer answers on the socket (or listening failed). Connections
    // from other users are closed unread.
    bool listen();
    bool isListening() const;
    const QString &serverName() const { return m_name; }

signals:
    void wakeUp(int area); // a later start or a launcher asks for this area (-1: none)

private:
    void onNewConnection();

    QString m_name;
    QLocalServer *m_server = nullptr;
};
