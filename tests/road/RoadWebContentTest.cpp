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

}  // namespace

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

TEST(Road, AStandardFormObjectComesFromTheShippedLibrary)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                                                   StandardFormObjectStep(program, window);
                                               },
                                               [](RoadProgram& program, const QString& window, TempDir&) {
                                                   StandardFormThroughTheWizardStep(program, window);
                                               }});
}

TEST(Road, APopupRolloverIsPlacedThroughItsTwoDialogsAndTakenBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         PopupRolloverStep(program, window, dir);
                     }});
}

TEST(Road, AWebObjectIsDoubleClickedIntoItsDialog)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         WebObjectDoubleClickStep(program, window);
                     }});
}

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

TEST(Road, ARolloverExportedByTheDrawingProgramIsPlacedAndOpened)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         PVRolloverStep(program, window, dir);
                     }});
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

TEST(Road, TheCodeEditorDrawsItsSectionMarkers)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         CodeEditorMarkersStep(program, window, dir.File(QStringLiteral("editor.png")));
                     }});
}
