/*
 * Runs a docked tab with a collapsible list of master pages above a tree of the site's nodes, and
 * turns its buttons, menus and keys into changes to the document. Command ids meet in OnCommand,
 * which asks IsCommandEnabled first and then hands over to a helper, a dialog or the tree. After a
 * change the helpers rebuild the tree or refill the master list and set the move buttons again,
 * while OnHint does the same for changes announced by the document. m_pDocument and m_pView are
 * the shared state: view activation sets them, deactivation clears them, and a null document means
 * there is nothing to work on.
 */
#include "web/sitemanager/ui/CSitePropertiesDlg.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

#include "commands/pages/CloneSpreadCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "dialogs/WebMasterDeleteDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetupOffsiteControls.h"
#include "document/web/HtmlPreviewManager.h"
#include "document/DornelDoc.h"
#include "document/ThumbnailCreator.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CView.h"
#include "platform/ui/grids/CustomListCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/VUIAutoSplitter.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "settings/AppAttributesMgr.h"
#include "ui/panels/DockMenus.h"
#include "ui/panels/DockTabManager.h"
#include "web/publish/ui/EstimateDownloadTime.h"
#include "web/sitemanager/sheets/WebHtmlPageDlg.h"
#include "web/sitemanager/sheets/WebMasterPageMgrDlg.h"
#include "web/sitemanager/sheets/WebMasterPagePropertySheet.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSiteStructureDlg.h"
#include "web/sitemanager/ui/WebImageTreeView.h"

// Pairs with DECLARE_DYNCREATE in the class, so that the framework can create the tab from its
// runtime class. It needs the constructor without arguments to stay.
IMPLEMENT_DYNCREATE(CSitePropertiesDlg, DNDockDialogBase)

namespace {

// String numbers for captions and tooltips. They have to match the string resources, since they
// are looked up by number when the tab is built.
constexpr UINT IDS_SITE = 2045;
constexpr UINT IDS_PAGES = 3975;
constexpr UINT IDS_MASTER_PAGES = 3720;
constexpr UINT IDS_ADD_MASTER = 7110;
constexpr UINT IDS_ADD_PAGE = 7111;
constexpr UINT IDS_DELETE_MASTER = 7112;
constexpr UINT IDS_DELETE_PAGE = 7113;
constexpr UINT IDS_MASTER_MANAGER = 3723;
constexpr UINT IDS_SHOW_FILENAMES = 5458;
constexpr UINT IDS_SITE_STRUCTURE = 5478;
constexpr UINT IDS_MAKE_CHILD = 26689;
constexpr UINT IDS_MAKE_PARENT = 26690;
constexpr UINT IDS_MOVE_DOWN = 26691;
constexpr UINT IDS_MOVE_UP = 26692;
// The strip that holds the pictures of the four move buttons. Their image numbers, 3 to 6, count
// within this strip and not within the tab's common button images.
constexpr UINT kMoveStrip = 15038;
// Used twice: as the limit that decides whether picture and text both fit, and as the width the
// layout gives the button. Both must use the same number.
constexpr int kToggleWidth = 52;

// The key under which the choice is stored. Changing the text would make the tab lose sight of a
// choice saved earlier.
const char16_t* const kShowFileNamesKey = u"Web UI Show Pages As Filenames";

// Read afresh on each call instead of being kept in a member, so the setting itself stays the one
// source for the button, the tree and the toggle. Without a settings manager the answer is false.
bool GetShowFileNames()
{
    bool show = false;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(kShowFileNamesKey), show);
    return show;
}

// A master page's picture: the master drawn small and framed; its pages'
// shape when it cannot be drawn.
QIcon MasterThumbnail(DornelDoc& document, Spread* master, int side)
{
    // The picture keeps its full square size even with no master, so list items line up whether or
    // not there is something to draw.
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    if (!master)
        return QIcon(picture);
    QPainter painter(&picture);
    // Asking for four less than the side leaves a margin of two pixels around the longest edge: 44
    // within a picture of 48.
    const Kernel::CPtr<VorelGDI::CLtBitmap> drawn = ThumbnailCreator(document).CreateThumbnail(master, side - 4, true, false);
    if (drawn && !drawn->GetImage().isNull()) {
        const QImage& image = drawn->GetImage();
        // Centres the drawing by its real size, since a thumbnail need not be square. An image 34
        // by 44 in a side of 48 lands at 7, 2.
        const QRect place((side - image.width()) / 2, (side - image.height()) / 2, image.width(), image.height());
        painter.drawImage(place.topLeft(), image);
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        // A one pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
        // so the frame is shrunk by one to stay on the image's own edge.
        painter.drawRect(place.adjusted(0, 0, -1, -1));
        return QIcon(picture);
    }
    // Reached when no thumbnail came back or its image is null. The shape is then worked out from
    // the spread's page area alone.
    CRect area = master->GetPagesRect();
    // An empty area would make the scale below divide by zero. One by one gives a plain square
    // instead.
    if (area.Width() <= 0 || area.Height() <= 0)
        area = CRect(0, 0, 1, 1);
    // The longer edge decides the scale, so the proportions hold. For an area of 800 by 1000 and a
    // side of 48 the scale is 0.044, which gives a page of 35 by 44 placed at 6, 2.
    const double scale = double(side - 4) / std::max(area.Width(), area.Height());
    // A very long, narrow area would shrink to almost nothing on its short edge, so neither edge
    // goes below four pixels.
    const int width = std::max(4, int(area.Width() * scale));
    const int height = std::max(4, int(area.Height() * scale));
    const QRect page((side - width) / 2, (side - height) / 2, width, height);
    painter.fillRect(page, Qt::white);
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    return QIcon(picture);
}

} // namespace

