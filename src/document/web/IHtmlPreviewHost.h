#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class HtmlPreviewManager;
class WebTree;

// The preview's window: what the manager asks of it. The window tells the
// manager when it goes (HtmlPreviewManager::OnFrameDestroyed).
class IHtmlPreviewFrame
{
public:
    virtual ~IHtmlPreviewFrame() = default;
    virtual void NavigateTo(const CString& url) = 0;
    virtual void BringToTop() = 0;
    virtual void DestroyFrame() = 0;
    virtual void UpdateTitle() = 0;
    // The browser's size in pixels.
    virtual int GetPreviewWidth() const = 0;
    virtual int GetPreviewHeight() const = 0;
    // A choice of the size list (width + height x 65536, 0 for a size of
    // the user's own).
    virtual void OnSizeListSelected(unsigned itemData) = 0;
};

// What the preview needs of the windows and the export above the
// document; the application installs it. Without one nothing previews.
class IHtmlPreviewHost
{
public:
    virtual ~IHtmlPreviewHost() = default;

    // A new preview window of the manager's document, maximised in the
    // main window, its browser confined to the folder.
    virtual IHtmlPreviewFrame* CreatePreviewFrame(HtmlPreviewManager& manager, const CString& folder) = 0;
    // Exports the node for preview; the address to open ("about:blank"
    // when there is nothing to show).
    virtual CString ExportPreviewPage(DornelDoc& document, WebTree* node) = 0;
    // The command bars' layout, after the preview window came or went.
    virtual void RecalcLayout() = 0;
    // The main window's four docking areas, all minimised or not.
    virtual bool AreDockAreasMinimised() = 0;
    virtual void SetDockAreasMinimised(bool minimised) = 0;

    static IHtmlPreviewHost* Get();
    // Not owned; null removes it.
    static void Set(IHtmlPreviewHost* host);
};
