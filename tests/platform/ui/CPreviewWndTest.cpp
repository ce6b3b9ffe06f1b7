#include <gtest/gtest.h>

#include <QImage>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/ui/CPreviewWnd.h"

namespace {

// Draws a one-inch red square at the document origin, shown at a tenth of
// screen size: 9.6 pixels a side.
class SquarePreview : public VorelUiGdi::CPreviewWnd
{
public:
    V2DLtGeneral GetTransform() const override { return V2DLtGeneral(V2DLtScale(96.0 / 72000.0 / 10.0)); }
    void Draw() override
    {
        ++draws;
        GetRenderContext()->PushBrush(VorelGDI::CFillSolid(0x0000FF));
        GetRenderContext()->Rectangle(CRect(0, 0, 72000, 72000));
        GetRenderContext()->PopBrush();
    }
    int draws = 0;
};

} // namespace

TEST(CPreviewWnd, UpdatePreviewPaintsTheBackgroundThenDrawsThroughTheTransform)
{
    SquarePreview preview;
    preview.resize(40, 30);
    EXPECT_FALSE(preview.IsInit());
    EXPECT_EQ(preview.GetPreviewRect(), CRect(0, 0, 40, 30));
    preview.UpdatePreview();
    ASSERT_TRUE(preview.IsInit());
    EXPECT_EQ(preview.draws, 1);
    const QImage& image = preview.GetPreviewImage();
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));

    // A new size makes a new picture at that size.
    preview.resize(12, 12);
    preview.UpdatePreview();
    EXPECT_EQ(preview.GetPreviewImage().size(), QSize(12, 12));
    EXPECT_EQ(preview.GetPreviewImage().pixel(11, 11), qRgb(255, 255, 255));
}
