/*
 * Shows a catalogue of templates in one grid and the pages of the loaded template in the other,
 * then makes a new site or adds pages to the active one. Selecting a template opens it as a
 * private document, whose pages become tickable cells drawn one after another through the event
 * queue. The ticks and the scheme or master choice are read only on OK, while that document is
 * still loaded. Closing stores zoom-independent layout in statics and releases the template, so
 * results must be taken from the created site and not from the template.
 */
#include "wizard/WebNewSiteDlg.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTimerEvent>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <set>

#include "commands/CmdTransaction.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "commands/pages/InsertTemplateCmd.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "document/templates/TemplateFolders.h"
#include "document/templates/WizardCategoryHelper.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/visitors/EffectsVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "settings/AppAttributesMgr.h"
#include "settings/AppColourSchemeTable.h"
#include "ui/controls/SchemeCombo.h"
#include "ui/previews/DocumentSpreadCell.h"
#include "wizard/IStartupWizardHost.h"

// These three statics outlive the dialog and are shared by both modes, so a zoom, an expanded
// category or a window position set in one mode also shows in the other.
int WebNewSiteDlg::s_nTemplateCellSize = WebNewSiteDlg::kPageCellSize;
std::map<QString, bool> WebNewSiteDlg::s_expanded;
// A default QRect is not valid, which is how OnInitDialog knows that no dialog has closed yet and
// keeps its own size.
QRect WebNewSiteDlg::s_rect;

namespace {

constexpr int kLoadTimer = 1;
// Milliseconds between tries: the timer repeats until timerEvent finds the dialog visible and the
// previews read.
constexpr int kLoadDelay = 200;
constexpr int kAllSchemeParts = 7;
constexpr LONG kHintGeneratedObjects = 21;
constexpr int kEffectResolution = 96;
// Both the smallest width of either grid and the starting width of the narrower one.
constexpr int kMinGridWidth = 200;
constexpr UINT kSelectAllPicture = 15223;
constexpr UINT kDeselectAllPicture = 15222;
constexpr UINT kZoomInPicture = 19023;
constexpr UINT kZoomOutPicture = 19025;
constexpr int kCellOwnerValue = 1;

// Case is ignored, so "___BLANK" counts as well. FillPagesGrid treats such a page differently in
// the two modes.
bool IsBlankPage(const CString& name)
{
    return name.ToQString().compare(QLatin1String("___blank"), Qt::CaseInsensitive) == 0;
}

QIcon Picture(UINT id)
{
    return QIcon(QStringLiteral(":/pictures/%1.png").arg(id));
}

// Turns a spread pointer into a position that can be used in another document with the same spread
// order. It gives -1 for a spread that the document does not hold, a value that CreateSite's loop
// over spreads never reaches.
int SpreadIndex(DornelDoc& document, const Spread* spread)
{
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (document.GetSpread(i) == spread)
            return i;
    return -1;
}

// The site's pages, depth first from the first node.
void CollectPages(WebTree* node, std::vector<WebSiteDocPage*>& pages)
{
    // The start node itself is not collected, and a null node adds nothing. For a root with
    // children A and B, where A has a child A1, the order is A, A1, B.
    for (Tree* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        if (auto* page = dynamic_cast<WebSiteDocPage*>(child))
            pages.push_back(page);
        // The descent also goes through children that are not pages themselves, so pages below
        // them are still found. A child that is no WebTree becomes null here and ends its branch.
        CollectPages(dynamic_cast<WebTree*>(child), pages);
    }
}

} // namespace

// Only stores its arguments; the controls stay null until OnInitDialog. The host is kept by
// reference and the active site as a plain pointer, so both must outlive the dialog.
WebNewSiteDlg::WebNewSiteDlg(const CString& folderKey, Mode mode, IStartupWizardHost& host, QWidget* parent,
                             DornelDoc* active)
    : VUIResizeDlg(IDD, parent), m_strFolderKey(folderKey), m_nMode(mode), m_host(host), m_pActive(active)
{
    setObjectName(QStringLiteral("WebNewSiteDlg"));
    setWindowTitle(mode == NewSite ? tr("Create New Site From Template") : tr("Add New Page From Template"));
}

WebNewSiteDlg::~WebNewSiteDlg()
{
    // The child grids still exist at this point, because QWidget deletes its children after this
    // body has run. After Close this is a second release, which finds nothing left to do.
    ReleaseTemplate();
}

