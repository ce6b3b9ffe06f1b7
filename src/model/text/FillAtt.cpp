/*
 * Implements a text attribute that owns one fill and copies it whenever it comes in or the
 * attribute is cloned, so no two attributes share a fill object. Hashing, comparing, scaling and
 * reading are left to TextAttGraphics, which gets the raw pointer, null included. The archive and
 * the property tree each store the base attribute first and then the fill.
 */
#include "model/text/FillAtt.h"

#include "model/PropertyFunctions.h"
#include "model/text/TextAttGraphics.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/CColour.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(FillAtt, Story::CAtt, 0)

FillAtt::FillAtt() : m_pFill(std::make_unique<VorelGDI::CFillSolid>(0))
{
}

FillAtt::FillAtt(const VorelGDI::CColour& colour) : m_pFill(std::make_unique<VorelGDI::CFillSolid>(colour))
{
}

FillAtt::FillAtt(const VorelGDI::CFill& fill) : m_pFill(fill.Clone())
{
}

FillAtt::FillAtt(const FillAtt& other)
    : Story::CAtt(other), m_pFill(other.m_pFill ? other.m_pFill->Clone() : nullptr)
{
}

FillAtt::~FillAtt() = default;

void FillAtt::SetFill(const VorelGDI::CFill* fill)
{
    m_pFill.reset(fill ? fill->Clone() : nullptr);
}

size_t FillAtt::GetHash() const
{
    return TextAttGraphics::FillHash(m_pFill.get());
}

bool FillAtt::IsEqual(const Story::CAtt& other) const
{
    // The cast is unchecked, so the caller must have made sure that the other attribute is a
    // FillAtt.
    return TextAttGraphics::FillsEqual(m_pFill.get(), static_cast<const FillAtt&>(other).m_pFill.get());
}

bool FillAtt::IsScalable(double, double) const
{
    return TextAttGraphics::IsScalableFill(m_pFill.get());
}

Kernel::CPtr<Story::CAtt> FillAtt::MakeScaled(double sx, double sy) const
{
    const auto scaled = TextAttGraphics::ScaledFill(m_pFill.get(), sx, sy);
    // Without a scaled fill the result is a plain clone, so the caller gets a new attribute either
    // way and this one stays unchanged.
    return Kernel::CPtr<Story::CAtt>(scaled ? new FillAtt(*scaled) : Clone());
}

// Schema 0: the fill object.
void FillAtt::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Story::CAtt::Serialize(ar);
    if (ar.IsStoring())
        ar.WriteObject(m_pFill.get());
    else
        m_pFill = TextAttGraphics::ReadFill(ar);
}

bool FillAtt::GetProperties(IClassProperty* node)
{
    if (!Story::CAtt::GetProperties(node))
        return false;
    WriteObjectProperty(node, u"fill", m_pFill.get());
    return true;
}

bool FillAtt::SetProperties(IClassProperty* node)
{
    if (!Story::CAtt::SetProperties(node))
        return false;
    TextAttGraphics::ReadHeldObject(node, u"fill", m_pFill);
    return true;
}
