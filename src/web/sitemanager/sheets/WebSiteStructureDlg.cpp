/*
 * Shows the site's nodes as tree rows and turns moves, inserts, edits and deletes into work on the
 * document. Rows are throwaway: each holds a raw WebTree pointer, and after a change FillTree
 * deletes them and builds new ones from the site's nodes. A method that wants a row selected
 * afterwards puts its node in m_pPreselect first, since item pointers do not survive the rebuild.
 * The move buttons go through the tree's TransferItem, and the tree is handed Transfer as its
 * callback, which issues the command and then refills.
 */
#include "web/sitemanager/sheets/WebSiteStructureDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "commands/web/MoveWebPageCmd.h"
#include "dialogs/DeletePageDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetupOffsiteControls.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "web/sitemanager/sheets/SiteTreeCombo.h"
#include "web/sitemanager/sheets/WebHtmlPageDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSiteDragDropTreeCtrl.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"

namespace {

// Where the dialog stood when last closed, while the program runs.
QRect g_LastRect;

// Written by OnToggleFileNames, so the choice lasts longer than one dialog.
const char16_t* const kShowFileNamesKey = u"Web UI Show Pages As Filenames";

// Icons come from the desktop theme, which may lack a name: the site's row then falls back from
// "folder-html" to "folder". PageImage takes the default branch.
QIcon ImageIcon(int image)
{
    switch (image) {
    case WebSiteStructureDlg::SiteImage:
        return QIcon::fromTheme(QStringLiteral("folder-html"), QIcon::fromTheme(QStringLiteral("folder")));
    case WebSiteStructureDlg::LinkImage:
        return QIcon::fromTheme(QStringLiteral("applications-internet"));
    case WebSiteStructureDlg::HomeImage:
        return QIcon::fromTheme(QStringLiteral("go-home"));
    case WebSiteStructureDlg::HtmlPageImage:
        return QIcon::fromTheme(QStringLiteral("text-html"));
    default:
        return QIcon::fromTheme(QStringLiteral("text-x-generic"));
    }
}

// Picks the image from the node's class alone. Being the home page is a matter of position, so
// AddNodes overrides the result for that row.
int ClassImage(const WebTree* node)
{
    if (dynamic_cast<const WebTreeExternalLink*>(node))
        return WebSiteStructureDlg::LinkImage;
    if (dynamic_cast<const WebTreeHtmlPage*>(node))
        return WebSiteStructureDlg::HtmlPageImage;
    return WebSiteStructureDlg::PageImage;
}

// The cast relies on AddNodes storing WebTree pointers as item data and nothing else. The site's
// row is given no data, so it gives null just as a missing item does; callers read null as "no
// page here".
WebTree* NodeOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<WebTree*>(VUITreeCtrl::GetItemData(item)) : nullptr;
}

} // namespace

