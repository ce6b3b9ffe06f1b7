/*
 * Lists the windows of a set of views by title and brings the chosen one to the front on OK.
 * ViewsOf can gather the views for the constructor; OnInitDialog adds one row for each, and
 * GetViewAt turns a row back into its view. This works because row numbers and m_views share the
 * same order, so the list must not be sorted or filtered on its own.
 */
#include "dialogs/MoreWindowsDlg.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QMdiArea>
#include <QVBoxLayout>

#include "platform/mfc/CDocTemplate.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CView.h"

namespace {

// The frame that holds the view's window.
CFrameWnd* FrameOf(CView& view)
{
    QWidget* window = view.GetWidget();
    // Climbs from the view's window through its parents; the nearest frame wins, and a view
    // without a window gives null.
    for (QWidget* parent = window ? window->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    return nullptr;
}

} // namespace

MoreWindowsDlg::MoreWindowsDlg(const CString& caption, const std::vector<CView*>& views, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_views(views)
{
    setObjectName(QStringLiteral("MoreWindowsDlg"));
    setWindowTitle(caption.ToQString());
    auto* layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    layout->addWidget(buttons);
}

std::vector<CView*> MoreWindowsDlg::ViewsOf(const CDocTemplate& docTemplate, const std::vector<CView*>& frames)
{
    std::vector<CView*> views;
    // The outer loop sets the order: documents A and B with frame views b1, a1, a2 give a1, a2,
    // b1.
    for (const CDocument* document : docTemplate.GetDocuments())
        for (CView* view : frames)
            if (view && view->GetDocument() == document)
                views.push_back(view);
    return views;
}

CView* MoreWindowsDlg::GetViewAt(int row) const
{
    // The list reports row -1 when none is current, which gives null here.
    return row >= 0 && row < int(m_views.size()) ? m_views[size_t(row)] : nullptr;
}

BOOL MoreWindowsDlg::OnInitDialog()
{
    m_pList->clear();
    for (CView* view : m_views) {
        CFrameWnd* frame = FrameOf(*view);
        const QWidget* window = frame ? frame->GetWidget() : nullptr;
        // A view without a frame still gets a blank row, which keeps the later rows in step with
        // m_views.
        m_pList->addItem(window ? window->windowTitle() : QString());
    }
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    return TRUE;
}

void MoreWindowsDlg::OnOK()
{
    // Without a row chosen nothing is activated.
    CView* view = GetViewAt(m_pList->currentRow());
    if (CFrameWnd* frame = view ? FrameOf(*view) : nullptr) {
        // A child inside an MDI area is activated through that area; other frames activate
        // themselves.
        if (auto* child = dynamic_cast<CMDIChildWnd*>(frame); child && child->mdiArea())
            child->mdiArea()->setActiveSubWindow(child);
        else
            frame->ActivateFrame(-1);
    }
    VCResourceDialog::OnOK();
}
