#include "platform/story/style/CStyle.h"

#include <stdexcept>

#include "platform/common/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CStyle, VCObject, 0)

namespace {

// Deltas have no assignment: empty the target, then merge the source in.
void Assign(CAttsDeltaBase& to, const CAttsDeltaBase& from)
{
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
      m_strNext(other.m_strNext), m_bPara(other.m_bPara), m_glyph(other.m_glyph), m_para(other.m_para)
{
}

CStyle& CStyle::operator=(const CStyle& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_strBasedOn = other.m_strBasedOn;
    m_strNext = other.m_strNext;
    m_bPara = other.m_bPara;
    Assign(m_glyph, other.m_glyph);
    Assign(m_para, other.m_para);
    return *this;
}

void CStyle::SetGlyphAttsDelta(const CGlyphAttsDelta* delta)
{
    Assign(m_glyph, delta ? *delta : CGlyphAttsDelta());
}

void CStyle::SetParaAttsDelta(const CParaAttsDelta* delta)
{
    if (delta && !delta->IsEmpty() && !m_bPara)
        throw std::logic_error("a character style holds no paragraph attributes");
    Assign(m_para, delta ? *delta : CParaAttsDelta());
}

bool CStyle::operator==(const CStyle& other) const
{
    return m_strName == other.m_strName && m_strBasedOn == other.m_strBasedOn &&
           m_strNext == other.m_strNext && m_bPara == other.m_bPara && m_glyph == other.m_glyph &&
           m_para == other.m_para;
}

void CStyle::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << m_strName << m_strBasedOn << m_strNext << m_bPara;
        m_glyph.Serialize(ar);
        m_para.Serialize(ar);
        return;
    }
    CStyle read;
    ar >> read.m_strName >> read.m_strBasedOn >> read.m_strNext >> read.m_bPara;
    read.m_glyph.Serialize(ar);
    read.m_para.Serialize(ar);
    if (read.m_strName.IsEmpty() || (!read.m_bPara && !read.m_para.IsEmpty()))
        throw CArchiveException(CArchiveException::badIndex);
    *this = read;
}

bool CStyle::GetProperties(IClassProperty* node)
{
    using namespace VorelGDI::Props;
    const bool all = node->WritesAllValues();
    WriteString(node, CString(u"Name"), m_strName);
    if (all || !m_strBasedOn.IsEmpty())
        WriteString(node, CString(u"BasedOn"), m_strBasedOn);
    if (all || !m_strNext.IsEmpty())
        WriteString(node, CString(u"Next"), m_strNext);
    node->SetValue(CString(u"IsPara"), CVariant(m_bPara));
    if (all || !m_glyph.IsEmpty()) {
        CGlyphAttsDelta copy(m_glyph);
        WriteObject(node, CString(u"GlyphAtts"), &copy);
    }
    if (all || !m_para.IsEmpty()) {
        CParaAttsDelta copy(m_para);
        WriteObject(node, CString(u"ParaAtts"), &copy);
    }
    return true;
}

bool CStyle::SetProperties(IClassProperty* node)
{
    using namespace VorelGDI::Props;
    CStyle read;
    CVariant v;
    if (!ReadString(node, CString(u"Name"), read.m_strName) || read.m_strName.IsEmpty() ||
        !ReadString(node, CString(u"BasedOn"), read.m_strBasedOn) ||
        !ReadString(node, CString(u"Next"), read.m_strNext))
        return false;
    if (!node->GetValue(CString(u"IsPara"), v) || !v.ToBool(read.m_bPara))
        return false;
    bool found = false;
    IPropHandler* handler = ReadObject(node, CString(u"GlyphAtts"), RUNTIME_CLASS(CGlyphAttsDelta), found);
    if (found) {
        auto* delta = dynamic_cast<CGlyphAttsDelta*>(handler);
        if (!delta) {
            delete handler;
            return false;
        }
        read.m_glyph.Merge(*delta);
        delete delta;
    }
    handler = ReadObject(node, CString(u"ParaAtts"), RUNTIME_CLASS(CParaAttsDelta), found);
    if (found) {
        auto* delta = dynamic_cast<CParaAttsDelta*>(handler);
        if (!delta) {
            delete handler;
            return false;
        }
        read.m_para.Merge(*delta);
        delete delta;
    }
    if (!read.m_bPara && !read.m_para.IsEmpty())
        return false;
    *this = read;
    return true;
}

} // namespace Story
