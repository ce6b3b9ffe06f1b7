/*
 * Runs the page selection shared by the publish dialogs: a site tree with check boxes, a switch
 * for publishing everything, and buttons that change the marks. OnInitDialog fills the tree and
 * then applies the switch, which saves the user's marks and ticks every box, or restores the
 * marks. Validate turns the state into the two selection lists, so those lists are current only
 * after it has run. Each control is named after its id, which is how GetControl finds it.
 */
#include "web/publish/ui/HTMLExportBaseDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "document/DocumentKeyValues.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/DocStructureTreeTessary.h"

namespace {


// Returns the widget with its own type, so that a control can be created, named and stored in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, UINT id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

namespace {
HTMLExportBaseDlg::SiteCheckerOpener& SiteCheckerOpenerSlot()
{
    // One opener serves all dialogs. As a local static it is constructed on first use, so
    // installing one does not depend on the initialisation order of other files.
    static HTMLExportBaseDlg::SiteCheckerOpener opener;
    return opener;
}
} // namespace

void HTMLExportBaseDlg::SetSiteCheckerOpener(SiteCheckerOpener opener)
{
    // The button's enabled state is read in the constructor, so a dialog that is already open does
    // not notice a change made here.
    SiteCheckerOpenerSlot() = std::move(opener);
}

void HTMLExportBaseDlg::OnSiteChecker()
{
    const SiteCheckerOpener& opener = SiteCheckerOpenerSlot();
    if (!opener || !m_pDocument)
        return;
    // Pages the checker renamed or removed show in the tree again.
    if (opener(m_pDocument, this)) {
        // The refill creates new rows and ticks only the initial page, so marks made before the
        // checker ran are not carried over.
        m_pPageTree->Fill(m_pDocument, m_nInitialPage, true);
        // The fill's own mark is the choice to come back to.
        m_bShowingAll = false;
        // With the switch on, this saves the fresh mark and ticks every box again. With it off,
        // the tree stays as filled and only the buttons are brought up to date.
        OnPublishAll();
    }
}

// A document counts as never published when it has neither a last publish folder nor a last FTP
// account; having no document counts the same.
HTMLExportBaseDlg::HTMLExportBaseDlg(DornelDoc* document, UINT templateId, int initialPage, QWidget* parent)
    : VCResourceDialog(templateId, parent), m_nInitialPage(initialPage), m_pDocument(document),
      m_bNeverPublished(!document
                        || (document->GetKeyValues().m_strLastPublishFolder.IsEmpty()
                            && document->GetKeyValues().m_strLastFTPAccount.IsEmpty())),
      m_pPageTree(Named(new DocStructureTreeTessary(this), IDC_PAGE_TREE))
{
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    // Added first and left empty, so whatever a derived dialog puts in it appears above the page
    // range.
    m_pTopLayout = new QVBoxLayout;
    layout->addLayout(m_pTopLayout);

    m_pPageRange = Named(new QGroupBox(DialogText(IDC_PAGE_RANGE), this), IDC_PAGE_RANGE);
    auto* range = new QGridLayout(m_pPageRange);
    m_pPublishAllBox = Named(new QCheckBox(DialogText(IDC_PUBLISH_ALL), m_pPageRange), IDC_PUBLISH_ALL);
    range->addWidget(m_pPublishAllBox, 0, 0, 1, 2);
    range->addWidget(m_pPageTree, 1, 0, 5, 1);
    m_pToggleSelect = Named(new QPushButton(DialogText(IDC_TOGGLE_SELECT), m_pPageRange), IDC_TOGGLE_SELECT);
    m_pToggleBranch = Named(new QPushButton(DialogText(IDC_TOGGLE_BRANCH), m_pPageRange), IDC_TOGGLE_BRANCH);
    m_pSelectAll = Named(new QPushButton(DialogText(IDC_SELECT_ALL), m_pPageRange), IDC_SELECT_ALL);
    m_pSelectNone = Named(new QPushButton(DialogText(IDC_SELECT_NONE), m_pPageRange), IDC_SELECT_NONE);
    range->addWidget(m_pToggleSelect, 1, 1);
    range->addWidget(m_pToggleBranch, 2, 1);
    range->addWidget(m_pSelectAll, 3, 1);
    range->addWidget(m_pSelectNone, 4, 1);
    // The tree spans rows 1 to 5 while the buttons use 1 to 4; the stretch on row 5 takes the
    // spare height and keeps the buttons together at the top.
    range->setRowStretch(5, 1);
    layout->addWidget(m_pPageRange, 1);

    auto* bottom = new QHBoxLayout;
    auto* siteChecker = Named(new QPushButton(DialogText(IDC_SITE_CHECKER), this), IDC_SITE_CHECKER);
    siteChecker->setEnabled(static_cast<bool>(SiteCheckerOpenerSlot()));
    connect(siteChecker, &QPushButton::clicked, this, [this] { OnSiteChecker(); });
    bottom->addWidget(siteChecker);
    auto* buttons = new QDialogButtonBox(this);
    Named(buttons->addButton(DialogText(IDS_BUTTON_OK), QDialogButtonBox::AcceptRole), IDOK)->setDefault(true);
    Named(buttons->addButton(DialogText(IDS_BUTTON_CANCEL), QDialogButtonBox::RejectRole), IDCANCEL);
    // The program has no help viewer; the button stays for the layout's sake.
    Named(buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole), IDC_HELP)->setEnabled(false);
    bottom->addWidget(buttons, 1);
    layout->addLayout(bottom);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });

    // clicked is emitted for the user's clicks but not for setChecked, so setting the box from
    // code must be followed by a call to OnPublishAll, as OnInitDialog does.
    connect(m_pPublishAllBox, &QCheckBox::clicked, this, [this] { OnPublishAll(); });
    connect(m_pPageTree, &QTreeWidget::currentItemChanged, this, [this] { OnTreeSelectionChanged(); });
    connect(m_pToggleSelect, &QPushButton::clicked, this, [this] { OnToggleSelect(); });
    connect(m_pToggleBranch, &QPushButton::clicked, this, [this] { OnToggleBranch(); });
    connect(m_pSelectAll, &QPushButton::clicked, this, [this] { OnSelectAll(); });
    connect(m_pSelectNone, &QPushButton::clicked, this, [this] { OnSelectNone(); });
}

