/*
 * Holds the texts of one album slot and drives copying, comparison and property exchange from a
 * single attribute table. A field missing from that table would be left out of all three.
 * ResetToDefault and IsDefault name the fields by hand, so a new field has to be added there too.
 */
#include "gallery/objects/CGalleryAlbumData.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CGalleryAlbumData, VCObject, 0)

const AttributeTable<CGalleryAlbumData>& CGalleryAlbumData::GetAttributeTable()
{
    using namespace Attr;
    using Self = CGalleryAlbumData;
    // The slots have no archive form: galleries are stored as properties
    // alone.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CGalleryAlbumData), nullptr,
        Field(&Self::m_strTitle, u"Title", String{}, CString(), Property | Copied),
        Field(&Self::m_strDescription, u"Description", String{}, CString(), Property | Copied),
        Field(&Self::m_strFile, u"File", String{}, CString(), Property | Copied),
        Field(&Self::m_strLabel, u"Label", String{}, CString(), Property | Copied));
    return table;
}

CGalleryAlbumData::CGalleryAlbumData(const CGalleryAlbumData& other) : VCObject(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

CGalleryAlbumData& CGalleryAlbumData::operator=(const CGalleryAlbumData& other)
{
    // Assigns the table's fields only; the VCObject part is left as it is.
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

bool CGalleryAlbumData::operator==(const CGalleryAlbumData& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

// Slots count from 0 and titles from 1: slot 0 gives "Album_1", slot 23 "Album_24".
CString CGalleryAlbumData::DefaultTitle(int slot)
{
    return CString(QStringLiteral("Album_%1").arg(slot + 1));
}

void CGalleryAlbumData::ResetToDefault(int slot)
{
    m_strTitle = DefaultTitle(slot);
    m_strDescription = CString();
    m_strFile = CString();
    m_strLabel = CString();
}

// The answer depends on the slot: "Album_3" with the rest empty is the default in slot 2 only. A
// newly constructed object has an empty title, so it is not default for any slot until
// ResetToDefault is called.
bool CGalleryAlbumData::IsDefault(int slot) const
{
    return m_strTitle == DefaultTitle(slot) && m_strDescription.IsEmpty() && m_strFile.IsEmpty() &&
           m_strLabel.IsEmpty();
}

bool CGalleryAlbumData::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
