#include "model/Hyperlink.h"

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(Hyperlink, VCObject, VERSIONABLE_SCHEMA | 10)

Hyperlink::Hyperlink(const Hyperlink& other) : VCObject(other)
{
    *this = other;
}

Hyperlink& Hyperlink::operator=(const Hyperlink& other)
{
    m_nType = other.m_nType;
    return *this;
}

bool Hyperlink::IsEqual(const Hyperlink& other) const
{
    return this == &other || m_nType == other.m_nType;
}

Hyperlink* Hyperlink::Clone() const
{
    // A kind that cannot be made by its class record is copied as the base.
    CObject* made = GetRuntimeClass()->CreateObject();
    auto* clone = made ? static_cast<Hyperlink*>(made) : new Hyperlink;
    *clone = *this;
    return clone;
}

void Hyperlink::Serialize(CArchive& ar)
{
    throw CArchiveException(ar.IsStoring() ? CArchiveException::badClass : CArchiveException::badSchema);
}

bool Hyperlink::GetProperties(IClassProperty* node)
{
    return false;
}

bool Hyperlink::SetProperties(IClassProperty* node)
{
    return false;
}