// When the view shows an ordinary spread, its page is remembered so that the first FillTree opens
// with that row selected. A master spread has no row to choose, and the selection then falls to
// the site's row.
WebSiteStructureDlg::WebSiteStructureDlg(DornelDoc* document, CView* view, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pView(view)
{
    setObjectName(QStringLiteral("WebSiteStructureDlg"));
    setWindowTitle(QStringLiteral("Site Structure"));
    m_bShowFileNames = SiteTreeCombo::ShowsFileNames();
    if (auto* pageView = dynamic_cast<IDornelView*>(view))
        if (Spread* spread = pageView->GetCurrentSpread(); spread && !spread->IsMasterSpread() && document)
            m_pPreselect = document->FindSitePage(spread);
}

// A dialog that was never initialised has no position worth keeping, so it leaves the remembered
// one alone.
WebSiteStructureDlg::~WebSiteStructureDlg()
{
    if (IsInitialised())
        g_LastRect = geometry();
}

// Buttons are found by object name, which makeButton sets to the decimal id, for example "26691"
// for IDC_MOVE_DOWN. A button made any other way is not in m_Buttons and gives null here.
QPushButton* WebSiteStructureDlg::GetButton(UINT id) const
{
    for (QPushButton* button : m_Buttons)
        if (button->objectName() == QString::number(id))
            return button;
    return nullptr;
}

// Builds the controls first and fills the tree last. UpdateButtons uses the result of GetButton
// and m_pAsChild without a null check, so each button it names and the check box must exist before
// the selection signal is connected or FillTree runs.
BOOL WebSiteStructureDlg::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    auto* pages = new QGroupBox(QStringLiteral("Web Pages"), this);
    auto* pagesBox = new QVBoxLayout(pages);
    m_pTree = new WebSiteDragDropTreeCtrl(pages);
    m_pTree->setObjectName(QString::number(IDC_TREE));
    pagesBox->addWidget(m_pTree, 1);
    auto makeButton = [this](const QString& text, UINT id, QWidget* parent) {
        auto* button = new QPushButton(text, parent);
        button->setObjectName(QString::number(id));
        m_Buttons.push_back(button);
        return button;
    };
    auto* moves = new QHBoxLayout;
    struct Move
    {
        UINT id;
        const char* icon;
        const char* tip;
        void (WebSiteStructureDlg::*handler)();
    };
    const Move buttons[] = {
        {IDC_MOVE_DOWN, "go-down", "Move Page Down At Same Level", &WebSiteStructureDlg::OnMoveDown},
        {IDC_MOVE_UP, "go-up", "Move Page Up At Same Level", &WebSiteStructureDlg::OnMoveUp},
        {IDC_MAKE_CHILD, "go-next", "Make Page a Child", &WebSiteStructureDlg::OnMakeChild},
        {IDC_MAKE_PARENT, "go-previous", "Make Page a Parent", &WebSiteStructureDlg::OnMakeParent},
    };
    for (const Move& move : buttons) {
        QPushButton* button = makeButton(QString(), move.id, pages);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(move.icon)));
        button->setToolTip(QString::fromLatin1(move.tip));
        // The entry is captured by value because the buttons array is local and gone by the time a
        // click arrives.
        connect(button, &QPushButton::clicked, this, [this, move] { (this->*move.handler)(); });
        moves->addWidget(button);
    }
    moves->addStretch(1);
    QPushButton* html = makeButton(QStringLiteral(".html"), IDC_SHOW_FILENAMES, pages);
    connect(html, &QPushButton::clicked, this, [this] { OnToggleFileNames(); });
    moves->addWidget(html);
    pagesBox->addLayout(moves);
    layout->addWidget(pages, 1);

    auto* side = new QVBoxLayout;
    auto* insert = new QGroupBox(QStringLiteral("Insert"), this);
    auto* insertBox = new QVBoxLayout(insert);
    connect(makeButton(QStringLiteral("Insert P&age..."), IDC_INSERT_PAGE, insert), &QPushButton::clicked, this,
            [this] { OnInsertPage(); });
    connect(makeButton(QStringLiteral("Offsite &Link..."), IDC_OFFSITE_LINK, insert), &QPushButton::clicked, this,
            [this] { OnOffsiteLink(); });
    for (QPushButton* button : {GetButton(IDC_INSERT_PAGE), GetButton(IDC_OFFSITE_LINK)})
        insertBox->addWidget(button);
    m_pAsChild = new QCheckBox(QStringLiteral("As Ch&ild"), insert);
    m_pAsChild->setObjectName(QString::number(IDC_AS_CHILD));
    insertBox->addWidget(m_pAsChild);
    side->addWidget(insert);
    auto* selection = new QGroupBox(QStringLiteral("Selection"), this);
    auto* selectionBox = new QVBoxLayout(selection);
    connect(makeButton(QStringLiteral("&Properties..."), IDC_PROPERTIES, selection), &QPushButton::clicked, this,
            [this] { OnProperties(); });
    connect(makeButton(QStringLiteral("&Delete..."), IDC_DELETE, selection), &QPushButton::clicked, this,
            [this] { OnDelete(); });
    connect(makeButton(QStringLiteral("&View Page"), IDC_VIEW_PAGE, selection), &QPushButton::clicked, this,
            [this] { OnViewPage(); });
    for (UINT id : {IDC_PROPERTIES, IDC_DELETE, IDC_VIEW_PAGE})
        selectionBox->addWidget(GetButton(id));
    side->addWidget(selection);
    side->addStretch(1);
    QPushButton* close = makeButton(QStringLiteral("&Close"), IDOK, this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
    QPushButton* help = makeButton(QStringLiteral("&Help"), IDC_HELP, this);
    help->setEnabled(false);
    side->addWidget(close);
    side->addWidget(help);
    layout->addLayout(side);

    // Transfer deletes the rows it is given when it succeeds, so the tree must not touch item or
    // target after a true result.
    m_pTree->SetTransfer([this](QTreeWidgetItem* item, QTreeWidgetItem* target, bool asChild, bool first) {
        return Transfer(item, target, asChild, first);
    });
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    FillTree();
    m_pTree->setFocus();
    // The rectangle is empty until a dialog has been closed once in this run; until then the
    // layout's own size and place stand.
    if (!g_LastRect.isEmpty())
        setGeometry(g_LastRect);
    return TRUE;
}

