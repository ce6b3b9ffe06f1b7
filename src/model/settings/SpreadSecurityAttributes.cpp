/*
 * Stores, copies and compares the protection values of a web page through one attribute table. The
 * table drives both stored forms, the copy operations and IsEqual, so a new field needs a row
 * there to take part in them. The key is held as bytes but stored as wide text, and WideKey
 * converts it on the way in and out.
 */
#include "model/settings/SpreadSecurityAttributes.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(SpreadSecurityAttributes, VCObject, VERSIONABLE_SCHEMA | 1)

SpreadSecurityAttributes::SpreadSecurityAttributes(bool isProtected, const CString& name, const CString& hash,
                                                   const QByteArray& key)
    : m_bProtected(isProtected), m_strHash(hash), m_strName(name), m_key(key)
{
}

SpreadSecurityAttributes::SpreadSecurityAttributes(const SpreadSecurityAttributes& other) : VCObject(other)
{
    // The members start from their defaults and the table then copies them row by row.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

SpreadSecurityAttributes& SpreadSecurityAttributes::operator=(const SpreadSecurityAttributes& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

namespace {
// The key: eight-bit, stored widened in both forms.
struct WideKey : Attr::PlainValue<QByteArray>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, QByteArray& value, const QByteArray&) const
    {
        // Widened on loading too, where the held key serves as the starting value of the exchange.
        CString wide = SpreadSecurityAttributes::WidenKey(value);
        ::Exchange(ex, key, wide);
        // On storing, the held key is left alone; narrowing is needed just for what was read.
        if (ex.IsLoading())
            value = SpreadSecurityAttributes::NarrowKey(wide);
        return true;
    }
    void Serialize(CArchive& ar, QByteArray& value) const
    {
        CString wide = SpreadSecurityAttributes::WidenKey(value);
        VCFF::Serialize(ar, wide);
        if (ar.IsLoading())
            value = SpreadSecurityAttributes::NarrowKey(wide);
    }
    QByteArray Other(const QByteArray& def, int seed) const { return def + "other" + QByteArray::number(seed); }
};
} // namespace

// The row order serves the property form, while the ArchivedAt places set the archive order: hash
// 0, name 1, key 2, flag 3. Changing a place changes the layout of the archive.
const AttributeTable<SpreadSecurityAttributes>& SpreadSecurityAttributes::GetAttributeTable()
{
    using namespace Attr;
    using Self = SpreadSecurityAttributes;
    // In the order of the property form; the archive has the flag last.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(SpreadSecurityAttributes), nullptr, ArchiveByPlace{},
        Field(&Self::m_bProtected, u"Protected", Bool{}, false, Stored).ArchivedAt(3),
        Field(&Self::m_strHash, u"Hash", String{}, CString(), Stored).ArchivedAt(0),
        Field(&Self::m_strName, u"Name", String{}, CString(), Stored).ArchivedAt(1),
        Field(&Self::m_key, u"Key", WideKey{}, QByteArray(), Stored).ArchivedAt(2));
    return table;
}

bool SpreadSecurityAttributes::IsEqual(const SpreadSecurityAttributes& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

CString SpreadSecurityAttributes::WidenKey(const QByteArray& key)
{
    // Latin-1 maps each byte to the character of the same number, so 0xE9 becomes U+00E9 and
    // NarrowKey turns it back into 0xE9.
    return CString(QString::fromLatin1(key));
}

QByteArray SpreadSecurityAttributes::NarrowKey(const CString& key)
{
    QByteArray narrow;
    narrow.reserve(key.GetLength());
    // Characters above 0xFF become a question mark, which keeps the length: U+20AC takes one byte,
    // as U+00E9 does.
    for (const QChar c : key.ToQString())
        narrow.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    return narrow;
}

void SpreadSecurityAttributes::Serialize(CArchive& ar)
{
    // The schema comes first in the archive and is handed to the table along with the values.
    const int schema = VCFF::SerializeSchema(ar, 0, 1);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool SpreadSecurityAttributes::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