// Builds the child controls and wires them up; texts, pictures of the header and positions wait
// for OnInitDialog. The children get this tab as parent, so Qt deletes them with it. The move
// strip is loaded in the initialiser list because MakeButton already reads it in the body.
CSitePropertiesDlg::CSitePropertiesDlg()
    : DNDockDialogBase(IDD),
      m_pTree(new WebImageTreeView(this, this)),
      m_pMasterHeader(new QToolButton(this)),
      m_pShowFileNames(new QToolButton(this)),
      m_pSeparator(new QWidget(this)),
      m_pSplitter(new VUIAutoSplitter(Qt::Horizontal, ID_SPLITTER_MOVED, this)),
      m_pMasterList(new CustomListCtrl(this)),
      m_pCaption(new QLabel(this)),
      m_MoveStrip(LoadStrip(kMoveStrip, 16, 8))
{
    setObjectName(QStringLiteral("CSitePropertiesDlg"));
    setWindowTitle(LoadResString(IDS_SITE).ToQString());
    m_pTree->setObjectName(QString::number(IDC_SITE_TREE));
    m_pMasterList->setObjectName(QString::number(IDC_MASTER_LIST));
    m_pMasterList->setIconSize(QSize(48, 48));
    m_pCaption->setObjectName(QString::number(IDC_CAPTION));
    m_pSeparator->setObjectName(QString::number(IDC_SEPARATOR));
    m_pSeparator->setAutoFillBackground(true);
    m_pSplitter->SetFeedbackOnly(true);
    m_pMasterHeader->setObjectName(QString::number(IDC_MASTER_HEADER));
    m_pMasterHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pMasterHeader->setAutoRaise(true);
    m_pShowFileNames->setObjectName(QString::number(IDC_SHOW_FILENAMES));
    m_pShowFileNames->setCheckable(true);
    m_pShowFileNames->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pShowFileNames->setToolTip(LoadResString(IDS_SHOW_FILENAMES).ToQString());

    m_pAddMaster = MakeButton(IDC_ADD_MASTER, 19, IDS_ADD_MASTER);
    m_pMasterManager = MakeButton(IDC_MASTER_MANAGER, 50, IDS_MASTER_MANAGER);
    m_pDeleteMaster = MakeButton(IDC_DELETE_MASTER, 20, IDS_DELETE_MASTER);
    // The one button made with a menu part. Its press is therefore told apart by WasMenuPressed in
    // the handler that MakeButton connects.
    m_pAddPage = MakeButton(IDC_ADD_PAGE, 19, IDS_ADD_PAGE, false, VorelUiGdi::FlexiDlgButton::StyleMenuPart);
    m_pSiteStructure = MakeButton(IDC_SITE_STRUCTURE, 58, IDS_SITE_STRUCTURE);
    m_pDeletePage = MakeButton(IDC_DELETE_PAGE, 20, IDS_DELETE_PAGE);
    m_pMoveUp = MakeButton(IDC_MOVE_UP, 4, IDS_MOVE_UP, true);
    m_pMoveDown = MakeButton(IDC_MOVE_DOWN, 3, IDS_MOVE_DOWN, true);
    m_pMakeChild = MakeButton(IDC_MAKE_CHILD, 5, IDS_MAKE_CHILD, true);
    m_pMakeParent = MakeButton(IDC_MAKE_PARENT, 6, IDS_MAKE_PARENT, true);

    connect(m_pMasterHeader, &QToolButton::clicked, this, [this] { ToggleMasterArea(); });
    connect(m_pShowFileNames, &QToolButton::clicked, this, [this] { ToggleShowFileNames(); });
    // The splitter reports only how far it was dragged. The panes change size in OnSplitterMoved,
    // which may cut the distance short.
    connect(m_pSplitter, &VUIAutoSplitter::Moved, this, [this](UINT, int diff) { OnSplitterMoved(diff); });
    connect(m_pTree, &WebImageTreeView::SelectionChanged, this, [this] { UpdateMoveButtons(); });
    // The tree hands its commands back to the tab, and the query below lets it ask whether they
    // can run, so tree menus and buttons follow the same rules.
    connect(m_pTree, &WebImageTreeView::CommandChosen, this, [this](UINT id) { OnCommand(id); });
    m_pTree->SetCommandQuery([this](UINT id) { return IsCommandEnabled(id); });
    // The signal carries a general tree node, so the cast filters out anything that is not an
    // offsite link.
    connect(m_pTree, &WebImageTreeView::OffsiteLinkActivated, this, [this](WebTree* node) {
        if (auto* link = dynamic_cast<WebTreeExternalLink*>(node))
            EditOffsiteLink(m_pDocument, link, this);
    });
    connect(m_pMasterList, &CustomListCtrl::ItemActivated, this, [this](int index) { ShowMasterPage(index); });
    connect(m_pMasterList, &CustomListCtrl::ContextMenuAt, this,
            [this](int index, const QPoint& global) { OnMasterContextMenu(index, global); });
}

CSitePropertiesDlg::~CSitePropertiesDlg() = default;

