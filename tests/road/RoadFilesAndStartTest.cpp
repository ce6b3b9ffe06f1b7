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

namespace {

// A user's road through the program as `make run` starts it: open a site
// named on the command line, Save As through the file dialog, publish it
// to a folder, Exit and save; start again, open it through File > Open,
// see the same page, go to the third, publish again, make a second site,
// Exit without saving.
// Tools > Color Scheme Designer, its window once it shows (empty when it
// does not); the controls' places are grabbed.
static QString OpenSchemeDesigner(RoadProgram& program, const QString& window)
{
    if (!program.Keys(window, {QStringLiteral("alt+t")}))
        return {};
    SettledView(program);
    const QRect designerItem = program.ButtonRect(35263);
    EXPECT_FALSE(designerItem.isEmpty()) << "the Tools menu lists the Color Scheme Designer";
    if (designerItem.isEmpty() || !program.Click(designerItem.center()))
        return {};
    const QString designer = program.WaitForWindow(QStringLiteral("Color Scheme Designer$"));
    program.Settle(1000);
    program.GrabView();
    return designer;
}

// The designer: the base colour typed (six hexadecimal digits), populated
// into the scheme, OK.
static void PopulateSchemeFromBase(RoadProgram& program, const QString& window, const QString& base)
{
    const QString designer = OpenSchemeDesigner(program, window);
    ASSERT_FALSE(designer.isEmpty()) << "the designer opens\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.ClickControl(24783)) << "the base colour box shows";
    ASSERT_TRUE(program.Keys(designer, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(designer, base));
    ASSERT_TRUE(program.ClickControl(24265)) << "the Populate button shows";
    // OK is enabled once the scheme has changed.
    program.GrabView();
    // The designer's buttons name the frame's class above them, not the
    // designer's: no panel control has the id 1.
    ASSERT_TRUE(program.ClickControl(1)) << "the OK button shows";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("Color Scheme Designer$"))) << "OK closes the designer";
}

// Tools > Color Scheme Designer: a base colour typed, populated into the
// scheme and OK recolour the table's head row (a scheme colour); Ctrl+Z
// gives the page back as it was.
static void ColourSchemeStep(RoadProgram& program, const QString& window, const QImage& before)
{
    PopulateSchemeFromBase(program, window, QStringLiteral("00C000"));
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage recoloured = SettledView(program);
    Keep(recoloured, QStringLiteral("3-scheme"));
    EXPECT_NE(recoloured, before) << "the table's head row takes the new scheme";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_TRUE(undone == before) << "Ctrl+Z gives the page back";
}

// The designer again, on its "Color Schemes" page (Ctrl+Tab from the
// spread page): the application's first scheme picked in the list under
// the empty "Document" category and loaded, then OK; the table's head row
// takes that scheme's colour, and Ctrl+Z gives the page back.
static void PickSchemeFromListStep(RoadProgram& program, const QString& window, const QImage& before)
{
    const QString designer = OpenSchemeDesigner(program, window);
    ASSERT_FALSE(designer.isEmpty()) << "the designer opens\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.ClickControl(24783)) << "the base colour box shows";
    ASSERT_TRUE(program.Keys(designer, {QStringLiteral("ctrl+Tab")}));
    program.GrabView();
    const QRect list = program.ControlRect(26587);
    ASSERT_FALSE(list.isEmpty()) << "Ctrl+Tab shows the list of schemes";
    // Two 20-pixel category titles ("Document" holds no scheme), then the
    // first application scheme's row.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 40 + 20)));
    ASSERT_TRUE(program.ClickControl(24266)) << "the Load button shows";
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1)) << "the OK button shows";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("Color Scheme Designer$"))) << "OK closes the designer";
    const QImage recoloured = SettledView(program);
    Keep(recoloured, QStringLiteral("3-scheme-from-list"));
    EXPECT_GT(ChangedPixels(recoloured, before), 200) << "the table's head row takes the picked scheme";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_TRUE(undone == before) << "Ctrl+Z gives the page back";
}

// The view's pixels of exactly the colour word (red in the low byte), and
// the box around them.
static QRect PixelsOfColour(const QImage& image, std::uint32_t word, int& count)
{
    const QRgb wanted = qRgb(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
    QRect box;
    count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
    return box;
}

// The designer once more: a red base colour, populated and OK. The text of
// the table's second row, in the scheme's main colour, is drawn in the new
// one: none of its dark blue is left where it stood. Ctrl+Z gives the page
// back.
static void CellTextSchemeStep(RoadProgram& program, const QString& window, const QImage& before)
{
    int blue = 0;
    const QRect text = PixelsOfColour(before, kRoadCellTextColour, blue);
    ASSERT_GT(blue, 30) << "the table's second row shows its text in the scheme's dark blue";
    PopulateSchemeFromBase(program, window, QStringLiteral("C00000"));
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage recoloured = SettledView(program);
    Keep(recoloured, QStringLiteral("3-scheme-cell-text"));
    int left = 0;
    PixelsOfColour(recoloured.copy(text), kRoadCellTextColour, left);
    EXPECT_EQ(left, 0) << "the cell text keeps its old colour";
    EXPECT_GT(ChangedPixels(recoloured.copy(text), before.copy(text)), blue / 2) << "the cell text is drawn anew";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_TRUE(undone == before) << "Ctrl+Z gives the page back";
}

// Format > Bullets and Numbering on the paragraph at the caret: "Number"
// in the style list, the first numbered preset, OK; the paragraph moves
// right and gets its number. Ctrl+Z gives it back as it was.
void NumberTheParagraphThroughTheDialog(RoadProgram& program, const QString& window, const QRect& paragraph)
{
    const QImage plain = SettledView(program);
    Keep(plain, QStringLiteral("5-paragraph-plain"));
    const QString dialog = OpenBulletsAndNumbering(program, window);
    ASSERT_FALSE(dialog.isEmpty());
    // The style list has the focus: Down chooses "Number"; two tabs reach
    // the thumbnails ("None" chosen), Right takes "Preset 1", Return is OK.
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Down"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                                      QStringLiteral("Right"), QStringLiteral("Return")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style$"))) << "OK closes the dialog";
    const QImage numbered = SettledView(program);
    Keep(numbered, QStringLiteral("5-paragraph-numbered"));
    // The caret blinks: a few dozen pixels differ whatever happens.
    EXPECT_GT(ChangedPixels(numbered.copy(paragraph), plain.copy(paragraph)), 400) << "the paragraph is numbered";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("5-paragraph-numbered-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(paragraph), plain.copy(paragraph)), 120) << "Ctrl+Z takes the number away";
}