HTMLExportBaseDlg::~HTMLExportBaseDlg() = default;

QWidget* HTMLExportBaseDlg::GetControl(UINT id) const
{
    return findChild<QWidget*>(QString::number(id));
}

bool HTMLExportBaseDlg::UpdateData(bool save)
{
    // The exchange is virtual, so this one call also covers the controls of derived dialogs.
    return DoDataExchange(save);
}

bool HTMLExportBaseDlg::DoDataExchange(bool save)
{
    // Only the switch is exchanged here; Validate reads the marks straight from the tree.
    if (save)
        m_bPublishAll = m_pPublishAllBox->isChecked();
    else
        m_pPublishAllBox->setChecked(m_bPublishAll);
    return true;
}

BOOL HTMLExportBaseDlg::OnInitDialog()
{
    // The fill must come before OnPublishAll, which may save the marks it finds and tick
    // everything.
    m_pPageTree->Fill(m_pDocument, m_nInitialPage, true);
    m_pPublishAllBox->setChecked(m_bPublishAll);
    setWindowIcon(QApplication::windowIcon());
    UpdateData(false);
    OnPublishAll();
    return TRUE;
}

void HTMLExportBaseDlg::OnPublishAll()
{
    m_bPublishAll = m_pPublishAllBox->isChecked();
    ShowPublishAllInTree(m_bPublishAll);
    const bool choose = !m_bPublishAll;
    m_pPageTree->setEnabled(choose);
    m_pToggleSelect->setEnabled(choose);
    m_pSelectAll->setEnabled(choose);
    m_pSelectNone->setEnabled(choose);
    m_pToggleBranch->setEnabled(choose);
    // Must come after the buttons are enabled, since it may disable the toggle button again when
    // the current row is an external link.
    if (choose)
        OnTreeSelectionChanged();
}

