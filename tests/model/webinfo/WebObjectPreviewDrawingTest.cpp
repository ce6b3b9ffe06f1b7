// The placeholder box of web objects without a preview (inset, outline,
// faint fill, dashes, label within the clip) and their preview pictures,
// with the busy question previews wait on.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <thread>

#include "../GoldenImage.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "support/TestShape.h"
#include "support/WhiteImage.h"

using namespace WebObjectPreviewDrawing;

namespace {

constexpr LONG kPx = 750;
const DWORD kBlue = VorelGDI::MakeColourWord(0, 0, 200);
const DWORD kRed = VorelGDI::MakeColourWord(220, 0, 0);

bool IsWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

bool IsDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 100;
}

// Whether any pixel of the rows and columns is dark (text or outline).
bool AnyDark(const QImage& image, int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (IsDark(image, x, y))
                return true;
    return false;
}

Kernel::CPtr<VorelGDI::BitmapResource> Checkers()
{
    QImage image(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(0, 128, 0) : qRgb(255, 200, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    return resource;
}

class BusyTool : public IModelUIServices
{
public:
    BusyTool() { ModelServices::SetUIServices(this); }
    ~BusyTool() override { ModelServices::SetUIServices(nullptr); }
    void ShowAdjustingImageStatus() override {}
    bool IsToolBusy() override
    {
        ++asked;
        return busy;
    }
    bool busy = true;
    int asked = 0;
};

} // namespace

// 160 by 80 pixels at (10, 10): the box one pixel in, a dashed blue outline,
// the red fill faint over white, the label from its top left.
TEST(WebObjectPreviewDrawingTest, PlaceholderInsetOutlineFillDashesAndLabel)
{
    QImage image = WhiteImage(180, 100);
    VorelGDI::CRenderContextStack context(image, 96);
    TestShape object(VCRect(10 * kPx, 10 * kPx, 170 * kPx, 90 * kPx));
    DrawWebPlaceholder(object, context, kBlue, kRed, CString(u"Navigation Bar"));
    context.EndPainting();
    ExpectMatchesGolden(image, "web-preview/placeholder.png");

    // Inset: the object's own edge stays white, the outline is a pixel in.
    for (int x = 12; x < 168; ++x)
        EXPECT_TRUE(IsWhite(image, x, 9)) << x;
    // Dashes as long as their gaps: along the top, runs of blue and of
    // the faint fill alternate.
    int changes = 0;
    bool wasBlue = false;
    for (int x = 12; x < 168; ++x) {
        const QRgb pixel = image.pixel(x, 11);
        const bool blue = qBlue(pixel) > 120 && qRed(pixel) < 150;
        changes += blue != wasBlue;
        wasBlue = blue;
    }
    EXPECT_GT(changes, 40);
    // Transparency: the middle of the fill is red, but faint.
    const QRgb fill = image.pixel(120, 75);
    EXPECT_GT(qRed(fill), 245);
    EXPECT_LT(qGreen(fill), 240);
    EXPECT_GT(qGreen(fill), 200);
    // The label starts at the top left, a sixteenth of an inch in.
    EXPECT_TRUE(AnyDark(image, 16, 16, 60, 34));
    EXPECT_FALSE(AnyDark(image, 12, 50, 168, 88));
}

// Under a clip, the label keeps within the clip's box; a long label is cut
// in the middle rather than spilling over the box.
TEST(WebObjectPreviewDrawingTest, TheLabelKeepsWithinTheClipAndTheBox)
{
    QImage image = WhiteImage(180, 100);
    VorelGDI::CRenderContextStack context(image, 96);
    TestShape object(VCRect(10 * kPx, 10 * kPx, 170 * kPx, 90 * kPx));
    context.PushClipArea(CRect(10 * kPx, 10 * kPx, 90 * kPx, 90 * kPx));
    DrawWebPlaceholder(object, context, kBlue, kRed,
                       CString(u"A very long label that would never fit across the box at all"));
    context.PopClipArea();
    context.EndPainting();
    ExpectMatchesGolden(image, "web-preview/placeholder-clipped.png");
    EXPECT_TRUE(AnyDark(image, 16, 16, 80, 34));
    // Nothing of the label beyond the clip (the outline there is clipped too).
    EXPECT_FALSE(AnyDark(image, 91, 12, 180, 100));

    QImage wide = WhiteImage(180, 100);
    VorelGDI::CRenderContextStack open(wide, 96);
    DrawWebPlaceholder(object, open, kBlue, kRed,
                       CString(u"A very long label that would never fit across the box at all"));
    open.EndPainting();
    // The text stops a sixteenth of an inch inside the right edge.
    EXPECT_TRUE(AnyDark(wide, 16, 16, 90, 34));
    EXPECT_FALSE(AnyDark(wide, 163, 14, 168, 40));
}

// A box under an eighth of an inch on the device shows no label.
TEST(WebObjectPreviewDrawingTest, ASmallPlaceholderHasNoLabel)
{
    QImage image = WhiteImage(40, 40);
    VorelGDI::CRenderContextStack context(image, 96);
    TestShape object(VCRect(10 * kPx, 10 * kPx, 24 * kPx, 24 * kPx));
    DrawWebPlaceholder(object, context, kRed, kRed, CString(u"Label"));
    context.EndPainting();
    // Only the red outline and fill: no black pixel anywhere.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_GT(qRed(image.pixel(x, y)), 150) << x << "," << y;
    EXPECT_FALSE(IsWhite(image, 17, 17));
}

// The preview is stretched over the object's box, smoothed and blended
// the fast way only while it draws; the settings come back afterwards.
TEST(WebObjectPreviewDrawingTest, APreviewFillsTheBoxAndRestoresTheSettings)
{
    VorelGDI::CBitmapRC context(40, 40);
    context.SetBitmapSmoothing(0);
    context.SetAllowFastBitmapBlend(false);
    TestShape object(VCRect(4 * kPx, 4 * kPx, 36 * kPx, 36 * kPx));
    Kernel::CPtr<VorelGDI::BitmapResource> picture = Checkers();
    DrawPreviewResource(context, object, picture);
    EXPECT_EQ(context.GetBitmapSmoothing(), 0);
    EXPECT_FALSE(context.GetAllowFastBitmapBlend());
    const QImage image = context.GetBitmap()->GetImage();
    ExpectMatchesGolden(image, "web-preview/preview.png");
    EXPECT_TRUE(IsWhite(image, 2, 2));
    EXPECT_FALSE(IsWhite(image, 20, 20));
    EXPECT_TRUE(IsWhite(image, 37, 37));
}

// Previews wait while the tool is busy, and are drawn once it is idle; the
// question is never put to the tool from another thread.
TEST(WebObjectPreviewDrawingTest, BusyOnlyOnTheApplicationThreadWhileTheToolIsBusy)
{
    EXPECT_FALSE(IsCurrentToolBusy()) << "no window, no tool";
    BusyTool tool;
    EXPECT_TRUE(IsCurrentToolBusy());
    tool.busy = false;
    EXPECT_FALSE(IsCurrentToolBusy());
    tool.busy = true;
    const int asked = tool.asked;
    bool fromWorker = true;
    std::thread worker([&] { fromWorker = IsCurrentToolBusy(); });
    worker.join();
    EXPECT_FALSE(fromWorker);
    EXPECT_EQ(tool.asked, asked);
}