// File > New with the road's site open shows the start-up wizard; its
// "Open Saved Site" button opens the saved-site page. On its History tab
// the site opened at start is listed under "Today"; chosen there, the Open
// button's drop-down opens it as a new untitled site in a window of its own.
void SavedSitePageStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("n")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Startup Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "File > New shows the wizard\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26815)) << "the wizard's Open Saved Site button";
    const QString page = program.WaitForWindow(QStringLiteral("^Open Saved "));
    ASSERT_FALSE(page.isEmpty()) << "the saved-site page opens\n" << program.VisibleWindows().toStdString();
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Startup Wizard$"))) << "the wizard hides meanwhile";
    program.Settle(1000);
    program.GrabView();
    // The folder tree's top row is the computer, a folder without a path:
    // choosing it leaves the page as it is.
    const QRect folders = program.ControlRect(24581);
    ASSERT_FALSE(folders.isEmpty()) << "the Folders tab shows the folder tree";
    ASSERT_TRUE(program.Click(folders.topLeft() + QPoint(40, 9)));
    program.Settle(500);
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Open Saved "), 2000).isEmpty()) << "the page stays";
    const QRect tabs = program.ControlRect(27004);
    ASSERT_FALSE(tabs.isEmpty()) << "the Folders and History tabs";
    // The two tabs share the bar: History is its right half.
    ASSERT_TRUE(program.Click(QPoint(tabs.left() + tabs.width() * 3 / 4, tabs.center().y())));
    program.Settle(1000);
    program.GrabView();
    const QRect history = program.ControlRect(25134);
    ASSERT_FALSE(history.isEmpty()) << "the History tab shows the history";
    const QRect album = program.ControlRect(24959);
    ASSERT_FALSE(album.isEmpty());
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("saved-site-page-history.png")));
    // The first thumbnail: the road's site, used today.
    ASSERT_TRUE(program.Click(album.topLeft() + QPoint(60, 50)));
    program.GrabView();
    const QRect open = program.ControlRect(24979);
    ASSERT_FALSE(open.isEmpty());
    const QRect toolbarOpen = program.ControlRect(25897);
    ASSERT_FALSE(toolbarOpen.isEmpty()) << "a site is chosen: the toolbar's Open is enabled";
    // The drop-down part of the toolbar's Open: "Open As Untitled".
    ASSERT_TRUE(program.Click(QPoint(toolbarOpen.right() - 3, toolbarOpen.center().y())));
    program.GrabView();
    const QRect untitled = program.ButtonRect(35415);
    ASSERT_FALSE(untitled.isEmpty()) << "the drop-down offers Open As Untitled";
    ASSERT_TRUE(program.Click(untitled.center()));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Open Saved "))) << "the page closes";
    // The copy has no file yet: it is marked as not saved.
    const QString copy = program.WaitForWindow(QStringLiteral("^Site[0-9]+ \\* - "));
    ASSERT_FALSE(copy.isEmpty()) << "the chosen site opens as a new untitled site\n"
                                 << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("saved-site-page-untitled.png")));
    // Closed without saving, the road's own site is the one shown again.
    ASSERT_TRUE(program.Keys(copy, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(copy, {QStringLiteral("c")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site[0-9]+ ")));
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^road"), 5000).isEmpty())
        << "the road's site stays open\n" << program.VisibleWindows().toStdString();
}

// What the screen shows inside the rectangle.
QImage ScreenArea(RoadProgram& program, const TempDir& dir, const QRect& area)
{
    const QString file = dir.File(QStringLiteral("screen.png"));
    if (!program.SaveScreen(file))
        return QImage();
    return QImage(file).copy(area);
}

// The saved-site page's album: the road's site from the history as a
// thumbnail, then as a row of details, and larger when zoomed in; Cancel
// brings the wizard back, and Escape closes it.
void SavedSiteAlbumStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("n")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Startup Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "File > New shows the wizard\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26815)) << "the wizard's Open Saved Site button";
    const QString page = program.WaitForWindow(QStringLiteral("^Open Saved "));
    ASSERT_FALSE(page.isEmpty()) << "the saved-site page opens\n" << program.VisibleWindows().toStdString();
    program.Settle(1000);
    program.GrabView();
    const QRect tabs = program.ControlRect(27004);
    ASSERT_FALSE(tabs.isEmpty());
    ASSERT_TRUE(program.Click(QPoint(tabs.left() + tabs.width() * 3 / 4, tabs.center().y())));
    program.Settle(1500);
    program.GrabView();
    const QRect album = program.ControlRect(24959);
    ASSERT_FALSE(album.isEmpty()) << "the album shows";
    const QImage thumbnails = ScreenArea(program, dir, album);
    Keep(thumbnails, QStringLiteral("album-thumbnails"));
    QImage empty(thumbnails.size(), thumbnails.format());
    empty.fill(thumbnails.pixel(album.width() - 4, album.height() - 4));
    EXPECT_GT(ChangedPixels(thumbnails, empty), 400) << "the road's site shows as a picture";

    ASSERT_TRUE(program.ClickControl(26827)) << "Details View";
    program.Settle(800);
    const QImage details = ScreenArea(program, dir, album);
    Keep(details, QStringLiteral("album-details"));
    EXPECT_GT(ChangedPixels(details, thumbnails), 400) << "the details show beside a smaller picture";

    ASSERT_TRUE(program.ClickControl(26832)) << "Thumbnails View";
    program.Settle(800);
    EXPECT_LT(ChangedPixels(ScreenArea(program, dir, album), thumbnails), 50) << "back to the thumbnail";
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(program.ClickControl(27651)) << "Zoom In";
    program.Settle(800);
    const QImage larger = ScreenArea(program, dir, album);
    Keep(larger, QStringLiteral("album-zoomed"));
    EXPECT_GT(ChangedPixels(larger, thumbnails), 400) << "zoomed in, the picture grows";

    program.GrabView();
    ASSERT_TRUE(program.ClickControl(2)) << "Cancel";
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Open Saved ")));
    const QString again = program.WaitForWindow(QStringLiteral("^Startup Wizard$"));
    ASSERT_FALSE(again.isEmpty()) << "a cancelled page brings the wizard back";
    ASSERT_TRUE(program.Keys(again, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Startup Wizard$")));
}

// Insert > Logo, placed with a click: Ctrl+Z takes it away, Ctrl+Y gives
// it back with its company name, as placed.
void LogoUndoRedoStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("g")}));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Insert Logo$"));
    ASSERT_FALSE(chooser.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle(2000);
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    const QString parameters = program.WaitForWindow(QStringLiteral("^Logo Parameters$"));
    ASSERT_FALSE(parameters.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle(800);
    ASSERT_TRUE(program.Keys(parameters, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Logo Parameters$")));
    const QImage before = SettledView(program);
    const QPoint corner(kRulers + 60, kRulers + 60);
    ASSERT_TRUE(program.ClickInView(corner));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("logo-placed"));
    // The logo's picture box and its company name beside it.
    const QRect logoArea(corner, QSize(300, 60));
    ASSERT_GT(ChangedPixels(placed.copy(logoArea), before.copy(logoArea)), 300) << "the logo shows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(undone.copy(logoArea), before.copy(logoArea)), 50) << "Ctrl+Z takes the logo away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+y")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage redone = SettledView(program);
    Keep(redone, QStringLiteral("logo-redone"));
    EXPECT_LT(ChangedPixels(redone.copy(logoArea), placed.copy(logoArea)), 50)
        << "Ctrl+Y gives the logo back with its text";
}

// Tools > Palette Manager, then OK at once: the site's palette (the shipped
// one) goes back whole, without a word.
void ShippedPaletteOKStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("alt+t")}));
    program.GrabView();
    const QRect item = program.ButtonRect(35243);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Palette Manager";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Palette Manager"));
    ASSERT_FALSE(manager.isEmpty()) << program.VisibleWindows().toStdString();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1)) << "OK";
    EXPECT_TRUE(program.WaitForWindow(QStringLiteral("^Tessary$"), 3000).isEmpty())
        << "no colour of the shipped palette is refused";
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Palette Manager")));
}

