/*
 * Keeps a paragraph rule's width, colour, gap and switch, and works out the height it takes.
 * GetRuleHeight depends on IsShown, which is virtual, so a derived class that changes when a rule
 * shows also changes its height. Scaling makes a changed copy, and the static table serves both
 * stored forms.
 */
#include "platform/story/atts/CLineAtt.h"

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/AttRows.h"

namespace Story {

IMPLEMENT_SERIAL(CLineAtt, CAtt, 0)

int CLineAtt::GetRuleHeight() const
{
    // A width of 20 and a gap of 100 take 120; switched off, or with width 0, the gap is dropped
    // too and the result is 0.
    return IsShown() ? m_nWidth + m_nGap : 0;
}

bool CLineAtt::IsShown() const
{
    return m_bEnabled && m_nWidth > 0;
}

size_t CLineAtt::GetHash() const
{
    // Hashes the same four fields that IsEqual compares; keep the two in step.
    size_t h = HashCombine(0x11E, size_t(unsigned(m_nWidth)));
    h = HashCombine(h, m_rgb);
    h = HashCombine(h, size_t(unsigned(m_nGap)));
    return HashCombine(h, m_bEnabled ? 1 : 0);
}

bool CLineAtt::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CLineAtt&>(other);
    return m_nWidth == o.m_nWidth && m_rgb == o.m_rgb && m_nGap == o.m_nGap && m_bEnabled == o.m_bEnabled;
}

bool CLineAtt::IsScalable(double, double sy) const
{
    // Only the vertical scale matters, as width and gap are both vertical lengths. A gap counts
    // even when the rule is not shown.
    return sy != 1.0 && (m_nWidth != 0 || m_nGap != 0);
}

Kernel::CPtr<CAtt> CLineAtt::MakeScaled(double, double sy) const
{
    // Works on a copy, so the original keeps its lengths. The copy is a plain CLineAtt, so a
    // derived rule with fields of its own needs its own override.
    auto* scaled = new CLineAtt(*this);
    scaled->m_nWidth = ScaleLength(m_nWidth, sy);
    scaled->m_nGap = ScaleLength(m_nGap, sy);
    return Kernel::CPtr<CAtt>(scaled);
}

// Schema 0: width (long), colour word (double word; a wider one refuses
// the read), gap (long), enabled (bool).
const AttributeTable<CLineAtt>& CLineAtt::GetAttributeTable()
{
    using Self = CLineAtt;
    using Attr::Field;
    using Attr::Stored;
    // The rows are written and read in this order, which schema 0 fixes.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CLineAtt), nullptr, Field(&Self::m_nWidth, u"Width", AttRows::Length{}, 0, Stored),
        Field(&Self::m_rgb, u"RGB", AttRows::ColourWord<AttRows::WideColour::Refused>{}, DWORD(0), Stored),
        Field(&Self::m_nGap, u"Gap", AttRows::Length{}, 0, Stored),
        Field(&Self::m_bEnabled, u"Enabled", VorelGDI::PaintRows::Flag{}, true, Stored));
    return table;
}

void CLineAtt::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CLineAtt::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

} // namespace Story
