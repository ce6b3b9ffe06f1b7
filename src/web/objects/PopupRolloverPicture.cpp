#include "web/objects/PopupRolloverPicture.h"

#include "model/PropertyFunctions.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

void PopupRolloverPicture::SetImage(VorelGDI::DocResource* resource)
{
    m_pImage = Kernel::CPtr<VorelGDI::DocResource>(resource);
}

void PopupRolloverPicture::SetExportInfo(const WebExportInfo* settings)
{
    m_ExportInfo = settings ? *settings : WebExportInfo();
}

CSize PopupRolloverPicture::GetDefaultSize(const CSize& fallback) const
{
    CSize size;
    if (GetResourceSize(m_pImage.get(), false, size) && size.cx > 0 && size.cy > 0)
        return size;
    return fallback;
}

void PopupRolloverPicture::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_pImage.get());
    } else {
        m_pImage = nullptr;
        ReadResourceRef(ar, m_pImage);
    }
    m_ExportInfo.Serialize(ar);
}

void PopupRolloverPicture::WriteProperties(IClassProperty* node)
{
    if (m_pImage)
        WriteResourceProperty(node, u"Image", m_pImage.get());
    WriteEmbeddedProperties(node, &m_ExportInfo, u"ImageExportInfo");
}

void PopupRolloverPicture::ReadProperties(IClassProperty* node)
{
    m_pImage = nullptr;
    Kernel::CPtr<VorelGDI::DocResource> read;
    if (ReadResourceProperty(node, u"Image", read))
        m_pImage = read;
    m_ExportInfo = WebExportInfo();
    if (node->FindChild(u"ImageExportInfo"))
        ReadEmbeddedProperties(node, &m_ExportInfo, u"ImageExportInfo");
}
