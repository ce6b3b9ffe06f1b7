#pragma once

#include <string_view>

// The application's defaults keys of the five drawing attributes, one set
// for each family of kinds that keeps its own new-object defaults.
struct DrawingDefaultKeys
{
    const char16_t* brushFill;
    const char16_t* brushTransparency;
    const char16_t* penFill;
    const char16_t* penTransparency;
    const char16_t* lineStyle;
};

namespace DrawingDefaults {

// Shapes, curves and calendars.
inline constexpr DrawingDefaultKeys kShapeKeys{u"DefaultBrushFill", u"DefaultBrushTransparency", u"DefaultPenFill",
                                               u"DefaultPenTransparency", u"DefaultLineStyle"};
// Pictures.
inline constexpr DrawingDefaultKeys kPictureKeys{u"DefaultPictureBrushFill", u"DefaultPictureBrushTransparency",
                                                 u"DefaultPicturePenFill", u"DefaultPicturePenTransparency",
                                                 u"DefaultPictureLineStyle"};

// Text frames and creative tables.
inline constexpr DrawingDefaultKeys kFrameKeys{u"DefaultFrameBrushFill", u"DefaultFrameBrushTransparency",
                                               u"DefaultFramePenFill", u"DefaultFramePenTransparency",
                                               u"DefaultFrameLineStyle"};
// HTML text frames and HTML tables.
inline constexpr DrawingDefaultKeys kHtmlFrameKeys{u"DefaultHtmlFrameBrushFill", u"DefaultHtmlFrameBrushTransparency",
                                                   u"DefaultHtmlFramePenFill", u"DefaultHtmlFramePenTransparency",
                                                   u"DefaultHtmlFrameLineStyle"};
// Shaped frames: the frames' brush, a pen and line of their own.
inline constexpr DrawingDefaultKeys kShapedFrameKeys{u"DefaultFrameBrushFill", u"DefaultFrameBrushTransparency",
                                                     u"DefaultShapedFramePenFill", u"DefaultFramePenTransparency",
                                                     u"DefaultShapedFrameLineStyle"};

// The HTML frames' key of a frame's drawing key, or null for any other key.
inline const char16_t* HtmlDrawingKeyOf(const char16_t* key)
{
    const std::u16string_view read(key);
    const DrawingDefaultKeys& plain = kFrameKeys;
    const DrawingDefaultKeys& html = kHtmlFrameKeys;
    if (read == plain.brushFill)
        return html.brushFill;
    if (read == plain.brushTransparency)
        return html.brushTransparency;
    if (read == plain.penFill)
        return html.penFill;
    if (read == plain.penTransparency)
        return html.penTransparency;
    if (read == plain.lineStyle)
        return html.lineStyle;
    return nullptr;
}

} // namespace DrawingDefaults
