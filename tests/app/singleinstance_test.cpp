// One organizer per user: the second start hands its area over the local socket.
#include "app/singleinstance.h"

#include <QLocalServer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>

TEST(SingleInstance, SecondStartHandsOverItsArea)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("korvpim.sock");
    CSingleInstance first(name);
    ASSERT_TRUE(first.listen());
    QList<int> areas;
    QObject::connect(&first, &CSingleInstance::wakeUp, [&](int area) { areas << area; });

    CSingleInstance second(name);
    EXPECT_FALSE(second.listen()); // another organizer answers

    // The sender waits for the running organizer to read; run it beside the event loop.
    bool sent = false;
    std::thread sender([&] { sent = CSingleInstance::sendWakeUp(2, name, 3000); });
    QElapsedTimer clock;
    clock.start();
    while (areas.isEmpty() && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Let the running side close the connection so that the sender returns.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    sender.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(areas, QList<int>{2});
}

TEST(SingleInstance, NobodyRunning)
{
    QTemporaryDir dir;
    EXPECT_FALSE(CSingleInstance::sendWakeUp(1, dir.filePath("none.sock"), 200));
}

TEST(SingleInstance, StaleSocketIsReplaced)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("stale.sock");
    // A file left at the socket's place by a program that died without cleaning up.
    QFile leftover(name);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    CSingleInstance organizer(name);
    EXPECT_TRUE(organizer.listen());
}

TEST(SingleInstance, WakeUpLines)
{
    int area = -9;
    EXPECT_TRUE(CSingleInstance::parseWakeUp("1055 1\n", &area));
    EXPECT_EQ(area, 1);
    EXPECT_TRUE(CSingleInstance::parseWakeUp("1055 -1", &area));
    EXPECT_EQ(area, -1);
    for (const char *bad : {"", "1055", "1056 1", "1055 x", "1055 99", "GET / HTTP/1.0", "1055 1 2"})
        EXPECT_FALSE(CSingleInstance::parseWakeUp(bad, &area)) << bad;
}
