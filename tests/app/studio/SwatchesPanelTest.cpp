#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include <vector>

#include "StartedStudio.h"
#include "app/studio/CSwatchPropertiesDlg.h"
#include "document/DocFillTableSolid.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/gdi/fills/FillSample.h"
#include "platform/ui/FlexiDlgButton.h"
#include "settings/FillTable.h"
#include "settings/PaletteFile.h"
#include "support/ColourSelectorScript.h"
#include "ui/FillTableManager.h"
#include "ui/panels/CColourPropertiesDlg.h"
#include "ui/panels/DNDockPane.h"

namespace {

constexpr UINT kUndo = 57643;
using Panel = CSwatchPropertiesDlg;

// The started program's new site with two red boxes, A and B, on its first
// page, and the Swatches tab in front of its group.
class SwatchesPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        Spread* spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(spread, nullptr);
        m_layer = spread->GetNextLayer();
        m_boxes = {AddBox(u"A", 36000), AddBox(u"B", 150000)};
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr);
        m_studio.TabManager().SetFrontPane(pane);
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        m_panel->resize(251, 235);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_panel->isVisible());
        ASSERT_EQ(m_panel->GetGallery(), Panel::kPublicationPalette);
        m_studio.View()->SelectObject(m_boxes[0], true);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_env.m_boxes.Answer(IDNO);
        // The galleries' manager lives as long as the process.
        GetFillTableManager().SetCurrent(0);
    }

    PolyCurveObject* AddBox(const char16_t* label, LONG left)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(left, 100000, 60000));
        auto* box = new PolyCurveObject;
        box->SetCurve(curves);
        box->SetLabel(CString(label));
        ShapeTest::SetSolidBrush(*box, kRed);
        m_layer->AddObject(box, true);
        return box;
    }
    static DWORD SolidOf(const VorelGDI::CFill* fill)
    {
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill);
        return solid ? solid->GetColour().GetRGB() : 0xFFFFFFFFu;
    }
    DWORD BrushOf(DrawObject* object) const { return SolidOf(object->GetBrushFill()); }
    DocFillTableSolid& Palette() const { return *m_document->GetColourTable(); }
    VorelUiGdi::CGridCtrl& Grid() const { return *m_panel->GetGrid(); }
    void ClickCell(int index)
    {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().GetItemRect(index).center());
        QCoreApplication::processEvents();
    }
    std::vector<QString> UndoSteps() const
    {
        std::vector<QString> steps;
        VCCmdStack& stack = *m_document->GetCmdStack();
        for (int i = 0; i < stack.UndoSize(); ++i)
            steps.push_back(stack.GetUndoDescription(i, 100).ToQString());
        return steps;
    }

    static constexpr DWORD kRed = 0x0000FF;
    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Layer* m_layer = nullptr;
    std::vector<DrawObject*> m_boxes;
    Panel* m_panel = nullptr;
};

// The Line target has no gradient or bitmap swatches: both galleries are
// disabled, and a gradient shown goes back to the Publication Palette.
TEST_F(SwatchesPanel, TheLineTargetDisablesGradientAndBitmap)
{
    struct Case
    {
        int target;
        int galleryBefore;
        bool galleriesEnabled;
        int galleryAfter;
    };
    const Case cases[] = {
        {Panel::kFillTarget, Panel::kGradient, true, Panel::kGradient},
        {Panel::kLineTarget, Panel::kGradient, false, Panel::kPublicationPalette},
        {Panel::kLineTarget, Panel::kPaletteFile, false, Panel::kPaletteFile},
        {Panel::kFillTarget, Panel::kBitmap, true, Panel::kBitmap},
    };
    // The Colour panel's bars: a box has no text to colour.
    EXPECT_FALSE(m_panel->GetTargetButton(Panel::kTextTarget)->isEnabled());
    for (const Case& c : cases) {
        m_panel->ChooseTarget(Panel::kFillTarget);
        m_panel->ChooseGallery(c.galleryBefore);
        QTest::mouseClick(m_panel->GetTargetButton(c.target), Qt::LeftButton);
        EXPECT_EQ(m_panel->GetTarget(), c.target);
        EXPECT_TRUE(m_panel->GetTargetButton(c.target)->GetPressed());
        EXPECT_EQ(m_panel->GetGalleryButton(Panel::kGradient)->isEnabled(), c.galleriesEnabled) << c.target;
        EXPECT_EQ(m_panel->GetGalleryButton(Panel::kBitmap)->isEnabled(), c.galleriesEnabled) << c.target;
        EXPECT_EQ(m_panel->GetGallery(), c.galleryAfter) << c.target;
    }
}