// Limits the value to 100..450 first, then pulls values near the page cell size onto it: 183 gives
// 180, 186 stays 186, and 500 gives 450.
int WebNewSiteDlg::SnapZoom(int value)
{
    value = std::clamp(value, int(kMinZoom), int(kMaxZoom));
    return value >= 175 && value <= 184 ? kPageCellSize : value;
}

BOOL WebNewSiteDlg::OnInitDialog()
{
    resize(760, 520);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QString::number(IDC_SPLITTER));
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setGeometry(10, 10, 740, 420);
    m_pDocumentGrid = new VorelUiGdi::CGridCategoryCtrl(m_pSplitter);
    m_pDocumentGrid->setObjectName(QString::number(IDC_DOCUMENT_GRID));
    m_pDocumentGrid->setMinimumWidth(kMinGridWidth);
    // Starts from the static size, so the zoom of the last dialog carries over; the slider below
    // is set to the same value.
    m_pDocumentGrid->SetCellSize(s_nTemplateCellSize, s_nTemplateCellSize);
    m_pDocumentGrid->SetNotifyHandler([this](VorelUiGdi::CGridCategoryCtrl&,
                                             const VorelUiGdi::CGridCategoryCtrl::Notify& notify) {
        return OnDocumentGridNotify(notify.code, notify.section, notify.cell);
    });
    m_pPagesGrid = new VorelUiGdi::CGridCategoryCtrl(m_pSplitter);
    m_pPagesGrid->setObjectName(QString::number(IDC_PAGES_GRID));
    m_pPagesGrid->setMinimumWidth(kMinGridWidth);
    m_pPagesGrid->SetCellSize(kPageCellSize, kPageCellSize);
    // A click on a page ticks it or takes its tick away.
    m_pPagesGrid->SetNotifyHandler(
        [](VorelUiGdi::CGridCategoryCtrl&, const VorelUiGdi::CGridCategoryCtrl::Notify& notify) -> long {
            if (notify.code == VorelUiGdi::CGridCategoryCtrl::GCN_CELLCLICK)
                if (auto* cell = dynamic_cast<DocTemplateSpreadCell*>(notify.pCell))
                    cell->OnLButtonDown();
            return 0;
        });
    // Extra width goes to the templates when making a site and to the pages when adding some. The
    // starting sizes set further down favour the same side.
    m_pSplitter->setStretchFactor(0, m_nMode == NewSite ? 1 : 0);
    m_pSplitter->setStretchFactor(1, m_nMode == NewSite ? 0 : 1);

    auto* zoomOut = new QToolButton(this);
    zoomOut->setObjectName(QString::number(IDC_ZOOM_OUT));
    zoomOut->setIcon(Picture(kZoomOutPicture));
    zoomOut->setGeometry(10, 440, 28, 28);
    m_pZoom = new QSlider(Qt::Horizontal, this);
    m_pZoom->setObjectName(QString::number(IDC_ZOOM));
    m_pZoom->setRange(kMinZoom, kMaxZoom);
    m_pZoom->setTickPosition(QSlider::TicksBelow);
    // The interval is 80, so the ticks fall on 100, 180, 260 and so on, and the second one marks
    // the size that SnapZoom snaps to.
    m_pZoom->setTickInterval(kPageCellSize - kMinZoom);
    m_pZoom->setValue(s_nTemplateCellSize);
    m_pZoom->setGeometry(42, 444, 150, 24);
    auto* zoomIn = new QToolButton(this);
    zoomIn->setObjectName(QString::number(IDC_ZOOM_IN));
    zoomIn->setIcon(Picture(kZoomInPicture));
    zoomIn->setGeometry(196, 440, 28, 28);
    auto* selectAll = new QToolButton(this);
    selectAll->setObjectName(QString::number(IDC_SELECT_ALL));
    selectAll->setText(tr("Select All"));
    selectAll->setToolTip(tr("Select All"));
    selectAll->setIcon(Picture(kSelectAllPicture));
    selectAll->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    selectAll->setGeometry(240, 440, 100, 28);
    auto* deselectAll = new QToolButton(this);
    deselectAll->setObjectName(QString::number(IDC_DESELECT_ALL));
    deselectAll->setText(tr("Deselect All"));
    deselectAll->setToolTip(tr("Deselect All"));
    deselectAll->setIcon(Picture(kDeselectAllPicture));
    deselectAll->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    deselectAll->setGeometry(344, 440, 110, 28);

    m_pMasterChoice = new QComboBox(this);
    m_pMasterChoice->setObjectName(QString::number(IDC_MASTER_CHOICE));
    // The order must match MasterMode, because the current index is compared with NoMaster and is
    // passed to InsertTemplateCmd as the mode.
    m_pMasterChoice->addItems({tr("Copy Master Page"), tr("Compare and Copy Master Page"), tr("No Master Page")});
    m_pMasterChoice->setCurrentIndex(CompareAndCopyMaster);
    m_pMasterChoice->setGeometry(470, 442, 280, 26);
    // The label and the scheme list take the same place as the master choice; the mode decides
    // below which of them is visible.
    auto* schemeLabel = new QLabel(tr("Color Scheme:"), this);
    schemeLabel->setObjectName(QString::number(IDC_SCHEME_LABEL));
    schemeLabel->setGeometry(470, 444, 90, 24);
    m_pSchemes = new SchemeCombo(this);
    m_pSchemes->setObjectName(QString::number(IDC_SCHEME));
    m_pSchemes->setGeometry(560, 442, 190, 26);

    auto* open = new QPushButton(tr("Open"), this);
    open->setObjectName(QString::number(IDOK));
    open->setDefault(true);
    open->setGeometry(590, 482, 75, 28);
    m_pOpen = open;
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QString::number(IDCANCEL));
    cancel->setGeometry(675, 482, 75, 28);

    connect(open, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { OnZoomIn(); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { OnZoomOut(); });
    // Connected after the first setValue, so building the slider does not run SetZoom.
    connect(m_pZoom, &QSlider::valueChanged, this, [this](int value) { SetZoom(value); });
    connect(selectAll, &QToolButton::clicked, this, [this] { SelectAllPages(true); });
    connect(deselectAll, &QToolButton::clicked, this, [this] { SelectAllPages(false); });
    // QComboBox emits activated only when the user picks an entry. FillSchemeCombo can therefore
    // refill the list and set its index without applying a scheme to the template.
    connect(m_pSchemes, &QComboBox::activated, this, [this] { OnSchemeChanged(); });
    connect(m_pMasterChoice, &QComboBox::activated, this, [this] { OnMasterChoice(); });

    // 1. The templates, and the one the active site was made from.
    FillDocumentGrid();
    // Only remembered here; timerEvent selects it once the dialog is visible.
    if (m_pActive)
        m_strPreselected = TemplateFolders::GetTemplatePath(*m_pActive);
    // 2. The schemes, the remembered one chosen.
    if (m_nMode == NewSite) {
        CString name;
        if (AppAttributesMgr* settings = GetAppAttributes())
            settings->Get(CString(u"Colour Scheme"), name);
        AppColourSchemeTable& table = GetAppColourSchemeTable();
        // A negative index, for a name that is not found, becomes 0, so the first scheme of the
        // table is taken.
        const int index = std::max(0, table.FindByName(name));
        // This choice lasts until a template is loaded that has a scheme of its own, since
        // LoadTemplate then replaces it.
        if (ColourScheme* scheme = table.GetAt(index))
            m_pChosenScheme = scheme->Clone();
        FillSchemeCombo();
    }
    // 3. The controls of the other mode are hidden.
    m_pMasterChoice->setVisible(m_nMode == TemplatePage);
    schemeLabel->setVisible(m_nMode == NewSite);
    m_pSchemes->setVisible(m_nMode == NewSite);
    // 4. Resizing: the grids grow, the rows below move with the edges.
    RzAddControl(m_pSplitter, RzSize);
    for (QWidget* control : std::initializer_list<QWidget*>{zoomOut, m_pZoom, zoomIn, selectAll, deselectAll})
        RzAddControl(control, RzMoveY);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pMasterChoice, schemeLabel, m_pSchemes})
        RzAddControl(control, RzMoveY);
    for (QWidget* control : std::initializer_list<QWidget*>{open, cancel})
        RzAddControl(control, RzMove);
    // The handle takes part of the splitter's width, so it is taken off before the rest is shared:
    // the narrower grid gets 200 and the other what remains.
    const int total = m_pSplitter->width() - m_pSplitter->handleWidth();
    m_pSplitter->setSizes(m_nMode == NewSite ? QList<int>{total - kMinGridWidth, kMinGridWidth}
                                             : QList<int>{kMinGridWidth, total - kMinGridWidth});
    // Comes after the controls are registered for resizing, while they still stand as laid out for
    // 760 by 520.
    if (s_rect.isValid())
        setGeometry(s_rect);
    // 5. Loading waits until the dialog shows.
    if (m_entries.empty())
        EnableControls(false);
    else
        m_nTimer = startTimer(kLoadDelay);
    return TRUE;
}