// Creates one small button and connects its click. The picture comes either from the move strip or
// from the tab's common images, depending on moveStrip. The id is captured by value, so each
// button keeps its own command after this method returns.
VorelUiGdi::FlexiDlgButton* CSitePropertiesDlg::MakeButton(UINT id, int image, UINT tooltip, bool moveStrip, int style)
{
    auto* button = new VorelUiGdi::FlexiDlgButton(style, this);
    button->Create(this, QRect(0, 0, kRowHeight, kRowHeight), id);
    if (moveStrip)
        button->SetVCImage(m_MoveStrip, image, -1, true);
    else
        button->SetImage(GetButtonImage(image));
    button->SetTooltips(tooltip);
    connect(button, &QAbstractButton::clicked, this, [this, id, button] {
        // The add-page button skips OnCommand because only here is it known which part was
        // pressed; OnCommand would treat the press as the plain part.
        if (id == IDC_ADD_PAGE)
            OnAddPageButton(button->WasMenuPressed());
        else
            OnCommand(id);
    });
    return button;
}

// Compares control ids over the fixed list of buttons. A button added to the tab must be added
// here too, otherwise it is not found; an unknown id gives null.
VorelUiGdi::FlexiDlgButton* CSitePropertiesDlg::GetButton(UINT id) const
{
    for (VorelUiGdi::FlexiDlgButton* button : {m_pAddMaster, m_pMasterManager, m_pDeleteMaster, m_pAddPage,
                                               m_pSiteStructure, m_pDeletePage, m_pMoveUp, m_pMoveDown,
                                               m_pMakeChild, m_pMakeParent})
        if (button->GetControlId() == id)
            return button;
    return nullptr;
}

// Sets the tab up for the state without a document: tree and list hidden, children disabled.
// OnDocumentActivated brings them to life later.
BOOL CSitePropertiesDlg::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    m_pTree->hide();
    m_pMasterList->hide();
    m_pShowFileNames->setText(QStringLiteral(".html"));
    // The text stays whole where the strip has no picture.
    const QPixmap toggle = GetButtonImage(59);
    m_pShowFileNames->setIcon(toggle);
    m_pShowFileNames->setToolButtonStyle(toggle.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    // Where picture and text do not both fit, the text is what tells.
    if (m_pShowFileNames->sizeHint().width() > kToggleWidth)
        m_pShowFileNames->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_pMasterHeader->setIcon(GetButtonImage(8));
    m_pMasterHeader->setText(LoadResString(IDS_MASTER_PAGES).ToQString());
    m_pCaption->setText(LoadResString(IDS_PAGES).ToQString());
    RepositionControls();
    EnableAllChildren(false);
    // Runs the hint by hand once, so the button's check mark and the tree start with the stored
    // setting and not with their own defaults.
    OnHint(kHintShowFileNames, nullptr);
    return TRUE;
}

QMenu* CSitePropertiesDlg::GetTabMenu()
{
    return DockMenus::NamedMenu(CString(u"DornelDockTabSite"));
}

void CSitePropertiesDlg::RefreshColours()
{
    DNDockDialogBase::RefreshColours();
    if (m_pTree)
        m_pTree->RefreshColours();
}

// ---- Layout ----

void CSitePropertiesDlg::RepositionControls()
{
    if (!m_pMasterHeader)
        return;
    // Zero means that no height has been chosen yet, so the first layout takes the least height.
    if (m_nMasterListHeight == 0)
        m_nMasterListHeight = kMinPaneHeight;
    // Places everything from the top down, with y as the running edge. Collapsed, the tree starts
    // at 24 + 3 + 24 = 51; expanded with a list of 78 it starts at 24 + 78 + 6 + 24 = 132.
    const int width = this->width();
    int y = 0;
    const int headerWidth = m_pMasterHeader->sizeHint().width() + 11;
    m_pMasterHeader->setGeometry(0, y, headerWidth, kRowHeight);
    const bool expanded = m_bMasterExpanded;
    int x = width - 3 * kRowHeight;
    for (QWidget* button : {static_cast<QWidget*>(m_pAddMaster), static_cast<QWidget*>(m_pMasterManager),
                            static_cast<QWidget*>(m_pDeleteMaster)}) {
        button->setGeometry(x, y, kRowHeight, kRowHeight);
        button->setVisible(expanded);
        x += kRowHeight;
    }
    y += kRowHeight;
    if (expanded) {
        m_pMasterList->setGeometry(0, y, width, m_nMasterListHeight);
        // An expanded area still keeps its list hidden without a document, so a resize cannot
        // bring back what deactivation has hidden.
        m_pMasterList->setVisible(m_pDocument != nullptr);
        y += m_nMasterListHeight;
        m_pSplitter->setGeometry(0, y, width, kSplitterHeight);
        m_pSplitter->show();
        y += kSplitterHeight;
        m_pSeparator->hide();
    } else {
        m_pMasterList->hide();
        m_pSplitter->hide();
        m_pSeparator->setGeometry(0, y, width, kSeparatorHeight);
        m_pSeparator->show();
        y += kSeparatorHeight;
    }
    // The 136 is the width of the four controls to the right, 52 + 36 + 24 + 24, and must change
    // along with them. In a tab 300 wide the caption gets 162 and the toggle starts at 164.
    m_pCaption->setGeometry(2, y, std::max(0, width - 136 - 2), kRowHeight);
    x = width - (kToggleWidth + 36 + 24 + 24);
    m_pShowFileNames->setGeometry(x, y, kToggleWidth, kRowHeight);
    x += kToggleWidth;
    m_pAddPage->setGeometry(x, y, 36, kRowHeight);
    x += 36;
    m_pSiteStructure->setGeometry(x, y, 24, kRowHeight);
    x += 24;
    m_pDeletePage->setGeometry(x, y, 24, kRowHeight);
    y += kRowHeight;
    // The tree takes what is left above the bottom row. In a tab too low for that the height stops
    // at zero instead of turning negative.
    m_pTree->setGeometry(0, y, width, std::max(0, height() - kBottomRow - y));
    m_pTree->setVisible(m_pDocument != nullptr);
    const int bottom = height() - kBottomRow + 2;
    x = 0;
    // The order from left to right is up, down, make parent, make child, which differs from the
    // order in which the buttons were created.
    for (QWidget* button : {static_cast<QWidget*>(m_pMoveUp), static_cast<QWidget*>(m_pMoveDown),
                            static_cast<QWidget*>(m_pMakeParent), static_cast<QWidget*>(m_pMakeChild)}) {
        button->setGeometry(x, bottom, 24, 22);
        x += 24;
    }
    update();
}

