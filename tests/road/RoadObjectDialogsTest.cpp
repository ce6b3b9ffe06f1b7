// The road's steps through the object dialogs of the Format menu.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <functional>

#include "RoadDriver.h"
#include "RoadSteps.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/pictures/BitmapObject.h"
#include "model/Spread.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "support/TempDir.h"

using road::ColourBox;
using road::Keep;
using road::SelectThePagePhoto;
using road::SettledView;

namespace {

constexpr unsigned kFillDialog = 34509;
constexpr unsigned kLineStyleDialog = 34796;
constexpr unsigned kUndo = 57643;
constexpr unsigned kSolidSwatch = 31149;
constexpr unsigned kOk = 1;
constexpr int kSwatchCell = 20;
constexpr unsigned kBorderArtStyles = 24619;
constexpr unsigned kBorderArtImport = 25237;
constexpr unsigned kLineBorderDialog = 34516;

// The line and border sheet for the selection, from the open Format menu's
// item or else the toolbar's line style button; the sheet's window, empty
// on a failure.
QString OpenLineSheet(RoadProgram& program)
{
    QRect item = program.ButtonRect(kLineBorderDialog);
    if (item.isEmpty())
        item = program.ButtonRect(kLineStyleDialog);
    EXPECT_FALSE(item.isEmpty()) << "the menu or the toolbar offers the line of the selection";
    if (item.isEmpty() || !program.Click(item.center()))
        return QString();
    const QString dialog = program.WaitForWindow(QStringLiteral("^Line and Border$"));
    EXPECT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    return dialog;
}

// OK on the sheet; the view once it settled without the selection.
QImage CloseLineSheet(RoadProgram& program, const QString& window, const QString& dialog)
{
    EXPECT_TRUE(program.ClickControl(kOk, QStringLiteral("DornelView"))) << dialog.toStdString();
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Line and Border$")));
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    return SettledView(program);
}

// Edit > Undo; the view once it settled.
QImage UndoFromTheEditMenu(RoadProgram& program, const QString& window)
{
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect undo = program.ButtonRect(kUndo);
    EXPECT_FALSE(undo.isEmpty()) << "the Edit menu offers to undo";
    if (!undo.isEmpty())
        program.Click(undo.center());
    return SettledView(program);
}

// Page 2's upper (green) box, selected, gets Format > Fill: a colour of
// the site's scheme picked on the solid page and OK paint it; where the
// box showed before.
void FillTheUpperBox(RoadProgram& program, const QString& window, QRect& upper)
{
    constexpr QRgb kUpper = kPageTwoUpper;
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    upper = ColourBox(before, kUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    SettledView(program);
    const QRect item = program.ButtonRect(kFillDialog);
    ASSERT_FALSE(item.isEmpty()) << "the Format menu offers Fill for the selected box";
    ASSERT_TRUE(program.Click(item.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Fill$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    // The second cell of the solid page's swatches is the scheme's first
    // colour (the first cell is no fill).
    const QRect swatches = program.ControlRect(kSolidSwatch, QStringLiteral("DornelView"));
    ASSERT_FALSE(swatches.isEmpty()) << "the green box opens on the solid page";
    ASSERT_TRUE(program.Click(swatches.topLeft() + QPoint(kSwatchCell + kSwatchCell / 2, kSwatchCell / 2)));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kOk, QStringLiteral("DornelView")));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Fill$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage filled = SettledView(program);
    Keep(filled, QStringLiteral("fill-dialog-ok"));
    const QRect stillGreen = ColourBox(filled, kUpper);
    EXPECT_LT(stillGreen.width() * stillGreen.height(), upper.width() * upper.height() / 4)
        << "OK paints the box in the picked colour";
}

// The upper box filled, then Edit > Undo gives it its green back.
void FillDialogStep(RoadProgram& program, const QString& window)
{
    QRect upper;
    FillTheUpperBox(program, window, upper);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect undo = program.ButtonRect(kUndo);
    ASSERT_FALSE(undo.isEmpty()) << "the Edit menu offers to undo the fill";
    ASSERT_TRUE(program.Click(undo.center()));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("fill-dialog-undone"));
    EXPECT_EQ(ColourBox(undone, kPageTwoUpper), upper) << "Undo gives the box its green back";
}

// The same box gets the line and border sheet from the toolbar's line
// style button: a line style picked from the keyboard and an 8-point weight
// typed, then OK outlines it; Edit > Undo takes the line away again.
void LineDialogStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kUpper = kPageTwoUpper;
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);
    const QString dialog = OpenLineSheet(program);
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+y"), QStringLiteral("Down")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+w"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("8pt"), {QStringLiteral("Tab")}));
    SettledView(program);
    const QImage lined = CloseLineSheet(program, window, dialog);
    Keep(lined, QStringLiteral("line-dialog-ok"));
    const QRect inside = ColourBox(lined, kUpper);
    EXPECT_LT(inside.width() * inside.height(), upper.width() * upper.height() * 9 / 10)
        << "OK draws a broad line over the box's edge";
    const QImage undone = UndoFromTheEditMenu(program, window);
    Keep(undone, QStringLiteral("line-dialog-undone"));
    EXPECT_EQ(ColourBox(undone, kUpper), upper) << "Undo takes the line away";
}

