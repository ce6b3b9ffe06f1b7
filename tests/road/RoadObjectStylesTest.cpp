// The road through an object style's own dialogs: a style's border edited
// from the style editor, then the style applied from the Styles tab.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>

#include "RoadDriver.h"
#include "RoadSteps.h"
#include "document/DornelDoc.h"
#include "model/Border.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "support/TempDir.h"

using road::ColourBox;
using road::Keep;
using road::SettledView;

namespace {

constexpr LONG kPx = 750;
constexpr unsigned kStylesTab = 38019;
constexpr unsigned kStylesGrid = 31010;
constexpr unsigned kCellEdit = 34898;
constexpr unsigned kEditorTree = 25884;
constexpr unsigned kEditorEdit = 25874;
constexpr unsigned kBorderSide = 24180;
constexpr unsigned kOk = 1;
constexpr unsigned kUndo = 57643;
constexpr int kCell = 66;
// The two boxes: the first follows the style, the second takes it.
constexpr QRgb kFirstBox = qRgb(0xE0, 0x90, 0x30);
constexpr QRgb kSecondBox = qRgb(0x30, 0x90, 0xE0);

// A box of 140 by 100 pixels in the colour at a place of the page: a
// picture, which takes a border as a whole object when it is selected
// (a frame takes a style at its text, a shape takes no border).
BitmapObject* Box(const Spread& spread, QRgb colour, int left, int top)
{
    QImage plain(140, 100, QImage::Format_RGB32);
    plain.fill(colour);
    const Kernel::CPtr<VorelGDI::BitmapResource> resource = BitmapTests::Embedded(plain);
    BitmapObject* box = BitmapTests::PictureOf(resource.get()).release();
    const CRect page = spread.GetPageRect(0);
    box->ApplyTransform(V2DLtGeneral(V2DLtTranslate(page.left + left * kPx, page.top + top * kPx)), 0);
    return box;
}

// A site of two pages whose first page holds an orange box following the
// style "Framed" (a bead border, the only style of the category "Road
// Frames") and, right of it, a blue box with no style.
QString WriteFramedStyleSite(TempDir& dir)
{
    const QString path = dir.File(QStringLiteral("given/framed.tsy"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    DornelDoc document;
    document.OnNewDocument();
    while (document.GetNumPages() < 2)
        document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    Spread& first = *document.GetSpreadOfPage(0);
    Layer* layer = first.GetNextLayer();
    BitmapObject* framed = Box(first, kFirstBox, 60, 120);
    layer->AddObject(framed, true);
    layer->AddObject(Box(first, kSecondBox, 300, 120), true);
    ObStyleSheet& sheet = document.GetObjectStyleSheet();
    auto* category = new ObStyleCategory(CString(u"Road Frames"), sheet.NewId(), true);
    ObStylePtr style(new ObStyle);
    style->SetLabel(CString(u"Framed"));
    Border beads;
    beads.SetSideName(u"Beads");
    beads.SetCornerName(u"Beads");
    beads.SetWidth(9000);
    style->SetAttribute(new ObStyleAtt_Border(&beads), true);
    style->SetEdited(true);
    category->AddStyle(style.get());
    sheet.AddCategory(category);
    framed->SetObjectStyle(style.get());
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path)) ? path : QString();
}

// The Styles tab's first style opened in the attribute editor from its
// cell's menu; its border row edited in its own dialog, where the next
// frame of the list is picked; OK there and in the editor. The second box
// selected, a click on the style's cell gives it the frame; Edit > Undo
// takes it away.
void EditTheBorderThenApplyStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect second = ColourBox(before, kSecondBox);
    ASSERT_GT(second.width(), 40) << "the page shows the blue box";

    const QRect tab = program.ButtonRect(kStylesTab);
    ASSERT_FALSE(tab.isEmpty()) << "the studio shows the Styles tab";
    ASSERT_TRUE(program.Click(tab.center()));
    SettledView(program);
    const QRect grid = program.ControlRect(kStylesGrid, QStringLiteral("CStylesPropertiesDlg"));
    ASSERT_FALSE(grid.isEmpty()) << "the Styles tab comes to the front with its grid";
    const QPoint cell(grid.left() + kCell / 2, grid.top() + 20 + kCell / 2);
    ASSERT_TRUE(program.Click(cell, 3));
    SettledView(program);
    const QRect edit = program.ButtonRect(kCellEdit);
    ASSERT_FALSE(edit.isEmpty()) << "the cell menu offers Edit...";
    ASSERT_TRUE(program.Click(edit.center()));
    const QString editor = program.WaitForWindow(QStringLiteral("^Style Attributes Editor$"));
    ASSERT_FALSE(editor.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle(800);
    SettledView(program);
    ASSERT_FALSE(program.ControlRect(kEditorTree).isEmpty()) << "the editor shows its tree";
    // The tree has the keyboard: the border row is found by its name.
    ASSERT_TRUE(program.Type(editor, QStringLiteral("Border")));
    SettledView(program);
    ASSERT_FALSE(program.ControlRect(kEditorEdit).isEmpty()) << "Edit... is offered for the border row";
    ASSERT_TRUE(program.ClickControl(kEditorEdit));
    const QString border = program.WaitForWindow(QStringLiteral("^Line and Border$"));
    ASSERT_FALSE(border.isEmpty()) << "the border row opens its own dialog\n"
                                   << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kBorderSide)) << "the frame's list";
    ASSERT_TRUE(program.Keys(border, {QStringLiteral("Down"), QStringLiteral("Return")}));
    SettledView(program);
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("style-border-picked.png")));
    // Return takes the dialog's default button, OK; then the editor's OK,
    // the only one shown once the border's dialog has gone.
    ASSERT_TRUE(program.Keys(border, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Line and Border$"))) << "OK takes the frame";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kOk, QStringLiteral("CStylesPropertiesDlg")));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Style Attributes Editor$"))) << "OK keeps the edit";

    const QImage shown = SettledView(program);
    const QRect box = ColourBox(shown, kSecondBox);
    ASSERT_GT(box.width(), 40);
    ASSERT_TRUE(program.ClickInView(box.center()));
    SettledView(program);
    ASSERT_TRUE(program.Click(cell));
    SettledView(program);
    // A click on the empty page below leaves nothing selected.
    const QPoint empty(second.center().x(), second.bottom() + 200);
    ASSERT_TRUE(program.ClickInView(empty));
    const QImage framed = SettledView(program);
    Keep(framed, QStringLiteral("style-border-applied"));
    const QRect around = second.adjusted(-30, -30, 30, 30);
    EXPECT_GT(ChangedPixels(before, framed, around), 200) << "the style gives the blue box its frame";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect undo = program.ButtonRect(kUndo);
    ASSERT_FALSE(undo.isEmpty()) << "the Edit menu offers to undo the style";
    ASSERT_TRUE(program.Click(undo.center()));
    SettledView(program);
    ASSERT_TRUE(program.ClickInView(empty));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("style-border-undone"));
    EXPECT_LT(ChangedPixels(before, undone, around), 20) << "Undo takes the frame away";
}

} // namespace

TEST(RoadObjectStyles, ABordersFrameEditedInTheStyleEditorReachesTheBoxTheStyleIsAppliedTo)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteFramedStyleSite(dir);
    ASSERT_FALSE(site.isEmpty());
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = road::OpenSite(program, site, QStringLiteral("framed"));
    ASSERT_FALSE(window.isEmpty());
    EditTheBorderThenApplyStep(program, window);
    if (::testing::Test::HasFatalFailure())
        return;
    road::ExitDiscardingChanges(program, window);
}
