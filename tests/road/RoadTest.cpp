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

// The box round the pixels of the light blue that highlights selected text.
QRect HighlightBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qBlue(pixel) > 150 && qBlue(pixel) > qRed(pixel) + 25)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// File > Publish to Disk Folder into a folder not made yet: the folder
// typed into the dialog, Yes to making it, the summary closed. Every page
// written is complete and valid HTML 4.01. The dialog keeps "Publish All
// Pages" from one publish to the next; tickPublishAll clicks it.
void PublishToFolder(RoadProgram& program, const QString& window, const QString& folder, bool tickPublishAll)
{
    QString summary;
    PublishUpToTheSummary(program, window, folder, tickPublishAll, summary);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));

    QStringList pages;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        pages << QDir(folder).filePath(name);
    EXPECT_EQ(pages.size(), 3) << pages.join(QLatin1Char(' ')).toStdString();
    for (const QString& page : pages) {
        EXPECT_TRUE(Bytes(page).trimmed().endsWith("</html>")) << page.toStdString() << " is complete";
        EXPECT_EQ(Html401Errors(page), QStringList()) << page.toStdString();
    }
}

// Insert > Web Object > HTML and a click on the page: the fragment is
// placed and the code editor opens on it with the fragment's default code
// chosen, so that typing replaces it.
// The code typed and OK (Return, once the file list has the keyboard)
// close it; the fragment shows. The page as it was is given back, for
// HtmlCodeUndoStep.
void HtmlCodeStep(RoadProgram& program, const QString& window, QImage& before)
{
    before = SettledView(program);
    Keep(before, QStringLiteral("9-html-fragment-before"));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("h")}));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "HTMLFragmentTool") << "the item chooses the fragment tool";
    const QPoint corner(kRulers + 330, kRulers + 120);
    ASSERT_TRUE(program.ClickInView(corner));
    const QString editor = program.WaitForWindow(QStringLiteral("^Insert HTML Code$"));
    ASSERT_FALSE(editor.isEmpty()) << "placing the fragment opens the code editor\n"
                                   << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    ASSERT_TRUE(program.Type(editor, QStringLiteral("<p>road fragment</p>")));
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("alt+f"), QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert HTML Code$"))) << "OK closes the editor";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-html-fragment"));
    const QRect fragment(kRulers + 340, kRulers + 130, 280, 360);
    EXPECT_GT(ChangedPixels(placed.copy(fragment), before.copy(fragment)), 5000) << "the fragment shows on the page";
}

// After an insert dialog's OK: the object waits in the placing tool, a
// click at the corner places it (the area, an offset from the corner, shows
// more than shown changed pixels), Ctrl+Z takes it away and Escape leaves
// the tool. The pictures are kept as name and name-undone.
// A hosted object just placed has its page rendered once for its picture:
// the small window shows while the page renders, goes when the picture is
// made, and does not come back (the program takes no input meanwhile).
void PreviewMadeOnce(RoadProgram& program)
{
    const QString preview = QStringLiteral("^Smart Object Preview$");
    EXPECT_FALSE(program.WaitForWindow(preview, 30000).isEmpty()) << "the page is rendered for the preview";
    EXPECT_TRUE(program.WaitForWindowGone(preview, 60000)) << "the preview's window goes\n"
                                                           << program.VisibleWindows().toStdString();
    EXPECT_TRUE(program.WaitForWindow(preview, 3000).isEmpty()) << "no second preview window comes";
}

void PlaceThenUndo(RoadProgram& program, const QString& window, const QImage& before, const QPoint& corner,
                   const QRect& offsetArea, int shown, const QString& name, const std::string& what,
                   bool hostedPreview = false)
{
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << what << " waits to be placed";
    ASSERT_TRUE(program.ClickInView(corner));
    if (hostedPreview)
        PreviewMadeOnce(program);
    const QImage placed = SettledView(program);
    Keep(placed, name);
    const QRect area = offsetArea.translated(corner);
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), shown) << what << " shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, name + QStringLiteral("-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes " << what << " away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Insert > Web Object > YouTube Video: the dialog takes a link to the
// video, OK, and a click on the page places the player's placeholder;
// Ctrl+Z takes it away again.
void YoutubeStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("y")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Embed YouTube Video$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the item asks for the video\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("http://www.youtube.com/watch?v=oGKQZY-uHMI&t=3")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Embed YouTube Video$"))) << "OK takes the video's id";
    // Inside the placeholder's red at any zoom the road uses.
    PlaceThenUndo(program, window, before, QPoint(kRulers + 320, kRulers + 200), QRect(40, 80, 60, 30), 500,
                  QStringLiteral("9-youtube"), "the video", true);
}

// Insert > Web Object > Site Search Box: its dialog, OK, and a click on the
// page places the search box; Ctrl+Z takes it away again.
void SiteSearchBoxStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Site Search Object$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the item asks where the box sends its queries\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Search Object$"))) << "OK closes the dialog";
    // The field and its button, a row of the box's height at any zoom the
    // road uses.
    PlaceThenUndo(program, window, before, QPoint(kRulers + 320, kRulers + 200), QRect(2, 2, 100, 8), 100,
                  QStringLiteral("9-site-search-box"), "the box");
}

// Insert > Web Object > Flash: the movie's path typed, OK, and a click on
// the page places the movie at its stage size; Ctrl+Z takes it away again.
void FlashStep(RoadProgram& program, const QString& window, const QString& moviePath)
{
    {
        QFile movie(moviePath);
        ASSERT_TRUE(movie.open(QIODevice::WriteOnly));
        movie.write(MakeSwfHeader(550, 400, true));
    }
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    // "RSS &Feed" shares the letter: it picks the item, Return runs it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Flash$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the item asks for the movie\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(dialog, moviePath));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Flash$"))) << "OK takes the movie";
    PlaceThenUndo(program, window, before, QPoint(kRulers + 320, kRulers + 200), QRect(2, 2, 80, 60), 200,
                  QStringLiteral("9-flash"), "the movie");
}

// Insert > Web Object > Animated Marquee: a line typed into the sheet, OK,
// a click places the marquee (its band and text show), Ctrl+Z takes it
// away.
void AnimatedMarqueeStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QString title = QStringLiteral("^Insert Animated Marquee$");
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    // "&Animated GIF..." shares the letter and, disabled, takes it without
    // passing it on: "r" picks "&Rollover..." (it shares its letter too, so
    // nothing runs), the item above it is the marquee's.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("r")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Up")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QString sheet = program.WaitForWindow(title);
    ASSERT_FALSE(sheet.isEmpty()) << "the item opens the marquee sheet\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(sheet, QStringLiteral("Road marquee")));
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(title)) << "OK takes the line";
    // Where the other web objects go: on the page at any zoom the road uses.
    // The marquee's black ground lies on the page's black box there: its
    // centred white line is what shows.
    PlaceThenUndo(program, window, before, QPoint(kRulers + 320, kRulers + 200), QRect(120, 5, 200, 40), 300,
                  QStringLiteral("9-marquee"), "the marquee");
}

// After a publish to a new folder: one page carries the fragment's code.
// Ctrl+Z three times takes back the folder the publish remembered, the
// code and the fragment: the page is as it was.
void HtmlCodeUndoStep(RoadProgram& program, const QString& window, const QString& folder, const QImage& before)
{
    int carrying = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        carrying += Bytes(QDir(folder).filePath(name)).contains("<p>road fragment</p>") ? 1 : 0;
    EXPECT_EQ(carrying, 1) << "the page of the fragment carries its code";
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        EXPECT_FALSE(Bytes(QDir(folder).filePath(name)).contains("<!--Body--><p>road")) << "typing replaced the default";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        SettledView(program);
    }
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-html-fragment-undone"));
    // Where the fragment stood (the selection before the step may differ).
    const QRect fragment(kRulers + 340, kRulers + 130, 280, 360);
    EXPECT_LT(ChangedPixels(undone.copy(fragment), before.copy(fragment)), 50)
        << "Ctrl+Z takes the code and the fragment away";
}

// The site's second page holds two linked boxes, one mostly over the
// other: the publish wrote them as one picture file whose map leads to
// both links.
void MergedPicturesStep(const QString& folder)
{
    QString merged;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        if (const QByteArray page = Bytes(QDir(folder).filePath(name)); page.contains("road-upper"))
            merged = QString::fromUtf8(page);
    ASSERT_FALSE(merged.isEmpty()) << "a page carries the boxes' links";
    static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]*)\"[^>]* usemap=\"#(map\\d+)\""));
    const QRegularExpressionMatch match = image.match(merged);
    ASSERT_TRUE(match.hasMatch()) << "the boxes are one picture with a map\n" << merged.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(match.captured(1)))) << "its file is written";
    EXPECT_EQ(merged.count(QStringLiteral("<img ")), 1) << "one picture on the page: " << merged.toStdString();
    EXPECT_EQ(merged.count(QStringLiteral("<area ")), 2) << "an area for each link";
    EXPECT_TRUE(merged.contains(QStringLiteral("href=\"http://example.org/road-lower\"")));
    EXPECT_TRUE(merged.contains(QStringLiteral("href=\"http://example.org/road-upper\"")));
}

// The placed rollover selected: Edit > Image Export Options opens its
// sheet on the Normal state's page; "Save in this format" with JPEG, OK;
// Ctrl+Z takes the options back.
void ImageExportOptionsStep(RoadProgram& program, const QString& window)
{
    // "Repl&icate..." shares the item's letter: the open menu's item is
    // clicked instead.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect item = program.ButtonRect(34311);
    ASSERT_FALSE(item.isEmpty()) << "the Edit menu offers Image Export Options for the selected rollover";
    ASSERT_TRUE(program.Click(item.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Image Export Options$"));
    ASSERT_FALSE(sheet.isEmpty()) << "the item opens the export options\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    // The sheet stands on the page view, whose window names the owner of
    // the controls: they are found by their ids alone, which only its
    // pages carry.
    ASSERT_TRUE(program.ClickControl(27562)) << "the state page offers a format of one's own";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27564)) << "JPEG is enabled with that choice";
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(24556).isEmpty()) << "the JPEG compression applies";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Image Export Options$"))) << "OK closes the sheet";
    SettledView(program);
    // What publishing then writes is checked headless (WebObjectPropSheetTest).
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
}

// Where the road's table stands on the third page: above the curve, clear
// of the rulers.
QRect TheThirdPagesTableArea()
{
    return QRect(QPoint(kRulers + 24, kRulers + 40), QSize(160, 60));
}

// The table button of the Standard Objects bar: a click on the page asks
// for the table, and OK places it there.
void PlaceTheThirdPagesTable(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage beforeTable = SettledView(program);
    const QRect tableButton = program.ButtonRect(34569);
    ASSERT_FALSE(tableButton.isEmpty()) << "the Standard Objects bar shows the table button";
    ASSERT_TRUE(program.Click(QPoint(tableButton.left() + 6, tableButton.center().y())));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "HtmlTableTool") << "the button chooses the table tool";
    const QRect tableArea = TheThirdPagesTableArea();
    ASSERT_TRUE(program.ClickInView(tableArea.topLeft()));
    const QString create = program.WaitForWindow(QStringLiteral("^Create Table$"));
    ASSERT_FALSE(create.isEmpty()) << "a click asks for the table\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(create, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Create Table$")));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-table"));
    EXPECT_FALSE(placed.copy(tableArea) == beforeTable.copy(tableArea)) << "the table shows where it was placed";
}

// The road's table just placed: a click into it edits its cells, AutoFormat
// from the table's context bar, another format of the list, OK; the cells
// take the format, and Ctrl+Z takes it away again.
void AutoFormatTheTable(RoadProgram& program, const QString& window, const QRect& tableArea)
{
    // The new table is already in its own tool: Escape would select it as
    // a whole, and a click would then pass to the object below.
    SettledView(program);
    ASSERT_TRUE(program.ClickInView(tableArea.center()));
    const QImage plain = SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    const QRect autoFormat = program.ButtonRect(35067);
    ASSERT_FALSE(autoFormat.isEmpty()) << "the table's context bar offers AutoFormat";
    ASSERT_TRUE(program.Click(autoFormat.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^AutoFormat$"));
    ASSERT_FALSE(dialog.isEmpty()) << "AutoFormat asks for the format\n" << program.VisibleWindows().toStdString();
    // A format further down the list than the table's own, then OK.
    SettledView(program);
    const QRect list = program.ControlRect(26141, QStringLiteral("TableAutoFormatDlg"));
    ASSERT_FALSE(list.isEmpty()) << "the dialog lists the table formats";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 30, list.top() + 28)));
    SettledView(program);
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^AutoFormat$"))) << "OK takes the format";
    const QImage formatted = SettledView(program);
    Keep(formatted, QStringLiteral("9-table-autoformat"));
    EXPECT_GT(ChangedPixels(formatted.copy(tableArea), plain.copy(tableArea)), 200) << "the header row is filled";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-table-autoformat-undone"));
    EXPECT_GT(ChangedPixels(undone.copy(tableArea), formatted.copy(tableArea)), 200)
        << "Ctrl+Z takes the format away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    SettledView(program);
}

// Insert > Logo: the logo chooser opens on the shipped logo template,
// Open takes its first logo, whose texts and picture the parameters dialog
// asks for; OK gives the logo placing tool, and a click puts the logo on
// the page. Ctrl+Z takes it away again.
void InsertLogoStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("g")}));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Insert Logo$"));
    ASSERT_FALSE(chooser.isEmpty()) << "Insert > Logo opens the logo chooser\n"
                                    << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    // The first template loads once the chooser shows.
    program.Settle(2000);
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    const QString parameters = program.WaitForWindow(QStringLiteral("^Logo Parameters$"));
    ASSERT_FALSE(parameters.isEmpty()) << "the logo's texts and picture are asked for\n"
                                       << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    program.Settle(800);
    ASSERT_TRUE(program.Keys(parameters, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Logo Parameters$"))) << "OK closes the parameters";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "LogoPlacementTool") << "the logo waits to be placed";
    const QPoint corner(kRulers + 60, kRulers + 60);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-logo"));
    const QRect logoArea(corner, QSize(120, 40));
    EXPECT_GT(ChangedPixels(placed.copy(logoArea), before.copy(logoArea)), 200) << "the logo shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-logo-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(logoArea), before.copy(logoArea)), 50) << "Ctrl+Z takes the logo away";
}

// The logo catalogue made a gallery with the program's own command
// (Convert Logos To Gallery), kept among the user's own designs ("My
// Designs", the category the Gallery tab shows first) in the home the
// road's program starts in.
void WriteLogoGallery(const TempDir& dir, const QString& home)
{
    VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("writer-user.txt")),
                                        VCAppRegistry::DefaultInstallFile());
    const QString converted = dir.File(QStringLiteral("converted"));
    ASSERT_EQ(WizardModeCmdTarget::ConvertLogosToGallery(converted), 1);
    const QString mine = QDir(home).filePath(QStringLiteral("XDG_CONFIG_HOME/tessary/Gallery/My Designs"));
    ASSERT_TRUE(QDir().mkpath(mine));
    ASSERT_TRUE(QFile::copy(QDir(converted).filePath(QStringLiteral("Logos/Simple.gallery")),
                            QDir(mine).filePath(QStringLiteral("Logos.gallery"))));
}

// The Gallery tab brought to the front, the logo design among the user's
// designs dragged onto the page: the single logo dialog offers its variations, OK inserts the
// first where it was dropped, and Ctrl+Z takes it away. The Site tab is
// brought back after.
void LogoGalleryStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect tab = program.ButtonRect(38006);
    ASSERT_FALSE(tab.isEmpty()) << "the Gallery tab shows in its group";
    ASSERT_TRUE(program.Click(tab.center()));
    SettledView(program);
    program.Settle(1500);
    SettledView(program);
    const QRect grid = program.ControlRect(31005, QStringLiteral("CGalleryPropertiesDlg"));
    ASSERT_FALSE(grid.isEmpty()) << "the Gallery tab shows its designs";
    // The first cell of the first section, under its 20-pixel title.
    const QPoint design = grid.topLeft() + QPoint(32, 20 + 32);
    const QRect view = program.ViewRect();
    const QPoint drop = view.topLeft() + QPoint(kRulers + 220, kRulers + 200);
    ASSERT_TRUE(program.Drag(design, drop));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Insert Logo$"));
    if (chooser.isEmpty())
        if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
            program.SaveScreen(QDir(keep).filePath(QStringLiteral("9-gallery-logo-screen.png")));
    ASSERT_FALSE(chooser.isEmpty()) << "dropping a logo design offers its variations\n"
                                    << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    program.Settle(1500);
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert Logo$"))) << "OK closes the dialog";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-gallery-logo"));
    const QRect logoArea(drop - view.topLeft(), QSize(120, 60));
    EXPECT_GT(ChangedPixels(placed.copy(logoArea), before.copy(logoArea)), 200) << "the logo stands where it was dropped";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-gallery-logo-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(logoArea), before.copy(logoArea)), 50) << "Ctrl+Z takes the logo away";
    const QRect site = program.ButtonRect(38011);
    if (!site.isEmpty())
        ASSERT_TRUE(program.Click(site.center()));
    SettledView(program);
}

// The road's table: a number typed into its first cell, the formula bar
// shown by the table's context bar, a currency pattern through its Custom
// format dialog; the cell shows the number so, and Ctrl+Z takes the
// format, the field and the typing away again. The bar is hidden after.
void NumberFormatTheCell(RoadProgram& program, const QString& window, const QRect& tableArea)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    // The fourth row's first cell: the formula bar floats over the top
    // rows of the page once shown.
    constexpr int kRowHeight = 29;
    const QPoint firstCell(tableArea.left() + 12, tableArea.top() + 8 + 3 * kRowHeight);
    ASSERT_TRUE(program.ClickInView(firstCell));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    ASSERT_TRUE(program.Type(window, QStringLiteral("1234.5")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("9-table-number"));
    const QRect spreadsheet = program.ButtonRect(35088);
    ASSERT_FALSE(spreadsheet.isEmpty()) << "the table's context bar offers the formula bar";
    ASSERT_TRUE(program.Click(spreadsheet.center()));
    SettledView(program);
    const QRect custom = program.ButtonRect(35079);
    ASSERT_FALSE(custom.isEmpty()) << "the formula bar shows with its Custom format button";
    ASSERT_TRUE(program.Click(custom.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Custom Number Format$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Custom format asks for the pattern\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("$#,##0.00")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Custom Number Format$"))) << "OK takes the pattern";
    const QImage formatted = SettledView(program);
    Keep(formatted, QStringLiteral("9-table-currency"));
    const QRect cellArea(QPoint(tableArea.left(), tableArea.top() + 3 * kRowHeight), QSize(tableArea.width() / 2, 24));
    EXPECT_GT(ChangedPixels(formatted.copy(cellArea), typed.copy(cellArea)), 20)
        << "the cell shows the number as currency";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-table-currency-undone"));
    EXPECT_GT(ChangedPixels(undone.copy(cellArea), formatted.copy(cellArea)), 20) << "Ctrl+Z takes the format away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z")}));
    SettledView(program);
    const QRect hide = program.ButtonRect(35088);
    if (!hide.isEmpty())
        ASSERT_TRUE(program.Click(hide.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    SettledView(program);
}

// The Text Styles tab, behind How To in the left field, brought to the
// front (a click on its tab) unless it is there already.
void ShowTextStylesTab(RoadProgram& program)
{
    program.GrabView();
    if (!program.ControlRect(27655, QStringLiteral("CTextStylesPropertiesDlg")).isEmpty())
        return;
    const QRect tab = program.ButtonRect(38022);
    ASSERT_FALSE(tab.isEmpty()) << "the left field shows the Text Styles tab";
    ASSERT_TRUE(program.Click(tab.center()));
    SettledView(program);
}

// The default left field: How To in front on the how-to home page the
// program ships (its links drawn blue), Text Styles one click away.
void HowToTabStep(RoadProgram& program, const QString& shot)
{
    const QString howTo = QStringLiteral("CHowtoPropertiesDlg");
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(31335, howTo).isEmpty()) << "How To is in front in the left field";
    EXPECT_TRUE(program.ControlRect(27655, QStringLiteral("CTextStylesPropertiesDlg")).isEmpty())
        << "Text Styles waits behind it";
    // The page, below the buttons (the browser itself lies under its own
    // drawing surface and is not reported).
    const QRect home = program.ControlRect(31335, howTo);
    const QRect page(home.left(), home.bottom() + 8, 220, 160);
    int links = 0;
    QImage screen;
    for (int i = 0; i < 40 && links < 20; ++i) {
        if (program.SaveScreen(shot)) {
            screen = QImage(shot);
            QFile::remove(shot);
            links = 0;
            for (int y = page.top(); y <= page.bottom() && y < screen.height(); ++y)
                for (int x = page.left(); x <= page.right() && x < screen.width(); ++x) {
                    const QRgb pixel = screen.pixel(x, y);
                    links += qBlue(pixel) > 150 && qRed(pixel) < 100 && qGreen(pixel) < 100 ? 1 : 0;
                }
        }
        if (links < 20)
            program.Settle(1000);
    }
    Keep(screen, QStringLiteral("9-how-to-home"));
    EXPECT_GE(links, 20) << "the How To tab shows the how-to home page with its links";
    ShowTextStylesTab(program);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_FALSE(program.ControlRect(27655, QStringLiteral("CTextStylesPropertiesDlg")).isEmpty())
        << "a click on its tab brings Text Styles to the front";
    EXPECT_TRUE(program.ControlRect(31335, howTo).isEmpty()) << "How To goes behind";
}

// The Text Styles tab, brought to the front in the left field: with "Show All" ticked
// it lists the site's heading style, which a click gives the paragraph of
// the text the view shows where the caret is (a caret, not a chosen
// range, whose highlight would hide the change); Ctrl+Z takes it back.
// "Show All" is unticked again after.
void TextStylesStep(RoadProgram& program, const QString& window, const QRect& shownText)
{
    // Inside the first column, clear of the gap between the two.
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 60, shownText.center().y())));
    ShowTextStylesTab(program);
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage plain = SettledView(program);
    const QRect showAll = program.ControlRect(27655, QStringLiteral("CTextStylesPropertiesDlg"));
    ASSERT_FALSE(showAll.isEmpty()) << "the Text Styles tab shows in the left field";
    ASSERT_TRUE(program.Click(QPoint(showAll.left() + 8, showAll.center().y())));
    SettledView(program);
    const QRect list = program.ControlRect(31155, QStringLiteral("CTextStylesPropertiesDlg"));
    ASSERT_FALSE(list.isEmpty()) << "the tab shows its list of styles";
    // Clear Formatting and Reapply Styles, then the heading: rows of 33
    // pixels, as the list previews each style.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 40, list.top() + 2 + 2 * 33 + 16)));
    const QImage styled = SettledView(program);
    Keep(styled, QStringLiteral("9-text-style"));
    EXPECT_GT(ChangedPixels(styled, plain), 500) << "the paragraph takes the heading style";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-text-style-undone"));
    // The caret blinks in the text: either image may hold it.
    EXPECT_LT(ChangedPixels(undone, plain), 150) << "Ctrl+Z gives the paragraph its own style back";
    ASSERT_TRUE(program.Click(QPoint(showAll.left() + 8, showAll.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The Styles tab's cell menu > Edit... on the style the frame now wears:
// its glow ticked in the attribute editor (the row found by typing, ticked
// with the space bar), OK; the frame takes the glow, and Ctrl+Z takes the
// edit back.
void EditTheAppliedStyle(RoadProgram& program, const QString& window, const QPoint& cell, const QImage& styled)
{
    const auto screen = [&program](const char* name) {
        if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
            program.SaveScreen(QDir(keep).filePath(QString::fromLatin1(name)));
    };
    ASSERT_TRUE(program.Click(cell, 3));
    SettledView(program);
    const QRect editItem = program.ButtonRect(34898);
    if (editItem.isEmpty())
        screen("9-object-style-menu-screen.png");
    ASSERT_FALSE(editItem.isEmpty()) << "the cell menu offers Edit...";
    ASSERT_TRUE(program.Click(editItem.center()));
    const QString editor = program.WaitForWindow(QStringLiteral("^Style Attributes Editor$"));
    ASSERT_FALSE(editor.isEmpty()) << "Edit... opens the attribute editor\n"
                                   << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    // The tree has the keyboard: the glow's row found by its name, ticked
    // with the space bar; Return is OK.
    program.Settle(1000);
    ASSERT_TRUE(program.Type(editor, QStringLiteral("Outer")));
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("space")}));
    program.Settle(400);
    screen("9-object-style-editor-screen.png");
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Style Attributes Editor$"))) << "OK closes the editor";
    const QImage edited = SettledView(program);
    Keep(edited, QStringLiteral("9-object-style-edited"));
    EXPECT_GT(ChangedPixels(edited, styled), 300) << "the styled frame takes the glow the style now defines";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage editUndone = SettledView(program);
    EXPECT_LT(ChangedPixels(editUndone, styled), 150) << "Ctrl+Z takes the edit back";
}

// The Styles tab, behind the Site tab: the text frame the view shows,
// chosen (a click puts the caret in it, Escape leaves the text with the
// frame chosen), takes the site's shadow style from a click on its cell;
// the cell menu's Edit... changes the style (undone again); Ctrl+Z takes
// the style back. The Site tab comes to the front again after.
// The site's second style, "Road Fill", was captured from a filled shape
// with a thick line: its cell gives the selected frame that fill and line,
// and Ctrl+Z gives the frame back as it was.
void ApplyTheCapturedFillStyle(RoadProgram& program, const QString& window, const QRect& grid, const QImage& plain)
{
    constexpr int kCell = 66;
    // The second cell: beside the first when the grid has room for two.
    const QPoint cell = grid.width() >= 2 * kCell + 16 ? QPoint(grid.left() + kCell + kCell / 2, grid.top() + 20 + kCell / 2)
                                                       : QPoint(grid.left() + kCell / 2, grid.top() + 20 + kCell + kCell / 2);
    ASSERT_TRUE(program.Click(cell));
    const QImage filled = SettledView(program);
    Keep(filled, QStringLiteral("9-object-style-fill"));
    EXPECT_GT(ChangedPixels(filled, plain), 3000) << "the frame takes the captured fill and line";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-object-style-fill-undone"));
    EXPECT_LT(ChangedPixels(undone, plain), 150) << "Ctrl+Z takes the fill and line away";
}

void ObjectStylesStep(RoadProgram& program, const QString& window, const QRect& shownText)
{
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 60, shownText.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage plain = SettledView(program);
    const QRect stylesTab = program.ButtonRect(38019);
    ASSERT_FALSE(stylesTab.isEmpty()) << "the studio shows the Styles tab";
    ASSERT_TRUE(program.Click(stylesTab.center()));
    SettledView(program);
    const QRect grid = program.ControlRect(31010, QStringLiteral("CStylesPropertiesDlg"));
    ASSERT_FALSE(grid.isEmpty()) << "the Styles tab comes to the front with its grid";
    // The first cell, below its category's 20-pixel title.
    const QPoint cell(grid.left() + 33, grid.top() + 20 + 33);
    ASSERT_TRUE(program.Click(cell));
    const QImage styled = SettledView(program);
    Keep(styled, QStringLiteral("9-object-style"));
    EXPECT_GT(ChangedPixels(styled, plain), 500) << "the frame takes the style's shadow";
    EditTheAppliedStyle(program, window, cell, styled);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-object-style-undone"));
    EXPECT_LT(ChangedPixels(undone, plain), 150) << "Ctrl+Z takes the shadow away";
    ApplyTheCapturedFillStyle(program, window, grid, plain);
    if (::testing::Test::HasFatalFailure())
        return;
    const QRect siteTab = program.ButtonRect(38011);
    ASSERT_FALSE(siteTab.isEmpty()) << "the studio shows the Site tab";
    ASSERT_TRUE(program.Click(siteTab.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The Effects flyout's shadow tool on the selected curve: a drag makes its
// shadow; 20 typed into the bar's Opacity box and Enter make it lighter;
// Ctrl+Z twice and the pointer give the page back.
void ShadowToolbarStep(RoadProgram& program, const QString& window, const QPoint& onCurve)
{
    const QImage plain = SettledView(program);
    const QRect effectsFlyout = program.ButtonRect(34315);
    ASSERT_FALSE(effectsFlyout.isEmpty()) << "the Tools bar shows the Effects flyout";
    ASSERT_TRUE(program.Click(QPoint(effectsFlyout.right() - 3, effectsFlyout.center().y())));
    SettledView(program);
    const QRect shadowTool = program.ButtonRect(35224);
    ASSERT_FALSE(shadowTool.isEmpty()) << "the flyout offers the shadow tool for the curve";
    ASSERT_TRUE(program.Click(shadowTool.center()));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "ShadowTool");
    const QPoint from = program.ViewRect().topLeft() + onCurve;
    ASSERT_TRUE(program.Drag(from, from + QPoint(30, 30)));
    const QImage shadowed = SettledView(program);
    Keep(shadowed, QStringLiteral("9-shadow-made"));
    EXPECT_GT(ChangedPixels(PageArea(shadowed), PageArea(plain)), 30) << "the drag gives the curve a shadow";
    const QRect opacity = program.ButtonRect(35019);
    ASSERT_FALSE(opacity.isEmpty()) << "the shadow tool's bar shows the Opacity box";
    // Between the Intensity box and it stands its label's word.
    const QRect intensity = program.ButtonRect(35015);
    ASSERT_FALSE(intensity.isEmpty()) << "the shadow tool's bar shows the Intensity box";
    EXPECT_GT(opacity.left() - intensity.right(), 30) << "the Opacity box has its label";
    ASSERT_TRUE(program.Click(opacity.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("20")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QImage lighter = SettledView(program);
    Keep(lighter, QStringLiteral("9-shadow-lighter"));
    EXPECT_GT(ChangedPixels(PageArea(lighter), PageArea(shadowed)), 15) << "the shadow is drawn lighter";
    // The Shadow Color popup's arrow opens the site's scheme and palette
    // grids; a palette colour (the fourth cell: "None", then the default
    // palette's black, white and cyan) colours the shadow.
    const QRect shadowColour = program.ButtonRect(35014);
    ASSERT_FALSE(shadowColour.isEmpty()) << "the shadow tool's bar shows Shadow Color";
    ASSERT_TRUE(program.Click(QPoint(shadowColour.right() - 3, shadowColour.center().y())));
    SettledView(program);
    ASSERT_FALSE(program.ButtonRect(31303).isEmpty()) << "the popup shows the scheme colours";
    const QRect palette = program.ButtonRect(31302);
    ASSERT_FALSE(palette.isEmpty()) << "the popup shows the palette colours";
    // A grid is its caption, rows of 18 pixels and 6 pixels of margin.
    const int rows = (palette.height() - 6 - 17 + 9) / 18;
    ASSERT_TRUE(program.Click(palette.topLeft() + QPoint(2 + 3 * 18 + 9, palette.height() - 18 * rows + 7)));
    const QImage coloured = SettledView(program);
    Keep(coloured, QStringLiteral("9-shadow-coloured"));
    EXPECT_TRUE(program.ButtonRect(31302).isEmpty()) << "the pick closes the popup";
    EXPECT_GT(ChangedPixels(PageArea(coloured), PageArea(lighter)), 15) << "the shadow takes the colour";
    // The pointer, and a click on the curve, leave the curve selected.
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.ClickInView(onCurve));
    SettledView(program);
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-shadow-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(plain)), 40) << "Ctrl+Z three times takes the shadow away";
}
} // namespace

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

// Format > Bullets and Numbering: the Text Style dialog it shows.
QString OpenBulletsAndNumbering(RoadProgram& program, const QString& window)
{
    if (!program.Keys(window, {QStringLiteral("alt+o")}) || !program.Keys(window, {QStringLiteral("b")}))
        return {};
    const QString dialog = program.WaitForWindow(QStringLiteral("^Text Style$"));
    EXPECT_FALSE(dialog.isEmpty()) << "Format > Bullets and Numbering shows the Text Style dialog\n"
                                   << program.GetErrors().toStdString();
    return dialog;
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

// File > Print Preview: the printer sheets in place of the page, the
// preview's zoom tool current; Page Down steps to the next sheet; a second
// File > Print Preview brings the page back as it was.
void PrintPreviewStep(RoadProgram& program, const QString& window)
{
    const QImage page = SettledView(program);
    const QString pageTool = program.CurrentTool();
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage sheets = SettledView(program);
    Keep(sheets, QStringLiteral("10-print-preview"));
    EXPECT_EQ(program.CurrentTool(), QStringLiteral("ZoomTool")) << "the preview shows with its zoom tool";
    EXPECT_GT(ChangedPixels(sheets, page), 1000) << "the sheets show in place of the page";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
    const QImage next = SettledView(program);
    Keep(next, QStringLiteral("10-print-preview-next"));
    EXPECT_EQ(program.CurrentTool(), QStringLiteral("ZoomTool")) << "the next sheet, still in preview";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("10-print-preview-closed"));
    EXPECT_EQ(program.CurrentTool(), pageTool) << "the page view is back with its tool";
    EXPECT_LT(ChangedPixels(back, page), 200) << "the page shows as it did";
}

// Print preview's Multisheet pane opens the sheet-grid flyout above it (the
// status bar is at the bottom of the screen); a click on the second cell of
// the second row shows the sheets two by two; the preview is closed again.
void MultisheetStep(RoadProgram& program, const QString& window)
{
    const QImage page = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage single = SettledView(program);
    const QRect pane = program.ButtonRect(34950);
    ASSERT_FALSE(pane.isEmpty()) << "the Multisheet pane shows, enabled";
    ASSERT_TRUE(program.Click(pane.center()));
    program.GrabView();
    // The flyout's status line (control 31316) names the flyout's place:
    // cells of 26 pixels 2 apart from a 2-pixel edge, the 3-pixel inset
    // status line above an upward grid (whose row 0 is the bottom one) or
    // below a downward one.
    const QRect status = program.ControlRect(31316);
    ASSERT_FALSE(status.isEmpty()) << "Multisheet opens the flyout\n" << program.VisibleWindows().toStdString();
    const bool upward = status.top() < pane.top();
    const QPoint cell(status.left() - 3 + 28 + 2 + 13, upward ? status.top() + 37 : status.top() - 15);
    ASSERT_TRUE(program.Click(cell));
    const QImage grid = SettledView(program);
    Keep(grid, QStringLiteral("10-print-preview-2x2"));
    EXPECT_EQ(program.CurrentTool(), QStringLiteral("ZoomTool")) << "still in preview";
    EXPECT_TRUE(program.ControlRect(31316).isEmpty()) << "the flyout closed";
    EXPECT_GT(ChangedPixels(grid, single), 1000) << "four sheets show in place of one";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage back = SettledView(program);
    EXPECT_LT(ChangedPixels(back, page), 200) << "the page shows as it did";
}

// Tools > Page Properties opens the Site Manager on its Page Properties
// group; Down through the tree reaches the Search Engine page with its
// sitemap box; Tab into the list, Right to "Override Site" and Space ticks
// it for the home page; Close writes it as the page's one step and Ctrl+Z
// takes it back. Then Tools > Anchor Manager opens the Anchor page.
void SiteManagerSearchEngineStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect item = program.ButtonRect(35255);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists Page Properties";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens";
    QStringList down;
    for (int i = 0; i < 7; ++i)
        down << QStringLiteral("Down");
    ASSERT_TRUE(program.Keys(manager, down));
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(24578).isEmpty()) << "the Search Engine page shows its sitemap box";
    EXPECT_FALSE(program.ControlRect(26693).isEmpty()) << "and the way to the site's settings";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Tab"), QStringLiteral("Right"), QStringLiteral("space")}));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);

    // Tools > Anchor Manager opens the Site Manager on its Anchor page, with
    // its page filter; Escape closes it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect anchors = program.ButtonRect(35238);
    ASSERT_FALSE(anchors.isEmpty()) << "the Tools menu lists the Anchor Manager";
    ASSERT_TRUE(program.Click(anchors.center()));
    const QString anchorManager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(anchorManager.isEmpty()) << "the Anchor Manager opens the Site Manager";
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(25965).isEmpty()) << "the Anchor page shows its page filter";
    ASSERT_TRUE(program.Keys(anchorManager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
}

// Tools > Text Manager opens the Site Manager on its Text page: the page
// filter and the story list show; a click on the first row, Tab to Auto
// Name, Space to clear it and Tab into Story Name lets a name be typed,
// which Return gives the story; Close ends the Site Manager and Ctrl+Z on
// the page takes the name back.
// Tools > the Site Manager entry of the command: the Site Manager's window,
// once it shows (empty when it does not).
QString OpenSiteManagerFromTools(RoadProgram& program, const QString& window, unsigned command, const char* entry)
{
    if (!program.Keys(window, {QStringLiteral("alt+t")}))
        return {};
    SettledView(program);
    const QRect item = program.ButtonRect(command);
    EXPECT_FALSE(item.isEmpty()) << "the Tools menu lists the " << entry;
    if (item.isEmpty() || !program.Click(item.center()))
        return {};
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    EXPECT_FALSE(manager.isEmpty()) << "the " << entry << " opens the Site Manager";
    SettledView(program);
    return manager;
}

void SiteManagerTextStep(RoadProgram& program, const QString& window)
{
    const QString manager = OpenSiteManagerFromTools(program, window, 35274, "Text Manager");
    ASSERT_FALSE(manager.isEmpty());
    EXPECT_FALSE(program.ControlRect(25965).isEmpty()) << "the Text page shows its page filter";
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "and its list of stories";
    // The first row's page name, under the heading and right of its box.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Tab"), QStringLiteral("space"), QStringLiteral("Tab")}));
    ASSERT_TRUE(program.Type(manager, QStringLiteral("Road story")));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Return")}));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
}

// Tools > Hyperlink Manager: the Site Manager opens on its Hyperlink page,
// with the link kinds and the list of the site's links; Close ends it.
void SiteManagerHyperlinkStep(RoadProgram& program, const QString& window)
{
    ASSERT_FALSE(OpenSiteManagerFromTools(program, window, 35249, "Hyperlink Manager").isEmpty());
    EXPECT_FALSE(program.ControlRect(27165).isEmpty()) << "the Hyperlink page shows its link kinds";
    const QRect list = program.ControlRect(25969);
    EXPECT_FALSE(list.isEmpty()) << "and its list of links";
    // A click on the first row selects it and changes nothing.
    if (!list.isEmpty())
        ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);
}

// The page's text clicked and the story editor opened on its story.
struct StoryEditorVisit
{
    QRect text;
    QImage clicked;
    QString editor;
};

// A click in the page's text, then Ctrl+E opens the story editor there.
void OpenStoryEditorOnText(RoadProgram& program, const QString& window, StoryEditorVisit& visit)
{
    const QImage before = SettledView(program);
    visit.text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(visit.text.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(visit.text.center()));
    visit.clicked = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+e")}));
    visit.editor = program.WaitForWindow(QStringLiteral(" - Textora$"));
    ASSERT_FALSE(visit.editor.isEmpty()) << "Ctrl+E opens the story editor\n" << program.VisibleWindows().toStdString();
}

// Finish (Ctrl+E in the editor) closes it; what was done there shows in
// the page's frame, and one Ctrl+Z on the page takes it back.
void FinishStoryEditorAndUndo(RoadProgram& program, const QString& window, const StoryEditorVisit& visit,
                              const QString& keep)
{
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
    const QImage edited = SettledView(program);
    Keep(edited, keep);
    const QRect area = visit.text.translated(-kRulers, -kRulers).adjusted(-4, -4, 200, 4 + visit.text.height());
    const int changed = ChangedPixels(PageArea(edited).copy(area), PageArea(visit.clicked).copy(area));
    EXPECT_GT(changed, 100) << "the editor's change shows in the page's frame";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, keep + QStringLiteral("-undone"));
    // The caret blinks and moves: each image may hold a bar of about a
    // line's height (some 45 pixels, antialiased 3 wide) at a different place.
    const int left = ChangedPixels(PageArea(undone).copy(area), PageArea(visit.clicked).copy(area));
    EXPECT_LT(left, 2 * 3 * 45) << "Ctrl+Z takes the editor's change back";
    EXPECT_GT(changed, left * 3) << "the editor's change made the difference";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Insert > Navigation Bar: the sheet's catalogue shows the built-in bars
// with their "Select" buttons; the first one's button picks it and the
// sheet moves on to its navigation page, whose OK places the bar in the
// middle of the view; Ctrl+Z takes it away again.
// Edit > Edit Story (Ctrl+E) on the text of the page: the story editor
// opens on the frame's story with the caret where it was; Find and
// Replace (Ctrl+F) from the editor finds the word typed there and the
// Spell Checker (F7) opens as the editor's own; the word shows in the
// page's frame once the editor is closed with Finish (Ctrl+E in the
// editor), and Ctrl+Z on the page takes the word back.
void StoryEditorStep(RoadProgram& program, const QString& window)
{
    StoryEditorVisit visit;
    OpenStoryEditorOnText(program, window, visit);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString& editor = visit.editor;
    ASSERT_TRUE(program.Type(editor, QStringLiteral("Zebra ")));
    // Find and Replace from the editor finds the word typed there, forward
    // from the story's start.
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("ctrl+Home"), QStringLiteral("ctrl+f")}));
    const QString find = program.WaitForWindow(QStringLiteral("^Find and Replace$"));
    ASSERT_FALSE(find.isEmpty()) << "Ctrl+F in the editor opens Find and Replace\n"
                                 << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(find, QStringLiteral("Zebra")));
    ASSERT_TRUE(program.Keys(find, {QStringLiteral("Return")}));
    // A message would say the word was not found, or the search wrapped.
    const QString message = program.WaitForWindow(QStringLiteral("^Tessary$"), 1500);
    EXPECT_TRUE(message.isEmpty()) << "the word is found";
    if (!message.isEmpty())
        ASSERT_TRUE(program.Keys(message, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.Keys(find, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Find and Replace$")));
    // F7 in the editor opens its Spell Checker; Escape closes it.
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("F7")}));
    const QString checker = program.WaitForWindow(QStringLiteral("^Spell Checker"));
    ASSERT_FALSE(checker.isEmpty()) << "F7 in the editor opens the Spell Checker\n"
                                    << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(checker, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Spell Checker")));
    // The editor's typing is one step of the page's undo history (typed
    // characters merge into one step).
    FinishStoryEditorAndUndo(program, window, visit, QStringLiteral("9-story-editor-typed"));
}

// In the story editor, a key asks for a file in the dialog of that title;
// the file chosen goes in at the caret without a message and shows in the
// page's frame after Finish; one Ctrl+Z on the page takes it back.
void StoryEditorImportFileStep(RoadProgram& program, const QString& window, const QString& key,
                               const QString& dialogTitle, const QString& file, const QString& keep)
{
    StoryEditorVisit visit;
    OpenStoryEditorOnText(program, window, visit);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(visit.editor, {key}));
    const QString pattern = QLatin1Char('^') + dialogTitle + QLatin1Char('$');
    const QString files = program.WaitForWindow(pattern);
    ASSERT_FALSE(files.isEmpty()) << key.toStdString() << " in the editor asks for the file\n"
                                  << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(files, file));
    ASSERT_TRUE(program.Keys(files, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(pattern));
    // A message would say the file was not read (or, for a picture, ask
    // to shrink it).
    const QString message = program.WaitForWindow(QStringLiteral("^Tessary$"), 1500);
    EXPECT_TRUE(message.isEmpty()) << "the file is read and fits";
    if (!message.isEmpty())
        ASSERT_TRUE(program.Keys(message, {QStringLiteral("Escape")}));
    FinishStoryEditorAndUndo(program, window, visit, keep);
}

// The story editor's Insert > Text File (Ctrl+T).
void StoryEditorImportTextStep(RoadProgram& program, const QString& window, const QString& textFile)
{
    StoryEditorImportFileStep(program, window, QStringLiteral("ctrl+t"), QStringLiteral("Open"), textFile,
                              QStringLiteral("9-story-editor-import-text"));
}

// Ctrl+Shift+S (insert other character) while a text frame is edited:
// the Insert Symbol window opens with the grid focused; a typed "W" selects
// that character and each Return inserts it at the caret. Close hides the
// window, and Ctrl+Z takes each insertion back.
void InsertSymbolStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(text.center()));
    const QImage clicked = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+shift+s")}));
    const QString symbols = program.WaitForWindow(QStringLiteral("^Insert Symbol$"));
    ASSERT_FALSE(symbols.isEmpty()) << "Ctrl+Shift+S opens Insert Symbol\n" << program.VisibleWindows().toStdString()
                                    << program.GetErrors().toStdString();
    ASSERT_TRUE(program.Type(symbols, QStringLiteral("W")));
    ASSERT_TRUE(program.Keys(symbols, {QStringLiteral("Return"), QStringLiteral("Return"), QStringLiteral("Return")}));
    const QImage inserted = SettledView(program);
    Keep(inserted, QStringLiteral("9-insert-symbol"));
    const QRect area = text.translated(-kRulers, -kRulers).adjusted(-40, -4, 200, 4 + text.height());
    const int changed = ChangedPixels(PageArea(inserted).copy(area), PageArea(clicked).copy(area));
    EXPECT_GT(changed, 150) << "three W's stand at the caret";
    ASSERT_TRUE(program.Keys(symbols, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert Symbol$"))) << "Close hides the window";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-insert-symbol-undone"));
    const int left = ChangedPixels(PageArea(undone).copy(area), PageArea(clicked).copy(area));
    // The caret blinks: a bar of a line's height may differ.
    EXPECT_LT(left, 2 * 3 * 45) << "Ctrl+Z takes the symbols back";
    EXPECT_GT(changed, left * 3) << "the symbols made the difference";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Navigation Bar button, the sheet and the first "Select" of its
// catalogue: the sheet shows the navigation page. The type page's first
// control is kept for the tabs above it.
void OpenNavigationBarSheetOnAType(RoadProgram& program, QRect* firstControl = nullptr)
{
    const QRect insert = program.ButtonRect(34660);
    ASSERT_FALSE(insert.isEmpty()) << "the Navigation Bar button shows";
    ASSERT_TRUE(program.Click(insert.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Navigation Bar Settings$"));
    ASSERT_FALSE(sheet.isEmpty()) << "the button opens the sheet\n" << program.GetErrors().toStdString();
    // The sheet stands over the view, whose class its controls name. The
    // category box comes alive once the catalogue's page is written.
    const QString owner = QStringLiteral("DornelView");
    QRect category;
    for (int i = 0; i < 60 && category.isEmpty(); ++i) {
        program.GrabView();
        category = program.ControlRect(24339, owner);
    }
    ASSERT_FALSE(category.isEmpty()) << "the catalogue has loaded";
    if (firstControl)
        *firstControl = program.ControlRect(27867, owner);
    program.Settle(2000);
    // The page's "Select" buttons stand at its right edge, just inside the
    // browser below the category box, beside the middle of their bar: down
    // that edge until one is hit.
    for (int y = category.bottom() + 12; y < category.bottom() + 220 && program.ControlRect(25786, owner).isEmpty();
         y += 8) {
        ASSERT_TRUE(program.Click(QPoint(category.right() - 60, y)));
        program.GrabView();
    }
    ASSERT_FALSE(program.ControlRect(25786, owner).isEmpty()) << "a Select button moves on to the navigation page";
}

// ... then OK: a new bar stands selected on the page.
void PlaceNavigationBarThroughTheSheet(RoadProgram& program)
{
    OpenNavigationBarSheetOnAType(program);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.ClickControl(1, QStringLiteral("DornelView")));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Navigation Bar Settings$"))) << "OK closes the sheet";
}

void InsertNavigationBar(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    PlaceNavigationBarThroughTheSheet(program);
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-navigation-bar"));
    // The rulers mark the selection's extent: only the page area counts.
    EXPECT_GT(ChangedPixels(PageArea(placed), PageArea(before)), 500) << "the bar shows in the view";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-navigation-bar-undone"));
    // Where the bar stood the page is as before (elsewhere the earlier
    // steps' frame has lost its selection marks in both later grabs).
    QRect barBox;
    const QImage placedPage = PageArea(placed);
    const QImage undonePage = PageArea(undone);
    for (int y = 0; y < std::min(placedPage.height(), undonePage.height()); ++y)
        for (int x = 0; x < std::min(placedPage.width(), undonePage.width()); ++x)
            if (placedPage.pixel(x, y) != undonePage.pixel(x, y))
                barBox |= QRect(x, y, 1, 1);
    ASSERT_FALSE(barBox.isEmpty()) << "Ctrl+Z changes the view";
    EXPECT_LT(ChangedPixels(undonePage.copy(barBox), PageArea(before).copy(barBox)), 200)
        << "Ctrl+Z takes the bar away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// A placed bar shows its placeholder until the hidden browser has taken
// its picture in idle time; then the picture stands in its place (the
// placeholder's violet is gone). Ctrl+Z takes the bar away again.
void NavigationBarPreviewStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    PlaceNavigationBarThroughTheSheet(program);
    if (::testing::Test::HasFatalFailure())
        return;
    const auto violet = [](const QImage& view) {
        int count = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const QRgb p = view.pixel(x, y);
                if (std::abs(qRed(p) - 152) < 24 && qGreen(p) < 40 && qBlue(p) > 220)
                    ++count;
            }
        return count;
    };
    QImage shown = PageArea(SettledView(program));
    for (int i = 0; i < 30 && violet(shown) > 20; ++i) {
        program.Settle(1000);
        shown = PageArea(SettledView(program));
    }
    Keep(shown, QStringLiteral("9-navigation-bar-preview"));
    EXPECT_LE(violet(shown), 20) << "the bar's picture has replaced its placeholder";
    EXPECT_GT(ChangedPixels(shown, PageArea(before)), 500) << "the picture shows on the page";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The sheet's Options page: a click on the first option's value (the tab
// colour, a text) opens its in-place editor, which takes the new colour and
// Return where the focus is; the page's live preview changes. OK places the
// bar, Ctrl+Z takes it away. With the window switch, the focus goes to
// the main window and back to the sheet before the keys: the row's editor
// must still take them.
void NavigationBarOptionEditorStep(RoadProgram& program, const QString& window, bool switchWindows = false)
{
    const QImage before = SettledView(program);
    QRect firstControl;
    OpenNavigationBarSheetOnAType(program, &firstControl);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_FALSE(firstControl.isEmpty()) << "the type page's first control showed";
    const QString owner = QStringLiteral("DornelView");
    const QString sheet = QStringLiteral("^Navigation Bar Settings$");
    // The tabs stand just above the pages: along them, left to right, until
    // the Options page shows its list (Options comes before Style).
    QRect list;
    for (int dy : {26, 20, 32}) {
        for (int x = firstControl.left() - 8; x < firstControl.left() + 400 && list.isEmpty(); x += 15) {
            ASSERT_TRUE(program.Click(QPoint(x, firstControl.top() - dy)));
            program.GrabView();
            list = program.ControlRect(25912, owner);
        }
        if (!list.isEmpty())
            break;
    }
    ASSERT_FALSE(list.isEmpty()) << "the Options tab shows the option list";
    // The live preview (whose browser lists no control of its own) fills
    // the page above the list.
    const QRect preview(list.left(), firstControl.top(), list.width(), list.top() - 10 - firstControl.top());
    ASSERT_GT(preview.height(), 40) << "the Options page has room for its live preview";
    TempDir shots;
    const auto screen = [&](const QString& name) {
        const QString path = shots.File(name + QStringLiteral(".png"));
        EXPECT_TRUE(program.SaveScreen(path));
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    };
    program.Settle(3000);
    const QImage shownBefore = screen(QStringLiteral("before")).copy(preview);
    Keep(shownBefore, QStringLiteral("9-navigation-bar-option-before"));
    // The first row's value cell, below the list's header: one click opens
    // its editor with the text chosen and the focus in it.
    const QPoint value(list.left() + 150 + 40, list.top() + 22);
    const QRect cell(value.x() - 38, value.y() - 9, 110, 18);
    const QImage cellBefore = screen(QStringLiteral("cell-before")).copy(cell);
    ASSERT_TRUE(program.Click(value));
    program.Settle(800);
    const QImage cellEditing = screen(QStringLiteral("cell-editing")).copy(cell);
    Keep(cellEditing, QStringLiteral("9-navigation-bar-option-editing"));
    EXPECT_GT(ChangedPixels(cellEditing, cellBefore), 20) << "the click opens the row's editor";
    if (switchWindows) {
        const QString sheetWindow = program.WaitForWindow(sheet, 3000);
        ASSERT_FALSE(sheetWindow.isEmpty());
        ASSERT_TRUE(program.Focus(window));
        program.Settle(800);
        ASSERT_TRUE(program.Focus(sheetWindow));
        program.Settle(800);
    }
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("#c00000"), {QStringLiteral("Return")}));
    ASSERT_FALSE(program.WaitForWindow(sheet, 3000).isEmpty()) << "Return ends the row's edit, not the sheet";
    QImage shownAfter;
    int changed = 0;
    for (int i = 0; i < 20 && changed <= 200; ++i) {
        program.Settle(1000);
        shownAfter = screen(QStringLiteral("after")).copy(preview);
        changed = ChangedPixels(shownAfter, shownBefore);
    }
    Keep(shownAfter, QStringLiteral("9-navigation-bar-option-after"));
    EXPECT_GT(changed, 200) << "the live preview shows the new tab colour";
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1, owner));
    ASSERT_TRUE(program.WaitForWindowGone(sheet)) << "OK closes the sheet";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-navigation-bar-option-placed"));
    EXPECT_GT(ChangedPixels(PageArea(placed), PageArea(before)), 500) << "the bar shows in the view";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_GT(ChangedPixels(PageArea(undone), PageArea(placed)), 500) << "Ctrl+Z takes the bar away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The first page's drop-down list bar edited in the legacy sheet: a click
// selects it and its menu's Edit Navigation Bar opens "Legacy Navigation
// Bar Settings";
// "Custom" brings the Customize page with the site's links, OK puts the
// new bar in the old one's place, and Ctrl+Z gives the old one back.
void LegacyNavigationBarSheetStep(RoadProgram& program, const QString& window)
{
    const QImage shown = SettledView(program);
    // The list's frame, in the colour form controls draw theirs in.
    const auto listArea = [](const QImage& image) {
        QRect area;
        for (int y = kRulers + 2; y < image.height(); ++y)
            for (int x = kRulers + 2; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (std::abs(qRed(pixel) - 0x7F) < 8 && std::abs(qGreen(pixel) - 0x9D) < 8 &&
                    std::abs(qBlue(pixel) - 0xB9) < 8)
                    area |= QRect(x, y, 1, 1);
            }
        return area;
    };
    const QRect list = listArea(shown);
    Keep(shown, QStringLiteral("9-legacy-navigation-bar-before"));
    ASSERT_FALSE(list.isEmpty()) << "the list bar shows on the page";
    ASSERT_TRUE(program.ClickInView(list.center()));
    Keep(SettledView(program), QStringLiteral("9-legacy-navigation-bar-selected"));
    ASSERT_TRUE(program.Click(program.ViewRect().topLeft() + list.center(), 3));
    SettledView(program);
    const QRect editItem = program.ButtonRect(34263);
    ASSERT_FALSE(editItem.isEmpty()) << "the bar's menu offers Edit Navigation Bar";
    ASSERT_TRUE(program.Click(editItem.center()));
    const QString sheet = QStringLiteral("^Legacy Navigation Bar Settings$");
    ASSERT_FALSE(program.WaitForWindow(sheet, 10000).isEmpty())
        << "Edit Navigation Bar opens the legacy sheet\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(26940).isEmpty()) << "the type page shows the types";
    ASSERT_TRUE(program.ClickControl(27846)) << "Custom";
    program.GrabView();
    EXPECT_TRUE(program.ControlRect(26940).isEmpty()) << "Custom switches to the Customize page";
    ASSERT_FALSE(program.ControlRect(NavBarCustomDlg::IDC_RESET).isEmpty())
        << "Custom brings the Customize page with its tree's buttons";
    TempDir shots;
    const QString screen = shots.File(QStringLiteral("customize.png"));
    if (program.SaveScreen(screen))
        Keep(QImage(screen), QStringLiteral("9-legacy-navigation-bar-customize"));
    ASSERT_TRUE(program.ClickControl(1, QStringLiteral("DornelView"))) << "OK";
    ASSERT_TRUE(program.WaitForWindowGone(sheet)) << "OK closes the sheet";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-legacy-navigation-bar-placed"));
    EXPECT_FALSE(listArea(placed).isEmpty()) << "the new bar shows where the old one stood";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_EQ(listArea(undone), list) << "Ctrl+Z gives the old bar back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// A check box from the form flyout, placed with a click and edited in its
// own dialog through the flyout's Edit Form Object: "&Checked" and OK are
// one step, drawn at once; Ctrl+Z twice takes the edit and then the box away.
void EditAFormCheckBox(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect formFlyout = program.ButtonRect(35355);
    ASSERT_FALSE(formFlyout.isEmpty()) << "the Standard Objects bar shows the form flyout";
    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect checkBox = program.ButtonRect(35359);
    ASSERT_FALSE(checkBox.isEmpty()) << "the flyout lists the check box";
    ASSERT_TRUE(program.Click(checkBox.center()));
    SettledView(program);
    const QPoint corner(kRulers + 300, kRulers + 150);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-form-checkbox"));
    const QRect area(corner - QPoint(12, 12), QSize(60, 50));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 30) << "the check box shows where it was placed";

    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect editObject = program.ButtonRect(35369);
    ASSERT_FALSE(editObject.isEmpty()) << "the flyout lists Edit Form Object";
    ASSERT_TRUE(program.Click(editObject.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Form Checkbox$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Edit Form Object opens the check box's dialog\n"
                                   << program.VisibleWindows().toStdString();
    // Its "&Checked" box by its mnemonic, then Return for OK.
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+c")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Form Checkbox$"))) << "OK closes the dialog";
    const QImage checked = SettledView(program);
    Keep(checked, QStringLiteral("9-form-checkbox-checked"));
    EXPECT_GT(ChangedPixels(checked.copy(area), placed.copy(area)), 3) << "the box is drawn checked";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage unchecked = SettledView(program);
    EXPECT_LT(ChangedPixels(unchecked.copy(area), placed.copy(area)), 3) << "Ctrl+Z takes the check away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage gone = SettledView(program);
    Keep(gone, QStringLiteral("9-form-checkbox-undone"));
    EXPECT_LT(ChangedPixels(gone.copy(area), before.copy(area)), 20) << "the second Ctrl+Z takes the box away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The form flyout's wizard item runs the form wizard: a new form designed there
// (a submit button added on the contents page, Next, Finish) is placed with
// a click and shows on the page; Ctrl+Z takes it away again.
void FormWizardStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect formFlyout = program.ButtonRect(35355);
    ASSERT_FALSE(formFlyout.isEmpty()) << "the Standard Objects bar shows the form flyout";
    // The flyout's first item builds a form with the wizard (with no form
    // selected, a new one).
    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect wizardItem = program.ButtonRect(35372);
    ASSERT_FALSE(wizardItem.isEmpty()) << "the flyout lists the form wizard";
    ASSERT_TRUE(program.Click(wizardItem.center()));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Form Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "the item opens the form wizard\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    // The wizard's buttons by their command ids: Next, then Finish.
    constexpr unsigned kNext = 0x3024;
    constexpr unsigned kFinish = 0x3025;
    ASSERT_TRUE(program.ClickControl(kNext)) << "the start page goes on to the contents";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27527)) << "the contents page adds a submit button";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kNext)) << "the contents go on to the submission page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kFinish));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Form Wizard$"))) << "Finish closes the wizard";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "WebFormTool") << "the built form goes to the form tool";
    const QPoint corner(kRulers + 300, kRulers + 150);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-form-wizard"));
    const QRect area(corner, QSize(80, 40));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 100) << "the form shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-form-wizard-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the form away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The links a published folder's pages carry.
int PublishedLinks(const QString& folder)
{
    int links = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        links += Bytes(QDir(folder).filePath(name)).count("<a href=\"");
    return links;
}

// Tools > Site Checker, Quick Scan: the first problem with a fix is
// chosen with the arrow keys, and the Fix dialog's Fix applies it; a rescan
// lists the site otherwise, and once Ctrl+Z on the page has taken the fix
// back, a rescan lists it as before.
void SiteCheckerFixStep(RoadProgram& program, const QString& window, const QString& shots)
{
    constexpr unsigned kCheckerList = 25969;
    constexpr unsigned kStart = 25979;
    constexpr unsigned kFixPageButton = 26697;
    constexpr unsigned kFixButton = 24251;
    const auto screen = [&program, &shots](const QString& name) {
        const QString path = QDir(shots).filePath(name + QStringLiteral(".png"));
        program.SaveScreen(path);
        if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(name + QStringLiteral(".png")));
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    };
    // Opens the checker, scans, and answers the list as the screen shows it.
    const auto scan = [&](const QString& name, QString& manager) {
        EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
        SettledView(program);
        const QRect item = program.ButtonRect(35267);
        EXPECT_FALSE(item.isEmpty()) << "the Tools menu lists the Site Checker";
        EXPECT_TRUE(!item.isEmpty() && program.Click(item.center()));
        manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
        if (manager.isEmpty())
            return QImage();
        SettledView(program);
        EXPECT_TRUE(program.ClickControl(kStart)) << "the page shows Start";
        SettledView(program);
        const QRect list = program.ControlRect(kCheckerList);
        EXPECT_FALSE(list.isEmpty()) << "the page shows its list";
        return list.isEmpty() ? QImage() : screen(name).copy(list);
    };
    const auto close = [&](const QString& manager) {
        EXPECT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
        SettledView(program);
    };

    QString manager;
    const QImage found = scan(QStringLiteral("9-site-checker-found"), manager);
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens on the Site Checker page";
    ASSERT_FALSE(found.isNull());
    // A click on the first row's page name, then Down from row to row until
    // the page's Fix button is enabled.
    const QRect list = program.ControlRect(kCheckerList);
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 28)));
    SettledView(program);
    for (int row = 0; row < 40 && program.ControlRect(kFixPageButton).isEmpty(); ++row) {
        ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down")}));
        SettledView(program);
    }
    if (program.ControlRect(kFixPageButton).isEmpty())
        screen(QStringLiteral("9-site-checker-no-fix"));
    ASSERT_FALSE(program.ControlRect(kFixPageButton).isEmpty()) << "a problem of the site has a fix";
    ASSERT_TRUE(program.ClickControl(kFixPageButton));
    const QString fix = program.WaitForWindow(QStringLiteral("^Fix$"));
    ASSERT_FALSE(fix.isEmpty()) << "Fix opens the Fix dialog";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kFixButton)) << "the dialog offers the fix";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Fix$"))) << "Fix applies it and closes the dialog";
    SettledView(program);
    close(manager);
    if (::testing::Test::HasFatalFailure())
        return;

    const QImage fixed = scan(QStringLiteral("9-site-checker-fixed"), manager);
    ASSERT_FALSE(fixed.isNull());
    EXPECT_GT(ChangedPixels(fixed, found), 50) << "the fixed problem is no longer listed";
    close(manager);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);

    const QImage undone = scan(QStringLiteral("9-site-checker-undone"), manager);
    ASSERT_FALSE(undone.isNull());
    EXPECT_LT(ChangedPixels(undone, found), 20) << "after Ctrl+Z the rescan lists the site as before";
    close(manager);
}

// Insert > Hyperlink (Ctrl+K) on what is chosen, and the kind picked by
// typing the start of its name into the kinds (the root row clicked first:
// the list finds it); the dialog's window.
void OpenHyperlinkKind(RoadProgram& program, const QString& window, const QString& kind, QString& dialog)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+k")}));
    dialog = program.WaitForWindow(QStringLiteral("^Hyperlinks$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Ctrl+K opens the hyperlink dialog\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    const QRect kinds = program.ControlRect(27542);
    ASSERT_FALSE(kinds.isEmpty()) << "the dialog lists the kinds of link";
    ASSERT_TRUE(program.Click(QPoint(kinds.left() + 40, kinds.top() + 10)));
    ASSERT_TRUE(program.Type(dialog, kind));
    program.Settle(500);
    program.GrabView();
}

// The caret in a word of the page's text, Insert > Hyperlink (Ctrl+K): the
// dialog's Site Page kind, picked by typing its name into the kinds, and OK
// link the word to a page of the site, and Ctrl+Z takes the link off again.
// Given back (Ctrl+Y), the published site carries one link more than
// before.
void HyperlinkStep(RoadProgram& program, const QString& window, const QString& earlier, const QString& folder)
{
    const QRect shownText = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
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
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+y")}));
    SettledView(program);

    // The dialog keeps "Publish All Pages" from the earlier publish.
    PublishToFolder(program, window, folder, false);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_EQ(PublishedLinks(folder), PublishedLinks(earlier) + 1) << "the linked word is published as a link";
    // Publishing is a step of its own; then the link.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        SettledView(program);
    }
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The Connector flyout on the Standard Objects bar: its face chooses the
// connector tool, a drag across the page draws a connector there, and
// Ctrl+Z takes it away again; the pointer tool comes back.
// The calendar item of the table flyout: a click on the page opens the
// calendar wizard, Finish through its pages places this month's calendar
// there, and Ctrl+Z takes it away.
void CalendarStep(RoadProgram& program, const QString& window, QImage* placedOut = nullptr)
{
    const QImage before = SettledView(program);
    const QRect tableFlyout = program.ButtonRect(34569);
    ASSERT_FALSE(tableFlyout.isEmpty()) << "the Standard Objects bar shows the table flyout";
    ASSERT_TRUE(program.Click(QPoint(tableFlyout.right() - 3, tableFlyout.center().y())));
    SettledView(program);
    const QRect calendarItem = program.ButtonRect(35130);
    ASSERT_FALSE(calendarItem.isEmpty()) << "the flyout lists the calendar";
    ASSERT_TRUE(program.Click(calendarItem.center()));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "CalendarCreateTool") << "the item chooses the calendar tool";
    const QPoint corner(kRulers + 240, kRulers + 60);
    ASSERT_TRUE(program.ClickInView(corner));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Calendar Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "a click opens the calendar wizard\n" << program.VisibleWindows().toStdString();
    // Next through the date, style, options, general and events pages, then
    // Finish on the format page (the wizard's buttons by their ids).
    constexpr unsigned kNext = 12324, kFinish = 12325;
    for (int page = 0; page < 5; ++page) {
        program.Settle(500);
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(kNext)) << "Next shows on page " << page;
    }
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kFinish)) << "Finish shows on the format page";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Wizard$"))) << "Finish closes the wizard";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-calendar"));
    if (placedOut)
        *placedOut = placed;
    const QRect area(corner, QSize(150, 120));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 200) << "the calendar shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-calendar-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the calendar away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Tools > Calendar Event Manager: a personal event made for today in the
// list page and saved; then a calendar made with personal events shows
// where it was placed, with the event (unlike the same calendar made
// without), selected with its own bar of month and year boxes, and Ctrl+Z
// takes it away.
void CalendarEventsStep(RoadProgram& program, const QString& window, const QImage& withoutEvents)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect managerItem = program.ButtonRect(35241);
    ASSERT_FALSE(managerItem.isEmpty()) << "the Tools menu lists the Calendar Event Manager";
    ASSERT_TRUE(program.Click(managerItem.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Calendar Event Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the event manager opens\n" << program.VisibleWindows().toStdString();
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(25801)) << "the list page offers New";
    const QString event = program.WaitForWindow(QStringLiteral("^Calendar Event$"));
    ASSERT_FALSE(event.isEmpty()) << "New opens the event dialog";
    program.Settle(500);
    ASSERT_TRUE(program.Type(event, QStringLiteral("Road party")));
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1)) << "the event dialog's OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Event$"))) << "a described event closes it";
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26567)) << "Save is enabled after the new event";
    program.Settle(300);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Event Manager$"))) << "Close closes it unasked";

    const QRect tableFlyout = program.ButtonRect(34569);
    ASSERT_FALSE(tableFlyout.isEmpty());
    ASSERT_TRUE(program.Click(QPoint(tableFlyout.right() - 3, tableFlyout.center().y())));
    SettledView(program);
    const QRect calendarItem = program.ButtonRect(35130);
    ASSERT_FALSE(calendarItem.isEmpty());
    ASSERT_TRUE(program.Click(calendarItem.center()));
    SettledView(program);
    const QPoint corner(kRulers + 240, kRulers + 60);
    ASSERT_TRUE(program.ClickInView(corner));
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Calendar Wizard$")).isEmpty());
    constexpr unsigned kNext = 12324, kFinish = 12325, kPersonal = 26091;
    for (int page = 0; page < 5; ++page) {
        program.Settle(500);
        program.GrabView();
        // The events page is the fifth; its box is ticked by its square,
        // at the left (the box's row is wider than what takes a click).
        if (page == 4) {
            const QRect personal = program.ControlRect(kPersonal);
            ASSERT_FALSE(personal.isEmpty()) << "the events page offers personal events";
            ASSERT_TRUE(program.Click(QPoint(personal.left() + 7, personal.center().y())));
        }
        ASSERT_TRUE(program.ClickControl(kNext));
    }
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kFinish));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Wizard$")));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-calendar-events"));
    const QRect area(corner, QSize(150, 120));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 200) << "the calendar shows where it was placed";
    // Today's event, when its column is in the view (the road's view shows
    // Monday to Thursday whole).
    if (!withoutEvents.isNull() && QDate::currentDate().dayOfWeek() <= 4)
        EXPECT_GT(ChangedPixels(placed, withoutEvents), 10) << "today's event shows";
    EXPECT_EQ(program.CurrentTool().toStdString(), "CalendarEditTool") << "the new calendar's own tool";
    EXPECT_FALSE(program.ButtonRect(31355).isEmpty()) << "its bar shows the month box";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the calendar away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

void ConnectorFlyoutStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect flyout = program.ButtonRect(34105);
    ASSERT_FALSE(flyout.isEmpty()) << "the Standard Objects bar shows the Connector flyout";
    // The face, away from the arrow that opens the flyout.
    ASSERT_TRUE(program.Click(QPoint(flyout.left() + flyout.width() / 3, flyout.center().y())));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "ConnectorTool") << "the flyout's face is the connector tool";
    const QRect view = program.ViewRect();
    const QPoint from = view.topLeft() + QPoint(kRulers + 40, view.height() - 60);
    const QPoint to = view.topLeft() + QPoint(kRulers + 240, view.height() - 110);
    ASSERT_TRUE(program.Drag(from, to));
    const QImage drawn = SettledView(program);
    Keep(drawn, QStringLiteral("9-connector"));
    EXPECT_GT(ChangedPixels(PageArea(drawn), PageArea(before)), 100) << "the drag draws a connector";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-connector-undone"));
    // The rulers mark the pointer and the selection: only the page counts.
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 40) << "Ctrl+Z takes the connector away";
}

// The colours of page 2's upper and lower boxes.
constexpr QRgb kPageTwoLower = qRgb(0xA0, 0xD0, 0xF0);
constexpr QRgb kPageTwoUpper = qRgb(0xD0, 0xF0, 0xA0);

// Page 2 shown with the pointer tool and nothing selected; what the view
// shows then.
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

// Page 2's boxes: Ctrl+C on the upper (green) box and Ctrl+Shift+V (Paste
// Format) on the lower (blue) one paints the lower one green; the upper
// box dragged down with the pointer moves there (the drag of the selection
// as data, dropped on its own view); Ctrl+Z twice gives the page back.
void PasteFormatAndDragStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kLower = kPageTwoLower;
    constexpr QRgb kUpper = kPageTwoUpper;
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    Keep(before, QStringLiteral("11-boxes"));
    const QRect upper = ColourBox(before, kUpper);
    const QRect lower = ColourBox(before, kLower);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_GT(lower.width(), 10) << "and the part of the lower box beside it";
    // The lower box shows in a strip left of and above the upper one. Each
    // click starts from no selection: a click on a selected object would
    // select the one below it.
    const QPoint onUpper = upper.center();
    const QPoint onLower(lower.left() + 3, (lower.top() + lower.bottom()) / 2);
    ASSERT_LT(onLower.x(), upper.left() - 10) << "the lower box shows beside the upper one";
    ASSERT_TRUE(program.ClickInView(onUpper));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+c")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.ClickInView(onLower));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+shift+v")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage painted = SettledView(program);
    Keep(painted, QStringLiteral("11-paste-format"));
    const QRect stillBlue = ColourBox(painted, kLower);
    EXPECT_LT(stillBlue.width() * stillBlue.height(), lower.width() * lower.height() / 4)
        << "Paste Format gives the lower box the upper one's colour";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage unpainted = SettledView(program);
    Keep(unpainted, QStringLiteral("11-paste-format-undone"));
    EXPECT_EQ(ColourBox(unpainted, kLower), lower) << "Ctrl+Z gives the lower box its colour back";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.ClickInView(onUpper));
    SettledView(program);
    const QPoint from = program.ViewRect().topLeft() + onUpper;
    ASSERT_TRUE(program.Drag(from, from + QPoint(0, 90)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("11-dragged"));
    const QRect moved = ColourBox(dragged, kUpper);
    EXPECT_GT(moved.top(), upper.top() + 60) << "the dragged box moves with the pointer";
    EXPECT_EQ(moved.left(), upper.left()) << "straight down";
    EXPECT_GT(ColourBox(dragged, kLower).width(), lower.width() - 4) << "the lower box stays";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("11-drag-undone"));
    EXPECT_EQ(ColourBox(back, kUpper), upper) << "Ctrl+Z puts the box back";
}

// The View bar's Multi-page button opens the page-grid flyout below it; a
// click on the second cell of the second row shows the pages two by two.
// The button pressed again opens the flyout, and a press on a cell released
// off the grid picks nothing: the single page again.
void MultiPageStep(RoadProgram& program)
{
    const QImage page = SettledView(program);
    const QRect button = program.ButtonRect(35449);
    ASSERT_FALSE(button.isEmpty()) << "the View bar shows Multi-page";
    ASSERT_TRUE(program.Click(button.center()));
    program.GrabView();
    // The flyout's status line (control 31324): cells of 26 pixels 2 apart
    // from a 2-pixel edge, the 3-pixel inset status line below a downward
    // grid or above an upward one.
    const QRect status = program.ControlRect(31324);
    ASSERT_FALSE(status.isEmpty()) << "Multi-page opens the flyout\n" << program.VisibleWindows().toStdString();
    const bool upward = status.top() < button.top();
    const QPoint cell(status.left() - 3 + 28 + 2 + 13, upward ? status.top() + 37 : status.top() - 15);
    ASSERT_TRUE(program.Click(cell));
    const QImage grid = SettledView(program);
    Keep(grid, QStringLiteral("12-multi-page-2x2"));
    EXPECT_TRUE(program.ControlRect(31324).isEmpty()) << "the flyout closed";
    EXPECT_GT(ChangedPixels(grid, page), 1000) << "the pages show in a grid";
    // Again, pressed on a cell and released off the grid: nothing picked,
    // the single page again.
    ASSERT_TRUE(program.Click(button.center()));
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(31324).isEmpty()) << "the button opens the flyout again";
    ASSERT_TRUE(program.Drag(cell, button.center()));
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("12-multi-page-back"));
    EXPECT_TRUE(program.ControlRect(31324).isEmpty()) << "the release closes it";
    EXPECT_GT(ChangedPixels(back, grid), 1000) << "nothing picked: the single page again";
}

// View > Preview Active Layer shows the layer preview panel in the page
// window; the same item again closes it.
void LayerPreviewStep(RoadProgram& program, const QString& window)
{
    const QImage page = SettledView(program);
    const auto previewItem = [&program, &window]() -> QRect {
        if (!program.Keys(window, {QStringLiteral("alt+v")}))
            return QRect();
        SettledView(program);
        return program.ButtonRect(34772);
    };
    QRect item = previewItem();
    ASSERT_FALSE(item.isEmpty()) << "the View menu lists Preview Active Layer";
    ASSERT_TRUE(program.Click(item.center()));
    const QImage shown = SettledView(program);
    Keep(shown, QStringLiteral("12-layer-preview"));
    ASSERT_FALSE(program.ControlRect(31055).isEmpty()) << "the layer preview panel shows\n"
                                                       << program.VisibleWindows().toStdString();
    item = previewItem();
    ASSERT_FALSE(item.isEmpty()) << "the View menu again";
    ASSERT_TRUE(program.Click(item.center()));
    const QImage closed = SettledView(program);
    EXPECT_TRUE(program.ControlRect(31055).isEmpty()) << "the same item again closes the panel";
    EXPECT_LT(ChangedPixels(closed, page), 200) << "the page shows as it did";
}

// Where the view stands once the road's site is open: its first page as it
// opens, its third page, whose line of text stands alone, or its first page
// zoomed in by a click of the zoom tool.
enum class RoadSiteView
{
    FirstPage,
    ThirdPage,
    FirstPageZoomedIn,
};

// The program started on the road's site, written into the folder (with the
// user's logo gallery when asked), the view as asked; shown is what it
// shows then.
void OpenTheRoadSite(RoadProgram& program, TempDir& dir, QString& window, QImage& shown, RoadSiteView view,
                     bool withLogoGallery = false)
{
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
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
        ASSERT_GT(DarkPixels(PageArea(shown)), 100) << "the third page shows its line of text";
        return;
    }
    const QRect zoomButton = program.ButtonRect(35446);
    ASSERT_FALSE(zoomButton.isEmpty()) << "the View bar shows the zoom tool";
    ASSERT_TRUE(program.Click(zoomButton.center()));
    SettledView(program);
    ASSERT_TRUE(program.ClickInView(QPoint(kRulers + 150, kRulers + 55)));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    shown = SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "SelectTool");
}

// A step on the road's site, as the program shows it.
using RoadSiteStep = std::function<void(RoadProgram& program, const QString& window, TempDir& dir)>;

// The program started on the road's site as the view asks, the steps run in
// turn up to the first that fails fatally, and File > Exit.
void RunOnTheRoadSite(RoadSiteView view, const std::vector<RoadSiteStep>& steps, bool withLogoGallery = false)
{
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
        if (::testing::Test::HasFatalFailure())
            return;
    }
    ExitDiscardingChanges(program, window);
}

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

// The road's site on its third page: the zoom and pan tools, a curve drawn
// with the pen, undone and redone, flipped, shadowed and given a wide line.
TEST(Road, TheThirdPageIsZoomedPannedAndDrawnOn)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage third;
    OpenTheRoadSite(program, dir, window, third, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;

    // The zoom tool from the View bar: a click on the page zooms in
    // there; Escape gives the pointer back.
    const QRect zoomButton = program.ButtonRect(35446);
    ASSERT_FALSE(zoomButton.isEmpty()) << "the View bar shows the zoom tool";
    ASSERT_TRUE(program.Click(zoomButton.center()));
    Keep(SettledView(program), QStringLiteral("5-zoom-tool"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "ZoomTool") << "the button chooses the zoom tool";
    const QRect view = program.ViewRect();
    ASSERT_FALSE(view.isEmpty());
    // On the page's line of text, so the zoomed view shows something
    // to pan.
    ASSERT_TRUE(program.ClickInView(QPoint(kRulers + 150, kRulers + 55)));
    const QImage zoomed = SettledView(program);
    Keep(zoomed, QStringLiteral("6-zoomed"));
    EXPECT_FALSE(zoomed == third) << "a click of the zoom tool zooms in: button at " << zoomButton.x() << ","
                                  << zoomButton.y() << " " << zoomButton.width() << "x" << zoomButton.height()
                                  << ", view at " << view.x() << "," << view.y() << " " << view.width() << "x"
                                  << view.height() << "\n"
                                  << program.GetErrors().toStdString();
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "SelectTool") << "Escape gives the pointer back";

    // The pan tool: the page follows a drag, and Escape puts it back
    // where the drag began.
    const QRect panButton = program.ButtonRect(34910);
    ASSERT_FALSE(panButton.isEmpty()) << "the View bar shows the pan tool";
    ASSERT_TRUE(program.Click(panButton.center()));
    const QImage beforePan = SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "PanTool");
    ASSERT_TRUE(program.Drag(view.center(), view.center() - QPoint(120, 90)));
    const QImage panned = SettledView(program);
    Keep(panned, QStringLiteral("7-panned"));
    EXPECT_FALSE(PageArea(panned) == PageArea(beforePan)) << "the page follows the pointer";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    // The rulers' pointer marks follow the pointer, which stays where
    // the drag ended: only the pages are compared.
    EXPECT_TRUE(PageArea(SettledView(program)) == PageArea(beforePan)) << "Escape scrolls back";

    // The pen from the Standard Objects bar's Line flyout: its arrow
    // opens the curve tools, and the Pen Tool item chooses the pen.
    const QImage beforePen = SettledView(program);
    const QRect lineFlyout = program.ButtonRect(35153);
    ASSERT_FALSE(lineFlyout.isEmpty()) << "the Standard Objects bar shows the Line flyout";
    ASSERT_TRUE(program.Click(QPoint(lineFlyout.right() - 3, lineFlyout.center().y())));
    SettledView(program);
    const QRect penItem = program.ButtonRect(35129);
    ASSERT_FALSE(penItem.isEmpty()) << "the flyout lists the pen";
    EXPECT_FALSE(program.ButtonRect(35142).isEmpty()) << "and the pencil";
    EXPECT_FALSE(program.ButtonRect(35127).isEmpty()) << "and the arc tool";
    ASSERT_TRUE(program.Click(penItem.center()));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "BezierTool") << "the item chooses the pen";

    // Three clicks draw two segments; Escape ends the curve and leaves
    // it on the page, the pen still in hand.
    const QPoint middle = view.center() - view.topLeft();
    const QPoint nodes[] = {middle + QPoint(-90, 60), middle + QPoint(0, 110), middle + QPoint(90, 60)};
    for (const QPoint& node : nodes)
        ASSERT_TRUE(program.ClickInView(node));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage drawn = SettledView(program);
    Keep(drawn, QStringLiteral("8-pen-curve"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "BezierTool") << "Escape ends the curve, not the tool";
    const QRect curveBox = QRect(nodes[0], nodes[2]).united(QRect(nodes[1], QSize(1, 1))).adjusted(-6, -6, 6, 6);
    EXPECT_GT(DarkPixels(drawn.copy(curveBox)), DarkPixels(beforePen.copy(curveBox)) + 60)
        << "the page shows the new line";
    // The first click after the flyout's menu counts: the first segment,
    // between the first two nodes (clear of their handles), shows.
    const QRect firstSegment = QRect(QPoint(nodes[0].x() + 12, nodes[0].y() - 10), QPoint(nodes[1].x() - 12, nodes[1].y() + 10));
    EXPECT_GT(DarkPixels(drawn.copy(firstSegment)), DarkPixels(beforePen.copy(firstSegment)) + 20)
        << "three clicks draw two segments";

    // Edit > Undo (its item reads "&Undo ..." and is enabled, so its
    // access key runs it) takes the last segment back, Ctrl+Y brings it
    // again; Ctrl+Z and Ctrl+Y do the same.
    const int inked = DarkPixels(drawn.copy(curveBox));
    const auto ink = [&](const char* name) {
        const QImage now = SettledView(program);
        Keep(now, QString::fromLatin1(name));
        return DarkPixels(now.copy(curveBox));
    };
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("u")}));
    EXPECT_LT(ink("8-menu-undone"), inked - 30) << "Edit > Undo takes part of the line away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+y")}));
    EXPECT_NEAR(ink("8-redone"), inked, 20) << "Ctrl+Y brings it back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    EXPECT_LT(ink("8-undone"), inked - 30) << "Ctrl+Z takes it away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+y")}));
    EXPECT_NEAR(ink("8-redone-again"), inked, 20) << "and Ctrl+Y brings it back again";
    // The pointer back for what follows.
    const QRect pointer = program.ButtonRect(34993);
    if (!pointer.isEmpty())
        ASSERT_TRUE(program.Click(pointer.center()));
    SettledView(program);

    // A click on the curve selects it; Arrange > Flip Vertical turns
    // it upside down about its own middle.
    ASSERT_TRUE(program.ClickInView(nodes[1]));
    const QImage unflipped = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+a")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("v")}));
    const QImage flipped = SettledView(program);
    Keep(flipped, QStringLiteral("9-flipped"));
    const QRect bottomOfCurve(nodes[1] + QPoint(-12, -8), QSize(24, 16));
    EXPECT_LT(DarkPixels(flipped.copy(bottomOfCurve)), DarkPixels(unflipped.copy(bottomOfCurve)))
        << "the curve's lowest point moves up";

    // The Tools bar's Effects flyout offers Filter Effects for the curve
    // but not Instant 3D: an open curve has no face to extrude. Escape
    // closes the flyout and leaves the curve as it was.
    const QRect effectsFlyout = program.ButtonRect(34315);
    ASSERT_FALSE(effectsFlyout.isEmpty()) << "the Tools bar shows the Effects flyout";
    ASSERT_TRUE(program.Click(QPoint(effectsFlyout.right() - 3, effectsFlyout.center().y())));
    SettledView(program);
    EXPECT_FALSE(program.ButtonRect(34508).isEmpty()) << "the flyout offers Filter Effects";
    EXPECT_TRUE(program.ButtonRect(34502).isEmpty()) << "but not Instant 3D for an open curve";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage still = SettledView(program);
    Keep(still, QStringLiteral("9-effects-closed"));
    EXPECT_NEAR(DarkPixels(still.copy(curveBox)), DarkPixels(flipped.copy(curveBox)), 20)
        << "the curve is drawn as before";
    ShadowToolbarStep(program, window, nodes[1]);
    if (HasFatalFailure())
        return;

    // The Line tab, left of the Transparency tab: the pen's curve, chosen
    // by a click on its first segment (which its flip left in place),
    // takes a width typed into the tab's width box; Ctrl+Z, with the page
    // clicked again, takes it back.
    const QRect lineTint = program.ControlRect(24767, QStringLiteral("CSwatchPropertiesDlg"));
    const QRect swatchesGrid = program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg"));
    ASSERT_FALSE(lineTint.isEmpty()) << "the Swatches panel is in front of its group";
    const QPoint onCurve = middle + QPoint(-45, 85);
    ASSERT_TRUE(program.ClickInView(onCurve));
    const QImage thinLine = SettledView(program);
    QRect widthBox;
    for (int step = 0; step < 6 && widthBox.isEmpty(); ++step) {
        ASSERT_TRUE(program.Click(QPoint(lineTint.left() - 55 - 10 * step, lineTint.bottom() + 18)));
        SettledView(program);
        widthBox = program.ControlRect(24550, QStringLiteral("CStrokePropertiesDlg"));
    }
    ASSERT_FALSE(widthBox.isEmpty()) << "the Line tab comes to the front";
    ASSERT_TRUE(program.Click(QPoint(widthBox.left() + 12, widthBox.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    // About 8.5 points in the box's unit (centimetres here): far wider
    // than the curve's hairline, and still within the view.
    ASSERT_TRUE(program.Type(window, QStringLiteral("0.3")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QImage thickLine = SettledView(program);
    Keep(thickLine, QStringLiteral("9-line-width"));
    EXPECT_GT(DarkPixels(thickLine.copy(curveBox)), DarkPixels(thinLine.copy(curveBox)) + 100)
        << "the curve is drawn with the wide line";
    ASSERT_TRUE(program.ClickInView(onCurve));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage lineUndone = SettledView(program);
    Keep(lineUndone, QStringLiteral("9-line-width-undone"));
    EXPECT_LT(ChangedPixels(lineUndone, thinLine), 150) << "Ctrl+Z gives the curve its thin line back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    // The Swatches tab, the group's first, in front again.
    for (int step = 0; step < 8 && program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg")).isEmpty();
         ++step) {
        ASSERT_TRUE(program.Click(QPoint(swatchesGrid.left() + 12 + 10 * step, lineTint.bottom() + 18)));
        SettledView(program);
    }
    ASSERT_FALSE(program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg")).isEmpty())
        << "the Swatches tab comes to the front again";

    ExitDiscardingChanges(program, window);
}

// The road's site on its third page: the Site Manager's pages from the Tools
// menu, a table formatted, form fields, an applet, a page added and the
// Site Structure's sheets.
TEST(Road, TheThirdPageTakesATableFormFieldsAndAPage)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;

    // Tools > Master Page Properties opens the Site Manager on its page;
    // Escape closes it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("m")}));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";

    // Tools > Resource Manager opens the Site Manager on its Resource
    // page; Escape closes it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("r")}));
    const QString resources = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(resources.isEmpty()) << "the Site Manager opens on the Resource page";
    ASSERT_TRUE(program.Keys(resources, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";

    // Tools > Site Checker opens the Site Manager on the checker page;
    // Start's Quick Scan runs with the window open and fills the list;
    // Escape closes it. Several items of the menu share its letter: the
    // item is clicked.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect checkerItem = program.ButtonRect(35267);
    ASSERT_FALSE(checkerItem.isEmpty()) << "the Tools menu lists the Site Checker";
    ASSERT_TRUE(program.Click(checkerItem.center()));
    const QString checker = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(checker.isEmpty()) << "the Site Manager opens on the Site Checker page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(25979)) << "the page shows Start";
    SettledView(program);
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Site Manager$"), 5000).isEmpty())
        << "the scan ends with the page still open";
    const QRect scanned = program.ControlRect(25969);
    ASSERT_FALSE(scanned.isEmpty()) << "the scan shows its list";
    // The road's site has problems (text over pictures, fonts): a click on
    // the list's first row, then Down from row to row, reaches one that the
    // page's Display or Fix takes, which an empty list never would.
    ASSERT_TRUE(program.Click(QPoint(scanned.left() + 60, scanned.top() + 28)));
    SettledView(program);
    const auto rowChosen = [&program] {
        return !program.ControlRect(26695).isEmpty() || !program.ControlRect(26697).isEmpty();
    };
    for (int row = 0; row < 10 && !rowChosen(); ++row) {
        ASSERT_TRUE(program.Keys(checker, {QStringLiteral("Down")}));
        SettledView(program);
    }
    EXPECT_TRUE(rowChosen()) << "the scan fills the list with the site's problems";
    ASSERT_TRUE(program.Keys(checker, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";

    const QRect tableArea = TheThirdPagesTableArea();
    PlaceTheThirdPagesTable(program, window);
    if (HasFatalFailure())
        return;
    AutoFormatTheTable(program, window, tableArea);
    if (HasFatalFailure())
        return;
    NumberFormatTheCell(program, window, tableArea);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    // The form flyout of the Standard Objects bar: its Edit Box item
    // hands the field to the form tool, a click puts the field on the
    // page and gives the pointer back, and Ctrl+Z takes the field away.
    const QImage beforeField = SettledView(program);
    Keep(beforeField, QStringLiteral("9-before-form-field"));
    const QRect formFlyout = program.ButtonRect(35355);
    ASSERT_FALSE(formFlyout.isEmpty()) << "the Standard Objects bar shows the form flyout";
    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect editBox = program.ButtonRect(35361);
    ASSERT_FALSE(editBox.isEmpty()) << "the flyout lists the edit box";
    ASSERT_TRUE(program.Click(editBox.center()));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "WebFormTool") << "the item chooses the form tool";
    const QPoint fieldCorner(kRulers + 60, kRulers + 150);
    ASSERT_TRUE(program.ClickInView(fieldCorner));
    const QImage withField = SettledView(program);
    Keep(withField, QStringLiteral("9-form-field"));
    // The field with its handles, from its corner on.
    const QRect fieldArea(fieldCorner - QPoint(12, 12), QSize(200, 60));
    EXPECT_GT(ChangedPixels(withField.copy(fieldArea), beforeField.copy(fieldArea)), 200)
        << "the field shows where it was placed";
    EXPECT_NE(program.CurrentTool().toStdString(), "WebFormTool") << "the form tool lets go once it is placed";
    // Ctrl+Z takes the field and its handles away: the page is as it was
    // before, though the panels painted the screen during the Undo.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage noField = SettledView(program);
    Keep(noField, QStringLiteral("9-form-field-undone"));
    EXPECT_GT(ChangedPixels(noField.copy(fieldArea), withField.copy(fieldArea)), 100)
        << "Ctrl+Z takes the field's handles away";
    EXPECT_LT(ChangedPixels(noField.copy(fieldArea), beforeField.copy(fieldArea)), 20)
        << "nothing of the field stays on the screen";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    EditAFormCheckBox(program, window);
    if (HasFatalFailure())
        return;

    // Insert > Web Object > Java Applet: the class file chosen through
    // the file dialog, OK, and a click on the page places the applet's
    // placeholder there.
    const QString classFile = dir.File(QStringLiteral("Clock.class"));
    {
        QFile file(classFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xCA\xFE\xBA\xBE");
    }
    const QImage beforeApplet = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("j")}));
    const QString appletDialog = program.WaitForWindow(QStringLiteral("^Java Applet$"));
    ASSERT_FALSE(appletDialog.isEmpty()) << "the item asks for the applet\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(appletDialog, {QStringLiteral("alt+b")}));
    const QString classDialog = program.WaitForWindow(QStringLiteral("^Open$"));
    ASSERT_FALSE(classDialog.isEmpty()) << "Browse asks for the class file";
    ASSERT_TRUE(program.Type(classDialog, classFile));
    ASSERT_TRUE(program.Keys(classDialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Open$")));
    ASSERT_TRUE(program.Keys(appletDialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Java Applet$"))) << "OK takes the applet";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << "the applet waits to be placed";
    const QPoint appletCorner(kRulers + 260, kRulers + 40);
    ASSERT_TRUE(program.ClickInView(appletCorner));
    const QImage withApplet = SettledView(program);
    Keep(withApplet, QStringLiteral("9-applet"));
    const QRect appletArea(appletCorner, QSize(40, 40));
    EXPECT_FALSE(withApplet.copy(appletArea) == beforeApplet.copy(appletArea))
        << "the applet shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    // The Site tab's Add Page button adds a blank page after the page
    // shown and shows it; Ctrl+Z takes it away again.
    const QImage beforePage = SettledView(program);
    const QRect addPage = program.ControlRect(31334, QStringLiteral("CSitePropertiesDlg"));
    ASSERT_FALSE(addPage.isEmpty()) << "the Site tab shows its Add Page button";
    // Its left part: the right one opens the menu of page kinds.
    ASSERT_TRUE(program.Click(QPoint(addPage.left() + 8, addPage.center().y())));
    // The new page is placed through its sheet, confirmed as it opens.
    const QString newSheet = program.WaitForWindow(QStringLiteral("^New Page Properties$"));
    ASSERT_FALSE(newSheet.isEmpty()) << "Add Page asks in the new page's sheet";
    ASSERT_TRUE(program.Keys(newSheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^New Page Properties$")));
    const QImage newPage = SettledView(program);
    Keep(newPage, QStringLiteral("9-site-tab-new-page"));
    EXPECT_GT(ChangedPixels(newPage, beforePage), 2000) << "the new blank page is shown";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage pageUndone = SettledView(program);
    Keep(pageUndone, QStringLiteral("9-site-tab-new-page-undone"));
    EXPECT_GT(ChangedPixels(pageUndone, newPage), 2000) << "Ctrl+Z takes the blank page away";

    // A right click on the Site tab's first page row opens its menu with
    // the page commands the tab runs: Clone Page, Insert Page and Page
    // Properties are there to choose; Escape closes it.
    const QRect siteTree = program.ControlRect(31184, QStringLiteral("CSitePropertiesDlg"));
    ASSERT_FALSE(siteTree.isEmpty()) << "the Site tab shows its tree";
    ASSERT_TRUE(program.Click(QPoint(siteTree.left() + 90, siteTree.top() + 12), 3));
    SettledView(program);
    for (const unsigned command : {35373u, 35379u, 35382u})
        EXPECT_FALSE(program.ButtonRect(command).isEmpty()) << "the page row's menu offers " << command;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    // The Site tab's Site Structure, on the page shown: its properties
    // in the page sheet, the name changed and OK; the site structure
    // closes, and Ctrl+Z takes the name back.
    ASSERT_TRUE(program.ClickControl(31336, QStringLiteral("CSitePropertiesDlg")));
    const QString structure = program.WaitForWindow(QStringLiteral("^Site Structure$"));
    ASSERT_FALSE(structure.isEmpty()) << "the Site tab opens the site structure";
    ASSERT_TRUE(program.Keys(structure, {QStringLiteral("alt+p")}));
    const QString pageSheet = program.WaitForWindow(QStringLiteral("^Page Properties$"));
    ASSERT_FALSE(pageSheet.isEmpty()) << "Properties opens the page's sheet";
    ASSERT_TRUE(program.Keys(pageSheet, {QStringLiteral("alt+p"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(pageSheet, QStringLiteral("Road Title")));
    ASSERT_TRUE(program.Keys(pageSheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Properties"))) << "OK closes the sheet";
    ASSERT_TRUE(program.Keys(structure, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Structure$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("road|mysite")).isEmpty()) << program.GetErrors().toStdString();
    // The site's own row of the Site Structure, its properties: the
    // site's sheet on its Options page, the default alignment changed
    // to Left and OK; Ctrl+Z takes it back.
    ASSERT_TRUE(program.ClickControl(31336, QStringLiteral("CSitePropertiesDlg")));
    const QString siteStructure = program.WaitForWindow(QStringLiteral("^Site Structure$"));
    ASSERT_FALSE(siteStructure.isEmpty()) << "the Site tab opens the site structure again";
    // A click into the tree (at the left, under its group's title) gives
    // it the keyboard; Home goes to its first row, the site's own.
    ASSERT_TRUE(program.ClickInWindow(siteStructure, QPoint(60, 70)));
    ASSERT_TRUE(program.Keys(siteStructure, {QStringLiteral("Home"), QStringLiteral("alt+p")}));
    const QString siteSheet = program.WaitForWindow(QStringLiteral("^Site Properties$"));
    ASSERT_FALSE(siteSheet.isEmpty()) << "the site's row opens the site's sheet\n"
                                      << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(siteSheet, {QStringLiteral("alt+a"), QStringLiteral("Home")}));
    ASSERT_TRUE(program.Keys(siteSheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Properties$"))) << "OK closes the sheet";
    ASSERT_TRUE(program.Keys(siteStructure, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Structure$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("road|mysite")).isEmpty()) << program.GetErrors().toStdString();

    ExitDiscardingChanges(program, window);
}

// The road's site on its third page: its text takes styles, goes through the
// story editor, imports text and takes a symbol.
TEST(Road, TheThirdPagesTextTakesStylesAndSymbols)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;

    HowToTabStep(program, dir.File(QStringLiteral("how-to.png")));
    if (HasFatalFailure())
        return;
    // Before the Transparency step colours the text frame: its words show.
    TextStylesStep(program, window, DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers));
    if (HasFatalFailure())
        return;
    StoryEditorStep(program, window);
    if (HasFatalFailure())
        return;
    {
        const QString textFile = dir.File(QStringLiteral("import.txt"));
        QFile file(textFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Quagga Quagga ");
    }
    StoryEditorImportTextStep(program, window, dir.File(QStringLiteral("import.txt")));
    if (HasFatalFailure())
        return;
    InsertSymbolStep(program, window);
    if (HasFatalFailure())
        return;

    ExitDiscardingChanges(program, window);
}

// The road's site zoomed in on its first page, where a long session stands
// after a page was added and taken away: its text takes a transparency and
// object styles; web objects are placed and published, a connector drawn,
// a word linked and published again. The site was published once before,
// so that the publish dialog starts with its pages to choose.
TEST(Road, TheFirstPageTakesStylesAndWebObjects)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::FirstPageZoomedIn);
    if (HasFatalFailure())
        return;
    PublishToFolder(program, window, dir.File(QStringLiteral("published")), false);
    if (HasFatalFailure())
        return;
    SettledView(program);

    // The Transparency tab, the last of the Swatches group's tabs under
    // the Swatches panel: the frame of the text the view shows, chosen as
    // a whole (a click in its text, then Escape) and given a colour from
    // the Swatches panel, takes a flat transparency swatch and lets the
    // page show through; Ctrl+Z takes it back. (Text chosen inside the
    // frame would take the colour as its highlight instead.)
    const QRect shownText = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(shownText.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    const QRect swatchGrid = program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg"));
    ASSERT_FALSE(swatchGrid.isEmpty()) << "the Swatches panel is in front of its group";
    ASSERT_TRUE(program.Click(QPoint(swatchGrid.left() + 30, swatchGrid.top() + 10)));
    const QImage coloured = SettledView(program);
    Keep(coloured, QStringLiteral("9-swatch-colour"));
    const QRect tint = program.ControlRect(24767, QStringLiteral("CSwatchPropertiesDlg"));
    ASSERT_FALSE(tint.isEmpty());
    ASSERT_TRUE(program.Click(QPoint(tint.right() - 16, tint.bottom() + 18)));
    SettledView(program);
    const QRect swatches = program.ControlRect(31157, QStringLiteral("COpacityPropertiesDlg"));
    ASSERT_FALSE(swatches.isEmpty()) << "the Transparency tab comes to the front";
    // A swatch of the third row: about half see-through.
    ASSERT_TRUE(program.Click(QPoint(swatches.left() + swatches.width() / 2, swatches.top() + 48)));
    const QImage seeThrough = SettledView(program);
    Keep(seeThrough, QStringLiteral("9-transparency-swatch"));
    EXPECT_GT(ChangedPixels(seeThrough, coloured), 200) << "the coloured objects let the page show through";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage opaqueAgain = SettledView(program);
    Keep(opaqueAgain, QStringLiteral("9-transparency-swatch-undone"));
    // A caret left blinking may show in either image (up to 75 pixels).
    EXPECT_LT(ChangedPixels(opaqueAgain, coloured), 150) << "Ctrl+Z makes them opaque again";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    ObjectStylesStep(program, window, DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers));
    if (HasFatalFailure())
        return;

    // Insert > Web Object > Rollover: the normal picture chosen through
    // the picture chooser, OK, and a click on the page places the
    // rollover showing it there; Ctrl+Z takes it away again.
    const QString rolloverPicture = dir.File(QStringLiteral("button.png"));
    {
        QImage button(60, 30, QImage::Format_RGB32);
        button.fill(QColor(200, 40, 40));
        ASSERT_TRUE(button.save(rolloverPicture));
    }
    const QImage beforeRollover = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    // "r" first reaches Rollover, the first of the items it marks.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("r"), QStringLiteral("Return")}));
    const QString rolloverDialog = program.WaitForWindow(QStringLiteral("^Rollover Graphic$"));
    ASSERT_FALSE(rolloverDialog.isEmpty()) << "the item asks for the rollover\n"
                                           << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(rolloverDialog, {QStringLiteral("alt+b")}));
    const QString pictureDialog = program.WaitForWindow(QStringLiteral("^Import Picture$"));
    ASSERT_FALSE(pictureDialog.isEmpty()) << "Browse asks for the picture";
    ASSERT_TRUE(program.Type(pictureDialog, rolloverPicture));
    ASSERT_TRUE(program.Keys(pictureDialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Import Picture$")));
    ASSERT_TRUE(program.Keys(rolloverDialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Rollover Graphic$"))) << "OK takes the rollover";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << "the rollover waits to be placed";
    const QPoint rolloverCorner(kRulers + 300, kRulers + 60);
    ASSERT_TRUE(program.ClickInView(rolloverCorner));
    const QImage withRollover = SettledView(program);
    Keep(withRollover, QStringLiteral("9-rollover"));
    const QRect rolloverArea(rolloverCorner + QPoint(5, 5), QSize(30, 15));
    EXPECT_GT(ChangedPixels(withRollover.copy(rolloverArea), beforeRollover.copy(rolloverArea)), 200)
        << "the rollover shows its picture where it was placed";
    ImageExportOptionsStep(program, window);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage rolloverUndone = SettledView(program);
    Keep(rolloverUndone, QStringLiteral("9-rollover-undone"));
    EXPECT_LT(ChangedPixels(rolloverUndone.copy(rolloverArea), beforeRollover.copy(rolloverArea)), 20)
        << "Ctrl+Z takes the rollover away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    YoutubeStep(program, window);
    if (HasFatalFailure())
        return;

    SiteSearchBoxStep(program, window);
    if (HasFatalFailure())
        return;

    FlashStep(program, window, dir.File(QStringLiteral("road-movie.swf")));
    if (HasFatalFailure())
        return;

    AnimatedMarqueeStep(program, window);
    if (HasFatalFailure())
        return;

    QImage beforeCode;
    HtmlCodeStep(program, window, beforeCode);
    if (HasFatalFailure())
        return;

    // New with a site open: a second site window.
    // Published again: modified again. The dialog keeps "Publish All Pages".
    PublishToFolder(program, window, dir.File(QStringLiteral("published-again")), false);
    if (HasFatalFailure())
        return;
    HtmlCodeUndoStep(program, window, dir.File(QStringLiteral("published-again")), beforeCode);
    MergedPicturesStep(dir.File(QStringLiteral("published-again")));
    if (HasFatalFailure())
        return;

    // Ctrl+A, a key of the page's shortcuts that no menu item carries,
    // selects every object of the page: their handles show.
    const QImage beforeSelectAll = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage allSelected = SettledView(program);
    Keep(allSelected, QStringLiteral("9-select-all"));
    EXPECT_GT(ChangedPixels(allSelected, beforeSelectAll), 60) << "Ctrl+A shows every object's handles";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    ConnectorFlyoutStep(program, window);
    if (HasFatalFailure())
        return;

    HyperlinkStep(program, window, dir.File(QStringLiteral("published-again")),
                  dir.File(QStringLiteral("published-linked")));
    if (HasFatalFailure())
        return;

    ExitDiscardingChanges(program, window);
}




// The road's site on its third page: navigation bars placed, previewed and
// edited through an option's row; logos inserted from the gallery.
TEST(Road, NavigationBarsAndLogosArePlaced)
{
    RunOnTheRoadSite(
        RoadSiteView::ThirdPage,
        {[](RoadProgram& program, const QString& window, TempDir&) { InsertNavigationBar(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) {
             NavigationBarPreviewStep(program, window);
         },
         [](RoadProgram& program, const QString& window, TempDir&) {
             NavigationBarOptionEditorStep(program, window);
         },
         [](RoadProgram& program, const QString& window, TempDir&) { InsertLogoStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) { LogoGalleryStep(program, window); }},
        true);
}

// The road's site on its third page: print preview, printer sheets, the
// multi-page grid and the layer preview.
TEST(Road, PagesAndLayersShowInPreviews)
{
    RunOnTheRoadSite(
        RoadSiteView::ThirdPage,
        {[](RoadProgram& program, const QString& window, TempDir&) { PrintPreviewStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) { MultisheetStep(program, window); },
         [](RoadProgram& program, const QString&, TempDir&) { MultiPageStep(program); },
         [](RoadProgram& program, const QString& window, TempDir&) { LayerPreviewStep(program, window); }});
}

// The road's site on its third page: calendars with events, the form
// wizard, the Site Manager's pages and the site checker's fix.
TEST(Road, CalendarsFormsAndTheSiteManager)
{
    RunOnTheRoadSite(
        RoadSiteView::ThirdPage,
        {[](RoadProgram& program, const QString& window, TempDir&) {
             SiteManagerSearchEngineStep(program, window);
         },
         [](RoadProgram& program, const QString& window, TempDir&) {
             QImage withoutEvents;
             CalendarStep(program, window, &withoutEvents);
             if (!HasFatalFailure())
                 CalendarEventsStep(program, window, withoutEvents);
         },
         [](RoadProgram& program, const QString& window, TempDir&) { FormWizardStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) { SiteManagerTextStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) {
             SiteManagerHyperlinkStep(program, window);
         },
         [](RoadProgram& program, const QString& window, TempDir& dir) {
             SiteCheckerFixStep(program, window, dir.Path());
         }});
}

// File > Publish to Disk Folder of a site whose first page asks for a file
// name no site may use: the summary lists the warning; choosing it enables
// Edit, which shows the page and opens its Page Properties; Escape closes
// the sheet and then the summary, the site as it was.
void PublishingWarningEditStep(RoadProgram& program, const QString& window, const QString& folder)
{
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    if (::testing::Test::HasFatalFailure())
        return;
    program.GrabView();
    // The summary stands on the main window, which names the owner of its
    // controls: they are found by their ids alone, which only it carries.
    const QRect list = program.ControlRect(27303);
    ASSERT_FALSE(list.isEmpty()) << "the summary lists the warnings";
    // The first row, below the list's header.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 40, list.top() + 30)));
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(24842).isEmpty()) << "the page's warning can be edited";
    ASSERT_TRUE(program.ClickControl(24842));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Page Properties"));
    ASSERT_FALSE(sheet.isEmpty()) << "Edit opens the page's sheet\n" << program.VisibleWindows().toStdString();
    Keep(program.GrabView(), QStringLiteral("12-warning-edit"));
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Properties"))) << "Escape closes the sheet";
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Web Site Publishing$")).isEmpty()) << "the summary stays";
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    EXPECT_FALSE(QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty()) << "the site was written";
}

TEST(Road, APublishingWarningLeadsToItsEditor)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/warned.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithRefusedPageName(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("warned"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    PublishingWarningEditStep(program, window, dir.File(QStringLiteral("published")));
    if (HasFatalFailure())
        return;
    // Publishing recorded its time: Exit asks, and No leaves the file.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

// A site whose page holds a picture calendar: End selects it (the last
// object of the page), Return opens the calendar wizard, December chosen
// on the date step and Finish through the steps shows December on the
// page, and Ctrl+Z gives January back.
void PictureCalendarWizardStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("End")}));
    const QImage before = SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "CalendarObjectTool") << "the selected calendar's own tool";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Calendar Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "Return opens the calendar wizard\n" << program.VisibleWindows().toStdString();
    constexpr unsigned kNext = 12324, kFinish = 12325, kDecember = 24613;
    for (int step = 1; step < 6; ++step) {
        program.Settle(500);
        program.GrabView();
        if (step == 2) {
            ASSERT_TRUE(program.ClickControl(kDecember)) << "the date step lists the months";
        }
        ASSERT_TRUE(program.ClickControl(kNext)) << "Next shows on step " << step;
    }
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kFinish)) << "Finish shows on the last step";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Wizard$"))) << "Finish closes the wizard";
    const QImage edited = SettledView(program);
    Keep(edited, QStringLiteral("9-picture-calendar"));
    EXPECT_GT(ChangedPixels(PageArea(edited), PageArea(before)), 200) << "the calendar shows December";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-picture-calendar-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 20) << "Ctrl+Z gives January back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Set User Details (its button) on a site with a table calendar: the sheet's
// calendar page, "Next year" and Update move the calendar to next year
// (its title changes), and Ctrl+Z gives it its year back.
void UserDetailsCalendarYearStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect item = program.ButtonRect(35265);
    ASSERT_FALSE(item.isEmpty()) << "Set User Details is offered for a site with calendars";
    ASSERT_TRUE(program.Click(item.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^User Details$"));
    ASSERT_FALSE(sheet.isEmpty()) << "the user-details sheet opens\n" << program.VisibleWindows().toStdString();
    program.Settle(500);
    program.GrabView();
    const QRect next = program.ControlRect(25815);
    ASSERT_FALSE(next.isEmpty()) << "the calendar page offers next year";
    ASSERT_TRUE(program.Click(QPoint(next.left() + 7, next.center().y())));
    program.Settle(300);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1)) << "Update";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^User Details$"))) << "Update closes the sheet";
    const QImage moved = SettledView(program);
    Keep(moved, QStringLiteral("9-user-details-calendar"));
    EXPECT_GT(ChangedPixels(PageArea(moved), PageArea(before)), 20) << "the calendar shows next year";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 20) << "Ctrl+Z gives the year back";
}

TEST(Road, APictureCalendarIsEditedThroughTheWizard)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/calendar.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithPictureCalendar(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("calendar"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    PictureCalendarWizardStep(program, window);
    if (HasFatalFailure())
        return;
    UserDetailsCalendarYearStep(program, window);
    if (HasFatalFailure())
        return;
    // Exit; should it ask about changes, No leaves the file.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 5000);
    if (!question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

// Tools > File Manager opens the Site Manager on its Files page; Tab and
// the sound's name pick the row of the page's background sound, whose
// Modify leads to that page's Page Properties; Escape closes the sheet and
// then the Site Manager.
void FilesPageSoundStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    program.GrabView();
    const QRect item = program.ButtonRect(35245);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the File Manager";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the File Manager opens the Site Manager";
    SettledView(program);
    // Modify is listed once enabled: the root row, chosen at first, leads
    // nowhere.
    constexpr unsigned kModify = 26696;
    EXPECT_TRUE(program.ControlRect(kModify).isEmpty()) << "a folder has no source to modify";
    // Tab from the page tree into the file tree, where typing picks a row.
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.Type(manager, QStringLiteral("tune")));
    Keep(SettledView(program), QStringLiteral("13-files-sound"));
    ASSERT_FALSE(program.ControlRect(kModify).isEmpty()) << "the sound's row leads to its source";
    ASSERT_TRUE(program.ClickControl(kModify));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Page Properties"));
    ASSERT_FALSE(sheet.isEmpty()) << "the sound's row leads to its page\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Properties"))) << "Escape closes the sheet";
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Site Manager$")).isEmpty()) << "the Site Manager stays";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
}

TEST(Road, TheFilesPageListsABackgroundSound)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/sounding.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithBackgroundSound(fixture, dir.File(QStringLiteral("given/tune.wav"))));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("sounding"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    FilesPageSoundStep(program, window);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    // Opening the Files page gives objects their HTML ids, which may ask
    // about saving; No leaves the file.
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

// The road's site on its own: page 2's boxes take a pasted look and a drag.
TEST(Road, PageTwoBoxesTakeAPastedLookAndADrag)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PasteFormatAndDragStep(program, window);
                     }});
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

// Page 2's objects, all selected, lined up on their left edges through
// Arrange > Align Objects; Ctrl+Z puts the upper box back.
void AlignObjectsStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kLower = kPageTwoLower;
    constexpr QRgb kUpper = kPageTwoUpper;
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kUpper);
    const QRect lower = ColourBox(before, kLower);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_LT(lower.left(), upper.left() - 10) << "the lower box stands further left";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+a")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("a")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Align Objects$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Arrange > Align Objects shows its dialog\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+l")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Align Objects$"))) << "OK closes it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage aligned = SettledView(program);
    Keep(aligned, QStringLiteral("13-aligned-left"));
    // Ctrl+A took the page's text frame too: all three line up on the
    // leftmost edge.
    const QRect upperAligned = ColourBox(aligned, kUpper);
    EXPECT_LT(upperAligned.left(), upper.left() - 10) << "the upper box moved left";
    EXPECT_LE(std::abs(upperAligned.left() - ColourBox(aligned, kLower).left()), 1)
        << "both boxes stand on one left edge";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("13-align-undone"));
    EXPECT_EQ(ColourBox(undone, kUpper), upper) << "Ctrl+Z puts the box back";
}

// The upper box copied by Edit > Replicate with its settings as they come
// (a two by two grid): three more boxes of its colour; Ctrl+Z takes them away.
void ReplicateStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kUpper = qRgb(0xD0, 0xF0, 0xA0);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect upper = ColourBox(before, kUpper);
    ASSERT_GT(upper.width(), 20);
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    // "i" is shared with Image Export Options below it: it picks the first.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i"), QStringLiteral("Return")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Replicate$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Edit > Replicate shows its dialog\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Replicate$"))) << "OK closes it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage copied = SettledView(program);
    Keep(copied, QStringLiteral("13-replicated"));
    const QRect all = ColourBox(copied, kUpper);
    EXPECT_GT(all.width(), upper.width() * 3 / 2) << "copies stand right of the box";
    EXPECT_GT(all.height(), upper.height() * 3 / 2) << "and below it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("13-replicate-undone"));
    EXPECT_EQ(ColourBox(undone, kUpper), upper) << "one Ctrl+Z takes every copy away";
}

TEST(Road, PageTwoBoxesLineUpAndReplicate)
{
    RunOnTheRoadSite(
        RoadSiteView::FirstPage,
        {[](RoadProgram& program, const QString& window, TempDir&) { AlignObjectsStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) { ReplicateStep(program, window); }});
}

namespace {

// The form flyout's "&Standard Form Object" lists the shipped library of
// standard form objects; OK takes the first one to the form tool, a click
// places it and it shows; Ctrl+Z takes it away again.
void StandardFormObjectStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect formFlyout = program.ButtonRect(35355);
    ASSERT_FALSE(formFlyout.isEmpty()) << "the Standard Objects bar shows the form flyout";
    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect standardItem = program.ButtonRect(35365);
    ASSERT_FALSE(standardItem.isEmpty()) << "the flyout lists the standard form objects";
    ASSERT_TRUE(program.Click(standardItem.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Insert Standard Form Object$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the item opens the library\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(27503).isEmpty()) << "the dialog shows its list";
    // The first entry is chosen; Return is OK.
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert Standard Form Object$")))
        << "OK takes the chosen object (an empty library keeps the dialog open)";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "WebFormTool") << "the chosen object goes to the form tool";
    const QPoint corner(kRulers + 300, kRulers + 150);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-standard-form-object"));
    const QRect area(corner, QSize(120, 60));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 100) << "the object shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the object away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The form wizard started from a standard form: the start page's standard
// choice, the library's first form, its rows on the contents page, Finish;
// a click places the built form and it shows; Ctrl+Z takes it away.
void StandardFormThroughTheWizardStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect formFlyout = program.ButtonRect(35355);
    ASSERT_FALSE(formFlyout.isEmpty()) << "the Standard Objects bar shows the form flyout";
    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect wizardItem = program.ButtonRect(35372);
    ASSERT_FALSE(wizardItem.isEmpty()) << "the flyout lists the form wizard";
    ASSERT_TRUE(program.Click(wizardItem.center()));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Form Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "the item opens the form wizard\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    constexpr unsigned kNext = 0x3024;
    constexpr unsigned kFinish = 0x3025;
    ASSERT_TRUE(program.ClickControl(27524)) << "the start page offers the standard forms";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kNext)) << "the standard choice goes on to the library's forms";
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(27503).isEmpty()) << "the standard page lists the library's forms";
    ASSERT_TRUE(program.ClickControl(kNext)) << "the chosen form goes on to its contents";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kNext)) << "the contents go on to the submission page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kFinish));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Form Wizard$"))) << "Finish closes the wizard";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "WebFormTool") << "the built form goes to the form tool";
    const QPoint corner(kRulers + 300, kRulers + 150);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-standard-form-wizard"));
    const QRect area(corner, QSize(160, 120));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 300) << "the standard form shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the form away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

} // namespace

TEST(Road, AStandardFormObjectComesFromTheShippedLibrary)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                                                   StandardFormObjectStep(program, window);
                                               },
                                               [](RoadProgram& program, const QString& window, TempDir&) {
                                                   StandardFormThroughTheWizardStep(program, window);
                                               }});
}

// Insert > Picture > Select Source offers the scanner library's test device
// and Return chooses it; Insert > Picture > Acquire scans its page (a grid
// of 10 mm squares), which waits in the placing tool: a click puts it on the
// page and Ctrl+Z takes it away.
static void ScanStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("s")}));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Select Source$"));
    ASSERT_FALSE(chooser.isEmpty()) << "the item lists the scanners\n"
                                    << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Source$"))) << "Return chooses the device";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("a")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Scanning$"))) << "the scan ends by itself";
    ASSERT_TRUE(program.WaitForWindow(QStringLiteral("^Tessary$"), 1000).isEmpty())
        << "no message: " << program.VisibleWindows().toStdString();
    // The grid's lines cross the area at any zoom the road uses.
    PlaceThenUndo(program, window, before, QPoint(kRulers + 320, kRulers + 200), QRect(2, 2, 60, 60), 200,
                  QStringLiteral("14-scan"), "the scanned page");
}

// The road's site and the scanner library's test device, named by the
// program's SANE_CONFIG_DIR.
TEST(Road, AScannedPageIsPlacedAndTakenBack)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    const QString sane = dir.File(QStringLiteral("sane"));
    ASSERT_TRUE(QDir().mkpath(sane));
    for (const auto& [name, text] : {std::pair<const char*, QByteArray>{"dll.conf", "test\n"},
                                     {"test.conf", "number_of_devices 1\nresolution 50.0\nbr_x 80.0\nbr_y 100.0\n"
                                                   "test-picture \"Grid\"\n"}}) {
        QFile file(QDir(sane).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The program takes this process's environment when it is made.
    const QByteArray was = qgetenv("SANE_CONFIG_DIR");
    qputenv("SANE_CONFIG_DIR", sane.toLocal8Bit());
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    if (was.isEmpty())
        qunsetenv("SANE_CONFIG_DIR");
    else
        qputenv("SANE_CONFIG_DIR", was);
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    ScanStep(program, window);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

// The picture of the colour shows on the page; Escape and one Ctrl+Z take
// it away again.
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

// Insert > Picture > From File: the file typed into the picture dialog
// goes to the placing tool, a click puts it on the page, and Ctrl+Z takes
// it away again.
void InsertPictureFromFileStep(RoadProgram& program, const QString& window, const QString& picture,
                               QRgb colour)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(ColourBox(before, colour).isEmpty()) << "the picture's colour is not on the page yet";
    PlacePictureFromFile(program, window, picture);
    if (::testing::Test::HasFatalFailure())
        return;
    PictureShownThenUndone(program, window, colour, QStringLiteral("12-picture"));
}

// Edit > Delete Page... asks which page goes; Cancel leaves the site as it
// was (the page still shows).
void DeletePageCancelledStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("d")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Delete Page$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Delete Page asks first\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Delete Page$")));
    const QImage after = SettledView(program);
    Keep(after, QStringLiteral("12-delete-page-cancelled"));
    EXPECT_EQ(after, before) << "Cancel deletes nothing";
}

TEST(Road, APictureFromAFileIsPlacedAndTakenBackAndDeletePageIsCancelled)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    constexpr QRgb kPicture = qRgb(0x20, 0x90, 0x40);
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(kPicture);
    const QString picture = dir.File(QStringLiteral("road-picture.png"));
    ASSERT_TRUE(image.save(picture, "PNG"));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    InsertPictureFromFileStep(program, window, picture, kPicture);
    if (HasFatalFailure())
        return;
    DeletePageCancelledStep(program, window);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

// Page 2's upper box: Tools > Convert to Curves makes it a curve in the same
// place and colour, which the curve edit tool takes; its top-left node is
// dragged out; Ctrl+Z takes the drag back, Ctrl+Z again the conversion.
void ConvertToCurvesStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kUpper = qRgb(0xD0, 0xF0, 0xA0);
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Prior"), QStringLiteral("Prior"), QStringLiteral("Prior"),
                                      QStringLiteral("Next")}));
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("12-box"));
    const QRect upper = ColourBox(before, kUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("v")}));
    const QImage converted = SettledView(program);
    Keep(converted, QStringLiteral("12-converted"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "PolyCurveEditTool") << "the new curve is edited by its nodes";
    const QRect curve = ColourBox(converted, kUpper);
    EXPECT_LE(std::abs(curve.left() - upper.left()) + std::abs(curve.top() - upper.top()), 2)
        << "the curve stands where the box stood";
    EXPECT_LE(std::abs(curve.width() - upper.width()) + std::abs(curve.height() - upper.height()), 2);

    const QPoint node = program.ViewRect().topLeft() + upper.topLeft();
    ASSERT_TRUE(program.Drag(node, node - QPoint(40, 40)));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("12-node-dragged"));
    const QRect grown = ColourBox(dragged, kUpper);
    EXPECT_LT(grown.top(), upper.top() - 20) << "the dragged node takes the outline up";
    EXPECT_LT(grown.left(), upper.left() - 20) << "and to the left";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage nodeBack = SettledView(program);
    Keep(nodeBack, QStringLiteral("12-node-undone"));
    const QRect again = ColourBox(nodeBack, kUpper);
    EXPECT_LE(std::abs(again.left() - upper.left()) + std::abs(again.top() - upper.top()), 2)
        << "Ctrl+Z puts the node back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage boxBack = SettledView(program);
    Keep(boxBack, QStringLiteral("12-conversion-undone"));
    EXPECT_EQ(ColourBox(boxBack, kUpper), upper) << "Ctrl+Z again gives the box back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
}

TEST(Road, ABoxConvertedToCurvesHasItsNodeDraggedAndBothUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         ConvertToCurvesStep(program, window);
                     }});
}

// A click at the end of the frame's last line and words typed: they show
// after it; Ctrl+Z takes them away again.
void TypeIntoTabbedFrameStep(RoadProgram& program, const QString& window, QRect& text)
{
    const QImage before = SettledView(program);
    // Measured before the frame is selected, whose handles are dark too.
    text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows the frame's text";
    const int line = text.height() / 3;
    ASSERT_TRUE(program.ClickInView(QPoint(text.right() - 1, text.bottom() - line / 2)));
    SettledView(program);
    ASSERT_TRUE(program.Type(window, QStringLiteral(" again")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("12-typed"));
    const QRect after = QRect(text.left(), text.bottom() - line, text.width() + 120, line + 2)
                            .translated(-kRulers, -kRulers);
    EXPECT_GT(DarkPixels(PageArea(typed).copy(after)), DarkPixels(PageArea(before).copy(after)) + 40)
        << "the typed word shows after the last line";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(std::abs(DarkPixels(PageArea(undone).copy(after)) - DarkPixels(PageArea(before).copy(after))), 60)
        << "Ctrl+Z takes the typing away";
}

// The ruler while text is edited: with the caret in the first paragraph of
// the frame the ruler shows its tab stop, which the other paragraphs lack;
// dragging the stop right moves the text after the tab with it, and Ctrl+Z
// puts the text back.
void RulerTabDragStep(RoadProgram& program, const QString& window, const QRect& text)
{
    const QImage before = SettledView(program);
    ASSERT_FALSE(text.isEmpty()) << "the view shows the frame's text";
    const int line = text.height() / 3;
    // The ruler of a paragraph without stops, then of the tabbed one.
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 4, text.top() + line + line / 2)));
    const QImage plainRuler = SettledView(program).copy(0, 0, before.width(), kRulers);
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 4, text.top() + line / 2)));
    const QImage clicked = SettledView(program);
    Keep(clicked, QStringLiteral("12-ruler-tab-before"));
    const QImage tabbedRuler = clicked.copy(0, 0, before.width(), kRulers);
    // The stop's stroke: the leftmost column of the ruler's marker strip
    // that differs between the two.
    int stroke = -1;
    for (int x = kRulers; x < tabbedRuler.width() && stroke < 0; ++x)
        for (int y = 12; y < 20; ++y)
            if (tabbedRuler.pixel(x, y) != plainRuler.pixel(x, y)) {
                stroke = x;
                break;
            }
    ASSERT_GE(stroke, 0) << "the ruler shows the first paragraph's tab stop";
    Keep(plainRuler, QStringLiteral("12-ruler-plain"));
    Keep(tabbedRuler, QStringLiteral("12-ruler-tabbed"));
    EXPECT_GT(stroke, text.left()) << "the stop stands inside the column";

    const QPoint origin = program.ViewRect().topLeft();
    ASSERT_TRUE(program.Drag(origin + QPoint(stroke, 16), origin + QPoint(stroke + 60, 16)));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("12-ruler-tab-dragged"));
    const QRect firstLine = QRect(text.left(), text.top(), text.width() + 80, line).translated(-kRulers, -kRulers);
    const int moved = ChangedPixels(PageArea(dragged).copy(firstLine), PageArea(clicked).copy(firstLine));
    EXPECT_GT(moved, 100) << "the words after the tab follow the stop";
    const QRect otherLines = QRect(text.left(), text.top() + line + 2, text.width(), 2 * line - 4)
                                 .translated(-kRulers, -kRulers);
    EXPECT_LT(ChangedPixels(PageArea(dragged).copy(otherLines), PageArea(clicked).copy(otherLines)), 20)
        << "the paragraphs without the stop stay";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("12-ruler-tab-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone).copy(firstLine), PageArea(clicked).copy(firstLine)), moved / 4)
        << "Ctrl+Z puts the words back in one step";
    // A click on the empty page below leaves nothing selected.
    ASSERT_TRUE(program.ClickInView(QPoint(text.left(), text.bottom() + 300)));
    SettledView(program);
}

// The program on a site of its own whose first page holds the frame of
// tabbed text (WriteSiteWithTabbedText), its view grabbed once.
struct TabbedSiteRun
{
    TabbedSiteRun(const RoadDisplay& display, TempDir& dir)
        : fixture(dir.File(QStringLiteral("given/tabbed.tsy"))), program(display, dir.File(QStringLiteral("home")))
    {
    }
    QString fixture;
    RoadProgram program;
    QString window;
};

void StartOnTabbedSite(TabbedSiteRun& run)
{
    QDir().mkpath(QFileInfo(run.fixture).path());
    ASSERT_TRUE(WriteSiteWithTabbedText(run.fixture));
    ASSERT_TRUE(run.program.Start({run.fixture}));
    run.window = run.program.WaitForWindow(QStringLiteral("tabbed"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(run.window.isEmpty()) << run.program.GetErrors().toStdString();
    run.program.GrabView();
}

// Text typed into a frame, a tab stop dragged on the ruler and undone; then
// a word linked to a page through Insert > Hyperlink and published.
TEST(Road, ARulerTabDragIsUndoneAndALinkedWordIsPublished)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    TabbedSiteRun run(display, dir);
    StartOnTabbedSite(run);
    if (HasFatalFailure())
        return;
    RoadProgram& program = run.program;
    const QString& window = run.window;
    QRect text;
    TypeIntoTabbedFrameStep(program, window, text);
    if (HasFatalFailure())
        return;
    RulerTabDragStep(program, window, text);
    if (HasFatalFailure())
        return;
    // Once published, the next publish keeps "Publish All Pages".
    PublishToFolder(program, window, dir.File(QStringLiteral("published")), false);
    if (HasFatalFailure())
        return;
    PublishToFolder(program, window, dir.File(QStringLiteral("published-all")), false);
    if (HasFatalFailure())
        return;
    HyperlinkStep(program, window, dir.File(QStringLiteral("published-all")), dir.File(QStringLiteral("linked")));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

// Typed with Caps Lock on by mistake: "hELLO" and a space become "Hello "
// and Caps Lock goes off, so the next letter comes small. Exit saves the
// site, whose text then holds the corrected word.
TEST(Road, AWordTypedWithCapsLockOnIsCorrectedAndCapsLockGoesOff)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    TabbedSiteRun run(display, dir);
    StartOnTabbedSite(run);
    if (HasFatalFailure())
        return;
    RoadProgram& program = run.program;
    const QString& window = run.window;
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows the frame's text";
    const int line = text.height() / 3;
    ASSERT_TRUE(program.ClickInView(QPoint(text.right() - 1, text.bottom() - line / 2)));
    SettledView(program);
    // Shift with Caps Lock on gives the small letter.
    ASSERT_TRUE(program.KeysKeepingLocks(window, {QStringLiteral("Caps_Lock"), QStringLiteral("space"),
                                                  QStringLiteral("shift+h"), QStringLiteral("e"), QStringLiteral("l"),
                                                  QStringLiteral("l"), QStringLiteral("o"), QStringLiteral("space"),
                                                  QStringLiteral("x")}));
    Keep(SettledView(program), QStringLiteral("caps-lock-corrected"));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 10000);
    ASSERT_FALSE(question.isEmpty()) << "Exit asks whether to save the typed text\n"
                                     << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
    const QString saved = StoryTextOfSite(run.fixture);
    EXPECT_TRUE(saved.contains(QStringLiteral("morning Hello x"))) << saved.toStdString();
    EXPECT_FALSE(saved.contains(QStringLiteral("hELLO"))) << saved.toStdString();
}

// Edit > Delete Page on the second page asks in "Delete Page"; Yes takes the
// page away (the view shows another) and Ctrl+Z brings it back. Tools > Font
// Manager opens the Site Manager on its Font page: a click on the first
// font, Substitutions opens the font mapper (Escape leaves it), and Close
// ends the Site Manager.
void SiteManagerDeletePageAndFontsStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+Next")}));
    const QImage second = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect item = program.ButtonRect(34153);
    ASSERT_FALSE(item.isEmpty()) << "the Edit menu offers Delete Page";
    ASSERT_TRUE(program.Click(item.center()));
    const QString question = program.WaitForWindow(QStringLiteral("^Delete Page$"));
    ASSERT_FALSE(question.isEmpty()) << "Delete Page asks first\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")})) << "Yes";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Delete Page$")));
    const QImage deleted = SettledView(program);
    Keep(deleted, QStringLiteral("sitemgr-page-deleted"));
    EXPECT_GT(ChangedPixels(deleted, second), 200) << "another page shows in place of the deleted one";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage restored = SettledView(program);
    EXPECT_LT(ChangedPixels(restored, second), 200) << "Ctrl+Z brings the page back";

    const QString fonts = OpenSiteManagerFromTools(program, window, 35247, "Font Manager");
    ASSERT_FALSE(fonts.isEmpty());
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "the Font page shows its fonts";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    SettledView(program);
    const QString before = program.VisibleWindows();
    ASSERT_TRUE(program.ClickControl(26696)) << "Substitutions";
    program.Settle(1000);
    // The mapper is titled with the font's name.
    const QString withMapper = program.VisibleWindows();
    EXPECT_GT(withMapper.count(QLatin1Char(',')), before.count(QLatin1Char(',')))
        << "Substitutions opens the font mapper\n" << withMapper.toStdString();
    // The mapper is the active window; Escape cancels it.
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Escape")}));
    program.Settle(1000);
    EXPECT_EQ(program.VisibleWindows(), before) << "Escape leaves the mapper";
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Site Manager$"), 3000).isEmpty())
        << "and the Site Manager stays open";
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager\n"
                                                                            << program.VisibleWindows().toStdString();
}

TEST(Road, APageIsDeletedAndBackAndTheFontPageCloses)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         SiteManagerDeletePageAndFontsStep(program, window);
                     }});
}

namespace {

// The white of the page in the view: fewer pixels for a narrower page.
int WhitePixels(const QImage& image)
{
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    return white;
}

// File > Page Setup: the width typed as 300 pixels for every page and OK
// make the page narrower; Ctrl+Z gives it its width back.
void PageSetupNarrowerAndUndoneStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const int whiteBefore = WhitePixels(PageArea(before));
    ASSERT_GT(whiteBefore, 1000) << "the page shows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("u")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Page Setup$"));
    ASSERT_FALSE(dialog.isEmpty()) << "File > Page Setup shows its dialog\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(27592)) << "the width edit";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("300")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Setup$"))) << "OK closes it";
    const QImage narrower = SettledView(program);
    Keep(narrower, QStringLiteral("14-page-setup-narrower"));
    EXPECT_LT(WhitePixels(PageArea(narrower)), whiteBefore * 9 / 10) << "the page is narrower";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("14-page-setup-undone"));
    EXPECT_NEAR(WhitePixels(PageArea(undone)), whiteBefore, whiteBefore / 50) << "Ctrl+Z gives the width back";
}

// Runs of at least ten pixel columns without text in the rows of the
// box, from its left edge up to the first run as wide as the gap between a
// frame and what stands beside it: the gutters between a frame's columns.
int TextGutters(const QImage& image, const QRect& text)
{
    constexpr int kBeside = 40;
    int gutters = 0;
    int empty = 0;
    for (int x = text.left(); x <= text.right() && empty < kBeside; ++x) {
        bool dark = false;
        for (int y = text.top(); y <= text.bottom() && !dark; ++y)
            dark = qGray(image.pixel(x, y)) < 80;
        empty = dark ? 0 : empty + 1;
        gutters += empty == 10 ? 1 : 0;
    }
    // The run that ended the scan stands beside the frame.
    return empty >= kBeside ? gutters - 1 : gutters;
}

// Format > Frame Setup on the first page's frame of two columns: three
// columns typed into its count and OK lay the words out in three; Ctrl+Z
// gives the two back.
void FrameSetupStep(RoadProgram& program, const QString& window)
{
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage shown = SettledView(program);
    const QRect text = DarkBox(PageArea(shown)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the first page shows its words";
    // A click puts the caret in the words; Escape leaves the frame chosen.
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 40, text.top() + 20)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    // Lines of the frame below its top handles and above the table; the
    // scan starts at their first word.
    const QRect band(text.left(), text.top() + 30, text.width(), 100);
    const QRect words = DarkBox(before.copy(band)).translated(band.topLeft());
    EXPECT_EQ(TextGutters(before, words), 1) << "the words stand in two columns";
    // Frame Setup and Fill share their mnemonic, so F picks the first and
    // Return runs it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("f"), QStringLiteral("Return")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Frame Setup$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Format > Frame Setup shows its dialog\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(24511).isEmpty()) << "the dialog lists the columns";
    ASSERT_TRUE(program.ClickControl(25857)) << "the dialog shows its column count";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("3")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Frame Setup$"))) << "OK closes it";
    const QImage three = SettledView(program);
    Keep(three, QStringLiteral("14-frame-setup-three-columns"));
    EXPECT_EQ(TextGutters(three, words), 2) << "the words stand in three columns";
    EXPECT_GT(ChangedPixels(three, before), 1000) << "the words are laid out again";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("14-frame-setup-undone"));
    EXPECT_LT(ChangedPixels(undone, before), 150) << "Ctrl+Z gives the two columns back";
    EXPECT_EQ(TextGutters(undone, words), 1);
}

} // namespace

TEST(Road, PageSetupMakesThePageNarrowerAndUndoTakesItBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PageSetupNarrowerAndUndoneStep(program, window);
                     }});
}

// Page 2's upper (green) box, chosen with the pointer, takes colours from
// the Colour and Swatches tabs: the Colour tab's picker dragged out of its
// button onto the lower (blue) box gives it the blue, a click in the tab's
// spectrum another colour, and a swatch of the Swatches tab a third; each
// is one step that Ctrl+Z takes back.
void ColourAndSwatchesTabsStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kLower = kPageTwoLower;
    constexpr QRgb kUpper = kPageTwoUpper;
    const QString colourTab = QStringLiteral("CColourPropertiesDlg");
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kUpper);
    const QRect lower = ColourBox(before, kLower);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_GT(lower.width(), 10) << "and the part of the lower box beside it";
    const QPoint onLower(lower.left() + 3, (lower.top() + lower.bottom()) / 2);
    ASSERT_LT(onLower.x(), upper.left() - 10) << "the lower box shows beside the upper one";
    // Whether the upper box shows in its own colour again, where it was.
    const auto upperIsBack = [&](const QImage& image) {
        return ColourBox(image, kUpper).adjusted(-4, -4, 4, 4).contains(upper);
    };
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);

    const QRect tab = program.ButtonRect(38003);
    ASSERT_FALSE(tab.isEmpty()) << "the studio shows the Colour tab";
    ASSERT_TRUE(program.Click(tab.center()));
    SettledView(program);
    const QRect picker = program.ControlRect(31336, colourTab);
    ASSERT_FALSE(picker.isEmpty()) << "the Colour tab comes to the front with its picker";
    const QString toolBefore = program.CurrentTool();
    ASSERT_TRUE(program.Drag(picker.center(), program.ViewRect().topLeft() + onLower));
    const QImage picked = SettledView(program);
    Keep(picked, QStringLiteral("12-colour-picked"));
    EXPECT_TRUE(ColourBox(picked, kUpper).isEmpty()) << "the upper box is green no more";
    EXPECT_TRUE(ColourBox(picked, kLower).contains(upper.center())) << "it takes the lower box's blue";
    EXPECT_EQ(program.CurrentTool(), toolBefore) << "the pick gives the view its tool back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage unpicked = SettledView(program);
    Keep(unpicked, QStringLiteral("12-colour-picked-undone"));
    EXPECT_TRUE(upperIsBack(unpicked)) << "Ctrl+Z gives the upper box its green back";

    const QRect spectrum = program.ControlRect(31337, colourTab);
    ASSERT_FALSE(spectrum.isEmpty()) << "the Colour tab shows its spectrum";
    ASSERT_TRUE(program.Click(QPoint(spectrum.left() + spectrum.width() / 4, spectrum.center().y())));
    program.Settle(700);
    const QImage spectral = SettledView(program);
    Keep(spectral, QStringLiteral("12-colour-spectrum"));
    EXPECT_TRUE(ColourBox(spectral, kUpper).isEmpty()) << "a spectrum colour fills the upper box";
    EXPECT_GT(ChangedPixels(spectral.copy(upper), unpicked.copy(upper)), upper.width() * upper.height() / 2);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage unspectral = SettledView(program);
    EXPECT_TRUE(upperIsBack(unspectral)) << "Ctrl+Z takes the spectrum colour back";

    const QRect swatchesTab = program.ButtonRect(38020);
    ASSERT_FALSE(swatchesTab.isEmpty()) << "the studio shows the Swatches tab";
    ASSERT_TRUE(program.Click(swatchesTab.center()));
    SettledView(program);
    const QRect grid = program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg"));
    ASSERT_FALSE(grid.isEmpty()) << "the Swatches tab comes to the front";
    ASSERT_TRUE(program.Click(QPoint(grid.left() + 30, grid.top() + 10)));
    const QImage swatched = SettledView(program);
    Keep(swatched, QStringLiteral("12-swatch"));
    EXPECT_TRUE(ColourBox(swatched, kUpper).isEmpty()) << "the swatch fills the upper box";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage unswatched = SettledView(program);
    Keep(unswatched, QStringLiteral("12-swatch-undone"));
    EXPECT_TRUE(upperIsBack(unswatched)) << "Ctrl+Z takes the swatch colour back";
}

TEST(Road, PageTwosBoxTakesColoursFromTheColourAndSwatchesTabs)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         ColourAndSwatchesTabsStep(program, window);
                     }});
}

// Ctrl+Z after a step on the road's table changes the area again; then the
// table is left.
void UndoTheTableStep(RoadProgram& program, const QString& window, const QImage& done, const QRect& area,
                      const QString& keepName, const char* what)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, keepName);
    EXPECT_GT(ChangedPixels(undone.copy(area), done.copy(area)), 20) << what;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    SettledView(program);
}

// A table placed on the third page gets three words down its first column;
// Sort on the table's context bar asks in "Sort", whose Order page offers
// the first column and whose Options page the orders; OK puts the words
// in order, and Ctrl+Z gives back the typed order.
void SortTheTableStep(RoadProgram& program, const QString& window)
{
    PlaceTheThirdPagesTable(program, window);
    if (::testing::Test::HasFatalFailure())
        return;
    const QRect tableArea = TheThirdPagesTableArea();
    // The new table is already in its own tool.
    SettledView(program);
    ASSERT_TRUE(program.ClickInView(QPoint(tableArea.left() + 12, tableArea.top() + 8)));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    ASSERT_TRUE(program.Type(window, QStringLiteral("pear")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Down")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("apple")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Down")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("fig")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("sort-typed"));

    const QRect sort = program.ButtonRect(35104);
    ASSERT_FALSE(sort.isEmpty()) << "the table's context bar offers Sort";
    ASSERT_TRUE(program.Click(sort.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Sort$"));
    ASSERT_FALSE(sheet.isEmpty()) << "Sort asks for its keys\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(26725, QStringLiteral("VUIPropSheet")).isEmpty())
        << "the Order page offers the keys";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Sort$"))) << "OK sorts";
    const QImage sorted = SettledView(program);
    Keep(sorted, QStringLiteral("sort-sorted"));
    const QRect firstColumn(tableArea.topLeft(), QSize(tableArea.width() / 3, tableArea.height()));
    EXPECT_GT(ChangedPixels(sorted.copy(firstColumn), typed.copy(firstColumn)), 40)
        << "the words change places";
    UndoTheTableStep(program, window, sorted, firstColumn, QStringLiteral("sort-undone"),
                     "Ctrl+Z gives back the typed order");
}

// The sorted table's first cell: Cell Properties on the context bar opens
// on its Border page. The table came with its format's grid, so the page's
// "None" preset and OK take the cell's edges away; Ctrl+Z draws them again.
void BorderTheCellStep(RoadProgram& program, const QString& window)
{
    const QRect tableArea = TheThirdPagesTableArea();
    // Compared with the table left, so that no cell selection hides the edges.
    const QImage plain = SettledView(program);
    ASSERT_TRUE(program.ClickInView(QPoint(tableArea.left() + 70, tableArea.top() + 8)));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool");
    const QRect properties = program.ButtonRect(35069);
    ASSERT_FALSE(properties.isEmpty()) << "the table's context bar offers Cell Properties";
    ASSERT_TRUE(program.Click(properties.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Cell Properties$"));
    ASSERT_FALSE(sheet.isEmpty()) << "Cell Properties opens\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24351, QStringLiteral("TableCellPropertiesSheet"))) << "the Border page shows its presets";
    SettledView(program);
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Cell Properties$"))) << "OK takes the borders";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    const QImage bordered = SettledView(program);
    Keep(bordered, QStringLiteral("border-none"));
    EXPECT_GT(ChangedPixels(bordered.copy(tableArea), plain.copy(tableArea)), 20) << "the cell's edges change";
    EXPECT_LT(DarkPixels(bordered.copy(tableArea)), DarkPixels(plain.copy(tableArea))) << "the cell's edges are gone";
    UndoTheTableStep(program, window, bordered, tableArea, QStringLiteral("border-undone"), "Ctrl+Z draws them again");
}

TEST(Road, ATableIsSortedAndACellBorderedThroughTheirSheets)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                                                   SortTheTableStep(program, window);
                                               },
                                               [](RoadProgram& program, const QString& window, TempDir&) {
                                                   BorderTheCellStep(program, window);
                                               }});
}

// Insert > Web Object > Popup Rollover: the Normal picture chosen through
// the picture chooser (the Over one follows it), the position dialog opened
// over its picture of the page, OK twice; the rollover shows on the page as
// one step that Ctrl+Z takes back.
void PopupRolloverStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString picture = dir.File(QStringLiteral("popup.png"));
    {
        QImage image(80, 50, QImage::Format_RGB32);
        image.fill(QColor(30, 160, 60));
        ASSERT_TRUE(image.save(picture));
    }
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    // "r" reaches Rollover; below it stands the drawing-program rollover,
    // then the pop-up rollover.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("r"), QStringLiteral("Down"), QStringLiteral("Down"),
                                      QStringLiteral("Return")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Rollover Graphic$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the item asks for the rollover\n" << program.VisibleWindows().toStdString();
    // The dialogs stand over the view, whose class their controls name.
    const QString owner = QStringLiteral("DornelView");
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(26441, owner).isEmpty()) << "the pop-up rollover's own dialog opened";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+b")}));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Import Picture$"));
    ASSERT_FALSE(chooser.isEmpty()) << "Browse asks for the picture";
    ASSERT_TRUE(program.Type(chooser, picture));
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Import Picture$")));

    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26441, owner));
    const QString position = program.WaitForWindow(QStringLiteral("^Rollover Position$"));
    ASSERT_FALSE(position.isEmpty()) << "the position dialog opens\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    const QRect preview = program.ControlRect(31175, owner);
    ASSERT_FALSE(preview.isEmpty()) << "the dialog shows its picture of the page";
    const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("9-popup-position.png")));
    ASSERT_TRUE(program.Keys(position, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Rollover Position$")));
    const QString again = program.WaitForWindow(QStringLiteral("^Rollover Graphic$"));
    ASSERT_FALSE(again.isEmpty()) << "the rollover's dialog shows again";
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1, owner));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Rollover Graphic$"))) << "OK takes the rollover";

    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-popup-rollover"));
    EXPECT_GT(ChangedPixels(placed, before), 400) << "the rollover's pictures show on the page";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-popup-rollover-undone"));
    EXPECT_LT(ChangedPixels(undone, before), 20) << "one Ctrl+Z takes the rollover away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

TEST(Road, APopupRolloverIsPlacedThroughItsTwoDialogsAndTakenBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         PopupRolloverStep(program, window, dir);
                     }});
}

// The road's site on its third page: a navigation bar's option is typed in
// its row while the focus goes to the main window and back (as when the
// user switches programs); the row keeps its editor and takes the keys.
TEST(Road, ANavigationBarOptionRowKeepsItsEditorAcrossAWindowSwitch)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         NavigationBarOptionEditorStep(program, window, true);
                     }});
}

// A site whose first page holds a drop-down list bar: the bar is edited in
// the legacy sheet and the edit undone.
TEST(Road, AListNavigationBarIsEditedInTheLegacySheet)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/road-listbar.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithListNavigationBar(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    LegacyNavigationBarSheetStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, AFrameTakesThreeColumnsFromFrameSetupAndUndoesThem)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir&) { FrameSetupStep(program, window); }});
}

// The tabbed line holds a named anchor that a bookmark links to: the line
// selected and Delete asks first. No keeps the line; Yes takes it, with the
// bookmark, in one step that Ctrl+Z gives back.
void BookmarkedAnchorDeleteStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows the frame's text";
    const int line = text.height() / 3;
    const QRect firstLine = QRect(text.left(), text.top(), text.width(), line).translated(-kRulers, -kRulers);
    const int shown = DarkPixels(PageArea(before).copy(firstLine));
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 2, text.top() + line / 2)));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Home"), QStringLiteral("shift+End")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Delete")}));
    QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 5000);
    ASSERT_FALSE(question.isEmpty()) << "Delete asks about the bookmark\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Tessary$")));
    const QImage kept = SettledView(program);
    Keep(kept, QStringLiteral("bookmark-delete-kept"));
    EXPECT_GT(DarkPixels(PageArea(kept).copy(firstLine)), shown / 2) << "No keeps the line";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Delete")}));
    question = program.WaitForWindow(QStringLiteral("^Tessary$"), 5000);
    ASSERT_FALSE(question.isEmpty()) << "Delete asks again";
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Tessary$")));
    const QImage deleted = SettledView(program);
    Keep(deleted, QStringLiteral("bookmark-delete-yes"));
    EXPECT_LT(DarkPixels(PageArea(deleted).copy(firstLine)), shown / 4) << "Yes takes the line";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("bookmark-delete-undone"));
    EXPECT_GT(DarkPixels(PageArea(undone).copy(firstLine)), shown / 2) << "Ctrl+Z gives the line back";
}

TEST(Road, DeletingTextWithABookmarkedAnchorAsksFirst)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/anchored.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithBookmarkedAnchor(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("anchored"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    BookmarkedAnchorDeleteStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

// Insert > Web Object > YouTube Video, placed on the first page: a double
// click on the placed video opens its dialog again; Escape leaves it as it
// was, and Ctrl+Z takes the video away.
void WebObjectDoubleClickStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QString title = QStringLiteral("^Embed YouTube Video$");
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("y")}));
    const QString dialog = program.WaitForWindow(title);
    ASSERT_FALSE(dialog.isEmpty()) << "the item asks for the video\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("http://www.youtube.com/watch?v=oGKQZY-uHMI")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(title));
    SettledView(program);
    // Below the page's table, where no other object lies.
    const QPoint corner(kRulers + 150, kRulers + 560);
    ASSERT_TRUE(program.ClickInView(corner));
    PreviewMadeOnce(program);
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-doubleclick-placed"));

    // The middle of the placeholder's new red.
    QRect red;
    for (int y = 0; y < placed.height(); ++y)
        for (int x = 0; x < placed.width(); ++x)
            if (const QColor c = placed.pixelColor(x, y); c.red() > 170 && c.green() < 90 && c.blue() < 90 &&
                                                          placed.pixel(x, y) != before.pixel(x, y))
                red |= QRect(x, y, 1, 1);
    ASSERT_FALSE(red.isEmpty()) << "the placeholder shows";
    const QRect area = red.adjusted(5, 5, -5, -5);
    ASSERT_TRUE(program.DoubleClickInView(red.center()));
    const QString again = program.WaitForWindow(title);
    ASSERT_FALSE(again.isEmpty()) << "a double click opens the video's dialog\n"
                                  << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(again, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(title));
    const QImage kept = SettledView(program);
    EXPECT_LT(ChangedPixels(kept.copy(area), placed.copy(area)), 20) << "Escape leaves the video as it was";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-doubleclick-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the video away";
}

TEST(Road, AWebObjectIsDoubleClickedIntoItsDialog)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         WebObjectDoubleClickStep(program, window);
                     }});
}

namespace {

// Pixels unlike the colour at the view's top-left corner, which print
// preview leaves to its background between the sheets.
int PixelsUnlikeTheCorner(const QImage& image)
{
    const QRgb background = image.pixel(1, 1);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background ? 1 : 0;
    return drawn;
}

// File > Print Preview shows the site's printer sheets drawn over the
// preview's background; Page Down steps to the next sheet and Page Up
// back to the first; the menu item again closes the preview and the page
// shows as before.
void PrintPreviewPagesThroughStep(RoadProgram& program, const QString& window)
{
    const QImage page = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage first = SettledView(program);
    Keep(first, QStringLiteral("print-sheets-first"));
    ASSERT_EQ(program.CurrentTool(), QStringLiteral("ZoomTool")) << "the preview shows";
    EXPECT_GT(PixelsUnlikeTheCorner(first), first.width() * first.height() / 10) << "sheets are drawn";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
    const QImage next = SettledView(program);
    Keep(next, QStringLiteral("print-sheets-next"));
    EXPECT_GT(PixelsUnlikeTheCorner(next), next.width() * next.height() / 10) << "the next sheet is drawn";
    EXPECT_GT(ChangedPixels(next, first), 500) << "Page Down shows the next sheet";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Prior")}));
    const QImage back = SettledView(program);
    EXPECT_LT(ChangedPixels(back, first), 200) << "Page Up shows the first sheet again";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage closed = SettledView(program);
    EXPECT_NE(program.CurrentTool(), QStringLiteral("ZoomTool")) << "the preview closed";
    EXPECT_LT(ChangedPixels(closed, page), 200) << "the page shows as it did";
}

// Ctrl+P opens the print dialog; with no printer on the display's desktop
// it prints to a PDF file named after the site, which Return accepts: the
// file holds the site's three pages.
void PrintToPdfStep(RoadProgram& program, const QString& window, const QString& home)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+p")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Print"));
    ASSERT_FALSE(dialog.isEmpty()) << "Ctrl+P opens the print dialog\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Print"), 60000));
    // The file shows as the job starts; it is whole once poppler reads it.
    QString pdf;
    std::unique_ptr<PdfDocument> document;
    QString error;
    for (int i = 0; i < 240 && !document; ++i) {
        QDirIterator found(home, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        if (found.hasNext()) {
            pdf = found.next();
            QFile file(pdf);
            if (file.open(QIODevice::ReadOnly))
                document = PdfDocument::Open(file.readAll(), error);
        }
        if (!document)
            program.Settle(500);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "the print went to a PDF file in the home folder";
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("road.pdf"));
    ASSERT_NE(document, nullptr) << error.toStdString();
    EXPECT_EQ(document->GetPageCount(), 3) << "one sheet for each of the site's pages";
    // The first sheet shows the first page's text.
    const QImage sheet = document->RenderPage(1, 36, 1 << 22);
    EXPECT_GT(DarkPixels(sheet), 20) << "the first sheet carries the page's text";
    SettledView(program);
    EXPECT_TRUE(program.ControlRect(204).isEmpty()) << "the printing progress has gone";
}

// In master page view, Page Down past the last master opens the page
// manager on its "Add" page, with the next master's name; Escape closes it
// and nothing is added.
void PageManagerPastTheLastMasterStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect toggle = program.ButtonRect(35304);
    ASSERT_FALSE(toggle.isEmpty()) << "the status bar's Page/Master Page button";
    ASSERT_TRUE(program.Click(toggle.center()));
    SettledView(program);
    ASSERT_TRUE(program.Focus(window));
    QString sheet;
    for (int press = 0; press < 6 && sheet.isEmpty(); ++press) {
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
        sheet = program.WaitForWindow(QStringLiteral("^Master Page Manager$"), 2000);
    }
    ASSERT_FALSE(sheet.isEmpty()) << "Page Down past the last master asks to add one\n"
                                  << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(25283).isEmpty())
        << "the sheet shows its Add page with the new master's name";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Master Page Manager$")));
    SettledView(program);
    ASSERT_TRUE(program.Click(program.ButtonRect(35304).center())) << "back to the pages";
    EXPECT_LT(ChangedPixels(SettledView(program), before), 200) << "the first page again, as it was";
}

} // namespace

TEST(Road, PrintPreviewPagesThroughTheSheetsAndPrintWritesAPdf)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir&) {
                          PrintPreviewPagesThroughStep(program, window);
                      },
                      [](RoadProgram& program, const QString& window, TempDir& dir) {
                          PrintToPdfStep(program, window, dir.File(QStringLiteral("home")));
                      }});
}

// The box attached to text on the first page: selected, its attach point
// (the marker drawn at its place in the line) dragged down off the text
// onto the page, where the box then stands on its own; Ctrl+Z puts it back
// in the line.
void AttachPointDragStep(RoadProgram& program, const QString& window)
{
    const QRgb red = qRgb(0xD0, 0x20, 0x20);
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("attach-before"));
    const QRect box = ColourBox(before, red);
    ASSERT_GT(box.width(), 10) << "the view shows the attached box in its line";
    // A click takes the frame into text editing; Escape leaves the frame
    // selected, and a Ctrl+click on it then picks the object inside it.
    ASSERT_TRUE(program.ClickInView(box.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.CtrlClickInView(box.center()));
    const QImage selected = SettledView(program);
    Keep(selected, QStringLiteral("attach-selected"));
    // The marker: its dark blue outline, at the box's place in the line.
    const QRect marker = ColourBox(selected, qRgb(0, 0, 160));
    ASSERT_FALSE(marker.isEmpty()) << "the selected attached box shows its attach point";
    ASSERT_LT(std::abs(marker.center().x() - box.left()), 20) << "at the box's place in the text";
    const QPoint from = program.ViewRect().topLeft() + marker.center();
    const QPoint to = from + QPoint(40, 260);
    ASSERT_TRUE(program.Drag(from, to));
    const QImage detached = SettledView(program);
    Keep(detached, QStringLiteral("attach-detached"));
    const QRect moved = ColourBox(detached, red);
    ASSERT_FALSE(moved.isEmpty()) << "the box is still shown";
    EXPECT_GT(moved.top(), box.top() + 200) << "the box stands where the attach point was dropped";
    EXPECT_LT(std::abs(moved.left() - (to.x() - program.ViewRect().left())), 12);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("attach-undone"));
    EXPECT_EQ(ColourBox(undone, red), box) << "Ctrl+Z puts the box back in its line";
}

TEST(Road, AnAttachedBoxIsDraggedOffItsTextByItsAttachPointAndUndone)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/attached.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithAttachedObject(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("attached"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    AttachPointDragStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, ThePageManagerOpensPastTheLastMasterPage)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PageManagerPastTheLastMasterStep(program, window);
                     }});
}

// The story editor's Insert > Picture File (Ctrl+G): the picture chosen in
// the Import Picture dialog goes into the text at the editor's caret.
void StoryEditorImportPictureStep(RoadProgram& program, const QString& window, const QString& pictureFile)
{
    StoryEditorImportFileStep(program, window, QStringLiteral("ctrl+g"), QStringLiteral("Import Picture"),
                              pictureFile, QStringLiteral("story-editor-import-picture"));
}

TEST(Road, TheStoryEditorImportsAPictureIntoTheText)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         const QString picture = dir.File(QStringLiteral("square.png"));
                         QImage image(24, 24, QImage::Format_RGB32);
                         image.fill(QColor(20, 20, 160));
                         ASSERT_TRUE(image.save(picture, "PNG"));
                         StoryEditorImportPictureStep(program, window, picture);
                     }});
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

TEST(Road, TheWizardsSavedSitePageOpensASiteFromTheHistory)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir&) { SavedSitePageStep(program, window); }});
}

// The database table tool from the table flyout, with the view as it was
// before in `before`.
void PickDatabaseTableTool(RoadProgram& program, const QString& window, QImage& before)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    before = SettledView(program);
    const QRect tableFlyout = program.ButtonRect(34569);
    ASSERT_FALSE(tableFlyout.isEmpty()) << "the Standard Objects bar shows the table flyout";
    ASSERT_TRUE(program.Click(QPoint(tableFlyout.right() - 3, tableFlyout.center().y())));
    SettledView(program);
    const QRect databaseItem = program.ButtonRect(35139);
    ASSERT_FALSE(databaseItem.isEmpty()) << "the flyout lists the database table";
    ASSERT_TRUE(program.Click(databaseItem.center()));
    SettledView(program);
}

// The table flyout's Insert Database Table: a click on the first page asks
// for the data source (the own database file typed in), "Select Fields"
// offers its fields and OK places the table with its header and records;
// Ctrl+Z takes it away.
void DatabaseTableStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString database = dir.File(QStringLiteral("members.vdb"));
    WriteAll(database, "\"Name\",\"City\",\"Unused\"\r\n\"Ann\",\"Leeds\",\"\"\r\n\"Bob\",\"York\",\"\"\r\n"
                       "\"Cy\",\"Hull\",\"\"\r\n");
    QImage before;
    PickDatabaseTableTool(program, window, before);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_EQ(program.CurrentTool().toStdString(), "DatabaseTableObjectCreateTool");
    const QRect area(kRulers + 120, kRulers + 60, 300, 80);
    ASSERT_TRUE(program.ClickInView(area.topLeft()));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Open"));
    ASSERT_FALSE(chooser.isEmpty()) << "a click asks for the data source\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(chooser, database));
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    const QString fields = program.WaitForWindow(QStringLiteral("^Select Fields$"));
    ASSERT_FALSE(fields.isEmpty()) << "the fields are offered\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(26622).isEmpty()) << "Toggle Select shows";
    ASSERT_TRUE(program.Keys(fields, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Fields$"))) << "OK takes the fields";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("database-table"));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 40) << "the table shows with its rows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("database-table-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 10) << "Ctrl+Z takes the table away";
}

TEST(Road, ADatabaseTableIsPlacedFromAnOwnDatabaseFile)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                                                   DatabaseTableStep(program, window, dir);
                                               }});
}

namespace {

// Insert > PageHint pins a hint on the first page; the menu of its window
// copies it and then deletes it in one step, which Ctrl+Z gives back, and
// Ctrl+V pastes the copy.
void PageHintCopiedAndDeletedStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the first page shows its words";
    // Below the words and the table, where the page is empty.
    const QPoint at(text.left() + 200, text.bottom() + 60);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    SettledView(program);
    const QRect item = program.ButtonRect(34667);
    ASSERT_FALSE(item.isEmpty()) << "Insert offers PageHint...";
    ASSERT_TRUE(program.Click(item.center()));
    ASSERT_TRUE(program.ClickInView(at));
    const QImage pinned = SettledView(program);
    Keep(pinned, QStringLiteral("31-page-hint-pinned"));
    ASSERT_GT(ChangedPixels(pinned, before), 150) << "the hint shows";
    // A click on the icon opens the window, whose caption stands 24 pixels
    // below the icon; its menu needs the window open.
    if (ChangedPixels(pinned, before) < 2000) {
        ASSERT_TRUE(program.ClickInView(at + QPoint(8, 8)));
        Keep(SettledView(program), QStringLiteral("31-page-hint-opened"));
    }
    const QPoint caption = program.ViewRect().topLeft() + at + QPoint(12, 30);
    ASSERT_TRUE(program.Click(caption, 3));
    SettledView(program);
    const QRect copy = program.ButtonRect(34270);
    if (copy.isEmpty())
        Keep(SettledView(program), QStringLiteral("31-page-hint-no-menu"));
    ASSERT_FALSE(copy.isEmpty()) << "the hint's menu offers Copy";
    ASSERT_TRUE(program.Click(copy.center()));
    SettledView(program);
    ASSERT_TRUE(program.Click(caption, 3));
    SettledView(program);
    const QRect remove = program.ButtonRect(34269);
    ASSERT_FALSE(remove.isEmpty()) << "the hint's menu offers Delete";
    ASSERT_TRUE(program.Click(remove.center()));
    const QImage deleted = SettledView(program);
    Keep(deleted, QStringLiteral("31-page-hint-deleted"));
    EXPECT_LT(ChangedPixels(deleted, before), 150) << "Delete takes the hint away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("31-page-hint-undone"));
    EXPECT_GT(ChangedPixels(undone, before), 200) << "Ctrl+Z brings the hint back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+v")}));
    const QImage pasted = SettledView(program);
    Keep(pasted, QStringLiteral("31-page-hint-pasted"));
    EXPECT_GT(ChangedPixels(pasted, undone), 100) << "Ctrl+V pastes the copied hint";
}

} // namespace

TEST(Road, APageHintIsCopiedDeletedAndUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PageHintCopiedAndDeletedStep(program, window);
                     }});
}

// File > Set Up Manual Duplex: the setup wizard opens on its printer list
// (no printer given), and Escape closes it with nothing stored.
void ManualDuplexSetupStep(RoadProgram& program, const QString& window, const QString& home)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f"), QStringLiteral("m")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Manual Duplex Printer Setup Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "the File menu opens the manual duplex setup\n"
                                   << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(25426).isEmpty()) << "the wizard starts with the desktop's printers";
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Manual Duplex Printer Setup Wizard$")));
    SettledView(program);
    for (QDirIterator file(home, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        EXPECT_FALSE(ReadAll(file.next()).contains("ManualDuplexSettings"))
            << "a cancelled setup stores nothing: " << file.filePath().toStdString();
}

// Ctrl+P, Options, Duplex: both sides by hand on the PDF printer. The
// printer is set up on the way (Yes to the question, the wizard's first
// answers), the fronts go to road.pdf, the prompt says how to turn the
// stack, and the backs go to a second file.
void ManualDuplexPrintStep(RoadProgram& program, const QString& window, const QString& home)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+p")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Print"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+o"), QStringLiteral("alt+d"), QStringLiteral("alt+h"),
                                      QStringLiteral("alt+p")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << "a printer without a record is offered the setup\n"
                                     << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Manual Duplex Printer Setup Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("alt+n"), QStringLiteral("alt+n"), QStringLiteral("alt+n"),
                                      QStringLiteral("alt+n"), QStringLiteral("alt+f")}));
    const QString prompt = program.WaitForWindow(QStringLiteral("^Manual Duplex Printing$"), 60000);
    ASSERT_FALSE(prompt.isEmpty()) << "the fronts are printed, then the prompt\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(prompt, {QStringLiteral("Return")}));
    // The backs may not go over the fronts: their file is asked for.
    const QString save = program.WaitForWindow(QStringLiteral("^Print to File$"));
    ASSERT_FALSE(save.isEmpty()) << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(save, QStringLiteral("road-backs.pdf")));
    ASSERT_TRUE(program.Keys(save, {QStringLiteral("Return")}));
    const auto pages = [&](const QString& name) {
        for (int i = 0; i < 240; ++i) {
            QDirIterator found(home, {name}, QDir::Files, QDirIterator::Subdirectories);
            if (found.hasNext()) {
                QFile file(found.next());
                QString error;
                if (file.open(QIODevice::ReadOnly))
                    if (const std::unique_ptr<PdfDocument> document = PdfDocument::Open(file.readAll(), error))
                        return document->GetPageCount();
            }
            program.Settle(500);
        }
        return -1;
    };
    EXPECT_EQ(pages(QStringLiteral("road.pdf")), 2) << "the fronts of three sheets";
    EXPECT_EQ(pages(QStringLiteral("road-backs.pdf")), 2) << "the back of the second sheet and the third's blank";
    SettledView(program);
}

TEST(Road, ManualDuplexIsSetUpFromTheFileMenuAndPrintsBothSidesByHand)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir& dir) {
                          ManualDuplexSetupStep(program, window, dir.File(QStringLiteral("home")));
                      },
                      [](RoadProgram& program, const QString& window, TempDir& dir) {
                          ManualDuplexPrintStep(program, window, dir.File(QStringLiteral("home")));
                      }});
}

namespace {

// A tab bar placed on the third page, a top-level page: once the hidden
// browser has taken its picture, the tab of the page itself stands out in
// the type's "Current page" amber. Ctrl+Z takes the bar away again.
void NavigationBarMarksItsPageStep(RoadProgram& program, const QString& window)
{
    const auto count = [](const QImage& view, const std::function<bool(QRgb)>& match) {
        int found = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x)
                if (match(view.pixel(x, y)))
                    ++found;
        return found;
    };
    const auto violet = [](QRgb p) { return std::abs(qRed(p) - 152) < 24 && qGreen(p) < 40 && qBlue(p) > 220; };
    const auto amber = [](QRgb p) {
        return std::abs(qRed(p) - 242) < 20 && std::abs(qGreen(p) - 169) < 20 && qBlue(p) < 40;
    };
    const QImage before = PageArea(SettledView(program));
    ASSERT_LT(count(before, amber), 20) << "nothing amber on the page yet";
    PlaceNavigationBarThroughTheSheet(program);
    if (::testing::Test::HasFatalFailure())
        return;
    QImage shown = PageArea(SettledView(program));
    for (int i = 0; i < 30 && count(shown, violet) > 20; ++i) {
        program.Settle(1000);
        shown = PageArea(SettledView(program));
    }
    Keep(shown, QStringLiteral("32-navigation-bar-current-page"));
    ASSERT_LE(count(shown, violet), 20) << "the bar's picture has replaced its placeholder";
    EXPECT_GT(count(shown, amber), 100) << "the page's own tab is marked";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

} // namespace

TEST(Road, ANavigationBarsPictureMarksThePageItStandsOn)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         NavigationBarMarksItsPageStep(program, window);
                     }});
}

namespace {

// A blank form dragged out from the form flyout comes with its submit
// button; the form bar's Tab Order numbers the button and Esc takes the
// number away; an edit box clicked down below it is edited in its sheet
// (its initial text typed, Return), drawn at once; Ctrl+Z three times takes
// the edit, the box and the form away.
void BlankFormAndEditBoxStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    FormFlyoutRow(program, 35363, "New Blank Form");
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "WebFormTool") << "the blank form waits in the form tool";
    const QPoint corner(kRulers + 300, kRulers + 130);
    const QPoint from = program.ViewRect().topLeft() + corner;
    ASSERT_TRUE(program.Drag(from, from + QPoint(240, 110)));
    const QImage form = SettledView(program);
    Keep(form, QStringLiteral("32-blank-form"));
    const QRect formArea(corner, QSize(250, 120));
    EXPECT_GT(ChangedPixels(form.copy(formArea), before.copy(formArea)), 300)
        << "the form and its submit button show where it was dragged";

    // The selected form's bar offers Tab Order.
    const QRect tabOrder = program.ButtonRect(35371);
    ASSERT_FALSE(tabOrder.isEmpty()) << "the form's bar offers Tab Order";
    ASSERT_TRUE(program.Click(tabOrder.center()));
    const QImage numbered = SettledView(program);
    Keep(numbered, QStringLiteral("32-blank-form-tab-order"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "WebTabOrderTool");
    EXPECT_GT(ChangedPixels(numbered.copy(formArea), form.copy(formArea)), 10) << "the button shows its number";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage unnumbered = SettledView(program);
    EXPECT_NE(program.CurrentTool().toStdString(), "WebTabOrderTool") << "Esc ends the tab order";
    EXPECT_LT(ChangedPixels(unnumbered.copy(formArea), form.copy(formArea)), 10) << "and the number goes";

    FormFlyoutRow(program, 35361, "Edit Box");
    SettledView(program);
    const QPoint boxAt(kRulers + 300, kRulers + 300);
    ASSERT_TRUE(program.ClickInView(boxAt));
    const QImage box = SettledView(program);
    Keep(box, QStringLiteral("32-edit-box"));
    const QRect boxArea(boxAt - QPoint(4, 4), QSize(180, 40));
    EXPECT_GT(ChangedPixels(box.copy(boxArea), before.copy(boxArea)), 50) << "the edit box shows where it was clicked";

    FormFlyoutRow(program, 35369, "Edit Form Object for the edit box");
    const QString sheetTitle = QStringLiteral("^Form Edit Box Properties$");
    const QString sheet = program.WaitForWindow(sheetTitle);
    ASSERT_FALSE(sheet.isEmpty()) << "Edit Form Object opens the edit box's sheet\n"
                                  << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27478)) << "the sheet shows the initial text";
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Hello road"), {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(sheetTitle)) << "Return is OK";
    const QImage edited = SettledView(program);
    Keep(edited, QStringLiteral("32-edit-box-edited"));
    EXPECT_GT(ChangedPixels(edited.copy(boxArea), box.copy(boxArea)), 20) << "the box shows its initial text";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage plain = SettledView(program);
    EXPECT_LT(ChangedPixels(plain.copy(boxArea), box.copy(boxArea)), 10) << "Ctrl+Z takes the text away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("32-blank-form-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(boxArea), before.copy(boxArea)), 20) << "the second Ctrl+Z takes the box";
    EXPECT_LT(ChangedPixels(undone.copy(formArea), before.copy(formArea)), 20) << "the third takes the form";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

} // namespace

TEST(Road, ABlankFormIsNumberedAndItsEditBoxEditedInItsSheet)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         BlankFormAndEditBoxStep(program, window);
                     }});
}

// The green box on the first page chosen, Insert > Hyperlink (Ctrl+K): an
// Internet Page address typed, and "Named Window" chosen as its target, the
// last entry of the type list: the name list offers the page's inline frame
// "news" first, and OK links the box into that frame. The published page
// links the box's area with the frame as its target.
TEST(Road, ABoxIsLinkedIntoThePagesInlineFrameAndPublished)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/framed.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithInlineFrame(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("framed"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();

    const QImage shown = SettledView(program);
    const QRect box = ColourBox(shown, qRgb(0x30, 0xB0, 0x60));
    ASSERT_FALSE(box.isEmpty()) << "the view shows the green box";
    ASSERT_TRUE(program.ClickInView(box.center()));
    SettledView(program);
    QString dialog;
    OpenHyperlinkKind(program, window, QStringLiteral("Internet"), dialog);
    if (HasFatalFailure())
        return;
    constexpr unsigned kAddress = 27243;
    constexpr unsigned kTargetType = 27022;
    ASSERT_FALSE(program.ControlRect(kAddress).isEmpty()) << "the Internet Page kind shows its address";
    ASSERT_TRUE(program.ClickControl(kAddress));
    // The address box starts with "http://": all of it is replaced.
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("http://example.org/today")));
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(kTargetType).isEmpty()) << "the link's target can be chosen";
    ASSERT_TRUE(program.ClickControl(kTargetType));
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("End"), QStringLiteral("Return")}));
    program.Settle(500);
    Keep(program.GrabView(), QStringLiteral("9-inline-frame-target"));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Hyperlinks$"))) << "OK closes the dialog";
    SettledView(program);

    const QString folder = dir.File(QStringLiteral("published"));
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    QByteArray pages;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        pages += Bytes(QDir(folder).filePath(name));
    EXPECT_TRUE(pages.contains("http://example.org/today")) << "the box is published as a link";
    EXPECT_TRUE(pages.contains("target=\"news\"")) << "the link opens in the page's inline frame";
    ExitDiscardingChanges(program, window);
}

// File > Export As Picture: the save dialog titled so, a file name typed,
// and the page written as a PNG of its size at 96 dpi.
void ExportAsPictureStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("e")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Export as Picture$"));
    ASSERT_FALSE(dialog.isEmpty()) << "File > Export As Picture shows its file dialog\n"
                                   << program.VisibleWindows().toStdString();
    const QString path = dir.File(QStringLiteral("road-page.png"));
    ASSERT_TRUE(program.Type(dialog, path));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Export as Picture$")));
    QImage written;
    for (int i = 0; i < 120 && written.isNull(); ++i) {
        program.Settle(250);
        if (QFileInfo::exists(path))
            written = QImage(path);
    }
    ASSERT_FALSE(written.isNull()) << "the page is written as " << path.toStdString() << "\n"
                                   << program.GetErrors().toStdString();
    int width = 0, height = 0;
    RoadSitePagePixels(width, height);
    EXPECT_EQ(written.size(), QSize(width, height)) << "the page's size at 96 dpi";
    // The page's text and picture are on it, not a blank sheet.
    const QRgb corner = written.pixel(0, 0);
    int differing = 0;
    for (int y = 0; y < written.height(); y += 4)
        for (int x = 0; x < written.width(); x += 4)
            differing += written.pixel(x, y) != corner ? 1 : 0;
    EXPECT_GT(differing, 100) << "the page's objects are drawn";
    SettledView(program);
}

TEST(Road, ThePageIsExportedAsAPictureFromTheFileMenu)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {ExportAsPictureStep});
}

// The box attached to the first page's text: a click in the text after it,
// the story editor opened there and a word typed; after Finish the page's
// frame still shows the box in its line (the editor's own layout took it
// out of the frame), and the words after it have moved on.
void StoryEditorKeepsTheAttachedBoxStep(RoadProgram& program, const QString& window)
{
    const QRgb red = qRgb(0xD0, 0x20, 0x20);
    const QRect box = ColourBox(SettledView(program), red);
    ASSERT_GT(box.width(), 10) << "the view shows the attached box in its line";
    // In "grow", after the box.
    ASSERT_TRUE(program.ClickInView(QPoint(box.right() + 40, box.bottom() - 5)));
    StoryEditorVisit visit;
    visit.clicked = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+e")}));
    visit.editor = program.WaitForWindow(QStringLiteral(" - Textora$"));
    ASSERT_FALSE(visit.editor.isEmpty()) << "Ctrl+E opens the story editor\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(visit.editor, QStringLiteral("Red ")));
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("story-editor-attached-typed"));
    EXPECT_EQ(ColourBox(typed, red), box) << "the box stays in its line on the page";
    const QRect after(box.right() + 2, box.top() - 4, 400, box.height() + 8);
    EXPECT_GT(ChangedPixels(typed.copy(after), visit.clicked.copy(after)), 100) << "the typed word shows after the box";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_EQ(ColourBox(undone, red), box) << "and after Ctrl+Z";
}

TEST(Road, TheStoryEditorTypedInLeavesTheAttachedBoxOnThePage)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/attached.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithAttachedObject(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("attached"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    StoryEditorKeepsTheAttachedBoxStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

namespace {

// Page 2's upper box dragged down with the mouse, Escape pressed before the
// button is let go: the drag ends there and the box stays. Dragged again
// and let go, it moves; Ctrl+Z puts it back, so the cancelled drag left no
// step behind.
void DragEndedByEscapeStep(RoadProgram& program, const QString& window)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);
    const QPoint from = program.ViewRect().topLeft() + upper.center();
    ASSERT_TRUE(program.DragAndEscape(from, from + QPoint(0, 90)));
    const QImage escaped = SettledView(program);
    Keep(escaped, QStringLiteral("32-drag-escaped"));
    EXPECT_EQ(ColourBox(escaped, kPageTwoUpper), upper) << "Escape during the drag leaves the box where it was";

    ASSERT_TRUE(program.Drag(from, from + QPoint(0, 90)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("32-dragged"));
    EXPECT_GT(ColourBox(dragged, kPageTwoUpper).top(), upper.top() + 60) << "a drag let go moves the box";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("32-drag-undone"));
    EXPECT_EQ(ColourBox(back, kPageTwoUpper), upper) << "one Ctrl+Z undoes the drag that moved it";
}

} // namespace

TEST(Road, ADragOfAnObjectEndsWhenEscapeIsPressed)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         DragEndedByEscapeStep(program, window);
                     }});
}

// Publishing shows its progress in the status bar while the pages are
// written; by the time the summary shows, the bar is gone again, and the
// next publish (the pictures now cached) writes the same pages.
TEST(Road, PublishingShowsItsProgressOnlyWhileItRuns)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         QString summary;
                         PublishUpToTheSummary(program, window, dir.File(QStringLiteral("first")), false, summary);
                         if (::testing::Test::HasFatalFailure())
                             return;
                         SettledView(program);
                         EXPECT_TRUE(program.ControlRect(31300).isEmpty()) << "no progress is left in the status bar";
                         ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
                         ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
                         PublishToFolder(program, window, dir.File(QStringLiteral("again")), false);
                         SettledView(program);
                         EXPECT_TRUE(program.ControlRect(31300).isEmpty());
                         const QStringList first =
                             QDir(dir.File(QStringLiteral("first"))).entryList({QStringLiteral("*.html")}, QDir::Files);
                         EXPECT_EQ(QDir(dir.File(QStringLiteral("again"))).entryList({QStringLiteral("*.html")}, QDir::Files),
                                   first);
                     }});
}

namespace {

// The database table tool on a SQLite file of two tables: the file type is
// chosen in the chooser, the Select Table dialog offers both tables, and
// the one taken is placed with its rows; Ctrl+Z takes it away.
void DatabaseTableFromSeveralTablesStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString database = dir.File(QStringLiteral("club.db"));
    ASSERT_TRUE(DatabaseFixtures::MakeMembersDatabase(database, 3));
    ASSERT_TRUE(DatabaseFixtures::MakeMembersDatabase(database, 5, QStringLiteral("Orders")));
    QImage before;
    PickDatabaseTableTool(program, window, before);
    if (::testing::Test::HasFatalFailure())
        return;
    const QRect area(kRulers + 120, kRulers + 60, 300, 80);
    ASSERT_TRUE(program.ClickInView(area.topLeft()));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Open"));
    ASSERT_FALSE(chooser.isEmpty()) << "a click asks for the data source\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(chooser, database));
    // From the file name to the file types, and the SQLite type below the
    // own databases.
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Tab"), QStringLiteral("Down")}));
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("shift+Tab"), QStringLiteral("Return")}));
    const QString tables = program.WaitForWindow(QStringLiteral("^Select Table$"));
    ASSERT_FALSE(tables.isEmpty()) << "a source of two tables asks which\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(25466).isEmpty()) << "the list of tables shows";
    ASSERT_TRUE(program.Keys(tables, {QStringLiteral("Down"), QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Table$"))) << "OK takes the table";
    const QString list = program.WaitForWindow(QStringLiteral("^Merge List"));
    ASSERT_FALSE(list.isEmpty()) << "the merge list shows the records\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(list, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Merge List"))) << "OK takes every record";
    const QString fields = program.WaitForWindow(QStringLiteral("^Select Fields$"));
    ASSERT_FALSE(fields.isEmpty()) << "the chosen table's fields are offered\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(fields, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Fields$")));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("database-table-chosen"));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 40) << "the chosen table shows with its rows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 10) << "Ctrl+Z takes the table away";
}

} // namespace

TEST(Road, ADatabaseTableIsPlacedFromTheChosenTableOfASqliteFile)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                                                   DatabaseTableFromSeveralTablesStep(program, window, dir);
                                               }});
}

// A site whose master holds a blue footer attached to the page bottom, its
// second page 300 pixels taller: the view shows the footer, and the
// published pages put it 300 pixels lower on the taller page, each the
// same distance above its page's bottom.
TEST(Road, AMasterFooterIsPublishedAtTheBottomOfEachPage)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/footer.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithMasterFooter(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("footer"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    const QImage shown = SettledView(program);
    EXPECT_FALSE(ColourBox(shown, qRgb(0x20, 0x40, 0xC0)).isEmpty()) << "the view shows the master's footer";
    Keep(shown, QStringLiteral("9-master-footer"));

    const QString folder = dir.File(QStringLiteral("published"));
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    // The footer is the one object 200 pixels wide, at 60 from the left.
    static const QRegularExpression footer(QStringLiteral("left:60px; top:(\\d+)px; width:200px"));
    std::vector<int> tops;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = footer.match(QString::fromUtf8(Bytes(QDir(folder).filePath(name))));
        if (match.hasMatch())
            tops.push_back(match.captured(1).toInt());
    }
    ASSERT_EQ(tops.size(), 2u) << "both pages publish the footer";
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops[1] - tops[0], 300) << "the taller page has it 300 pixels lower";
    ExitDiscardingChanges(program, window);
}

namespace {

// The lowest row of the strip below `top` where the two views differ.
int LastChangedRow(const QImage& a, const QImage& b, int left, int right, int top)
{
    int last = top;
    for (int y = top; y < std::min(a.height(), b.height()); ++y)
        for (int x = left; x < right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                last = y;
                break;
            }
    return last;
}

// The database table tool on a SQLite file of four members: the merge list
// shows their records, ticked, with its Filter button, which opens the
// "Filter and Sort" sheet; a record unticked there (Down, space) is not
// placed, so the table is shorter than the one of every record. Ctrl+Z
// takes each away.
void MergeListLeavesARecordOutStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString database = dir.File(QStringLiteral("four.db"));
    ASSERT_TRUE(DatabaseFixtures::MakeMembersDatabase(database, 4));
    const QRect area(kRulers + 120, kRulers + 60, 300, 80);
    int heights[2] = {0, 0};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        QImage before;
        PickDatabaseTableTool(program, window, before);
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(program.ClickInView(area.topLeft()));
        const QString chooser = program.WaitForWindow(QStringLiteral("^Open"));
        ASSERT_FALSE(chooser.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Type(chooser, database));
        ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Tab"), QStringLiteral("Down")}));
        ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("shift+Tab"), QStringLiteral("Return")}));
        const QString list = program.WaitForWindow(QStringLiteral("^Merge List - four\\.db$"));
        ASSERT_FALSE(list.isEmpty()) << "the merge list names the file\n" << program.VisibleWindows().toStdString();
        SettledView(program);
        EXPECT_FALSE(program.ControlRect(25464).isEmpty()) << "the records show";
        EXPECT_FALSE(program.ControlRect(24969).isEmpty()) << "Filter... shows";
        if (pass == 1) {
            ASSERT_TRUE(program.Keys(list, {QStringLiteral("alt+f")}));
            const QString sheet = program.WaitForWindow(QStringLiteral("^Filter and Sort$"));
            ASSERT_FALSE(sheet.isEmpty()) << "Filter... opens the sheet\n" << program.VisibleWindows().toStdString();
            SettledView(program);
            EXPECT_FALSE(program.ControlRect(24458).isEmpty()) << "the first row's field list shows";
            ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
            ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Filter and Sort$")));
            ASSERT_TRUE(program.Click(program.ControlRect(25464).center()));
            ASSERT_TRUE(program.Keys(list, {QStringLiteral("Home"), QStringLiteral("space")}));
        }
        ASSERT_TRUE(program.Keys(list, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Merge List"))) << "OK takes the records ticked";
        const QString fields = program.WaitForWindow(QStringLiteral("^Select Fields$"));
        ASSERT_FALSE(fields.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Keys(fields, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Fields$")));
        const QImage placed = SettledView(program);
        Keep(placed, QStringLiteral("merge-list-%1").arg(pass));
        heights[pass] = LastChangedRow(placed, before, area.left(), area.right(), area.top()) - area.top();
        EXPECT_GT(heights[pass], 10) << "the table shows";
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
        const QImage undone = SettledView(program);
        EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 10) << "Ctrl+Z takes the table away";
    }
    EXPECT_LT(heights[1], heights[0]) << "the unticked record is not placed";
}

} // namespace

TEST(Road, TheMergeListLeavesAnUntickedRecordOutOfADatabaseTable)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                                                   MergeListLeavesARecordOutStep(program, window, dir);
                                               }});
}

// Runs of the dark grey of a value swatch's frame (RGB 90, 90, 90) down a
// column of the picture, at least that many pixels long: two for each
// swatch the picture shows, its left and right sides.
int SwatchFrameEdges(const QImage& picture, int run)
{
    int edges = 0;
    for (int x = 0; x < picture.width(); ++x) {
        int length = 0;
        for (int y = 0; y < picture.height(); ++y) {
            length = (picture.pixel(x, y) & 0xFFFFFF) == (qRgb(90, 90, 90) & 0xFFFFFF) ? length + 1 : 0;
            if (length == run)
                ++edges;
        }
    }
    return edges;
}

// The Styles tab's second style opened in the attribute editor (cell menu
// > Edit...), its tree as the screen shows it (kept under the name), and
// Escape, which closes the editor.
void ShowTheStyleEditorTree(RoadProgram& program, TempDir& dir, const QString& name, QImage& shown);

// The Styles tab's second style, "Road Fill" (captured from a filled shape
// with a thick line), opened in the attribute editor from its cell's menu:
// the rows of its fill and line colour show swatches in their value
// cells. Escape leaves the editor as it came.
TEST(Road, TheStyleEditorShowsTheStylesFillsAsSwatches)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         QImage shown;
                         ShowTheStyleEditorTree(program, dir, QStringLiteral("style-editor-swatches"), shown);
                         if (::testing::Test::HasFatalFailure())
                             return;
                         // The fill's and the line colour's swatches at least,
                         // each framed left and right.
                         EXPECT_GE(SwatchFrameEdges(shown, 12), 4) << "the value cells show framed swatches";
                     }});
}

namespace {

// Page 1's photo: Tools > Convert to Curves makes it a curve filled with the
// photo, which the curve edit tool takes and which shows the photo where it
// stood; Ctrl+Z gives the photo back.
void PictureConvertedToCurvesStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kDisc = qRgb(40, 30, 20);
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("13-photo"));
    const QRect disc = ColourBox(PageArea(before), kDisc);
    ASSERT_GT(disc.width(), 20) << "page 1 shows its photo's dark disc";
    ASSERT_TRUE(program.ClickInView(disc.center() + QPoint(kRulers, kRulers)));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("v")}));
    const QImage converted = SettledView(program);
    Keep(converted, QStringLiteral("13-photo-converted"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "PolyCurveEditTool") << "the new curve is edited by its nodes";
    const QRect shown = ColourBox(PageArea(converted), kDisc);
    EXPECT_LE(std::abs(shown.left() - disc.left()) + std::abs(shown.top() - disc.top()), 3)
        << "the curve shows the photo where it stood";
    EXPECT_LE(std::abs(shown.width() - disc.width()) + std::abs(shown.height() - disc.height()), 3);

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("13-photo-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 40) << "Ctrl+Z gives the photo back";
}

} // namespace

TEST(Road, APhotoConvertedToCurvesStillShowsAndIsUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PictureConvertedToCurvesStep(program, window);
                     }});
}

namespace {

// Insert > Web Object > Penvale Rollover: the drawing program's export
// chosen in the file dialog, a click places the box that names the file; a
// double click opens the rollover's dialog listing the export's pictures,
// Escape leaves it, and Ctrl+Z takes the rollover away.
void PVRolloverStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString folder = dir.File(QStringLiteral("export"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString exported = PVRolloverFixture::WriteExport(folder);
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    // "&Popup Rollover..." shares the letter: it picks the item, Return runs it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("p"), QStringLiteral("Return")}));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Open$"));
    ASSERT_FALSE(chooser.isEmpty()) << "the item asks for the export\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(chooser, exported));
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Open$"))) << "Return takes the export";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << "the rollover waits to be placed";
    // Below the page's table, where no other object lies.
    const QPoint corner(kRulers + 150, kRulers + 560);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-pv-rollover"));
    // The box stands at the click, as wide as the export's table.
    const QRect area(corner + QPoint(6, 6), QSize(60, 30));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 100) << "its title and file name are drawn";
    ASSERT_TRUE(program.DoubleClickInView(area.center()));
    const QString title = QStringLiteral("^Penvale Rollover$");
    const QString dialog = program.WaitForWindow(title);
    ASSERT_FALSE(dialog.isEmpty()) << "a double click opens the rollover's dialog\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(title));
    const QImage kept = SettledView(program);
    EXPECT_LT(ChangedPixels(kept.copy(area), placed.copy(area)), 20) << "Escape leaves the rollover as it was";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-pv-rollover-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the rollover away";
}

} // namespace

TEST(Road, ARolloverExportedByTheDrawingProgramIsPlacedAndOpened)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         PVRolloverStep(program, window, dir);
                     }});
}

// A picture imported at the story editor's caret stands in the page's text
// once the editor is finished: the words after it move right by about its
// width, and none of them is hidden under it. Ctrl+Z on the page takes it
// back.
void StoryEditorPictureInTextStep(RoadProgram& program, const QString& window, const QString& pictureFile)
{
    StoryEditorVisit visit;
    OpenStoryEditorOnText(program, window, visit);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+g")}));
    ChoosePictureFile(program, pictureFile, "Ctrl+G in the editor asks for the picture");
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
    const QImage edited = SettledView(program);
    Keep(edited, QStringLiteral("9-story-editor-picture-in-text"));
    // The line and room to its right for the words pushed along; above
    // and below it stand the frame's handles.
    const QRect line = visit.text.translated(-kRulers, -kRulers).adjusted(-2, 0, 120, 0);
    const QImage before = PageArea(visit.clicked).copy(line);
    const QImage after = PageArea(edited).copy(line);
    const QRect picture = ColourBox(after, qRgb(240, 180, 60));
    ASSERT_FALSE(picture.isEmpty()) << "the picture shows in the page's frame";
    const QRect wordsBefore = DarkBox(before);
    const QRect wordsAfter = DarkBox(after);
    EXPECT_GE(wordsAfter.right() - wordsBefore.right(), picture.width() - 4)
        << "the words after the picture make room for it";
    // The caret bar may stand in one image and not the other.
    EXPECT_NEAR(DarkPixels(after), DarkPixels(before), 3 * 45) << "no word is drawn over";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_TRUE(ColourBox(PageArea(undone).copy(line), qRgb(240, 180, 60)).isEmpty()) << "Ctrl+Z takes it back";
    EXPECT_LE(std::abs(DarkBox(PageArea(undone).copy(line)).right() - wordsBefore.right()), 2);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

TEST(Road, APictureImportedInTheStoryEditorStandsInThePagesText)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         const QString picture = dir.File(QStringLiteral("orange.png"));
                         QImage image(24, 24, QImage::Format_RGB32);
                         image.fill(QColor(240, 180, 60));
                         ASSERT_TRUE(image.save(picture, "PNG"));
                         StoryEditorPictureInTextStep(program, window, picture);
                     }});
}

// Tools > Hyperlink Manager on the road's site: the Text Links kind lists
// the third page's linked word; Tab from its row to the Title cell lets a
// title be typed, which Return gives the link; Close writes it as the
// page's one step and ends the Site Manager: the published page carries
// the title. Ctrl+Z takes the publishing and the title back.
void SiteManagerHyperlinkTitleStep(RoadProgram& program, const QString& window, const QString& folder)
{
    // The page's first word linked to a page of the site, as the hyperlink
    // step does it.
    const QRect shownText = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 20, shownText.center().y())));
    QString linkDialog;
    OpenHyperlinkKind(program, window, QStringLiteral("Site P"), linkDialog);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(linkDialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Hyperlinks$"))) << "OK closes the dialog";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    const QString manager = OpenSiteManagerFromTools(program, window, 35249, "Hyperlink Manager");
    ASSERT_FALSE(manager.isEmpty());
    const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    const auto shot = [&](const char* name) {
        if (!keep.isEmpty())
            program.SaveScreen(QDir(keep).filePath(QString::fromLatin1(name)));
    };
    shot("sm-link-1-opened.png");
    const QRect kinds = program.ControlRect(27165);
    ASSERT_FALSE(kinds.isEmpty()) << "the Hyperlink page shows its link kinds";
    ASSERT_TRUE(program.Click(kinds.center()));
    SettledView(program);
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    SettledView(program);
    shot("sm-link-2-text-kind.png");
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "and its list of links";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    QStringList tabs;
    for (int i = 0; i < 9; ++i)
        tabs << QStringLiteral("Tab");
    ASSERT_TRUE(program.Keys(manager, tabs));
    SettledView(program);
    shot("sm-link-3-title-cell.png");
    ASSERT_TRUE(program.Type(manager, QStringLiteral("Road title")));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Return")}));
    SettledView(program);
    shot("sm-link-4-typed.png");
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    const bool gone = program.WaitForWindowGone(QStringLiteral("^Site Manager$"));
    shot("sm-link-5-closed.png");
    ASSERT_TRUE(gone) << "Close ends the Site Manager: " << program.VisibleWindows().toStdString();
    SettledView(program);
    PublishToFolder(program, window, folder, false);
    if (::testing::Test::HasFatalFailure())
        return;
    int titled = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        titled += Bytes(QDir(folder).filePath(name)).count("title=\"Road title\"");
    EXPECT_EQ(titled, 1) << "the linked word is published with its title";
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        SettledView(program);
    }
}

TEST(Road, TheHyperlinkManagerGivesALinkATitle)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage,
                     {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         SiteManagerHyperlinkTitleStep(program, window, dir.File(QStringLiteral("titled")));
                     }});
}

// Tools > Page Properties, Down to the Name page: the second page holds a
// repeating area, so its Merge ID cell opens; the package keeps no data
// source for the area (the data merge binds it again), so Space on the
// cell's button offers no fields and changes nothing; Close ends the Site
// Manager.
TEST(Road, TheNamePageOpensMergeIdOnAPageWithARepeatingArea)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/merged.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithRepeatingArea(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("merged"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SettledView(program);
    const QString manager = OpenSiteManagerFromTools(program, window, 35255, "Page Properties");
    ASSERT_FALSE(manager.isEmpty());
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down")}));
    SettledView(program);
    const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("sm-merge-1-naming.png")));
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "the Name page shows its list of pages";
    // The second row's Merge ID cell: right of the page (110) and its
    // name (90), under the heading.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 110 + 90 + 30, list.top() + 30 + 24)));
    SettledView(program);
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("sm-merge-2-cell.png")));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("space")}));
    EXPECT_TRUE(program.WaitForWindow(QStringLiteral("^Insert Text Field$"), 3000).isEmpty())
        << "an area without a data source has no fields to offer";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);
    ExitDiscardingChanges(program, window);
}

namespace {

// The server's copy of a site against the list file the upload left there:
// every listed file stands under its name with the listed size and SHA-1.
// The paths listed are given back.
QStringList ServerFilesAsListed(const QString& siteFolder)
{
    QFile listFile(QDir(siteFolder).filePath(QStringLiteral("TessaryDb.txt")));
    if (!listFile.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the list file is on the server";
        return {};
    }
    QStringList paths;
    for (const auto& [path, entry] : CSiteListFile::Read(listFile.readAll())) {
        CSiteListFile::Entry onServer;
        EXPECT_TRUE(CSiteListFile::Describe(QDir(siteFolder).filePath(path), onServer)) << path.toStdString();
        EXPECT_EQ(onServer, entry) << path.toStdString() << " is on the server as listed";
        paths << path;
    }
    return paths;
}

// File > Publish to Web up to its dialog; the hosting offer, made while no
// account is stored, is declined.
QString OpenPublishToWeb(RoadProgram& program, const QString& window, bool hostingOffered)
{
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("h")}));
    if (hostingOffered) {
        const QString offer = program.WaitForWindow(QStringLiteral("Web Hosting$"));
        EXPECT_FALSE(offer.isEmpty()) << "with no account the hosting offer comes first\n"
                                      << program.VisibleWindows().toStdString();
        if (offer.isEmpty())
            return {};
        EXPECT_TRUE(program.Keys(offer, {QStringLiteral("Escape")})) << "No Thanks";
    }
    const QString dialog = program.WaitForWindow(QStringLiteral("^Publish To Web$"));
    EXPECT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    return dialog;
}

// What a publish asks after its dialog, answered up to its summary: Upload
// in the warnings before the upload, Yes to a server's unknown host key.
// The summary window is given back; questions counts the host-key
// questions.
QString UploadUpToTheSummary(RoadProgram& program, int& questions)
{
    const QDeadlineTimer deadline(240000);
    while (!deadline.hasExpired()) {
        const QString found = program.WaitForWindow(QStringLiteral("^(Web Site Publishing|Tessary)$"), 2000);
        if (found.isEmpty())
            continue;
        SettledView(program);
        if (!program.ControlRect(27428).isEmpty())
            return found;
        if (!program.ControlRect(27239).isEmpty()) {
            // The warnings before the upload: Upload.
            EXPECT_TRUE(program.Keys(found, {QStringLiteral("alt+u")}));
        } else {
            // A question in a message box: only the host key's has Yes.
            ++questions;
            EXPECT_TRUE(program.Keys(found, {QStringLiteral("alt+y")}));
            program.Settle(1500);
            if (!program.WaitForWindowGone(QStringLiteral("^Tessary$"), 3000)) {
                ADD_FAILURE() << "a message that is no question stands: the upload failed";
                const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
                if (!keep.isEmpty())
                    program.SaveScreen(QDir(keep).filePath(QStringLiteral("publish-web-message.png")));
                return {};
            }
        }
    }
    ADD_FAILURE() << "no summary after the upload\n" << program.VisibleWindows().toStdString();
    return {};
}

// The road's site published to an SFTP server the test starts: Publish to
// Web, the hosting offer declined, a new account made in the account
// manager (protocol, server, port, folder, user, password typed for the
// run), Yes to the server's unknown host key. The server then holds the
// three pages and everything its list names, as listed, and the summary
// shows the account's address with the home page. Published again in the
// same run, the dialog still has the password, the host key is known and
// only the list file goes up.
void PublishToAnSftpServerStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    if (!UploadServer::Available(CFTPInfo::Sftp))
        GTEST_SKIP() << "scripts/install-deps.sh installs python3-asyncssh";
    UploadServer::Options options;
    options.protocol = CFTPInfo::Sftp;
    options.hostKey = dir.File(QStringLiteral("host-key.pem"));
    ASSERT_EQ(MakeHostKey(options.hostKey).toStdString(), "");
    UploadServer server(options);
    ASSERT_TRUE(server.GetError().isEmpty()) << server.GetError().toStdString();
    const QString siteFolder = QDir(server.GetRoot()).filePath(QStringLiteral("site"));

    QString dialog = OpenPublishToWeb(program, window, true);
    ASSERT_FALSE(dialog.isEmpty());
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27319)) << "Accounts...";
    const QString accounts = program.WaitForWindow(QStringLiteral("^Choose FTP Account$"));
    ASSERT_FALSE(accounts.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(51053)) << "New, its name chosen to be typed over";
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Road server"), {QStringLiteral("Tab")}));
    // The protocol list takes the first letter.
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("S"), {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("127.0.0.1"), {QStringLiteral("Tab"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QString::number(server.GetPort()), {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("/site"), {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("tester"), {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("secret"), {QStringLiteral("Tab"), QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("http://www.example.org"), {}));
    const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("publish-web-1-account.png")));
    // Enter in the address takes the dialog's default button, OK.
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Choose FTP Account$")));
    SettledView(program);
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("publish-web-2-dialog.png")));
    ASSERT_TRUE(program.ClickControl(1)) << "OK publishes";
    int questions = 0;
    QString summary = UploadUpToTheSummary(program, questions);
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_EQ(questions, 1) << "the unknown host key is asked about once";
    EXPECT_TRUE(Bytes(dir.File(QStringLiteral("home/XDG_CONFIG_HOME/tessary/known_hosts"))).contains("127.0.0.1"))
        << "the key is kept beside the user's settings";
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("publish-web-3-summary.png")));

    const QStringList listed = ServerFilesAsListed(siteFolder);
    EXPECT_EQ(listed.filter(QRegularExpression(QStringLiteral("\\.html$"))).size(), 3) << listed.join(u' ').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("index.html")));
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const QString& path) {
        return !path.endsWith(QLatin1String(".html"));
    })) << "the page's picture goes up too";
    QStringList onServer;
    QDirIterator files(siteFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        onServer << QDir(siteFolder).relativeFilePath(files.next());
    onServer.removeAll(QStringLiteral("TessaryDb.txt"));
    onServer.sort();
    QStringList sortedListed = listed;
    sortedListed.sort();
    EXPECT_EQ(onServer, sortedListed) << "nothing but what is listed: no part file left";
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));

    // Again in the same run, nothing changed.
    server.ClearLog();
    dialog = OpenPublishToWeb(program, window, false);
    ASSERT_FALSE(dialog.isEmpty());
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(1)) << "OK publishes";
    questions = 0;
    summary = UploadUpToTheSummary(program, questions);
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_EQ(questions, 0) << "the host key is known now";
    const QStringList opened = server.GetLog().filter(QStringLiteral("OPEN "));
    ASSERT_EQ(opened.size(), 1) << "only the list file goes up: " << server.GetLog().join(u'|').toStdString();
    EXPECT_TRUE(opened.first().contains(QLatin1String("TessaryDb"))) << opened.first().toStdString();
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
}

// Published to a folder, the summary offers the browser to view the site
// in beside its button.
void FolderSummaryBrowserStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    QString summary;
    PublishUpToTheSummary(program, window, dir.File(QStringLiteral("folder")), false, summary);
    if (::testing::Test::HasFatalFailure())
        return;
    SettledView(program);
    const QRect button = program.ControlRect(27427);
    const QRect browsers = program.ControlRect(27305);
    EXPECT_FALSE(button.isEmpty()) << "View site in web browser";
    EXPECT_FALSE(browsers.isEmpty()) << "the browser list shows";
    EXPECT_FALSE(program.ControlRect(27306).isEmpty()) << "its label";
    EXPECT_LT(std::abs(browsers.center().y() - button.center().y()), 8) << "in the button's row";
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
}

} // namespace

TEST(Road, TheSiteIsPublishedToAnSftpServerAndAgainWithOnlyItsList)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {PublishToAnSftpServerStep, FolderSummaryBrowserStep});
}

// An FTPS server whose certificate comes from the user's own authority,
// named in the FTP settings ("CAFile") before the program starts, with an
// account stored there whose password is typed: Publish to Web trusts the
// server through the setting and the site goes up.
TEST(Road, AnFtpsServerOfTheUsersOwnAuthorityIsTrustedThroughTheSetting)
{
    if (!UploadServer::Available(CFTPInfo::Ftps))
        GTEST_SKIP() << "scripts/install-deps.sh installs python3-pyftpdlib and python3-openssl";
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const TestCertificates certificates = TestCertificates::Make(dir.Path(), QStringLiteral("own"));
    ASSERT_TRUE(certificates.error.isEmpty()) << certificates.error.toStdString();
    UploadServer::Options options;
    options.protocol = CFTPInfo::Ftps;
    options.certificate = certificates.serverCertificate;
    options.key = certificates.serverKey;
    UploadServer server(options);
    ASSERT_TRUE(server.GetError().isEmpty()) << server.GetError().toStdString();

    RoadProgram program(display, dir.File(QStringLiteral("home")));
    {
        // The user's settings as the program will read them at its start.
        VCRegistry settings(0);
        ASSERT_TRUE(settings.Open(dir.File(QStringLiteral("home/XDG_CONFIG_HOME/tessary/registry.txt"))));
        CFTPInfo account = server.Account(QString());
        account.SetFriendlyName(u"Own authority");
        account.SetHttpUrl(u"http://www.example.org/");
        FTPAccountManager* accounts = FTPAccountManager::Instance();
        accounts->SetRegistry(&settings);
        const bool saved = accounts->SaveAccountDetails({account});
        accounts->SetRegistry(nullptr);
        ASSERT_TRUE(saved);
        ASSERT_TRUE(settings.Set(FTPAccountManager::SettingsKey(), CString(u"CAFile"),
                                 CString(certificates.caCertificate)));
    }
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::FirstPage);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString dialog = OpenPublishToWeb(program, window, false);
    ASSERT_FALSE(dialog.isEmpty()) << "with an account stored there is no hosting offer";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27389)) << "the password box";
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("secret"), {}));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(1)) << "OK publishes";
    int questions = 0;
    const QString summary = UploadUpToTheSummary(program, questions);
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_EQ(questions, 0);
    const QStringList listed = ServerFilesAsListed(QDir(server.GetRoot()).filePath(QStringLiteral("site")));
    EXPECT_EQ(listed.filter(QRegularExpression(QStringLiteral("\\.html$"))).size(), 3) << listed.join(u' ').toStdString();
    EXPECT_TRUE(server.GetLog().filter(QRegularExpression(QStringLiteral("^(AUTH|PBSZ)"))).size() >= 1)
        << "TLS was asked for: " << server.GetLog().join(u'|').toStdString();
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    ExitDiscardingChanges(program, window);
}

namespace {

// A word of the page's text chosen by a double-click takes a swatch of the Swatches tab, the colour target
// being the fill, as its highlight: the change stays on the word's line and
// the frame is not filled; Ctrl+Z takes the highlight off.
void SwatchHighlightsTheChosenWordStep(RoadProgram& program, const QString& window)
{
    const QImage start = SettledView(program);
    // The frame's text in the left part of the page, clear of the pictures.
    const QRect left(kRulers, kRulers, 300, 200);
    const QRect shownText = DarkBox(start.copy(left)).translated(left.topLeft());
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.DoubleClickInView(QPoint(shownText.left() + 12, shownText.top() + 6)));
    const QImage chosen = SettledView(program);
    Keep(chosen, QStringLiteral("15-word-chosen"));
    const QRect selected = HighlightBox(chosen.copy(left)).translated(left.topLeft());
    ASSERT_FALSE(selected.isEmpty()) << "the first word shows selected";
    ASSERT_LT(selected.width(), shownText.width() / 2) << "only a word is selected";

    const QRect swatchesTab = program.ButtonRect(38020);
    ASSERT_FALSE(swatchesTab.isEmpty()) << "the studio shows the Swatches tab";
    ASSERT_TRUE(program.Click(swatchesTab.center()));
    SettledView(program);
    const QRect grid = program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg"));
    ASSERT_FALSE(grid.isEmpty()) << "the Swatches tab comes to the front";
    ASSERT_TRUE(program.Click(QPoint(grid.left() + 30, grid.top() + 10)));
    const QImage highlighted = SettledView(program);
    Keep(highlighted, QStringLiteral("15-word-highlighted"));
    // Outside the word's line (with a margin for the caret and its handles)
    // nothing changes: the frame keeps its own fill.
    const QRect line = selected.adjusted(-6, -6, 6, 6);
    QImage outside = highlighted, outsideBefore = chosen;
    for (QImage* image : {&outside, &outsideBefore})
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x)
                if (image->rect().contains(x, y))
                    image->setPixel(x, y, 0);
    EXPECT_LT(ChangedPixels(PageArea(outside), PageArea(outsideBefore)), 60) << "the frame is not filled";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage shownAlone = SettledView(program);
    Keep(shownAlone, QStringLiteral("15-word-highlight-shown"));
    EXPECT_GT(ChangedPixels(shownAlone.copy(selected), start.copy(selected)), selected.width() * selected.height() / 4)
        << "the word stands on the swatch's colour";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("15-word-highlight-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(selected), start.copy(selected)), selected.width() * selected.height() / 10)
        << "Ctrl+Z takes the highlight off";
}

} // namespace

TEST(Road, ASwatchHighlightsTheChosenWordOfAFrame)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         SwatchHighlightsTheChosenWordStep(program, window);
                     }});
}

// The dark rows of an image in runs, each run the box round its dark
// pixels; runs part at a gap of more than the given blank rows.
std::vector<QRect> DarkRuns(const QImage& image, int gap)
{
    std::vector<QRect> runs;
    int blank = gap + 1;
    for (int y = 0; y < image.height(); ++y) {
        QRect row;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                row |= QRect(x, y, 1, 1);
        if (row.isEmpty()) {
            ++blank;
            continue;
        }
        if (blank > gap || runs.empty())
            runs.push_back(row);
        else
            runs.back() |= row;
        blank = 0;
    }
    return runs;
}

// The pixels of a screen grab inside a rectangle of the screen.
QImage ScreenPart(RoadProgram& program, const QRect& part)
{
    TempDir shots;
    const QString screen = shots.File(QStringLiteral("screen.png"));
    if (!program.SaveScreen(screen))
        return {};
    return QImage(screen).convertToFormat(QImage::Format_RGB32).copy(part);
}

// Pixels far bluer than they are red or green: links in a scheme's colour.
int BluePixels(const QImage& image)
{
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            blue += qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 40 ? 1 : 0;
        }
    return blue;
}

// A double click on the site map opens "Site Map"; its Text Style Preview
// shows the level styles, and ticking the top level's scheme colours turns
// that sample's links blue at once; Escape leaves the map as it was. Opened
// again, the top level underlined and OK redraw the map in one step that
// Ctrl+Z takes back.
void SiteMapPreviewStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("site-map-1-before"));
    const std::vector<QRect> runs = DarkRuns(PageArea(before), 20);
    ASSERT_GE(runs.size(), 2u) << "the page shows its note and, below it, the map";
    const QRect map = runs[1].translated(kRulers, kRulers);
    const QString dialogName = QStringLiteral("^Site Map$");
    const auto openDialog = [&]() {
        EXPECT_TRUE(program.DoubleClickInView(QPoint(map.left() + 3, map.top() + 3)));
        const QString dialog = program.WaitForWindow(dialogName, 10000);
        EXPECT_FALSE(dialog.isEmpty()) << "a double click on the map opens its settings\n"
                                       << program.VisibleWindows().toStdString();
        program.Settle();
        program.GrabView();
        return dialog;
    };
    QString dialog = openDialog();
    ASSERT_FALSE(dialog.isEmpty());
    const QRect preview = program.ControlRect(26147);
    ASSERT_FALSE(preview.isEmpty()) << "the dialog has its Text Style Preview";
    const QImage plain = ScreenPart(program, preview);
    Keep(plain, QStringLiteral("site-map-2-preview"));
    ASSERT_FALSE(plain.isNull());
    const std::vector<QRect> lines = DarkRuns(plain, 0);
    EXPECT_GE(lines.size(), 7u) << "seven sample lines: two a level and a fourth level";
    EXPECT_EQ(BluePixels(plain), 0);
    ASSERT_TRUE(program.ClickControl(24401)) << "Use scheme hyperlink colors of the top level";
    program.Settle();
    const QImage coloured = ScreenPart(program, preview);
    Keep(coloured, QStringLiteral("site-map-3-scheme-colours"));
    EXPECT_GT(BluePixels(coloured), 20) << "the top level's links take the scheme's colour";
    // Only the top level's two lines turned.
    const int upper = lines.size() >= 2 ? lines[1].bottom() + 1 : coloured.height() / 3;
    EXPECT_EQ(BluePixels(coloured.copy(0, upper, coloured.width(), coloured.height() - upper)), 0);
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(dialogName)) << "Escape closes the dialog";
    const QImage kept = SettledView(program);
    EXPECT_EQ(ChangedPixels(PageArea(kept).copy(runs[1]), PageArea(before).copy(runs[1])), 0)
        << "the map stays as it was";

    dialog = openDialog();
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(program.ClickControl(24405)) << "Hyperlink is underlined, top level";
    program.Settle();
    ASSERT_TRUE(program.ClickControl(1, QStringLiteral("DornelView"))) << "OK";
    ASSERT_TRUE(program.WaitForWindowGone(dialogName)) << "OK closes the dialog";
    // The map's lines, with room for underlines; the selection's handles
    // stand outside.
    const QRect lineArea = runs[1].adjusted(-2, -2, 2, 4);
    const int plainText = DarkPixels(PageArea(before).copy(lineArea));
    const QImage edited = SettledView(program);
    Keep(edited, QStringLiteral("site-map-4-underlined"));
    EXPECT_GT(DarkPixels(PageArea(edited).copy(lineArea)), plainText + 20) << "the map's links are underlined";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("site-map-5-undone"));
    EXPECT_EQ(DarkPixels(PageArea(undone).copy(lineArea)), plainText) << "Ctrl+Z takes the edit back";
}

TEST(Road, ASiteMapsSettingsPreviewTheLevelStyles)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/sitemap.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithSiteMap(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("sitemap"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SiteMapPreviewStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

// The sheet's Navigation Type page, Custom with a new tree: "Export
// Options..." opens the site folder chooser, where the tree's script is
// named "menu.js" in the root; after OK the published site holds the tree
// there. Ctrl+Z takes the bar away.
void CustomTreeScriptNameStep(RoadProgram& program, const QString& window, const QString& folder)
{
    OpenNavigationBarSheetOnAType(program);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString owner = QStringLiteral("DornelView");
    ASSERT_TRUE(program.ClickControl(25784, owner)) << "Custom";
    program.Settle();
    program.GrabView();
    const QRect exportOptions = program.ControlRect(24905, owner);
    ASSERT_FALSE(exportOptions.isEmpty()) << "a new custom tree offers Export Options";
    ASSERT_TRUE(program.Click(exportOptions.center()));
    const QString chooserName = QStringLiteral("^Site Resource Manager$");
    const QString chooser = program.WaitForWindow(chooserName, 10000);
    ASSERT_FALSE(chooser.isEmpty()) << "Export Options opens the site folder chooser\n"
                                    << program.VisibleWindows().toStdString();
    program.Settle();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26277)) << "Choose name";
    program.Settle();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(27338)) << "the name";
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(chooser, QStringLiteral("menu.js")));
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(chooserName)) << "OK closes the chooser";
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1, owner)) << "OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Navigation Bar Settings$"))) << "OK closes the sheet";
    SettledView(program);
    PublishToFolder(program, window, folder, false);
    if (::testing::Test::HasFatalFailure())
        return;
    const QByteArray tree = Bytes(QDir(folder).filePath(QStringLiteral("menu.js")));
    EXPECT_TRUE(tree.contains("TzNavBar.readTree(")) << "the tree's script is where it was named";
    bool linked = false;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        linked = linked || Bytes(QDir(folder).filePath(name)).contains("src=\"menu.js\"");
    EXPECT_TRUE(linked) << "the bar's page links it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

TEST(Road, ACustomTreesScriptIsPublishedUnderTheNameChosenForIt)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         CustomTreeScriptNameStep(program, window, dir.File(QStringLiteral("published")));
                     }});
}

// The tops of the check boxes the Problem Filter draws in its list, one
// for each kind, in kind order: a box's frame is a dark line at least ten
// pixels long between 12 and 27 pixels from the list's left edge, where
// neither the group pictures nor the names reach so far.
std::vector<int> ProblemFilterBoxes(const QImage& screen, const QRect& list)
{
    std::vector<int> edges;
    for (int y = list.top(); y <= list.bottom() && y < screen.height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = list.left() + 12; x <= list.left() + 27 && x < screen.width(); ++x) {
            run = qGray(screen.pixel(x, y)) < 60 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= 10 && (edges.empty() || y > edges.back() + 1))
            edges.push_back(y);
        else if (longest >= 10)
            edges.back() = y; // the frame is two pixels thick: keep its last row
    }
    // Each box gives its top and its bottom edge.
    std::vector<int> tops;
    for (size_t i = 0; i + 1 < edges.size(); i += 2)
        tops.push_back(edges[i]);
    return tops;
}

// Tools > Site Checker on the road's site, Start: the Problem Filter's box
// of "Creative text contains unsafe fonts" clicked and OK hides those
// problems from the list at once; Restore Defaults and OK bring them back,
// without a new scan.
void ProblemFilterStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    constexpr unsigned kCheckerList = 25969;
    constexpr unsigned kFilterButton = 25978;
    constexpr unsigned kStart = 25979;
    constexpr unsigned kFilterList = 24882;
    constexpr unsigned kRestoreDefaults = 24883;
    constexpr int kCreativeTextKind = 18;
    const auto screen = [&program, &dir](const QString& name) {
        const QString path = dir.File(name + QStringLiteral(".png"));
        program.SaveScreen(path);
        if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(name + QStringLiteral(".png")));
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    };

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect item = program.ButtonRect(35267);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Site Checker";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens on the Site Checker page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kStart)) << "the page shows Start";
    SettledView(program);
    const QRect list = program.ControlRect(kCheckerList);
    ASSERT_FALSE(list.isEmpty()) << "the scan shows its list";
    const QImage scanned = screen(QStringLiteral("10-filter-scanned")).copy(list);

    // The filter: one box per kind, every one ticked on a fresh run.
    const auto openFilter = [&](QRect& filterList) {
        EXPECT_TRUE(program.ClickControl(kFilterButton)) << "the page shows the filter button";
        const QString filter = program.WaitForWindow(QStringLiteral("^Problem Filter$"));
        EXPECT_FALSE(filter.isEmpty()) << "the button opens the Problem Filter";
        SettledView(program);
        filterList = program.ControlRect(kFilterList);
        EXPECT_FALSE(filterList.isEmpty()) << "the filter lists the kinds";
        return filter;
    };
    QRect filterList;
    QString filter = openFilter(filterList);
    ASSERT_FALSE(filter.isEmpty());
    ASSERT_FALSE(filterList.isEmpty());
    const QImage opened = screen(QStringLiteral("10-filter-open"));
    const std::vector<int> boxes = ProblemFilterBoxes(opened, filterList);
    ASSERT_GT(boxes.size(), size_t(kCreativeTextKind)) << "the filter shows the kinds down to the text ones";
    ASSERT_TRUE(program.Click(QPoint(filterList.left() + 20, boxes[kCreativeTextKind] + 6)));
    SettledView(program);
    const QImage unticked = screen(QStringLiteral("10-filter-unticked"));
    const QRect box(filterList.left() + 12, boxes[kCreativeTextKind], 20, 14);
    EXPECT_GT(ChangedPixels(unticked.copy(box), opened.copy(box)), 3)
        << "the click takes the tick out of the box";
    ASSERT_TRUE(program.Keys(filter, {QStringLiteral("Return")})) << "Return presses the filter's OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Problem Filter$"))) << "OK closes the filter";
    SettledView(program);
    const QImage filtered = screen(QStringLiteral("10-filter-applied")).copy(list);
    EXPECT_GT(ChangedPixels(filtered, scanned), 50) << "the creative-text problems leave the list";

    filter = openFilter(filterList);
    ASSERT_FALSE(filter.isEmpty());
    ASSERT_TRUE(program.ClickControl(kRestoreDefaults)) << "the filter shows Restore Defaults";
    SettledView(program);
    ASSERT_TRUE(program.Keys(filter, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Problem Filter$")));
    SettledView(program);
    const QImage restored = screen(QStringLiteral("10-filter-restored")).copy(list);
    EXPECT_LT(ChangedPixels(restored, scanned), 20) << "Restore Defaults lists the problems as the scan found them";

    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    SettledView(program);
}

TEST(Road, TheProblemFilterHidesAKindUntilItsDefaultsReturn)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         ProblemFilterStep(program, window, dir);
                     }});
}

// A right click on the status bar opens the frame's own menu; its Rulers
// item hides the rulers, and the same again shows them.
void FrameMenuRulersStep(RoadProgram& program)
{
    const QImage shown = SettledView(program);
    const QRect withRulers = program.ViewRect();
    const auto rulersFromFrameMenu = [&program] {
        QRect pane;
        for (unsigned id : {35037u, 34372u, 35266u, 35306u})
            if (pane = program.ButtonRect(id); !pane.isEmpty())
                break;
        ASSERT_FALSE(pane.isEmpty()) << "the status bar shows its panes";
        ASSERT_TRUE(program.Click(pane.center(), 3));
        program.Settle();
        program.GrabView();
        const QRect rulers = program.ButtonRect(35311);
        ASSERT_FALSE(rulers.isEmpty()) << "the frame's menu offers Rulers\n" << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Click(rulers.center()));
    };
    rulersFromFrameMenu();
    if (testing::Test::HasFatalFailure())
        return;
    const QImage hidden = SettledView(program);
    Keep(hidden, QStringLiteral("frame-menu-rulers-hidden"));
    EXPECT_TRUE(program.ViewRect() != withRulers || ChangedPixels(hidden, shown) > 1000) << "the rulers went";
    rulersFromFrameMenu();
    if (testing::Test::HasFatalFailure())
        return;
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("frame-menu-rulers-back"));
    EXPECT_EQ(program.ViewRect(), withRulers) << "the rulers are back";
}

// The frame's menu, Studio Tabs, Color Tab (by its keys, A then C): the
// Color tab leaves the studio; the same again brings it back.
void StudioTabFromFrameMenuStep(RoadProgram& program)
{
    SettledView(program);
    ASSERT_FALSE(program.ButtonRect(38003).isEmpty()) << "the studio shows the Color tab";
    const auto colourTabFromFrameMenu = [&program] {
        QRect pane;
        for (unsigned id : {35037u, 34372u, 35266u, 35306u})
            if (pane = program.ButtonRect(id); !pane.isEmpty())
                break;
        ASSERT_FALSE(pane.isEmpty()) << "the status bar shows its panes";
        ASSERT_TRUE(program.Click(pane.center(), 3));
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("a"), {}));
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("c"), {}));
    };
    colourTabFromFrameMenu();
    if (testing::Test::HasFatalFailure())
        return;
    SettledView(program);
    EXPECT_TRUE(program.ButtonRect(38003).isEmpty()) << "the Color tab went\n" << program.VisibleWindows().toStdString();
    colourTabFromFrameMenu();
    if (testing::Test::HasFatalFailure())
        return;
    SettledView(program);
    EXPECT_FALSE(program.ButtonRect(38003).isEmpty()) << "the Color tab is back";
}

// Arrange > Attached Properties on the selected attached box, Detach from
// text, OK: the box stays where it stood and the words after it close up;
// Ctrl+Z puts it back in its line.
void DetachThroughPropertiesStep(RoadProgram& program, const QString& window)
{
    const QRgb red = qRgb(0xD0, 0x20, 0x20);
    const QImage before = SettledView(program);
    const QRect box = ColourBox(before, red);
    ASSERT_GT(box.width(), 10) << "the view shows the attached box in its line";
    ASSERT_TRUE(program.ClickInView(box.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.CtrlClickInView(box.center()));
    const QImage selected = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+a")}));
    program.Settle();
    program.GrabView();
    const QRect item = program.ButtonRect(35453);
    ASSERT_FALSE(item.isEmpty()) << "Arrange offers Attached Properties for the box";
    ASSERT_TRUE(program.Click(item.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Attached Object Properties$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle();
    program.GrabView();
    const QRect detach = program.ControlRect(24639);
    ASSERT_FALSE(detach.isEmpty()) << "Detach from text can be chosen from the page";
    // On its round button: the row is wider than its label.
    ASSERT_TRUE(program.Click(QPoint(detach.left() + 8, detach.center().y())));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Attached Object Properties$")));
    const QImage detached = SettledView(program);
    Keep(detached, QStringLiteral("detached-through-properties"));
    const QRect stays = ColourBox(detached, red);
    EXPECT_LE(std::abs(stays.left() - box.left()), 3) << "the box stays where it stood";
    EXPECT_LE(std::abs(stays.top() - box.top()), 3);
    // The words after it moved back by the box's width.
    const QRect after(box.right() + 1, box.top() - 10, 200, box.height() + 20);
    EXPECT_GT(ChangedPixels(detached.copy(after), selected.copy(after)), 50) << "the words after it closed up";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_EQ(ColourBox(undone, red), box) << "Ctrl+Z puts the box back in its line";
}

// The steps on the site with the attached red box, in a program started
// on it and left without saving.
void RunOnTheAttachedBoxSite(const std::function<void(RoadProgram&, const QString&)>& steps)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/attached.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithAttachedObject(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("attached"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    steps(program, window);
    if (testing::Test::HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, TheFramesMenuHidesTheRulersAndAnAttachedBoxLeavesItsTextThroughItsProperties)
{
    RunOnTheAttachedBoxSite([](RoadProgram& program, const QString& window) {
        FrameMenuRulersStep(program);
        if (!HasFatalFailure())
            StudioTabFromFrameMenuStep(program);
        if (!HasFatalFailure())
            DetachThroughPropertiesStep(program, window);
    });
}

// The pixels of the hot spot's green outline inside the box.
int HotSpotOutlinePixels(const QImage& image, const QRect& box)
{
    int count = 0;
    for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.green() > 150 && c.red() < 90 && c.blue() < 90;
        }
    return count;
}

// Select All takes the hot spot and the ellipse; Tools > Fit Hotspot to
// Shape moves the hot spot's outline onto the ellipse; Ctrl+Z takes it back.
void FitHotSpotToShapeStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect ellipse = ColourBox(before, qRgb(0xD0, 0x20, 0x20));
    ASSERT_GT(ellipse.width(), 40) << "the view shows the ellipse";
    const QRect around = ellipse.adjusted(-4, -4, 4, 4);
    const int outlineBefore = HotSpotOutlinePixels(before, around);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    program.Settle();
    program.GrabView();
    const QRect item = program.ButtonRect(34561);
    ASSERT_FALSE(item.isEmpty()) << "Tools offers Fit Hotspot to Shape for a hot spot and a shape";
    ASSERT_TRUE(program.Click(item.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage fitted = SettledView(program);
    Keep(fitted, QStringLiteral("hotspot-fitted"));
    EXPECT_GT(HotSpotOutlinePixels(fitted, around), outlineBefore + 60) << "the hot spot's outline rings the ellipse";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(HotSpotOutlinePixels(undone, around), outlineBefore + 20) << "Ctrl+Z takes the hot spot back";
}

TEST(Road, AHotSpotIsFittedToAShapeFromTheToolsMenu)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/hotspot.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithHotSpotAndEllipse(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("hotspot"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    FitHotSpotToShapeStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

// The hyperlink dialog's Help asks the program for its help: without a
// help file installed the program says it cannot open it, and the dialog
// stays open until Cancel, which leaves the box without a link.
TEST(Road, TheHyperlinkDialogsHelpAsksForHelpAndCancelLeavesTheBoxUnlinked)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/framed.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithInlineFrame(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("framed"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();

    const QImage shown = SettledView(program);
    const QRect box = ColourBox(shown, qRgb(0x30, 0xB0, 0x60));
    ASSERT_FALSE(box.isEmpty()) << "the view shows the green box";
    ASSERT_TRUE(program.ClickInView(box.center()));
    SettledView(program);
    QString dialog;
    OpenHyperlinkKind(program, window, QStringLiteral("Internet"), dialog);
    if (HasFatalFailure())
        return;
    constexpr unsigned kHelp = 57670;
    ASSERT_FALSE(program.ControlRect(kHelp).isEmpty()) << "the dialog's Help can be pressed";
    ASSERT_TRUE(program.ClickControl(kHelp));
    const QString message = program.WaitForWindow(QStringLiteral("^Tessary$"), 10000);
    ASSERT_FALSE(message.isEmpty()) << "Help says the help cannot be opened\n"
                                    << program.VisibleWindows().toStdString();
    Keep(program.GrabView(), QStringLiteral("9-hyperlink-help"));
    ASSERT_TRUE(program.Keys(message, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Tessary$")));
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Hyperlinks$"), 3000).isEmpty())
        << "the dialog stays open after its help";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Hyperlinks$"))) << "Cancel closes the dialog";
    SettledView(program);

    const QString folder = dir.File(QStringLiteral("published"));
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    QByteArray pages;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        pages += Bytes(QDir(folder).filePath(name));
    EXPECT_FALSE(pages.isEmpty()) << "the site is published";
    EXPECT_FALSE(pages.contains("<a ")) << "the box is published without a link";
    ExitDiscardingChanges(program, window);
}

// A marquee line's link is set through the hyperlink dialog without an
// access key, which a marquee line cannot keep: the line's "..." opens the
// dialog with its kinds and no access-key box, and Escape leaves both
// dialogs as they were.
TEST(Road, AMarqueeLinesLinkDialogOffersNoAccessKey)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/framed.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithInlineFrame(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("framed"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SettledView(program);

    const QString title = QStringLiteral("^Insert Animated Marquee$");
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    // As in the marquee step: "r", then the item above it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("r")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Up")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QString sheet = program.WaitForWindow(title);
    ASSERT_FALSE(sheet.isEmpty()) << "the item opens the marquee sheet\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(sheet, QStringLiteral("Linked line")));
    // From the line's text the keyboard reaches its "..." button.
    QString dialog;
    for (int tabs = 0; tabs < 3 && dialog.isEmpty(); ++tabs) {
        ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Tab"), QStringLiteral("space")}));
        dialog = program.WaitForWindow(QStringLiteral("^Hyperlinks$"), 1500);
    }
    ASSERT_FALSE(dialog.isEmpty()) << "the line's \"...\" opens the hyperlink dialog\n"
                                   << program.VisibleWindows().toStdString();
    SettledView(program);
    // The Internet Page kind, picked as OpenHyperlinkKind does, would offer
    // an access key to any other link.
    const QRect kinds = program.ControlRect(27542);
    ASSERT_FALSE(kinds.isEmpty()) << "the dialog lists the kinds of link";
    ASSERT_TRUE(program.Click(QPoint(kinds.left() + 40, kinds.top() + 10)));
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("Internet")));
    program.Settle(500);
    SettledView(program);
    Keep(program.GrabView(), QStringLiteral("9-marquee-link"));
    EXPECT_FALSE(program.ControlRect(27243).isEmpty()) << "the Internet Page kind shows its address";
    EXPECT_TRUE(program.ControlRect(24012).isEmpty()) << "no access key for a marquee line";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Hyperlinks$"))) << "Cancel closes the hyperlink dialog";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(title)) << "Cancel closes the marquee sheet";
    ExitDiscardingChanges(program, window);
}

namespace {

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

} // namespace

TEST(Road, TheSavedSiteAlbumAndALogoBroughtBackByRedo)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir& dir) {
                          SavedSiteAlbumStep(program, window, dir);
                      },
                      [](RoadProgram& program, const QString& window, TempDir&) { LogoUndoRedoStep(program, window); }});
}

namespace {

// Tools > Palette Manager: New opens the Color Selector, where a code and a
// name typed make a colour; it joins the palette, Save To File writes the
// palette file, which reads back with the colour, and OK keeps it.
void PaletteFileStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("alt+t")}));
    program.GrabView();
    const QRect item = program.ButtonRect(35243);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Palette Manager";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Palette Manager"));
    ASSERT_FALSE(manager.isEmpty()) << program.VisibleWindows().toStdString();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(25789)) << "New...";
    const QString selector = program.WaitForWindow(QStringLiteral("^Color Selector$"));
    ASSERT_FALSE(selector.isEmpty()) << "New opens the Color Selector\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    // The selector opens in the model of the selected colour, and the
    // shipped palette's are inks: the code is typed in RGB.
    ASSERT_TRUE(program.ClickControl(25630)) << "the colour model";
    ASSERT_TRUE(program.Keys(selector, {QStringLiteral("Home"), QStringLiteral("Return")}));
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(25649)) << "the colour's code";
    ASSERT_TRUE(program.Keys(selector, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(selector, QStringLiteral("3366CC")));
    ASSERT_TRUE(program.ClickControl(25648)) << "the colour's name";
    ASSERT_TRUE(program.Keys(selector, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(selector, QStringLiteral("Road Blue")));
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("palette-new-colour.png")));
    ASSERT_TRUE(program.Keys(selector, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Color Selector$"))) << "OK takes the colour";
    program.GrabView();

    const QString file = dir.File(QStringLiteral("road.plt"));
    ASSERT_TRUE(program.ClickControl(26567)) << "Save To File...";
    const QString save = program.WaitForWindow(QStringLiteral("^Save"));
    ASSERT_FALSE(save.isEmpty()) << "Save To File asks for the file\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(save, file));
    ASSERT_TRUE(program.Keys(save, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Save")));
    program.Settle(800);
    FillTable read;
    ASSERT_TRUE(LoadPaletteFile(CString(file), read)) << "the palette file reads back";
    bool found = false;
    for (int i = 0; i < read.GetCount(); ++i)
        if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(read.GetFill(i)))
            found = found || (solid->GetColour().GetRGB() == 0xCC6633u &&
                              solid->GetColour().GetName() == CString(u"Road Blue"));
    EXPECT_TRUE(found) << "the new colour is in the file with its name";
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1)) << "OK";
    // Every colour of the palette is its own: OK refuses none.
    EXPECT_TRUE(program.WaitForWindow(QStringLiteral("^Tessary$"), 3000).isEmpty());
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Palette Manager")));
}

} // namespace

TEST(Road, APaletteColourMadeInTheColorSelectorIsSavedToAPaletteFile)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         PaletteFileStep(program, window, dir);
                     }});
}

void ShowTheStyleEditorTree(RoadProgram& program, TempDir& dir, const QString& name, QImage& shown)
{
    const QRect stylesTab = program.ButtonRect(38019);
    ASSERT_FALSE(stylesTab.isEmpty()) << "the studio shows the Styles tab";
    ASSERT_TRUE(program.Click(stylesTab.center()));
    SettledView(program);
    const QRect grid = program.ControlRect(31010, QStringLiteral("CStylesPropertiesDlg"));
    ASSERT_FALSE(grid.isEmpty()) << "the Styles tab comes to the front with its grid";
    constexpr int kCell = 66;
    const QPoint cell = grid.width() >= 2 * kCell + 16
                            ? QPoint(grid.left() + kCell + kCell / 2, grid.top() + 20 + kCell / 2)
                            : QPoint(grid.left() + kCell / 2, grid.top() + 20 + kCell + kCell / 2);
    ASSERT_TRUE(program.Click(cell, 3));
    SettledView(program);
    const QRect editItem = program.ButtonRect(34898);
    ASSERT_FALSE(editItem.isEmpty()) << "the cell menu offers Edit...";
    ASSERT_TRUE(program.Click(editItem.center()));
    const QString editor = program.WaitForWindow(QStringLiteral("^Style Attributes Editor$"));
    ASSERT_FALSE(editor.isEmpty()) << "Edit... opens the attribute editor\n"
                                   << program.VisibleWindows().toStdString();
    program.Settle(1000);
    SettledView(program);
    const QRect tree = program.ControlRect(25884);
    ASSERT_FALSE(tree.isEmpty()) << "the editor shows its tree";
    const QString screenFile = dir.File(name + QStringLiteral(".png"));
    ASSERT_TRUE(program.SaveScreen(screenFile));
    shown = QImage(screenFile).convertToFormat(QImage::Format_RGB32).copy(tree);
    Keep(shown, name);
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Style Attributes Editor$"))) << "Escape closes the editor";
    SettledView(program);
}

namespace {

// Pixels of the image within 2 of the colour in every channel.
int PixelsNear(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += std::abs(qRed(pixel) - qRed(colour)) <= 2 && std::abs(qGreen(pixel) - qGreen(colour)) <= 2 &&
                     std::abs(qBlue(pixel) - qBlue(colour)) <= 2;
        }
    return count;
}

} // namespace

// The attribute editor's value column stands on its own background, the
// window colour blended with the button face that heads the groups; the
// rows keep their swatches on it.
TEST(Road, TheStyleEditorsValuesStandOnTheirOwnBackground)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         QImage shown;
                         ShowTheStyleEditorTree(program, dir, QStringLiteral("style-editor-value-background"), shown);
                         if (::testing::Test::HasFatalFailure())
                             return;
                         // The group rows' button face: the commonest colour
                         // that is neither white nor the blend.
                         std::map<QRgb, int> counts;
                         for (int y = 0; y < shown.height(); ++y)
                             for (int x = 0; x < shown.width(); ++x)
                                 ++counts[shown.pixel(x, y) & 0xFFFFFF];
                         int found = 0;
                         for (const auto& [face, number] : counts) {
                             if (number < 200 || face == 0xFFFFFF)
                                 continue;
                             auto blend = [](int window, int button) { return int(window * 0.7 + button * 0.3 + 0.5); };
                             const QRgb value = qRgb(blend(255, qRed(face)), blend(255, qGreen(face)),
                                                     blend(255, qBlue(face)));
                             if (value != (face | 0xFF000000))
                                 found = std::max(found, PixelsNear(shown, value));
                         }
                         EXPECT_GT(found, 300) << "the value column shows the blended background";
                         EXPECT_GE(SwatchFrameEdges(shown, 12), 4) << "the swatches stay framed on it";
                     }});
}

// The road site opened in a program on the home, the steps, then File >
// Exit: the program ends by itself, as the user ends it.
void RunOnTheHomeAndExit(const RoadDisplay& display, const QString& home, const QString& fixture,
                         const std::function<void(RoadProgram&)>& whileOpen)
{
    RoadProgram tessary(display, home);
    ASSERT_TRUE(tessary.Start({fixture}));
    const QString window = tessary.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << tessary.GetErrors().toStdString();
    SettledView(tessary);
    whileOpen(tessary);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(tessary.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(tessary.Keys(window, {QStringLiteral("x")}));
    ASSERT_TRUE(tessary.WaitForExit(60000)) << tessary.VisibleWindows().toStdString();
    EXPECT_EQ(tessary.GetExitCode(), 0);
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

// Insert > Picture > From File while the page's text is edited: a picture
// taller than its line goes into the text at the caret and stands from its
// line down with the words around it, none drawn over; Ctrl+Z takes it
// away again.
void TallPictureInTheTextStep(RoadProgram& program, const QString& window, const QString& pictureFile)
{
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 2, text.top() + 4)));
    const QImage clicked = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("f")}));
    ChoosePictureFile(program, pictureFile, "From File asks for the picture");
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-tall-picture-in-text"));
    const QRect picture = ColourBox(PageArea(placed), qRgb(40, 150, 220));
    ASSERT_FALSE(picture.isEmpty()) << "the picture shows in the frame";
    EXPECT_GT(picture.height(), 40) << "at its own height";
    // No word under the picture: what was dark there now shows the picture,
    // and the words the picture pushed along are still all there.
    EXPECT_EQ(DarkPixels(PageArea(placed).copy(picture.adjusted(2, 2, -2, -2))), 0) << "no word is drawn over it";
    EXPECT_GE(DarkPixels(PageArea(placed)), DarkPixels(PageArea(clicked)) - 3 * 45) << "no word is hidden";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_TRUE(ColourBox(PageArea(undone), qRgb(40, 150, 220)).isEmpty()) << "Ctrl+Z takes it back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// File > Export Text in the story editor: the save dialog offers the text
// formats; the story is written to the file typed, which takes the text
// format's extension, and the editor stays.
void StoryEditorExportTextStep(RoadProgram& program, const QString& window, const QString& typed)
{
    const QString path = typed + QStringLiteral(".txt");
    StoryEditorVisit visit;
    OpenStoryEditorOnText(program, window, visit);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("t")}));
    const QString files = program.WaitForWindow(QStringLiteral("^(Save As|Save|Export Text)$"));
    ASSERT_FALSE(files.isEmpty()) << "Export Text asks where to\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(files, typed));
    ASSERT_TRUE(program.Keys(files, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^(Save As|Save|Export Text)$")));
    SettledView(program);
    const QByteArray written = Bytes(path);
    EXPECT_GT(written.size(), 3) << "the story's text is in the file";
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
    SettledView(program);
}

// The text bar's Sort on the page's line and a typed "Apple": the Sort
// sheet opens, and OK (ascending) puts "Apple" first; Ctrl+Z gives the
// typed order back.
void SortParagraphsStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(text.right() - 1, text.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Apple")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage typed = SettledView(program);
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("9-sort-typed.png")));
    const QRect sortButton = program.ButtonRect(35426);
    ASSERT_FALSE(sortButton.isEmpty()) << "the text bar offers Sort";
    ASSERT_TRUE(program.Click(sortButton.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Sort$"));
    ASSERT_FALSE(sheet.isEmpty()) << "Sort opens its sheet\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Sort$"))) << "OK sorts";
    const QImage sorted = SettledView(program);
    Keep(sorted, QStringLiteral("9-sorted"));
    const QRect lines = text.translated(-kRulers, -kRulers).adjusted(-4, -4, 120, text.height() + 8);
    EXPECT_GT(ChangedPixels(PageArea(sorted).copy(lines), PageArea(typed).copy(lines)), 100)
        << "the two paragraphs changed places";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-sort-undone"));
    // The selection's highlight may differ from the typed text's: the
    // order is what must come back.
    EXPECT_GT(ChangedPixels(PageArea(undone).copy(lines), PageArea(sorted).copy(lines)), 100)
        << "Ctrl+Z gives the typed order back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

TEST(Road, ParagraphsSortedATallPictureInTheTextAndTheStoryExported)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage,
                     {[](RoadProgram& program, const QString& window, TempDir&) {
                          SortParagraphsStep(program, window);
                      },
                      [](RoadProgram& program, const QString& window, TempDir& dir) {
                          const QString picture = dir.File(QStringLiteral("tall.png"));
                          QImage image(20, 90, QImage::Format_RGB32);
                          image.fill(QColor(40, 150, 220));
                          ASSERT_TRUE(image.save(picture, "PNG"));
                          TallPictureInTheTextStep(program, window, picture);
                      },
                      [](RoadProgram& program, const QString& window, TempDir& dir) {
                          StoryEditorExportTextStep(program, window, dir.File(QStringLiteral("story")));
                      }});
}

// The frame tool from the toolbox, a frame drawn on the blank lower part of
// the third page, and typing at once: the words stand in the new frame,
// and Ctrl+Z takes them away again.
TEST(Road, AFrameJustDrawnTakesTheTypedWords)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         // The face of the frames button, left of its flyout arrow.
                         const QRect tool = program.ButtonRect(34544);
                         ASSERT_FALSE(tool.isEmpty()) << "the toolbox shows the frame tool";
                         ASSERT_TRUE(program.Click(QPoint(tool.left() + 10, tool.center().y())));
                         const QRect view = program.ViewRect();
                         const QPoint from = view.topLeft() + QPoint(kRulers + 120, kRulers + 330);
                         const QPoint to = from + QPoint(260, 90);
                         const QRect area(from + QPoint(4, 4), to - QPoint(4, 4));
                         SettledView(program);
                         ASSERT_TRUE(program.Drag(from, to));
                         const QImage drawn = SettledView(program);
                         Keep(drawn, QStringLiteral("frame-drawn"));
                         const int empty = DarkPixels(drawn.copy(area.translated(-view.topLeft())));
                         ASSERT_TRUE(program.Type(window, QStringLiteral("Typed at once")));
                         const QImage typed = SettledView(program);
                         Keep(typed, QStringLiteral("frame-typed"));
                         EXPECT_GT(DarkPixels(typed.copy(area.translated(-view.topLeft()))), empty + 100)
                             << "the words stand in the frame just drawn";
                         ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
                         const QImage undone = SettledView(program);
                         EXPECT_LT(DarkPixels(undone.copy(area.translated(-view.topLeft()))), empty + 20)
                             << "Ctrl+Z takes the words away";
                     }});
}

// Tools > Resource Manager on the road's site: the photo's row chosen and
// Edit asks for another picture, as the photo's own editor does. The file
// typed there takes the photo's place on the page while the Site Manager
// stays open; Close ends it, and one Ctrl+Z brings the photo back.
void ResourceEditStep(RoadProgram& program, const QString& window, const QString& picture, QRgb colour)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(ColourBox(before, colour).isEmpty()) << "the new picture's colour is not on the page yet";
    const QString manager = OpenSiteManagerFromTools(program, window, 35259, "Resource Manager");
    ASSERT_FALSE(manager.isEmpty());
    const QRect list = program.ControlRect(26401);
    ASSERT_FALSE(list.isEmpty()) << "the Resource page shows its list";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30))) << "the first row, the photo's";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(26696)) << "Edit";
    ChoosePictureFile(program, picture, "Edit on the photo's row asks for another picture");
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Site Manager$"), 1000).isEmpty())
        << "the Site Manager stays open on its list";
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    // In the photo's place; one Ctrl+Z brings the photo back.
    PictureShownThenUndone(program, window, colour, QStringLiteral("13-resource-edit"));
}

TEST(Road, TheResourceManagersEditPutsAnotherPictureInThePhotosPlace)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         constexpr QRgb kPicture = qRgb(0x20, 0x90, 0x40);
                         QImage image(80, 60, QImage::Format_RGB32);
                         image.fill(kPicture);
                         const QString picture = dir.File(QStringLiteral("other-picture.png"));
                         ASSERT_TRUE(image.save(picture, "PNG"));
                         ResourceEditStep(program, window, picture, kPicture);
                     }});
}

// Tools > Resource Manager on the road's site: the photo's row ticked with
// Space, Resample opens Resample Picture, and a width of 8 pixels (the lock
// keeps the proportions) with Return makes the photo coarse where it
// stands; Close ends the Site Manager and one Ctrl+Z gives the photo back.
void ResourceResampleStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QString manager = OpenSiteManagerFromTools(program, window, 35259, "Resource Manager");
    ASSERT_FALSE(manager.isEmpty());
    const QRect list = program.ControlRect(26401);
    ASSERT_FALSE(list.isEmpty()) << "the Resource page shows its list";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30))) << "the first row, the photo's";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("space")})) << "Space ticks it";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(26698)) << "Resample";
    const QString dialog = program.WaitForWindow(QStringLiteral("^Resample Picture$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Resample opens Resample Picture for the ticked photo\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("8")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Resample Picture$"))) << "Return is OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Resampling Image\\.\\.\\.$")));
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    const QImage coarse = SettledView(program);
    Keep(coarse, QStringLiteral("14-resampled"));
    EXPECT_GT(ChangedPixels(PageArea(coarse), PageArea(before)), 2000) << "the photo is drawn from 8 x 6 pixels";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("14-resample-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 200) << "one Ctrl+Z gives the photo back";
}

TEST(Road, TheResourceManagerResamplesThePhotoAndCtrlZGivesItBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         ResourceResampleStep(program, window);
                     }});
}

// Insert > Web Object > HTML and a click: the code editor opens on the
// page's markup with the fragment's code between two section markers, which
// it draws as brackets in the marker colour (no font has a glyph for them;
// they showed as empty boxes). Escape cancels: the new fragment goes and
// the page is as before.
void CodeEditorMarkersStep(RoadProgram& program, const QString& window, const QString& screenFile)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("h")}));
    SettledView(program);
    ASSERT_TRUE(program.ClickInView(QPoint(kRulers + 330, kRulers + 120)));
    const QString editor = program.WaitForWindow(QStringLiteral("^Insert HTML Code$"));
    ASSERT_FALSE(editor.isEmpty()) << "placing the fragment opens the code editor\n"
                                   << program.VisibleWindows().toStdString();
    program.Settle(800);
    ASSERT_TRUE(program.SaveScreen(screenFile));
    const QImage screen = QImage(screenFile).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull());
    int marker = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            marker += screen.pixel(x, y) == qRgb(192, 96, 0);
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        screen.save(QDir(keep).filePath(QStringLiteral("9-code-editor-markers.png")));
    // Two brackets at least, each a stem the height of a line and two arms.
    EXPECT_GE(marker, 40) << "the section markers are drawn in their colour";
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert HTML Code$"))) << "Escape cancels the editor";
    const QImage after = SettledView(program);
    Keep(after, QStringLiteral("9-code-editor-cancelled"));
    EXPECT_LT(ChangedPixels(PageArea(after), PageArea(before)), 50) << "cancelling takes the new fragment away";
}

TEST(Road, TheCodeEditorDrawsItsSectionMarkers)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         CodeEditorMarkersStep(program, window, dir.File(QStringLiteral("editor.png")));
                     }});
}

namespace {

// Page 1's photo clicked with the pointer tool; false when it did not show.

} // namespace

namespace {

// Arrange > Text Wrap > Wrap Settings on page 1's photo, opened by the
// menu's item; what it shows is read by which distances are enabled.
// Returns the dialog's window, empty when it did not open.
QString OpenWrapSettings(RoadProgram& program, const QString& window)
{
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+a")}));
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    SettledView(program);
    const QRect item = program.ButtonRect(34067);
    EXPECT_FALSE(item.isEmpty()) << "Text Wrap offers Wrap Settings for the selected photo";
    if (item.isEmpty())
        return {};
    EXPECT_TRUE(program.Click(item.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Wrap Settings$"));
    EXPECT_FALSE(dialog.isEmpty()) << "the item opens the dialog\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    return dialog;
}

// The photo wraps no text: the distances are off. Square turns them on,
// OK keeps it (the dialog shows it again), Ctrl+Z takes it back.
void WrapSettingsStep(RoadProgram& program, const QString& window)
{
    constexpr unsigned kSquare = 31204, kLeftDistance = 25378;
    ASSERT_TRUE(SelectThePagePhoto(program, window));

    QString dialog = OpenWrapSettings(program, window);
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_TRUE(program.ControlRect(kLeftDistance).isEmpty()) << "no wrap: the distances are off";
    ASSERT_TRUE(program.ClickControl(kSquare)) << "the styles are offered";
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(kLeftDistance).isEmpty()) << "Square: the distances apply";
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("14-wrap-settings.png")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Wrap Settings$"))) << "OK closes the dialog";
    SettledView(program);

    // Opened again, then closed by Escape: which distances it shows.
    const auto distancesShown = [&] {
        const QString again = OpenWrapSettings(program, window);
        EXPECT_FALSE(again.isEmpty());
        const bool shown = !program.ControlRect(kLeftDistance).isEmpty();
        EXPECT_TRUE(program.Keys(again, {QStringLiteral("Escape")}));
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Wrap Settings$")));
        SettledView(program);
        return shown;
    };
    EXPECT_TRUE(distancesShown()) << "the photo keeps its square wrap";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    EXPECT_FALSE(distancesShown()) << "Ctrl+Z took the wrap away";
}

} // namespace

TEST(Road, APhotosWrapIsSetInTheWrapSettingsDialogAndUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         WrapSettingsStep(program, window);
                     }});
}

namespace {

// A context bar's list clicked open and moved down by rows, then chosen.
void ChooseInBarList(RoadProgram& program, const QString& window, unsigned id, int rowsDown)
{
    const QRect list = program.ButtonRect(id);
    ASSERT_FALSE(list.isEmpty()) << "the bar shows list " << id;
    ASSERT_TRUE(program.Click(list.center()));
    SettledView(program);
    for (int i = 0; i < rowsDown; ++i)
        ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Down")}));
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Return")}));
    SettledView(program);
}

// Page 1's photo made 3-D (Effects > Instant 3D); on the bar's Texture
// page, Front leaves Radial off; Wrap lays the photo round the body (the
// solid looks different) and opens Radial; Ctrl+Z takes the wrap off.
void ThreeDTextureStep(RoadProgram& program, const QString& window)
{
    constexpr unsigned kPageList = 34745, kProjection = 34742, kRadial = 34739;
    ASSERT_TRUE(SelectThePagePhoto(program, window));
    const QRect effectsFlyout = program.ButtonRect(34315);
    ASSERT_FALSE(effectsFlyout.isEmpty()) << "the Tools bar shows the Effects flyout";
    ASSERT_TRUE(program.Click(QPoint(effectsFlyout.right() - 3, effectsFlyout.center().y())));
    SettledView(program);
    const QRect instant = program.ButtonRect(34502);
    ASSERT_FALSE(instant.isEmpty()) << "the flyout offers Instant 3D for the photo";
    ASSERT_TRUE(program.Click(instant.center()));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "ThreeDTool");

    ChooseInBarList(program, window, kPageList, 3);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_FALSE(program.ButtonRect(kProjection).isEmpty()) << "the Texture page shows the projection list";
    EXPECT_TRUE(program.ButtonRect(kRadial).isEmpty()) << "Radial is off for the front projection";
    const QImage front = SettledView(program);
    Keep(front, QStringLiteral("15-photo-3d-front"));

    ChooseInBarList(program, window, kProjection, 2);
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage wrapped = SettledView(program);
    Keep(wrapped, QStringLiteral("15-photo-3d-wrap"));
    EXPECT_FALSE(program.ButtonRect(kRadial).isEmpty()) << "a wrap can run the other way round";
    EXPECT_GT(ChangedPixels(PageArea(wrapped), PageArea(front)), 100) << "the photo lies round the body";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("15-photo-3d-undone"));
    // The solid drawn right after Instant 3D sits a few pixels off where
    // every later drawing puts it, so the front is told by the wrap gone.
    EXPECT_GT(ChangedPixels(PageArea(undone), PageArea(wrapped)), 100) << "Ctrl+Z takes the wrap off";
    EXPECT_TRUE(program.ButtonRect(kRadial).isEmpty()) << "and gives the front projection back";
}

} // namespace

TEST(Road, APhotoMade3DTakesAWrapTextureAndIsUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         ThreeDTextureStep(program, window);
                     }});
}

namespace {

// Another program on the road's display holding the clipboard (xclip), and
// what the clipboard offers others.
class OtherProgramsClipboard
{
public:
    explicit OtherProgramsClipboard(const RoadDisplay& display) : m_display(display) {}
    ~OtherProgramsClipboard()
    {
        for (const std::unique_ptr<QProcess>& owner : m_owners) {
            owner->kill();
            owner->waitForFinished(5000);
        }
    }
    OtherProgramsClipboard(const OtherProgramsClipboard&) = delete;
    OtherProgramsClipboard& operator=(const OtherProgramsClipboard&) = delete;

    // The file's bytes offered as the type; true once the clipboard lists it.
    bool Offer(const QString& type, const QString& file)
    {
        auto owner = std::make_unique<QProcess>();
        owner->setProcessEnvironment(Environment());
        owner->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard"), QStringLiteral("-t"), type,
                                               QStringLiteral("-i"), file});
        if (!owner->waitForStarted(5000))
            return false;
        m_owners.push_back(std::move(owner));
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired())
            if (Read(QStringLiteral("TARGETS")).split('\n').contains(type.toUtf8()))
                return true;
        return false;
    }

    // What the clipboard's owner gives for the type, as another program
    // reads it.
    QByteArray Read(const QString& type)
    {
        QProcess reader;
        reader.setProcessEnvironment(Environment());
        reader.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard"), QStringLiteral("-t"), type});
        if (!reader.waitForFinished(15000)) {
            reader.kill();
            reader.waitForFinished();
            return {};
        }
        return reader.exitCode() == 0 ? reader.readAllStandardOutput() : QByteArray();
    }

private:
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display.GetName());
        return environment;
    }

    const RoadDisplay& m_display;
    std::vector<std::unique_ptr<QProcess>> m_owners;
};

// The box round the pixels of about that colour that were not so before.
QRect NewColourBox(const QImage& before, const QImage& after, QRgb colour)
{
    const auto near = [colour](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(colour)) < 8 && std::abs(qGreen(pixel) - qGreen(colour)) < 8 &&
               std::abs(qBlue(pixel) - qBlue(colour)) < 8;
    };
    QRect box;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (near(after.pixel(x, y)) && !near(before.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The colour of the picture another program offers.
constexpr QRgb kOfferedPictureColour = qRgb(0xC8, 0x3C, 0xA0);

// Text an editor has copied, pasted with Ctrl+V at the caret at the end of
// the third page's line: it joins the line; Ctrl+Z takes it away. A picture another
// program has copied: Ctrl+V hands it to the placing tool and a click puts
// it down at its own proportions; Ctrl+Z takes it away.
void PasteFromOtherProgramsStep(RoadProgram& program, const QString& window, OtherProgramsClipboard& clipboard,
                                TempDir& dir)
{
    const QImage before = SettledView(program);
    const QString words = dir.File(QStringLiteral("words.txt"));
    {
        QFile file(words);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(" and pasted words");
    }
    ASSERT_TRUE(clipboard.Offer(QStringLiteral("UTF8_STRING"), words)) << "xclip offers the text";
    // The caret at the end of the page's line of text.
    const QRect line = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(line.isEmpty()) << "the page shows its line";
    ASSERT_TRUE(program.ClickInView(QPoint(line.right() - 1, line.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("End"), QStringLiteral("ctrl+v")}));
    // Should the frame run over, the text stays in it.
    if (const QString flow = program.WaitForWindow(QStringLiteral("^Tessary$"), 1500); !flow.isEmpty())
        ASSERT_TRUE(program.Keys(flow, {QStringLiteral("alt+n")}));
    const QImage pasted = SettledView(program);
    Keep(pasted, QStringLiteral("paste-outside-text"));
    EXPECT_GT(DarkPixels(PageArea(pasted)), DarkPixels(PageArea(before)) + 100) << "the text joins the line";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("Escape")}));
    program.GrabView();
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty()) << "the Tools bar shows the pointer";
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage textUndone = SettledView(program);
    Keep(textUndone, QStringLiteral("paste-outside-text-undone"));
    EXPECT_LT(ChangedPixels(PageArea(textUndone), PageArea(before)), 40) << "Ctrl+Z takes the text away";

    const QString picture = dir.File(QStringLiteral("offered.png"));
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(kOfferedPictureColour);
    ASSERT_TRUE(image.save(picture, "PNG"));
    ASSERT_TRUE(clipboard.Offer(QStringLiteral("image/png"), picture)) << "xclip offers the picture";
    // Nothing selected: a click on the empty page.
    const QPoint at(kRulers + 40, std::min(line.bottom() + 60, before.height() - 80));
    ASSERT_TRUE(program.ClickInView(at + QPoint(200, 100)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+v")}));
    Keep(program.GrabView(), QStringLiteral("paste-outside-picture-held"));
    ASSERT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << "the picture waits to be placed";
    ASSERT_TRUE(program.ClickInView(at));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("paste-outside-picture"));
    const QRect box = ColourBox(placed, kOfferedPictureColour);
    ASSERT_GT(box.width(), 10) << "the picture is on the page";
    EXPECT_LE(std::abs(box.width() * 2 - box.height() * 3), 4) << "at its own proportions";
    EXPECT_LE((box.topLeft() - at).manhattanLength(), 4) << "where the click put it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage pictureUndone = SettledView(program);
    Keep(pictureUndone, QStringLiteral("paste-outside-picture-undone"));
    EXPECT_TRUE(ColourBox(pictureUndone, kOfferedPictureColour).isEmpty()) << "Ctrl+Z takes the picture away";
}

// Page 2's upper box copied in this copy of the program: other programs get
// its picture (PNG) in its colour and proportions; a second copy of the
// program, on a site of its own, pastes the box itself with Ctrl+V, centred
// in its view, and Ctrl+Z there takes it away again.
void TwoCopiesShareObjectsStep(RoadProgram& program, const QString& window, OtherProgramsClipboard& clipboard,
                               const RoadDisplay& display, TempDir& dir)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+c")}));

    const QImage given = QImage::fromData(clipboard.Read(QStringLiteral("image/png")), "PNG");
    ASSERT_FALSE(given.isNull()) << "other programs get a PNG of the copy";
    const QRect drawn = ColourBox(given, kPageTwoUpper);
    EXPECT_GE(drawn.width() * drawn.height(), given.width() * given.height() * 8 / 10)
        << "the PNG shows the box in its colour";
    EXPECT_LE(std::abs(given.width() * upper.height() - given.height() * upper.width()),
              upper.width() + upper.height())
        << "in the box's proportions";

    const QString other = dir.File(QStringLiteral("second/other.tsy"));
    QDir().mkpath(QFileInfo(other).path());
    ASSERT_TRUE(WriteRoadSite(other));
    RoadProgram second(display, dir.File(QStringLiteral("second-home")));
    ASSERT_TRUE(second.Start({other}));
    const QString secondWindow = second.WaitForWindow(QStringLiteral("other"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(secondWindow.isEmpty()) << second.GetErrors().toStdString();
    const QImage secondBefore = SettledView(second);
    ASSERT_TRUE(second.Keys(secondWindow, {QStringLiteral("ctrl+v")}));
    const QImage secondPasted = SettledView(second);
    Keep(secondPasted, QStringLiteral("paste-second-copy"));
    const QRect arrived = NewColourBox(secondBefore, secondPasted, kPageTwoUpper);
    EXPECT_LE(std::abs(arrived.width() - upper.width()), 2) << "the box arrives at its size";
    EXPECT_LE(std::abs(arrived.height() - upper.height()), 2);
    const QPoint centre = secondPasted.rect().center();
    EXPECT_LE((arrived.center() - centre).manhattanLength(), 40) << "about the middle of the view";
    ASSERT_TRUE(second.Keys(secondWindow, {QStringLiteral("ctrl+z")}));
    const QImage secondUndone = SettledView(second);
    EXPECT_LT(ChangedPixels(PageArea(secondUndone), PageArea(secondBefore)), 40) << "Ctrl+Z there takes it away";
    ExitDiscardingChanges(second, secondWindow);
}

} // namespace

TEST(Road, OtherProgramsPasteIntoTheSiteAndTwoCopiesShareABox)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;
    OtherProgramsClipboard clipboard(display);
    PasteFromOtherProgramsStep(program, window, clipboard, dir);
    if (HasFatalFailure())
        return;
    TwoCopiesShareObjectsStep(program, window, clipboard, display, dir);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

namespace {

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

} // namespace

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

// The picture calendar (the page's last object, End): the menu key opens
// its menu, whose Edit Calendar opens the calendar wizard; Escape leaves
// the calendar as it was.
void PictureCalendarMenuStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("End")}));
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Menu")}));
    program.Settle(500);
    program.GrabView();
    const QRect edit = program.ButtonRect(34225);
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("9-picture-calendar-menu.png")));
    ASSERT_FALSE(edit.isEmpty()) << "the calendar's menu offers Edit Calendar";
    ASSERT_TRUE(program.Click(edit.center()));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Calendar Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "Edit Calendar opens the calendar wizard\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Wizard$"))) << "Escape closes the wizard";
    const QImage after = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(after), PageArea(before)), 20) << "the calendar stays as it was";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The table button, a click on the page and OK: the new table's own tool
// takes a click into its first cell, typing, Tab to the next cell and more
// typing; Ctrl+Z takes the typing and then the table away.
void NewTableTypingStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect tableButton = program.ButtonRect(34569);
    ASSERT_FALSE(tableButton.isEmpty()) << "the Standard Objects bar shows the table button";
    ASSERT_TRUE(program.Click(QPoint(tableButton.left() + 6, tableButton.center().y())));
    SettledView(program);
    const QPoint corner(kRulers + 24, kRulers + 24);
    ASSERT_TRUE(program.ClickInView(corner));
    const QString create = program.WaitForWindow(QStringLiteral("^Create Table$"));
    ASSERT_FALSE(create.isEmpty()) << "a click asks for the table\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(create, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Create Table$")));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-new-table"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "the new table is handed to its own tool";
    ASSERT_TRUE(program.ClickInView(corner + QPoint(12, 10)));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Kiwi")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Plum")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("9-new-table-typed"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "TableEditTool");
    // Two words, one in each of the first two cells: a gap of white
    // between them wider than a letter's.
    const QRect row(corner + QPoint(0, 2), QSize(360, 20));
    std::vector<bool> dark(size_t(row.width()), false);
    for (int x = 0; x < row.width(); ++x)
        for (int y = 0; y < row.height(); ++y)
            if (qGray(typed.pixel(row.left() + x, row.top() + y)) < 80 &&
                qGray(placed.pixel(row.left() + x, row.top() + y)) >= 80)
                dark[size_t(x)] = true;
    int first = -1, last = -1, widestGap = 0, gap = 0;
    for (int x = 0; x < row.width(); ++x) {
        if (dark[size_t(x)]) {
            if (first >= 0)
                widestGap = std::max(widestGap, gap);
            first = first < 0 ? x : first;
            last = x;
            gap = 0;
        } else if (first >= 0) {
            ++gap;
        }
    }
    ASSERT_GE(first, 0) << "the typing shows in the table";
    EXPECT_GT(widestGap, 30) << "Tab moved to the next cell: the words stand apart (" << first << " to " << last << ")";
    for (int undo = 0; undo < 4 && ChangedPixels(PageArea(SettledView(program)), PageArea(before)) > 20; ++undo)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 20) << "Ctrl+Z takes the typing and the table away";
}

TEST(Road, ANewTableTakesTypingAndAPictureCalendarIsEditedFromItsMenu)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/calendar.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithPictureCalendar(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("calendar"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    PictureCalendarMenuStep(program, window);
    if (HasFatalFailure())
        return;
    NewTableTypingStep(program, window);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 5000);
    if (!question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

namespace {

// Whether a row of the vertical ruler in a view grab holds label ink (the
// labels' strip, 1 to 10 pixels in from the view's left edge).
bool RulerLabelInk(const QImage& view, int y)
{
    for (int x = 1; x <= 10; ++x)
        if (qGray(view.pixel(x, y)) < 128)
            return true;
    return false;
}

// The rows of the vertical ruler where a band's outline runs that the
// earlier grab did not show: the ruler's outer 19 pixels all of one colour.
std::vector<int> NewRulerOutlineRows(const QImage& before, const QImage& after)
{
    std::vector<int> rows;
    for (int y = kRulers; y < std::min(before.height(), after.height()); ++y) {
        bool even = true;
        for (int x = 1; x < 19 && even; ++x)
            even = after.pixel(x, y) == after.pixel(0, y);
        bool changed = false;
        for (int x = 0; x < 19 && !changed; ++x)
            changed = after.pixel(x, y) != before.pixel(x, y);
        if (even && changed)
            rows.push_back(y);
    }
    return rows;
}

// Pixels of a menu item's icon place (its left end) unlike the item's own
// background, on a grab of the screen.
int MenuIconPixels(const QImage& screen, const QRect& item)
{
    const QRgb background = screen.pixel(item.right() - 2, item.center().y());
    int painted = 0;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x < item.left() + std::min(28, item.width() / 3); ++x)
            painted += screen.pixel(x, y) != background ? 1 : 0;
    return painted;
}

// A selected ellipse marks its extent on the vertical ruler: no label is
// cut at either edge of the band, and the band's own zero stands just
// inside its top. The ruler's menu shows an icon on every item and its
// Inches relabels the rulers.
void RulerLabelsAndMenuStep(RoadProgram& program, const QString& screenFile)
{
    const QImage before = SettledView(program);
    const QRect ellipse = ColourBox(before, qRgb(0xD0, 0x20, 0x20));
    ASSERT_GT(ellipse.height(), 40) << "the view shows the ellipse";
    ASSERT_TRUE(program.ClickInView(ellipse.center()));
    const QImage selected = SettledView(program);
    Keep(selected, QStringLiteral("ruler-labels-selected"));
    const std::vector<int> edges = NewRulerOutlineRows(before, selected);
    ASSERT_EQ(edges.size(), 2u) << "the vertical ruler shows the selection's band";
    EXPECT_LT(std::abs(edges.front() - ellipse.top()), 6) << "the band starts at the ellipse's top";
    EXPECT_LT(std::abs(edges.back() - ellipse.bottom()), 6) << "the band ends at its bottom";
    for (const int edge : edges)
        for (const int y : {edge - 1, edge + 1})
            EXPECT_FALSE(RulerLabelInk(selected, y)) << "a label cut at row " << y << " by the band's edge " << edge;
    bool zero = false;
    for (int y = edges.front() + 2; y < edges.front() + 14; ++y)
        zero = zero || RulerLabelInk(selected, y);
    EXPECT_TRUE(zero) << "the band's zero just inside its top";

    const QPoint onRuler = program.ViewRect().topLeft() + QPoint(12, edges.back() + 60);
    ASSERT_TRUE(program.Click(onRuler, 3));
    program.GrabView();
    ASSERT_TRUE(program.SaveScreen(screenFile));
    const QImage screen = QImage(screenFile).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull());
    // A site in fixed units offers no units, only Lock and Hide.
    for (const unsigned id : {34003u, 34002u, 51000u, 51001u, 51002u, 51003u, 51004u}) {
        const QRect item = program.ButtonRect(id);
        if (id == 34003u || id == 34002u)
            ASSERT_FALSE(item.isEmpty()) << "the ruler's menu offers " << id;
        if (!item.isEmpty())
            EXPECT_GE(MenuIconPixels(screen, item), 8) << "the item " << id << " shows its icon";
    }
    ASSERT_TRUE(program.Click(program.ButtonRect(34002).center()));
    const QImage hidden = SettledView(program);
    Keep(hidden, QStringLiteral("ruler-labels-hidden"));
    bool labels = false;
    for (int y = edges.back() + 20; y < hidden.height(); ++y)
        labels = labels || RulerLabelInk(hidden, y);
    EXPECT_FALSE(labels) << "Hide Rulers takes the rulers away";
}

} // namespace

TEST(Road, TheRulersLabelsStayWholeAtASelectionAndTheirMenuShowsIcons)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/rulers.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithHotSpotAndEllipse(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("rulers"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    RulerLabelsAndMenuStep(program, dir.File(QStringLiteral("screen.png")));
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

// Tools > Site Checker on the road's site, Start, then the rows one by one
// (Down): Display on a problem of the second page shows that page in the
// view; wherever Edit is offered it opens an editor (Escape closes it), so
// that Edit never stands enabled only to do nothing.
void SiteCheckerDisplayAndEditStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    constexpr unsigned kCheckerList = 25969;
    constexpr unsigned kStart = 25979;
    constexpr unsigned kDisplay = 26695;
    constexpr unsigned kEdit = 26696;
    const QImage firstPage = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect item = program.ButtonRect(35267);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Site Checker";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens on the Site Checker page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kStart)) << "the page shows Start";
    SettledView(program);
    const QRect list = program.ControlRect(kCheckerList);
    ASSERT_FALSE(list.isEmpty()) << "the scan shows its list";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 28))) << "the first row";
    SettledView(program);

    const auto windowCount = [&program] { return program.VisibleWindows().count(QLatin1Char('"')) / 2; };
    const int windows = windowCount();
    bool otherPageShown = false;
    int edited = 0;
    QImage lastList;
    for (int row = 0; row < 30; ++row) {
        const QString screen = dir.File(QStringLiteral("checker-rows.png"));
        ASSERT_TRUE(program.SaveScreen(screen));
        const QImage shownList = QImage(screen).copy(list);
        if (shownList == lastList)
            break; // Down stayed on the last row
        lastList = shownList;
        if (!program.ControlRect(kDisplay).isEmpty()) {
            ASSERT_TRUE(program.ClickControl(kDisplay));
            const QImage shown = program.GrabView().convertToFormat(QImage::Format_RGB32);
            otherPageShown = otherPageShown || ChangedPixels(PageArea(shown), PageArea(firstPage)) > 500;
        }
        if (!program.ControlRect(kEdit).isEmpty()) {
            ASSERT_TRUE(program.ClickControl(kEdit));
            bool opened = false;
            for (int wait = 0; wait < 20 && !opened; ++wait) {
                program.Settle(250);
                opened = windowCount() > windows;
            }
            EXPECT_TRUE(opened) << "Edit on row " << row << " opens an editor\n"
                                << program.VisibleWindows().toStdString();
            if (opened) {
                ++edited;
                ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Escape")}));
                for (int wait = 0; wait < 20 && windowCount() > windows; ++wait)
                    program.Settle(250);
                EXPECT_EQ(windowCount(), windows) << "Escape closes the editor";
            }
        }
        ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down")}));
        program.GrabView(); // the buttons as the next row leaves them
    }
    EXPECT_TRUE(otherPageShown) << "Display on a problem of the second page shows that page";
    ::testing::Test::RecordProperty("EditorsOpened", edited);
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    SettledView(program);
}

TEST(Road, TheSiteCheckerDisplaysAProblemsPageAndEditsOnlyWithAnEditor)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         SiteCheckerDisplayAndEditStep(program, window, dir);
                     }});
}

// Find and Replace on the page (Ctrl+F): the Replace box's ">" menu opens the
// text format dialog (Format > Character...), whose Underline is the format
// Replace All puts on the word found; Ctrl+Z takes it off again.
void FindReplaceFormatStep(RoadProgram& program, const QString& window, const QRect& line)
{
    ASSERT_TRUE(program.ClickInView(QPoint(line.right() - 1, line.center().y())));
    ASSERT_TRUE(program.Type(window, QStringLiteral(" Zebra")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("63-find-typed"));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+f")}));
    const QString find = program.WaitForWindow(QStringLiteral("^Find and Replace$"));
    ASSERT_FALSE(find.isEmpty()) << "Ctrl+F opens Find and Replace\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(find, QStringLiteral("Zebra")));
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26328)) << "the Replace box's > button";
    // The menu has the keyboard: Format, then Character...
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("f"), QStringLiteral("c")}));
    const QString format = program.WaitForWindow(QStringLiteral("^Text Style$"));
    ASSERT_FALSE(format.isEmpty()) << "Character... opens the text format dialog\n"
                                   << program.VisibleWindows().toStdString();
    program.GrabView();
    // A check box takes clicks on its mark and label only, not its whole width.
    const QRect underline = program.ControlRect(26688);
    ASSERT_FALSE(underline.isEmpty()) << "the Font page's Underline box";
    ASSERT_TRUE(program.Click(QPoint(underline.left() + underline.height() / 2, underline.center().y())));
    ASSERT_TRUE(program.Keys(format, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style$"))) << "OK closes the text format dialog";
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26334)) << "Replace All";
    const QString replaced = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(replaced.isEmpty()) << "Replace All says what it replaced\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(replaced, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.Keys(find, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Find and Replace$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+End")}));
    const QImage underlined = SettledView(program);
    Keep(underlined, QStringLiteral("63-find-underlined"));
    // Under the typed word a long level run of dark pixels, which neither
    // letters nor the caret's bar make.
    const QRect word(line.right() + 2, line.top(), 120, line.height() * 3 / 2);
    const auto longestRun = [&word](const QImage& image) {
        int longest = 0;
        for (int y = word.top(); y <= std::min(word.bottom(), image.height() - 1); ++y)
            for (int x = word.left(), run = 0; x <= std::min(word.right(), image.width() - 1); ++x) {
                run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        return longest;
    };
    EXPECT_LT(longestRun(typed), 20) << "the typed word stands without a line";
    EXPECT_GT(longestRun(underlined), 30) << "the replaced word is underlined";
    // Replace All left the match selected; Ctrl+End took the selection
    // away, and its highlight with it.
    int highlighted = 0;
    for (int y = word.top(); y <= std::min(word.bottom(), underlined.height() - 1); ++y)
        for (int x = word.left(); x <= std::min(word.right(), underlined.width() - 1); ++x) {
            const QRgb pixel = underlined.pixel(x, y);
            highlighted += qBlue(pixel) > qRed(pixel) + 25 && qGray(pixel) > 100 ? 1 : 0;
        }
    EXPECT_LT(highlighted, 20) << "no highlight is left on the word";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+End")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("63-find-undone"));
    EXPECT_LT(longestRun(undone), 20) << "Ctrl+Z takes the underline off";
}

TEST(Road, FindAndReplaceGivesTheReplacedWordTheFormatChosenInTheTextFormatDialog)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;
    const QRect line = DarkBox(PageArea(shown)).translated(kRulers, kRulers);
    ASSERT_FALSE(line.isEmpty()) << "the third page shows its line of text";
    FindReplaceFormatStep(program, window, line);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

// The strip beside the left field (Text Styles brought in front of How
// To first): a click on it takes the tabs off the screen and gives
// the page view their room; the next start shows the field minimised as it
// was left, and a click on the strip brings the tabs back.
TEST(Road, TheLeftFieldMinimisedByItsStripStaysSoAfterARestart)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    const QString home = dir.File(QStringLiteral("home"));
    constexpr unsigned kLeftStrip = 4097;
    const QString textStyles = QStringLiteral("CTextStylesPropertiesDlg");
    int openWidth = 0;
    const auto run = [&](const std::function<void(RoadProgram&)>& whileOpen) {
        RunOnTheHomeAndExit(display, home, fixture, whileOpen);
    };
    run([&](RoadProgram& program) {
        ShowTextStylesTab(program);
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(program.ControlRect(27655, textStyles).isEmpty()) << "the Text Styles tab shows on the left";
        const QRect strip = program.ControlRect(kLeftStrip);
        ASSERT_FALSE(strip.isEmpty()) << "the left field has its strip";
        openWidth = program.ViewRect().width();
        ASSERT_TRUE(program.Click(strip.center()));
        Keep(SettledView(program), QStringLiteral("9-left-field-minimised"));
        EXPECT_TRUE(program.ControlRect(27655, textStyles).isEmpty()) << "the tab went with its field";
        EXPECT_FALSE(program.ControlRect(kLeftStrip).isEmpty()) << "the strip stays";
        EXPECT_GT(program.ViewRect().width(), openWidth + 200) << "the view takes the field's room";
    });
    if (HasFatalFailure())
        return;
    run([&](RoadProgram& program) {
        EXPECT_TRUE(program.ControlRect(27655, textStyles).isEmpty()) << "the field starts minimised";
        const QRect strip = program.ControlRect(kLeftStrip);
        ASSERT_FALSE(strip.isEmpty()) << "with its strip";
        const QString window = program.WaitForWindow(QStringLiteral("road"), 5000);
        ASSERT_TRUE(program.Click(strip.center()));
        SettledView(program);
        EXPECT_FALSE(program.ControlRect(27655, textStyles).isEmpty()) << "a click brings the tab back";
        EXPECT_EQ(program.ViewRect().width(), openWidth);
        // How To, first seen now, starts its browser in the same window.
        EXPECT_EQ(program.WaitForWindow(QStringLiteral("road"), 5000), window);
    });
}

// Page 2's upper box in the Transform tab: 150 typed as its width's
// percentage makes it half as wide again, and Ctrl+Z gives it its size
// back. Then page 2's objects, all chosen, in the Align tab: "Left" lines
// them up on the leftmost edge, and Ctrl+Z puts the upper box back.
void TransformAndAlignTabsStep(RoadProgram& program, const QString& window)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    const QRect lower = ColourBox(before, kPageTwoLower);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_LT(lower.left(), upper.left() - 10) << "the lower box stands further left";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);
    const QRect transformTab = program.ButtonRect(38001);
    ASSERT_FALSE(transformTab.isEmpty()) << "the studio shows the Transform tab";
    ASSERT_TRUE(program.Click(transformTab.center()));
    SettledView(program);
    const QRect percent = program.ControlRect(24767, QStringLiteral("TransformDockDialog"));
    ASSERT_FALSE(percent.isEmpty()) << "the Transform tab shows the box's percentages";
    ASSERT_TRUE(program.Click(QPoint(percent.left() + 12, percent.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("150")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QImage wider = SettledView(program);
    Keep(wider, QStringLiteral("9-transform-percent"));
    const QRect widened = ColourBox(wider, kPageTwoUpper);
    EXPECT_NEAR(widened.width(), upper.width() * 3 / 2, 3) << "the box is half as wide again";
    ASSERT_TRUE(program.ClickInView(widened.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-transform-undone"));
    EXPECT_EQ(ColourBox(undone, kPageTwoUpper), upper) << "Ctrl+Z gives the box its size back";

    const QRect alignTab = program.ButtonRect(38000);
    ASSERT_FALSE(alignTab.isEmpty()) << "the studio shows the Align tab";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Click(alignTab.center()));
    SettledView(program);
    const QRect left = program.ControlRect(31335, QStringLiteral("CAlignPropertiesDlg"));
    ASSERT_FALSE(left.isEmpty()) << "the Align tab comes to the front with its buttons";
    ASSERT_TRUE(program.Click(left.center()));
    const QImage aligned = SettledView(program);
    Keep(aligned, QStringLiteral("9-align-tab-left"));
    const QRect upperAligned = ColourBox(aligned, kPageTwoUpper);
    EXPECT_LT(upperAligned.left(), upper.left() - 10) << "the upper box moved left";
    EXPECT_LE(std::abs(upperAligned.left() - ColourBox(aligned, kPageTwoLower).left()), 1)
        << "both boxes stand on one left edge";
    ASSERT_TRUE(program.ClickInView(upperAligned.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage back = SettledView(program);
    EXPECT_EQ(ColourBox(back, kPageTwoUpper), upper) << "Ctrl+Z puts the box back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

TEST(Road, PageTwosBoxIsScaledInTheTransformTabAndLinedUpInTheAlignTab)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         TransformAndAlignTabsStep(program, window);
                     }});
}

// The third page's words, all chosen in their frame, take a font clicked in
// the Fonts tab (behind Text Styles in the left field); Ctrl+Z gives them
// their own font back, and Text Styles comes to the front again.
void FontsTabStep(RoadProgram& program, const QString& window, const QRect& shownText)
{
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 20, shownText.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage chosen = SettledView(program);
    const QRect fontsTab = program.ButtonRect(38005);
    const QRect textStylesTab = program.ButtonRect(38022);
    ASSERT_FALSE(fontsTab.isEmpty()) << "the studio shows the Fonts tab";
    ASSERT_TRUE(program.Click(fontsTab.center()));
    SettledView(program);
    const QRect list = program.ControlRect(31153, QStringLiteral("CFontPropertiesDlg"));
    ASSERT_FALSE(list.isEmpty()) << "the Fonts tab comes to the front with its list";
    // Below the two section headers ("Websafe", closed, and "All Fonts"),
    // rows of 26 pixels: the monospaced face first, as it differs most
    // from the words' own.
    QImage changed;
    for (const int row : {2, 0, 1, 3}) {
        ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 2 + 2 * 20 + 26 * row + 13)));
        changed = SettledView(program);
        if (ChangedPixels(changed, chosen) > 300)
            break;
    }
    Keep(changed, QStringLiteral("9-fonts-tab"));
    EXPECT_GT(ChangedPixels(changed, chosen), 300) << "the words take the clicked font";
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 20, shownText.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-fonts-tab-undone"));
    EXPECT_LT(ChangedPixels(undone, chosen), 150) << "Ctrl+Z gives the words their own font back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    ASSERT_FALSE(textStylesTab.isEmpty());
    ASSERT_TRUE(program.Click(textStylesTab.center()));
    SettledView(program);
}

TEST(Road, TheThirdPagesWordsTakeAFontFromTheFontsTab)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;
    FontsTabStep(program, window, DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers));
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

namespace {

// Page 1's photo: a right click opens the picture's menu, whose Picture
// Properties shows its facts (the tree of details and the preview); Return
// closes it and the page is as it was.
void PicturePropertiesStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kDisc = qRgb(40, 30, 20);
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect disc = ColourBox(PageArea(before), kDisc);
    ASSERT_GT(disc.width(), 20) << "page 1 shows its photo's dark disc";
    const QPoint onPhoto = disc.center() + QPoint(kRulers, kRulers);
    ASSERT_TRUE(program.ClickInView(onPhoto));
    SettledView(program);
    ASSERT_TRUE(program.Click(program.ViewRect().topLeft() + onPhoto, 3));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("r")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Picture Properties$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the picture's menu offers its properties\n"
                                   << program.VisibleWindows().toStdString();
    program.GrabView();
    EXPECT_FALSE(program.ControlRect(25228).isEmpty())
        << "the dialog shows the tree of the picture's details";
    const QRect preview = program.ControlRect(25232);
    ASSERT_FALSE(preview.isEmpty()) << "the dialog shows the preview";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Picture Properties$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage after = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(after), PageArea(before)), 40) << "the page is as it was";
}

} // namespace

TEST(Road, APicturesMenuShowsItsProperties)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PicturePropertiesStep(program, window);
                     }});
}

namespace {

// Dark pixels of the ring just outside the box and just inside it: where
// a line stroking the ellipse in the box shows.
int DarkRingPixels(const QImage& view, const QRect& box)
{
    int dark = 0;
    const QRect outer = box.adjusted(-14, -14, 14, 14) & view.rect();
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!box.adjusted(14, 14, -14, -14).contains(x, y) && qGray(view.pixel(x, y)) < 70)
                ++dark;
    return dark;
}

// The ellipse selected: the context bar's Line Style list gives it a solid
// line, a width typed into the Line Width box makes the line thick, and
// two Ctrl+Z take both back.
void LineControlsStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("line-controls-before"));
    const QRect ellipse = ColourBox(before, qRgb(0xD0, 0x20, 0x20));
    ASSERT_GT(ellipse.width(), 40) << "the view shows the ellipse";
    ASSERT_TRUE(program.ClickInView(ellipse.center()));
    const int ringBefore = DarkRingPixels(SettledView(program), ellipse);
    const QRect style = program.ButtonRect(34795);
    ASSERT_FALSE(style.isEmpty()) << "the shape's bar shows the Line Style list";
    ASSERT_TRUE(program.Click(style.center()));
    program.Settle();
    // The list opens on "None"; the next entry is the solid line.
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Down"), QStringLiteral("Return")}));
    const QImage lined = SettledView(program);
    Keep(lined, QStringLiteral("line-controls-solid"));
    const int ringLined = DarkRingPixels(lined, ellipse);
    EXPECT_GT(ringLined, ringBefore + 100) << "the ellipse has a line";

    const QRect width = program.ButtonRect(34797);
    ASSERT_FALSE(width.isEmpty()) << "the shape's bar shows the Line Width box";
    ASSERT_TRUE(program.Click(QPoint(width.left() + 8, width.center().y())));
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("12pt"), {QStringLiteral("Return")}));
    const QImage thick = SettledView(program);
    Keep(thick, QStringLiteral("line-controls-thick"));
    EXPECT_GT(DarkRingPixels(thick, ellipse), ringLined * 3) << "12 points make the line thick";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("line-controls-undone"));
    EXPECT_LT(DarkRingPixels(undone, ellipse), ringBefore + 40) << "two Ctrl+Z take the line away";
}

} // namespace

TEST(Road, TheShapeBarsLineControlsGiveAShapeAThickLine)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/lines.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithHotSpotAndEllipse(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("lines"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    LineControlsStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

namespace {

// An HTML text frame drawn on the third page and typed into. Format >
// Bullets and Numbering shows the web list kinds: "Upper Case Roman" and OK
// number the paragraph at the caret. Format > Paragraph, its HTML page found
// in the tree by its letter, <H1> clicked and Return make the first
// paragraph a heading. The site published holds the heading as "h1" and the
// list as an "ol" of upper-case Roman numbers.
void HtmlFrameListAndHeadingPublishedStep(RoadProgram& program, const QString& window, TempDir& dir,
                                          QRect& frameArea)
{
    const QRect tool = program.ButtonRect(34544);
    ASSERT_FALSE(tool.isEmpty()) << "the toolbox shows the frame tool";
    ASSERT_TRUE(program.Click(QPoint(tool.left() + 10, tool.center().y())));
    const QRect view = program.ViewRect();
    const QPoint from = view.topLeft() + QPoint(kRulers + 120, kRulers + 330);
    const QPoint to = from + QPoint(260, 90);
    frameArea = QRect(from + QPoint(4, 4) - view.topLeft(), to - QPoint(4, 4) - view.topLeft());
    SettledView(program);
    ASSERT_TRUE(program.Drag(from, to));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Tidings")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Alpha")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Beta")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("web-list-typed"));

    ASSERT_FALSE(OpenBulletsAndNumbering(program, window).isEmpty());
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27361)) << "the web page shows Upper Case Roman";
    ASSERT_TRUE(program.ClickControl(1)) << "OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style$"))) << "OK closes the dialog";
    const QImage numbered = SettledView(program);
    Keep(numbered, QStringLiteral("web-list-numbered"));
    EXPECT_GT(ChangedPixels(numbered.copy(frameArea), typed.copy(frameArea)), 100)
        << "the paragraph takes its number";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+Home")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    // "&Paragraph" shares its letter with "&Picture": the letter chooses it,
    // Return opens it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("p"), QStringLiteral("Return")}));
    const QString paragraph = program.WaitForWindow(QStringLiteral("^Text Style$"));
    ASSERT_FALSE(paragraph.isEmpty()) << "Format > Paragraph shows the Text Style dialog";
    SettledView(program);
    // A click below the tree's items gives it the keyboard, and "h" chooses
    // the HTML page; a click on the list's second row, <H1>, and Return.
    ASSERT_TRUE(program.ClickControl(25916)) << "the page tree";
    ASSERT_TRUE(program.Keys(paragraph, {QStringLiteral("h")}));
    SettledView(program);
    const QRect tags = program.ControlRect(27013);
    ASSERT_FALSE(tags.isEmpty()) << "the HTML page shows its tags";
    ASSERT_TRUE(program.Click(QPoint(tags.left() + 30, tags.top() + 24)));
    ASSERT_TRUE(program.Keys(paragraph, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style$"))) << "Return is OK";

    const QString folder = dir.File(QStringLiteral("published"));
    PublishToFolder(program, window, folder, false);
    if (::testing::Test::HasFatalFailure())
        return;
    QString page;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const QString html = QString::fromUtf8(Bytes(QDir(folder).filePath(name)));
        if (html.contains(QStringLiteral("Tidings")))
            page = html;
    }
    ASSERT_FALSE(page.isEmpty()) << "a published page holds the frame's text";
    static const QRegularExpression heading(QStringLiteral("<h1[^>]*>(<[^>]*>)*Tidings"));
    EXPECT_TRUE(heading.match(page).hasMatch())
        << "the first paragraph is published as a heading\n"
        << page.mid(std::max(0, int(page.indexOf(QStringLiteral("Tidings"))) - 300), 400).toStdString();
    static const QRegularExpression list(QStringLiteral("<ol[^>]*>\\s*<li[^>]*>(<[^>]*>)*Beta"));
    EXPECT_TRUE(list.match(page).hasMatch()) << "the numbered paragraph is a list item";
    EXPECT_FALSE(page.contains(QStringLiteral("<ol")) &&
                 page.indexOf(QStringLiteral("<ol")) < page.indexOf(QStringLiteral("Alpha")))
        << "the paragraph between stays out of the list";
    EXPECT_TRUE(page.contains(QStringLiteral("list-style-type: upper-roman"))) << "its numbers are Roman";
}

// Format > Text Style Palette lists the site's heading style, which no
// default style stands above; its letter chooses it in the tree and Return
// (Apply) gives it to the paragraph at the caret. Ctrl+Z takes it back.
void PaletteAppliesTheSitesStyleStep(RoadProgram& program, const QString& window, const QRect& frameArea)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("y")}));
    const QString palette = program.WaitForWindow(QStringLiteral("^Text Style Palette$"));
    ASSERT_FALSE(palette.isEmpty()) << "Format > Text Style Palette shows the palette";
    ASSERT_TRUE(program.Keys(palette, {QStringLiteral("r")})) << "Road Heading";
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(24573).isEmpty()) << "a style is chosen: Create is offered";
    ASSERT_TRUE(program.Keys(palette, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style Palette$"))) << "Apply closes the palette";
    const QImage styled = SettledView(program);
    Keep(styled, QStringLiteral("palette-applied"));
    const QRect text = frameArea.adjusted(-4, -4, 120, 60);
    EXPECT_GT(ChangedPixels(styled.copy(text), before.copy(text)), 300) << "the paragraph takes the heading style";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(undone.copy(text), before.copy(text)), 150) << "Ctrl+Z gives the paragraph its style back";
}

// The story editor on the frame: Tools > Word Count opens the wizard on the
// editor's story; Next counts and shows the counts, Finish ends it.
void WordCountInTheStoryEditorStep(RoadProgram& program, const QString& window, const QRect& frameArea)
{
    ASSERT_TRUE(program.ClickInView(QPoint(frameArea.left() + 10, frameArea.top() + 6)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+e")}));
    const QString editor = program.WaitForWindow(QStringLiteral(" - Textora$"));
    ASSERT_FALSE(editor.isEmpty()) << "Ctrl+E opens the story editor\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("w")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Word Count Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "Tools > Word Count opens the wizard\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    EXPECT_FALSE(program.ControlRect(24587).isEmpty()) << "the editor's story can be counted";
    EXPECT_TRUE(program.ControlRect(27610).isEmpty()) << "no counts before Next";
    ASSERT_TRUE(program.ClickControl(0x3024)) << "Next";
    program.Settle(1000);
    program.GrabView();
    EXPECT_FALSE(program.ControlRect(27610).isEmpty()) << "Next shows the counts";
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("word-count.png")));
    ASSERT_TRUE(program.ClickControl(0x3025)) << "Finish";
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Word Count Wizard$"))) << "Finish ends the wizard";
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("ctrl+e")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
}

} // namespace

TEST(Road, AnHtmlFramesListAndHeadingArePublishedTheSitesStyleAppliedAndItsWordsCounted)
{
    QRect frameArea;
    RunOnTheRoadSite(RoadSiteView::ThirdPage,
                     {[&](RoadProgram& program, const QString& window, TempDir& dir) {
                          HtmlFrameListAndHeadingPublishedStep(program, window, dir, frameArea);
                      },
                      [&](RoadProgram& program, const QString& window, TempDir&) {
                          PaletteAppliesTheSitesStyleStep(program, window, frameArea);
                      },
                      [&](RoadProgram& program, const QString& window, TempDir&) {
                          WordCountInTheStoryEditorStep(program, window, frameArea);
                      }});
}

// The third page's line of text as a user edits it: a click puts the caret
// in, Shift+Home selects back to the line's start and Right lets go; a triple
// click takes the paragraph. Copied and pasted at the line's end with Ctrl+C
// and Ctrl+V, the line goes in twice at once, without a question about
// flowing on, and Ctrl+Z takes the paste back. A double click takes a word.
void SelectAndPasteInTheFrameStep(RoadProgram& program, const QString& window, const QRect& text)
{
    ASSERT_TRUE(program.ClickInView(text.center()));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "FrameEditTool") << "a click in the text edits it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("End")}));
    const QImage plain = SettledView(program);
    ASSERT_TRUE(HighlightBox(plain.copy(text)).isEmpty());
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("shift+Home")}));
    const QImage line = SettledView(program);
    Keep(line, QStringLiteral("49-shift-home"));
    const QRect around = text.adjusted(-4, -4, 4, 4);
    const QRect lineBox = HighlightBox(line.copy(around));
    EXPECT_GT(lineBox.width(), text.width() * 3 / 4) << "Shift+Home selects the line back to its start";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Right")}));
    EXPECT_TRUE(HighlightBox(SettledView(program).copy(text)).isEmpty()) << "Right lets the selection go";

    program.Settle(700);
    ASSERT_TRUE(program.MultiClickInView(QPoint(text.left() + 6, text.center().y()), 3));
    const QImage paragraph = SettledView(program);
    Keep(paragraph, QStringLiteral("49-triple-click"));
    EXPECT_GT(HighlightBox(paragraph.copy(around)).width(), lineBox.width() * 9 / 10)
        << "a triple click selects the paragraph";

    // The line's row of the page, out to the view's right edge.
    const QRect row(text.left(), text.top(), plain.width() - text.left(), text.height());
    const int words = DarkPixels(plain.copy(row));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+c"), QStringLiteral("End"), QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(program.WaitForWindow(QStringLiteral("^Tessary$"), 1500).isEmpty())
        << "a paste at the caret asks nothing";
    const QImage pasted = SettledView(program);
    Keep(pasted, QStringLiteral("49-pasted"));
    EXPECT_GT(DarkPixels(pasted.copy(row)), words * 17 / 10) << "the line stands twice";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(std::abs(DarkPixels(undone.copy(row)) - words), words / 5) << "Ctrl+Z takes the paste back";

    program.Settle(700);
    ASSERT_TRUE(program.DoubleClickInView(QPoint(text.left() + 6, text.center().y())));
    const QImage word = SettledView(program);
    Keep(word, QStringLiteral("49-double-click"));
    const QRect wordBox = HighlightBox(word.copy(around));
    EXPECT_FALSE(wordBox.isEmpty()) << "a double click selects the word";
    EXPECT_LT(wordBox.width(), lineBox.width() * 3 / 4) << "the word, not the line";
}

// The frame of that text, a click in its text and Escape making it the
// object edited, Ctrl-dragged by its edge: a copy with the same words stands
// below, the frame stays; Ctrl+Z takes the copy away.
void CtrlDragTheEditedFrameStep(RoadProgram& program, const QString& window, const QRect& text)
{
    program.Settle(700);
    ASSERT_TRUE(program.ClickInView(text.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("49-frame-as-object"));
    const QPoint edge = program.ViewRect().topLeft() + QPoint(text.left() - 4, text.bottom());
    constexpr int kDown = 140;
    ASSERT_TRUE(program.DragHolding(QStringLiteral("ctrl"), edge, edge + QPoint(0, kDown)));
    const QImage copied = SettledView(program);
    Keep(copied, QStringLiteral("49-ctrl-dragged"));
    const QRect below = text.translated(0, kDown);
    EXPECT_GT(DarkPixels(copied.copy(below)), DarkPixels(before.copy(text)) / 2) << "a copy stands below";
    EXPECT_GT(DarkPixels(copied.copy(text)), DarkPixels(before.copy(text)) * 3 / 4) << "the frame stays";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(DarkPixels(undone.copy(below)), DarkPixels(before.copy(text)) / 5) << "Ctrl+Z takes the copy away";
}

TEST(Road, TheThirdPagesTextIsSelectedPastedIntoAndItsFrameCtrlDraggedToACopy)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         const QRect text = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
                         ASSERT_FALSE(text.isEmpty()) << "the third page shows its line";
                         SelectAndPasteInTheFrameStep(program, window, text);
                         if (::testing::Test::HasFatalFailure())
                             return;
                         CtrlDragTheEditedFrameStep(program, window, text);
                     }});
}

namespace {

// Page 1's table: a click into its second row's first cell, Escape to
// select the whole table, then a click into the empty third row's middle
// cell and typing: the word shows in that cell; Ctrl+Z takes it away.
void TypingAfterEscapeStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    // The head row is in the site scheme's yellow; the photo lies right of
    // the table, so only the left part of the view is searched.
    const QRect head = ColourBox(before.copy(0, 0, before.width() / 2, before.height()), qRgb(0xFF, 0xE0, 0x40));
    ASSERT_GT(head.width(), 60) << "page 1 shows its table's head row";
    const int column = head.width() / 3;
    const int row = head.height();
    const QPoint secondRow(head.left() + column / 2, head.bottom() + row / 2 + 2);
    const QRect emptyCell(head.left() + column + 4, head.bottom() + row + 6, column - 8, row - 6);
    ASSERT_TRUE(program.ClickInView(secondRow));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage whole = SettledView(program);
    Keep(whole, QStringLiteral("s36-table-whole"));
    ASSERT_TRUE(program.ClickInView(emptyCell.center()));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Plum")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("s36-table-empty-cell-typed"));
    EXPECT_GT(DarkPixels(typed.copy(emptyCell)), DarkPixels(before.copy(emptyCell)) + 20)
        << "the word shows in the empty cell";
    for (int undo = 0; undo < 4 && DarkPixels(SettledView(program).copy(emptyCell)) > DarkPixels(before.copy(emptyCell));
         ++undo)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("s36-table-undone"));
    EXPECT_EQ(DarkPixels(undone.copy(emptyCell)), DarkPixels(before.copy(emptyCell))) << "Ctrl+Z takes the word away";
}

} // namespace

TEST(Road, AClickAfterEscapeTypesIntoAnEmptyTableCell)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         TypingAfterEscapeStep(program, window);
                     }});
}

namespace {

// The rows of the File page's tree the chosen row's highlight covers, found
// on a picture of the whole screen: a band of rows whose colour is far
// from the tree's empty background, sampled right of the labels. Empty
// when no row is chosen.
QRect ChosenFileRow(RoadProgram& program, const QRect& tree, TempDir& dir)
{
    const QString shot = dir.File(QStringLiteral("files-screen.png"));
    program.Settle(300);
    if (!program.SaveScreen(shot))
        return {};
    const QImage screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
    const int x = tree.left() + tree.width() * 3 / 4;
    const QColor background = screen.pixelColor(x, tree.bottom() - 6);
    const auto far = [&](int y) {
        const QColor c = screen.pixelColor(x, y);
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                   std::abs(c.blue() - background.blue()) >
               90;
    };
    int top = -1;
    int bottom = -1;
    for (int y = tree.top() + 2; y < tree.bottom() - 2; ++y) {
        if (far(y)) {
            if (top < 0)
                top = y;
            bottom = y;
        } else if (top >= 0) {
            break;
        }
    }
    return top < 0 ? QRect() : QRect(tree.left(), top, tree.width(), bottom - top + 1);
}

// Tools > File Manager; a folder made with New Folder and named "docs";
// the second page's file, picked by typing its name, is dragged with the
// mouse onto the folder's row and then stands first under it. Escape
// closes the Site Manager, and Ctrl+Z takes the move back: reopened, the
// page's row is no longer under the folder.
void FilesPageDragStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    constexpr unsigned kFileManager = 35245;
    constexpr unsigned kNewFolder = 25802;
    constexpr unsigned kFileTree = 24645;
    const auto openFiles = [&]() -> QString {
        if (!program.Keys(window, {QStringLiteral("alt+t")}))
            return {};
        program.GrabView();
        const QRect item = program.ButtonRect(kFileManager);
        if (item.isEmpty() || !program.Click(item.center()))
            return {};
        const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
        // Opening the Files page gives objects their HTML ids, which may ask
        // about saving; No leaves the file.
        if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 2000); !question.isEmpty())
            program.Keys(question, {QStringLiteral("alt+n")});
        SettledView(program);
        return manager;
    };
    const auto pick = [&](const QString& manager, const QRect& tree, const QString& typed) {
        program.Click(QPoint(tree.left() + tree.width() * 3 / 4, tree.bottom() - 6));
        program.Type(manager, typed);
        return ChosenFileRow(program, tree, dir);
    };

    const QString manager = openFiles();
    ASSERT_FALSE(manager.isEmpty()) << "the File Manager opens the Site Manager";
    const QRect tree = program.ControlRect(kFileTree);
    ASSERT_FALSE(tree.isEmpty()) << "the File page shows its tree";
    ASSERT_TRUE(program.ClickControl(kNewFolder));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("docs"), {QStringLiteral("Return")}));
    const QRect folder = pick(manager, tree, QStringLiteral("docs"));
    const QRect page = pick(manager, tree, QStringLiteral("page2"));
    ASSERT_FALSE(folder.isEmpty()) << "typing the folder's name chooses its row";
    ASSERT_FALSE(page.isEmpty()) << "typing the page's file name chooses its row";
    ASSERT_GT(page.top(), folder.bottom()) << "the folder's row stands above the files";
    ASSERT_TRUE(program.Drag(page.center(), folder.center()));
    const QRect moved = pick(manager, tree, QStringLiteral("page2"));
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_LE(std::abs(moved.top() - (folder.bottom() + 1)), 2) << "the page's row is the folder's first";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QString again = openFiles();
    ASSERT_FALSE(again.isEmpty());
    const QRect back = pick(again, tree, QStringLiteral("page2"));
    ASSERT_FALSE(back.isEmpty());
    EXPECT_GT(std::abs(back.top() - (folder.bottom() + 1)), 2) << "Ctrl+Z takes the page out of the folder";
    ASSERT_TRUE(program.Keys(again, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$")));
}

} // namespace

TEST(Road, TheFilePageMovesAPageIntoAFolderMadeThereByADragWhichCtrlZUndoes)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         FilesPageDragStep(program, window, dir);
                     }});
}

namespace {

// Another program offering several types at once, as a spreadsheet offers
// its cells both as CSV and as tabbed text; it keeps the clipboard until
// it is destroyed.
class SeveralTypesOffered
{
public:
    SeveralTypesOffered(const RoadDisplay& display, const QStringList& typesAndFiles)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.GetName());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_owner.setProcessEnvironment(environment);
        m_owner.start(QStringLiteral(TESSARY_CLIPBOARD_PEER), QStringList{QStringLiteral("offer")} + typesAndFiles);
        const QDeadlineTimer deadline(20000);
        while (m_owner.state() != QProcess::NotRunning && !deadline.hasExpired() && !m_ready) {
            m_owner.waitForReadyRead(500);
            m_ready = m_owner.readAllStandardOutput().contains("ready");
        }
    }
    ~SeveralTypesOffered()
    {
        m_owner.closeWriteChannel();
        if (!m_owner.waitForFinished(5000)) {
            m_owner.kill();
            m_owner.waitForFinished(5000);
        }
    }
    SeveralTypesOffered(const SeveralTypesOffered&) = delete;
    SeveralTypesOffered& operator=(const SeveralTypesOffered&) = delete;

    bool IsReady() const { return m_ready; }

private:
    QProcess m_owner;
    bool m_ready = false;
};

// The middle of what the rulers leave seen of the view's grab.
QPoint MiddleBesideTheRulers(const QImage& view)
{
    return QPoint((view.width() + kRulers) / 2, (view.height() + kRulers) / 2);
}

// Page 2's upper box copied and pasted with Ctrl+V lands in the middle of
// the view beside the rulers, not half a ruler up and left of it; Ctrl+Z
// takes it away.
void PasteBesideTheRulersStep(RoadProgram& program, const QString& window)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+c"), QStringLiteral("Escape"), QStringLiteral("ctrl+v")}));
    const QImage pasted = SettledView(program);
    Keep(pasted, QStringLiteral("s37-paste-beside-the-rulers"));
    const QRect arrived = NewColourBox(before, pasted, kPageTwoUpper);
    ASSERT_GT(arrived.width(), 20) << "the copy arrives";
    const QPoint middle = MiddleBesideTheRulers(pasted);
    EXPECT_LE(std::abs(arrived.center().x() - middle.x()), 3) << "in the middle beside the rulers";
    EXPECT_LE(std::abs(arrived.center().y() - middle.y()), 3);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 40) << "Ctrl+Z takes the copy away";
}

// A click on the empty page (nothing selected), Ctrl+V: the placing tool
// holds what was pasted, and a click at the point puts it down there.
void PasteAndPlaceAt(RoadProgram& program, const QString& window, const QPoint& at)
{
    ASSERT_TRUE(program.ClickInView(at));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+v")}));
    program.GrabView();
    ASSERT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << "the paste waits to be placed";
    ASSERT_TRUE(program.ClickInView(at));
}

// Cells a spreadsheet copied (CSV and tabbed text), pasted with Ctrl+V and
// nothing selected: the placing tool holds a table, a click puts it down
// with the cells' words; Ctrl+Z takes it away. Then a picture file a file
// manager copied (a file address): Ctrl+V and a click place the picture
// at its own proportions; Ctrl+Z takes it away.
void SpreadsheetAndPictureFileStep(RoadProgram& program, const QString& window, const RoadDisplay& display,
                                   TempDir& dir)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QString csv = dir.File(QStringLiteral("cells.csv"));
    const QString tabbed = dir.File(QStringLiteral("cells.txt"));
    for (const auto& [path, text] : {std::pair{csv, QByteArray("Fruit,Count\nApples,3\nPears,5\n")},
                                     std::pair{tabbed, QByteArray("Fruit\tCount\nApples\t3\nPears\t5\n")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // An empty strip of the page, below its boxes.
    const QRect boxes = ColourBox(before, kPageTwoUpper) | ColourBox(before, kPageTwoLower);
    const QPoint empty(kRulers + 60, std::min(boxes.bottom() + 40, before.height() - 150));
    {
        SeveralTypesOffered cells(display, {QStringLiteral("text/csv"), csv, QStringLiteral("text/plain"), tabbed});
        ASSERT_TRUE(cells.IsReady()) << "the spreadsheet offers its cells";
        PasteAndPlaceAt(program, window, empty);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    const QImage table = SettledView(program);
    Keep(table, QStringLiteral("s37-paste-spreadsheet"));
    const QRect below(0, empty.y() - 5, table.width(), table.height() - empty.y() + 5);
    EXPECT_GT(DarkPixels(table.copy(below)), DarkPixels(before.copy(below)) + 40) << "the table shows the cells' words";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z"), QStringLiteral("Escape")}));
    const QImage tableUndone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(tableUndone), PageArea(before)), 40) << "Ctrl+Z takes the table away";

    const QString picture = dir.File(QStringLiteral("copied file.png"));
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(kOfferedPictureColour);
    ASSERT_TRUE(image.save(picture, "PNG"));
    const QString address = dir.File(QStringLiteral("address.txt"));
    {
        QFile file(address);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QUrl::fromLocalFile(picture).toEncoded() + "\r\n");
    }
    OtherProgramsClipboard files(display);
    ASSERT_TRUE(files.Offer(QStringLiteral("text/uri-list"), address)) << "the file manager offers the file";
    PasteAndPlaceAt(program, window, empty);
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("s37-paste-picture-file"));
    const QRect box = ColourBox(placed, kOfferedPictureColour);
    ASSERT_GT(box.width(), 10) << "the picture is on the page";
    EXPECT_LE(std::abs(box.width() - box.height() * 2), 4) << "at its own proportions";
    EXPECT_LE((box.topLeft() - empty).manhattanLength(), 4) << "where the click put it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    EXPECT_TRUE(ColourBox(SettledView(program), kOfferedPictureColour).isEmpty()) << "Ctrl+Z takes the picture away";
}

} // namespace

TEST(Road, APasteLandsBesideTheRulersAndSpreadsheetCellsAndAPictureFileArePlaced)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;
    PasteBesideTheRulersStep(program, window);
    if (HasFatalFailure())
        return;
    SpreadsheetAndPictureFileStep(program, window, display, dir);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

namespace {

// A new text frame of the web page, a word typed into it, and Insert > Web
// Object > Remote link with an address typed into its dialog: the picture
// stands in the text at the caret, drawn at once; Ctrl+Z takes it out of
// the text again.
void RemotePictureAtTheCaretStep(RoadProgram& program, const QString& window)
{
    const QRect tool = program.ButtonRect(34544);
    ASSERT_FALSE(tool.isEmpty()) << "the toolbox shows the frame tool";
    ASSERT_TRUE(program.Click(QPoint(tool.left() + 10, tool.center().y())));
    const QRect view = program.ViewRect();
    const QPoint from = view.topLeft() + QPoint(kRulers + 120, kRulers + 300);
    const QPoint to = from + QPoint(300, 240);
    const QRect frameArea(from + QPoint(4, 4) - view.topLeft(), to - QPoint(4, 4) - view.topLeft());
    SettledView(program);
    ASSERT_TRUE(program.Drag(from, to));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Sunny ")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("s37-remote-picture-typed"));

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w"), QStringLiteral("l")}));
    const QString title = QStringLiteral("^Link to Remote Picture$");
    const QString dialog = program.WaitForWindow(title);
    ASSERT_FALSE(dialog.isEmpty()) << "the item asks for the address\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("http://example.org/sun.png")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(title)) << "Return takes the address";
    const QImage inserted = SettledView(program);
    Keep(inserted, QStringLiteral("s37-remote-picture-in-text"));
    EXPECT_NE(program.CurrentTool().toStdString(), "PlacementTool") << "the picture went into the text, not to the placing tool";
    EXPECT_GT(ChangedPixels(inserted.copy(frameArea), typed.copy(frameArea)), 300)
        << "the picture is drawn in the frame";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("s37-remote-picture-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(frameArea), typed.copy(frameArea)), 60) << "Ctrl+Z takes the picture out";
}

} // namespace

TEST(Road, ARemotePictureGoesIntoTheWebTextAtTheCaretAndIsUndone)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         RemotePictureAtTheCaretStep(program, window);
                     }});
}

namespace {

// Page 1's objects all selected show the Group button in a bar below
// them; a click on it makes them one group, whose bar shows Ungroup in
// its place; Ctrl+Z takes the group back and the Ungroup button with it.
void GroupButtonStep(RoadProgram& program, const QString& window)
{
    const QImage plain = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage selected = SettledView(program);
    Keep(selected, QStringLiteral("s37-group-button-selected"));
    // Below the selection's lowest edge (its blue bounds) and its handles
    // only the bar's button is drawn dark.
    const QImage page = PageArea(selected);
    int edge = -1;
    for (int y = 0; y < page.height(); ++y) {
        int blue = 0;
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            blue += qBlue(pixel) > 180 && qRed(pixel) < 80 && qGreen(pixel) < 80 ? 1 : 0;
        }
        if (blue > 100)
            edge = y;
    }
    ASSERT_GE(edge, 0) << "the selection's bounds are drawn";
    QRect bar;
    for (int y = edge + 8; y < std::min(page.height(), edge + 40); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 120)
                bar |= QRect(x, y, 1, 1);
    ASSERT_FALSE(bar.isEmpty()) << "a button stands under the selection";
    EXPECT_LE(bar.width(), 24) << "one button in the bar";
    EXPECT_EQ(DarkPixels(PageArea(plain).copy(bar)), 0) << "it is the selection's";
    const QPoint button = bar.center() + QPoint(kRulers, kRulers);
    ASSERT_TRUE(program.ClickInView(button));
    const QImage grouped = SettledView(program);
    Keep(grouped, QStringLiteral("s37-group-button-grouped"));
    EXPECT_NE(PageArea(grouped).copy(bar), PageArea(selected).copy(bar)) << "the bar shows Ungroup now";
    EXPECT_GT(ChangedPixels(PageArea(grouped).copy(bar), PageArea(plain).copy(bar)), 20) << "a button stands there";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("s37-group-button-undone"));
    EXPECT_NE(PageArea(undone).copy(bar), PageArea(grouped).copy(bar)) << "Ctrl+Z takes the group back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
}

} // namespace

TEST(Road, TheGroupButtonUnderTheSelectedObjectsGroupsThemAndUndoTakesItBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         GroupButtonStep(program, window);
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

namespace {

// Pixels of the area that differ between the two pictures.
int ChangedPixels(const QImage& before, const QImage& after, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            changed += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                               std::abs(qBlue(a) - qBlue(b)) > 24
                           ? 1
                           : 0;
        }
    return changed;
}

// Page 1's table: a drag along its second row from the first cell to the
// third marks the three cells as one range, the middle one too.
void DragAcrossCellsStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect head = ColourBox(before.copy(0, 0, before.width() / 2, before.height()), qRgb(0xFF, 0xE0, 0x40));
    ASSERT_GT(head.width(), 60) << "page 1 shows its table's head row";
    const int column = head.width() / 3;
    const int row = head.height();
    const int middleY = head.bottom() + row / 2 + 2;
    const QPoint first(head.left() + column / 2, middleY);
    const QPoint third(head.left() + 2 * column + column / 2, middleY);
    ASSERT_TRUE(program.ClickInView(first));
    const QImage entered = SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    const QPoint origin = program.ViewRect().topLeft();
    ASSERT_TRUE(program.Drag(origin + first, origin + third));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("s37-table-cells-dragged"));
    const QRect middle(head.left() + column + 6, head.bottom() + 6, column - 12, row - 10);
    EXPECT_GT(ChangedPixels(entered, dragged, middle), middle.width() * middle.height() / 3)
        << "the middle cell is in the range the drag made";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
}

} // namespace

TEST(Road, ADragAcrossTableCellsSelectsThemAll)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         DragAcrossCellsStep(program, window);
                     }});
}

namespace {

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

} // namespace

TEST(Road, ASiteFromADesignHasTextStylesAndTheLogoChooserShowsPictures)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         NewDesignSiteStylesStep(program, window, dir);
                     }});
}

namespace {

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

} // namespace

TEST(Road, TheUsersNameIsKeptBySetUserDetails)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         UserDetailsNameStep(program, window, dir);
                     }});
}

namespace {

// The checker's Problem column is wider than the list's room. A click on a
// row near the right of that column chooses the row and leaves the list
// where it stood: the header's tick box and the footer's count stay in view.
void SiteCheckerRowClickKeepsTheListStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    constexpr unsigned kCheckerList = 25969;
    constexpr unsigned kStart = 25979;
    constexpr unsigned kDisplay = 26695;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect item = program.ButtonRect(35267);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Site Checker";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens on the Site Checker page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kStart)) << "the page shows Start";
    SettledView(program);
    const QRect list = program.ControlRect(kCheckerList);
    ASSERT_FALSE(list.isEmpty()) << "the scan shows its list";
    const QString screen = dir.File(QStringLiteral("checker-sideways.png"));
    ASSERT_TRUE(program.SaveScreen(screen));
    const QImage before = QImage(screen).copy(list);
    Keep(before, QStringLiteral("checker-scanned"));
    // Near the right edge of the list's room, on the first row: the Problem
    // column runs on past it.
    ASSERT_TRUE(program.Click(QPoint(list.right() - 30, list.top() + 28)));
    SettledView(program);
    ASSERT_TRUE(program.SaveScreen(screen));
    const QImage after = QImage(screen).copy(list);
    Keep(after, QStringLiteral("checker-row-chosen"));
    EXPECT_FALSE(program.ControlRect(kDisplay).isEmpty()) << "the click chose a row";
    // Above the first row, whose highlight frame starts at its top.
    const QRect header(0, 0, 90, 16);
    EXPECT_EQ(after.copy(header), before.copy(header)) << "the header and its tick box stay where they were";
    const QRect footer(0, list.height() - 42, 90, 24);
    EXPECT_EQ(after.copy(footer), before.copy(footer)) << "the footer's count stays in view";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    SettledView(program);
}

} // namespace

TEST(Road, AClickOnASiteCheckerRowLeavesTheListWhereItStood)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         SiteCheckerRowClickKeepsTheListStep(program, window, dir);
                     }});
}

namespace {

// The artistic text tool, a click on an empty part of the page and a word
// typed: the word shows where the click was, and the bar's Path Text flyout
// sets it round a circle. Ctrl+Z takes both away.
void ArtTextTypedAfterAClickStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    QRect button = program.ButtonRect(34068);
    if (button.isEmpty())
        button = program.ButtonRect(35128);
    ASSERT_FALSE(button.isEmpty()) << "a bar shows the artistic text tool";
    ASSERT_TRUE(program.Click(QPoint(button.left() + 6, button.center().y())));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "ArtTextTool");
    // Below the page's table, where the page is empty.
    const QPoint at(kRulers + 160, before.height() - 200);
    ASSERT_TRUE(program.ClickInView(at));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Hello")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("s38-art-text-typed"));
    const QRect word(at.x() - 10, at.y() - 40, 160, 60);
    EXPECT_GT(ChangedPixels(before, typed, word), 80) << "the typed word shows where the click was";
    // The bar's Path Text flyout lists the path presets: Path - Circle
    // bends the word round a circle.
    const QRect pathText = program.ButtonRect(34275);
    ASSERT_FALSE(pathText.isEmpty()) << "the artistic text's bar shows Path Text";
    ASSERT_TRUE(program.Click(QPoint(pathText.right() - 3, pathText.center().y())));
    SettledView(program);
    const QRect circle = program.ButtonRect(38302);
    ASSERT_FALSE(circle.isEmpty()) << "the Path Text flyout offers Path - Circle";
    ASSERT_TRUE(program.Click(circle.center()));
    const QImage bent = SettledView(program);
    Keep(bent, QStringLiteral("s40-art-text-on-a-circle"));
    EXPECT_GT(ChangedPixels(PageArea(typed), PageArea(bent)), 80) << "the word takes the circle's path";
    for (int undo = 0; undo < 5 && ChangedPixels(PageArea(SettledView(program)), PageArea(before)) > 20; ++undo)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    EXPECT_LT(ChangedPixels(PageArea(SettledView(program)), PageArea(before)), 20) << "Ctrl+Z takes the text away";
}

// The table's second row, dragged across and merged by the context bar's
// Merge Cells: the row grows to show the three cells' words in the merged
// cell, and typing goes on there at once. Ctrl+Z twice gives the row back.
void MergeCellsThenTypeStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect head = ColourBox(before.copy(0, 0, before.width() / 2, before.height()), qRgb(0xFF, 0xE0, 0x40));
    ASSERT_GT(head.width(), 60) << "page 1 shows its table's head row";
    const int column = head.width() / 3;
    const int row = head.height();
    const int middleY = head.bottom() + row / 2 + 2;
    const QPoint first(head.left() + column / 2, middleY);
    const QPoint third(head.left() + 2 * column + column / 2, middleY);
    ASSERT_TRUE(program.ClickInView(first));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool");
    const QPoint origin = program.ViewRect().topLeft();
    ASSERT_TRUE(program.Drag(origin + first, origin + third));
    const QImage dragged = SettledView(program);
    const QRect merge = program.ButtonRect(35095);
    ASSERT_FALSE(merge.isEmpty()) << "the context bar shows Merge Cells";
    ASSERT_TRUE(program.Click(merge.center()));
    const QImage merged = SettledView(program);
    Keep(merged, QStringLiteral("s38-cells-merged"));
    // Below the old second row: the grown row shows the other cells' words.
    const QRect grown(head.left() + 4, head.bottom() + row + 4, column, 2 * row);
    EXPECT_GT(ChangedPixels(dragged, merged, grown), 40) << "the merged cell shows all the words it took in";
    ASSERT_TRUE(program.Type(window, QStringLiteral("Fig")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("s38-merged-cell-typed"));
    const QRect table(head.left(), head.bottom(), head.width(), 6 * row);
    EXPECT_GT(ChangedPixels(merged, typed, table), 40) << "the typing shows in the merged cell";
    for (int undo = 0; undo < 4 && ChangedPixels(PageArea(SettledView(program)), PageArea(before)) > 20; ++undo)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 40) << "Ctrl+Z gives the row back";
}

} // namespace

TEST(Road, ArtTextTypedAfterAClickShowsAndAMergedCellTakesTyping)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                                                   ArtTextTypedAfterAClickStep(program, window);
                                               },
                                               [](RoadProgram& program, const QString& window, TempDir&) {
                                                   MergeCellsThenTypeStep(program, window);
                                               }});
}

// A site of forty pages, each with a hot spot whose link is numbered from
// the last page. Tools > Hyperlink Manager, Type "Objects": a click on the
// Linked To heading sorts the rows by their links, so the last page's
// link comes first; that row takes the access key K in its Access Key
// cell, and Close applies it. Tools > File Manager lists the pages in
// number order (page10 right under page9). Published, the one page whose
// link is "link-001" carries the key, and Ctrl+Z takes it back.
TEST(Road, TheHyperlinkListSortsTheLinksOfAManyPageSiteAndTheFilePageListsItsPagesInOrder)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/forty.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithManyLinkedPages(fixture, 40));
    const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    if (!keep.isEmpty())
        QFile::copy(fixture, QDir(keep).filePath(QStringLiteral("forty.tsy")));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("forty"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SettledView(program);
    const auto shot = [&](const char* name) {
        if (!keep.isEmpty())
            program.SaveScreen(QDir(keep).filePath(QString::fromLatin1(name)));
    };

    const QString manager = OpenSiteManagerFromTools(program, window, 35249, "Hyperlink Manager");
    ASSERT_FALSE(manager.isEmpty());
    const QRect kinds = program.ControlRect(27165);
    ASSERT_FALSE(kinds.isEmpty()) << "the Hyperlink page shows its link kinds";
    ASSERT_TRUE(program.Click(kinds.center()));
    SettledView(program);
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down"), QStringLiteral("Return")}));
    SettledView(program);
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "and its list of links";
    shot("sm-many-1-objects.png");
    // The Linked To heading: right of Page (105) and Hyperlink (160).
    ASSERT_TRUE(program.Click(QPoint(list.left() + 105 + 160 + 80, list.top() + 10)));
    SettledView(program);
    shot("sm-many-2-sorted.png");
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    QStringList tabs;
    for (int i = 0; i < 8; ++i)
        tabs << QStringLiteral("Tab");
    ASSERT_TRUE(program.Keys(manager, tabs));
    SettledView(program);
    ASSERT_TRUE(program.Type(manager, QStringLiteral("K")));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Return")}));
    SettledView(program);
    shot("sm-many-3-key.png");
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);

    const QString files = OpenSiteManagerFromTools(program, window, 35245, "File Manager");
    ASSERT_FALSE(files.isEmpty());
    // Opening the File page gives objects their HTML ids, which may ask
    // about saving; No leaves the file.
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 2000); !question.isEmpty())
        program.Keys(question, {QStringLiteral("alt+n")});
    SettledView(program);
    const QRect tree = program.ControlRect(24645);
    ASSERT_FALSE(tree.isEmpty()) << "the File page shows its tree";
    const auto pick = [&](const QString& typed) {
        program.Click(QPoint(tree.left() + tree.width() * 3 / 4, tree.bottom() - 6));
        program.Type(files, typed);
        return ChosenFileRow(program, tree, dir);
    };
    // The row under page9 is the one typing "page10" chooses: typing
    // starts from the chosen row, so nothing scrolls in between.
    ASSERT_FALSE(pick(QStringLiteral("page9")).isEmpty()) << "typing a page's file name chooses its row";
    ASSERT_TRUE(program.Keys(files, {QStringLiteral("Down")}));
    const QRect belowNinth = ChosenFileRow(program, tree, dir);
    ASSERT_TRUE(program.Type(files, QStringLiteral("page10")));
    const QRect tenth = ChosenFileRow(program, tree, dir);
    shot("sm-many-4-files.png");
    ASSERT_FALSE(tenth.isEmpty());
    EXPECT_EQ(belowNinth, tenth) << "page10 stands right under page9";
    ASSERT_TRUE(program.Keys(files, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    SettledView(program);

    const QString folder = dir.File(QStringLiteral("published"));
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    QStringList keyed;
    QString lastLink;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QByteArray page = Bytes(QDir(folder).filePath(name));
        if (page.contains("accesskey=\"K\""))
            keyed << name;
        if (page.contains("http://example.org/link-001"))
            lastLink = name;
    }
    EXPECT_FALSE(lastLink.isEmpty()) << "the last page's link is published among "
                                     << QDir(folder).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(keyed, QStringList{lastLink}) << "only the first row after the sort took the key";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ExitDiscardingChanges(program, window);
}

namespace {

// The Standard Objects bar's QuickShape button before any shape was chosen
// from its flyout: a click on its face chooses the shape tool, a click on
// the page places a rectangle there, and Ctrl+Z takes it away.
void QuickShapeButtonFaceStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect face = program.ButtonRect(35225);
    ASSERT_FALSE(face.isEmpty()) << "the Standard Objects bar shows the QuickShape button, enabled";
    ASSERT_TRUE(program.Click(QPoint(face.left() + 6, face.center().y())));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "QShapeTool") << "the button's face chooses the shape tool";
    const QPoint corner(kRulers + 330, kRulers + 120);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("quickshape-face"));
    const QRect area(corner - QPoint(40, 40), QSize(80, 80));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 400) << "a rectangle shows where the page was clicked";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("quickshape-face-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 40) << "Ctrl+Z takes the rectangle away";
}

} // namespace

TEST(Road, TheQuickShapeButtonChoosesItsToolBeforeAnyShapeWasChosen)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         QuickShapeButtonFaceStep(program, window);
                     }});
}

namespace {

// The rows of a column of the view where a line stands out from the
// column a few pixels to its right (give or take a pixel of rounding).
int LineRows(const QImage& view, int column, int top, int bottom)
{
    int rows = 0;
    for (int y = top; y < bottom; ++y) {
        bool line = false;
        for (int x = column - 1; x <= column + 1; ++x)
            line = line || view.pixel(x, y) != view.pixel(column + 8, y);
        rows += line ? 1 : 0;
    }
    return rows;
}

// A guide dragged out of the vertical ruler onto the first page's empty
// lower half, then dragged along by the pointer tool: while the button is
// held its line runs down the page where the pointer is.
void GuideDragShowsItsLineStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    const QPoint origin = program.ViewRect().topLeft();
    const int y = kRulers + 620;
    ASSERT_TRUE(program.Drag(origin + QPoint(kRulers / 2, y), origin + QPoint(kRulers + 250, y)));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("guide-placed"));
    const int top = kRulers + 520, bottom = kRulers + 720;
    ASSERT_GT(LineRows(placed, kRulers + 250, top, bottom), (bottom - top) / 2) << "the ruler gave a guide";
    ASSERT_TRUE(program.PressAndMoveTo(origin + QPoint(kRulers + 250, y), origin + QPoint(kRulers + 330, y)));
    const QImage dragging = program.GrabView();
    Keep(dragging, QStringLiteral("guide-dragging"));
    EXPECT_GT(LineRows(dragging, kRulers + 330, top, bottom), (bottom - top) / 2)
        << "the guide's line follows the pointer down the page";
    ASSERT_TRUE(program.ReleaseButton());
    const QImage moved = SettledView(program);
    Keep(moved, QStringLiteral("guide-moved"));
    EXPECT_GT(LineRows(moved, kRulers + 330, top, bottom), (bottom - top) / 2) << "the guide stands where it was let go";
}

} // namespace

TEST(Road, ARulerGuideDraggedAlongShowsItsLineWhileTheButtonIsHeld)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         GuideDragShowsItsLineStep(program, window);
                     }});
}

namespace {

// The screen as the X server shows it.
QImage Screen(RoadProgram& program, TempDir& dir)
{
    const QString path = dir.File(QStringLiteral("screen.png"));
    return program.SaveScreen(path) ? QImage(path) : QImage();
}

// Waits until the preview's bar shows Close Preview.
bool PreviewBarShown(RoadProgram& program)
{
    for (int i = 0; i < 40; ++i) {
        program.GrabView();
        if (!program.ButtonRect(34568).isEmpty())
            return true;
        program.Settle(250);
    }
    return false;
}

// The white page the preview's browser shows, found from the area's
// centre, where it stands.
QRect WhiteBox(const QImage& screen, const QRect& area)
{
    const auto white = [&screen](int x, int y) { return (screen.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    const QPoint centre = area.center();
    if (!white(centre.x(), centre.y()))
        return {};
    int left = centre.x(), right = centre.x(), top = centre.y(), bottom = centre.y();
    while (left > area.left() && white(left - 1, centre.y()))
        --left;
    while (right < area.right() && white(right + 1, centre.y()))
        ++right;
    while (top > area.top() && white(centre.x(), top - 1))
        --top;
    while (bottom < area.bottom() && white(centre.x(), bottom + 1))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The rows of text in the area: runs of rows that carry ink.
std::vector<std::pair<int, int>> InkRows(const QImage& screen, const QRect& area)
{
    std::vector<std::pair<int, int>> rows;
    int start = -1;
    for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        bool ink = false;
        for (int x = area.left(); y <= area.bottom() && x <= area.right() && !ink; ++x)
            ink = qGray(screen.pixel(x, y)) < 160;
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            rows.emplace_back(start, y - 1);
            start = -1;
        }
    }
    return rows;
}

// The preview's bar, each button as icon and caption: Back and Forward
// greyed while the preview has no history; a link followed gives Back,
// Back gives Forward, Refresh keeps the page, Close Preview ends it.
void PreviewBarStep(RoadProgram& program, TempDir& dir)
{
    const QImage page = SettledView(program);
    ASSERT_FALSE(page.isNull());
    const QRect area = program.ViewRect();
    const QRect previewButton = program.ButtonRect(34079);
    ASSERT_FALSE(previewButton.isEmpty()) << "the Preview button shows";
    ASSERT_TRUE(program.Click(previewButton.center()));
    ASSERT_TRUE(PreviewBarShown(program)) << "the preview's bar shows\n" << program.GetErrors().toStdString();
    program.Settle(1500);
    program.GrabView();
    EXPECT_TRUE(program.ButtonRect(34563).isEmpty()) << "nothing to go back to yet";
    EXPECT_TRUE(program.ButtonRect(34565).isEmpty()) << "nor forward";
    const QImage shown = Screen(program, dir);
    ASSERT_FALSE(shown.isNull());
    Keep(shown, QStringLiteral("s38-preview-1-shown"));
    for (const unsigned id : {34566u, 34568u}) {
        SCOPED_TRACE(id);
        const QRect button = program.ButtonRect(id);
        ASSERT_FALSE(button.isEmpty());
        ASSERT_GT(button.width(), 50) << "icon and caption";
        const QRect icon(button.left() + 2, button.top() + 2, 20, button.height() - 4);
        const QRect caption(icon.right() + 2, button.top() + 2, button.right() - icon.right() - 4, button.height() - 4);
        EXPECT_GT(DarkPixels(shown.copy(caption)), 15) << "a caption";
        int coloured = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x)
                coloured += qGray(shown.pixel(x, y)) < 180 ? 1 : 0;
        EXPECT_GT(coloured, 8) << "an icon";
    }

    // The site map's second line links the second page: 139 pixels below
    // the page's note and one line of 16-pixel text further (its links are
    // drawn in the scheme's link colour, which may be the page's own).
    const QRect browser = WhiteBox(shown, area);
    ASSERT_GT(browser.width(), 300) << "the preview shows the page";
    const std::vector<std::pair<int, int>> lines = InkRows(shown, browser.adjusted(0, 0, -30, 0));
    ASSERT_FALSE(lines.empty()) << "the page's note shows";
    int noteLeft = browser.right();
    for (int y = lines[0].first; y <= lines[0].second; ++y)
        for (int x = browser.left(); x < browser.right() - 30; ++x)
            if (qGray(shown.pixel(x, y)) < 160)
                noteLeft = std::min(noteLeft, x);
    ASSERT_TRUE(program.Click(QPoint(noteLeft + 15, lines[0].first + 163)));
    program.Settle(1500);
    program.GrabView();
    const QImage followed = Screen(program, dir);
    Keep(followed, QStringLiteral("s38-preview-2-followed"));
    // "This is page 1." becomes "This is page 2.".
    EXPECT_GT(ChangedPixels(shown, followed, browser), 10) << "the link shows the second page";
    const QRect back = program.ButtonRect(34563);
    ASSERT_FALSE(back.isEmpty()) << "a page to go back to";
    EXPECT_TRUE(program.ButtonRect(34565).isEmpty());

    ASSERT_TRUE(program.Click(back.center()));
    program.Settle(1500);
    program.GrabView();
    const QImage backAgain = Screen(program, dir);
    Keep(backAgain, QStringLiteral("s38-preview-3-back"));
    EXPECT_LT(ChangedPixels(shown, backAgain, browser), 5) << "Back shows the first page again";
    EXPECT_TRUE(program.ButtonRect(34563).isEmpty());
    const QRect forward = program.ButtonRect(34565);
    ASSERT_FALSE(forward.isEmpty()) << "a page to go forward to";
    ASSERT_TRUE(program.Click(forward.center()));
    program.Settle(1500);
    program.GrabView();
    EXPECT_GT(ChangedPixels(shown, Screen(program, dir), browser), 10) << "Forward shows the second page";

    ASSERT_TRUE(program.Click(program.ButtonRect(34566).center()));
    program.Settle(1500);
    program.GrabView();
    const QImage refreshed = Screen(program, dir);
    Keep(refreshed, QStringLiteral("s38-preview-4-refreshed"));
    EXPECT_LT(ChangedPixels(followed, refreshed, browser), 5) << "Refresh keeps the second page";
    EXPECT_FALSE(program.ButtonRect(34563).isEmpty()) << "and its history";

    ASSERT_TRUE(program.Click(program.ButtonRect(34568).center()));
    program.GrabView();
    EXPECT_TRUE(program.ButtonRect(34568).isEmpty()) << "Close Preview ends the preview";
    EXPECT_FALSE(program.ViewRect().isEmpty()) << "the page view is back";
    EXPECT_FALSE(program.ButtonRect(35268).isEmpty()) << "and the context bar is the pointer's again";
}

// The toolbars' menu (a right click on a bar) lists the bars with Table
// last, unticked on a fresh profile; ticked, the Table bar floats near the
// window's top left corner.
void TableBarStep(RoadProgram& program)
{
    constexpr unsigned kContextBar = 31503;
    constexpr unsigned kTableBar = 59406;
    program.GrabView();
    EXPECT_TRUE(program.ControlRect(kTableBar).isEmpty()) << "the Table bar starts hidden";
    const QRect context = program.ControlRect(kContextBar, QStringLiteral("QToolBar"));
    ASSERT_FALSE(context.isEmpty()) << "the context bar stands on its own row";
    ASSERT_TRUE(program.Click(QPoint(context.right() - 6, context.center().y()), 3));
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Up"), QStringLiteral("Return")}));
    program.GrabView();
    const QRect floating = program.ControlRect(kTableBar, QStringLiteral("QToolBar-floating"));
    ASSERT_FALSE(floating.isEmpty()) << "the Table bar shows floating\n" << program.VisibleWindows().toStdString();
    EXPECT_LE((floating.topLeft() - QPoint(80, 140)).manhattanLength(), 16)
        << floating.x() << "," << floating.y() << ": near the window's corner";
    EXPECT_GT(floating.width(), floating.height());
}

} // namespace

TEST(Road, ThePreviewWindowsBarGoesBackForwardAndTheTableBarFloatsWhenShown)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/previewmap.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithSiteMap(fixture));
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        QFile::copy(fixture, QDir(keep).filePath(QStringLiteral("previewmap.tsy")));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("previewmap"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    PreviewBarStep(program, dir);
    if (HasFatalFailure())
        return;
    TableBarStep(program);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

namespace {

// The Swatches tab in front with its gradients shown; the pointer left on
// the gallery's button, off the grid. Answers the grid's place.
QRect ShowTheSwatchesGradients(RoadProgram& program)
{
    const QRect tab = program.ButtonRect(38020);
    EXPECT_FALSE(tab.isEmpty()) << "the studio shows the Swatches tab";
    if (tab.isEmpty() || !program.Click(tab.center()))
        return {};
    SettledView(program);
    if (!program.ClickControl(31338, QStringLiteral("CSwatchPropertiesDlg")))
        return {};
    SettledView(program);
    return program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg"));
}

// An X server, the road site and one home for runs that follow each other.
struct RoadHome
{
    RoadDisplay display;
    TempDir dir;
    QString fixture = WriteRoadSiteIn(dir);
    QString home = dir.File(QStringLiteral("home"));
    void Run(const std::function<void(RoadProgram&)>& whileOpen)
    {
        RunOnTheHomeAndExit(display, home, fixture, whileOpen);
    }
};

// How many pixels of a grab hold neither of its two commonest colours: the
// swatches' own colours, apart from the grid's face and the cells' frames.
int SwatchPixels(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto& [colour, count] : counts)
        byCount.emplace_back(count, colour);
    std::sort(byCount.rbegin(), byCount.rend());
    int others = 0;
    for (std::size_t i = 2; i < byCount.size(); ++i)
        others += byCount[i].first;
    return others;
}

} // namespace

// Two runs on one home. In the first, the Swatches tab's gradients: a click
// on one gives page 2's upper box that gradient across its width, and
// Ctrl+Z takes it back; then a gradient's menu > Add opens the gradient
// editor on it, its first stop moved to 2500 and OK adds the new gradient
// to the gallery as one more swatch. After File > Exit the next start shows
// the same gallery, the added gradient with it.
TEST(Road, AGradientAddedInTheSwatchesTabIsThereAfterARestart)
{
    RoadHome road;
    ASSERT_TRUE(road.display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    ASSERT_FALSE(road.fixture.isEmpty());
    QImage added;
    road.Run([&](RoadProgram& program) {
        const QString window = program.WaitForWindow(QStringLiteral("road"));
        ASSERT_FALSE(window.isEmpty());
        const QImage before = ShowPageTwo(program, window);
        ASSERT_FALSE(before.isNull());
        const QRect upper = ColourBox(before, kPageTwoUpper);
        ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
        ASSERT_TRUE(program.ClickInView(upper.center()));
        SettledView(program);
        const QRect grid = ShowTheSwatchesGradients(program);
        ASSERT_FALSE(grid.isEmpty()) << "the Swatches tab shows its gradients";
        const QImage gallery = ScreenPart(program, grid);
        Keep(gallery, QStringLiteral("gradients-shown"));
        // The first gradient, beside the "none" swatch.
        const QPoint first(grid.left() + 30, grid.top() + 10);
        ASSERT_TRUE(program.Click(first));
        const QImage filled = SettledView(program);
        Keep(filled, QStringLiteral("gradient-applied"));
        const QImage box = filled.copy(upper.adjusted(4, 4, -4, -4));
        EXPECT_TRUE(ColourBox(filled, kPageTwoUpper).isEmpty()) << "the box is green no more";
        std::set<QRgb> colours;
        for (int x = 0; x < box.width(); x += 2)
            for (int y = 0; y < box.height(); y += 2)
                colours.insert(box.pixel(x, y));
        EXPECT_GT(colours.size(), 12u) << "the box shows a gradient, not one colour";
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        const QImage undone = SettledView(program);
        EXPECT_TRUE(ColourBox(undone, kPageTwoUpper).adjusted(-4, -4, 4, 4).contains(upper))
            << "Ctrl+Z gives the box its green back";

        ASSERT_TRUE(program.Click(first, 3));
        SettledView(program);
        const QRect add = program.ButtonRect(34395);
        ASSERT_FALSE(add.isEmpty()) << "the swatch's menu offers Add";
        ASSERT_TRUE(program.Click(add.center()));
        const QString editor = program.WaitForWindow(QStringLiteral("^Gradient Editor$"));
        ASSERT_FALSE(editor.isEmpty()) << "Add opens the gradient editor\n" << program.VisibleWindows().toStdString();
        program.Settle(800);
        // From the list of stops to its Position (Remove is off with two).
        ASSERT_TRUE(program.Keys(editor, {QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(program.Type(editor, QStringLiteral("2500")));
        ASSERT_TRUE(program.Keys(editor, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Gradient Editor$"))) << "OK adds the gradient";
        ASSERT_EQ(ShowTheSwatchesGradients(program), grid);
        added = ScreenPart(program, grid);
        Keep(added, QStringLiteral("gradient-added"));
        EXPECT_GT(SwatchPixels(added), SwatchPixels(gallery) + 60) << "one swatch more";
    });
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(QFileInfo::exists(
        QDir(road.home).filePath(QStringLiteral("XDG_CONFIG_HOME/tessary/Program/FillTableLinear"))))
        << "the gallery is kept in the user's folder";
    road.Run([&](RoadProgram& program) {
        const QRect grid = ShowTheSwatchesGradients(program);
        ASSERT_FALSE(grid.isEmpty());
        const QImage again = ScreenPart(program, grid);
        Keep(again, QStringLiteral("gradients-after-restart"));
        ASSERT_EQ(again.size(), added.size());
        EXPECT_LT(ChangedPixels(again, added), 40) << "the next start shows the same gradients, the added one too";
    });
}

namespace {

// The white area round a point of a screen grab: the list or tree a panel
// shows there.
QRect WhiteAreaAround(const QImage& screen, const QPoint& inside)
{
    const auto white = [&screen](int x, int y) {
        return x >= 0 && y >= 0 && x < screen.width() && y < screen.height() &&
               screen.pixel(x, y) == qRgb(255, 255, 255);
    };
    if (!white(inside.x(), inside.y()))
        return {};
    int left = inside.x(), right = inside.x(), top = inside.y(), bottom = inside.y();
    while (white(left - 1, inside.y()))
        --left;
    while (white(right + 1, inside.y()))
        ++right;
    while (white(inside.x(), top - 1))
        --top;
    while (white(inside.x(), bottom + 1))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Page 2's upper box chosen; the Effects tab's Shadow gives it a shadow
// beside it as one step that Ctrl+Z takes back. Then the Objects tab: its
// tree opens from the site's row to the page's layer, a click on an
// object's row chooses that object on the page, and Delete there takes it
// off the page; Ctrl+Z brings it back.
void EffectsAndObjectsTabsStep(RoadProgram& program, const QString& window)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    const QImage chosen = SettledView(program);

    // The Effects tab lies beyond the end of its group's strip: the strip's
    // right arrow, at the field's right edge (where the Swatches tab's grid
    // above ends), scrolls it into view one tab at a time.
    const QRect galleryTab = program.ButtonRect(38006);
    ASSERT_FALSE(galleryTab.isEmpty()) << "the studio shows the Gallery tab";
    const QRect swatches = program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg"));
    ASSERT_FALSE(swatches.isEmpty()) << "the Swatches tab is in front above";
    const QPoint scrollOn(swatches.right() - 3, galleryTab.center().y());
    for (int turn = 0; turn < 5 && program.ButtonRect(38027).isEmpty(); ++turn) {
        ASSERT_TRUE(program.Click(scrollOn));
        SettledView(program);
    }
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("effects-tab-screen.png")));
    const QRect effectsTab = program.ButtonRect(38027);
    ASSERT_FALSE(effectsTab.isEmpty()) << "the Effects tab comes into the strip";
    ASSERT_TRUE(program.Click(effectsTab.center()));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(26645, QStringLiteral("CEffectPropertiesDlg"))) << "the tab shows Shadow";
    const QImage shadowed = SettledView(program);
    Keep(shadowed, QStringLiteral("effects-shadow"));
    // The shadow falls below and to the right of the box.
    const QRect beside(upper.right() + 2, upper.top() + 8, 12, upper.height());
    EXPECT_GT(ChangedPixels(shadowed.copy(beside), chosen.copy(beside)), 40) << "the box casts a shadow";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage unshadowed = SettledView(program);
    EXPECT_LT(ChangedPixels(unshadowed.copy(beside), chosen.copy(beside)), 10) << "Ctrl+Z takes the shadow away";

    const QRect objectsTab = program.ButtonRect(38030);
    ASSERT_FALSE(objectsTab.isEmpty()) << "the studio shows the Objects tab";
    ASSERT_TRUE(program.Click(objectsTab.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage nothing = SettledView(program);
    TempDir shots;
    const QString screenFile = shots.File(QStringLiteral("screen.png"));
    ASSERT_TRUE(program.SaveScreen(screenFile));
    const QRect tree = WhiteAreaAround(QImage(screenFile).convertToFormat(QImage::Format_RGB32),
                                       QPoint(objectsTab.center().x(), objectsTab.top() - 60));
    ASSERT_GT(tree.height(), 100) << "the Objects tab shows its tree above its tab";
    // Rows of 20 pixels, each level 16 pixels further in, the expander 8
    // pixels into its level: the site, its masters, the page, its layer.
    constexpr int kRow = 20;
    const auto expander = [&](int level, int row) {
        return QPoint(tree.left() + 8 + 16 * level, tree.top() + 9 + kRow * row);
    };
    ASSERT_TRUE(program.Click(expander(0, 0)));
    ASSERT_TRUE(program.Click(expander(1, 2)));
    ASSERT_TRUE(program.Click(expander(2, 3)));
    program.Settle(600);
    const QImage opened = ScreenPart(program, tree);
    Keep(opened, QStringLiteral("objects-tree"));
    ASSERT_TRUE(program.Click(QPoint(tree.left() + 90, tree.top() + 9 + kRow * 4)));
    const QImage picked = SettledView(program);
    Keep(picked, QStringLiteral("objects-row-chosen"));
    EXPECT_GT(ChangedPixels(picked, nothing), 20) << "the row's object is chosen on the page";
    program.Settle(600);
    const QImage rows = ScreenPart(program, tree);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Delete")}));
    const QImage deleted = SettledView(program);
    Keep(deleted, QStringLiteral("objects-row-deleted"));
    EXPECT_GT(ChangedPixels(deleted, nothing), 400) << "Delete in the tree takes the object off the page";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage back = SettledView(program);
    EXPECT_LT(ChangedPixels(back, picked), 60) << "Ctrl+Z brings it back";
    program.Settle(600);
    const QImage rowsBack = ScreenPart(program, tree);
    Keep(rowsBack, QStringLiteral("objects-rows-undeleted"));
    EXPECT_LT(ChangedPixels(rowsBack, rows), 20) << "its row comes back in its place, chosen";

    // Brought to the front, the object's row leaves the layer's first row
    // for its last; Ctrl+Z puts the rows back as they were.
    const QRect firstObjectRow(0, kRow * 4, tree.width(), kRow - 2);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+a"), QStringLiteral("f")}));
    SettledView(program);
    program.Settle(600);
    const QImage fronted = ScreenPart(program, tree);
    Keep(fronted, QStringLiteral("objects-row-to-front"));
    EXPECT_GT(ChangedPixels(fronted.copy(firstObjectRow), rows.copy(firstObjectRow)), 100)
        << "another object heads the layer's rows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    program.Settle(600);
    EXPECT_LT(ChangedPixels(ScreenPart(program, tree), rows), 20) << "Ctrl+Z puts the rows back";
}

} // namespace

TEST(Road, PageTwosBoxTakesAShadowFromTheEffectsTabAndIsDeletedAndBroughtToTheFrontFromTheObjectsTab)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         EffectsAndObjectsTabsStep(program, window);
                     }});
}

namespace {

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

} // namespace

TEST(Road, ADesignSitesFooterIsDrawnAndEscapeClosesTheWebDialogsFromTheirPages)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         DesignFooterAndWebDialogsStep(program, window, dir);
                     }});
}