// The photo, selected, gets a solid 2-point line on the sheet's line page
// and the shipped gallery's first design on its border art page; OK, and
// the view once it settled.
QImage FrameThePhoto(RoadProgram& program, const QString& window)
{
    EXPECT_TRUE(SelectThePagePhoto(program, window));
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    SettledView(program);
    const QString dialog = OpenLineSheet(program);
    if (dialog.isEmpty())
        return {};
    // The photo has no line: a style first, which lets the weight be typed.
    EXPECT_TRUE(program.Keys(dialog, {QStringLiteral("alt+y"), QStringLiteral("Down")}));
    EXPECT_TRUE(program.Keys(dialog, {QStringLiteral("alt+w"), QStringLiteral("ctrl+a")}));
    EXPECT_TRUE(program.TypeAtFocus(QStringLiteral("2pt"), {QStringLiteral("Tab")}));
    EXPECT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+Tab")}));
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(kBorderArtImport, QStringLiteral("DornelView")).isEmpty())
        << "the sheet shows its border art page";
    EXPECT_FALSE(program.ControlRect(kBorderArtStyles, QStringLiteral("DornelView")).isEmpty())
        << "the gallery is read";
    EXPECT_TRUE(program.Keys(dialog, {QStringLiteral("alt+y"), QStringLiteral("Down")}));
    SettledView(program);
    return CloseLineSheet(program, window, dialog);
}

// Page 1's photo takes border art: Format > Line and Border, a solid
// 2-point line on its line page, then on its border art page the first
// design of the shipped gallery; OK draws the art round the photo, and one
// Edit > Undo takes line and art away.
void BorderArtStep(RoadProgram& program, const QString& window)
{
    QPoint onPhoto;
    // The page as it was, without the selection's handles, then the photo
    // chosen again.
    ASSERT_TRUE(SelectThePagePhoto(program, window, &onPhoto));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QImage framed = FrameThePhoto(program, window);
    ASSERT_FALSE(framed.isNull());
    Keep(framed, QStringLiteral("border-art-ok"));
    const QRect around(onPhoto - QPoint(200, 200), QSize(400, 400));
    EXPECT_GT(ChangedPixels(before, framed, around), 400) << "OK draws the art round the photo";
    UndoFromTheEditMenu(program, window);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("border-art-undone"));
    EXPECT_LT(ChangedPixels(before, undone, around), 40) << "Undo takes line and art away";
}

// What a saved site holds of page 2's upper box and page 1's photo.
struct SavedObjects
{
    bool boxFound = false;
    bool boxGreen = false;
    bool photoFound = false;
    int photoLineWidth = 0;
    bool photoFramed = false;
};

// The first object of a page's layers that `take` accepts.
const DrawObject* FindOnPage(DornelDoc& document, int page, const std::function<bool(const DrawObject&)>& take)
{
    Spread* spread = document.GetSpreadOfPage(page);
    for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (const auto* object = dynamic_cast<const DrawObject*>(child); object && take(*object))
                return object;
    return nullptr;
}

