// The pictures web page objects show on the page while nothing hosted or
// playable stands in for them, kept as golden images.

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

#include "../../model/GoldenImage.h"
#include "model/DrawObject.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

namespace {

// The object drawn as the page draws it for print, 10 pixels in from the
// corner of a grey picture 20 pixels larger than it.
QImage DrawAt96Dpi(DrawObject& object, int width, int height)
{
    // Document units in one pixel at 96 dpi, matching the resolution given to the context below.
    constexpr int kUnits = 750;
    // For a width of 160 the rectangle runs from 7500 to 127500 units, which is pixel 10 up to
    // pixel 170 in a picture 180 wide.
    object.FitToRect(CRect(10 * kUnits, 10 * kUnits, (10 + width) * kUnits, (10 + height) * kUnits), false);
    QImage image(width + 20, height + 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::lightGray);
    VorelGDI::CRenderContextStack context(image, 96);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
    // The object renders in its own coordinates, so its transform must be on the stack during
    // Render and off it again before the picture is handed back.
    context.PushWorldTransform(object.GetLocalTransform());
    object.Render(context);
    context.PopWorldTransform();
    return image;
}

} // namespace

TEST(WebPlaceholderDrawing, EachObjectDrawsItsPlaceholderPicture)
{
    struct Row
    {
        const char* golden;
        // A function and not a finished object: each one is made when its row is reached and
        // destroyed at the end of that pass, so no state passes between rows.
        std::function<std::unique_ptr<DrawObject>()> make;
        int width;
        int height;
    };
    const Row rows[] = {
        {"web-placeholders/inline-frame.png", [] { return std::make_unique<IFrameObject>(); }, 160, 100},
        {"web-placeholders/java-applet.png", [] { return std::make_unique<JavaAppletObject>(); }, 120, 90},
        {"web-placeholders/marquee-still.png",
         [] {
             auto marquee = std::make_unique<AnimatedMarqueeObject>();
             marquee->SetBackgroundColour(new VorelGDI::CRGBColour(0, 0, 128));
             // The message is made with plain new and handed over by pointer; this test does not
             // delete it. Text, font and size mode are set before that.
             auto* message = new AnimatedMarqueeParam;
             message->SetText(CString(u"Open daily"));
             message->SetFont(CString(u"DejaVu Sans"));
             message->SetLegacyPercentSize(false);
             marquee->AddMessage(message);
             return marquee;
         },
         200, 40},
        {"web-placeholders/html-fragment.png",
         [] {
             auto fragment = std::make_unique<HTMLFragmentObject>();
             // The line breaks, the indentation and the tabs are deliberate, so that the golden
             // image also fixes how white space in the code is shown.
             fragment->SetCode(CString(u"<p>\r\n    <b>Hello</b>\t\tworld\r\n</p>"));
             return fragment;
         },
         160, 80},
        {"web-placeholders/sound.png", [] { return std::make_unique<SoundObject>(); }, 32, 32},
        {"web-placeholders/video.png", [] { return std::make_unique<VideoObject>(); }, 160, 120},
        {"web-placeholders/youtube.png",
         [] {
             auto video = std::make_unique<YoutubeObject>();
             video->SetYoutubeId(CString(u"abcdefghijk"));
             return video;
         },
         160, 120},
        {"web-placeholders/map.png", [] { return std::make_unique<GoogleMapsObject>(); }, 160, 120},
        {"web-placeholders/advert.png", [] { return std::make_unique<GoogleAdsenseObject>(); }, 160, 120},
        {"web-placeholders/web-service.png", [] { return std::make_unique<IWebServiceObject>(); }, 160, 100},
        {"web-placeholders/site-search-results.png", [] { return std::make_unique<SiteSearchObject>(); }, 160, 120},
        {"web-placeholders/site-search-query.png", [] { return std::make_unique<SiteSearchQueryObject>(); }, 200,
         30},
        {"web-placeholders/remote-picture.png",
         [] { return std::make_unique<RemotePictureObject>(CString(u"http://example.org/sun.png")); }, 120, 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.golden);
        std::unique_ptr<DrawObject> object = row.make();
        // Each picture is drawn with its row's own size, so a changed width or height needs a new
        // golden image.
        const QImage image = DrawAt96Dpi(*object, row.width, row.height);
        // Something is drawn over the grey, and nothing outside the object.
        int drawn = 0;
        // Counts the pixels inside the object's rectangle that no longer have the background's
        // grey. The 10-pixel margin is left out of the count.
        for (int y = 10; y < 10 + row.height; ++y)
            for (int x = 10; x < 10 + row.width; ++x)
                drawn += image.pixel(x, y) != QColor(Qt::lightGray).rgb();
        // More than a twentieth of the area must have changed: 800 pixels for 160 by 100, 51 for
        // the 32 by 32 sound icon. An object that draws nothing fails here, with a clearer cause
        // than a differing image.
        EXPECT_GT(drawn, row.width * row.height / 20);
        // One point in the margin stands for the outside; the golden comparison covers the rest of
        // it.
        EXPECT_EQ(image.pixel(2, 2), QColor(Qt::lightGray).rgb());
        ExpectMatchesGolden(image, row.golden);
    }
}