// A click on a swatch applies it to the pressed target of the selection as
// one step, shows it on the target's bar, and Undo takes it back.
TEST_F(SwatchesPanel, AClickAppliesTheSwatchThroughTheTarget)
{
    ASSERT_GE(Palette().GetCount(), 2);
    const DWORD first = SolidOf(Palette().GetFill(0));
    ASSERT_NE(first, kRed);
    struct Case
    {
        int target;
        int cell;
        const char* step;
    };
    const Case cases[] = {
        {Panel::kFillTarget, 1, "Object Fill"},
        {Panel::kLineTarget, 2, "Line Color"},
    };
    for (const Case& c : cases) {
        m_panel->ChooseTarget(c.target);
        ClickCell(c.cell);
        const DWORD chosen = SolidOf(Palette().GetFill(c.cell - 1));
        if (c.target == Panel::kFillTarget)
            EXPECT_EQ(BrushOf(m_boxes[0]), chosen);
        else
            EXPECT_EQ(SolidOf(&m_boxes[0]->GetEffectiveLineFill()), chosen);
        EXPECT_EQ(BrushOf(m_boxes[1]), kRed) << "only the selection takes it";
        EXPECT_EQ(SolidOf(m_panel->GetTargetButton(c.target)->GetColourBarFill()), chosen);
        ASSERT_EQ(UndoSteps(), std::vector<QString>{QString::fromLatin1(c.step)});
        m_studio.Run(kUndo);
        QCoreApplication::processEvents();
        EXPECT_EQ(BrushOf(m_boxes[0]), kRed);
        m_document->GetCmdStack()->Clear();
    }
}

// A swatch dropped on the page colours the object under the point alone;
// the view's selection stays, and a drop beside every object changes none.
TEST_F(SwatchesPanel, ADropAppliesToTheObjectUnderThePointOnly)
{
    // Room for the page below the studio's top group.
    m_studio.Frame().resize(1280, 1024);
    QCoreApplication::processEvents();
    DornelView* view = m_studio.View();
    QWidget* page = view->GetWidget();
    // The boxes in view, whatever room the studio's groups leave the page.
    view->ZoomToRect(CRect(0, 0, 300000, 250000), true);
    QCoreApplication::processEvents();
    const DWORD first = SolidOf(Palette().GetFill(0));
    auto drag = [&](const CPoint& paper) {
        const CPoint client = view->PaperToClient(paper);
        const QPoint target = Grid().viewport()->mapFromGlobal(page->mapToGlobal(QPoint(client.x, client.y)));
        const QPoint start = Grid().GetItemRect(1).center();
        QTest::mousePress(Grid().viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(Grid().viewport(), start + QPoint(8, 0));
        QTest::mouseMove(Grid().viewport(), target);
        QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, {}, target);
        QCoreApplication::processEvents();
    };
    // The middle of box B, while A stays selected.
    drag(CPoint(150000 + 30000, 100000 + 30000));
    EXPECT_EQ(BrushOf(m_boxes[1]), first);
    EXPECT_EQ(BrushOf(m_boxes[0]), kRed);
    Selection* selection = view->GetSelection();
    ASSERT_EQ(selection->GetCount(), 1);
    EXPECT_EQ(selection->GetAt(0), m_boxes[0]);
    EXPECT_EQ(UndoSteps(), std::vector<QString>{QStringLiteral("Object Fill")});
    // Far from both boxes nothing is hit but the page itself, which takes
    // no swatch as an object would.
    m_document->GetCmdStack()->Clear();
    drag(CPoint(400000, 400000));
    EXPECT_EQ(BrushOf(m_boxes[0]), kRed);
}

// Pixels of two pictures of one size further apart than rounding.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                     std::abs(qBlue(p) - qBlue(q)) >
                                 24
                             ? 1
                             : 0;
        }
    return differing;
}

