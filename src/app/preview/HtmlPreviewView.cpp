/*
 * Hosts the browser at a fixed preview size inside a view of any size and connects it to the
 * preview manager. Size changes and scroll bar movements end in PlaceBrowser, which alone decides
 * which bars show and where the browser lies. Browser events go out to the manager, the status bar
 * or a context menu, and menu commands come back through OnCmdMsg. The manager pointer may be
 * cleared during the view's life through ForgetManager, so code that uses it later must test it
 * each time.
 */
#include "app/preview/HtmlPreviewView.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/cmdtargets/HtmlPreviewCmdTarget.h"
#include "app/preview/HtmlPreviewImagePropertiesDlg.h"
#include "app/preview/OnDragDispatch.h"
#include "document/DornelDoc.h"
#include "document/web/HtmlPreviewManager.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeExternalLink.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"

namespace
{
// Null when the view is not inside an MDI child frame or that frame's main window is of another
// type; callers must test the result.
CMainFrame* MainFrameOf(const CView* view)
{
    auto* frame = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame());
    return frame ? dynamic_cast<CMainFrame*>(frame->GetMDIFrame()) : nullptr;
}
}  // namespace

HtmlPreviewView::HtmlPreviewView(HtmlPreviewManager* manager, QWidget* parent)
    : CHtmlView(parent),
      m_pManager(manager),
      m_pHorizontal(new QScrollBar(Qt::Horizontal, this)),
      m_pVertical(new QScrollBar(Qt::Vertical, this)),
      m_pSizeBox(new QWidget(this)),
      m_pDragBlock(std::make_unique<OnDragDispatch>())
{
    for (QScrollBar* bar : {m_pHorizontal, m_pVertical})
    {
        bar->setSingleStep(kLineStep);
        bar->setPageStep(kPageStep);
        bar->hide();
        // Scrolling moves the browser widget itself, so each change of value runs the whole layout
        // again.
        connect(bar, &QScrollBar::valueChanged, this, [this] { PlaceBrowser(); });
    }
    m_pSizeBox->hide();

    // The tool of the preview's context toolbar hears its size list here.
    if (const CRuntimeClass* toolClass = CRuntimeClass::FromName("HtmlPreviewTool"))
        if (auto* tool = dynamic_cast<CCmdTarget*>(toolClass->CreateObject()))
            AddCommandTarget(std::unique_ptr<CCmdTarget>(tool));
    // Added after the tool, so OnCmdMsg asks it first.
    auto target = std::make_unique<HtmlPreviewCmdTarget>();
    target->Init(manager ? manager->GetDocument() : nullptr, this);
    target->SetInPreviewView(true);
    AddCommandTarget(std::move(target));

    // The handlers read m_pManager when they run, not the constructor's argument, so after
    // ForgetManager they do nothing.
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_NEXT_PAGE, [this] {
        if (m_pManager)
            m_pManager->NextPage();
    });
    map.OnCommand(ID_PREVIOUS_PAGE, [this] {
        if (m_pManager)
            m_pManager->PreviousPage();
    });
    map.OnUpdate(ID_NEXT_PAGE, [](CCmdUI*) {});
    map.OnUpdate(ID_PREVIOUS_PAGE, [](CCmdUI*) {});
    map.OnCommand(ID_FILE_CLOSE, [this] {
        if (m_pManager)
            m_pManager->ClosePreview();
    });
    map.OnCommand(ID_IMAGE_PROPERTIES, [this] { ShowImageProperties(); });

    // The menus are registered under a name in a manager shared through Instance, so a later
    // preview view finds them there and skips this.
    VUIMenuMgr* menus = VUIMenuMgr::Instance();
    if (!menus->IsRegistered(CString(kPageMenu)))
        menus->RegisterDefaultMenu(CString(kPageMenu), kMenuResource, 0);
    if (!menus->IsRegistered(CString(kImageMenu)))
        menus->RegisterDefaultMenu(CString(kImageMenu), kMenuResource, 1);
}

