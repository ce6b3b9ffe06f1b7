#include "platform/story/atts/CListAtt.h"

#include "platform/story/PropertyObjects.h"

#include <QVector>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/story/atts/AttRows.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

namespace Story {

IMPLEMENT_SERIAL(CListAtt, CAtt, 0)

CString CListAtt::GetMarkerText(const std::vector<CString>& numbers) const
{
    CString text;
    for (const MarkerPart& part : m_marker) {
        if (part.level < 0)
            text += part.text;
        else if (size_t(part.level) < numbers.size())
            text += numbers[size_t(part.level)];
    }
    return text;
}

void CListAtt::SetGlyphAttsDelta(const CGlyphAttsDelta* delta)
{
    // An empty delta is held as none, so that equality and hashing see one form.
    m_glyphDelta =
        (delta && !delta->IsEmpty()) ? delta->GetImmutable() : Kernel::CPtr<const CGlyphAttsDelta>();
}

bool CListAtt::IsValid() const
{
    if (m_nType < ParaList::None || m_nType > ParaList::Number)
        return false;
    if (m_nNumberFormat < 0 || m_nNumberFormat > NumberFormat::Format8)
        return false;
    if (m_nAlign < Align::Left || m_nAlign > Align::Right)
        return false;
    if (m_marker.size() > size_t(kMaxMarkerParts))
        return false;
    for (const MarkerPart& part : m_marker)
        if (part.level >= kMaxLevels || part.level < -1)
            return false;
    return true;
}

size_t CListAtt::GetHash() const
{
    size_t h = HashCombine(0x1157, size_t(m_nType));
    for (const MarkerPart& part : m_marker)
        h = HashCombine(HashCombine(h, qHash(part.text)), size_t(part.level + 1));
    for (int v :
         {m_nNumberFormat, m_nStart, m_nAlign, m_nLeftIndent, m_nFirstIndent, m_nTabPosition, m_nNumberGap})
        h = HashCombine(h, size_t(unsigned(v)));
    return HashCombine(h, m_glyphDelta ? m_glyphDelta->GetHash() : 0);
}

bool CListAtt::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CListAtt&>(other);
    const bool deltasEqual = m_glyphDelta == o.m_glyphDelta ||
                             (m_glyphDelta && o.m_glyphDelta && *m_glyphDelta == *o.m_glyphDelta);
    return m_nType == o.m_nType && m_marker == o.m_marker && m_nNumberFormat == o.m_nNumberFormat &&
           m_nStart == o.m_nStart && m_nAlign == o.m_nAlign && m_nLeftIndent == o.m_nLeftIndent &&
           m_nFirstIndent == o.m_nFirstIndent && m_nTabPosition == o.m_nTabPosition &&
           m_nNumberGap == o.m_nNumberGap && deltasEqual;
}

namespace {

using Part = CListAtt::MarkerPart;

// A kind, a number format or an alignment: an int property and a byte in
// the archive, both refusing a number outside Min..Max.
template <int Min, int Max> struct Choice : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        int read = value;
        if (!VorelGDI::Props::Exchange(ex, CString(key), read, def) || (ex.IsLoading() && (read < Min || read > Max)))
            return false;
        value = read;
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        if (ar.IsStoring()) {
            ar << BYTE(value);
            return;
        }
        BYTE read = 0;
        ar >> read;
        if (read < Min || read > Max)
            throw CArchiveException(CArchiveException::badIndex);
        value = read;
    }
    int Other(const int& def, int seed) const { return Min + (def - Min + 1 + seed % (Max - Min)) % (Max - Min + 1); }
};

bool IsPart(const Part& part)
{
    return part.level >= -1 && part.level < CListAtt::kMaxLevels;
}

