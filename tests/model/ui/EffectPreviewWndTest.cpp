#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <vector>

#include "model/DrawObject.h"
#include "model/ui/EffectPreviewWnd.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// Counts the zoom notices the preview posts to its parent.
class NoticeCounter : public QWidget
{
public:
    int notices = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == static_cast<QEvent::Type>(EffectPreviewWnd::ZoomNoticeEvent)) {
            ++notices;
            return true;
        }
        return QWidget::event(event);
    }
};

class EffectPreviewTest : public ::testing::Test
{
protected:
    EffectPreviewTest() : preview(&parent)
    {
        preview.resize(210, 110);
        preview.SetTargetObject(fixture.Find(u"A"));
    }

    DocumentFixture fixture;
    NoticeCounter parent;
    EffectPreviewWnd preview;
};

} // namespace

TEST_F(EffectPreviewTest, FitsTheTargetIntoTheWindowInsideTheMargins)
{
    DrawObject* a = fixture.Find(u"A");
    CRect box = a->GetBBox(true);
    a->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
    const V2DLtGeneral t = preview.GetTransform();
    CRect shown = box;
    t.ApplyTo(static_cast<RECT&>(shown));
    // Inside (5, 5, 205, 105), touching it on at least one axis, centred.
    EXPECT_GE(shown.left, 5);
    EXPECT_GE(shown.top, 5);
    EXPECT_LE(shown.right, 205);
    EXPECT_LE(shown.bottom, 105);
    EXPECT_TRUE(shown.Width() >= 199 || shown.Height() >= 99) << shown.Width() << "x" << shown.Height();
    EXPECT_LE(std::abs((shown.left + shown.right) / 2 - 105), 1);
    EXPECT_LE(std::abs((shown.top + shown.bottom) / 2 - 55), 1);
    // The effects are computed at the window's own magnification.
    EXPECT_EQ(preview.GetResolution(), V2DLtBase::Round(t.GetMatrix().m11 * 72000));

    // The preview shows its own copy of the object's effects.
    ASSERT_NE(preview.GetEffects(), nullptr);
    EXPECT_TRUE(*preview.GetEffects() == *a->GetEffects());
    EXPECT_NE(preview.GetEffects(), a->GetEffects());
    preview.UpdateEffectsPreview(96);
    preview.UpdatePreview();
    EXPECT_EQ(preview.GetPreviewImage().size(), QSize(210, 110));
    EXPECT_TRUE(preview.IsEffectBitmapValid());

    // The target is rendered once and kept while the resolution stays; a
    // zoom renders it again at the new resolution.
    const Kernel::CPtr<VorelGDI::CLtBitmap> first = preview.RenderObjectBitmap();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(preview.RenderObjectBitmap().get(), first.get());
    preview.SetZoom(2.0);
    const Kernel::CPtr<VorelGDI::CLtBitmap> zoomed = preview.RenderObjectBitmap();
    ASSERT_NE(zoomed, nullptr);
    EXPECT_NE(zoomed.get(), first.get());
    EXPECT_GT(zoomed->GetWidth(), first->GetWidth());
}

TEST_F(EffectPreviewTest, ATargetWithoutExtentOrNoTargetIsShownUnscaled)
{
    // An empty box would divide by zero.
    EffectPreviewWnd empty;
    empty.resize(100, 100);
    EXPECT_TRUE(empty.GetTransform().IsIdentity());
    empty.SetZoom(2.0);
    EXPECT_TRUE(empty.GetTransform().IsIdentity());
    double dx = 1, dy = 1;
    empty.GetDragOffset(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    empty.UpdatePreview();

    // A box of no width.
    FixtureBox flat(0, 50000);
    EffectPreviewWnd line;
    line.resize(100, 100);
    line.SetTargetObject(&flat);
    EXPECT_TRUE(line.GetTransform().IsIdentity());
    line.UpdatePreview();

    // A window without room computes no effects: unscaled, they would be
    // built at 72,000 pixels per inch.
    EffectPreviewWnd unsized;
    unsized.resize(0, 0);
    unsized.SetTargetObject(fixture.Find(u"A"));
    EXPECT_TRUE(unsized.GetTransform().IsIdentity());
    EXPECT_EQ(unsized.GetResolution(), 0);
    EXPECT_TRUE(unsized.UpdateEffectsPreview(96));
    EXPECT_FALSE(unsized.IsEffectBitmapValid());
    EXPECT_EQ(unsized.RenderObjectBitmap(), nullptr);
}

TEST_F(EffectPreviewTest, WheelZoomsOnlyWithTheMiddleButtonHeld)
{
    preview.OnMouseWheel(120);
    EXPECT_EQ(preview.GetZoom(), 1.0);
    preview.OnMButtonDown();
    std::vector<double> zooms;
    for (int i = 0; i < 4; ++i) {
        preview.OnMouseWheel(120);
        zooms.push_back(preview.GetZoom());
    }
    EXPECT_EQ(zooms, (std::vector<double>{2, 4, 8, 8}));
    preview.OnMouseWheel(60);
    EXPECT_EQ(preview.GetZoom(), 8.0);
    preview.OnMouseWheel(-360);
    EXPECT_EQ(preview.GetZoom(), 1.0);
    preview.OnMouseWheel(-1200);
    EXPECT_EQ(preview.GetZoom(), 0.125);
    preview.OnMButtonUp();
    EXPECT_FALSE(preview.IsWheelZooming());
    preview.OnMouseWheel(120);
    EXPECT_EQ(preview.GetZoom(), 0.125);
    QCoreApplication::sendPostedEvents(&parent);
    EXPECT_EQ(parent.notices, 7);
}

TEST_F(EffectPreviewTest, ZoomAboveOneDropsTheMarginsAndADragPans)
{
    // At zoom 1 a left drag does nothing.
    preview.OnLButtonDown(CPoint(50, 50));
    EXPECT_FALSE(preview.IsDragging());

    preview.SetZoom(2.0);
    EXPECT_EQ(preview.GetMargins(), CSize(0, 0));
    EXPECT_TRUE(preview.OnSetCursor());
    const CRect before = preview.GetViewRect();
    EXPECT_FALSE(before.IsRectEmpty());
    const double scale = preview.GetTransform().GetMatrix().m11;
    preview.OnLButtonDown(CPoint(100, 50));
    EXPECT_TRUE(preview.IsDragging());
    preview.OnMouseMove(CPoint(90, 50));
    preview.OnLButtonUp(CPoint(80, 50));
    EXPECT_FALSE(preview.IsDragging());
    // Dragging left by 20 pixels moves the view right by 20 pixels' worth.
    EXPECT_EQ(preview.GetPanOffset().x, V2DLtBase::Round(20 / scale));
    EXPECT_EQ(preview.GetPanOffset().y, 0);
    EXPECT_EQ(preview.GetViewRect().left, before.left + preview.GetPanOffset().x);
    EXPECT_EQ(preview.GetViewRect().Width(), before.Width());

    // Back to 1: the pan and the margins reset.
    preview.SetZoom(1.0);
    EXPECT_EQ(preview.GetPanOffset(), CPoint(0, 0));
    EXPECT_EQ(preview.GetMargins(), CSize(5, 5));
    EXPECT_FALSE(preview.OnSetCursor());
}
