#include "document/designgallery/LogoGalleryItem.h"

#include "platform/kernel/PropertyValues.h"

IMPLEMENT_SERIAL(LogoGalleryItem, GalleryItem, 1)

namespace {
const char16_t kGUID[] = u"GUID";
}

LogoGalleryItem::LogoGalleryItem() = default;

LogoGalleryItem::LogoGalleryItem(const CString& name, const CString& guid) : GalleryItem(name), m_strGUID(guid) {}

LogoGalleryItem::~LogoGalleryItem() = default;

void LogoGalleryItem::SetLogo(DornelDoc* document, DrawObject* logo)
{
    if (logo)
        SetPreviewFromObjects(document, {logo});
}

bool LogoGalleryItem::GetProperties(IClassProperty* node)
{
    if (!GalleryItem::GetProperties(node))
        return false;
    // An empty identifier is left out.
    Kernel::Props::WriteString(node, kGUID, m_strGUID);
    return true;
}

bool LogoGalleryItem::SetProperties(IClassProperty* node)
{
    if (!GalleryItem::SetProperties(node))
        return false;
    CVariant stored;
    if (!node->GetValue(kGUID, stored)) {
        if (node->FillsDefaults())
            m_strGUID.Empty();
        return true;
    }
    return Kernel::Props::ReadString(node, kGUID, m_strGUID);
}