HtmlPreviewView::~HtmlPreviewView() = default;

// The folder is needed twice: the browser gets it as its allowed folder, and the view keeps it to
// tell FromScript which pictures may have their file size read.
void HtmlPreviewView::SetFolder(const CString& folder)
{
    m_strFolder = folder;
    GetBrowser()->SetAllowedFolder(folder.ToQString());
}

void HtmlPreviewView::SetBrowserSize(int width, int height)
{
    m_browserRect.setSize(QSize(width, height));
    PlaceBrowser();
}

void HtmlPreviewView::AddCommandTarget(std::unique_ptr<CCmdTarget> target)
{
    m_targets.push_back(std::move(target));
}

// Targets are asked from the newest to the oldest, and the first that handles the command ends the
// search. The view's own message map comes last, so a target can take over a command that the
// constructor mapped.
bool HtmlPreviewView::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it)
        if ((*it)->OnCmdMsg(id, code, extra, info))
            return true;
    return CView::OnCmdMsg(id, code, extra, info);
}

void HtmlPreviewView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    CView::OnActivateView(activate, activated, deactivated);
    // Like a page view, the preview hands its page to the next activation.
    if (!activate && m_pManager)
        m_pManager->RememberSelectedPage(m_pManager->GetSelectedNode());
}

// Answers true for every address, in a frame or not; the manager is told but has no say in the
// result here.
bool HtmlPreviewView::OnBeforeNavigate(const QUrl& url, bool inFrame)
{
    if (m_pManager)
        m_pManager->OnNavigate(CString(url.toString()), inFrame);
    return true;
}

void HtmlPreviewView::OnNewWindow()
{
    MessageBoxService::Show(IDS_NO_POPUPS, MB_OK | MB_ICONWARNING, this);
}

// The drag block lives in the loaded document and goes with it, so it is installed on each
// completion, whatever the load's result.
void HtmlPreviewView::OnDocumentComplete(bool /*ok*/)
{
    m_pDragBlock->Install(*GetBrowser());
}

void HtmlPreviewView::OnCommandStateChange(bool canGoBack, bool canGoForward)
{
    m_bBackEnabled = canGoBack;
    m_bForwardEnabled = canGoForward;
}

void HtmlPreviewView::OnStatusTextChange(const QString& text)
{
    if (CMainFrame* main = MainFrameOf(this))
        if (CTessaryStatusBar* bar = main->GetMessageBar())
            bar->showMessage(text);
}

void HtmlPreviewView::ShowNamedMenu(const char16_t* name, const QPoint& globalPosition)
{
    CMainFrame* main = MainFrameOf(this);
    if (!main || !main->GetCommandBars())
        return;
    if (QMenu* menu = VUIMenuMgr::Instance()->GetDefaultMenuWithGarbageCollect(CString(name), *main->GetCommandBars(),
                                                                                this))
    {
        // The edit command applies only while the selected node is a page of the site. The state
        // is set at each showing because the selection may have changed since the last one.
        const bool onPage = m_pManager && dynamic_cast<WebSiteDocPage*>(m_pManager->GetSelectedNode());
        for (QAction* action : menu->actions())
            if (action->data().toUInt() == ID_EDIT_PAGE)
                action->setEnabled(onPage);
        menu->popup(globalPosition);
    }
}

void HtmlPreviewView::OnShowContextMenu(const CWebBrowser::ContextMenuInfo& info)
{
    if (info.onImage)
    {
        // The menu command arrives later without a position, so the point is kept here for
        // ShowImageProperties.
        m_lastImagePosition = info.position;
        ShowNamedMenu(kImageMenu, info.globalPosition);
        return;
    }
    // Over an outside page the program has nothing to offer.
    if (m_pManager && dynamic_cast<WebTreeExternalLink*>(m_pManager->GetSelectedNode()))
        return;
    ShowNamedMenu(kPageMenu, info.globalPosition);
}