// The gradient gallery's fills are made on a 1000-unit box: a swatch shows
// the gradient as the editor does, and a click gives the box the same
// gradient across its whole width, not its second colour alone.
TEST_F(SwatchesPanel, AGradientSwatchShowsAndAppliesItsWholeGradient)
{
    const CRect galleryBox(0, 0, 1000, 1000);
    m_panel->ChooseGallery(Panel::kGradient);
    ASSERT_EQ(m_panel->GetGradientKind(), 0);
    FillTable* table = m_panel->GetGalleryTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(Grid().GetItemCount(), table->GetCount() + 1);
    // A gradient whose ends stand far apart.
    int entry = -1;
    for (int i = 0; i < table->GetCount() && entry < 0; ++i) {
        const QImage sample = RenderFillSample(*table->GetFill(i), QSize(40, 40), galleryBox);
        const QRgb start = sample.pixel(0, 0);
        const QRgb end = sample.pixel(39, 39);
        if (std::abs(qRed(start) - qRed(end)) + std::abs(qGreen(start) - qGreen(end)) +
                std::abs(qBlue(start) - qBlue(end)) >
            120)
            entry = i;
    }
    ASSERT_GE(entry, 0) << "the built-in gradients have ends of other colours";
    const VorelGDI::CFill& gradient = *table->GetFill(entry);

    const QRect swatch = Grid().GetItemRect(entry + 1).adjusted(3, 3, -3, -3);
    const QImage shown = Grid().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(swatch);
    const QImage expected = RenderFillSample(gradient, swatch.size(), galleryBox).convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(DifferingPixels(shown, expected), swatch.width() * swatch.height() / 10) << "the swatch";

    ClickCell(entry + 1);
    const VorelGDI::CFill* applied = m_boxes[0]->GetBrushFill();
    ASSERT_NE(dynamic_cast<const VorelGDI::CFillLinear*>(applied), nullptr);
    const QSize size(60, 60);
    const QImage onPage = RenderFillSample(*applied, size, CRect(m_boxes[0]->GetBBox(true)));
    EXPECT_LT(DifferingPixels(onPage.convertToFormat(QImage::Format_RGB32),
                              RenderFillSample(gradient, size, galleryBox).convertToFormat(QImage::Format_RGB32)),
              size.width() * size.height() / 10)
        << "the box";
    EXPECT_EQ(UndoSteps(), std::vector<QString>{QStringLiteral("Object Fill")});
}

