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

// Runs of the dark grey of a value swatch's frame (RGB 90, 90, 90) down a
// column of the picture, at least that many pixels long: two for each
// swatch the picture shows, its left and right sides.
// A value swatch's frame edge at the least: the swatch stands three pixels
// inside its row, so its frame is a little shorter than the row.
constexpr int kSwatchFrameRun = 9;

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

}  // namespace

TEST(Road, PageTwosBoxTakesColoursFromTheColourAndSwatchesTabs)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         ColourAndSwatchesTabsStep(program, window);
                     }});
}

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
                         EXPECT_GE(SwatchFrameEdges(shown, kSwatchFrameRun), 4) << "the value cells show framed swatches";
                     }});
}

TEST(Road, APaletteColourMadeInTheColorSelectorIsSavedToAPaletteFile)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         PaletteFileStep(program, window, dir);
                     }});
}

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
                         EXPECT_GE(SwatchFrameEdges(shown, kSwatchFrameRun), 4) << "the swatches stay framed on it";
                     }});
}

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
        const QString editor = program.WaitForWindow(QStringLiteral("^Object Fill$"));
        ASSERT_FALSE(editor.isEmpty()) << "Add opens the gradient editor\n" << program.VisibleWindows().toStdString();
        program.Settle(800);
        // The selected key to a quarter of the way along.
        ASSERT_TRUE(program.Keys(editor, {QStringLiteral("alt+l"), QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(program.Type(editor, QStringLiteral("25")));
        ASSERT_TRUE(program.Keys(editor, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Object Fill$"))) << "OK adds the gradient";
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