// File > New, the design-template button: the chooser shows the templates
// by their previews and the first template's pages as drawn pictures with
// tick boxes; Cancel brings the wizard back and Escape closes it.
void TemplatePagesShownStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("n")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Startup Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "File > New shows the wizard\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.ClickInWindow(wizard, QPoint(120, 246)));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Create New Site From Template$"));
    ASSERT_FALSE(chooser.isEmpty()) << program.VisibleWindows().toStdString();
    // The first template loads once the chooser shows; its pages are drawn
    // one after another.
    program.Settle(4000);
    program.GrabView();
    const QRect pages = program.ControlRect(24195, QStringLiteral("WebNewSiteDlg"));
    const QRect templates = program.ControlRect(24196, QStringLiteral("WebNewSiteDlg"));
    ASSERT_FALSE(pages.isEmpty()) << "the pages grid";
    ASSERT_FALSE(templates.isEmpty()) << "the templates grid";
    const QString shot = dir.File(QStringLiteral("chooser.png"));
    ASSERT_TRUE(program.SaveScreen(shot));
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        QFile::copy(shot, QDir(keep).filePath(QStringLiteral("template-chooser.png")));
    const QImage screen(shot);
    ASSERT_FALSE(screen.isNull());
    // Each drawn page has the grey shadow of its thumbnail.
    const QImage grid = screen.copy(pages);
    int shadow = 0;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            shadow += grid.pixel(x, y) == qRgb(119, 119, 119);
    EXPECT_GT(shadow, 200) << "the pages are drawn, not placeholders";
    ASSERT_TRUE(program.ClickControl(2, QStringLiteral("WebNewSiteDlg"))) << "Cancel";
    const QString again = program.WaitForWindow(QStringLiteral("^Startup Wizard$"));
    ASSERT_FALSE(again.isEmpty()) << "Cancel brings the wizard back\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(again, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Startup Wizard$")));
}

// File > New, New from a design, Open: the new site's Text Styles tab lists
// the styles it took, below Clear Formatting and Reapply Styles (rows of 33
// pixels, each style drawn in its own formatting), where a site without
// styles shows nothing. Then Insert > Logo: the templates' grid shows each
// template as the picture its file keeps; Escape closes the chooser.
void NewDesignSiteStylesStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("n")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Startup Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "File > New shows the wizard\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.ClickInWindow(wizard, QPoint(120, 246)));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Create New Site From Template$"));
    ASSERT_FALSE(chooser.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle(4000);
    // Return is Open, the default button.
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Create New Site From Template$")))
        << program.VisibleWindows().toStdString();
    program.Settle(3000);
    ShowTextStylesTab(program);
    if (::testing::Test::HasFatalFailure())
        return;
    const QRect list = program.ControlRect(31155, QStringLiteral("CTextStylesPropertiesDlg"));
    ASSERT_FALSE(list.isEmpty()) << "the Text Styles tab shows its list";
    const QString shot = dir.File(QStringLiteral("design-site.png"));
    ASSERT_TRUE(program.SaveScreen(shot));
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        QFile::copy(shot, QDir(keep).filePath(QStringLiteral("design-site-styles.png")));
    const QImage screen(shot);
    ASSERT_FALSE(screen.isNull());
    const QRect styleRows(list.left() + 4, list.top() + 2 + 2 * 33, list.width() - 40, 4 * 33);
    EXPECT_GT(DarkPixels(screen.copy(styleRows)), 300) << "the new site's styles are listed";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("g")}));
    const QString logos = program.WaitForWindow(QStringLiteral("^Insert Logo$"));
    ASSERT_FALSE(logos.isEmpty()) << "Insert > Logo opens the logo chooser\n" << program.VisibleWindows().toStdString();
    program.Settle(3000);
    program.GrabView();
    // The chooser stands on the main window, which its controls name as
    // their owner; no other window open has this id.
    const QRect templates = program.ControlRect(24196);
    ASSERT_FALSE(templates.isEmpty()) << "the templates grid";
    const QString logoShot = dir.File(QStringLiteral("logo-chooser.png"));
    ASSERT_TRUE(program.SaveScreen(logoShot));
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        QFile::copy(logoShot, QDir(keep).filePath(QStringLiteral("logo-chooser.png")));
    const QImage logoScreen(logoShot);
    // The template shows as the white page of its picture, a cell on the
    // grid's panel colour (a list of names would be white all over).
    const QImage grid = logoScreen.copy(templates);
    int white = 0;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            white += grid.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(white, 1000) << "the template's page shows";
    EXPECT_LT(white, grid.width() * grid.height() / 2) << "as a picture in a cell of the grid";
    ASSERT_TRUE(program.Keys(logos, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert Logo$")));
}

// Set User Details: the name typed on the Business page is kept, and the
// sheet shows it when it opens again.
void UserDetailsNameStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    QString sheet;
    const auto openSheet = [&program, &sheet]() -> QRect {
        const QRect item = program.ButtonRect(35265);
        EXPECT_FALSE(item.isEmpty()) << "Set User Details is on the pointer's bar\n"
                                     << program.GetErrors().toStdString();
        if (item.isEmpty() || !program.Click(item.center()))
            return {};
        sheet = program.WaitForWindow(QStringLiteral("^User Details$"));
        EXPECT_FALSE(sheet.isEmpty()) << "the user-details sheet opens\n" << program.VisibleWindows().toStdString();
        program.Settle(500);
        program.GrabView();
        return program.ControlRect(27226);
    };
    const QRect name = openSheet();
    ASSERT_FALSE(name.isEmpty()) << "the Business page shows the name";
    ASSERT_TRUE(program.Click(name.center()));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Ann Roadtest"), {}));
    ASSERT_TRUE(program.ClickControl(1)) << "Update";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^User Details$"))) << "Update closes the sheet";
    const QRect again = openSheet();
    ASSERT_FALSE(again.isEmpty());
    const QString shot = dir.File(QStringLiteral("user-details.png"));
    ASSERT_TRUE(program.SaveScreen(shot));
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        QFile::copy(shot, QDir(keep).filePath(QStringLiteral("user-details.png")));
    EXPECT_GT(DarkPixels(QImage(shot).copy(again)), 40) << "the stored name shows in its box";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^User Details$")));
}

