#pragma once

#include "web/navbars/options/INavBarExporter.h"

class HTMLExport;
class HTMLExportVisitor;

// The running export as navigation-bar options see it: pictures into the
// site's images, files into its scripts folder, addresses from the page
// being written and from the site's CSS file.
class NavBarExportServices : public INavBarExporter
{
public:
    NavBarExportServices(HTMLExport& exporter, HTMLExportVisitor& visitor) : m_Exporter(exporter), m_Visitor(visitor)
    {
    }

    WebExportWarningList& GetWarnings() override;
    CString ExportPicture(VorelGDI::DocResource* picture, const WebExportInfo& info, int width, int height,
                          const WebEditCommand* command, CString& requested, bool& renamed) override;
    CString ExportResourceFile(VorelGDI::DocResource* resource) override;
    CString GetPageUrl(const CString& outputPath) override;
    CString GetCssFileUrl(const CString& outputPath) override;

private:
    HTMLExport& m_Exporter;
    HTMLExportVisitor& m_Visitor;
};
