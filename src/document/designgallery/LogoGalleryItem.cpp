/*
 * Adds one stored text, the identifier, to what a gallery design saves and loads. Both property
 * methods let the base class go first and stop if it fails, then run the same attribute table over
 * the node, once storing and once loading, so a row added to the table is both written and read
 * back.
 */
#include "document/designgallery/LogoGalleryItem.h"

#include "platform/kernel/AttributeRowKinds.h"

IMPLEMENT_SERIAL(LogoGalleryItem, GalleryItem, 1)

// The logo's identifier after the design's rows; an empty one is left out.
const AttributeTable<LogoGalleryItem>& LogoGalleryItem::GetAttributeTable()
{
    using namespace Attr;
    using Self = LogoGalleryItem;
    static const AttributeTable<Self> table(RUNTIME_CLASS(LogoGalleryItem), &GalleryItem::GetAttributeTable(),
                                            Field(&Self::m_strGUID, u"GUID", CheckedText{}, CString(), Property | Copied));
    return table;
}

LogoGalleryItem::LogoGalleryItem() = default;

LogoGalleryItem::LogoGalleryItem(const CString& name, const CString& guid) : GalleryItem(name), m_strGUID(guid) {}

LogoGalleryItem::~LogoGalleryItem() = default;

void LogoGalleryItem::SetLogo(DornelDoc* document, DrawObject* logo)
{
    // A null logo leaves the present preview as it was.
    if (logo)
        SetPreviewFromObjects(document, {logo});
}

bool LogoGalleryItem::GetProperties(IClassProperty* node)
{
    if (!GalleryItem::GetProperties(node))
        return false;
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool LogoGalleryItem::SetProperties(IClassProperty* node)
{
    if (!GalleryItem::SetProperties(node))
        return false;
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
