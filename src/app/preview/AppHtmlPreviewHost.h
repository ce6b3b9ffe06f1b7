#pragma once

#include <functional>

#include "document/web/IHtmlPreviewHost.h"

class CMainFrame;

// The preview's windows in the main frame, and its export: the preview
// window maximised in the MDI area, the page's export for preview, the
// command bars and the studio's docks.
class AppHtmlPreviewHost : public IHtmlPreviewHost
{
public:
    // The main frame as it is when asked (it comes after the host).
    explicit AppHtmlPreviewHost(std::function<CMainFrame*()> mainFrame) : m_mainFrame(std::move(mainFrame)) {}

    IHtmlPreviewFrame* CreatePreviewFrame(HtmlPreviewManager& manager, const CString& folder) override;
    CString ExportPreviewPage(DornelDoc& document, WebTree* node) override;
    void RecalcLayout() override;
    bool AreDockAreasMinimised() override;
    void SetDockAreasMinimised(bool minimised) override;

private:
    std::function<CMainFrame*()> m_mainFrame;
};
