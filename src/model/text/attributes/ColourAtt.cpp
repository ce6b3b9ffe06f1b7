/*
 * Keeps a text colour as a fill and derives a single colour from it. The fill is the stored value,
 * held by the OneValueAtt base; m_pColour is a cache that OnValueChanged rebuilds from it. The
 * colour word is read from that cache and written by replacing the whole fill, so the two must
 * never be changed separately.
 */
#include "model/text/attributes/ColourAtt.h"

#include "model/text/attributes/OneValueAttImpl.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/atts/CColorRGBAtt.h"

IMPLEMENT_SERIAL(ColourAtt, Story::CColorAtt, 0)

// Schema 1: the fill object, under "Fill". Schema 0 stored a colour object,
// painted solid. Only the fill paints: a colour named differently shows the
// same text, so equality and the hash take the fill alone.
struct ColourAttTraits : PaintingFillTraits
{
    static constexpr const char16_t* Key = u"Fill";
    static constexpr int Schema = 1;
    static constexpr int OldestSchema = 0;
    static constexpr const char16_t* OldestKey = u"Colour";
    static std::unique_ptr<VorelGDI::CFill> Read(CArchive& ar) { return TextAttGraphics::ReadFill(ar); }
    static std::unique_ptr<VorelGDI::CFill> ReadOldest(CArchive& ar)
    {
        std::unique_ptr<VorelGDI::CColour> colour = TextAttGraphics::ReadColour(ar);
        // An archive that yields no colour object still produces a valid solid fill, since the
        // colour is dereferenced below.
        if (!colour)
            colour = TextAttGraphics::NamedBlack();
        return std::make_unique<VorelGDI::CFillSolid>(*colour);
    }
};

template class OneValueAtt<ColourAtt, VorelGDI::CFill, ColourAttTraits, Story::CColorAtt>;

ColourAtt::ColourAtt() : OneValueAtt(new VorelGDI::CFillSolid(*TextAttGraphics::NamedBlack()))
{
    // The base constructor runs before m_pColour exists, so the colour can only be derived here,
    // in the body; the other converting constructors do the same.
    OnValueChanged();
}

ColourAtt::ColourAtt(const VorelGDI::CColour& colour) : OneValueAtt(new VorelGDI::CFillSolid(colour))
{
    OnValueChanged();
}

ColourAtt::ColourAtt(const VorelGDI::CFill& fill) : OneValueAtt(fill.Clone())
{
    OnValueChanged();
}

ColourAtt::ColourAtt(const ColourAtt& other) = default;

ColourAtt::~ColourAtt() = default;

Kernel::CPtr<const ColourAtt> ColourAtt::GetDefault()
{
    // Built on first use and then handed to every caller, hence const: a change would show in all
    // text sharing it.
    static const Kernel::CPtr<const ColourAtt> shared(new ColourAtt());
    return shared;
}

std::unique_ptr<VorelGDI::CColour> ColourAtt::ColourFromFill(const VorelGDI::CFill* fill)
{
    return TextAttGraphics::ColourFromFill(fill);
}

void ColourAtt::OnValueChanged()
{
    m_pColour.reset(ColourFromFill(GetValue()).release());
}

DWORD ColourAtt::GetRGB() const
{
    // The colour shown: a tinted colour (a tint of a scheme colour, say)
    // shows its tint.
    return m_pColour ? m_pColour->GetTintedRGB() : 0;
}

DWORD ColourAtt::SetRGB(DWORD rgb)
{
    // Read before SetValue, because replacing the fill also replaces the colour this word comes
    // from.
    const DWORD previous = GetRGB();
    const VorelGDI::CFillSolid solid{VorelGDI::CRGBColour(rgb)};
    SetValue(&solid);
    return previous;
}

VorelGDI::CColour* GetAttRGBColour(const Story::CAtt* att)
{
    // ColourAtt is tested first so that its full colour object is cloned, not reduced to a bare
    // colour word.
    if (const auto* colour = dynamic_cast<const ColourAtt*>(att))
        return colour->GetColour() ? colour->GetColour()->Clone() : nullptr;
    if (const auto* plain = dynamic_cast<const Story::CColorRGBAtt*>(att))
        return new VorelGDI::CRGBColour(plain->GetRGB());
    return nullptr;
}