// Pixels clearly darker than a white page, lighter ones (frame guides)
// left out.
int InkPixels(const QImage& image)
{
    return DarkPixels(image, 170);
}

// A web object's dialog, opened from Insert > Web Object with the keys
// given and placed with a click on the page when it asks for one; the
// message that no map service answers is dismissed.
QString OpenWebObjectDialog(RoadProgram& program, const QString& window, const QStringList& keys,
                            const QString& title, bool placed)
{
    if (!program.Keys(window, QStringList{QStringLiteral("alt+i"), QStringLiteral("w")} + keys))
        return {};
    if (placed) {
        program.Settle(1500);
        const QImage view = program.GrabView();
        if (view.isNull() || !program.ClickInView(QPoint(view.width() / 2, view.height() * 3 / 4)))
            return {};
    }
    QString dialog = program.WaitForWindow(title, 20000);
    program.Settle(3000);
    if (const QString message = program.WaitForWindow(QStringLiteral("^Tessary$"), 1500); !message.isEmpty())
        program.Keys(message, {QStringLiteral("Return")});
    return dialog;
}

// Escape pressed with the keys in the dialog's web page closes the dialog;
// the page stands at the given share of the dialog's width and height (its
// controls name no place: the page's own widget covers the browser).
void EscapeFromThePage(RoadProgram& program, const QString& dialog, const QPointF& onThePage, const QString& title)
{
    const QRect place = program.WindowRect(dialog);
    ASSERT_FALSE(place.isEmpty());
    ASSERT_TRUE(program.Click(place.topLeft() + QPoint(int(place.width() * onThePage.x()),
                                                       int(place.height() * onThePage.y()))));
    program.Settle(800);
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(title)) << "Escape closes it from its page\n"
                                                  << program.VisibleWindows().toStdString();
}

void DesignFooterAndWebDialogsStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    // A site from the first design: its master's footer of page links
    // shows on the page (it was laid out for the text before the unticked
    // page's link was taken off, and drawn blank).
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("n")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Startup Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.ClickInWindow(wizard, QPoint(120, 246)));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Create New Site From Template$"));
    ASSERT_FALSE(chooser.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle(4000);
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Create New Site From Template$")));
    program.Settle(3000);
    const QString site = program.WaitForWindow(QStringLiteral("^Site.* - Tessary"));
    ASSERT_FALSE(site.isEmpty()) << program.VisibleWindows().toStdString();
    const QImage view = program.GrabView();
    ASSERT_FALSE(view.isNull());
    const QString shot = dir.File(QStringLiteral("design-footer.png"));
    view.save(shot);
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        QFile::copy(shot, QDir(keep).filePath(QStringLiteral("design-footer.png")));
    // At 100 % the footer stands 540 to 570 pixels down the page, below the
    // page's text frame, whose words end far higher.
    const QRect footer(40, 500, std::min(view.width(), 800) - 40, 110);
    EXPECT_GT(InkPixels(view.copy(footer & view.rect())), 150) << "the footer's links are drawn";

    // The Sound dialog shows a picture beside each icon radio.
    // The submenu opens on its first item, Sound.
    const QString sound =
        OpenWebObjectDialog(program, site, {QStringLiteral("Return")}, QStringLiteral("^Sound$"), false);
    ASSERT_FALSE(sound.isEmpty()) << program.VisibleWindows().toStdString();
    program.GrabView();
    const QString soundShot = dir.File(QStringLiteral("sound.png"));
    ASSERT_TRUE(program.SaveScreen(soundShot));
    const QImage screen(soundShot);
    for (unsigned id = 20631; id <= 20633; ++id) {
        const QRect icon = program.ControlRect(id);
        ASSERT_FALSE(icon.isEmpty()) << id;
        EXPECT_GT(InkPixels(screen.copy(icon)), 20) << "icon picture " << id;
    }
    ASSERT_TRUE(program.Keys(sound, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Sound$")));

    // Escape closes the Google Map dialog and the navigation bar sheet
    // while their pages have the keys; the sheet opens without ending the
    // program (its preview's refresh set the cursor from its thread).
    const QStringList down4(4, QStringLiteral("Down"));
    const QString map = OpenWebObjectDialog(program, site, down4 + QStringList{QStringLiteral("Return")},
                                            QStringLiteral("^Google Map$"), true);
    ASSERT_FALSE(map.isEmpty()) << program.VisibleWindows().toStdString();
    EscapeFromThePage(program, map, QPointF(0.75, 0.8), QStringLiteral("^Google Map$"));
    const QStringList down14(14, QStringLiteral("Down"));
    const QString bars = OpenWebObjectDialog(program, site, down14 + QStringList{QStringLiteral("Return")},
                                             QStringLiteral("^Navigation Bar Settings$"), true);
    ASSERT_FALSE(bars.isEmpty()) << program.VisibleWindows().toStdString();
    EscapeFromThePage(program, bars, QPointF(0.8, 0.75), QStringLiteral("^Navigation Bar Settings$"));
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Site.* - Tessary"), 3000).isEmpty()) << "the program goes on";
}

}  // namespace

TEST(Road, OpenSaveReopenPublishAndNew)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        QFile::copy(fixture, QDir(keep).filePath(QStringLiteral("road.tsy")));
    const QString home = dir.File(QStringLiteral("home"));
    const QString savedFolder = dir.File(QStringLiteral("saved"));
    QDir().mkpath(savedFolder);
    const QString saved = QDir(savedFolder).filePath(QStringLiteral("mysite.tsy"));

    QImage before;
    {
        RoadProgram program(display, home);
        ASSERT_TRUE(program.Start({fixture}));
        const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
        ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
        Keep(program.GrabView(), QStringLiteral("1-opened"));

        // File > Save As, the path typed into the dialog.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("a")}));
        const QString saveAs = program.WaitForWindow(QStringLiteral("^Save As$"));
        ASSERT_FALSE(saveAs.isEmpty()) << "File > Save As shows the file dialog";
        ASSERT_TRUE(program.Type(saveAs, saved));
        ASSERT_TRUE(program.Keys(saveAs, {QStringLiteral("Return")}));
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("mysite")).isEmpty()) << "the window names the saved file";
        ASSERT_GT(QFileInfo(saved).size(), 0);
        before = SettledView(program);
        ASSERT_FALSE(before.isNull());
        Keep(before, QStringLiteral("2-saved"));

        // Publishing records its time in the site, which is then modified;
        // Exit asks, and Yes saves it into its file.
        const QByteArray firstSave = Bytes(saved);
        PublishToFolder(program, window, dir.File(QStringLiteral("published")), false);
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^mysite.tsy \\* ")).isEmpty()) << "the site is modified";

        // The Preview button, its last choice still the program's own
        // window, shows the page in a preview window: the context bar
        // carries Close Preview, which ends it.
        program.GrabView();
        const QRect previewButton = program.ButtonRect(34079);
        ASSERT_FALSE(previewButton.isEmpty()) << "the Preview button shows";
        ASSERT_TRUE(program.Click(previewButton.center()));
        QRect closePreview;
        for (int i = 0; i < 30 && closePreview.isEmpty(); ++i) {
            program.GrabView();
            closePreview = program.ButtonRect(34568);
        }
        ASSERT_FALSE(closePreview.isEmpty()) << "the preview's bar shows\n" << program.GetErrors().toStdString();
        ASSERT_TRUE(program.Click(closePreview.center()));
        program.GrabView();
        EXPECT_TRUE(program.ButtonRect(34568).isEmpty()) << "Close Preview ends the preview";
        EXPECT_FALSE(program.ViewRect().isEmpty()) << "the page view is back";
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
        const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
        ASSERT_FALSE(question.isEmpty()) << "Exit asks about the unsaved changes";
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
        ASSERT_TRUE(program.WaitForExit(60000)) << program.GetErrors().toStdString();
        EXPECT_EQ(program.GetExitCode(), 0);
        EXPECT_NE(Bytes(saved), firstSave) << "Yes saved the site";
    }
    {
        // A start with nothing named shows the start-up wizard: its design
        // template button opens the template chooser, and Open makes a new
        // site of the first template's pages. File > Close closes it, and
        // File > Open takes the saved one through the dialog into a window
        // of its own, as the first start did.
        RoadProgram program(display, home);
        ASSERT_TRUE(program.Start({}));
        const QString wizard =
            program.WaitForWindow(QStringLiteral("^Startup Wizard$"), RoadProgram::kStartMilliseconds);
        ASSERT_FALSE(wizard.isEmpty()) << "the start-up wizard shows" << program.GetErrors().toStdString();
        ASSERT_TRUE(program.ClickInWindow(wizard, QPoint(120, 246)));
        const QString chooser = program.WaitForWindow(QStringLiteral("^Create New Site From Template$"));
        ASSERT_FALSE(chooser.isEmpty()) << "the design-template button opens the chooser\n"
                                        << program.VisibleWindows().toStdString();
        // The first template loads once the chooser shows.
        program.Settle(2000);
        ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
        const QString window = program.WaitForWindow(QStringLiteral("^Site[0-9]+ - "));
        ASSERT_FALSE(window.isEmpty()) << "a new site is open" << program.VisibleWindows().toStdString()
                                       << program.GetErrors().toStdString();
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Startup Wizard$"))) << "the wizard has closed";
        // The first site of the run, and not changed yet: "Site1", no " *".
        EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Site1 - "), 3000).isEmpty())
            << program.VisibleWindows().toStdString();
        if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty()) {
            SettledView(program);
            program.SaveScreen(QDir(keep).filePath(QStringLiteral("3-template-site-screen.png")));
        }
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("c")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site[0-9]+ - "))) << "File > Close closes it";
        // The File menu lists the site saved by the first start first among
        // its recent files: its number opens it; File > Close again.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("1")}));
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("mysite")).isEmpty())
            << "the first recent file is the saved site\n"
            << program.VisibleWindows().toStdString() << "\n"
            << program.GetErrors().toStdString();
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("c")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("mysite"))) << "File > Close closes it";
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+o")}));
        const QString open = program.WaitForWindow(QStringLiteral("^Open$"));
        ASSERT_FALSE(open.isEmpty()) << "File > Open shows the file dialog";
        ASSERT_TRUE(program.Type(open, saved));
        ASSERT_TRUE(program.Keys(open, {QStringLiteral("Return")}));
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("mysite")).isEmpty()) << program.GetErrors().toStdString();
        const QImage reopened = SettledView(program);
        Keep(reopened, QStringLiteral("3-reopened"));
        ASSERT_EQ(reopened.size(), before.size());
        EXPECT_TRUE(reopened == before) << "the reopened page draws as it did before the save";

        ColourSchemeStep(program, window, reopened);
        if (HasFatalFailure())
            return;
        PickSchemeFromListStep(program, window, reopened);
        if (HasFatalFailure())
            return;
        CellTextSchemeStep(program, window, reopened);
        if (HasFatalFailure())
            return;

        // Page Down twice: the third page, whose line of text stands alone.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
        const QImage third = SettledView(program);
        Keep(third, QStringLiteral("4-third-page"));
        EXPECT_LT(DarkPixels(PageArea(third)) * 4, DarkPixels(PageArea(reopened))) << "Page Down shows the third page";
        EXPECT_GT(DarkPixels(PageArea(third)), 100) << "with its line of text";
        // The rulers lie along the top and the left of the view, with ticks.
        EXPECT_GT(DarkPixels(third.copy(30, 0, third.width() - 30, 20)), 50) << "the top ruler shows its ticks";
        EXPECT_GT(DarkPixels(third.copy(0, 30, 20, third.height() - 30)), 50) << "so does the left one";

        // A click at the end of that line and typing: the text tool puts
        // the words into the frame.
        // In the view's pixels: the box is found on the page, not the rulers.
        const QRect line = DarkBox(PageArea(third)).translated(kRulers, kRulers);
        ASSERT_FALSE(line.isEmpty());
        ASSERT_TRUE(program.ClickInView(QPoint(line.right() - 1, line.center().y())));
        ASSERT_TRUE(program.Type(window, QStringLiteral(" More words typed here")));
        const QImage typed = SettledView(program);
        Keep(typed, QStringLiteral("5-typed"));
        // The words stand on the line after its own text (and on below),
        // where the page was blank: the page is drawn again as text changes.
        const QRect after(line.right() + 3, line.top(), 150, line.height() * 3);
        EXPECT_EQ(DarkPixels(third.copy(after)), 0);
        EXPECT_GT(DarkPixels(typed.copy(after)), 100) << "the typed words show in the frame";

        // A misspelt word, once a space ends it, is underlined in red; typed
        // away again, the line is as it was.
        ASSERT_TRUE(program.Type(window, QStringLiteral(" recieve ")));
        const QImage misspelt = SettledView(program);
        Keep(misspelt, QStringLiteral("5-misspelt"));
        auto redPixels = [](const QImage& image) {
            int red = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    red += qRed(pixel) > 150 && qGreen(pixel) < 100 && qBlue(pixel) < 100 ? 1 : 0;
                }
            return red;
        };
        const QRect lines(line.left(), line.top(), program.ViewRect().width() - line.left(), line.height() * 4);
        EXPECT_GT(redPixels(misspelt.copy(lines)), redPixels(typed.copy(lines)) + 5) << "the misspelt word is underlined";
        // A right click on the underlined word shows the spelling menu; its
        // first item, the first suggestion, corrects the word, and Ctrl+Z
        // brings the misspelling back (ctrl+End: the caret at the text's end).
        {
            QRect underline;
            for (int y = lines.top(); y <= std::min(lines.bottom(), misspelt.height() - 1); ++y)
                for (int x = lines.left(); x <= std::min(lines.right(), misspelt.width() - 1); ++x) {
                    const QRgb pixel = misspelt.pixel(x, y);
                    if (qRed(pixel) > 150 && qGreen(pixel) < 100 && qBlue(pixel) < 100)
                        underline |= QRect(x, y, 1, 1);
                }
            ASSERT_FALSE(underline.isEmpty());
            const QPoint word = program.ViewRect().topLeft() + QPoint(underline.center().x(), underline.top() - 4);
            ASSERT_TRUE(program.Click(word, 3));
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("Down"), QStringLiteral("Return")}));
            const QImage corrected = SettledView(program);
            Keep(corrected, QStringLiteral("5-misspelling-corrected"));
            EXPECT_LT(redPixels(corrected.copy(lines)), redPixels(misspelt.copy(lines)) - 5)
                << "the first suggestion replaced the word";
            // The word the caret stands in is not marked while it is typed:
            // ctrl+End takes the caret away before the marks are counted.
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
            SettledView(program);
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+End")}));
            const QImage undone = SettledView(program);
            Keep(undone, QStringLiteral("5-misspelling-undone"));
            EXPECT_GT(redPixels(undone.copy(lines)), redPixels(corrected.copy(lines)) + 5) << "Ctrl+Z undid it";
        }
        // Tools > Spell Checker on the story being typed: Start finds the
        // misspelt word, Change corrects it and the check ends with its
        // message; Ctrl+Z brings the misspelling back.
        {
            const QImage before = SettledView(program);
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
            // The menu opens on its first item, Spell Checker ("&Site
            // Checker..." shares its letter, so s would only move on).
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
            const QString checker = program.WaitForWindow(QStringLiteral("^Spell Checker"));
            ASSERT_FALSE(checker.isEmpty()) << "Tools > Spell Checker opens the checker\n"
                                            << program.VisibleWindows().toStdString();
            ASSERT_TRUE(program.Keys(checker, {QStringLiteral("Return")}));
            const QString found = program.WaitForWindow(QStringLiteral("^Spell Checker: English"));
            ASSERT_FALSE(found.isEmpty()) << "Start shows the misspelt word\n" << program.VisibleWindows().toStdString();
            Keep(SettledView(program), QStringLiteral("5-spell-checker-found"));
            ASSERT_TRUE(program.Keys(found, {QStringLiteral("alt+c")}));
            const QString complete = program.WaitForWindow(QStringLiteral("^Tessary$"));
            ASSERT_FALSE(complete.isEmpty()) << "the check ends with its message\n"
                                             << program.VisibleWindows().toStdString();
            ASSERT_TRUE(program.Keys(complete, {QStringLiteral("Return")}));
            EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Spell Checker"))) << "and the checker closes";
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+End")}));
            const QImage checked = SettledView(program);
            Keep(checked, QStringLiteral("5-spell-checker-changed"));
            EXPECT_LT(redPixels(checked.copy(lines)), redPixels(before.copy(lines)) - 5) << "Change corrected the word";
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
            SettledView(program);
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+End")}));
            const QImage back = SettledView(program);
            Keep(back, QStringLiteral("5-spell-checker-undone"));
            EXPECT_GT(redPixels(back.copy(lines)), redPixels(checked.copy(lines)) + 5) << "Ctrl+Z gave it back";
        }
        for (int i = 0; i < 9; ++i)
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("BackSpace")}));

        // A drag over the line's first words selects them; 18 typed into the
        // text bar's size box and Enter make them larger: their highlight
        // grows with them.
        const QPoint lineStart(line.left() + 2, line.center().y());
        ASSERT_TRUE(program.Drag(program.ViewRect().topLeft() + lineStart,
                                 program.ViewRect().topLeft() + line.center()));
        const QImage words = SettledView(program);
        Keep(words, QStringLiteral("5-words-selected"));
        const QRect sizeBox = program.ButtonRect(35111);
        ASSERT_FALSE(sizeBox.isEmpty()) << "the text tool's bar shows the size box";
        ASSERT_TRUE(program.Click(sizeBox.center()));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(program.Type(window, QStringLiteral("18")));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
        const QImage grown = SettledView(program);
        Keep(grown, QStringLiteral("5-words-grown"));
        const QRect frameText(line.left() - 2, line.top() - 6, 300, 56);
        const QRect wordsBox = HighlightBox(words.copy(frameText));
        const QRect grownBox = HighlightBox(grown.copy(frameText));
        ASSERT_FALSE(wordsBox.isEmpty()) << "the drag selects the words";
        EXPECT_GT(grownBox.height(), wordsBox.height() + 3) << "the selected words grow taller";
        EXPECT_GT(grownBox.width(), wordsBox.width() + 10) << "and wider";
        // Enter gave the keyboard back to the text: a key replaces the words.
        ASSERT_TRUE(program.Type(window, QStringLiteral("Q")));
        const QImage replaced = SettledView(program);
        Keep(replaced, QStringLiteral("5-words-replaced"));
        EXPECT_TRUE(HighlightBox(replaced.copy(frameText)).isEmpty()) << "the key went to the text";
        // Format > Character opens the text format dialog on the caret's
        // text; Escape closes it and leaves the text as it was.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("c")}));
        const QString textStyle = program.WaitForWindow(QStringLiteral("^Text Style$"));
        ASSERT_FALSE(textStyle.isEmpty()) << "Format > Character shows the Text Style dialog";
        ASSERT_TRUE(program.Keys(textStyle, {QStringLiteral("Escape")}));
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style$"))) << "Escape closes it";
        EXPECT_TRUE(HighlightBox(SettledView(program).copy(frameText)).isEmpty()) << "the text is as it was";
        // Format > Text Style Palette opens the palette; Escape closes it.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("y")}));
        const QString palette = program.WaitForWindow(QStringLiteral("^Text Style Palette$"));
        ASSERT_FALSE(palette.isEmpty()) << "Format > Text Style Palette shows the palette";
        ASSERT_TRUE(program.Keys(palette, {QStringLiteral("Escape")}));
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style Palette$"))) << "Escape closes it";
        NumberTheParagraphThroughTheDialog(program, window, frameText);
        if (HasFatalFailure())
            return;

        // Escape leaves the text with its frame selected. Ctrl+C and Ctrl+V
        // put a copy of the frame in the middle of the view, selected;
        // Escape leaves the frame and Delete takes the copy away again.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
        const QImage selected = SettledView(program);
        Keep(selected, QStringLiteral("5-selected"));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+c")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+v")}));
        const QImage pasted = SettledView(program);
        Keep(pasted, QStringLiteral("5-pasted"));
        // The copy's text is most of what is added; the handles are a little.
        const int selectedText = DarkPixels(PageArea(selected));
        const int added = DarkPixels(PageArea(pasted)) - selectedText;
        EXPECT_GT(added, 300) << "the pasted frame shows its text too";
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
        Keep(SettledView(program), QStringLiteral("5-paste-escaped"));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Delete")}));
        const QImage deleted = SettledView(program);
        Keep(deleted, QStringLiteral("5-paste-deleted"));
        EXPECT_LT(DarkPixels(PageArea(deleted)), selectedText + added / 2) << "Delete takes the copy away";
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
        SettledView(program);

        // File > New with a site open: the start-up wizard, whose new empty
        // site is a second site, whose name the window shows.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("n")}));
        const QString again = program.WaitForWindow(QStringLiteral("^Startup Wizard$"));
        ASSERT_FALSE(again.isEmpty()) << "File > New shows the start-up wizard";
        ASSERT_TRUE(program.ClickInWindow(again, QPoint(120, 218)));
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Site[0-9]+ - ")).isEmpty()) << "New opens a second site";

        // Exit, and No to saving: the file stays as it was.
        const QByteArray kept = Bytes(saved);
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
        const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
        ASSERT_FALSE(question.isEmpty()) << "Exit asks about the unsaved changes";
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
        ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString() << "\n"
                                                << program.GetErrors().toStdString();
        EXPECT_EQ(program.GetExitCode(), 0);
        EXPECT_EQ(Bytes(saved), kept) << "No left the file alone";
    }
}