void HTMLExportBaseDlg::ShowPublishAllInTree(bool publishAll)
{
    // While every page is published the tree shows every box ticked; the
    // user's own marks come back when the box is cleared.
    if (publishAll == m_bShowingAll)
        return;
    m_bShowingAll = publishAll;
    if (publishAll) {
        // Nodes are remembered rather than rows, and FindItem looks up their rows when the marks
        // are restored.
        m_ChosenNodes.clear();
        for (QTreeWidgetItemIterator it(m_pPageTree); *it; ++it)
            if (DocStructureTreeTessary::IsCheckable(*it) && (*it)->checkState(0) == Qt::Checked)
                m_ChosenNodes.push_back(DocStructureTreeTessary::GetNode(*it));
        m_pPageTree->SelectAll();
        return;
    }
    // Every box is ticked at this point, so all are cleared before the saved ones are set. A node
    // that has no row any more gives a null item, which IsCheckable rejects.
    m_pPageTree->SelectNone();
    for (const WebTree* node : m_ChosenNodes)
        if (QTreeWidgetItem* item = m_pPageTree->FindItem(node); DocStructureTreeTessary::IsCheckable(item))
            item->setCheckState(0, Qt::Checked);
    m_ChosenNodes.clear();
}

void HTMLExportBaseDlg::OnTreeSelectionChanged()
{
    // Without a current row the button stays enabled; OnToggleSelect then does nothing.
    if (!m_bPublishAll)
        m_pToggleSelect->setEnabled(!DocStructureTreeTessary::IsExternalLink(m_pPageTree->currentItem()));
}

void HTMLExportBaseDlg::OnToggleSelect()
{
    QTreeWidgetItem* item = m_pPageTree->currentItem();
    if (!DocStructureTreeTessary::IsCheckable(item))
        return;
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void HTMLExportBaseDlg::OnToggleBranch()
{
    // The row is toggled first and its new state is then given to everything below it: a ticked
    // parent with three children ends with all four clear. A row without a box cannot toggle and
    // reads as unchecked, so its branch is cleared.
    OnToggleSelect();
    QTreeWidgetItem* item = m_pPageTree->currentItem();
    if (!item || item->childCount() == 0)
        return;
    m_pPageTree->SetBranchCheck(item->child(0), item->checkState(0) == Qt::Checked);
}

void HTMLExportBaseDlg::OnSelectAll()
{
    m_pPageTree->SelectAll();
}

void HTMLExportBaseDlg::OnSelectNone()
{
    m_pPageTree->SelectNone();
}

bool HTMLExportBaseDlg::Validate()
{
    if (!UpdateData(true))
        return false;
    // Validate can run several times in one dialog, so earlier results must not add up.
    m_SelectedPages.clear();
    m_SelectedHtmlPages.clear();
    // Here the lists come from the document and not from the tree, with page indices running from
    // 0 to count - 1.
    if (m_bPublishAll) {
        const int count = m_pDocument ? m_pDocument->GetNumPages() : 0;
        for (int page = 0; page < count; ++page)
            m_SelectedPages.push_back(page);
        if (m_pDocument)
            m_pDocument->GetHtmlPageNodes(m_SelectedHtmlPages);
        return true;
    }
    m_SelectedPages = m_pPageTree->GetCheckedPageIndices();
    m_SelectedHtmlPages = m_pPageTree->GetCheckedHtmlPages();
    // One entry in either list is enough; a selection of HTML pages alone is valid.
    if (m_SelectedPages.empty() && m_SelectedHtmlPages.empty()) {
        MessageBoxService::Show(IDS_NO_PAGES_SELECTED, MB_OK, this);
        return false;
    }
    return true;
}