void CSitePropertiesDlg::ToggleMasterArea()
{
    // Saves the height before the flag flips and the list is hidden. The list starts below the
    // header row, and bottom() names the last pixel inside, hence the plus one: a bottom of 101
    // gives 101 + 1 - 24 = 78.
    if (m_bMasterExpanded)
        m_nMasterListHeight = std::max(kMinPaneHeight, m_pMasterList->geometry().bottom() + 1 - kRowHeight);
    m_bMasterExpanded = !m_bMasterExpanded;
    RepositionControls();
    // The header's picture shows the state: 7 for expanded, 8 for collapsed. OnInitDialog sets 8
    // to match the collapsed start.
    m_pMasterHeader->setIcon(GetButtonImage(m_bMasterExpanded ? 7 : 8));
    m_pMasterHeader->update();
}

// A positive distance makes the list higher and the tree lower by the same amount; a negative one
// does the reverse. While the area is collapsed there is no list to resize, so the move is
// ignored.
void CSitePropertiesDlg::OnSplitterMoved(int diff)
{
    if (diff == 0 || !m_bMasterExpanded)
        return;
    const int listHeight = m_pMasterList->height();
    const int treeHeight = m_pTree->height();
    // A pane already under the least height is not made smaller still; a move in the other
    // direction goes on.
    if ((diff < 0 && listHeight < kMinPaneHeight) || (diff > 0 && treeHeight < kMinPaneHeight))
        return;
    // Both panes keep their least height.
    diff = std::clamp(diff, kMinPaneHeight - listHeight, treeHeight - kMinPaneHeight);
    if (diff == 0)
        return;
    m_nMasterListHeight = listHeight + diff;
    RepositionControls();
}

// ---- Document and hints ----

void CSitePropertiesDlg::OnViewActivate(CView* view)
{
    m_pView = view;
    DornelDoc* document = view ? dynamic_cast<DornelDoc*>(view->GetDocument()) : nullptr;
    if (document)
        OnDocumentActivated(document);
    else
        OnDocumentDeactivated();
}

void CSitePropertiesDlg::OnViewDeactivate(CView* view)
{
    // Word about a view other than the stored one is ignored, so a late deactivation of the old
    // view cannot empty the tab for the new one. A null view clears the tab in any case.
    if (view && view != m_pView)
        return;
    m_pView = nullptr;
    OnDocumentDeactivated();
}

// The document must be stored first, as the list refresh and the move buttons both read it and do
// nothing useful without it. Selection starts at the first row and the first master.
void CSitePropertiesDlg::OnDocumentActivated(DornelDoc* document)
{
    m_pDocument = document;
    if (!document) {
        OnDocumentDeactivated();
        return;
    }
    EnableAllChildren(true);
    m_pTree->SetRoot(document->GetFirstSiteNode());
    m_pTree->SelectRow(0);
    m_pTree->show();
    m_pMasterList->setVisible(m_bMasterExpanded);
    RefreshMasterList(false);
    UpdateMoveButtons();
}

void CSitePropertiesDlg::OnDocumentDeactivated()
{
    // Cleared first, so that a handler set off by emptying the tree already finds no document. The
    // rows go next because they refer to nodes of the document being left.
    m_pDocument = nullptr;
    m_pTree->ClearRows();
    m_pTree->hide();
    m_pMasterList->clear();
    m_pMasterList->hide();
    EnableAllChildren(false);
}

// Two switches run one after the other: the first looks after the master list, the second after
// the tree. Hint 1 touches only the list and leaves through the second default; hints 11, 12 and
// 15 concern both. Cases that return instead of breaking skip the update of the move buttons.
void CSitePropertiesDlg::OnHint(int hint, CObject*)
{
    switch (hint) {
    case 1:
    case 11:
    case 12:
        RefreshMasterList(true);
        break;
    case 13:
        m_pMasterList->viewport()->update();
        break;
    case 15:
        RefreshMasterList(false);
        break;
    default:
        break;
    }
    switch (hint) {
    case 11:
        m_pTree->Rebuild();
        break;
    case 12:
        m_pTree->Rebuild();
        // Rows may have gone, so the current row can lie past the end. With row 4 current and 4
        // rows left, row 3 is selected; with none left the result is -1.
        if (m_pTree->GetCurrentRow() >= m_pTree->GetRowCount())
            m_pTree->SelectRow(m_pTree->GetRowCount() - 1);
        break;
    case 13:
    case 62:
        // A repaint only. The view's refresh can come while pages are being
        // deleted, before the rows let go of their nodes (hint 12 follows).
        m_pTree->update();
        return;
    case 15:
        if (m_pDocument)
            for (int twice = 0; twice < 2; ++twice) {
                m_pTree->SetRoot(m_pDocument->GetFirstSiteNode());
                m_pTree->SelectRow(0);
            }
        break;
    case 60:
        m_pTree->Rebuild();
        break;
    case kHintShowFileNames: {
        const bool show = GetShowFileNames();
        m_pShowFileNames->setChecked(show);
        m_pTree->SetShowFileNames(show);
        break;
    }
    case 72:
        // Drops the rows but leaves the document set, and returns at once since no row is left to
        // judge the move buttons by.
        m_pTree->ClearRows();
        return;
    default:
        return;
    }
    UpdateMoveButtons();
}