// Two runs with the same profile: the first drags the Arrange bar off its
// dock by its handle, so that it floats over the page, and exits; the
// second shows it floating where it was left.
TEST(Road, ToolbarsKeepTheirPlaceBetweenRuns)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    const QString home = dir.File(QStringLiteral("home"));
    constexpr unsigned kArrangeBar = 31528;
    const QString docked = QStringLiteral("QToolBar");
    const QString floating = QStringLiteral("QToolBar-floating");

    QRect left;
    {
        RoadProgram program(display, home);
        ASSERT_TRUE(program.Start({fixture}));
        const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
        ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
        program.GrabView();
        const QRect bar = program.ControlRect(kArrangeBar, docked);
        ASSERT_FALSE(bar.isEmpty()) << "the Arrange bar is docked at first";
        // The handle leads the bar: at its left end, or its top on a side.
        const QPoint handle = bar.width() > bar.height() ? QPoint(bar.left() + 4, bar.center().y())
                                                         : QPoint(bar.center().x(), bar.top() + 4);
        ASSERT_TRUE(program.Drag(handle, program.ViewRect().center()));
        program.GrabView();
        left = program.ControlRect(kArrangeBar, floating);
        ASSERT_FALSE(left.isEmpty()) << "the dragged bar floats";
        Keep(program.GrabView(), QStringLiteral("11-bar-floated"));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
        ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
        EXPECT_EQ(program.GetExitCode(), 0);
    }
    {
        RoadProgram program(display, home);
        ASSERT_TRUE(program.Start({fixture}));
        const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
        ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
        program.GrabView();
        const QRect again = program.ControlRect(kArrangeBar, floating);
        ASSERT_FALSE(again.isEmpty()) << "the bar floats again";
        EXPECT_LE((again.topLeft() - left.topLeft()).manhattanLength(), 4) << "where it was left";
        EXPECT_EQ(again.size(), left.size());
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
        ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
    }
}

