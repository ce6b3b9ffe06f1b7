#pragma once

#include <memory>
#include <vector>

#include <QRect>

#include "platform/browser/CHtmlView.h"

class HtmlPreviewManager;
class OnDragDispatch;
class QScrollBar;
class VCBaseCommandTarget;

// The preview's view: the browser at the chosen size, centred in the view
// or scrolled where the view is smaller, over a gradient. It tells the
// manager of every navigation, refuses pop-up windows with a message,
// stops content being dragged out of the page and shows the program's own
// context menus. Its commands go to its own command targets first.
class HtmlPreviewView : public CHtmlView
{
public:
    enum : UINT
    {
        ID_NEXT_PAGE = 35306,
        ID_PREVIOUS_PAGE = 35308,
        ID_FILE_CLOSE = 57602,
        ID_IMAGE_PROPERTIES = 35340,
        ID_EDIT_PAGE = 35336,
        IDS_NO_POPUPS = 3974,
        kLineStep = 20,
        kPageStep = 100,
    };
    static constexpr const char16_t* kPageMenu = u"TessaryPreviewDefault";
    static constexpr const char16_t* kImageMenu = u"TessaryPreviewImage";
    static constexpr UINT kMenuResource = 1055;

    explicit HtmlPreviewView(HtmlPreviewManager* manager, QWidget* parent = nullptr);
    ~HtmlPreviewView() override;

    HtmlPreviewManager* GetManager() const { return m_pManager; }
    void ForgetManager() { m_pManager = nullptr; }
    void SetFolder(const CString& folder);
    const CString& GetFolder() const { return m_strFolder; }

    // The browser keeps this size, whatever the view's.
    void SetBrowserSize(int width, int height);
    QRect GetBrowserRect() const { return m_browserRect; }
    bool IsBackEnabled() const { return m_bBackEnabled; }
    bool IsForwardEnabled() const { return m_bForwardEnabled; }
    QScrollBar* GetHorizontalBar() const { return m_pHorizontal; }
    QScrollBar* GetVerticalBar() const { return m_pVertical; }

    void AddCommandTarget(std::unique_ptr<CCmdTarget> target);
    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    // The properties of the picture last asked about, for its dialog.
    void ShowImageProperties();

protected:
    bool OnBeforeNavigate(const QUrl& url, bool inFrame) override;
    void OnNewWindow() override;
    void OnDocumentComplete(bool ok) override;
    void OnCommandStateChange(bool canGoBack, bool canGoForward) override;
    void OnStatusTextChange(const QString& text) override;
    void OnTitleChange(const QString& /*title*/) override {}
    void OnShowContextMenu(const CWebBrowser::ContextMenuInfo& info) override;
    void PlaceBrowser() override;

    void paintEvent(QPaintEvent* event) override;

private:
    void ShowNamedMenu(const char16_t* name, const QPoint& globalPosition);

    HtmlPreviewManager* m_pManager;
    CString m_strFolder;
    bool m_bBackEnabled = false;
    bool m_bForwardEnabled = false;
    QRect m_browserRect{0, 0, 800, 600};
    QScrollBar* m_pHorizontal;
    QScrollBar* m_pVertical;
    QWidget* m_pSizeBox;
    std::vector<std::unique_ptr<CCmdTarget>> m_targets;
    std::unique_ptr<OnDragDispatch> m_pDragBlock;
    QPoint m_lastImagePosition;
};
