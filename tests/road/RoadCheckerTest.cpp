// The layout checker as a user meets it: Tools > Layout Checker opens its
// window on the page shown, which lists what it found; Escape closes it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "support/TempDir.h"

// Drives the running program by keys and clicks on a display of its own, from opening a site to
// leaving the program. The string each WaitForWindow returns addresses the keys that follow, and
// an empty one means no such window came. ASSERT ends the test where later steps would have
// nothing to act on; EXPECT lets it go on to the exit.
TEST(Road, TheLayoutCheckerOpensAsAWindow)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/road.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteRoadSite(site));
    // Declared after the display and the folder, so it is destroyed before both.
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({site}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    // A grab also reports where the open menu's items stand.
    program.GrabView();
    const QRect item = program.ButtonRect(35251);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Layout Checker";
    ASSERT_TRUE(program.Click(item.center()));
    // The anchors keep a longer title that merely contains these words from matching.
    const QString checker = program.WaitForWindow(QStringLiteral("^Layout Checker$"));
    ASSERT_FALSE(checker.isEmpty()) << "the command opens its window";
    program.Settle(1000);
    program.GrabView();
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("layout-checker.png")));
    EXPECT_TRUE(program.LabelFindings().isEmpty()) << program.LabelFindings().join(u'\n').toStdString();
    ASSERT_TRUE(program.Keys(checker, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Layout Checker$")));

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    // The question may not come: after three seconds without it the test goes straight to waiting
    // for the exit.
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty()) {
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    }
    EXPECT_TRUE(program.WaitForExit(60000));
}