TEST(Road, TheWizardsSavedSitePageOpensASiteFromTheHistory)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir&) { SavedSitePageStep(program, window); }});
}

TEST(Road, TheSavedSiteAlbumAndALogoBroughtBackByRedo)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir& dir) {
                          SavedSiteAlbumStep(program, window, dir);
                      },
                      [](RoadProgram& program, const QString& window, TempDir&) { LogoUndoRedoStep(program, window); }});
}

// Two runs with the same home: the first uses the application palette (the
// road site's document takes its colours from it) and the flat
// transparencies (the Transparency tab shows them), and keeps both in the
// user's folder at exit; the second reads them back and writes them again
// only when it exits.
TEST(Road, TheApplicationPaletteAndGalleriesAreKeptBetweenRuns)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    const QString home = dir.File(QStringLiteral("home"));
    const QDir program(QDir(home).filePath(QStringLiteral("XDG_CONFIG_HOME/tessary/Program")));
    const QStringList kept = {QStringLiteral("FillTableSolid"), QStringLiteral("Transparency")};
    const auto run = [&](const std::function<void(RoadProgram&)>& whileOpen) {
        RunOnTheHomeAndExit(display, home, fixture, whileOpen);
    };
    run([](RoadProgram&) {});
    if (HasFatalFailure())
        return;
    QMap<QString, QByteArray> first;
    for (const QString& name : kept) {
        QFile file(program.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString() << " is kept at exit";
        first[name] = file.readAll();
        EXPECT_TRUE(first[name].startsWith("PK")) << name.toStdString() << " is a settings package";
    }
    // Back-dated, so that a write in the second run shows in the time.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    for (const QString& name : kept) {
        QFile file(program.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    run([&](RoadProgram&) {
        for (const QString& name : kept)
            EXPECT_LT(QFileInfo(program.filePath(name)).lastModified(), old.addSecs(60))
                << name.toStdString() << " is read, not made again, at the next start";
    });
    if (HasFatalFailure())
        return;
    for (const QString& name : kept) {
        QFile file(program.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_GT(QFileInfo(program.filePath(name)).lastModified(), old.addSecs(60)) << name.toStdString();
        // The same entries written again (a package's member times may
        // differ, its size not).
        EXPECT_EQ(file.readAll().size(), first[name].size()) << name.toStdString();
    }
}

TEST(Road, TheShippedPaletteStaysWholeAndTheTemplateChooserDrawsItsPages)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir&) {
                          ShippedPaletteOKStep(program, window);
                      },
                      [](RoadProgram& program, const QString& window, TempDir& dir) {
                          TemplatePagesShownStep(program, window, dir);
                      }});
}

