#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "model/styles/ObStyle.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

// What the style asked the renderer for, in order.
struct Drawing
{
    int width;
    int height;
    int kind;
    std::string text;
};
std::vector<Drawing> g_drawn;

Kernel::CPtr<VorelGDI::CBitmap> Draw(ObStyle&, int width, int height, int kind, const CString& text)
{
    g_drawn.push_back({width, height, kind, text.ToQString().toStdString()});
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image));
}

struct RecordingRenderer
{
    RecordingRenderer()
    {
        g_drawn.clear();
        ObStyle::SetPreviewRenderer(&Draw);
    }
    ~RecordingRenderer() { ObStyle::SetPreviewRenderer(nullptr); }
};

} // namespace

// A picture is drawn once per key and size; another size draws again and
// replaces it.
TEST(ObStylePreview, APictureOfTheSizeAskedForIsServedFromTheCache)
{
    RecordingRenderer renderer;
    ObStyle style;
    VorelGDI::CBitmap* first = style.GetPreview(66, 66, 36);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(style.GetPreview(66, 66, 36), first);
    ASSERT_EQ(g_drawn.size(), 1u);
    EXPECT_EQ(g_drawn[0].kind, 36);
    EXPECT_EQ(g_drawn[0].text, "");

    VorelGDI::CBitmap* larger = style.GetPreview(100, 80, 36);
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger->GetWidth(), 100);
    EXPECT_EQ(larger->GetHeight(), 80);
    EXPECT_EQ(g_drawn.size(), 2u);
    EXPECT_EQ(style.FindPreview(36), larger);
    // GetPreviewFor takes whatever the key holds.
    EXPECT_EQ(style.GetPreviewFor(36), larger);
    EXPECT_EQ(g_drawn.size(), 2u);
}

// Each preview style draws on its own sample and keeps the picture under
// its own key.
TEST(ObStylePreview, ThePreviewStyleChoosesTheSample)
{
    struct Case
    {
        DWORD previewStyle;
        int drawnKind;
        const char* text;
        int cachedUnder;
        bool foundForTheKey;
    };
    const Case cases[] = {
        {0, 36, "", 36, true},
        {3, 0, "", 36, true},
        {1, -1, "A", -1, false},
        {2, -1, "ABCDE", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previewStyle);
        RecordingRenderer renderer;
        ObStyle style;
        style.SetPreviewStyle(c.previewStyle);
        EXPECT_EQ(style.GetPreviewFor(36) != nullptr, c.foundForTheKey);
        ASSERT_EQ(g_drawn.size(), 1u);
        EXPECT_EQ(g_drawn[0].kind, c.drawnKind);
        EXPECT_EQ(g_drawn[0].text, c.text);
        EXPECT_EQ(g_drawn[0].width, ObStyle::kStoredPreviewSide);
        EXPECT_NE(style.FindPreview(c.cachedUnder), nullptr);
        // A text picture sits under -1: asking for the shape's key draws it
        // again.
        style.GetPreviewFor(36);
        EXPECT_EQ(g_drawn.size(), c.foundForTheKey ? 1u : 2u);
    }
}

// Without a renderer nothing is drawn and nothing cached; a copy shares the
// pictures.
TEST(ObStylePreview, NoRendererNoPictureAndCopiesShareThem)
{
    ObStyle style;
    EXPECT_EQ(style.GetPreview(66, 66, 36), nullptr);
    EXPECT_TRUE(style.GetPreviews().empty());

    RecordingRenderer renderer;
    VorelGDI::CBitmap* picture = style.GetPreviewFor(36);
    ASSERT_NE(picture, nullptr);
    ObStyle copy(style);
    EXPECT_EQ(copy.FindPreview(36), picture);
    EXPECT_EQ(copy.GetPreviewFor(36), picture);
    EXPECT_EQ(g_drawn.size(), 1u);
}
