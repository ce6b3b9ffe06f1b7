/*
 * Carries a transparency fill as a text attribute. Each attribute owns a clone, so no two share a
 * fill, while comparing and scaling are left to TextAttGraphics. Both readers check that the fill
 * is of a transparency kind: the archive reader throws, the property reader falls back to none.
 * The held fill may be null, and the methods here allow for that.
 */
#include "model/text/TransparencyAtt.h"

#include "model/PropertyFunctions.h"
#include "model/text/TextAttGraphics.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/CTransparencyNone.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(TransparencyAtt, Story::CAtt, 0)

TransparencyAtt::TransparencyAtt() : m_pTransparency(std::make_unique<VorelGDI::CTransparencyNone>())
{
}

TransparencyAtt::TransparencyAtt(const VorelGDI::CFill& transparency) : m_pTransparency(transparency.Clone())
{
}

TransparencyAtt::TransparencyAtt(const TransparencyAtt& other)
    : Story::CAtt(other), m_pTransparency(other.m_pTransparency ? other.m_pTransparency->Clone() : nullptr)
{
}

TransparencyAtt::~TransparencyAtt() = default;

Kernel::CPtr<const TransparencyAtt> TransparencyAtt::GetDefault()
{
    // One instance serves all callers, hence the const: a change to it would show wherever it is
    // used.
    static const Kernel::CPtr<const TransparencyAtt> shared(new TransparencyAtt());
    return shared;
}

void TransparencyAtt::SetTransparency(const VorelGDI::CFill* transparency)
{
    // The clone is made before the old fill is released, so passing the fill already held works.
    m_pTransparency.reset(transparency ? transparency->Clone() : nullptr);
}

bool TransparencyAtt::IsEqual(const Story::CAtt& other) const
{
    // The cast is unchecked: the other attribute must already be known to be a TransparencyAtt.
    return TextAttGraphics::FillsEqual(m_pTransparency.get(),
                                       static_cast<const TransparencyAtt&>(other).m_pTransparency.get());
}

bool TransparencyAtt::IsScalable(double, double) const
{
    return TextAttGraphics::IsScalableFill(m_pTransparency.get());
}

Kernel::CPtr<Story::CAtt> TransparencyAtt::MakeScaled(double sx, double sy) const
{
    const auto scaled = TextAttGraphics::ScaledFill(m_pTransparency.get(), sx, sy);
    // When no scaled fill comes back, the result is a plain copy, so the caller still gets a new
    // attribute.
    return Kernel::CPtr<Story::CAtt>(scaled ? new TransparencyAtt(*scaled) : Clone());
}

// Schema 0: the transparency object.
void TransparencyAtt::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Story::CAtt::Serialize(ar);
    if (ar.IsStoring())
        ar.WriteObject(m_pTransparency.get());
    else {
        std::unique_ptr<VorelGDI::CFill> transparency = TextAttGraphics::ReadFill(ar);
        // Checked before the member is assigned, so a wrong kind leaves the held fill as it was. A
        // null fill is accepted.
        if (transparency && !transparency->IsTransparency())
            throw CArchiveException(CArchiveException::badClass);
        m_pTransparency = std::move(transparency);
    }
}

bool TransparencyAtt::GetProperties(IClassProperty* node)
{
    if (!Story::CAtt::GetProperties(node))
        return false;
    // No transparency is normally left out of the node; SetProperties turns the missing key back
    // into it.
    const bool visible = m_pTransparency && !m_pTransparency->IsNone();
    if (visible || node->WritesAllValues())
        WriteObjectProperty(node, u"Transparency", m_pTransparency.get());
    return true;
}

bool TransparencyAtt::SetProperties(IClassProperty* node)
{
    if (!Story::CAtt::SetProperties(node))
        return false;
    // No key means no transparency, not "keep the one held".
    VorelGDI::CFill* read = nullptr;
    ReadObjectProperty(node, u"Transparency", read);
    // Takes ownership at once, so that a fill of the wrong kind is freed when it is dropped below.
    std::unique_ptr<VorelGDI::CFill> transparency(read);
    if (transparency && !transparency->IsTransparency())
        transparency.reset();
    m_pTransparency =
        transparency ? std::move(transparency) : std::make_unique<VorelGDI::CTransparencyNone>();
    return true;
}