// The marker's parts, a child of the key each holding its "Level", or its
// "Text" for a part of text; in the archive a count and each part's text
// and level (a long, -1 for text). A read refuses more parts than a marker
// holds and a level out of range.
struct Marker : Attr::PlainValue<std::vector<Part>>
{
    using List = std::vector<Part>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, List& value, const List&) const
    {
        using VorelGDI::Props::Exchange;
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            for (const Part& part : value) {
                PropertyExchange child = ex.Child(node->AddChild(CString(key)));
                Part written = part;
                if (part.level >= 0)
                    Exchange(child, CString(u"Level"), written.level, -1);
                else
                    Exchange(child, CString(u"Text"), written.text);
            }
            return true;
        }
        QVector<IClassProperty*> children;
        node->GetChildren(CString(key), children);
        if (children.size() > CListAtt::kMaxMarkerParts)
            return false;
        List read;
        for (IClassProperty* childNode : children) {
            PropertyExchange child = ex.Child(childNode);
            Part part;
            if (!Exchange(child, CString(u"Level"), part.level, -1) || !Exchange(child, CString(u"Text"), part.text) ||
                !IsPart(part))
                return false;
            read.push_back(part);
        }
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, List& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (const Part& part : value)
                ar << part.text << LONG(part.level);
            return;
        }
        const ULONGLONG count = ar.ReadCount(5);
        if (count > ULONGLONG(CListAtt::kMaxMarkerParts))
            throw CArchiveException(CArchiveException::badIndex);
        List read;
        for (ULONGLONG i = 0; i < count; ++i) {
            Part part;
            LONG level = 0;
            ar >> part.text >> level;
            part.level = level;
            if (!IsPart(part))
                throw CArchiveException(CArchiveException::badIndex);
            read.push_back(part);
        }
        value = std::move(read);
    }
    List Other(const List& def, int seed) const
    {
        List other = def;
        other.push_back(Part{CString(), seed % CListAtt::kMaxLevels});
        return other;
    }
};

// The marker's text values, none when empty: a child of the key while
// there are some; in the archive a flag and, when set, the values. A read
// of no values holds none.
struct MarkerAtts
{
    using Value = Kernel::CPtr<const CGlyphAttsDelta>;
    static Value Held(const CGlyphAttsDelta& delta)
    {
        return delta.IsEmpty() ? Value() : delta.GetImmutable();
    }
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        std::unique_ptr<CGlyphAttsDelta> read;
        const CGlyphAttsDelta* written = value && !value->IsEmpty() ? value.get() : nullptr;
        if (!ExchangeDelta(ex, CString(key), written, read))
            return false;
        if (read)
            value = Held(*read);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            const bool held = value && !value->IsEmpty();
            ar << held;
            if (held)
                CGlyphAttsDelta(*value).Serialize(ar);
            return;
        }
        bool held = false;
        ar >> held;
        if (!held) {
            value = Value();
            return;
        }
        CGlyphAttsDelta delta;
        delta.Serialize(ar);
        value = Held(delta);
    }
    bool Equal(const Value& a, const Value& b) const { return a == b || (a && b && *a == *b); }
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        CGlyphAttsDelta delta;
        delta.Add(seed % 2 ? GlyphBool::Bold : GlyphBool::Italic, true);
        return Held(delta);
    }
};

} // namespace

// Schema 0: type (BYTE), marker part count, each part's text and level
// (LONG, -1 for text), format (BYTE), start, alignment (BYTE), left
// indent, first indent, tab position, number gap (LONG each), then a flag
// and the marker's glyph delta when the flag is set.
const AttributeTable<CListAtt>& CListAtt::GetAttributeTable()
{
    using namespace Attr;
    using Self = CListAtt;
    using AttRows::Length;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CListAtt), nullptr,
        Field(&Self::m_nType, u"Type", Choice<ParaList::None, ParaList::Number>{}, int(ParaList::None), Stored),
        Field(&Self::m_marker, u"Marker", Marker{}, std::vector<MarkerPart>(), Stored),
        Field(&Self::m_nNumberFormat, u"NumberFormat", Choice<NumberFormat::Decimal, NumberFormat::Format8>{},
              int(NumberFormat::Decimal), Stored),
        Field(&Self::m_nStart, u"Start", Length{}, 1, Stored),
        Field(&Self::m_nAlign, u"Align", Choice<Align::Left, Align::Right>{}, int(Align::Left), Stored),
        Field(&Self::m_nLeftIndent, u"LeftIndent", Length{}, 0, Stored),
        Field(&Self::m_nFirstIndent, u"FirstIndent", Length{}, 0, Stored),
        Field(&Self::m_nTabPosition, u"TabPosition", Length{}, 0, Stored),
        Field(&Self::m_nNumberGap, u"NumberGap", Length{}, 0, Stored),
        Field(&Self::m_glyphDelta, u"MarkerAtts", MarkerAtts{}, Kernel::CPtr<const CGlyphAttsDelta>(), Stored));
    return table;
}

void CListAtt::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CListAtt::ExchangeProperties(PropertyExchange& ex)
{
    // A missing key gives the default whether or not the pass fills them.
    return Attributes::ExchangeWhole(ex, *this, true, &CListAtt::ExchangeValues);
}

bool CListAtt::ExchangeValues(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
