// The road's steps through the small dialogs of design-template authoring.
#include <gtest/gtest.h>

#include <QRect>

#include "RoadDriver.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "support/TempDir.h"

using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

constexpr unsigned kTemplateSpreadManager = 31407;
constexpr unsigned kSelectNone = 27637;

// Each page's default flag of the site saved at the path.
std::vector<bool> DefaultPagesOf(const QString& path)
{
    DornelDoc document;
    document.SetQuiet(true);
    std::vector<bool> flags;
    if (!document.OnOpenDocument(CString(path)))
        return flags;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        flags.push_back(document.GetSpread(i)->GetIncludeByDefault());
    return flags;
}

} // namespace

// The program started for template authoring: its Wizard Mode menu, at the
// end of the bar, opens the template's default pages; Select None and OK
// clear them, and the site saved on Exit keeps no default page.
TEST(RoadSmallDialogs, TheTemplateAuthorClearsTheDefaultPagesAndTheSavedSiteKeepsIt)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    const std::vector<bool> before = DefaultPagesOf(site);
    ASSERT_GE(before.size(), 2u);
    ASSERT_NE(before, std::vector<bool>(before.size(), false)) << "the written site has default pages";

    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({QStringLiteral("/Wizard"), site}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SettledView(program);
    // From the File menu, Left wraps round to the last menu of the bar.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Left")}));
    SettledView(program);
    const QRect item = program.ButtonRect(kTemplateSpreadManager);
    ASSERT_FALSE(item.isEmpty()) << "the Wizard Mode menu offers the template's pages";
    ASSERT_TRUE(program.Click(item.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Wizard Template Default Spread$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kSelectNone, QStringLiteral("DornelView")));
    SettledView(program);
    // The dialog stands over the site's view, whose class names its controls.
    ASSERT_TRUE(program.ClickControl(1, QStringLiteral("DornelView")));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Wizard Template Default Spread$")));

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << "Exit asks to save the changed pages";
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
    EXPECT_EQ(DefaultPagesOf(site), std::vector<bool>(before.size(), false));
}
