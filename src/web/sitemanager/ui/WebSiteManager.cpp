/*
 * Runs the modal site manager: the constructor builds the tree, header band and buttons, then
 * OnInitDialog creates the pages, selects one and starts the idle hook. A new selection goes
 * through OnSelChanging, where the old page can refuse to be left and the new one to be shown, and
 * OnSelChanged, which records the current page. Layout, page buttons, help and idle updates go to
 * that current page. OnClose leaves every page through the same OnPageHide call and ends the
 * dialog only if none refuses. The last page, expanded groups and window position live in statics,
 * so the next dialog can restore them.
 */
#include "web/sitemanager/ui/WebSiteManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/BackgroundWorkHold.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/VUIModalIdleHook.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerBackground.h"
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerGeneral.h"
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerTransition.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerBackground.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneral.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerNaming.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerRedirect.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearch.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearchEng.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSecurity.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSound.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerTransition.h"
#include "web/sitemanager/ui/WebSiteManagerAnchor.h"
#include "web/sitemanager/ui/WebSiteManagerFont.h"
#include "web/sitemanager/ui/WebSiteManagerHyperlink.h"
#include "web/sitemanager/ui/WebSiteManagerChecker.h"
#include "web/sitemanager/ui/WebSiteManagerEComm.h"
#include "web/sitemanager/ui/WebSiteManagerFile.h"
#include "web/sitemanager/ui/WebSiteManagerNavBar.h"
#include "web/sitemanager/ui/WebSiteManagerNavBarStyle.h"
#include "web/sitemanager/ui/WebSiteManagerNavTree.h"
#include "web/sitemanager/ui/WebSiteManagerNavigation.h"
#include "web/sitemanager/ui/WebSiteManagerResource.h"
#include "web/sitemanager/ui/WebSiteManagerText.h"
#include "web/sitemanager/ui/WebSiteManagerPage.h"
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

namespace {

// Kept for the life of the process, never stored.
UINT s_nLastPageId = WebSiteManager::kTemplateId;
// Indexed by GroupItem; OnClose writes it and BuildPages applies it.
std::array<bool, 3> s_bExpanded = {true, true, true};
// Stays a null rectangle until a first dialog has been destroyed.
QRect s_SavedRect;

// Tree items hold their page pointer under this role; AddPage writes it and PageOf reads it.
constexpr int kPageRole = Qt::UserRole + 1;

// The band over the page: paints through the dialog.
class HeaderBand : public QWidget
{
public:
    // The callback captures the dialog, which therefore has to outlive the band; it does, being
    // the band's parent.
    HeaderBand(QWidget* parent, std::function<void(QWidget&)> paint) : QWidget(parent), m_Paint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override { m_Paint(*this); }

private:
    std::function<void(QWidget&)> m_Paint;
};

} // namespace