SavedObjects ObjectsOfSite(const QString& site)
{
    SavedObjects saved;
    DornelDoc document;
    document.SetQuiet(true);
    if (!document.OnOpenDocument(CString(site)))
        return saved;
    const DrawObject* box = FindOnPage(document, 1, [](const DrawObject& object) {
        const Hyperlink* link = object.GetHyperlink();
        return link && link->GetURL().ToQString() == QStringLiteral("http://example.org/road-upper");
    });
    saved.boxFound = box != nullptr;
    const auto* fill = box ? dynamic_cast<const VorelGDI::CFillSolid*>(box->GetBrushFill()) : nullptr;
    saved.boxGreen = fill && fill->GetColour().GetRGB() == 0xA0F0D0u;
    const DrawObject* photo =
        FindOnPage(document, 0, [](const DrawObject& object) { return dynamic_cast<const BitmapObject*>(&object); });
    saved.photoFound = photo != nullptr;
    if (photo) {
        const VorelGDI::CLineStyle& line = photo->GetEffectiveLineStyle();
        saved.photoLineWidth = line.IsNone() ? 0 : line.GetWidth();
        saved.photoFramed = photo->GetFrontDecoration() || photo->GetBackDecoration();
    }
    return saved;
}

// The photo framed from Format > Line and Border with a line and border
// art, and page 2's upper box filled from Format > Fill; saved, the site
// holds both. Two Edit > Undo, and the site saved again holds neither.
void FrameAndFillThenUndoBoth(RoadProgram& program, const QString& window, const QString& site)
{
    const SavedObjects given = ObjectsOfSite(site);
    ASSERT_TRUE(given.boxFound && given.boxGreen) << "the given site's upper box is green";
    ASSERT_TRUE(given.photoFound && !given.photoFramed) << "the given site's photo has no border art";

    Keep(FrameThePhoto(program, window), QStringLiteral("photo-framed"));
    if (::testing::Test::HasFailure())
        return;
    QRect upper;
    FillTheUpperBox(program, window, upper);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+s")}));
    program.Settle(2000);
    const SavedObjects changed = ObjectsOfSite(site);
    ASSERT_TRUE(changed.boxFound && changed.photoFound) << "Ctrl+S saves the site over the given one";
    EXPECT_FALSE(changed.boxGreen) << "the saved box has the scheme colour";
    EXPECT_TRUE(changed.photoFramed) << "the saved photo has its border art";
    EXPECT_NE(changed.photoLineWidth, given.photoLineWidth) << "and its line";

    UndoFromTheEditMenu(program, window);
    const QImage undone = UndoFromTheEditMenu(program, window);
    Keep(undone, QStringLiteral("fill-and-frame-undone"));
    EXPECT_EQ(ColourBox(undone, kPageTwoUpper), upper) << "the two Undo give the box its green back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+s")}));
    program.Settle(2000);
    const SavedObjects kept = ObjectsOfSite(site);
    ASSERT_TRUE(kept.boxFound && kept.photoFound);
    EXPECT_TRUE(kept.boxGreen) << "the saved site keeps neither the fill";
    EXPECT_FALSE(kept.photoFramed) << "nor the border art";
    EXPECT_EQ(kept.photoLineWidth, given.photoLineWidth) << "nor the line";
}

} // namespace

TEST(RoadObjectDialogs, BorderArtFramesThePhotoAndUndoTakesItAway)
{
    road::OnTheRoadSite([](RoadProgram& program, const QString& window, TempDir&) { BorderArtStep(program, window); });
}

TEST(RoadObjectDialogs, LineBorderOutlinesABoxAndUndoTakesItAway)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         LineDialogStep(program, window);
                     }});
}

TEST(RoadObjectDialogs, FormatFillPaintsABoxAndUndoTakesItBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         FillDialogStep(program, window);
                     }});
}

TEST(RoadObjectDialogs, BorderArtAndFillBothUndoneFromTheEditMenuAndTheSavedSiteKeepsNeither)
{
    road::OnTheRoadSite([](RoadProgram& program, const QString& window, TempDir& dir) {
        // Where the road writes its site, which Ctrl+S saves over.
        FrameAndFillThenUndoBoth(program, window, dir.File(QStringLiteral("given/road.tsy")));
    });
}
