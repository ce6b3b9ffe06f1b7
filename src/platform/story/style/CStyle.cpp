/*
 * Holds the values of one style and moves them in and out: by copy, through a binary archive, or
 * through a property node. Both ways of reading fill a separate style and copy it over this one
 * once the input is accepted, so a refused read leaves the old values standing. The deltas are
 * replaced through one helper that empties and merges, which the setters and the assignment share.
 * Paragraph attributes on a character style are refused when set and when read.
 */
#include "platform/story/style/CStyle.h"

#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/PropertyObjects.h"

namespace Story {

IMPLEMENT_SERIAL(CStyle, VCObject, 0)

namespace {

// Deltas have no assignment: empty the target, then merge the source in.
void Assign(CAttsDeltaBase& to, const CAttsDeltaBase& from)
{
    // Remove changes the entries being walked, so the keys are copied out before the first
    // removal.
    std::vector<CAttKey> keys;
    for (const CAttsDeltaBase::Entry& e : to.GetEntries())
        keys.push_back(e.Key());
    for (CAttKey key : keys)
        to.Remove(key);
    to.Merge(from);
}

} // namespace

CStyle::CStyle(const CStyle& other)
    : VCObject(other), Kernel::CRefCount(other), m_strName(other.m_strName), m_strBasedOn(other.m_strBasedOn),
      m_strNext(other.m_strNext), m_bPara(other.m_bPara), m_strFollowOn(other.m_strFollowOn),
      m_nPriority(other.m_nPriority), m_glyph(other.m_glyph), m_para(other.m_para)
{
}

// The base parts, the reference count among them, are not assigned: whoever holds this style goes
// on holding it and sees the new values.
CStyle& CStyle::operator=(const CStyle& other)
{
    // Assign empties its target first, so without this test a self-assignment would lose both
    // deltas.
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_strBasedOn = other.m_strBasedOn;
    m_strNext = other.m_strNext;
    m_bPara = other.m_bPara;
    m_strFollowOn = other.m_strFollowOn;
    m_nPriority = other.m_nPriority;
    Assign(m_glyph, other.m_glyph);
    Assign(m_para, other.m_para);
    return *this;
}

void CStyle::SetGlyphAttsDelta(const CGlyphAttsDelta* delta)
{
    // The conditional yields a temporary copy, so a pointer to this style's own delta still works
    // although Assign empties the target first.
    Assign(m_glyph, delta ? *delta : CGlyphAttsDelta());
}

void CStyle::SetParaAttsDelta(const CParaAttsDelta* delta)
{
    // An empty delta passes for a character style too; Replace in the sheet counts on that when it
    // sets both deltas whatever the kind.
    if (delta && !delta->IsEmpty() && !m_bPara)
        throw std::logic_error("a character style holds no paragraph attributes");
    Assign(m_para, delta ? *delta : CParaAttsDelta());
}

bool CStyle::operator==(const CStyle& other) const
{
    return m_strName == other.m_strName && m_strBasedOn == other.m_strBasedOn &&
           m_strNext == other.m_strNext && m_bPara == other.m_bPara && m_strFollowOn == other.m_strFollowOn &&
           m_nPriority == other.m_nPriority && m_glyph == other.m_glyph &&
           m_para == other.m_para;
}

// Schema 1 adds the follow-on name and the listing priority; a style of
// schema 0 reads with no follow-on and the unlisted priority.
void CStyle::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, 1);
    if (ar.IsStoring()) {
        ar << m_strName << m_strBasedOn << m_strNext << m_bPara;
        m_glyph.Serialize(ar);
        m_para.Serialize(ar);
        // The schema 1 values come last, so what stands before them reads the same in either
        // schema.
        ar << m_strFollowOn << static_cast<LONG>(m_nPriority);
        return;
    }
    CStyle read;
    ar >> read.m_strName >> read.m_strBasedOn >> read.m_strNext >> read.m_bPara;
    read.m_glyph.Serialize(ar);
    read.m_para.Serialize(ar);
    if (schema >= 1) {
        LONG priority = kListedPriority;
        ar >> read.m_strFollowOn >> priority;
        read.m_nPriority = int(priority);
    }
    // Thrown before the assignment below, so this style keeps its old values.
    if (read.m_strName.IsEmpty() || (!read.m_bPara && !read.m_para.IsEmpty()))
        throw CArchiveException(CArchiveException::badIndex);
    *this = read;
}

bool CStyle::ExchangeProperties(PropertyExchange& ex)
{
    if (ex.IsStoring())
        return ExchangeValues(ex);
    // A missing key gives the default whether or not the pass fills them.
    return Attributes::ReadWhole(*this, true, [&](CStyle& read) { return read.ExchangeValues(ex); });
}

// The name is required; the kind is always written and must be there. The
// two deltas are written when set (or when the pass writes all values).
bool CStyle::ExchangeValues(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    IClassProperty* node = ex.GetNode();
    // An empty name fails a load but not a store.
    if (!Exchange(ex, CString(u"Name"), m_strName) || (ex.IsLoading() && m_strName.IsEmpty()) ||
        !Exchange(ex, CString(u"BasedOn"), m_strBasedOn) || !Exchange(ex, CString(u"Next"), m_strNext) ||
        !Exchange(ex, CString(u"FollowOn"), m_strFollowOn) ||
        !Exchange(ex, CString(u"Priority"), m_nPriority, int(kListedPriority)))
        return false;
    CVariant v;
    if (ex.IsStoring())
        node->SetValue(CString(u"IsPara"), CVariant(m_bPara));
    else if (!node->GetValue(CString(u"IsPara"), v) || !v.ToBool(m_bPara))
        return false;
    const bool all = ex.IsStoring() && node->WritesAllValues();
    std::unique_ptr<CGlyphAttsDelta> glyph;
    std::unique_ptr<CParaAttsDelta> para;
    // Without a forced full write an empty delta goes in as null. The loaded deltas come back in
    // separate objects and are merged in below.
    if (!ExchangeDelta(ex, CString(u"GlyphAtts"), all || !m_glyph.IsEmpty() ? &m_glyph : nullptr, glyph) ||
        !ExchangeDelta(ex, CString(u"ParaAtts"), all || !m_para.IsEmpty() ? &m_para : nullptr, para))
        return false;
    if (glyph)
        m_glyph.Merge(*glyph);
    if (para)
        m_para.Merge(*para);
    // The kind and the paragraph delta arrive under separate keys, so they can be compared only
    // here.
    return ex.IsStoring() || m_bPara || m_para.IsEmpty();
}

} // namespace Story
