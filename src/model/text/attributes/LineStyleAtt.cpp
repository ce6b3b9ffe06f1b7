/*
 * Binds the generic one-value attribute to a line style. The traits supply hashing, equality,
 * scaling and archive reading, while the constructors choose the starting value: an explicit
 * "none" style or a clone of the given one. A default instance is shared by all callers of
 * GetDefault.
 */
#include "model/text/attributes/LineStyleAtt.h"

#include "model/text/attributes/OneValueAttImpl.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"

IMPLEMENT_SERIAL(LineStyleAtt, Story::CAtt, 0)

// Schema 1: the line style object, under "lineStyle".
struct LineStyleAttTraits : OneValueDefaults
{
    static constexpr const char16_t* Key = u"lineStyle";
    static constexpr int Schema = 1;
    // Hash and Equal must agree: styles that compare equal need the same hash, so change both
    // together.
    static size_t Hash(const VorelGDI::CLineStyle* style) { return TextAttGraphics::LineStyleHash(style); }
    static bool Equal(const VorelGDI::CLineStyle* a, const VorelGDI::CLineStyle* b)
    {
        return TextAttGraphics::LineStylesEqual(a, b);
    }
    // Our line styles always follow the object they stroke (see
    // CLineStyle::Transform), so every visible width scales.
    static bool IsScalable(const VorelGDI::CLineStyle* style)
    {
        // Null, "none" and zero-width styles are reported as not scalable.
        return style && !style->IsNone() && style->GetWidth() != 0;
    }
    static auto Scaled(const VorelGDI::CLineStyle* style, double sx, double sy)
    {
        return TextAttGraphics::ScaledLineStyle(style, sx, sy);
    }
    static std::unique_ptr<VorelGDI::CLineStyle> Read(CArchive& ar) { return TextAttGraphics::ReadLineStyle(ar); }
    // The seed shifts the width, so different seeds give different styles: seed 5 gives width 125.
    static VorelGDI::CLineStyle* Other(int seed) { return new VorelGDI::CLineStyleSolid(120 + seed); }
};

template class OneValueAtt<LineStyleAtt, VorelGDI::CLineStyle, LineStyleAttTraits>;

LineStyleAtt::LineStyleAtt() : OneValueAtt(new VorelGDI::CLineStyleNone)
{
}

LineStyleAtt::LineStyleAtt(const VorelGDI::CLineStyle& style) : OneValueAtt(style.Clone())
{
}

LineStyleAtt::~LineStyleAtt() = default;

Kernel::CPtr<const LineStyleAtt> LineStyleAtt::GetDefault()
{
    // Created once on the first call and kept for the life of the program; callers wanting changes
    // need a Clone.
    static const Kernel::CPtr<const LineStyleAtt> shared(new LineStyleAtt());
    return shared;
}