void WebNewSiteDlg::EnableControls(bool enable)
{
    // Only direct children are touched; the grids follow because Qt disables the children of a
    // disabled splitter. Cancel is recognised by its object name, the number of IDCANCEL, and
    // stays usable so that the dialog can be left.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->objectName() != QString::number(IDCANCEL))
            control->setEnabled(enable);
}

// Builds the left grid and m_entries together from the user's own templates and then the
// catalogue's categories. The cells carry only path and title, so FindEntry is the way back from a
// path to the category key and folder.
void WebNewSiteDlg::FillDocumentGrid()
{
    m_pCatalogue = std::make_unique<WizardCategoryHelper>(m_strFolderKey, true);
    m_pCatalogue->Populate();
    m_entries.clear();
    m_pDocumentGrid->RemoveAll();
    // Takes the templates by value because it sorts them. An empty category gets no section.
    auto addCategory = [this](const QString& name, std::vector<TemplateEntry> templates) {
        if (templates.empty())
            return;
        std::sort(templates.begin(), templates.end(), [](const TemplateEntry& a, const TemplateEntry& b) {
            return a.title.ToQString().compare(b.title.ToQString(), Qt::CaseInsensitive) < 0;
        });
        const int section = m_pDocumentGrid->AddSection(name);
        for (const TemplateEntry& entry : templates) {
            m_pDocumentGrid->AddCell(section, new DocumentSpreadCell(entry.path.ToQString(), entry.title.ToQString(),
                                                                     kCellOwnerValue));
            // Entries are added in the same order as the cells, so the front entry is the first
            // template shown; timerEvent relies on this for its fallback.
            m_entries.push_back(entry);
        }
        // The state is looked up by the displayed name, and a category not seen before starts
        // expanded.
        const auto remembered = s_expanded.find(name);
        const bool expanded = remembered == s_expanded.end() || remembered->second;
        m_pDocumentGrid->SetSectionState(section, expanded ? VorelUiGdi::CGridCategoryCtrl::kExpanded : 0);
    };
    std::vector<TemplateEntry> users;
    // Of the registered folder's files, only those with the extension from the string resource are
    // offered, whatever its case. The title drops just the last suffix, so "shop.blue.x" shows as
    // "shop.blue".
    for (const CString& file : m_pCatalogue->GetRegisteredFolderFiles())
        if (file.ToQString().endsWith(QStringLiteral(".%1").arg(LoadResStringWithPlaceholders(2379).ToQString()),
                                      Qt::CaseInsensitive))
            users.push_back({file, CString(QFileInfo(file.ToQString()).completeBaseName()), CString(u"USER_TEMPL"),
                             m_pCatalogue->GetRegisteredFolder()});
    addCategory(tr("Users"), users);
    for (const auto& category : m_pCatalogue->GetRootEntries()) {
        std::vector<TemplateEntry> templates;
        // The four lists of a category run in parallel: index i must mean the same template in
        // each, and the number of files sets the length.
        for (std::size_t i = 0; i < category->m_files.size(); ++i)
            templates.push_back({category->m_files[i], category->m_templateNames[i], category->m_folderKeys[i],
                                 category->m_folderPaths[i]});
        addCategory(category->m_strName.ToQString(), templates);
    }
}

