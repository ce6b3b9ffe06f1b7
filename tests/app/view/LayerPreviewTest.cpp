// The layer preview panel in the started program: Preview Layer opens it
// for the current spread's primary layer in the page view, a second use
// closes it, a reopened panel comes back where it was, and a hidden layer
// is drawn and stays hidden.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>

#include <cstdlib>

#include "app/cmdtargets/LayerCmdTarget.h"
#include "../cmdtargets/RunningProgram.h"
#include "dialogs/LayerPreviewDlg.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "ui/previews/LayerPreviewWnd.h"

namespace {

LayerPreviewDlg* OpenPanel(DornelView& view)
{
    return dynamic_cast<LayerPreviewDlg*>(view.FindDialog(LayerPreviewDlg::kTemplateId));
}

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(LayerPreview, PreviewLayerOpensThenClosesAndReopensWhereItWas)
{
    LayerPreviewDlg::ForgetRect();
    RunningProgram program;
    ASSERT_TRUE(program.IsStarted());
    DornelView* view = program.View();
    ASSERT_NE(view, nullptr);
    Spread* spread = view->GetCurrentSpread();
    ASSERT_NE(spread, nullptr);

    ASSERT_TRUE(view->OnCmdMsg(LayerCmdTarget::ID_PREVIEW_ACTIVE_LAYER, CN_COMMAND));
    Settle();
    LayerPreviewDlg* panel = OpenPanel(*view);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetLayer(), view->GetPrimaryLayer(spread));
    EXPECT_TRUE(panel->windowTitle().startsWith(QStringLiteral("Preview: ")))
        << panel->windowTitle().toStdString();
    EXPECT_TRUE(panel->GetShowMasterBox()->isVisible()) << "a page spread offers its master";
    EXPECT_TRUE(panel->GetShowMasterBox()->isChecked());
    panel->move(panel->pos() + QPoint(37, 23));
    panel->resize(300, 260);
    const QRect placed = panel->geometry();

    ASSERT_TRUE(view->OnCmdMsg(LayerCmdTarget::ID_PREVIEW_ACTIVE_LAYER, CN_COMMAND));
    Settle();
    EXPECT_EQ(OpenPanel(*view), nullptr) << "the same layer again closes it";
    EXPECT_FALSE(LayerPreviewDlg::GetRememberedRect().isEmpty());

    ASSERT_TRUE(view->OnCmdMsg(LayerCmdTarget::ID_PREVIEW_ACTIVE_LAYER, CN_COMMAND));
    Settle();
    panel = OpenPanel(*view);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry().size(), placed.size()) << "where it was last";
    EXPECT_LE((panel->geometry().topLeft() - placed.topLeft()).manhattanLength(), 2);
    panel->close();
    Settle();
}

TEST(LayerPreview, AHiddenLayerIsDrawnAndStaysHiddenFittedToTheWindow)
{
    RunningProgram program;
    ASSERT_TRUE(program.IsStarted());
    DornelView* view = program.View();
    Spread* spread = view->GetCurrentSpread();
    Layer* layer = view->GetPrimaryLayer(spread);
    ASSERT_NE(layer, nullptr);
    LayerPreviewWnd preview(program.Document());
    preview.resize(200, 160);
    preview.SetLayer(layer);
    const QImage before = preview.RenderImage();

    const CRect pages = spread->GetPagesRect();
    // A filled square over the top left quarter of the pages.
    V2DPolyCurve square;
    square.AddCurve(ShapeTest::Square(pages.left, pages.top, std::min(pages.Width(), pages.Height()) / 2));
    auto* shape = new PolyCurveObject;
    shape->SetCurve(square);
    ShapeTest::SetSolidBrush(*shape, 0x0000FF);
    layer->AddObject(shape, true);
    layer->GetInfo()->m_Visible = false;
    const QImage drawn = preview.RenderImage();
    EXPECT_FALSE(layer->GetInfo()->m_Visible) << "the layer stays hidden";
    int changed = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            changed += drawn.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    EXPECT_GT(changed, 100) << "the hidden layer's object is drawn";

    // Fitted: the pages take the width less 5 pixels a side, or the height
    // less 15, centred in the room above the check box.
    CRect shown = pages;
    preview.GetViewTransform().ApplyTo(static_cast<RECT&>(shown));
    EXPECT_TRUE(std::abs(shown.Width() - (200 - 10)) <= 2 || std::abs(shown.Height() - (160 - 15)) <= 2)
        << shown.Width() << " x " << shown.Height();
    EXPECT_GE(shown.left, 4);
    EXPECT_GE(shown.top, 4);
    EXPECT_LE(shown.bottom, 160 - 9);
}