// Works from the selected node's neighbours. Moving up and making a child both need a previous
// sibling, and moving down needs a next one. Making a parent needs a grandparent: in root, A, B,
// one beneath the other, B qualifies but A does not.
void CSitePropertiesDlg::UpdateMoveButtons()
{
    WebTree* node = m_pDocument && m_pTree->GetCurrentRow() != -1 ? m_pTree->GetSelectedNode() : nullptr;
    const bool previous = node && node->GetPreviousSibling();
    m_pMoveUp->setEnabled(previous);
    m_pMakeChild->setEnabled(previous);
    m_pMoveDown->setEnabled(node && node->GetNextSibling());
    m_pMakeParent->setEnabled(node && node->GetParent() && node->GetParent()->GetParent());
}

// ---- Commands ----

bool CSitePropertiesDlg::IsCommandEnabled(UINT id) const
{
    if (!m_pDocument)
        return false;
    WebTree* node = m_pTree->GetSelectedNode();
    const int master = m_pMasterList->GetCurrent();
    switch (id) {
    case ID_CLONE_PAGE:
    case ID_SHOW_PAGE:
        return m_pTree->GetSelectedSpread() != nullptr;
    case ID_PAGE_PROPERTIES:
        return m_pTree->GetSelectedSpread() || dynamic_cast<WebTreeExternalLink*>(node) ||
               dynamic_cast<WebTreeHtmlPage*>(node);
    case ID_PREVIEW_IN_WINDOW:
    case ID_DOWNLOAD_TIME:
        return HtmlPreviewManager::IsPreviewPage(node);
    case IDC_DELETE_PAGE:
    case ID_DELETE_PAGE:
    case ID_EXPAND_ALL:
    case ID_COLLAPSE_ALL:
        return node != nullptr;
    case ID_MASTER_VIEW:
    case ID_MASTER_DELETE:
    case IDC_DELETE_MASTER:
    case ID_MASTER_COPY:
    case ID_MASTER_PROPERTIES:
        return master >= 0;
    default:
        return true;
    }
}