// Rows exist only when there is a document, which is why m_pDocument is used here unchecked. With
// file names on, a page without properties and an offsite link still show their title. For an HTML
// page nothing is put between folder path and file name, so the path must bring its own separator:
// "docs/" and "a.html" give "docs/a.html"; with no folder the bare file name is shown.
void WebSiteStructureDlg::SetRowLook(QTreeWidgetItem* item, WebTree* node)
{
    QString text = node->GetTitle().ToQString();
    if (m_bShowFileNames) {
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
            if (WebPageProperties* properties = page->GetPageProperties())
                text = properties->GetOutputPath().ToQString();
        } else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(node)) {
            const WebSiteDirectory* folder = html->GetOutputFile().GetDirectory(m_pDocument->GetWebRootDir());
            text = ((folder ? folder->GetWebPath() : CString()) + html->GetFileName()).ToQString();
        }
    }
    item->setText(0, text);
    // A page out of navigation, or under one that is, is drawn grey.
    const bool shown = node->IsInNavigation() && node->AreAncestorsInNavigation();
    item->setForeground(0, shown ? palette().brush(QPalette::Text)
                                 : palette().brush(QPalette::Disabled, QPalette::Text));
}

// Walks one level of siblings and calls itself for each node's children, so rows come out in the
// site's own order. A null first node adds nothing, which ends the recursion.
void WebSiteStructureDlg::AddNodes(QTreeWidgetItem* parent, WebTree* first)
{
    for (WebTree* node = first; node; node = static_cast<WebTree*>(node->GetNextSibling())) {
        auto* item = new QTreeWidgetItem(parent);
        VUITreeCtrl::SetItemData(item, node);
        SetRowLook(item, node);
        int image = ClassImage(node);
        // The first top-level row is the home page.
        if (parent == m_pRoot && !node->GetPreviousSibling())
            image = HomeImage;
        item->setData(0, kImageRole, image);
        item->setIcon(0, ImageIcon(image));
        AddNodes(item, static_cast<WebTree*>(node->GetFirstChild()));
        item->setExpanded(node->IsExpanded());
    }
}

// Deletes every row, so item pointers held by a caller are dead afterwards, m_pRoot included until
// it is set again here. m_pPreselect serves one fill and is then cleared; when it is null or its
// node has no row, the site's row is selected.
void WebSiteStructureDlg::FillTree()
{
    m_pTree->clear();
    m_pRoot = new QTreeWidgetItem(m_pTree);
    m_pRoot->setText(0, m_pDocument ? m_pDocument->GetTitle().ToQString() : QString());
    m_pRoot->setData(0, kImageRole, int(SiteImage));
    m_pRoot->setIcon(0, ImageIcon(SiteImage));
    if (WebSiteProperties* site = m_pDocument ? m_pDocument->GetWebSiteProperties() : nullptr)
        AddNodes(m_pRoot, site->GetFirstNode());
    m_pRoot->setExpanded(true);
    QTreeWidgetItem* chosen = m_pPreselect ? FindItem(m_pPreselect) : nullptr;
    m_pTree->setCurrentItem(chosen ? chosen : m_pRoot);
    m_pPreselect = nullptr;
    UpdateButtons();
}

