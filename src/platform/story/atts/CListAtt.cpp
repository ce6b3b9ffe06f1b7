#include "platform/story/atts/CListAtt.h"

#include "platform/story/PropertyObjects.h"

#include <QVector>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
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

// Schema 0: type (BYTE), marker part count, each part's text and level
// (LONG, -1 for text), format (BYTE), start, alignment (BYTE), left
// indent, first indent, tab position, number gap (LONG each), then a flag
// and the marker's glyph delta when the flag is set.
void CListAtt::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << BYTE(m_nType);
        ar.WriteCount(m_marker.size());
        for (const MarkerPart& part : m_marker)
            ar << part.text << LONG(part.level);
        ar << BYTE(m_nNumberFormat) << LONG(m_nStart) << BYTE(m_nAlign) << LONG(m_nLeftIndent)
           << LONG(m_nFirstIndent) << LONG(m_nTabPosition) << LONG(m_nNumberGap);
        const bool hasDelta = m_glyphDelta && !m_glyphDelta->IsEmpty();
        ar << hasDelta;
        if (hasDelta)
            CGlyphAttsDelta(*m_glyphDelta).Serialize(ar);
        return;
    }
    CListAtt read;
    BYTE type = 0, format = 0, align = 0;
    ar >> type;
    const ULONGLONG parts = ar.ReadCount(5);
    if (parts > ULONGLONG(kMaxMarkerParts))
        throw CArchiveException(CArchiveException::badIndex);
    for (ULONGLONG i = 0; i < parts; ++i) {
        MarkerPart part;
        LONG level = 0;
        ar >> part.text >> level;
        part.level = level;
        read.m_marker.push_back(part);
    }
    LONG start = 0, left = 0, first = 0, tab = 0, gap = 0;
    ar >> format >> start >> align >> left >> first >> tab >> gap;
    read.m_nType = type;
    read.m_nNumberFormat = format;
    read.m_nStart = start;
    read.m_nAlign = align;
    read.m_nLeftIndent = left;
    read.m_nFirstIndent = first;
    read.m_nTabPosition = tab;
    read.m_nNumberGap = gap;
    if (!read.IsValid())
        throw CArchiveException(CArchiveException::badIndex);
    bool hasDelta = false;
    ar >> hasDelta;
    if (hasDelta) {
        CGlyphAttsDelta delta;
        delta.Serialize(ar);
        read.SetGlyphAttsDelta(&delta);
    }
    *this = read;
}

// The marker parts are a list of "Marker" children between the type and the
// number format; a part is a level or a text.
bool CListAtt::ExchangeProperties(PropertyExchange& ex)
{
    // A missing key gives the default whether or not the pass fills them.
    return Attributes::ExchangeWhole(ex, *this, true, &CListAtt::ExchangeValues);
}

bool CListAtt::ExchangeValues(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    IClassProperty* node = ex.GetNode();
    if (!Exchange(ex, CString(u"Type"), m_nType, ParaList::None))
        return false;
    if (ex.IsStoring()) {
        for (const MarkerPart& part : m_marker) {
            PropertyExchange child = ex.Child(node->AddChild(CString(u"Marker")));
            MarkerPart written = part;
            if (part.level >= 0)
                Exchange(child, CString(u"Level"), written.level, -1);
            else
                Exchange(child, CString(u"Text"), written.text);
        }
    }
    if (!Exchange(ex, CString(u"NumberFormat"), m_nNumberFormat, NumberFormat::Decimal) ||
        !Exchange(ex, CString(u"Start"), m_nStart, 1) ||
        !Exchange(ex, CString(u"Align"), m_nAlign, Align::Left) ||
        !Exchange(ex, CString(u"LeftIndent"), m_nLeftIndent, 0) ||
        !Exchange(ex, CString(u"FirstIndent"), m_nFirstIndent, 0) ||
        !Exchange(ex, CString(u"TabPosition"), m_nTabPosition, 0) ||
        !Exchange(ex, CString(u"NumberGap"), m_nNumberGap, 0))
        return false;
    if (ex.IsLoading()) {
        QVector<IClassProperty*> children;
        node->GetChildren(CString(u"Marker"), children);
        if (children.size() > kMaxMarkerParts)
            return false;
        for (IClassProperty* childNode : children) {
            PropertyExchange child = ex.Child(childNode);
            MarkerPart part;
            if (!Exchange(child, CString(u"Level"), part.level, -1) ||
                !Exchange(child, CString(u"Text"), part.text))
                return false;
            m_marker.push_back(part);
        }
        if (!IsValid())
            return false;
    }
    // An empty delta is held as none and written as none.
    std::unique_ptr<CGlyphAttsDelta> delta;
    const CGlyphAttsDelta* written = m_glyphDelta && !m_glyphDelta->IsEmpty() ? m_glyphDelta.get() : nullptr;
    if (!ExchangeDelta(ex, CString(u"MarkerAtts"), written, delta))
        return false;
    if (delta)
        SetGlyphAttsDelta(delta.get());
    return true;
}

} // namespace Story
