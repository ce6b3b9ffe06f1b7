#include "model/text/attributes/LineAtt.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model/PropertyFunctions.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(LineAtt, Story::CLineAtt, 0)

namespace {
// Schema 1 added the gap, 2 the length and the switch, 3 the indent type,
// 4 the gap to the next paragraph.
constexpr int kSchema = 4;
// What switching a rule on gives it when it has no line.
constexpr int kSwitchedOnWidth = 100;

constexpr std::array<Kernel::EnumName, 3> kIndentTypeNames{{
    {LineAtt::Column, u"Column"},
    {LineAtt::Indent, u"Indent"},
    {LineAtt::Text, u"Text"},
}};
} // namespace

LineAtt::LineAtt() : m_pLineStyle(new VorelGDI::CLineStyleNone)
{
}

LineAtt::LineAtt(const VorelGDI::CLineStyle* style, const VorelGDI::CFill* fill, int leftIndent,
                 int rightIndent, int indentType, int gap, int gapToNext)
    : m_nLeftIndent(leftIndent), m_nRightIndent(rightIndent), m_nGap(gap), m_nGapToNext(gapToNext),
      m_nIndentType(indentType)
{
    m_pLineStyle.CopyFrom(style);
    m_pLineFill.CopyFrom(fill);
}

LineAtt::LineAtt(const LineAtt& other) = default;

LineAtt::~LineAtt() = default;

void LineAtt::SetLineStyle(const VorelGDI::CLineStyle* style)
{
    m_pLineStyle.CopyFrom(style);
}

void LineAtt::SetLineFill(const VorelGDI::CFill* fill)
{
    m_pLineFill.CopyFrom(fill);
}

void LineAtt::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    if (enabled && (!m_pLineStyle || m_pLineStyle->IsNone()))
        m_pLineStyle.reset(new VorelGDI::CLineStyleSolid(kSwitchedOnWidth));
}

bool LineAtt::IsShown() const
{
    return m_bEnabled && m_pLineStyle && !m_pLineStyle->IsNone();
}

int LineAtt::GetRuleHeight() const
{
    if (!IsShown())
        return 0;
    // Stored values are any 32-bit numbers: the sum is held in range.
    const long long height = (long long)m_pLineStyle->GetWidth() + m_nGapToNext + m_nGap;
    return int(
        std::clamp<long long>(height, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

size_t LineAtt::GetHash() const
{
    // The fill does not take part: rules differing only in colour share a
    // bucket and equality tells them apart.
    return Story::CLineAtt::GetHash() ^ TextAttGraphics::LineStyleHash(m_pLineStyle.get()) ^
           (size_t(unsigned(m_nIndentType)) << 5) ^ size_t(m_bEnabled) ^ size_t(unsigned(m_nGapToNext)) ^
           size_t(unsigned(m_nGap)) ^ size_t(unsigned(m_nLength)) ^ size_t(unsigned(m_nRightIndent)) ^
           size_t(unsigned(m_nLeftIndent));
}

Kernel::CPtr<Story::CAtt> LineAtt::MakeScaled(double, double) const
{
    return Kernel::CPtr<Story::CAtt>(Clone());
}

bool LineAtt::IsEqual(const Story::CAtt& other) const
{
    const auto& line = static_cast<const LineAtt&>(other);
    return TextAttGraphics::LineStylesEqual(m_pLineStyle.get(), line.m_pLineStyle.get()) &&
           TextAttGraphics::FillsEqual(m_pLineFill.get(), line.m_pLineFill.get()) &&
           m_nLeftIndent == line.m_nLeftIndent && m_nRightIndent == line.m_nRightIndent &&
           m_nLength == line.m_nLength && m_nIndentType == line.m_nIndentType && m_nGap == line.m_nGap &&
           m_nGapToNext == line.m_nGapToNext && m_bEnabled == line.m_bEnabled;
}

// Schema 4: line style object, fill object, left and right indents (LONG),
// gap (LONG, from 1), length (LONG) and switch (bool, from 2), indent type
// (BYTE, from 3), gap to next (LONG, from 4). Older schemas read the later
// fields as 0, switched on and indent type 0.
void LineAtt::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Story::CLineAtt::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pLineStyle.get());
        ar.WriteObject(m_pLineFill.get());
        ar << LONG(m_nLeftIndent) << LONG(m_nRightIndent) << LONG(m_nGap) << LONG(m_nLength) << m_bEnabled
           << BYTE(m_nIndentType) << LONG(m_nGapToNext);
        return;
    }
    std::unique_ptr<VorelGDI::CLineStyle> style = TextAttGraphics::ReadLineStyle(ar);
    std::unique_ptr<VorelGDI::CFill> fill = TextAttGraphics::ReadFill(ar);
    LONG left = 0, right = 0, gap = 0, length = 0, gapToNext = 0;
    bool enabled = true;
    BYTE indentType = Column;
    ar >> left >> right;
    if (schema >= 1)
        ar >> gap;
    if (schema >= 2)
        ar >> length >> enabled;
    if (schema >= 3)
        ar >> indentType;
    if (schema >= 4)
        ar >> gapToNext;
    if (indentType > Text)
        throw CArchiveException(CArchiveException::badIndex);
    m_pLineStyle.reset(style.release());
    m_pLineFill.reset(fill.release());
    m_nLeftIndent = left;
    m_nRightIndent = right;
    m_nGap = gap;
    m_nLength = length;
    m_bEnabled = enabled;
    m_nIndentType = indentType;
    m_nGapToNext = gapToNext;
}

void LineAtt::ExchangeValues(PropertyExchange& ex)
{
    Exchange(ex, u"leftIndent", m_nLeftIndent, 0);
    Exchange(ex, u"rightIndent", m_nRightIndent, 0);
    Exchange(ex, u"gap", m_nGap, 0);
    Exchange(ex, u"length", m_nLength, 0);
    Exchange(ex, u"enabled", m_bEnabled, true);
    ExchangeEnumOrDefault(ex, u"indentType", m_nIndentType, Column, kIndentTypeNames);
    Exchange(ex, u"GapToNext", m_nGapToNext, 0);
}

bool LineAtt::ExchangeProperties(PropertyExchange& ex)
{
    if (!Story::CLineAtt::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteObjectProperty(node, u"linestyle", m_pLineStyle.get());
        WriteObjectProperty(node, u"linefill", m_pLineFill.get());
    } else {
        ReadHeldObjectProperty(node, u"linestyle", m_pLineStyle);
        ReadHeldObjectProperty(node, u"linefill", m_pLineFill);
        // A missing value reads as its default, not as what was held before.
        m_nLeftIndent = m_nRightIndent = m_nGap = m_nLength = m_nGapToNext = 0;
        m_bEnabled = true;
    }
    ExchangeValues(ex);
    return true;
}
