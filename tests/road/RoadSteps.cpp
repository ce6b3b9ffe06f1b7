/*
 * Drives the running program through keys, clicks and grabbed pictures, and checks what a user
 * would see or find in a published folder. RunOnTheRoadSite owns the display, folder and program,
 * has OpenTheRoadSite bring up the window, then hands all of these to the steps in order. A failed
 * ASSERT leaves just the function it stands in, so callers test HasFatalFailure before going on.
 * Pictures are compared pixel by pixel, so they are taken through SettledView, and a step that
 * changes the site undoes its change for the steps after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>

#include "RoadDriver.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "web/navbars/ui/NavBarCustomDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/UploadServers.h"
#include "platform/pdfimport/PdfDocument.h"
#include "colour/PaletteFiles.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "settings/FillTable.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "../platform/common/SwfFixture.h"
#include "../web/objects/PVRolloverFixture.h"

using road::Bytes;
using road::ChangedPixels;
using road::ChoosePictureFile;
using road::ColourBox;
using road::DarkBox;
using road::DarkPixels;
using road::ExitDiscardingChanges;
using road::FormFlyoutRow;
using road::Keep;
using road::kRulers;
using road::PageArea;
using road::PlacePictureFromFile;
using road::PublishUpToTheSummary;
using road::SelectThePagePhoto;
using road::SettledView;
using road::WriteRoadSiteIn;

// The box grows by one pixel at a time: uniting with an empty QRect gives the other rectangle, so
// an image without highlight returns an empty box.
QRect HighlightBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Blue must pass 150 and lead red by more than 25. White (255, 255, 255) leads by 0
            // and is left out; kPageTwoLower (160, 208, 240) leads by 80 and would count, so the
            // image should not hold such a box beside the text.
            if (qBlue(pixel) > 150 && qBlue(pixel) > qRed(pixel) + 25)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

void PublishToFolder(RoadProgram& program, const QString& window, const QString& folder, bool tickPublishAll)
{
    QString summary;
    PublishUpToTheSummary(program, window, folder, tickPublishAll, summary);
    // The ASSERTs inside PublishUpToTheSummary return from that function alone; without this test
    // the keys below would go to a window name that may never have been filled in.
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));

    QStringList pages;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        pages << QDir(folder).filePath(name);
    // The count is an EXPECT, so a wrong number of pages still lets the pages that were written be
    // checked one by one.
    EXPECT_EQ(pages.size(), 3) << pages.join(QLatin1Char(' ')).toStdString();
    for (const QString& page : pages) {
        // Trimming drops a line end after the closing tag, so a page cut short fails here while a
        // trailing newline does not.
        EXPECT_TRUE(Bytes(page).trimmed().endsWith("</html>")) << page.toStdString() << " is complete";
        EXPECT_EQ(Html401Errors(page), QStringList()) << page.toStdString();
    }
}

void PreviewMadeOnce(RoadProgram& program)
{
    const QString preview = QStringLiteral("^Smart Object Preview$");
    EXPECT_FALSE(program.WaitForWindow(preview, 30000).isEmpty()) << "the page is rendered for the preview";
    EXPECT_TRUE(program.WaitForWindowGone(preview, 60000)) << "the preview's window goes\n"
                                                           << program.VisibleWindows().toStdString();
    // This wait is meant to run out: three seconds without the window returning count as proof
    // that the page was rendered once.
    EXPECT_TRUE(program.WaitForWindow(preview, 3000).isEmpty()) << "no second preview window comes";
}

// The picture in before must show the same scroll position and zoom as the view has now, without
// the object, since both the placed and the undone view are measured against it.
void PlaceThenUndo(RoadProgram& program, const QString& window, const QImage& before, const QPoint& corner,
                   const QRect& offsetArea, int shown, const QString& name, const std::string& what,
                   bool hostedPreview)
{
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << what << " waits to be placed";
    ASSERT_TRUE(program.ClickInView(corner));
    // The preview has to come and go before the next grab, or the picture would be taken while the
    // object is still being rendered.
    if (hostedPreview)
        PreviewMadeOnce(program);
    const QImage placed = SettledView(program);
    Keep(placed, name);
    // With an offset area at (5, 5) sized 100 by 50 and a corner at (200, 150), the compared area
    // starts at (205, 155) and keeps its size.
    const QRect area = offsetArea.translated(corner);
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), shown) << what << " shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, name + QStringLiteral("-undone"));
    // Fewer than 20 changed pixels pass as undone, which leaves room for small drawing
    // differences; shown should therefore be well above 20.
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes " << what << " away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

void WriteLogoGallery(const TempDir& dir, const QString& home)
{
    // The conversion runs inside the test's own process, so that process's registry is pointed at
    // a file in the temporary folder first and the user's settings stay out of it.
    VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("writer-user.txt")),
                                        VCAppRegistry::DefaultInstallFile());
    const QString converted = dir.File(QStringLiteral("converted"));
    ASSERT_EQ(WizardModeCmdTarget::ConvertLogosToGallery(converted), 1);
    const QString mine = QDir(home).filePath(QStringLiteral("XDG_CONFIG_HOME/tessary/Gallery/My Designs"));
    ASSERT_TRUE(QDir().mkpath(mine));
    // QFile::copy does not overwrite, so a second call for the same home fails here.
    ASSERT_TRUE(QFile::copy(QDir(converted).filePath(QStringLiteral("Logos/Simple.gallery")),
                            QDir(mine).filePath(QStringLiteral("Logos.gallery"))));
}

void ShowTextStylesTab(RoadProgram& program)
{
    program.GrabView();
    // A rectangle for this control means the tab is in front already, and the click is left out.
    if (!program.ControlRect(27655, QStringLiteral("CTextStylesPropertiesDlg")).isEmpty())
        return;
    const QRect tab = program.ButtonRect(38022);
    ASSERT_FALSE(tab.isEmpty()) << "the left field shows the Text Styles tab";
    ASSERT_TRUE(program.Click(tab.center()));
    SettledView(program);
}

// An empty result means either that the keys could not be sent, which records no failure here, or
// that the dialog did not show, which does. Callers have to test the result before using it as a
// window.
QString OpenBulletsAndNumbering(RoadProgram& program, const QString& window)
{
    if (!program.Keys(window, {QStringLiteral("alt+o")}) || !program.Keys(window, {QStringLiteral("b")}))
        return {};
    const QString dialog = program.WaitForWindow(QStringLiteral("^Text Style$"));
    EXPECT_FALSE(dialog.isEmpty()) << "Format > Bullets and Numbering shows the Text Style dialog\n"
                                   << program.GetErrors().toStdString();
    return dialog;
}

// The command is the id the menu entry is found by; entry serves the failure messages alone. As
// the function returns a value it cannot use ASSERT, so each failure gives back an empty or
// unfound window for the caller to test.
QString OpenSiteManagerFromTools(RoadProgram& program, const QString& window, unsigned command, const char* entry)
{
    if (!program.Keys(window, {QStringLiteral("alt+t")}))
        return {};
    SettledView(program);
    // The entry's place is asked for after the open menu has settled, because the click goes to
    // the middle of that rectangle.
    const QRect item = program.ButtonRect(command);
    EXPECT_FALSE(item.isEmpty()) << "the Tools menu lists the " << entry;
    if (item.isEmpty() || !program.Click(item.center()))
        return {};
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    EXPECT_FALSE(manager.isEmpty()) << "the " << entry << " opens the Site Manager";
    SettledView(program);
    return manager;
}

int PublishedLinks(const QString& folder)
{
    int links = 0;
    // Just this exact text is counted, so the figure is best used as a difference between two
    // publishes of the same site, as HyperlinkStep does.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        links += Bytes(QDir(folder).filePath(name)).count("<a href=\"");
    return links;
}

// The window comes back through dialog because ASSERT needs a function returning void. Callers
// check HasFatalFailure before they use it.
void OpenHyperlinkKind(RoadProgram& program, const QString& window, const QString& kind, QString& dialog)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+k")}));
    dialog = program.WaitForWindow(QStringLiteral("^Hyperlinks$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Ctrl+K opens the hyperlink dialog\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    const QRect kinds = program.ControlRect(27542);
    ASSERT_FALSE(kinds.isEmpty()) << "the dialog lists the kinds of link";
    // A point 40 right and 10 down from the list's corner falls on its first row, which also gives
    // the list the focus for the typing that follows.
    ASSERT_TRUE(program.Click(QPoint(kinds.left() + 40, kinds.top() + 10)));
    ASSERT_TRUE(program.Type(dialog, kind));
    program.Settle(500);
    program.GrabView();
}

void HyperlinkStep(RoadProgram& program, const QString& window, const QString& earlier, const QString& folder)
{
    // DarkBox measures within the cropped page area, while ClickInView takes points of the whole
    // view, so the box is moved by the rulers' width both ways.
    const QRect shownText = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    // The click lands 60 pixels into the text at half its height. That meets a word when the view
    // shows a single line; with several lines the middle could fall between two of them.
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 60, shownText.center().y())));
    const QImage plain = SettledView(program);
    Keep(plain, QStringLiteral("9-hyperlink-before"));
    QString dialog;
    OpenHyperlinkKind(program, window, QStringLiteral("Site P"), dialog);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_FALSE(program.ControlRect(25985).isEmpty()) << "the Site Page kind shows its page list";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Hyperlinks$"))) << "OK closes the dialog";
    const QImage linked = SettledView(program);
    Keep(linked, QStringLiteral("9-hyperlink"));
    EXPECT_GT(ChangedPixels(linked, plain), 150) << "the linked word shows as a link";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-hyperlink-undone"));
    // The word stays chosen after Undo, as it was once linked: only its
    // link colour and underline go.
    EXPECT_GT(ChangedPixels(undone, linked), 40) << "Ctrl+Z takes the link off the word";
    // The link is put back so that the publish below has it to write.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+y")}));
    SettledView(program);

    // The dialog keeps "Publish All Pages" from the earlier publish.
    PublishToFolder(program, window, folder, false);
    if (::testing::Test::HasFatalFailure())
        return;
    // The folder in earlier must hold a publish of the same site made before this step; if its
    // pages carry 4 links, the new ones must carry 5.
    EXPECT_EQ(PublishedLinks(folder), PublishedLinks(earlier) + 1) << "the linked word is published as a link";
    // Publishing is a step of its own; then the link.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        SettledView(program);
    }
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

QImage ShowPageTwo(RoadProgram& program, const QString& window)
{
    const QRect pointer = program.ButtonRect(34993);
    EXPECT_FALSE(pointer.isEmpty()) << "the Tools bar shows the pointer";
    if (pointer.isEmpty() || !program.Click(pointer.center()) ||
        !program.Keys(window, {QStringLiteral("Escape")}) ||
        !program.Keys(window, {QStringLiteral("Prior"), QStringLiteral("Prior"), QStringLiteral("Prior"),
                               QStringLiteral("Next")}))
        return QImage();
    return SettledView(program);
}

void OpenTheRoadSite(RoadProgram& program, TempDir& dir, QString& window, QImage& shown, RoadSiteView view,
                     bool withLogoGallery)
{
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    // The gallery is written before Start so that it is there when the program first reads its
    // home. The home path must match the one RunOnTheRoadSite gives to RoadProgram, or the program
    // would look elsewhere.
    if (withLogoGallery)
        WriteLogoGallery(dir, dir.File(QStringLiteral("home")));
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Start({fixture}));
    window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    shown = SettledView(program);
    if (view == RoadSiteView::FirstPage)
        return;
    if (view == RoadSiteView::ThirdPage) {
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
        shown = SettledView(program);
        // Enough dark pixels show that the page with the text is in view, so later steps do not
        // click on a blank one.
        ASSERT_GT(DarkPixels(PageArea(shown)), 100) << "the third page shows its line of text";
        return;
    }
    const QRect zoomButton = program.ButtonRect(35446);
    ASSERT_FALSE(zoomButton.isEmpty()) << "the View bar shows the zoom tool";
    ASSERT_TRUE(program.Click(zoomButton.center()));
    SettledView(program);
    // The point is counted from the rulers' inner corner, so the click falls on the page and not
    // on a ruler.
    ASSERT_TRUE(program.ClickInView(QPoint(kRulers + 150, kRulers + 55)));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    shown = SettledView(program);
    // The steps expect their clicks to select; with the zoom tool still active they would zoom
    // again.
    ASSERT_EQ(program.CurrentTool().toStdString(), "SelectTool");
}

void RunOnTheRoadSite(RoadSiteView view, const std::vector<RoadSiteStep>& steps, bool withLogoGallery)
{
    // The order of these objects matters: they are destroyed in reverse, so the program goes
    // before the folder its home lies in and before the display it draws on.
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, view, withLogoGallery);
    if (::testing::Test::HasFatalFailure())
        return;
    for (const RoadSiteStep& step : steps) {
        step(program, window, dir);
        // A failed EXPECT lets the next step run, but a fatal failure may leave a dialog open, so
        // the remaining steps and the ordinary exit are skipped.
        if (::testing::Test::HasFatalFailure())
            return;
    }
    ExitDiscardingChanges(program, window);
}

// The colour must be one the page does not show otherwise, because the last check wants no pixel
// of it left after the undo.
void PictureShownThenUndone(RoadProgram& program, const QString& window, QRgb colour, const QString& keep)
{
    const QImage placed = SettledView(program);
    Keep(placed, keep + QStringLiteral("-placed"));
    const QRect shown = ColourBox(placed, colour);
    EXPECT_GT(shown.width(), 10) << "the picture shows on the page";
    EXPECT_GT(shown.height(), 10);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, keep + QStringLiteral("-undone"));
    EXPECT_TRUE(ColourBox(undone, colour).isEmpty()) << "Ctrl+Z takes the picture away";
}

// The screen file lives in a folder of its own that goes at return; the pixels are in memory by
// then. A null image means the screen could not be saved.
QImage ScreenPart(RoadProgram& program, const QRect& part)
{
    TempDir shots;
    const QString screen = shots.File(QStringLiteral("screen.png"));
    if (!program.SaveScreen(screen))
        return {};
    return QImage(screen).convertToFormat(QImage::Format_RGB32).copy(part);
}

// The display and home belong to the caller and outlive the program, so a second call on the same
// home finds what the first run stored there.
void RunOnTheHomeAndExit(const RoadDisplay& display, const QString& home, const QString& fixture,
                         const std::function<void(RoadProgram&)>& whileOpen, bool discardChanges)
{
    RoadProgram tessary(display, home);
    ASSERT_TRUE(tessary.Start({fixture}));
    const QString window = tessary.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << tessary.GetErrors().toStdString();
    SettledView(tessary);
    whileOpen(tessary);
    if (::testing::Test::HasFatalFailure())
        return;
    if (discardChanges) {
        road::ExitDiscardingChanges(tessary, window);
        return;
    }
    // This way out answers no question about saving, so whileOpen must leave the site unchanged
    // unless discardChanges is set; otherwise the wait for the exit would run its full minute and
    // fail.
    ASSERT_TRUE(tessary.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(tessary.Keys(window, {QStringLiteral("x")}));
    ASSERT_TRUE(tessary.WaitForExit(60000)) << tessary.VisibleWindows().toStdString();
    EXPECT_EQ(tessary.GetExitCode(), 0);
}

QRect ChosenFileRow(RoadProgram& program, const QRect& tree, TempDir& dir)
{
    const QString shot = dir.File(QStringLiteral("files-screen.png"));
    program.Settle(300);
    if (!program.SaveScreen(shot))
        return {};
    const QImage screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
    const int x = tree.left() + tree.width() * 3 / 4;
    // The reference colour is taken 6 pixels above the tree's lower edge, so the rows must not
    // reach down that far in the sampled column.
    const QColor background = screen.pixelColor(x, tree.bottom() - 6);
    const auto far = [&](int y) {
        const QColor c = screen.pixelColor(x, y);
        // The three channel differences are added up and must pass 90. Against white, a grey of
        // (240, 240, 240) gives 45 and stays background, while (50, 100, 200) gives 205 + 155 + 55
        // = 415 and counts as highlight.
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                   std::abs(c.blue() - background.blue()) >
               90;
    };
    int top = -1;
    int bottom = -1;
    // Two pixels at the top and bottom are left out so that the tree's border is not taken for a
    // row.
    for (int y = tree.top() + 2; y < tree.bottom() - 2; ++y) {
        if (far(y)) {
            if (top < 0)
                top = y;
            bottom = y;
        } else if (top >= 0) {
            // The scan ends at the first background pixel below the band, so a second band further
            // down is not joined to it.
            break;
        }
    }
    // Both ends belong to the band: rows 40 to 57 give a height of 18.
    return top < 0 ? QRect() : QRect(tree.left(), top, tree.width(), bottom - top + 1);
}

// The area must lie inside both pictures, as QImage::pixel gives no usable value outside them. An
// empty area runs no loop and returns 0. The calls above with two pictures go to the overload from
// road.
int ChangedPixels(const QImage& before, const QImage& after, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            // The sum over the three channels has to exceed 24: a change of 8 in each makes
            // exactly 24 and is ignored, one more in any channel counts the pixel.
            changed += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                               std::abs(qBlue(a) - qBlue(b)) > 24
                           ? 1
                           : 0;
        }
    return changed;
}
