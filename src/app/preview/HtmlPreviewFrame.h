#pragma once

#include <QSize>

#include "document/web/IHtmlPreviewHost.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CMDIChildWnd.h"

class HtmlPreviewManager;
class HtmlPreviewView;

// The preview's document window: its caption, the preview size (kept in
// the registry between runs) and the Back, Forward, Refresh and Close
// commands. It is not one of the document's page windows: closing it only
// ends the preview.
class HtmlPreviewFrame : public CMDIChildWnd, public IHtmlPreviewFrame
{
public:
    enum : UINT
    {
        ID_BACK = 34563,
        ID_CLOSE = 34564,
        ID_FORWARD = 34565,
        ID_REFRESH = 34566,
        ID_CLOSE_PREVIEW = 34568,
        ID_SIZE_LIST = 31304,
        ID_ZOOM_DISPLAY = 34611,
        ID_PAGE_LIST_BUTTON = 31615,
        ID_FILE_CLOSE = 57602,
        ID_FILE_PRINT = 57607,
        ID_WINDOW_NEW = 57648,
        IDS_PREVIEW = 3343,
        IDS_WEB_SECTION = 4880,
        IDI_PREVIEW = 15143,
        kPaneId = 59648,
    };
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 600;
    static constexpr const char16_t* kResolutionValue = u"HtmlPreviewResolution";

    HtmlPreviewFrame(HtmlPreviewManager* manager, const CString& folder, QWidget* parent = nullptr);
    ~HtmlPreviewFrame() override;

    // "%dx%d" with both sides positive; false for anything else.
    static bool ParseResolution(const CString& text, int& width, int& height);
    static CString FormatResolution(int width, int height);

    HtmlPreviewView* GetView() const { return m_pView; }
    HtmlPreviewManager* GetManager() const { return m_pManager; }
    QSize GetPreviewSize() const { return m_size; }
    // The browser's size, stored for the next run.
    void SetPreviewSize(int width, int height);
    // A choice of the size list: width + height x 65536, or 0 for a size
    // of the user's own (the custom size dialog); the caption follows.
    void OnSizeListSelected(unsigned itemData) override;
    int GetPreviewWidth() const override { return m_size.width(); }
    int GetPreviewHeight() const override { return m_size.height(); }
    CString MakeTitle() const;

    // IHtmlPreviewFrame
    void NavigateTo(const CString& url) override;
    void BringToTop() override;
    void DestroyFrame() override;
    void UpdateTitle() override;

    void OnMDIActivate(bool activate) override;
    bool OnClose() override;
    // The caption is the preview's own, not the document's.
    void OnUpdateFrameTitle(bool /*addToTitle*/) override { UpdateTitle(); }

private:
    void AddCommands();
    void ShowPreviewToolbar(bool show);
    // Whether the window on the other side of an activation is a page
    // window of a document.
    bool IsOtherDocumentFrame(bool activating) const;

    HtmlPreviewManager* m_pManager;
    HtmlPreviewView* m_pView;
    CString m_strFolder;
    QSize m_size{kDefaultWidth, kDefaultHeight};
    bool m_bDestroying = false;
};