QTreeWidgetItem* WebSiteStructureDlg::FindItem(const WebTree* node) const
{
    // The null test is more than a shortcut: the site's row has a null node too, so a search for
    // null would otherwise find it.
    if (!node || !m_pRoot)
        return nullptr;
    std::vector<QTreeWidgetItem*> stack{m_pRoot};
    while (!stack.empty()) {
        QTreeWidgetItem* item = stack.back();
        stack.pop_back();
        if (NodeOf(item) == node)
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            stack.push_back(item->child(i));
    }
    return nullptr;
}

WebTree* WebSiteStructureDlg::GetSelectedNode() const
{
    return NodeOf(m_pTree ? m_pTree->currentItem() : nullptr);
}

// Making the row current also refreshes the buttons through currentItemChanged. When the node has
// no row the selection stays as it was.
bool WebSiteStructureDlg::SelectNode(const WebTree* node)
{
    QTreeWidgetItem* item = FindItem(node);
    if (!item)
        return false;
    m_pTree->setCurrentItem(item);
    m_pTree->scrollToItem(item);
    return true;
}

// Must cope with no current row at all, as the signal can arrive while the tree is being emptied.
// For the first of three top-level pages, Down is enabled while Up, Make Child and Make Parent are
// not.
void WebSiteStructureDlg::UpdateButtons()
{
    QTreeWidgetItem* current = m_pTree->currentItem();
    WebTree* node = NodeOf(current);
    for (UINT id : {IDC_INSERT_PAGE, IDC_DELETE, IDC_OFFSITE_LINK})
        GetButton(id)->setEnabled(node != nullptr);
    m_pAsChild->setEnabled(node != nullptr);
    GetButton(IDC_VIEW_PAGE)->setEnabled(dynamic_cast<WebSiteDocPage*>(node) != nullptr);
    // The site's own row opens the site's sheet.
    GetButton(IDC_PROPERTIES)->setEnabled(current != nullptr);
    // Up needs a sibling above to pass, and Make Child needs one to become the new parent, so both
    // hang on the same test.
    const bool previous = node && node->GetPreviousSibling();
    GetButton(IDC_MOVE_DOWN)->setEnabled(node && node->GetNextSibling());
    GetButton(IDC_MOVE_UP)->setEnabled(previous);
    GetButton(IDC_MAKE_CHILD)->setEnabled(previous);
    GetButton(IDC_MAKE_PARENT)->setEnabled(node && current->parent() != m_pRoot);
}

// The site's row arrives as a null target. Beside it there is no place for a page, so such a drop
// is turned into a move to the first position; as its child, without first, it is left for
// IssueMove to resolve.
bool WebSiteStructureDlg::Transfer(QTreeWidgetItem* item, QTreeWidgetItem* target, bool asChild, bool first)
{
    WebTree* moved = NodeOf(item);
    WebTree* to = NodeOf(target);
    if (!moved)
        return false;
    // Done ahead of the rebuild, since AddNodes takes the open state from the node; otherwise the
    // moved row could vanish inside a closed parent.
    if (asChild && to)
        to->SetExpanded(true);
    else if (!asChild && !to)
        first = true;
    if (!IssueMove(moved, to, asChild, first))
        return false;
    AfterMove(moved);
    return true;
}

// Turns the request into one command. A null target reaches the command only together with first;
// without first it is replaced by a real sibling below.
bool WebSiteStructureDlg::IssueMove(WebTree* moved, WebTree* target, bool asChild, bool first)
{
    if (!m_pDocument)
        return false;
    if (!first && !target) {
        // A drop as child of the site: after the last top-level page.
        WebSiteProperties* site = m_pDocument->GetWebSiteProperties();
        WebTree* last = nullptr;
        // The moved node is skipped so that it never becomes its own target. With A, B and C at
        // the top, moving A lands it after C, while moving C takes B as target and leaves the
        // order alone.
        for (WebTree* node = site ? site->GetFirstNode() : nullptr; node;
             node = static_cast<WebTree*>(node->GetNextSibling()))
            if (node != moved)
                last = node;
        // No other top-level page exists to follow, so the move is refused.
        if (!last)
            return false;
        target = last;
        asChild = false;
    }
    CmdTransaction transaction(m_pDocument, CString());
    // The last argument has the opposite sense to first.
    transaction.DoDocumentCmd(new MoveWebPageCmd(*m_pDocument, moved, target, asChild, !first));
    return true;
}

