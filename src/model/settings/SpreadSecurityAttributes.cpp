#include "model/settings/SpreadSecurityAttributes.h"

#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(SpreadSecurityAttributes, VCObject, VERSIONABLE_SCHEMA | 1)

SpreadSecurityAttributes::SpreadSecurityAttributes(bool isProtected, const CString& name, const CString& hash,
                                                   const QByteArray& key)
    : m_bProtected(isProtected), m_strHash(hash), m_strName(name), m_key(key)
{
}

SpreadSecurityAttributes::SpreadSecurityAttributes(const SpreadSecurityAttributes& other)
    : VCObject(other), m_bProtected(other.m_bProtected), m_strHash(other.m_strHash), m_strName(other.m_strName),
      m_key(other.m_key)
{
}

SpreadSecurityAttributes& SpreadSecurityAttributes::operator=(const SpreadSecurityAttributes& other)
{
    m_bProtected = other.m_bProtected;
    m_strHash = other.m_strHash;
    m_strName = other.m_strName;
    m_key = other.m_key;
    return *this;
}

bool SpreadSecurityAttributes::IsEqual(const SpreadSecurityAttributes& other) const
{
    return m_bProtected == other.m_bProtected && m_strHash == other.m_strHash && m_strName == other.m_strName &&
           m_key == other.m_key;
}

CString SpreadSecurityAttributes::WidenKey(const QByteArray& key)
{
    return CString(QString::fromLatin1(key));
}

QByteArray SpreadSecurityAttributes::NarrowKey(const CString& key)
{
    QByteArray narrow;
    narrow.reserve(key.GetLength());
    for (const QChar c : key.ToQString())
        narrow.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    return narrow;
}

void SpreadSecurityAttributes::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 1);
    CString key = WidenKey(m_key);
    VCFF::Serialize(ar, m_strHash);
    VCFF::Serialize(ar, m_strName);
    VCFF::Serialize(ar, key);
    VCFF::Serialize(ar, m_bProtected);
    if (ar.IsLoading())
        m_key = NarrowKey(key);
}

bool SpreadSecurityAttributes::ExchangeProperties(PropertyExchange& ex)
{
    CString key = WidenKey(m_key);
    Exchange(ex, u"Protected", m_bProtected, false);
    Exchange(ex, u"Hash", m_strHash);
    Exchange(ex, u"Name", m_strName);
    Exchange(ex, u"Key", key);
    if (ex.IsLoading())
        m_key = NarrowKey(key);
    return true;
}
