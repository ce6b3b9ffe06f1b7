#pragma once

#include <cstdint>

#include "platform/kernel/EnumName.h"
#include "platform/mfc/CRect.h"

class DrawObject;
class PropertyExchange;
class TextObject;
class VCAttributesMgr;
namespace Story {
class CLayPos;
}

// How an inline object sits on its line.
enum class InlineAlign : int
{
    Top = 0,
    Middle = 1,
    Bottom = 2,
    Descender = 3
};

// One alignment for both directions: horizontally left outside, right
// outside, left inside, right inside, centred; vertically above, below, top
// inside, bottom inside, centred.
enum class AnchorAlign : int
{
    OutsideBefore = 0,
    OutsideAfter = 1,
    InsideLeft = 2,
    InsideRight = 3,
    InsideCenter = 4
};

// What a floating object's alignment refers to.
enum class AnchorArea : int
{
    Glyph = 0,
    TextMargin = 1,
    Column = 2,
    Frame = 3,
    PageMargin = 4,
    Page = 5
};

// How a floating object that does not fit is moved.
enum class CollisionRule : int
{
    Allow = 0,
    PackIntoLines = 1,
    LeftToRight = 2,
    TopToBottom = 3,
    RightToLeft = 4,
    BottomToTop = 5
};

// The alignment code of older files: inline top, middle, bottom; floating
// left, centred, right, left with an indent.
enum class GlyphPlaceHolderAlign : int
{
    InlineTop = 0,
    InlineMiddle = 1,
    InlineBottom = 2,
    FloatLeft = 3,
    FloatCenter = 4,
    FloatRight = 5,
    FloatLeftIndent = 6
};

template <> struct Kernel::EnumTraits<InlineAlign>
{
    static constexpr EnumName c_names[] = {
        {0, u"Top"}, {1, u"Middle"}, {2, u"Bottom"}, {3, u"Descender"}};
};
template <> struct Kernel::EnumTraits<AnchorAlign>
{
    static constexpr EnumName c_names[] = {
        {0, u"OutsideBefore"}, {1, u"OutsideAfter"}, {2, u"InsideLeft"}, {3, u"InsideRight"}, {4, u"InsideCenter"}};
};
template <> struct Kernel::EnumTraits<AnchorArea>
{
    static constexpr EnumName c_names[] = {{0, u"Glyph"},      {1, u"TextMargin"}, {2, u"Column"},
                                           {3, u"Frame"},      {4, u"PageMargin"}, {5, u"Page"}};
};
template <> struct Kernel::EnumTraits<CollisionRule>
{
    static constexpr EnumName c_names[] = {{0, u"Allow"},       {1, u"PackIntoLines"}, {2, u"LeftToRight"},
                                           {3, u"TopToBottom"}, {4, u"RightToLeft"},   {5, u"BottomToTop"}};
};
template <> struct Kernel::EnumTraits<GlyphPlaceHolderAlign>
{
    static constexpr EnumName c_names[] = {{0, u"InlineTop"},  {1, u"InlineMiddle"},  {2, u"InlineBottom"},
                                           {3, u"FloatLeft"},  {4, u"FloatCenter"},   {5, u"FloatRight"},
                                           {6, u"FloatLeftIndent"}};
};

// Values 2, 3, 4 and anything but 0 and 1 are inside alignments.
inline bool IsInsideAlign(AnchorAlign align)
{
    return align != AnchorAlign::OutsideBefore && align != AnchorAlign::OutsideAfter;
}

// Where an object inside text goes: inline on its line, or floating against
// an area. Lengths are document units.
struct GlyphObjectSettings
{
    bool isFloating = true;
    InlineAlign inlineAlign = InlineAlign::Top;
    bool isInlineScale = false;
    double inlineScale = 100.0;
    double inlineRelOffset = 0.0;
    AnchorAlign hAlign = AnchorAlign::InsideLeft;
    AnchorArea hTextArea = AnchorArea::Column;
    bool isHKeepWithin = true;
    bool isHOffsetRel = false;
    int32_t hAbsOffset = 0;
    double hRelOffset = 0.0;
    bool isMirrorFacingPages = false;
    AnchorAlign vAlign = AnchorAlign::InsideLeft;
    AnchorArea vTextArea = AnchorArea::Glyph;
    bool isVKeepWithin = true;
    bool isVOffsetRel = false;
    int32_t vAbsOffset = 0;
    double vRelOffset = 0.0;
    CollisionRule Collision = CollisionRule::Allow;

    void SetDefaults() { *this = GlyphObjectSettings(); }

    // Field by field; vAlign, like the hash, is left out.
    bool operator==(const GlyphObjectSettings& other) const;
    uint32_t GetHash() const;

    // The application's placement defaults ("AnchoredObject ..." keys): only
    // the fields of the record's mode are saved; loading replaces each field
    // whose key is present.
    void SaveDefaults(VCAttributesMgr& attributes) const;
    void LoadDefaults(const VCAttributesMgr& attributes);

    // Floating placement from an object's rectangle in its text object and
    // its wrap margins; isFloating stays. keepScale keeps inlineScale.
    void InitFromPosition(const CRect& bounds, const CRect& margins, const Story::CLayPos& position,
                          bool keepScale);
    // The same for an object where it stands: null, with nothing changed,
    // when no text object shows the position.
    TextObject* InitFromObjectPosition(DrawObject* object, const Story::CLayPos& position, bool keepScale);
    // A scaled inline object's scale from the height of its margin box.
    void UpdateInlineScaleFrom(const Story::CLayPos& position, const CRect& bounds, const CRect& margins);
};