// The node outlives its row, so it is what carries the selection over the rebuild.
void WebSiteStructureDlg::AfterMove(WebTree* moved)
{
    m_pPreselect = moved;
    FillTree();
}

// Places the row after its next sibling: A in A, B, C gives B, A, C.
void WebSiteStructureDlg::OnMoveDown()
{
    QTreeWidgetItem* item = m_pTree->currentItem();
    WebTree* node = NodeOf(item);
    if (node && node->GetNextSibling())
        m_pTree->TransferItem(item, FindItem(static_cast<WebTree*>(node->GetNextSibling())), false, false);
}

// If the sibling above heads its level, there is no row two places up to name as target. The row
// then goes in as first child of the shared parent, so B in A, B gives B, A. At the top level that
// parent is the site's row.
void WebSiteStructureDlg::OnMoveUp()
{
    QTreeWidgetItem* item = m_pTree->currentItem();
    WebTree* node = NodeOf(item);
    auto* previous = node ? static_cast<WebTree*>(node->GetPreviousSibling()) : nullptr;
    if (!previous)
        return;
    if (auto* before = static_cast<WebTree*>(previous->GetPreviousSibling()))
        m_pTree->TransferItem(item, FindItem(before), false, true);
    else
        m_pTree->TransferItem(item, item->parent(), true, true);
}

// The sibling above becomes the parent, and Transfer opens it so that the row stays in sight.
void WebSiteStructureDlg::OnMakeChild()
{
    QTreeWidgetItem* item = m_pTree->currentItem();
    WebTree* node = NodeOf(item);
    if (node && node->GetPreviousSibling())
        m_pTree->TransferItem(item, FindItem(static_cast<WebTree*>(node->GetPreviousSibling())), true, false);
}

// Places the row beside its former parent, directly after it and one level further out. A
// top-level row is left alone, because beside the site's row there is no level to move to.
void WebSiteStructureDlg::OnMakeParent()
{
    QTreeWidgetItem* item = m_pTree->currentItem();
    if (NodeOf(item) && item->parent() && item->parent() != m_pRoot)
        m_pTree->TransferItem(item, item->parent(), false, false);
}

// InsertNewPage hands back the new node through made, which is then selected. When it returns
// false the tree and its selection are untouched.
void WebSiteStructureDlg::OnInsertPage()
{
    WebTree* node = GetSelectedNode();
    if (!node)
        return;
    WebTree* made = nullptr;
    if (!InsertNewPage(m_pDocument, true, node, &made, this, dynamic_cast<IDornelView*>(m_pView)))
        return;
    m_pPreselect = made;
    FillTree();
}

void WebSiteStructureDlg::OnOffsiteLink()
{
    WebTree* node = GetSelectedNode();
    if (!node)
        return;
    // The new link goes beside or under the selected node, as the check box says.
    WebTreeExternalLink* link = InsertOffsiteLink(m_pDocument, node, this, m_pAsChild->isChecked());
    if (!link)
        return;
    m_pPreselect = link;
    FillTree();
}