long WebNewSiteDlg::OnDocumentGridNotify(int code, int section, int index)
{
    using Grid = VorelUiGdi::CGridCategoryCtrl;
    // One mouse click may report both codes; OnTemplateSelected skips a path that is already
    // loaded, so the template is not opened twice.
    if (code == Grid::GCN_SELCHANGE || code == Grid::GCN_CELLCLICK)
        OnTemplateSelected();
    else if (code == Grid::GCN_DBLCLK && m_nMode == NewSite &&
             dynamic_cast<DocumentSpreadCell*>(m_pDocumentGrid->GetCell(section, index)))
        OnOK();
    return 0;
}

// Compares paths without regard to case and returns the first match or null. The pointer leads
// into m_entries and is good only until FillDocumentGrid runs again.
const WebNewSiteDlg::TemplateEntry* WebNewSiteDlg::FindEntry(const CString& path) const
{
    for (const TemplateEntry& entry : m_entries)
        if (entry.path.ToQString().compare(path.ToQString(), Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

bool WebNewSiteDlg::FindCell(const CString& path, int& section, int& index) const
{
    return DocumentSpreadCell::FindInGrid(*m_pDocumentGrid, path.ToQString(), section, index) != nullptr;
}

bool WebNewSiteDlg::SelectTemplate(const CString& path)
{
    int section = -1, index = -1;
    if (!FindCell(path, section, index))
        return false;
    // The flag is added to the present state, so other state bits of the section are kept while it
    // opens to show the cell.
    m_pDocumentGrid->SetSectionState(section, m_pDocumentGrid->GetSectionState(section) |
                                                  VorelUiGdi::CGridCategoryCtrl::kExpanded);
    m_pDocumentGrid->SelectCell(section, index);
    // Called directly so that loading does not depend on SelectCell sending a notification; if it
    // did send one, the path check makes this call do nothing.
    OnTemplateSelected();
    // Reports whether the template is really loaded: after a failed open the loaded path is empty
    // and the result is false.
    return m_strLoadedPath.ToQString().compare(path.ToQString(), Qt::CaseInsensitive) == 0;
}

void WebNewSiteDlg::timerEvent(QTimerEvent* event)
{
    // Returning without stopping the timer means another try 200 ms later.
    if (event->timerId() != m_nTimer || !isVisible())
        return;
    // The templates' own previews are read first.
    if (!DocumentSpreadCell::AreStartedPreviewsRead(*m_pDocumentGrid))
        return;
    killTimer(m_nTimer);
    m_nTimer = 0;
    // A template the user has already picked is not replaced by the preselected one.
    if (!m_strLoadedPath.IsEmpty())
        return;
    // The first entry is used when there is no preselected template, when it has no cell in the
    // grid, or when it could not be opened.
    if (m_strPreselected.IsEmpty() || !SelectTemplate(m_strPreselected))
        if (!m_entries.empty())
            SelectTemplate(m_entries.front().path);
}

void WebNewSiteDlg::OnTemplateSelected()
{
    const auto* cell = dynamic_cast<const DocumentSpreadCell*>(m_pDocumentGrid->GetSelectedCell());
    if (!cell)
        return;
    const CString path(cell->GetPath());
    // Without this check, clicking the selected template again would reload it and reset the page
    // ticks.
    if (path.ToQString().compare(m_strLoadedPath.ToQString(), Qt::CaseInsensitive) != 0)
        LoadTemplate(path);
}

void WebNewSiteDlg::ReleaseTemplate()
{
    // The order matters: m_cells holds plain pointers to cells that the grid is about to drop, and
    // the cells refer to spreads of the template, so the document goes last. The grid is null if
    // the dialog was never initialised.
    m_cells.clear();
    if (m_pPagesGrid)
        m_pPagesGrid->RemoveAll();
    m_pTemplate.reset();
    m_strLoadedPath.Empty();
}

// Replaces the loaded template. The old one is released before the new one is opened, so a failure
// leaves no template, an empty page grid and an OK button that does nothing. The path must not be
// a reference to m_strLoadedPath, which the release empties.
bool WebNewSiteDlg::LoadTemplate(const CString& path)
{
    // A load from elsewhere makes the delayed first load needless.
    if (m_nTimer) {
        killTimer(m_nTimer);
        m_nTimer = 0;
    }
    ReleaseTemplate();
    auto document = std::make_unique<DornelDoc>();
    // Both settings must be in place before the document is opened, so that they already hold
    // during loading.
    document->SetQuiet(true);
    document->SuspendBackgroundWork(true, true, true);
    if (!document->OnOpenDocument(path))
        return false;
    m_pTemplate = std::move(document);
    m_strLoadedPath = path;
    if (m_nMode == NewSite) {
        // Each template starts in its own scheme.
        if (ColourScheme* own = m_pTemplate->GetColourScheme())
            m_pChosenScheme = own->Clone();
    } else if (m_pActive && m_pActive->GetColourScheme()) {
        m_pTemplate->ApplyColourScheme(*m_pActive->GetColourScheme(), kAllSchemeParts);
    }
    // Runs after the chosen scheme is set, because the list selects its entry by that scheme's
    // name.
    if (m_nMode == NewSite)
        FillSchemeCombo();
    EffectsVisitor effects(kEffectResolution, false);
    effects.VisitDocument(m_pTemplate.get());
    FillPagesGrid();
    return true;
}

// Lists the template's schemes first and the application's after them. With two in the template,
// entries 0 and 1 are its own and the table starts at 2. m_comboSchemes keeps a reference to each
// scheme, as the combo is given plain pointers.
void WebNewSiteDlg::FillSchemeCombo()
{
    m_pSchemes->clear();
    m_comboSchemes.clear();
    if (m_pTemplate)
        for (const auto& scheme : m_pTemplate->GetSchemes())
            if (scheme)
                m_comboSchemes.push_back(scheme);
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    for (int i = 0; i < table.GetCount(); ++i)
        m_comboSchemes.emplace_back(table.GetAt(i));
    int chosen = -1;
    for (std::size_t i = 0; i < m_comboSchemes.size(); ++i) {
        m_pSchemes->AddScheme(m_comboSchemes[i].get());
        // The first match by name wins, so a scheme of the template comes before an application
        // scheme of the same name. With no match, entry 0 is shown.
        if (chosen < 0 && m_pChosenScheme &&
            m_comboSchemes[i]->GetName().ToQString().compare(m_pChosenScheme->GetName().ToQString(),
                                                              Qt::CaseInsensitive) == 0)
            chosen = int(i);
    }
    m_pSchemes->setCurrentIndex(std::max(0, chosen));
}

void WebNewSiteDlg::FillPagesGrid()
{
    m_cells.clear();
    m_pPagesGrid->RemoveAll();
    if (!m_pTemplate)
        return;
    // Pages come from the wizard document if the template has one. CreateSite and InsertPages make
    // the same choice and must go on doing so, because they look up the cells' spreads and nodes
    // in that document.
    DornelDoc& source = m_pTemplate->GetWizardDocument() ? *m_pTemplate->GetWizardDocument() : *m_pTemplate;
    std::vector<WebSiteDocPage*> pages;
    if (WebSiteProperties* site = source.GetWebSiteProperties())
        CollectPages(site->GetRoot(), pages);
    const int section = m_pPagesGrid->AddSection(tr("Pages"));
    // Page backgrounds are left out only in template-page mode with NoMaster chosen.
    const bool masters = m_nMode == NewSite || m_pMasterChoice->currentIndex() != NoMaster;
    for (WebSiteDocPage* node : pages) {
        Spread* spread = source.FindSpreadForSitePage(node);
        WebPageProperties* properties = node->GetPageProperties();
        // A node without a spread or without properties cannot be drawn or named and gets no cell.
        if (!spread || !properties)
            continue;
        // The blank page is offered only when adding pages, where it is the one ticked at first.
        // In a new site it has no cell, so CreateSite does not count it among the pages to keep.
        const bool blank = IsBlankPage(properties->GetPageName());
        if (blank && m_nMode == NewSite)
            continue;
        auto* cell = new DocTemplateSpreadCell(spread, this, false, kCellOwnerValue);
        cell->SetName(blank ? tr("Blank Page") : properties->GetPageName().ToQString());
        // For a new site each spread carries its own default for the tick.
        cell->SetTicked(m_nMode == NewSite ? spread->GetIncludeByDefault() : blank);
        cell->SetDrawBackgrounds(masters);
        m_pPagesGrid->AddCell(section, cell);
        m_cells.push_back({cell, node});
    }
    // Starts the chain of drawing: each finished cell calls OnSpreadCellRendered, which asks for
    // the next, until no cell needs a picture.
    RenderNextPageCell();
}

std::vector<DocTemplateSpreadCell*> WebNewSiteDlg::GetPageCells() const
{
    std::vector<DocTemplateSpreadCell*> cells;
    for (const PageCell& cell : m_cells)
        cells.push_back(cell.cell);
    return cells;
}

void WebNewSiteDlg::RenderNextPageCell()
{
    // One page at a time, so that the dialog answers between them; the
    // cells are looked up again, as a template may have gone meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (const PageCell& cell : m_cells)
                if (cell.cell->NeedsRender()) {
                    cell.cell->StopRender();
                    cell.cell->StartRender();
                    return;
                }
        },
        Qt::QueuedConnection);
}

void WebNewSiteDlg::OnSpreadCellRendered(DocTemplateSpreadCell*)
{
    // The next drawing is queued, so it does not start inside the finished cell's own callback.
    RenderNextPageCell();
}

// Draws the existing cells anew and keeps their ticks, whereas FillPagesGrid would set the ticks
// back to their defaults.
void WebNewSiteDlg::RedrawPageCells()
{
    const bool masters = m_nMode == NewSite || m_pMasterChoice->currentIndex() != NoMaster;
    for (const PageCell& cell : m_cells) {
        // Drawing stops before the cell's settings change, so no picture is begun with the old
        // ones and finished with the new.
        cell.cell->StopRender();
        cell.cell->SetDrawBackgrounds(masters);
        cell.cell->MarkStale();
        cell.cell->Invalidate();
    }
    RenderNextPageCell();
}

void WebNewSiteDlg::OnSchemeChanged()
{
    ColourScheme* scheme = m_pSchemes->GetScheme(m_pSchemes->currentIndex());
    if (!scheme || !m_pTemplate)
        return;
    // The copy is independent of the list, so it survives the next refill and can be applied to
    // the new site in CreateSite.
    m_pChosenScheme = scheme->Clone();
    m_pTemplate->ApplyColourScheme(*m_pChosenScheme, kAllSchemeParts);
    // The cells draw the wizard document's pages where there is one, so it needs the scheme as
    // well as the template.
    if (DornelDoc* wizard = m_pTemplate->GetWizardDocument())
        wizard->ApplyColourScheme(*m_pChosenScheme, kAllSchemeParts);
    m_pTemplate->UpdateAllViews(nullptr, kHintGeneratedObjects, nullptr);
    EffectsVisitor effects(kEffectResolution, true);
    effects.VisitDocument(m_pTemplate.get());
    RedrawPageCells();
}

void WebNewSiteDlg::OnMasterChoice()
{
    // The choice changes only whether backgrounds are drawn, so the two copying modes look alike
    // here; InsertPages reads the exact mode later.
    RedrawPageCells();
}

void WebNewSiteDlg::SelectAllPages(bool selected)
{
    for (const PageCell& cell : m_cells) {
        cell.cell->SetTicked(selected);
        cell.cell->Invalidate();
    }
}

void WebNewSiteDlg::SetZoom(int value)
{
    const int snapped = SnapZoom(value);
    s_nTemplateCellSize = snapped;
    if (m_pZoom && m_pZoom->value() != snapped) {
        // Putting the slider on the snapped value would emit valueChanged and enter SetZoom again.
        // Dragging to 183 thus moves it quietly to 180.
        const QSignalBlocker quiet(m_pZoom);
        m_pZoom->setValue(snapped);
    }
    if (m_pDocumentGrid)
        m_pDocumentGrid->SetCellSize(snapped, snapped);
}

void WebNewSiteDlg::OnZoomIn()
{
    // The step of 20 is wider than the snap range, so the buttons cannot get stuck at 180: from
    // there they go to 200 or 160. Near the ends they stop at the limit, for example 440 goes to
    // 450.
    SetZoom(std::min(int(kMaxZoom), s_nTemplateCellSize + kZoomStep));
}

void WebNewSiteDlg::OnZoomOut()
{
    SetZoom(std::max(int(kMinZoom), s_nTemplateCellSize - kZoomStep));
}

CString WebNewSiteDlg::MakeTemplateReference(const TemplateEntry& entry)
{
    QString rest = entry.path.ToQString();
    const QString prefix = entry.pathPrefix.ToQString();
    // With key "USER_TEMPL", folder "D:/Own/" and path "d:/own/Shop/a.x" the result is
    // "USER_TEMPL%Shop/a.x". A path outside the folder is kept whole after the "%".
    if (!prefix.isEmpty() && rest.startsWith(prefix, Qt::CaseInsensitive))
        rest = rest.mid(prefix.size());
    return entry.categoryKey + CString(u"%") + CString(rest);
}

// Has the host make a site from the template's file, then removes the pages that were not chosen.
// The loaded template serves only to work out which those are.
bool WebNewSiteDlg::CreateSite()
{
    const TemplateEntry* entry = FindEntry(m_strLoadedPath);
    DornelDoc* site = m_host.NewSiteFromTemplate(m_strLoadedPath);
    if (!site || !entry)
        return false;
    site->GetKeyValues().m_strLastInitTemplate = MakeTemplateReference(*entry);
    site->GetKeyValues().m_bIsTemplateDocument = false;
    DornelDoc& source = m_pTemplate->GetWizardDocument() ? *m_pTemplate->GetWizardDocument() : *m_pTemplate;
    // The pages to keep, by their place among the template's spreads.
    std::set<int> kept;
    for (const PageCell& cell : m_cells)
        if (cell.cell->IsTicked())
            kept.insert(SpreadIndex(source, cell.cell->GetSpread()));
    // Nothing ticked means that the pages shown in the grid are kept, not that the site ends up
    // empty.
    if (kept.empty())
        for (const PageCell& cell : m_cells)
            kept.insert(SpreadIndex(source, cell.cell->GetSpread()));
    WebSiteProperties* properties = site->GetWebSiteProperties();
    // Counts down because a deletion moves the later spreads. With five spreads and {0, 2} kept,
    // it visits 4, 3 and 1; counting up, deleting 1 would bring spread 2 to a position already
    // passed.
    for (int i = site->GetSpreadCount() - 1; i >= 0; --i) {
        if (kept.count(i))
            continue;
        Spread* spread = site->GetSpread(i);
        WebSiteDocPage* node = properties ? properties->FindPageNode(spread->GetPageProperties()) : nullptr;
        // A spread that has no page node in the site is left in place.
        if (!node)
            continue;
        Kernel::CPtr<DeleteWebPageCmd> remove(new DeleteWebPageCmd(*site, node, nullptr, true));
        remove->Do();
    }
    EffectsVisitor effects(kEffectResolution, true);
    effects.VisitDocument(site);
    // The scheme picked in the dialog was applied only to the loaded template, so the site needs
    // it applied here.
    if (m_pChosenScheme)
        site->ApplyColourScheme(*m_pChosenScheme, kAllSchemeParts);
    site->UpdateAllViews(nullptr, kHintGeneratedObjects, nullptr);
    // Made as the template gives it, the site starts unchanged, as a new
    // empty site does.
    site->ClearUndoHistory();
    site->RememberSavedCmdPosition();
    // Set only on success. The dialog does not delete the site, and the pointer stays readable
    // after Close.
    m_pCreated = site;
    return true;
}

// Collects the chosen nodes into one command for the active site. Without an active site or a
// template it returns false and the dialog stays open.
bool WebNewSiteDlg::InsertPages()
{
    if (!m_pActive || !m_pTemplate)
        return false;
    const TemplateEntry* entry = FindEntry(m_strLoadedPath);
    DornelDoc& source = m_pTemplate->GetWizardDocument() ? *m_pTemplate->GetWizardDocument() : *m_pTemplate;
    Kernel::CPtr<InsertTemplateCmd> insert(new InsertTemplateCmd(&source, m_pActive));
    if (entry) {
        insert->SetStripPrefix(entry->pathPrefix);
        insert->SetCategory(entry->categoryKey);
    }
    insert->SetMasterMode(m_pMasterChoice->currentIndex());
    // An empty grid offers nothing to tick, so the source's pages are all handed over; otherwise
    // the ticks decide.
    if (m_cells.empty()) {
        std::vector<WebSiteDocPage*> pages;
        if (WebSiteProperties* site = source.GetWebSiteProperties())
            CollectPages(site->GetRoot(), pages);
        for (WebSiteDocPage* node : pages)
            insert->AddPage(node);
    } else {
        for (const PageCell& cell : m_cells)
            if (cell.cell->IsTicked())
                insert->AddPage(cell.node);
    }
    CmdTransaction transaction(m_pActive, CString());
    transaction.DoDocumentCmd(insert);
    return true;
}

void WebNewSiteDlg::OnOK()
{
    // The flag stops a second OK, such as a double click on a template, from starting the work
    // again while it is still running.
    if (!m_pTemplate || m_bInOK)
        return;
    m_bInOK = true;
    setEnabled(false);
    const bool done = m_nMode == NewSite ? CreateSite() : InsertPages();
    setEnabled(true);
    m_bInOK = false;
    // After a failure the dialog is enabled again and keeps its template, so another choice can be
    // made.
    if (!done)
        return;
    // Comes after the work, which needs the template that Close releases.
    Close();
    EndDialog(IDOK);
}

void WebNewSiteDlg::OnCancel()
{
    // Cancelling also remembers the layout; only the template and its ticks are lost.
    Close();
    EndDialog(IDCANCEL);
}

void WebNewSiteDlg::Close()
{
    // Only sections of this catalogue are written, so names remembered from another catalogue keep
    // their state.
    for (int c = 0; c < m_pDocumentGrid->GetSectionCount(); ++c)
        s_expanded[m_pDocumentGrid->GetSectionName(c)] =
            (m_pDocumentGrid->GetSectionState(c) & VorelUiGdi::CGridCategoryCtrl::kExpanded) != 0;
    s_rect = geometry();
    ReleaseTemplate();
}