// A listed browser that will not run (here a program that ends in failure
// at once, as a browser refusing to start without its sandbox) makes the
// Preview button say "Unable to launch Web Browser" instead of nothing; then
// Ctrl+N opens a new empty site beside the road's, which File > Close closes.
TEST(Road, ABrowserThatWillNotRunIsReportedAndCtrlNOpensANewSite)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    {
        // A browser of our own that refuses at once, as one without its
        // sandbox does.
        const QString failing = dir.File(QStringLiteral("refusing-browser"));
        QFile script(failing);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho 'will not run' >&2\nexit 1\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        VCRegistry settings(0);
        ASSERT_TRUE(settings.Open(dir.File(QStringLiteral("home/XDG_CONFIG_HOME/tessary/registry.txt"))));
        const CString list(u"Browser Preview List");
        ASSERT_TRUE(settings.Set(list, CString(u"Failing Browser"), CString(failing)));
        // The Preview button repeats the page preview in that browser.
        ASSERT_TRUE(settings.Set(list, CString(), CString(u"38521")));
    }
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::FirstPage);
    if (::testing::Test::HasFatalFailure())
        return;
    program.GrabView();
    const QRect previewButton = program.ButtonRect(34079);
    ASSERT_FALSE(previewButton.isEmpty()) << "the Preview button shows";
    ASSERT_TRUE(program.Click(previewButton.center()));
    const QString message = program.WaitForWindow(QStringLiteral("^Tessary$"), 20000);
    ASSERT_FALSE(message.isEmpty()) << "the failed browser is reported\n"
                                    << program.VisibleWindows().toStdString() << "\n"
                                    << program.GetErrors().toStdString();
    ASSERT_TRUE(program.Keys(message, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Tessary$")));

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+n")}));
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Site1"), 20000).isEmpty())
        << "Ctrl+N opens a new site\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("c")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site1"), 20000)) << program.VisibleWindows().toStdString();
    ExitDiscardingChanges(program, window);
}

TEST(Road, ASiteFromADesignHasTextStylesAndTheLogoChooserShowsPictures)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         NewDesignSiteStylesStep(program, window, dir);
                     }});
}

TEST(Road, TheUsersNameIsKeptBySetUserDetails)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         UserDetailsNameStep(program, window, dir);
                     }});
}

TEST(Road, ADesignSitesFooterIsDrawnAndEscapeClosesTheWebDialogsFromTheirPages)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         DesignFooterAndWebDialogsStep(program, window, dir);
                     }});
}

// The road looks at the program (a grab of its windows and bars) while its
// startup wizard is still open, before the start has finished: the
// program answers and goes on, and Escape then leads on as for a user.
TEST(Road, TheProgramAnswersALookWhileItsStartupWizardIsOpen)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Startup Wizard$"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(wizard.isEmpty()) << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    program.GrabView();
    EXPECT_FALSE(program.WaitForExit(1000)) << "a look during the start ended the program, exit code "
                                            << program.GetExitCode();
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Startup Wizard$")).isEmpty()) << "the wizard still shows";
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Escape")}));
    if (!program.WaitForExit(15000)) {
        const QString window = program.WaitForWindow(QStringLiteral("Tessary"));
        ASSERT_FALSE(window.isEmpty()) << program.VisibleWindows().toStdString();
        ExitDiscardingChanges(program, window);
    }
}
