#include "model/text/attributes/LineAtt.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model/ArchivedObjectRows.h"
#include "model/PropertyFunctions.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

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

namespace {

// The rule's line style and fill: objects of the archive by their class,
// compared as the text compares them.
struct RuleStyleTraits
{
    static bool Equal(const VorelGDI::CLineStyle& a, const VorelGDI::CLineStyle& b)
    {
        return TextAttGraphics::LineStylesEqual(&a, &b);
    }
    static VorelGDI::CLineStyle* Clone(const VorelGDI::CLineStyle& style) { return style.Clone(); }
    static VorelGDI::CLineStyle* Other(int seed) { return new VorelGDI::CLineStyleSolid(150 + seed); }
    static std::unique_ptr<VorelGDI::CLineStyle> Read(CArchive& ar) { return TextAttGraphics::ReadLineStyle(ar); }
};

struct RuleFillTraits : Attr::FillTraits
{
    static bool Equal(const VorelGDI::CFill& a, const VorelGDI::CFill& b) { return TextAttGraphics::FillsEqual(&a, &b); }
    static std::unique_ptr<VorelGDI::CFill> Read(CArchive& ar) { return TextAttGraphics::ReadFill(ar); }
};

template <typename T, typename Traits> struct Graphic : Attr::Owned<Kernel::ClonePtr<T>, Traits>
{
    void Serialize(CArchive& ar, Kernel::ClonePtr<T>& value) const
    {
        if (ar.IsStoring())
            ar.WriteObject(value.get());
        else
            value.reset(Traits::Read(ar).release());
    }
};

// Read, a missing value is the default, not what was held before.
template <typename H> struct MissingIsDefault : H
{
    using Value = typename H::Value;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value& def) const
    {
        if (ex.IsLoading())
            value = def;
        return H::Exchange(ex, key, value, def);
    }
};

// The indent type by name; the archive holds a byte and refuses a type it
// does not know.
struct IndentTypeRow : Attr::Enum
{
    IndentTypeRow()
    {
        names = kIndentTypeNames;
        missingIsDefault = true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        BYTE type = BYTE(value);
        VCFF::Serialize(ar, type);
        if (ar.IsLoading() && type > LineAtt::Text)
            throw CArchiveException(CArchiveException::badIndex);
        value = type;
    }
};

} // namespace

// Schema 4: line style object, fill object, left and right indents (LONG),
// gap (LONG, from 1), length (LONG) and switch (bool, from 2), indent type
// (BYTE, from 3), gap to next (LONG, from 4).
const AttributeTable<LineAtt>& LineAtt::GetAttributeTable()
{
    using namespace Attr;
    using Self = LineAtt;
    using Length = MissingIsDefault<Int>;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(LineAtt), &Story::CLineAtt::GetAttributeTable(),
        Field(&Self::m_pLineStyle, u"linestyle", Graphic<VorelGDI::CLineStyle, RuleStyleTraits>{}, nullptr, Stored),
        Field(&Self::m_pLineFill, u"linefill", Graphic<VorelGDI::CFill, RuleFillTraits>{}, nullptr, Stored),
        Field(&Self::m_nLeftIndent, u"leftIndent", Length{}, 0, Stored),
        Field(&Self::m_nRightIndent, u"rightIndent", Length{}, 0, Stored),
        Field(&Self::m_nGap, u"gap", Length{}, 0, Stored).Stored(1),
        Field(&Self::m_nLength, u"length", Length{}, 0, Stored).Stored(2),
        Field(&Self::m_bEnabled, u"enabled", MissingIsDefault<Bool>{}, true, Stored).Stored(2),
        Field(&Self::m_nIndentType, u"indentType", IndentTypeRow{}, int(Column), Stored).Stored(3),
        Field(&Self::m_nGapToNext, u"GapToNext", Length{}, 0, Stored).Stored(4));
    return table;
}

// What an older schema does not hold reads as its default (the indent
// type as from the column); a failed read leaves the rule as it was.
void LineAtt::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Story::CLineAtt::Serialize(ar);
    const AttributeTable<LineAtt>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        Attributes::Serialize(table, ar, *this, schema);
        return;
    }
    const Attributes::Snapshot kept = Attributes::Record(table, *this, Attr::Archive);
    try {
        Attributes::Reset(table, *this);
        Attributes::Serialize(table, ar, *this, schema);
    } catch (...) {
        Attributes::Restore(table, *this, kept, Attr::Archive);
        throw;
    }
}

bool LineAtt::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this,
                                     [&] { return Story::CLineAtt::ExchangeProperties(ex); });
}
