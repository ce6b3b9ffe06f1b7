/*
 * Hosts the browser view of a page preview in an MDI child window and keeps its size, title,
 * commands and context toolbar in step. The size is read from the registry when the window is made
 * and written back when it is destroyed. While a manager is set, OnClose refuses to close and asks
 * the manager to end the preview; DestroyFrame then drops the manager, so the close it starts is
 * let through.
 */
#include "app/preview/HtmlPreviewFrame.h"

#include <QMdiArea>
#include <QRegularExpression>

#include "app/CChildFrame.h"
#include "app/preview/HtmlPreviewView.h"
#include "app/view/DornelView.h"
#include "platform/mfc/CDocTemplate.h"
#include "dialogs/WebResolutionDlg.h"
#include "document/DornelDoc.h"
#include "document/web/HtmlPreviewManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CommandIcons.h"

namespace
{
}  // namespace

HtmlPreviewFrame::HtmlPreviewFrame(HtmlPreviewManager* manager, const CString& folder, QWidget* parent)
    : CMDIChildWnd(parent), m_pManager(manager), m_pView(new HtmlPreviewView(manager)), m_strFolder(folder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // With no registry, or a stored text that ParseResolution refuses, m_size keeps the value it
    // started with.
    if (const VCRegistry* registry = VCAppRegistry::User())
    {
        int width = 0;
        int height = 0;
        if (ParseResolution(registry->GetString(LoadResString(IDS_WEB_SECTION), CString(kResolutionValue)), width,
                            height))
            m_size = QSize(width, height);
    }
    m_pView->setObjectName(QString::number(kPaneId));
    if (manager)
        m_pView->SetDocument(manager->GetDocument());
    SetView(m_pView);
    m_pView->SetFolder(folder);
    m_pView->SetBrowserSize(m_size.width(), m_size.height());
    const QIcon icon = CommandIcons::Icon(IDI_PREVIEW);
    if (!icon.isNull())
        setWindowIcon(icon);
    AddCommands();
    // Comes after the size has been settled, because the title shows it.
    UpdateTitle();
}

HtmlPreviewFrame::~HtmlPreviewFrame()
{
    if (VCRegistry* registry = VCAppRegistry::User())
        registry->Set(LoadResString(IDS_WEB_SECTION), CString(kResolutionValue),
                      FormatResolution(m_size.width(), m_size.height()));
    // DestroyFrame has cleared m_pManager by the time it closes the window, so the manager hears
    // of the destruction only when the window goes some other way.
    if (m_pManager)
        m_pManager->OnFrameDestroyed(this);
}

bool HtmlPreviewFrame::ParseResolution(const CString& text, int& width, int& height)
{
    // As "%dx%d" reads it: two whole numbers with an "x" between, whatever
    // follows them.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?\\d+)x\\s*([+-]?\\d+)"));
    // "800x 600 px" gives 800 and 600, while "800 x600" does not match, as no blank may stand
    // before the "x".
    const QRegularExpressionMatch match = pattern.match(text.ToQString());
    if (!match.hasMatch())
        return false;
    bool okWidth = false;
    bool okHeight = false;
    const int w = match.captured(1).toInt(&okWidth);
    const int h = match.captured(2).toInt(&okHeight);
    // A side of no pixels would show nothing at all.
    if (!okWidth || !okHeight || w <= 0 || h <= 0)
        return false;
    // Written only when both sides have passed, so after a refusal the caller's values are
    // unchanged.
    width = w;
    height = h;
    return true;
}

CString HtmlPreviewFrame::FormatResolution(int width, int height)
{
    // Must stay readable by ParseResolution, since the destructor stores this text for the next
    // window's constructor: 800 and 600 become 800x600.
    return CString(QStringLiteral("%1x%2").arg(width).arg(height));
}

void HtmlPreviewFrame::SetPreviewSize(int width, int height)
{
    m_size = QSize(width, height);
    m_pView->SetBrowserSize(width, height);
}

void HtmlPreviewFrame::OnSizeListSelected(unsigned itemData)
{
    // An item with data 0 stands for a size of the user's own, asked for in the dialog.
    if (itemData != 0)
    {
        // The width is in the low 16 bits and the height above them: 39322400 is 600 * 65536 +
        // 800, so 800 by 600.
        SetPreviewSize(static_cast<int>(itemData % 65536), static_cast<int>(itemData / 65536));
    }
    else
    {
        WebResolutionDlg dialog(this);
        dialog.SetSize(m_size.width(), m_size.height());
        if (dialog.DoModal() == IDOK)
        {
            int width = m_size.width();
            int height = m_size.height();
            dialog.GetSize(width, height);
            SetPreviewSize(width, height);
        }
    }
    // Reached after a cancelled dialog as well, where the title is the same and UpdateTitle sets
    // nothing.
    UpdateTitle();
    if (IHtmlPreviewHost* host = IHtmlPreviewHost::Get())
        host->RecalcLayout();
}

CString HtmlPreviewFrame::MakeTitle() const
{
    // Without a manager or document the title is still built, with nothing between its brackets.
    const DornelDoc* document = m_pManager ? m_pManager->GetDocument() : nullptr;
    CString title;
    title.Format(CString(u"%s (%dpx x %dpx)- [%s]"), LoadResString(IDS_PREVIEW), m_size.width(), m_size.height(),
                 document ? document->GetTitle() : CString());
    return title;
}