// Delete takes the entry out of the document's palette, Edit replaces it
// with the chosen colour, and Add on a palette file's swatch puts it at
// the end of the document's palette.
TEST_F(SwatchesPanel, AddsEditsAndDeletesSwatches)
{
    const int count = Palette().GetCount();
    ASSERT_GE(count, 3);
    const DWORD second = SolidOf(Palette().GetFill(1));

    m_panel->SetContextItem(1);
    m_panel->OnCommand(Panel::ID_DELETE);
    ASSERT_EQ(Palette().GetCount(), count - 1);
    EXPECT_EQ(SolidOf(Palette().GetFill(0)), second);
    EXPECT_EQ(Grid().GetItemCount(), count);
    EXPECT_TRUE(m_panel->GetKeepLast());

    {
        ScriptedDialogs dialogs;
        AnswerSelectorWith(dialogs, DWORD(10 | 20 << 8 | 30 << 16));
        m_panel->SetContextItem(1);
        m_panel->OnCommand(Panel::ID_EDIT);
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    EXPECT_EQ(SolidOf(Palette().GetFill(0)), DWORD(10 | 20 << 8 | 30 << 16));
    EXPECT_EQ(Palette().GetCount(), count - 1);

    // A palette file in the palette folder, listed again as the palette
    // manager's OK lists it.
    FillTable file;
    file.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x336699u, CString(u"Slate"))));
    const QString folder =
        QDir(VCAppUserFile::GetUserFolderName().ToQString()).filePath(QStringLiteral("Palettes"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(PaletteFile::Write(CString(QDir(folder).filePath(QStringLiteral("Mine.plt"))), file, true));
    m_panel->OnHint(66, nullptr);
    ASSERT_EQ(m_panel->GetPaletteNames(), QStringList{QStringLiteral("Mine.plt")});
    m_panel->ChooseGallery(Panel::kPaletteFile);
    m_panel->OnCommand(m_panel->GetPaletteCommand(CString(u"Mine.plt")));
    ASSERT_EQ(Grid().GetItemCount(), 2);
    m_panel->SetContextItem(1);
    m_panel->OnCommand(Panel::ID_ADD);
    ASSERT_EQ(Palette().GetCount(), count);
    EXPECT_EQ(SolidOf(Palette().GetFill(count - 1)), 0x336699u);
    EXPECT_EQ(UndoSteps(), std::vector<QString>{}) << "the palette is not an undoable step";
}

// Colours the Colour panel adds on its own: the first never takes the place
// of the last colour the document came with, and one added on purpose
// stays; only a colour added on its own gives way to the next.
TEST_F(SwatchesPanel, AColourAddedOnItsOwnReplacesOnlyItsOwnKind)
{
    const int count = Palette().GetCount();
    const DWORD last = SolidOf(Palette().GetFill(count - 1));
    auto push = [this](DWORD colour) { m_panel->AddColourToPalette(VorelGDI::CFillSolid(colour)); };
    struct Step
    {
        const char* what;
        std::function<void()> act;
        std::vector<DWORD> tail;
    };
    const std::vector<Step> steps = {
        {"first push keeps the saved colour", [&] { push(0x123457u); }, {last, 0x123457u}},
        {"a second push replaces the first", [&] { push(0x234568u); }, {last, 0x234568u}},
        {"an add on purpose",
         [&] {
             m_panel->SetKeepLast(true);
             push(0x345679u);
         },
         {last, 0x234568u, 0x345679u}},
        {"a push after it keeps it", [&] { push(0x45678Au); }, {last, 0x234568u, 0x345679u, 0x45678Au}},
        {"a colour already there adds nothing", [&] { push(last); }, {last, 0x234568u, 0x345679u, 0x45678Au}},
    };
    for (const Step& step : steps) {
        step.act();
        std::vector<DWORD> tail;
        const int from = Palette().GetCount() - int(step.tail.size());
        ASSERT_GE(from, 0) << step.what;
        for (int i = from; i < Palette().GetCount(); ++i)
            tail.push_back(SolidOf(Palette().GetFill(i)));
        EXPECT_EQ(tail, step.tail) << step.what;
        EXPECT_EQ(Grid().GetItemCount(), Palette().GetCount() + 1) << step.what;
        EXPECT_FALSE(m_panel->GetKeepLast()) << step.what;
    }
}

// The Colour panel reaches this one through its link: a target chosen there
// is pressed here too, and the selection's fills it shows appear on this
// panel's bars.
TEST_F(SwatchesPanel, TheColourPanelKeepsOneTargetWithThisPanel)
{
    auto* colour = dynamic_cast<CColourPropertiesDlg*>(
        m_studio.TabManager().FindPanelByCommand(CColourPropertiesDlg::kCommandId));
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(dynamic_cast<SwatchesPanelLink*>(m_panel), nullptr);
    DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(CColourPropertiesDlg::kCommandId);
    ASSERT_NE(pane, nullptr);
    m_studio.TabManager().SetFrontPane(pane);
    QCoreApplication::processEvents();
    struct Case
    {
        int colourTarget;
        int swatchesTarget;
    };
    const Case cases[] = {
        {CColourPropertiesDlg::TargetLine, Panel::kLineTarget},
        {CColourPropertiesDlg::TargetFill, Panel::kFillTarget},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(colour->GetTargetButton(c.colourTarget), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_panel->GetTarget(), c.swatchesTarget);
        for (int target = 0; target < 3; ++target)
            EXPECT_EQ(m_panel->GetTargetButton(target)->GetPressed(), target == c.swatchesTarget) << target;
    }
    m_panel->SetShade(0);
    SwatchesPanelLink& link = *m_panel;
    link.SetShade(-40);
    EXPECT_EQ(m_panel->GetShade(), -40);

    // Box B, filled a colour of its own, selected while Colour is in front.
    ShapeTest::SetSolidBrush(*m_boxes[1], 0x80C040u);
    m_studio.View()->ClearSelection(false);
    m_studio.View()->SelectObject(m_boxes[1], true);
    QCoreApplication::processEvents();
    EXPECT_EQ(SolidOf(m_panel->GetTargetButton(Panel::kFillTarget)->GetColourBarFill()), 0x80C040u);
}

} // namespace
