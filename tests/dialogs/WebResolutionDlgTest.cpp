// The preview's custom size: what OK and Cancel hand back.
#include <gtest/gtest.h>

#include <QLocale>

#include "dialogs/WebResolutionDlg.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

namespace {

struct Case
{
    const char* what;
    QString width;  // typed; null keeps the shown value
    QString height;
    int result;
    int expectedWidth;
    int expectedHeight;
};

TEST(WebResolutionDlg, OkTakesTheTypedSizeWithinItsRangeAndCancelKeepsIt)
{
    // Each side is held to 100..16384 by itself: 40 becomes 100, and 100000 becomes 16384 while
    // the 700 beside it stays. "2in" gives 192, so an inch counts as 96 pixels.
    const Case cases[] = {
        {"shown unchanged", QString(), QString(), IDOK, 1024, 768},
        {"typed pixels", QStringLiteral("1366"), QStringLiteral("900 px"), IDOK, 1366, 900},
        {"below the minimum", QStringLiteral("40"), QStringLiteral("99"), IDOK, 100, 100},
        {"above the maximum", QStringLiteral("100000"), QStringLiteral("700"), IDOK, 16384, 700},
        {"another unit", QStringLiteral("2in"), QStringLiteral("600"), IDOK, 192, 600},
        {"not a number keeps the side", QStringLiteral("wide"), QStringLiteral(""), IDOK, 1024, 768},
        {"cancelled", QStringLiteral("640"), QStringLiteral("480"), IDCANCEL, 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs script;
        QString shownWidth;
        // ScriptedDialogs runs this action while DoModal has the window up, so it must be queued
        // first. Reading the width before typing captures what SetSize put there.
        script.Answer(c.result, [&](QWidget& window) {
            auto& dialog = dynamic_cast<WebResolutionDlg&>(window);
            shownWidth = dialog.GetWidthEdit()->text();
            // isNull rather than isEmpty, so that an empty text still counts as typed.
            if (!c.width.isNull())
                dialog.GetWidthEdit()->setText(c.width);
            if (!c.height.isNull())
                dialog.GetHeightEdit()->setText(c.height);
        });
        WebResolutionDlg dialog;
        dialog.SetSize(1024, 768);
        ASSERT_EQ(c.result, dialog.DoModal());
        // The shown number follows the default locale, with a group separator where it has one:
        // "1,024 px" in US English.
        EXPECT_EQ(QLocale().toString(1024) + QStringLiteral(" px"), shownWidth);
        int width = 0;
        int height = 0;
        dialog.GetSize(width, height);
        EXPECT_EQ(c.expectedWidth, width);
        EXPECT_EQ(c.expectedHeight, height);
    }
}

TEST(WebResolutionDlg, TheSpinStepsByAPixelAndStopsAtTheMinimum)
{
    WebResolutionDlg dialog;
    // One above the minimum, so the first step gives 100 and the second has to stay there.
    dialog.SetSize(101, 600);
    ASSERT_TRUE(dialog.InitDialog());
    // Child widgets are found by object name, which is the control's number written as text.
    auto* spin = dialog.findChild<VUIUnitSpin*>(QString::number(WebResolutionDlg::IDC_WIDTH_SPIN));
    ASSERT_NE(nullptr, spin);
    spin->Spin(-1);
    spin->Spin(-1);
    EXPECT_EQ(QStringLiteral("100 px"), dialog.GetWidthEdit()->text());
}

} // namespace