void HtmlPreviewFrame::NavigateTo(const CString& url)
{
    m_pView->Navigate(url.ToQString());
}

void HtmlPreviewFrame::BringToTop()
{
    ActivateFrame();
    raise();
}

void HtmlPreviewFrame::DestroyFrame()
{
    // Keeps a second call from running the steps below again while the first is still closing the
    // window.
    if (m_bDestroying)
        return;
    m_bDestroying = true;
    // Has to come before the manager is cleared, because ShowPreviewToolbar finds the document
    // through it and does nothing without one. A preview that is not the active window leaves the
    // toolbar alone.
    if (m_pManager && m_pManager->GetDocument() && mdiArea() && mdiArea()->activeSubWindow() == this)
        ShowPreviewToolbar(false);
    // The manager has let go of the window already.
    m_pManager = nullptr;
    m_pView->ForgetManager();
    close();
}

void HtmlPreviewFrame::UpdateTitle()
{
    const QString title = MakeTitle().ToQString();
    if (windowTitle() != title)
        setWindowTitle(title);
}

// Tells whether the window on the other side of a switch is a CChildFrame: the one just left when
// this window is activated, the one now active when it is deactivated.
bool HtmlPreviewFrame::IsOtherDocumentFrame(bool activating) const
{
    QMdiArea* area = mdiArea();
    if (!area)
        return false;
    if (!activating)
        return dynamic_cast<CChildFrame*>(area->activeSubWindow()) != nullptr;
    // The window active before this one is next to last in the history.
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    // With a history of A, B and this window, index 1 picks B. A history of one means nothing was
    // active before.
    return history.size() >= 2 && dynamic_cast<CChildFrame*>(history[history.size() - 2]) != nullptr;
}

void HtmlPreviewFrame::OnMDIActivate(bool activate)
{
    CMDIChildWnd::OnMDIActivate(activate);
    // After DestroyFrame there is no manager, so a deactivation caused by its close is not passed
    // on.
    if (m_pManager)
        m_pManager->OnFrameActivate(activate, IsOtherDocumentFrame(activate));
    if (activate)
    {
        SetActiveView(m_pView);
        ShowPreviewToolbar(true);
    }
    else
    {
        ShowPreviewToolbar(false);
    }
}

void HtmlPreviewFrame::ShowPreviewToolbar(bool show)
{
    // The context toolbar is a page view's: it shows the preview tool's
    // controls while the preview is active, and the view's own tool's again
    // once it is not.
    DornelDoc* document = m_pManager ? m_pManager->GetDocument() : nullptr;
    CDocTemplate::IFrames* frames = CDocTemplate::GetFrames();
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("HtmlPreviewTool");
    if (!document || !frames || !toolClass)
        return;
    for (CFrameWnd* frame : frames->GetViewFrames(*document))
        if (auto* view = dynamic_cast<DornelView*>(frame->GetActiveView()))
        {
            if (Tool* tool = show ? view->GetToolManager().GetTool(toolClass) : view->GetCurrentTool())
                view->UpdateContextToolbar(tool, true);
            // The first page view found ends the search, even if there was no tool to show.
            return;
        }
}

bool HtmlPreviewFrame::OnClose()
{
    // True lets the close go ahead: either DestroyFrame started it, or there is no manager left to
    // end the preview.
    if (m_bDestroying || !m_pManager)
        return true;
    // Closing the window ends the preview, which closes the window.
    m_pManager->ClosePreview();
    return false;
}

void HtmlPreviewFrame::AddCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_BACK, [this] { m_pView->GoBack(); });
    map.OnCommand(ID_FORWARD, [this] { m_pView->GoForward(); });
    map.OnUpdate(ID_BACK, [this](CCmdUI* ui) { ui->Enable(m_pView->IsBackEnabled()); });
    map.OnUpdate(ID_FORWARD, [this](CCmdUI* ui) { ui->Enable(m_pView->IsForwardEnabled()); });
    map.OnCommand(ID_REFRESH, [this] { m_pView->Navigate(m_pView->GetLocationURL().toString()); });
    map.OnCommand(ID_CLOSE, [this] { close(); });
    // Shared by two commands. With a manager the window is closed by way of ClosePreview; without
    // one close() is enough, as OnClose then agrees.
    const auto closePreview = [this] {
        if (m_pManager)
            m_pManager->ClosePreview();
        else
            close();
    };
    map.OnCommand(ID_CLOSE_PREVIEW, closePreview);
    map.OnCommand(ID_FILE_CLOSE, closePreview);
    map.OnUpdate(ID_SIZE_LIST, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnUpdate(ID_FILE_PRINT, [](CCmdUI* ui) { ui->Enable(FALSE); });
    map.OnUpdate(ID_WINDOW_NEW, [](CCmdUI* ui) { ui->Enable(FALSE); });
    map.OnUpdate(ID_ZOOM_DISPLAY, [](CCmdUI*) {});
    map.OnCommand(ID_PAGE_LIST_BUTTON, [] {});
}