bool CSitePropertiesDlg::OnCommand(UINT id)
{
    // The cases below lean on this check: expanding uses the selected node without testing it, and
    // the master commands use the current index as it is. Taking a command out of IsCommandEnabled
    // means adding a test here.
    if (!IsCommandEnabled(id))
        return false;
    const int row = m_pTree->GetCurrentRow();
    switch (id) {
    case IDC_ADD_PAGE:
        OnAddPageButton(false);
        return true;
    case ID_NEW_BLANK_PAGE:
    case ID_NEW_OFFSITE_LINK:
    case ID_NEW_TEMPLATE_PAGE:
        // Passes the id on as a choice already made, so no menu opens, yet it is remembered as the
        // button's next default.
        OnAddPageButton(true, id);
        return true;
    case IDC_DELETE_PAGE:
    case ID_DELETE_PAGE:
        DeletePage();
        return true;
    case ID_INSERT_OFFSITE_LINK:
        InsertOffsiteLink();
        return true;
    case ID_CLONE_PAGE:
        ClonePage();
        return true;
    case ID_SHOW_PAGE:
        m_pTree->ShowRowPage(row);
        return true;
    case ID_EXPAND_ALL:
    case ID_COLLAPSE_ALL:
        m_pTree->GetSelectedNode()->SetExpanded(id == ID_EXPAND_ALL);
        m_pTree->Rebuild();
        UpdateMoveButtons();
        return true;
    case ID_PAGE_PROPERTIES:
        EditSelectedProperties();
        return true;
    case ID_INSERT_PAGE:
        InsertPage();
        return true;
    case ID_MASTER_MANAGER:
    case ID_MASTER_MANAGER_MENU:
    case IDC_MASTER_MANAGER: {
        WebMasterPageMgrDlg dialog(m_pDocument, m_pView, m_pMasterList->GetCurrent(), this);
        DialogService::RunModal(dialog);
        // The dialog may have changed the masters, so the list is refilled with the selection kept
        // by name.
        RefreshMasterList(true);
        m_pTree->update();
        return true;
    }
    case ID_MASTER_COPY:
        if (WebMasterPageMgrDlg::CopyMasterPage(m_pDocument, m_pMasterList->GetCurrent(), this)) {
            // Takes the last master to be the new copy, so it relies on CopyMasterPage adding at
            // the end. The list is refilled before selecting, because the refill itself selects
            // the first item.
            const int last = m_pDocument->GetMasterSpreadCount() - 1;
            RefreshMasterList(false);
            m_pMasterList->SetCurrent(last);
            ShowMasterPage(last);
        }
        return true;
    case ID_MASTER_ADD_NEW: {
        WebMasterPagePropertySheet sheet(m_pDocument, m_pView, -1, this);
        if (sheet.DoModal() == IDOK) {
            const int last = m_pDocument->GetMasterSpreadCount() - 1;
            RefreshMasterList(false);
            m_pMasterList->SetCurrent(last);
            ShowMasterPage(last);
        }
        return true;
    }
    case ID_MASTER_PROPERTIES: {
        WebMasterPagePropertySheet sheet(m_pDocument, m_pView, -1, this);
        // Handing a master to the sheet makes it edit that one. The case for a new master opens
        // the same sheet without this call.
        sheet.AddMaster(m_pDocument->GetMasterSpread(m_pMasterList->GetCurrent()));
        if (sheet.DoModal() == IDOK)
            RefreshMasterList(true);
        return true;
    }
    case ID_SITE_STRUCTURE:
    case IDC_SITE_STRUCTURE: {
        WebSiteStructureDlg dialog(m_pDocument, m_pView, this);
        DialogService::RunModal(dialog);
        m_pTree->Rebuild();
        UpdateMoveButtons();
        return true;
    }
    // Reports the command as run even when the document has no preview manager; false is kept for
    // commands that are disabled or not the tab's own.
    case ID_PREVIEW_IN_WINDOW:
        if (HtmlPreviewManager* preview = m_pDocument->GetHtmlPreviewManager())
            preview->Preview(m_pTree->GetSelectedNode());
        return true;
    case ID_DOWNLOAD_TIME:
        EstimateDownloadTime(m_pDocument, m_pTree->GetSelectedNode(), this);
        return true;
    case IDC_MOVE_UP:
        m_pTree->MovePageUp(row);
        return true;
    case IDC_MOVE_DOWN:
        m_pTree->MovePageDown(row);
        return true;
    case IDC_MAKE_CHILD:
        m_pTree->MovePageIn(row);
        return true;
    case IDC_MAKE_PARENT:
        m_pTree->MovePageOut(row);
        return true;
    case IDC_ADD_MASTER:
        AddMasterPage();
        return true;
    // The button and the menu delete in the same way and differ only in what is selected
    // afterwards.
    case IDC_DELETE_MASTER:
        DeleteMasterPage(true);
        return true;
    case ID_MASTER_DELETE:
        DeleteMasterPage(false);
        return true;
    case ID_MASTER_VIEW:
        ShowMasterPage(m_pMasterList->GetCurrent());
        return true;
    case IDC_MASTER_HEADER:
        ToggleMasterArea();
        return true;
    case IDC_SHOW_FILENAMES:
        ToggleShowFileNames();
        return true;
    default:
        return false;
    }
}

void CSitePropertiesDlg::keyPressEvent(QKeyEvent* event)
{
    // Keys typed anywhere on the tab move in the site tree. A key the tree
    // does not use comes back up to this tab: it goes on to the window
    // then, instead of round again until the stack runs out.
    if (m_bSendingKey) {
        event->ignore();
        return;
    }
    m_bSendingKey = true;
    QCoreApplication::sendEvent(m_pTree, event);
    m_bSendingKey = false;
    // The nested send has already offered an unused key to the parents. Accepting it here stops
    // the outer delivery from offering them the same key again.
    event->accept();
}

QMenu* CSitePropertiesDlg::BuildAddPageMenu()
{
    QMenu* menu = DockMenus::NamedMenu(CString(u"TessaryAddNewPage"));
    if (menu)
        for (QAction* action : menu->actions())
            if (UINT id = DockMenus::CommandOf(action))
                action->setEnabled(IsCommandEnabled(id));
    return menu;
}

QMenu* CSitePropertiesDlg::BuildMasterMenu(bool onItem)
{
    QMenu* menu = DockMenus::NamedMenu(CString(u"TessarySiteMasterPage"));
    if (!menu)
        return nullptr;
    if (!onItem) {
        // actions() returns a copy of the list, so removing from the menu inside the loop does not
        // disturb the iteration. The four commands removed are those that need a master to act on.
        for (QAction* action : menu->actions()) {
            const UINT id = DockMenus::CommandOf(action);
            if (id == ID_MASTER_VIEW || id == ID_MASTER_COPY || id == ID_MASTER_DELETE || id == ID_MASTER_PROPERTIES)
                menu->removeAction(action);
        }
        // With the item commands gone a separator may be left at the top, where it would divide
        // nothing.
        if (!menu->actions().isEmpty() && menu->actions().first()->isSeparator())
            menu->removeAction(menu->actions().first());
    }
    for (QAction* action : menu->actions())
        if (UINT id = DockMenus::CommandOf(action))
            action->setEnabled(IsCommandEnabled(id));
    return menu;
}

// The index only decides which form of the menu appears. The chosen command acts on the list's
// current item, so the two agree only if the clicked item is the current one.
void CSitePropertiesDlg::OnMasterContextMenu(int index, const QPoint& global)
{
    std::unique_ptr<QMenu> menu(BuildMasterMenu(index >= 0));
    if (!menu)
        return;
    const UINT id = DockMenus::CommandOf(menu->exec(global));
    if (id != 0)
        OnCommand(id);
}

