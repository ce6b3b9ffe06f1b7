#include "model/text/attributes/ColourAtt.h"

#include "model/PropertyFunctions.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CColorRGBAtt.h"

IMPLEMENT_SERIAL(ColourAtt, Story::CColorAtt, 0)

namespace {
// Schema 0 stored the colour; the fill came with schema 1.
constexpr int kSchema = 1;
} // namespace

ColourAtt::ColourAtt() : m_pColour(TextAttGraphics::NamedBlack())
{
    m_pFill = std::make_unique<VorelGDI::CFillSolid>(*m_pColour);
}

ColourAtt::ColourAtt(const VorelGDI::CColour& colour)
    : m_pColour(colour.Clone()), m_pFill(std::make_unique<VorelGDI::CFillSolid>(colour))
{
}

ColourAtt::ColourAtt(const VorelGDI::CFill& fill) : m_pFill(fill.Clone())
{
    m_pColour = ColourFromFill(m_pFill.get());
}

ColourAtt::ColourAtt(const ColourAtt& other)
    : Story::CColorAtt(other), m_pColour(other.m_pColour ? other.m_pColour->Clone() : nullptr),
      m_pFill(other.m_pFill ? other.m_pFill->Clone() : nullptr)
{
}

ColourAtt::~ColourAtt() = default;

Kernel::CPtr<const ColourAtt> ColourAtt::GetDefault()
{
    static const Kernel::CPtr<const ColourAtt> shared(new ColourAtt());
    return shared;
}

std::unique_ptr<VorelGDI::CColour> ColourAtt::ColourFromFill(const VorelGDI::CFill* fill)
{
    return TextAttGraphics::ColourFromFill(fill);
}

void ColourAtt::SetFill(const VorelGDI::CFill* fill)
{
    m_pFill.reset(fill ? fill->Clone() : nullptr);
    m_pColour = ColourFromFill(m_pFill.get());
}

DWORD ColourAtt::GetRGB() const
{
    // The colour shown: a tinted colour (a tint of a scheme colour, say)
    // shows its tint.
    return m_pColour ? m_pColour->GetTintedRGB() : 0;
}

DWORD ColourAtt::SetRGB(DWORD rgb)
{
    const DWORD previous = GetRGB();
    m_pColour = std::make_unique<VorelGDI::CRGBColour>(rgb);
    m_pFill = std::make_unique<VorelGDI::CFillSolid>(*m_pColour);
    return previous;
}

size_t ColourAtt::GetHash() const
{
    return TextAttGraphics::FillHash(m_pFill.get());
}

bool ColourAtt::IsEqual(const Story::CAtt& other) const
{
    // Only the fill paints; a colour named differently shows the same text.
    return TextAttGraphics::FillsEqual(m_pFill.get(), static_cast<const ColourAtt&>(other).m_pFill.get());
}

bool ColourAtt::IsScalable(double, double) const
{
    return TextAttGraphics::IsScalableFill(m_pFill.get());
}

Kernel::CPtr<Story::CAtt> ColourAtt::MakeScaled(double sx, double sy) const
{
    const auto scaled = TextAttGraphics::ScaledFill(m_pFill.get(), sx, sy);
    if (!scaled)
        return Kernel::CPtr<Story::CAtt>(Clone());
    return Kernel::CPtr<Story::CAtt>(new ColourAtt(*scaled));
}

// Schema 1: the fill object. Schema 0: a colour object, painted solid.
void ColourAtt::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Story::CColorAtt::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pFill.get());
        return;
    }
    if (schema == 0) {
        std::unique_ptr<VorelGDI::CColour> colour = TextAttGraphics::ReadColour(ar);
        if (!colour)
            colour = TextAttGraphics::NamedBlack();
        m_pFill = std::make_unique<VorelGDI::CFillSolid>(*colour);
        m_pColour = std::move(colour);
        return;
    }
    std::unique_ptr<VorelGDI::CFill> fill = TextAttGraphics::ReadFill(ar);
    m_pColour = ColourFromFill(fill.get());
    m_pFill = std::move(fill);
}

bool ColourAtt::GetProperties(IClassProperty* node)
{
    Story::CColorAtt::GetProperties(node);
    WriteObjectProperty(node, u"Fill", m_pFill.get());
    return true;
}

bool ColourAtt::SetProperties(IClassProperty* node)
{
    Story::CColorAtt::SetProperties(node);
    TextAttGraphics::ReadHeldObject(node, u"Fill", m_pFill);
    m_pColour = ColourFromFill(m_pFill.get());
    return true;
}

VorelGDI::CColour* GetAttRGBColour(const Story::CAtt* att)
{
    if (const auto* colour = dynamic_cast<const ColourAtt*>(att))
        return colour->GetColour() ? colour->GetColour()->Clone() : nullptr;
    if (const auto* plain = dynamic_cast<const Story::CColorRGBAtt*>(att))
        return new VorelGDI::CRGBColour(plain->GetRGB());
    return nullptr;
}
