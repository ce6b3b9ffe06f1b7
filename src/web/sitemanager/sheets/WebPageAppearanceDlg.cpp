/*
 * Edits a page's alignment and size and, in the new-page form, creates the page at a chosen place
 * in the site tree. The constructor loads the starting values, OnInitDialog puts them in the
 * controls, and OnOK copies the controls back into the fields that Create and Apply work from.
 * Create tries the template page first and falls back to a blank one. It uses neither size nor
 * alignment: those reach a page through Apply, which takes the page's spread.
 */
#include "web/sitemanager/sheets/WebPageAppearanceDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "commands/web/AddWebPageCmd.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/CopyPageObjects.h"
#include "commands/pages/InsertTemplateCmd.h"
#include "commands/web/MoveWebPageCmd.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "document/templates/TemplateFolders.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "web/sitemanager/sheets/SiteTreeCombo.h"
#include "platform/ui/VUIFittedCombo.h"

namespace {

// Document units in one 96-dpi pixel.
constexpr int kUnitsPerPixel = 750;

// Searches depth first: a node, then everything below it, then its next sibling, so the first
// match in tree order wins. The name is compared without regard to case. A null start node gives
// null, which also ends the recursion at a node without children.
WebSiteDocPage* FindBlankTemplatePage(WebTree* first)
{
    for (WebTree* node = first; node; node = static_cast<WebTree*>(node->GetNextSibling())) {
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
            if (WebPageProperties* properties = page->GetPageProperties())
                if (properties->GetPageName().ToQString().compare(QLatin1String("___blank"), Qt::CaseInsensitive) == 0)
                    return page;
        if (WebSiteDocPage* below = FindBlankTemplatePage(static_cast<WebTree*>(node->GetFirstChild())))
            return below;
    }
    return nullptr;
}

// Looks only at the first layer of the spread; a null spread, a spread without layers and a layer
// without masters all give null.
Spread* FirstMasterOf(Spread* spread)
{
    Layer* layer = spread ? spread->GetNextLayer() : nullptr;
    return layer && layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr;
}

} // namespace

WebPageAppearanceDlg::WebPageAppearanceDlg(DornelDoc* document, Spread* spread, bool newPage, WebTree* anchor,
                                           bool useTemplatePage)
    : CPropertyPage(IDD), m_pDocument(document), m_pSpread(spread), m_bNewPage(newPage),
      m_bUseTemplatePage(useTemplatePage), m_pAnchor(anchor)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Appearance");
    // An existing page brings its own alignment and size. A new page starts from the document's
    // page dimensions, where a width or height of zero or less becomes 100 pixels, that is 75000
    // units.
    if (spread && !newPage) {
        if (WebPageProperties* properties = spread->GetPageProperties())
            m_nAlignment = properties->GetCentre();
        const CSize size = spread->GetFirstPageSize();
        m_nWidth = size.cx;
        m_nHeight = size.cy;
    } else if (document && document->GetDocModel()) {
        const CSize size = document->GetDocModel()->GetPageDimensions();
        m_nWidth = size.cx > 0 ? int(size.cx) : 100 * kUnitsPerPixel;
        m_nHeight = size.cy > 0 ? int(size.cy) : 100 * kUnitsPerPixel;
    }
}

WebPageAppearanceDlg::~WebPageAppearanceDlg() = default;