// Asks the page what lies at the remembered point and opens the dialog from the script's callback.
// The first arg call fills %1 with x, the second %2 with y. If the page no longer has a picture
// there, nothing opens.
void HtmlPreviewView::ShowImageProperties()
{
    const QString script = QString::fromLatin1(HtmlPreviewImagePropertiesDlg::ElementScript())
                               .arg(m_lastImagePosition.x())
                               .arg(m_lastImagePosition.y());
    GetBrowser()->RunScript(script, [this](const QVariant& result) {
        HtmlPreviewImageProperties properties =
            HtmlPreviewImageProperties::FromScript(result.toMap(), m_strFolder.ToQString());
        if (!properties.found)
            return;
        HtmlPreviewImagePropertiesDlg dialog(m_pManager ? m_pManager->GetDocument() : nullptr, properties, this);
        dialog.DoModal();
    });
}

// Decides on the bars, then their ranges, then the browser's position; each step needs the one
// before. The range is the part that does not fit, so the last scroll position shows the far edge
// exactly. setRange may pull a bar's value back into the new range, which signals valueChanged and
// enters this method again with the same sizes.
void HtmlPreviewView::PlaceBrowser()
{
    const int width = m_browserRect.width();
    const int height = m_browserRect.height();
    const int barWidth = m_pVertical->sizeHint().width();
    const int barHeight = m_pHorizontal->sizeHint().height();
    // A bar shown takes room from the other direction.
    bool horizontal = this->width() < width;
    // Take a view of 810x500, a browser of 800x600 and bars 16 thick. The width fits at first, but
    // 500 < 600 needs the vertical bar, which leaves 794 < 800, so the horizontal bar is needed
    // too. The client area becomes 794x484, and the ranges end at 6 and 116.
    bool vertical = this->height() - (horizontal ? barHeight : 0) < height;
    if (vertical && !horizontal)
        horizontal = this->width() - barWidth < width;
    const int clientWidth = this->width() - (vertical ? barWidth : 0);
    const int clientHeight = this->height() - (horizontal ? barHeight : 0);

    m_pHorizontal->setVisible(horizontal);
    m_pVertical->setVisible(vertical);
    m_pSizeBox->setVisible(horizontal && vertical);
    if (horizontal)
    {
        m_pHorizontal->setGeometry(0, clientHeight, clientWidth, barHeight);
        m_pHorizontal->setRange(0, std::max(0, width - clientWidth));
        // Replaces the fixed step from the constructor, so that a page step moves by one visible
        // width.
        m_pHorizontal->setPageStep(std::max(1, clientWidth));
    }
    if (vertical)
    {
        m_pVertical->setGeometry(clientWidth, 0, barWidth, clientHeight);
        m_pVertical->setRange(0, std::max(0, height - clientHeight));
        m_pVertical->setPageStep(std::max(1, clientHeight));
    }
    // Fills the corner that neither bar covers.
    if (horizontal && vertical)
        m_pSizeBox->setGeometry(clientWidth, clientHeight, barWidth, barHeight);

    // Spare room is halved: a client width of 1000 with a browser of 800 gives left 100. Otherwise
    // the offset is the negative scroll value, or 0 for a hidden bar, whose old value must not
    // count.
    const int left = clientWidth > width ? (clientWidth - width) / 2 : -(horizontal ? m_pHorizontal->value() : 0);
    const int top = clientHeight > height ? (clientHeight - height) / 2 : -(vertical ? m_pVertical->value() : 0);
    m_browserRect.moveTo(left, top);
    GetBrowser()->setGeometry(m_browserRect);
    // Keeps the browser beneath the bars and the corner box, which are siblings it may overlap
    // when scrolled.
    GetBrowser()->lower();
    update();
}

// Visible only where the browser leaves room around it.
void HtmlPreviewView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, palette().color(QPalette::Base));
    gradient.setColorAt(1, palette().color(QPalette::Button));
    painter.fillRect(rect(), gradient);
}
