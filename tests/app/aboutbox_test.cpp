// The About box: title, version line and its landscape position.
#include "app/ui/aboutbox.h"

#include <QLabel>

#include <gtest/gtest.h>

TEST(AboutBox, TitleVersionAndLandscapePlace)
{
    CAboutBox portrait(QSize(240, 320));
    EXPECT_EQ(portrait.windowTitle(), "Korv-Planner");
    EXPECT_EQ(portrait.versionLabel()->text(), "Version 2.1");
    EXPECT_NE(portrait.versionLabel()->geometry(), QRect(215, 5, 300, 20));

    CAboutBox landscape(QSize(320, 240));
    EXPECT_EQ(landscape.versionLabel()->geometry(), QRect(215, 5, 300, 20));
}