BOOL WebPageAppearanceDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pAlignment = new VUIFittedCombo(this);
    m_pAlignment->setObjectName(QString::number(IDC_ALIGNMENT));
    m_pAlignment->addItems({QStringLiteral("Use Site setting"), QStringLiteral("Left"), QStringLiteral("Centred")});
    // The combo index is the stored alignment itself, so the order of the items must not change. A
    // value outside 0 to 2 is shown as the site setting.
    m_pAlignment->setCurrentIndex(m_nAlignment >= 0 && m_nAlignment < 3 ? m_nAlignment : 0);
    form->addRow(QStringLiteral("Page alignment:"), m_pAlignment);
    m_pWidth = new VUIUnitSpinningEdit(this);
    m_pWidth->setObjectName(QString::number(IDC_WIDTH));
    m_pWidth->SetUnitRange(kMinPixels, kMaxPixels, VCUnit::Pixels);
    m_pWidth->SetValue(m_nWidth);
    form->addRow(QStringLiteral("&Width:"), m_pWidth);
    m_pHeight = new VUIUnitSpinningEdit(this);
    m_pHeight->setObjectName(QString::number(IDC_HEIGHT));
    m_pHeight->SetUnitRange(kMinPixels, kMaxPixels, VCUnit::Pixels);
    m_pHeight->SetValue(m_nHeight);
    form->addRow(QStringLiteral("&Height:"), m_pHeight);
    layout->addLayout(form);

    m_pCopying = new QGroupBox(QStringLiteral("Copying"), this);
    auto* copying = new QVBoxLayout(m_pCopying);
    auto* copyRow = new QHBoxLayout;
    m_pCopyObjects = new QCheckBox(QStringLiteral("&Copy objects from page:"), m_pCopying);
    m_pCopyObjects->setObjectName(QString::number(IDC_COPY_OBJECTS));
    m_pSource = new SiteTreeCombo(m_pCopying);
    m_pSource->setObjectName(QString::number(IDC_COPY_SOURCE));
    copyRow->addWidget(m_pCopyObjects);
    copyRow->addWidget(m_pSource, 1);
    copying->addLayout(copyRow);
    m_pCopyHtml = new QCheckBox(QStringLiteral("Copy attached &HTML from page"), m_pCopying);
    m_pCopyHtml->setObjectName(QString::number(IDC_COPY_HTML));
    m_pCopyHtml->setChecked(m_bCopyHtml);
    copying->addWidget(m_pCopyHtml);
    layout->addWidget(m_pCopying);

    m_pPlacementGroup = new QGroupBox(QStringLiteral("Placement"), this);
    auto* placement = new QHBoxLayout(m_pPlacementGroup);
    auto* radios = new QVBoxLayout;
    // Both arrays follow the order of the Placement enum, because m_nPlacement indexes the buttons
    // directly.
    const char* texts[] = {"&Before:", "&After:", "&Child of:"};
    const UINT ids[] = {IDC_BEFORE, IDC_AFTER, IDC_CHILD_OF};
    for (int i = 0; i < 3; ++i) {
        m_pPlacement[i] = new QRadioButton(QString::fromLatin1(texts[i]), m_pPlacementGroup);
        m_pPlacement[i]->setObjectName(QString::number(ids[i]));
        radios->addWidget(m_pPlacement[i]);
    }
    m_pPlacement[m_nPlacement]->setChecked(true);
    m_pAnchorCombo = new SiteTreeCombo(m_pPlacementGroup);
    m_pAnchorCombo->setObjectName(QString::number(IDC_PLACEMENT));
    placement->addLayout(radios);
    placement->addWidget(m_pAnchorCombo, 1);
    layout->addWidget(m_pPlacementGroup);
    layout->addStretch(1);

    m_pSource->ShareMeasuresWith(*m_pAnchorCombo);
    m_pAnchorCombo->Fill(m_pDocument, false);
    m_pAnchorCombo->SelectNode(m_pAnchor);
    m_pSource->Fill(m_pDocument, true);
    // If the anchor is not in the source list nothing is preselected, so ticking the copy box
    // alone copies nothing until a source is chosen.
    if (!m_pSource->SelectNode(m_pAnchor))
        m_pSource->setCurrentIndex(-1);
    // Only hidden explicitly: showing a child of a page not yet shown lays
    // it out at once, and again when the sheet is shown.
    if (!m_bNewPage) {
        // The hidden controls still exist and are filled, so OnOK can read them in both forms.
        m_pCopying->hide();
        m_pPlacementGroup->hide();
    }
    connect(m_pCopyObjects, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(m_pSource, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
    UpdateEnabling();
    return TRUE;
}

// Attached HTML can be copied only from a page, not from a master. Disabling the box leaves its
// tick as it was, so InsertTemplatePage and InsertBlankPage test for a master source themselves.
void WebPageAppearanceDlg::UpdateEnabling()
{
    const bool copy = m_pCopyObjects->isChecked();
    m_pSource->setEnabled(copy);
    m_pCopyHtml->setEnabled(copy && m_pSource->GetSelectedPage() != nullptr);
}

// Stores both dimensions or neither: the fields are written only after both edits have given a
// value. On failure the focus goes to the first edit without one.
bool WebPageAppearanceDlg::ReadSize()
{
    double width = 0;
    double height = 0;
    if (!m_pWidth->GetValue(width)) {
        m_pWidth->setFocus();
        return false;
    }
    if (!m_pHeight->GetValue(height)) {
        m_pHeight->setFocus();
        return false;
    }
    m_nWidth = int(std::lround(width));
    m_nHeight = int(std::lround(height));
    return true;
}

// Returning FALSE keeps the user on this page until both sizes can be read.
BOOL WebPageAppearanceDlg::OnKillActive()
{
    return ReadSize() ? TRUE : FALSE;
}

// A page that was never built keeps the values from the constructor. When the size cannot be read,
// the earlier one stays.
void WebPageAppearanceDlg::OnOK()
{
    if (!m_pAlignment)
        return;
    m_nAlignment = m_pAlignment->currentIndex();
    ReadSize();
    for (int i = 0; i < 3; ++i)
        if (m_pPlacement[i]->isChecked())
            m_nPlacement = i;
    // With nothing selected, the anchor given to the constructor remains in force.
    if (WebTree* anchor = m_pAnchorCombo->GetSelectedNode())
        m_pAnchor = anchor;
    m_bCopyObjects = m_pCopyObjects->isChecked();
    // The source is a page if one is selected, otherwise the selected master; it is null when
    // neither is.
    m_pCopySource = m_pSource->GetSelectedPage() ? m_pSource->GetSelectedPage() : m_pSource->GetSelectedMaster();
    m_bCopyHtml = m_pCopyHtml->isChecked();
}

bool WebPageAppearanceDlg::Create(CmdTransaction& transaction)
{
    // Cleared first, so that GetNewNode and the result speak of this call alone. OnOK must have
    // run before, as placement and copy source come from its fields.
    m_pNewNode = nullptr;
    if (!m_pDocument || !m_bNewPage)
        return false;
    if (!(m_bUseTemplatePage && InsertTemplatePage(transaction)))
        InsertBlankPage(transaction);
    return m_pNewNode != nullptr;
}

// Opens the template document, finds its blank page and inserts that into this document, then
// moves it to the chosen place. A missing path, a document that does not open or one without a
// blank page returns false before anything is inserted, and Create then makes a blank page.
bool WebPageAppearanceDlg::InsertTemplatePage(CmdTransaction& transaction)
{
    const QString reference = m_pDocument->GetKeyValues().m_strLastInitTemplate.ToQString();
    const CString path = TemplateFolders::GetTemplatePath(*m_pDocument);
    if (path.IsEmpty())
        return false;
    auto source = std::make_unique<DornelDoc>();
    source->SetQuiet(true);
    source->SuspendBackgroundWork(true, true, true);
    if (!source->OnOpenDocument(path))
        return false;
    // When the opened document holds a wizard document, the pages are taken from that one.
    DornelDoc& pages = source->GetWizardDocument() ? *source->GetWizardDocument() : *source;
    WebSiteProperties* site = pages.GetWebSiteProperties();
    WebSiteDocPage* blank = site ? FindBlankTemplatePage(site->GetFirstNode()) : nullptr;
    if (!blank)
        return false;
    // The page count before and after the command shows whether a page was really inserted.
    const int before = m_pDocument->GetPageCount();
    Kernel::CPtr<InsertTemplateCmd> insert(new InsertTemplateCmd(&pages, m_pDocument));
    // The category is the text before the first percent sign. Without one, indexOf gives -1 and
    // left returns the whole string.
    insert->SetCategory(CString(reference.left(reference.indexOf(QLatin1Char('%')))));
    insert->AddPage(blank);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(insert.get()));
    if (m_pDocument->GetPageCount() <= before)
        return false;
    // The inserted page is taken to be the last: if the count went from 5 to 6, it is page 5.
    m_pNewNode = m_pDocument->FindSitePage(m_pDocument->GetSpreadOfPage(m_pDocument->GetPageCount() - 1));
    if (!m_pNewNode)
        return false;
    WebTree* target = m_pAnchor;
    bool asChild = false;
    bool last = false;
    // A target is a node to follow or, with asChild, a parent, so Before has to be rewritten. It
    // becomes "after the previous sibling", or "child of the parent" when the anchor is the first
    // among its siblings. If that parent has no parent itself, it is the root of the tree, and the
    // target is null with asChild false. After needs no change, as the anchor is already the
    // target.
    if (m_pAnchor && m_nPlacement == Before) {
        if (m_pAnchor->GetPreviousSibling()) {
            target = static_cast<WebTree*>(m_pAnchor->GetPreviousSibling());
        } else {
            WebTree* parent = static_cast<WebTree*>(m_pAnchor->GetParent());
            target = parent && parent->GetParent() ? parent : nullptr;
            asChild = target != nullptr;
        }
    } else if (m_pAnchor && m_nPlacement == ChildOf) {
        asChild = true;
    }
    // The new page may already stand directly before the anchor and so be its own target; then
    // there is nothing to move.
    if (target != m_pNewNode)
        transaction.DoDocumentCmd(new MoveWebPageCmd(*m_pDocument, m_pNewNode, target, asChild, last));
    // The template's page takes the chosen page's objects too; a master
    // page gives no attached HTML.
    if (m_bCopyObjects && m_pCopySource)
        CopyPageObjects(transaction, *m_pDocument, m_pCopySource,
                        m_pDocument->GetSpreadOfPage(m_pDocument->GetPageCount() - 1),
                        m_bCopyHtml && !m_pCopySource->IsMasterSpread());
    return true;
}

