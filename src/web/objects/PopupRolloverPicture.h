#pragma once

#include "model/webinfo/WebExportInfo.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"

class CArchive;
class IClassProperty;

namespace VorelGDI {
class DocResource;
}

// The picture of a pop-up rollover's trigger or pop-up: a counted picture
// reference and its export settings, with their stored forms ("Image",
// "ImageExportInfo").
class PopupRolloverPicture
{
public:
    VorelGDI::DocResource* GetImage() const { return m_pImage.get(); }
    void SetImage(VorelGDI::DocResource* resource);
    const WebExportInfo& GetExportInfo() const { return m_ExportInfo; }
    WebExportInfo& GetExportInfo() { return m_ExportInfo; }
    // Null gives default settings.
    void SetExportInfo(const WebExportInfo* settings);
    // The picture's natural size, else the fallback.
    CSize GetDefaultSize(const CSize& fallback) const;

    // The reference, then the settings' own form.
    void Serialize(CArchive& ar);
    void WriteProperties(IClassProperty* node);
    // A missing key leaves no picture and default settings.
    void ReadProperties(IClassProperty* node);

private:
    Kernel::CPtr<VorelGDI::DocResource> m_pImage;
    WebExportInfo m_ExportInfo;
};