// Builds the frame only. The pages wait for OnInitDialog, because a virtual CreatePages called
// from a constructor would not reach an override. The last page id is copied into
// m_nPageToReselect here, since the first selection in BuildPages overwrites the static.
WebSiteManager::WebSiteManager(DornelDoc* document, CView* view, int currentSpreadIndex, int pageType,
                               QWidget* parent)
    : VCResourceDialog(kTemplateId, parent),
      m_pDocument(document),
      m_pView(view),
      m_nCurrentSpreadIndex(currentSpreadIndex),
      m_nPageType(pageType),
      m_nPageToReselect(s_nLastPageId)
{
    setWindowTitle(LoadResString(kTemplateId).ToQString());
    setSizeGripEnabled(true);

    m_pTree = new VUIPageTree(this);
    m_pTree->setObjectName(QString::number(kTree));
    m_pTree->setRootIsDecorated(true);
    // Set before any page exists, so that even the first selection in BuildPages passes through
    // OnSelChanging, which shows the page.
    m_pTree->SetSelChanging([this](QTreeWidgetItem* from, QTreeWidgetItem* to) { return OnSelChanging(from, to); });
    connect(m_pTree, &VUIPageTree::SelChanged, this, [this](QTreeWidgetItem* item) { OnSelChanged(item); });
    // Mouse presses on an item view arrive at its viewport, so a filter on the tree itself would
    // miss them.
    m_pTree->viewport()->installEventFilter(this);

    m_pHeaderBand = new HeaderBand(this, [this](QWidget& band) { PaintHeaderBand(band); });
    m_pHeaderBand->setObjectName(QString::number(kHeaderBand));
    m_pHeaderBand->setFixedHeight(20);
    m_pPageArea = new QWidget(this);
    m_pPageArea->setObjectName(QString::number(kPageArea));

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i)
    {
        auto* button = new QPushButton(QStringLiteral("Button%1").arg(i + 1), this);
        // The ids run on from kButton1, so i = 2 gives 26697, which is kButton3; GetPageButton
        // relies on this.
        button->setObjectName(QString::number(kButton1 + i));
        // A focused auto-default button would take Enter away from Close, the default button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { OnPageButton(i); });
        m_PageButtons[static_cast<size_t>(i)] = button;
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    m_pClose = new QPushButton(QStringLiteral("Close"), this);
    m_pClose->setObjectName(QString::number(kClose));
    m_pClose->setDefault(true);
    connect(m_pClose, &QPushButton::clicked, this, [this] { OnClose(); });
    m_pHelp = new QPushButton(LoadResString(kHelp).ToQString(), this);
    m_pHelp->setObjectName(QString::number(kHelp));
    m_pHelp->setAutoDefault(false);
    connect(m_pHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    buttons->addWidget(m_pClose);
    buttons->addWidget(m_pHelp);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(m_pHeaderBand);
    right->addWidget(m_pPageArea, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pTree);
    top->addLayout(right, 1);
    m_pTree->setFixedWidth(175);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(700, 420);
    setMinimumHeight(kMinimumHeight);
}

WebSiteManager::~WebSiteManager()
{
    // The position is read first, while the window is still whole.
    s_SavedRect = RzSavePosition(this);
    // The tree's selection must not ask pages that are going.
    m_pTree->SetSelChanging({});
    m_pCurrentPage = nullptr;
    // Deletes the pages now, while the tree, page area and other child widgets still exist, rather
    // than leaving it to the later teardown of members and base classes.
    m_Pages.clear();
}

UINT WebSiteManager::GetLastPageId()
{
    return s_nLastPageId;
}

void WebSiteManager::ResetRemembered()
{
    // 20700 is the dialog's own template and is not in the page type table, so after a reset the
    // General page that BuildPages selects stays chosen.
    s_nLastPageId = kTemplateId;
    s_bExpanded = {true, true, true};
    s_SavedRect = QRect();
}

// Type 0 gives 20657 and type 22, the last entry, gives 20703; 23 or -2 falls outside the table
// and gives kNoPage. Type -1 uses the copy made at construction, not the static, which by now
// names the page BuildPages selected.
UINT WebSiteManager::PageTypeToTemplateId(int pageType) const
{
    static constexpr UINT kTemplates[] = {20657, 20658, 20659, 20664, 20656, 20663, 20660, 20661, 20662, 20594, 20593,
                                          20595, 20562, 20563, 20708, 20713, 20714, 20707, 20704, 20701, 20709, 20706,
                                          20703};
    if (pageType == -1)
        return m_nPageToReselect;
    if (pageType < 0 || pageType >= static_cast<int>(std::size(kTemplates)))
        return kNoPage;
    return kTemplates[pageType];
}

BOOL WebSiteManager::OnInitDialog()
{
    if (!VCResourceDialog::OnInitDialog())
        return FALSE;
    // The ids are assigned before BuildPages, so the pages are created on a document that already
    // has them.
    if (m_pDocument)
        if (HtmlIdAllocator* ids = m_pDocument->GetHtmlIds())
            ids->AssignMissingIds(m_pDocument);
    setWindowIcon(QApplication::windowIcon());
    BuildPages();
    // Comes after BuildPages, which has already selected General; an id that no page carries
    // therefore still leaves a page showing.
    SelectPageById(PageTypeToTemplateId(m_nPageType));

    // The controls are registered at the size the constructor gave the dialog, before the saved
    // rectangle is applied.
    RzAddControl(m_pTree, StretchHeight);
    RzAddControl(m_pHeaderBand, StretchWidth);
    RzAddControl(m_pPageArea, StretchWidth | StretchHeight);
    for (QPushButton* button : m_PageButtons)
        RzAddControl(button, FollowBottom);
    RzAddControl(m_pClose, FollowBottom | FollowRight);
    RzAddControl(m_pHelp, FollowBottom | FollowRight);
    RzLoadPosition(this, s_SavedRect);

    // The page was selected before this point, so after hiding the whole row the current page is
    // asked again to show the buttons it uses.
    for (QPushButton* button : m_PageButtons)
        button->hide();
    if (m_pCurrentPage)
        m_pCurrentPage->ShowPageButtons(true);
    // Until this is set, LayoutCurrentPage and OnKickIdle do nothing, so resizes during setup are
    // ignored; the explicit layout call below makes up for them.
    m_bInitialised = true;
    m_pIdleHook = std::make_unique<VUIModalIdleHook>([this] { OnKickIdle(); });
    LayoutCurrentPage();
    return TRUE;
}

// The order of the calls is the order of the tree and of m_Pages. A parent must be added before
// its children, because they need the item AddPage returns, and WebPageManagerGeneral must come
// first, because GetChosenMasterIndex looks for it at the front.
void WebSiteManager::CreatePages()
{
    QTreeWidgetItem* pages =
        AddPage(new WebPageManagerGeneral(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    SetGroupItem(PagePropertiesGroup, pages);
    AddPage(new WebPageManagerNaming(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), pages);
    AddPage(new WebPageManagerRedirect(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), pages);
    AddPage(new WebPageManagerTransition(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), pages);
    AddPage(new WebPageManagerBackground(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), pages);
    AddPage(new WebPageManagerSound(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), pages);
    AddPage(new WebPageManagerSearch(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), pages);
    AddPage(new WebPageManagerSearchEng(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), pages);
    AddPage(new WebPageManagerSecurity(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), pages);
    QTreeWidgetItem* masters =
        AddPage(new WebMasterManagerGeneral(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    SetGroupItem(MasterPagePropertiesGroup, masters);
    AddPage(new WebMasterManagerBackground(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), masters);
    AddPage(new WebMasterManagerTransition(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), masters);
    AddPage(new WebSiteManagerHyperlink(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    AddPage(new WebSiteManagerAnchor(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    QTreeWidgetItem* navigation =
        AddPage(new WebSiteManagerNavigation(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    SetGroupItem(NavigationGroup, navigation);
    AddPage(new WebSiteManagerNavBar(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), navigation);
    AddPage(new WebSiteManagerNavTree(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), navigation);
    AddPage(new WebSiteManagerNavBarStyle(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), navigation);
    AddPage(new WebSiteManagerResource(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    AddPage(new WebSiteManagerEComm(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    AddPage(new WebSiteManagerText(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    AddPage(new WebSiteManagerFont(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    AddPage(new WebSiteManagerFile(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
    AddPage(new WebSiteManagerChecker(m_pDocument, m_pView, m_nCurrentSpreadIndex, this), nullptr);
}

int WebSiteManager::GetChosenMasterIndex(int spreadKey) const
{
    // The cast gives null when an override of CreatePages puts some other page first, and the
    // answer is then -1.
    auto* general = m_Pages.empty() ? nullptr : dynamic_cast<WebPageManagerGeneral*>(m_Pages.front().get());
    if (!general)
        return -1;
    WebPageManagerGeneralListCtrl* list = general->GetGeneralList();
    // Rows are matched by key, not by position, so the result does not depend on the order of the
    // list.
    for (int row = 0; row < list->GetRowCount(false); ++row)
        if (list->GetRowKey(row) == spreadKey)
            return list->GetChosenMasterIndex(row);
    return -1;
}

void WebSiteManager::BuildPages()
{
    CreatePages();
    // Selecting the item runs the full change of page, so this sets m_pCurrentPage and overwrites
    // s_nLastPageId.
    if (QTreeWidgetItem* general = m_GroupItems[PagePropertiesGroup])
        m_pTree->SelectItem(general);
    // A group that CreatePages did not register is null and is skipped.
    for (int group = 0; group < 3; ++group)
        if (QTreeWidgetItem* item = m_GroupItems[static_cast<size_t>(group)])
            item->setExpanded(s_bExpanded[static_cast<size_t>(group)]);
}

// Takes ownership of the page, while the tree item keeps only a plain pointer to it, so the item
// must not be asked for its page once m_Pages is cleared. A null parent makes a top-level item.
QTreeWidgetItem* WebSiteManager::AddPage(WebSiteManagerPage* page, QTreeWidgetItem* parent)
{
    page->Create(m_pPageArea);
    page->setGeometry(m_pPageArea->rect());
    m_Pages.emplace_back(page);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_pTree);
    item->setText(0, page->GetTitle().ToQString());
    item->setData(0, kPageRole, QVariant::fromValue(reinterpret_cast<quintptr>(page)));
    page->SetTreeItem(item);
    return item;
}

WebSiteManagerPage* WebSiteManager::PageOf(QTreeWidgetItem* item)
{
    // A null item has no page; an item without stored data also gives null, since the empty
    // variant converts to 0.
    if (!item)
        return nullptr;
    return reinterpret_cast<WebSiteManagerPage*>(item->data(0, kPageRole).value<quintptr>());
}

// Selection goes through the tree, so the current page can still refuse to be left. An id that
// matches no page changes nothing.
void WebSiteManager::SelectPageById(UINT templateId)
{
    for (const auto& page : m_Pages)
        if (page->GetID() == templateId)
            m_pTree->SelectItem(page->GetTreeItem());
}

// Returning false vetoes the change. The old page is asked first and is hidden only once it
// agrees, so a refusal there leaves it on screen. m_pCurrentPage is not changed here but in
// OnSelChanged, so it still names the old page while the new one runs OnPageShow.
bool WebSiteManager::OnSelChanging(QTreeWidgetItem* from, QTreeWidgetItem* to)
{
    if (WebSiteManagerPage* old = PageOf(from))
    {
        if (!old->OnPageHide())
            return false;
        old->hide();
    }
    if (WebSiteManagerPage* next = PageOf(to))
    {
        // Refused: the old page stays hidden, and no page shows until
        // another is chosen.
        if (!next->OnPageShow())
            return false;
        next->setGeometry(m_pPageArea->rect());
        next->show();
    }
    return true;
}

void WebSiteManager::OnSelChanged(QTreeWidgetItem* item)
{
    // Repainted even when the item has no page, so the old title does not stay in the band.
    m_pHeaderBand->repaint();
    if (WebSiteManagerPage* page = PageOf(item))
    {
        s_nLastPageId = page->GetID();
        m_pCurrentPage = page;
        LayoutCurrentPage();
    }
}

// No layout manages the pages inside the page area, so the current page has to be fitted by hand
// whenever the dialog changes size. Hidden pages are left alone, as OnSelChanging fits a page when
// it is shown.
void WebSiteManager::LayoutCurrentPage()
{
    if (!m_bInitialised || !m_pCurrentPage)
        return;
    m_pCurrentPage->setGeometry(m_pPageArea->rect());
    m_pHeaderBand->repaint();
}

void WebSiteManager::resizeEvent(QResizeEvent* event)
{
    VCResourceDialog::resizeEvent(event);
    LayoutCurrentPage();
}

// Draws the gradient one pixel column at a time, then the title of the selected page at the left
// and its description at the right. The page comes from the tree's selection, not from
// m_pCurrentPage, so the band can be painted before OnSelChanged has updated that.
void WebSiteManager::PaintHeaderBand(QWidget& band)
{
    QPainter painter(&band);
    const QRect area = band.rect();
    const QPalette& palette = QApplication::palette();
    const QColor shadow = palette.color(QPalette::Mid);
    const QColor face = palette.color(QPalette::Button);
    // At least 1, because the width divides the colour difference below.
    const int width = std::max(1, area.width());
    // Channels in 8.8 fixed point, from the shadow colour to the face colour.
    const int from[3] = {shadow.red() * 256, shadow.green() * 256, shadow.blue() * 256};
    const int to[3] = {face.red() * 256, face.green() * 256, face.blue() * 256};
    int channel[3] = {from[0], from[1], from[2]};
    int step[3];
    // The extra eight bits keep fractions of a colour level. From 160 to 240 over 100 columns the
    // step is 20480 / 100 = 204, where whole levels would give 0; the last column holds 40960 + 99
    // * 204 = 61156, which is level 238.
    for (int c = 0; c < 3; ++c)
        step[c] = (to[c] - from[c]) / width;
    for (int x = 0; x < width; ++x)
    {
        painter.fillRect(QRect(area.left() + x, area.top(), 1, area.height()),
                         QColor(channel[0] >> 8, channel[1] >> 8, channel[2] >> 8));
        for (int c = 0; c < 3; ++c)
            channel[c] = step[c] >= 0 ? std::min(channel[c] + step[c], to[c]) : std::max(channel[c] + step[c], to[c]);
    }
    WebSiteManagerPage* page = PageOf(m_pTree->GetSelectedItem());
    if (!page)
        return;
    painter.setFont(font());
    painter.setPen(palette.color(QPalette::WindowText));
    const QString title = page->GetTitle().ToQString();
    const QString description = page->GetDescription().ToQString();
    painter.drawText(area.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    const int descriptionWidth = painter.fontMetrics().horizontalAdvance(description);
    // The rectangle starts one text width and 5 pixels in from the right edge, so left-aligned
    // text ends near that edge.
    painter.drawText(QRect(area.right() - 5 - descriptionWidth, area.top(), descriptionWidth + 1, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, description);
}

QPushButton* WebSiteManager::GetPageButton(int id) const
{
    // Id 26697 gives index 2; 26699 gives 4, which is out of range, and returns null.
    const int index = id - kButton1;
    if (index < 0 || index >= 4)
        return nullptr;
    return m_PageButtons[static_cast<size_t>(index)];
}

void WebSiteManager::OnPageButton(int index)
{
    if (!m_pCurrentPage)
        return;
    switch (index)
    {
    case 0:
        m_pCurrentPage->OnPageButton1();
        break;
    case 1:
        m_pCurrentPage->OnPageButton2();
        break;
    case 2:
        m_pCurrentPage->OnPageButton3();
        break;
    // The constructor connects indexes 0 to 3 only, so this case is the fourth button.
    default:
        m_pCurrentPage->OnPageButton4();
        break;
    }
}

void WebSiteManager::OnHelp()
{
    if (!m_pCurrentPage)
        return;
    // The page's buttons are disabled and its open edit is ended before the help is shown.
    m_pCurrentPage->EnablePageButtons(false);
    m_pCurrentPage->EndPageEditing();
    m_pCurrentPage->ShowHelp();
}

void WebSiteManager::OnKickIdle()
{
    if (m_bInitialised && m_pCurrentPage)
        m_pCurrentPage->OnIdleUpdate();
}

void WebSiteManager::OnClose()
{
    // Leaving a page can bring a second close request while this one is running, and one can also
    // arrive after the dialog has ended; either would write the pages twice.
    if (m_bClosing || IsEnded())
        return;
    m_bClosing = true;
    for (int group = 0; group < 3; ++group)
        if (QTreeWidgetItem* item = m_GroupItems[static_cast<size_t>(group)])
            s_bExpanded[static_cast<size_t>(group)] = item->isExpanded();
    WebSiteManagerPage* refused = nullptr;
    {
        // The hold covers only this block, so it is released before a refusal is handled.
        BackgroundWorkHold hold(m_pDocument, true, true, true);
        for (const auto& page : m_Pages)
        {
            page->OnManagerClose();
            // OnPageHide stands first in the condition so that it runs for every page, even after
            // one has refused; only the first refusal is remembered.
            if (!page->OnPageHide() && !refused)
                refused = page.get();
        }
        // A page that could not write all its edits (the user stopped it)
        // keeps the dialog open on it, so they are not lost.
        if (!refused)
            EndDialog(IDOK);
    }
    if (refused)
    {
        // The lists live on with the dialog, so the flag that says they are being destroyed is
        // cleared, and clearing m_bClosing lets the user try Close again.
        WebToolsListCtrl::SetListsBeingDestroyed(false);
        m_bClosing = false;
        return;
    }
    // Removes the hook, so no idle update reaches the pages after the dialog has ended.
    m_pIdleHook.reset();
    m_bClosing = false;
}

void WebSiteManager::OnOK()
{
    // Accepting the dialog takes the same path as Close, so the pages are asked here too.
    OnClose();
}

void WebSiteManager::closeEvent(QCloseEvent* event)
{
    OnClose();
    event->accept();
}

bool WebSiteManager::eventFilter(QObject* watched, QEvent* event)
{
    // The buttons are disabled before the tree sees the press; the event then goes on to the base
    // class, so the tree can still act on it.
    if (watched == m_pTree->viewport() && event->type() == QEvent::MouseButtonPress && m_pCurrentPage)
        m_pCurrentPage->EnablePageButtons(false);
    return VCResourceDialog::eventFilter(watched, event);
}

QWidget* WebSiteManager::FirstFocusable(QWidget* page)
{
    if (!page)
        return nullptr;
    // The focus chain is a ring through the whole window, so the walk ends on coming back to the
    // page and skips widgets outside it. Visibility is tested relative to the page, so a page that
    // is itself hidden still gives an answer.
    for (QWidget* widget = page->nextInFocusChain(); widget && widget != page; widget = widget->nextInFocusChain())
        if (page->isAncestorOf(widget) && widget->isVisibleTo(page) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    return nullptr;
}

// Moves the focus round a fixed ring: tree, page, Close, Help and back to the tree, or the reverse
// when next is false. Returning true tells Qt that the key has been handled.
bool WebSiteManager::focusNextPrevChild(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    const auto focusOn = [](QWidget* widget, bool forwards) {
        if (widget)
            widget->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    };
    if (focus == m_pTree)
    {
        if (!next)
            return focusOn(m_pHelp, false);
        if (m_pCurrentPage)
        {
            // The page may name its own first control; otherwise the first one in the focus chain
            // that accepts Tab is used.
            QWidget* target = m_pCurrentPage->GetFocusControl();
            return focusOn(target ? target : FirstFocusable(m_pCurrentPage), true);
        }
        return focusOn(m_pClose, true);
    }
    if (focus == m_pClose)
    {
        if (next)
            return focusOn(m_pHelp, true);
        // Going back from Close enters the page at its end, or goes to the tree when the page
        // names no last control.
        QWidget* last = m_pCurrentPage ? m_pCurrentPage->GetLastFocusControl() : nullptr;
        return focusOn(last ? last : m_pTree, false);
    }
    if (focus == m_pHelp)
        return focusOn(next ? static_cast<QWidget*>(m_pTree) : m_pClose, next);
    // On one of the four page buttons the key is consumed and the focus stays where it is.
    for (QPushButton* button : m_PageButtons)
        if (focus == button)
            return true;
    // Past the ends of a page.
    return focusOn(next ? m_pClose : static_cast<QWidget*>(m_pTree), next);
}