void WebPageAppearanceDlg::InsertBlankPage(CmdTransaction& transaction)
{
    // One number covers both kinds of source: pages use their spread index, and masters are
    // counted on after the last spread. With 5 spreads, master 1 becomes 6; -1 means that nothing
    // is copied.
    int source = -1;
    bool copyHtml = m_bCopyHtml;
    if (m_bCopyObjects && m_pCopySource) {
        if (m_pCopySource->IsMasterSpread()) {
            source = m_pDocument->GetMasterIndex(m_pCopySource) + m_pDocument->GetSpreadCount();
            copyHtml = false;
        } else {
            source = m_pDocument->GetSpreadIndex(m_pCopySource, false);
        }
    } else {
        copyHtml = false;
    }
    WebTree* reference = m_pAnchor;
    bool asChild = false;
    bool last = false;
    // Before is rewritten in the same way as in InsertTemplatePage.
    if (m_pAnchor && m_nPlacement == Before) {
        if (m_pAnchor->GetPreviousSibling()) {
            reference = static_cast<WebTree*>(m_pAnchor->GetPreviousSibling());
        } else {
            WebTree* parent = static_cast<WebTree*>(m_pAnchor->GetParent());
            reference = parent && parent->GetParent() ? parent : nullptr;
            asChild = reference != nullptr;
        }
    } else if (m_pAnchor && m_nPlacement == ChildOf) {
        asChild = true;
        last = true;
    }
    // The page starts on the master of the page it is placed by; the
    // Background page's list then gives it its own stack.
    Spread* master = nullptr;
    // A null anchor or a node that is not a document page fails the cast, and the document's first
    // master is used; the master stays null only if the document has none.
    if (auto* page = dynamic_cast<WebSiteDocPage*>(m_pAnchor))
        master = FirstMasterOf(m_pDocument->FindSpreadForSitePage(page));
    if (!master && m_pDocument->GetMasterSpreadCount() > 0)
        master = m_pDocument->GetMasterSpread(0);
    // The smart pointer keeps the command alive after it has run, because the new node is read
    // from it below.
    Kernel::CPtr<AddWebPageCmd> add(
        new AddWebPageCmd(*m_pDocument, master, nullptr, reference, asChild, source, last, copyHtml));
    const int before = m_pDocument->GetPageCount();
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(add.get()));
    if (m_pDocument->GetPageCount() > before)
        m_pNewNode = add->GetNode();
}

// Writes only what differs from the page. The alignment is just recorded in the caller's command,
// while a new size runs at once as a command of its own in the transaction.
void WebPageAppearanceDlg::Apply(CmdTransaction& transaction, Spread* spread, WebPagePropertiesCmd& command)
{
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (!properties || !m_pDocument)
        return;
    if (m_nAlignment != properties->GetCentre())
        command.SetCentring(m_nAlignment);
    const CSize size = spread->GetFirstPageSize();
    if (m_nWidth != size.cx || m_nHeight != size.cy)
        transaction.DoDocumentCmd(new ChangePageSizeCmd(m_pDocument, spread, m_nWidth, m_nHeight));
}