void WebSiteStructureDlg::OnProperties()
{
    if (!m_pDocument)
        return;
    // The site's sheet gives no result that is looked at here, so the tree is refilled in any
    // case, which also picks up a changed site title. The m_pRoot test keeps two null pointers
    // from counting as a match.
    if (m_pTree->currentItem() == m_pRoot && m_pRoot) {
        ShowSiteProperties(m_pDocument, -1, this);
        FillTree();
        return;
    }
    WebTree* node = GetSelectedNode();
    if (!node)
        return;
    bool changed = false;
    if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
        // A page without a spread opens no sheet and counts as unchanged.
        if (Spread* spread = m_pDocument->FindSpreadForSitePage(page))
            changed = EditPageProperties(m_pDocument, spread, -1, this, dynamic_cast<IDornelView*>(m_pView));
    } else if (auto* link = dynamic_cast<WebTreeExternalLink*>(node)) {
        changed = EditOffsiteLink(m_pDocument, link, this);
    } else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(node)) {
        changed = EditHtmlPageProperties(m_pDocument, html, this);
    }
    if (!changed)
        return;
    m_pPreselect = node;
    FillTree();
}

// Static and given its document and parent, so it works without this dialog. It leaves refreshing
// to the caller, which must drop any row that still points at the node.
bool WebSiteStructureDlg::DeleteNode(DornelDoc* document, WebTree* node, QWidget* parent)
{
    if (!node || !document)
        return false;
    if (auto* link = dynamic_cast<WebTreeExternalLink*>(node)) {
        QString question = LoadResString(IDS_DELETE_OFFSITE_LINK).ToQString();
        // The title is put in by text replacement and not by formatting, so a percent sign in it
        // does no harm.
        question.replace(QStringLiteral("%s"), link->GetTitle().ToQString());
        if (MessageBoxService::ShowText(IDS_DELETE_OFFSITE_LINK, CString(question), MB_YESNO | MB_ICONQUESTION,
                                        parent) != IDYES)
            return false;
        CmdTransaction transaction(document, CString());
        // A link is deleted with no redirect target and without removing anchor links; those two
        // choices belong to the page dialog below.
        transaction.DoDocumentCmd(new DeleteWebPageCmd(*document, node, nullptr, false));
        return true;
    }
    DeletePageDlg dialog(node, document, parent);
    if (DialogService::RunModal(dialog) != IDOK)
        return false;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(
        new DeleteWebPageCmd(*document, node, dialog.GetRedirectTarget(), dialog.GetRemoveAnchorLinks()));
    return true;
}

// No node is preselected, so after a deletion the site's row is current. With that row selected
// the node is null and DeleteNode returns false without asking.
void WebSiteStructureDlg::OnDelete()
{
    if (DeleteNode(m_pDocument, GetSelectedNode(), this))
        FillTree();
}

// The dialog stays open, so pending events are handled at once to let the view show the spread.
// Keep that call last: the events it runs may change the rows or the selection.
void WebSiteStructureDlg::OnViewPage()
{
    auto* page = dynamic_cast<WebSiteDocPage*>(GetSelectedNode());
    auto* view = dynamic_cast<IDornelView*>(m_pView);
    Spread* spread = page && m_pDocument ? m_pDocument->FindSpreadForSitePage(page) : nullptr;
    if (!spread || !view)
        return;
    view->ShowSpread(spread);
    QApplication::processEvents();
}

// Without settings nothing happens, not even on screen, so display and stored value cannot drift
// apart. The value is stored before the views are told, so a view that reads it on the hint finds
// the new one.
void WebSiteStructureDlg::OnToggleFileNames()
{
    AppAttributesMgr* settings = GetAppAttributes();
    if (!settings)
        return;
    m_bShowFileNames = !m_bShowFileNames;
    settings->Set(CString(kShowFileNamesKey), m_bShowFileNames);
    // Read before FillTree, which deletes the current row.
    m_pPreselect = GetSelectedNode();
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kHintShowFileNames, m_pDocument);
    FillTree();
}

// Delete removes a node only while the tree has the focus; elsewhere the key goes to the base
// class.
void WebSiteStructureDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && m_pTree->hasFocus()) {
        OnDelete();
        return;
    }
    VCResourceDialog::keyPressEvent(event);
}

// The tree is made in OnInitDialog, so a cancel before that finds it null and goes straight to the
// base class.
void WebSiteStructureDlg::OnCancel()
{
    // Escape during a drag only ends the drag.
    if (m_pTree && m_pTree->IsDragging()) {
        m_pTree->CancelDrag();
        return;
    }
    VCResourceDialog::OnCancel();
}
