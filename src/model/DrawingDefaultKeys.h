#pragma once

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

} // namespace DrawingDefaults
