/*
 * Gives text attributes null-tolerant operations on fills, line styles and colours they reach by
 * pointer. Hashing and comparison belong together: whatever enters a hash must also be part of the
 * object's equality, or equal attributes would land in different buckets. The scaling, reading and
 * colour functions return objects the caller owns and leave their sources unchanged.
 */
#include "model/text/attributes/TextAttGraphics.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CAtt.h"

namespace TextAttGraphics {

namespace {
constexpr UINT kBlackName = 1758;

// Hashes the characters of the class name. Hashing the bare const char* would hash its address
// instead.
size_t ClassNameHash(const CObject& object)
{
    return std::hash<std::string_view>()(object.GetRuntimeClass()->m_lpszClassName);
}
} // namespace

size_t FillHash(const VorelGDI::CFill* fill)
{
    if (!fill)
        return 0;
    // Going through unsigned avoids sign extension: a shade of -1 enters as 4294967295, whatever
    // the width of size_t.
    size_t hash = Story::HashCombine(ClassNameHash(*fill), size_t(unsigned(fill->GetShade())));
    // Other kinds add nothing further, so two of them with the same class and shade share a hash
    // and equality has to separate them.
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill))
        hash = Story::HashCombine(hash, solid->GetColour().GetRGB());
    return hash;
}

size_t LineStyleHash(const VorelGDI::CLineStyle* style)
{
    if (!style)
        return 0;
    return Story::HashCombine(ClassNameHash(*style), size_t(unsigned(style->GetWidth())));
}

bool FillsEqual(const VorelGDI::CFill* a, const VorelGDI::CFill* b)
{
    // Also covers two null pointers, so below this point a null on either side means unequal.
    if (a == b)
        return true;
    return a && b && *a == *b;
}

bool LineStylesEqual(const VorelGDI::CLineStyle* a, const VorelGDI::CLineStyle* b)
{
    if (a == b)
        return true;
    return a && b && *a == *b;
}

bool IsScalableFill(const VorelGDI::CFill* fill)
{
    return fill && !fill->IsNone() && fill->GetKind() != VorelGDI::CFill::Kind::Solid;
}

std::unique_ptr<VorelGDI::CFill> ScaledFill(const VorelGDI::CFill* fill, double sx, double sy)
{
    if (!fill)
        return nullptr;
    // Does not consult IsScalableFill: a solid fill is copied and transformed too. The work is
    // done on the clone, so the caller's fill keeps its size.
    std::unique_ptr<VorelGDI::CFill> copy(fill->Clone());
    copy->Transform(V2DLtGeneral(V2DLtScale(sx, sy)));
    return copy;
}

std::unique_ptr<VorelGDI::CLineStyle> ScaledLineStyle(const VorelGDI::CLineStyle* style, double sx, double sy)
{
    if (!style)
        return nullptr;
    std::unique_ptr<VorelGDI::CLineStyle> copy(style->Clone());
    copy->Transform(V2DLtGeneral(V2DLtScale(sx, sy)));
    return copy;
}

std::unique_ptr<VorelGDI::CFill> ReadFill(CArchive& ar)
{
    // The static_cast relies on the class passed to ReadNewObject. The unique_ptr takes ownership
    // at once.
    return std::unique_ptr<VorelGDI::CFill>(
        static_cast<VorelGDI::CFill*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CFill))));
}

std::unique_ptr<VorelGDI::CLineStyle> ReadLineStyle(CArchive& ar)
{
    return std::unique_ptr<VorelGDI::CLineStyle>(
        static_cast<VorelGDI::CLineStyle*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CLineStyle))));
}

std::unique_ptr<VorelGDI::CColour> ReadColour(CArchive& ar)
{
    return std::unique_ptr<VorelGDI::CColour>(
        static_cast<VorelGDI::CColour*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CColour))));
}

std::unique_ptr<VorelGDI::CColour> ColourFromFill(const VorelGDI::CFill* fill)
{
    // A null fill fails the cast as well, so it also gives black.
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill))
        return std::unique_ptr<VorelGDI::CColour>(solid->GetColour().Clone());
    return NamedBlack();
}

std::unique_ptr<VorelGDI::CColour> NamedBlack()
{
    return std::make_unique<VorelGDI::CRGBColour>(0, LoadResString(kBlackName));
}

} // namespace TextAttGraphics