// The plain part repeats the last choice, which starts as a blank page; the menu part asks first
// and remembers the answer. A choice passed in by OnCommand takes the place of the menu.
void CSitePropertiesDlg::OnAddPageButton(bool fromMenuPart, UINT menuChoice)
{
    if (!m_pDocument)
        return;
    // Keeps the button looking pressed while a menu or dialog is open. Each way out after this
    // line has to release it again.
    m_pAddPage->SetPressed(true);
    if (fromMenuPart) {
        UINT choice = menuChoice;
        if (choice == 0) {
            std::unique_ptr<QMenu> menu(BuildAddPageMenu());
            if (menu) {
                const QPoint corner = m_pAddPage->mapToGlobal(m_pAddPage->rect().bottomRight());
                // Moves left by the menu's width so that its right edge meets the button's: a
                // corner at 500 with a menu 180 wide opens at 320.
                choice = DockMenus::CommandOf(menu->exec(corner - QPoint(menu->sizeHint().width(), 0)));
            }
        }
        // Closing the menu without a choice leaves the remembered one alone, so the next plain
        // press still does what it did before.
        if (choice == 0) {
            m_pAddPage->SetPressed(false);
            return;
        }
        m_nLastAddChoice = choice;
    }
    switch (m_nLastAddChoice) {
    case ID_NEW_BLANK_PAGE:
        AddBlankPage();
        break;
    case ID_NEW_OFFSITE_LINK:
        InsertOffsiteLink();
        break;
    case ID_NEW_TEMPLATE_PAGE:
        AddTemplatePages();
        break;
    default:
        break;
    }
    m_pAddPage->SetPressed(false);
}

void CSitePropertiesDlg::AddBlankPage()
{
    if (!m_pDocument)
        return;
    WebTree* selected = m_pTree->GetSelectedNode();
    // The page sheet asks where the page goes and what it starts with; it
    // shows the new page in the view.
    if (!InsertNewPage(m_pDocument, true, selected, nullptr, this, dynamic_cast<IDornelView*>(m_pView)))
        return;
    m_pTree->Rebuild();
    // Selects the node that follows the one selected before, without asking which page was made.
    // If there was no selection, or nothing follows it, the row stays as the rebuild left it.
    // InsertPage is told the new node and selects exactly that.
    if (selected && selected->GetNextSibling()) {
        const int row = m_pTree->GetRowOfNode(static_cast<WebTree*>(selected->GetNextSibling()));
        if (row >= 0)
            m_pTree->SelectRow(row);
    }
    UpdateMoveButtons();
}

void CSitePropertiesDlg::InsertPage()
{
    if (!m_pDocument)
        return;
    WebTree* made = nullptr;
    if (!InsertNewPage(m_pDocument, true, m_pTree->GetSelectedNode(), &made, this,
                       dynamic_cast<IDornelView*>(m_pView)))
        return;
    m_pTree->Rebuild();
    // The new node has a row only after the rebuild. A negative row, for a node that is not shown,
    // leaves the selection alone.
    const int row = made ? m_pTree->GetRowOfNode(made) : -1;
    if (row >= 0)
        m_pTree->SelectRow(row);
    UpdateMoveButtons();
}

void CSitePropertiesDlg::EditSelectedProperties()
{
    WebTree* node = m_pTree->GetSelectedNode();
    if (!m_pDocument || !node)
        return;
    // Tries a page's spread first, then an offsite link, then an HTML page, and runs just one
    // sheet. A node of another kind leaves changed false, so nothing is rebuilt.
    bool changed = false;
    if (Spread* spread = m_pTree->GetSelectedSpread())
        changed = EditPageProperties(m_pDocument, spread, -1, this, dynamic_cast<IDornelView*>(m_pView));
    else if (auto* link = dynamic_cast<WebTreeExternalLink*>(node))
        changed = EditOffsiteLink(m_pDocument, link, this);
    else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(node))
        changed = EditHtmlPageProperties(m_pDocument, html, this);
    if (!changed)
        return;
    // The row keeps its place; its text follows the new title or file name.
    const int row = m_pTree->GetCurrentRow();
    m_pTree->Rebuild();
    if (row >= 0 && row < m_pTree->GetRowCount())
        m_pTree->SelectRow(row);
    UpdateMoveButtons();
}

void CSitePropertiesDlg::AddTemplatePages()
{
    // The template dialog runs where the Insert menu's template pages run
    // it, for the active site.
    DockTabManager* tabs = GetTabManager();
    // Does nothing if there is no tab manager or it has no command target to send the command to.
    if (tabs && tabs->GetCommandTarget())
        VUICommandBars::DispatchCommand(*tabs->GetCommandTarget(), ID_INSERT_TEMPLATE_PAGE);
}

void CSitePropertiesDlg::InsertOffsiteLink()
{
    if (!m_pDocument)
        return;
    WebTree* after = m_pTree->GetSelectedNode();
    // The leading colons pick the free function. Inside this method the plain name would find the
    // member of the same name, which takes no arguments.
    WebTreeExternalLink* link = ::InsertOffsiteLink(m_pDocument, after, this);
    if (!link)
        return;
    m_pTree->Rebuild();
    // With no current row the method would pass -1, so the value is raised to 0.
    const int row = m_pTree->GetRowOfNode(link, std::max(0, m_pTree->GetCurrentRow()));
    if (row >= 0)
        m_pTree->SelectRow(row);
    UpdateMoveButtons();
}

void CSitePropertiesDlg::DeletePage()
{
    // A false result means that nothing was deleted, so the tree is left as it is.
    if (!m_pDocument || !WebSiteStructureDlg::DeleteNode(m_pDocument, m_pTree->GetSelectedNode(), this))
        return;
    m_pTree->Rebuild();
    // Deleting the last of five rows leaves row 4 current with only four rows, so row 3 is
    // selected. Otherwise the current row number still stands and points at what moved up.
    if (m_pTree->GetCurrentRow() >= m_pTree->GetRowCount())
        m_pTree->SelectRow(m_pTree->GetRowCount() - 1);
    UpdateMoveButtons();
}

void CSitePropertiesDlg::ClonePage()
{
    Spread* spread = m_pTree->GetSelectedSpread();
    if (!m_pDocument || !spread)
        return;
    {
        // The inner block ends the transaction before the tree is rebuilt from the document.
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(new CloneSpreadCmd(m_pDocument, spread));
    }
    m_pTree->Rebuild();
    UpdateMoveButtons();
}

void CSitePropertiesDlg::AddMasterPage()
{
    if (!m_pDocument)
        return;
    // Read before the insertion, since the old count is the index of the master added at the end:
    // with two masters the new one is at 2. The same number serves for showing and selecting it
    // afterwards.
    const int count = m_pDocument->GetMasterSpreadCount();
    DocModel* model = m_pDocument->GetDocModel();
    const bool twoPages = model && model->IsDoubleMasterPage();
    {
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(new InsertMasterPageCmd(m_pDocument, CString(), twoPages, count, -1, false, 1, false));
    }
    RefreshMasterList(false);
    ShowMasterPage(count);
    m_pMasterList->SetCurrent(count);
}

void CSitePropertiesDlg::DeleteMasterPage(bool fromButton)
{
    const int index = m_pMasterList->GetCurrent();
    // The index is checked against the list because the item's text is read below for the question
    // in the dialog.
    if (!m_pDocument || index < 0 || index >= m_pMasterList->count())
        return;
    WebMasterDeleteDlg dialog(0, CString(m_pMasterList->item(index)->text()), this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    {
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(new DeleteMasterPageCmd(m_pDocument, index, 1, dialog.GetRemoveAnchorLinks()));
    }
    RefreshMasterList(false);
    // The refresh has just selected the first master. After the button that selection is dropped,
    // so another press cannot delete a master the user did not pick; after the menu it stays.
    if (fromButton)
        m_pMasterList->SetCurrent(-1);
    m_pTree->update();
}

void CSitePropertiesDlg::ShowMasterPage(int index)
{
    Spread* master = m_pDocument ? m_pDocument->GetMasterSpread(index) : nullptr;
    auto* view = dynamic_cast<IDornelView*>(m_pView);
    if (master && view)
        view->ShowSpread(master);
    // The mark follows what the view really shows after the request, not what was asked for.
    // Without a master or a suitable view it is taken away with -1.
    m_pMasterList->SetShownItem(master && view && view->GetCurrentSpread() == master ? index : -1);
}

// Refills the whole list, then settles two separate things: the selected item and the item marked
// as shown in the view. Without keepSelection the first master is selected, if there is one.
void CSitePropertiesDlg::RefreshMasterList(bool keepSelection)
{
    if (!m_pDocument)
        return;
    // The name is copied before clear() destroys the items. Index alone would not do: with B
    // selected among A, B and C, deleting A moves B from 1 to 0.
    const QString kept = keepSelection && m_pMasterList->GetCurrent() >= 0
                             ? m_pMasterList->item(m_pMasterList->GetCurrent())->text()
                             : QString();
    m_pMasterList->clear();
    std::vector<CString> names;
    m_pDocument->GetPageNames(names, true);
    const int count = m_pDocument->GetMasterSpreadCount();
    for (int index = 0; index < count; ++index) {
        // There may be fewer names than masters; those without one get an empty text instead of a
        // read past the end.
        const QString name = index < int(names.size()) ? names[size_t(index)].ToQString() : QString();
        auto* item = new QListWidgetItem(MasterThumbnail(*m_pDocument, m_pDocument->GetMasterSpread(index), 48), name);
        m_pMasterList->addItem(item);
    }
    int current = -1;
    // Of several masters with the same name the first is taken. If the name is gone, or nothing
    // was selected before, the selection stays empty and does not jump to the first master.
    if (keepSelection && !kept.isEmpty()) {
        for (int index = 0; index < m_pMasterList->count(); ++index)
            if (m_pMasterList->item(index)->text() == kept) {
                current = index;
                break;
            }
    } else if (!keepSelection && m_pMasterList->count() > 0) {
        current = 0;
    }
    m_pMasterList->SetCurrent(current);
    auto* view = dynamic_cast<IDornelView*>(m_pView);
    Spread* shown = view ? view->GetCurrentSpread() : nullptr;
    // The view may be showing an ordinary page, and then no master is marked.
    m_pMasterList->SetShownItem(shown && shown->IsMasterSpread() ? m_pDocument->GetMasterIndex(shown) : -1);
}

// Turns round the stored value, not the button's check state, which the hint then sets from the
// setting. The new value must be stored before the hint goes out, because OnHint reads it back.
void CSitePropertiesDlg::ToggleShowFileNames()
{
    AppAttributesMgr* settings = GetAppAttributes();
    if (!settings)
        return;
    settings->Set(CString(kShowFileNamesKey), !GetShowFileNames());
    // With a document the hint goes to all its views, so others can follow the change. Without one
    // there is nobody to pass it on, and the tab handles it directly.
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kHintShowFileNames, m_pDocument);
    else
        OnHint(kHintShowFileNames, nullptr);
}
