/*
 * Runs the logo dialog: it lists logo templates, opens the selected one as a document owned by the
 * dialog, and shows its pages as cells. Selecting a template leads through OnTemplateSelected to
 * LoadTemplate, which refills the colour sets and the pages and then recolours. Recolour changes
 * the open template itself and restarts the page pictures, which are drawn one after another, each
 * finished cell starting the next. OnOK gathers the chosen spread, scheme and identifier; the
 * spread belongs to the template, so the caller must use it while the dialog still holds that
 * document.
 */
#include "wizard/InsertLogoDlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTimerEvent>
#include <QToolButton>

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/templates/WizardCategoryHelper.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/visitors/EffectsVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "settings/AppAttributesMgr.h"
#include "ui/controls/SchemeCombo.h"
#include "ui/previews/DocumentSpreadCell.h"

namespace {

// Milliseconds between the checks in timerEvent that decide when the first template is loaded.
constexpr int kLoadTimer = 200;
constexpr int kAllSchemeParts = 7;
constexpr int kEffectResolution = 96;
constexpr int kMinGridWidth = 120;
constexpr UINT kZoomInPicture = 19023;
constexpr UINT kZoomOutPicture = 19025;
constexpr UINT kUsers = 6864;
// What the template cells are made with: their file's stored preview.
constexpr int kCellOwnerValue = 1;

bool IsBlankPage(const CString& name)
{
    return name.ToQString().compare(QLatin1String("___blank"), Qt::CaseInsensitive) == 0;
}

} // namespace

InsertLogoDlg::InsertLogoDlg(DornelDoc* site, const CString& registryKey, QWidget* parent)
    : VUIResizeDlg(IDD, parent), m_pSite(site), m_strRegistryKey(registryKey)
{
    setObjectName(QStringLiteral("InsertLogoDlg"));
    setWindowTitle(tr("Insert Logo"));
}

InsertLogoDlg::~InsertLogoDlg() = default;

// Builds the controls at a fixed 700 x 460 layout, connects them, fills the template grid, and
// only then registers the resizing rules and restores the remembered rectangle. No template is
// opened here; a timer leaves that until the dialog is visible.
BOOL InsertLogoDlg::OnInitDialog()
{
    resize(700, 460);
    m_pApply = new QCheckBox(tr("&Apply color set:"), this);
    m_pApply->setObjectName(QString::number(IDC_APPLY_SCHEME));
    m_pApply->setGeometry(400, 10, 120, 26);
    m_pApply->setChecked(true);
    m_pSchemes = new SchemeCombo(this);
    m_pSchemes->setObjectName(QString::number(IDC_SCHEME));
    m_pSchemes->setGeometry(520, 10, 170, 26);
    m_pPrompt = new QLabel(tr("Select a design from the list below then select a variation:"), this);
    m_pPrompt->setGeometry(10, 12, 380, 22);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter = splitter;
    splitter->setObjectName(QString::number(IDC_SPLITTER));
    splitter->setChildrenCollapsible(false);
    splitter->setGeometry(10, 44, 680, 350);
    // Both grids are children of the splitter, which lays them out in the order they are made:
    // templates left, pages right.
    m_pDocumentGrid = new VorelUiGdi::CGridCategoryCtrl(splitter);
    m_pDocumentGrid->setObjectName(QString::number(IDC_DOCUMENT_GRID));
    m_pDocumentGrid->setMinimumWidth(kMinGridWidth);
    m_pDocumentGrid->SetCellSize(m_nCellSize, m_nCellSize);
    m_pDocumentGrid->SetNotifyHandler(
        [this](VorelUiGdi::CGridCategoryCtrl&, const VorelUiGdi::CGridCategoryCtrl::Notify& notify) -> long {
            // One click may report both codes; OnTemplateSelected ignores a path that is already
            // loaded, so the template is not opened twice.
            if (notify.code == VorelUiGdi::CGridCategoryCtrl::GCN_SELCHANGE ||
                notify.code == VorelUiGdi::CGridCategoryCtrl::GCN_CELLCLICK)
                OnTemplateSelected();
            return 0;
        });
    m_pPagesGrid = new VorelUiGdi::CGridCategoryCtrl(splitter);
    m_pPagesGrid->setObjectName(QString::number(IDC_PAGES_GRID));
    m_pPagesGrid->setMinimumWidth(kMinGridWidth);
    m_pPagesGrid->SetCellSize(m_nCellSize, m_nCellSize);
    // A page activated (double-clicked) is chosen at once.
    m_pPagesGrid->SetNotifyHandler(
        [this](VorelUiGdi::CGridCategoryCtrl&, const VorelUiGdi::CGridCategoryCtrl::Notify& notify) -> long {
            // The cast keeps a double-click that hit no page cell from closing the dialog.
            if (notify.code == VorelUiGdi::CGridCategoryCtrl::GCN_DBLCLK &&
                dynamic_cast<DocTemplateSpreadCell*>(notify.pCell))
                OnOK();
            return 0;
        });
    splitter->setSizes({220, 460});

    auto* zoomOut = new QToolButton(this);
    zoomOut->setObjectName(QString::number(IDC_ZOOM_OUT));
    zoomOut->setIcon(QIcon(QStringLiteral(":/pictures/%1.png").arg(kZoomOutPicture)));
    zoomOut->setGeometry(10, 414, 28, 28);
    m_pZoom = new QSlider(Qt::Horizontal, this);
    m_pZoom->setObjectName(QString::number(IDC_ZOOM));
    m_pZoom->setRange(kMinCell, kMaxCell);
    m_pZoom->setValue(kDefaultCell);
    m_pZoom->setTickPosition(QSlider::TicksBelow);
    m_pZoom->setTickInterval(kDefaultCell - kMinCell);
    m_pZoom->setGeometry(42, 418, 150, 24);
    auto* zoomIn = new QToolButton(this);
    zoomIn->setObjectName(QString::number(IDC_ZOOM_IN));
    zoomIn->setToolTip(tr("Zoom In"));
    zoomIn->setIcon(QIcon(QStringLiteral(":/pictures/%1.png").arg(kZoomInPicture)));
    zoomIn->setGeometry(196, 414, 28, 28);
    m_pOpen = new QPushButton(tr("Open"), this);
    m_pOpen->setObjectName(QString::number(IDOK));
    m_pOpen->setDefault(true);
    m_pOpen->setGeometry(530, 414, 75, 28);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QString::number(IDCANCEL));
    cancel->setGeometry(615, 414, 75, 28);

    connect(m_pOpen, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { OnZoomIn(); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { OnZoomOut(); });
    connect(m_pZoom, &QSlider::valueChanged, this, [this](int value) { SetCellSize(value); });
    // QAbstractButton's clicked signal comes from the user, not from setChecked, so the changes
    // FillSchemeCombo makes to the box do not overwrite the user's remembered choice.
    connect(m_pApply, &QCheckBox::clicked, this, [this] { OnApplySchemeChanged(); });
    // QComboBox's activated signal is likewise not sent by setCurrentIndex; LoadTemplate recolours
    // once itself after the combo is filled.
    connect(m_pSchemes, &QComboBox::activated, this, [this] { Recolour(); });
    connect(splitter, &QSplitter::splitterMoved, this, [this](int position) { OnSplitterMoved(position); });

    m_pApply->setEnabled(false);
    m_pSchemes->setEnabled(false);
    FillDocumentGrid();
    // If the site was itself opened from a listed template, timerEvent selects that one instead of
    // the first.
    if (m_pSite)
        m_strPreselected = m_pSite->GetPathName();
    SetCellSize(kDefaultCell);

    RzAddControl(m_pApply, RzMoveX);
    RzAddControl(m_pSchemes, RzMoveX);
    RzAddControl(splitter, RzSize);
    for (QWidget* control : std::initializer_list<QWidget*>{zoomOut, m_pZoom, zoomIn})
        RzAddControl(control, RzMoveY);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pOpen, cancel})
        RzAddControl(control, RzMove);
    // The starting places must be taken before the remembered rectangle is applied, because
    // PlaceSchemeControls measures growth and drag from this first layout.
    m_applyStart = m_pApply->geometry();
    m_schemesStart = m_pSchemes->geometry();
    m_nStartWidth = width();
    m_nSplitterPosition = splitter->sizes().value(0, -1);
    // Where the last dialog of the run was closed.
    if (s_rememberedRect.isValid())
        setGeometry(s_rememberedRect);

    // With nothing to choose, just Cancel stays usable; the colour set's check box was disabled
    // above.
    if (m_entries.empty()) {
        for (QWidget* control : std::initializer_list<QWidget*>{m_pDocumentGrid, m_pPagesGrid, zoomIn,
                                                                zoomOut, m_pSchemes, m_pZoom, m_pOpen})
            control->setEnabled(false);
    } else {
        m_nTimer = startTimer(kLoadTimer);
    }
    return TRUE;
}

QRect InsertLogoDlg::s_rememberedRect;

// Sums the handle's movements: going from 220 to 250 adds 30 to the shift. A last position of -1
// means none is known, so that first move only records where the handle is.
void InsertLogoDlg::OnSplitterMoved(int position)
{
    if (m_nSplitterPosition >= 0)
        m_nSplitterShift += position - m_nSplitterPosition;
    m_nSplitterPosition = position;
    PlaceSchemeControls();
}

void InsertLogoDlg::OnSize(int width, int height)
{
    // The base class moves the controls by their rules first; PlaceSchemeControls then puts the
    // colour-set controls at their final place.
    VUIResizeDlg::OnSize(width, height);
    // A resize moves the handle without a drag.
    if (m_pSplitter)
        m_nSplitterPosition = m_pSplitter->sizes().value(0, -1);
    PlaceSchemeControls();
}

void InsertLogoDlg::PlaceSchemeControls()
{
    // A resize can arrive while OnInitDialog is still building, before the controls or the
    // starting width exist.
    if (!m_pApply || !m_pSchemes || m_nStartWidth <= 0)
        return;
    // Where the resizing rules put them, moved by the drag, but never past
    // the dialog's margins.
    const int dx = width() - m_nStartWidth;
    // At the starting layout the combo ends at 689 in a width of 700, so the margin is 10. If the
    // dialog grows to 800, dx is 100, the right limit is 800 - 10 - 1 - 789 = 0 and the left limit
    // is 10 - 500 = -490. The controls can thus move left of their resized place but not right of
    // it. Just the local shift is limited; m_nSplitterShift keeps the full drag, so dragging back
    // retraces it.
    const int margin = m_nStartWidth - 1 - m_schemesStart.right();
    int shift = m_nSplitterShift;
    shift = std::min(shift, width() - margin - 1 - (m_schemesStart.right() + dx));
    shift = std::max(shift, margin - (m_applyStart.left() + dx));
    m_pApply->move(m_applyStart.topLeft() + QPoint(dx + shift, 0));
    m_pSchemes->move(m_schemesStart.topLeft() + QPoint(dx + shift, 0));
    // The prompt ends one margin before the check box, and shrinks to nothing when the box is
    // dragged over it.
    if (m_pPrompt)
        m_pPrompt->setFixedWidth(std::max(0, m_pApply->x() - m_pPrompt->x() - margin));
}

void InsertLogoDlg::OnCancel()
{
    s_rememberedRect = geometry();
    VUIResizeDlg::OnCancel();
}

// Lists the files of the registered folder first, then the catalogue's categories marked as logos.
// m_entries is filled in the same order as the cells, so its front is the first template in the
// grid.
void InsertLogoDlg::FillDocumentGrid()
{
    m_pCatalogue = std::make_unique<WizardCategoryHelper>(m_strRegistryKey, true);
    m_pCatalogue->Populate();
    m_entries.clear();
    m_pDocumentGrid->RemoveAll();
    auto addCategory = [this](const QString& name, std::vector<TemplateEntry> templates) {
        // A category without templates gets no section heading.
        if (templates.empty())
            return;
        // By name, as the cells show it, letter case counting.
        std::sort(templates.begin(), templates.end(), [](const TemplateEntry& a, const TemplateEntry& b) {
            return a.title.ToQString() < b.title.ToQString();
        });
        const int section = m_pDocumentGrid->AddSection(name);
        for (const TemplateEntry& entry : templates) {
            m_pDocumentGrid->AddCell(section, new DocumentSpreadCell(entry.path.ToQString(), entry.title.ToQString(),
                                                                     kCellOwnerValue));
            m_entries.push_back(entry);
        }
        m_pDocumentGrid->SetSectionState(section, VorelUiGdi::CGridCategoryCtrl::kExpanded);
    };
    std::vector<TemplateEntry> users;
    // These files have no identifier, so choosing one leaves GetChosenIdentifier empty.
    for (const CString& file : m_pCatalogue->GetRegisteredFolderFiles())
        users.push_back({file, CString(QFileInfo(file.ToQString()).completeBaseName()), CString()});
    addCategory(LoadResString(kUsers).ToQString(), users);
    for (const auto& category : m_pCatalogue->GetRootEntries()) {
        if (!category->m_bLogo)
            continue;
        std::vector<TemplateEntry> templates;
        // m_templateNames is read at every file's index and so must be as long as m_files; m_guids
        // may be shorter, and the missing identifiers are left empty.
        for (std::size_t i = 0; i < category->m_files.size(); ++i)
            templates.push_back({category->m_files[i], category->m_templateNames[i],
                                 i < category->m_guids.size() ? category->m_guids[i] : CString()});
        addCategory(category->m_strName.ToQString(), templates);
    }
}

// Ignores letter case and returns the first match. The pointer leads into m_entries and is valid
// until FillDocumentGrid clears that list.
const InsertLogoDlg::TemplateEntry* InsertLogoDlg::FindEntry(const CString& path) const
{
    for (const TemplateEntry& entry : m_entries)
        if (entry.path.ToQString().compare(path.ToQString(), Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

bool InsertLogoDlg::SelectTemplate(const CString& path)
{
    int section = -1, index = -1;
    if (!DocumentSpreadCell::FindInGrid(*m_pDocumentGrid, path.ToQString(), section, index))
        return false;
    m_pDocumentGrid->SelectCell(section, index);
    // Called directly so that the result does not depend on the grid sending a notification; if it
    // did send one, the path check makes this call do nothing.
    OnTemplateSelected();
    // A template that failed to open leaves the former path in place, so the comparison gives
    // false.
    return m_strLoadedPath.ToQString().compare(path.ToQString(), Qt::CaseInsensitive) == 0;
}

void InsertLogoDlg::timerEvent(QTimerEvent* event)
{
    // The first template is loaded once the previews begun are read.
    if (event->timerId() != m_nTimer || !isVisible() || !DocumentSpreadCell::AreStartedPreviewsRead(*m_pDocumentGrid))
        return;
    killTimer(m_nTimer);
    // Cleared before a template is selected, since LoadTemplate kills whatever timer is still
    // recorded here.
    m_nTimer = 0;
    if (!m_strLoadedPath.IsEmpty() || m_entries.empty())
        return;
    // Falls back to the first template if the site's path is not in the grid or does not open.
    if (m_strPreselected.IsEmpty() || !SelectTemplate(m_strPreselected))
        SelectTemplate(m_entries.front().path);
    m_strPreselected.Empty();
}

void InsertLogoDlg::OnTemplateSelected()
{
    const auto* cell = dynamic_cast<const DocumentSpreadCell*>(m_pDocumentGrid->GetSelectedCell());
    if (!cell)
        return;
    const CString path(cell->GetPath());
    if (path.ToQString().compare(m_strLoadedPath.ToQString(), Qt::CaseInsensitive) != 0)
        LoadTemplate(path);
}

// A template may carry a wizard document, and then its pages are the ones offered. A template must
// be loaded before this is called.
DornelDoc& InsertLogoDlg::PagesSource() const
{
    return m_pTemplate->GetWizardDocument() ? *m_pTemplate->GetWizardDocument() : *m_pTemplate;
}

bool InsertLogoDlg::LoadTemplate(const CString& path)
{
    // An explicit load replaces the delayed first one, and the timer stays stopped even if the
    // file does not open.
    if (m_nTimer) {
        killTimer(m_nTimer);
        m_nTimer = 0;
    }
    auto document = std::make_unique<DornelDoc>();
    // Set before opening, so that they already hold while the document loads.
    document->SetQuiet(true);
    document->SuspendBackgroundWork(true, true, true);
    if (!document->OnOpenDocument(path))
        return false;
    // The new document has opened, so the old one may go. The cells go first because they refer to
    // spreads of the old document.
    m_cells.clear();
    m_pPagesGrid->RemoveAll();
    m_pTemplate = std::move(document);
    m_strLoadedPath = path;
    m_bTemplateReady = false;
    // Recolour needs the two fills done before it: it reads the combo's scheme and starts the
    // pictures of the new page cells.
    FillSchemeCombo();
    FillPagesGrid();
    Recolour();
    m_bTemplateReady = true;
    return true;
}

void InsertLogoDlg::FillSchemeCombo()
{
    // The combo is emptied before the list that holds its schemes, as it was given bare pointers
    // to them.
    m_pSchemes->clear();
    m_comboSchemes.clear();
    if (!m_pTemplate) {
        m_pApply->setChecked(false);
        m_pApply->setEnabled(false);
        m_pSchemes->setEnabled(false);
        return;
    }
    if (m_pTemplate->GetSchemes().empty()) {
        m_bColourSetForcedOff = true;
        // Remembers a ticked box before clearing it. Over several templates without schemes the
        // box is already clear, and the "or" keeps the remembered tick. The next template with
        // schemes ticks the box again, while a box the user cleared stays clear.
        m_bApplyColourSet = m_bApplyColourSet || m_pApply->isChecked();
        m_pApply->setChecked(false);
        m_pApply->setEnabled(false);
        m_pSchemes->setEnabled(false);
        return;
    }
    if (m_bColourSetForcedOff) {
        m_pApply->setChecked(m_bApplyColourSet);
        m_bColourSetForcedOff = false;
    }
    m_pApply->setEnabled(true);
    m_pSchemes->setEnabled(m_pApply->isChecked());
    // Preselects the template's own scheme by name, or else the one named in the settings; if
    // neither is in the list, the first entry is taken.
    CString wanted;
    if (ColourScheme* own = m_pTemplate->GetColourScheme())
        wanted = own->GetName();
    else if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"Colour Scheme"), wanted);
    int chosen = -1;
    for (const auto& scheme : m_pTemplate->GetSchemes()) {
        if (!scheme)
            continue;
        // Null schemes are skipped, so the list's indexes match the combo's and the size gives the
        // index just added.
        m_comboSchemes.push_back(scheme);
        m_pSchemes->AddScheme(scheme.get());
        if (chosen < 0 && scheme->GetName() == wanted)
            chosen = int(m_comboSchemes.size()) - 1;
    }
    m_pSchemes->setCurrentIndex(std::max(0, chosen));
}

void InsertLogoDlg::FillPagesGrid()
{
    m_cells.clear();
    m_pPagesGrid->RemoveAll();
    if (!m_pTemplate)
        return;
    DornelDoc& source = PagesSource();
    const int section = m_pPagesGrid->AddSection(tr("Pages"));
    for (int i = 0; i < source.GetSpreadCount(); ++i) {
        Spread* spread = source.GetSpread(i);
        const WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
        const CString label = properties ? properties->GetPageName() : CString();
        if (!spread || IsBlankPage(label))
            continue;
        // Each cell keeps its spread: blank pages get none, so cell numbers
        // are not spread numbers.
        auto* cell = new DocTemplateSpreadCell(spread, this, false, 1);
        cell->SetName(label.ToQString());
        m_pPagesGrid->AddCell(section, cell);
        m_cells.push_back(cell);
        // Spread 0 is preselected if it has a cell; when it is blank, nothing is selected here.
        if (i == 0)
            m_pPagesGrid->SelectCell(section, int(m_cells.size()) - 1);
    }
}

std::vector<DocTemplateSpreadCell*> InsertLogoDlg::GetPageCells() const
{
    return m_cells;
}

void InsertLogoDlg::SelectPageCell(int index)
{
    // An index out of range clears the selection, not just -1. Section 0 is the single section
    // FillPagesGrid adds.
    if (index < 0 || index >= int(m_cells.size()))
        m_pPagesGrid->ClearSelection();
    else
        m_pPagesGrid->SelectCell(0, index);
}

// Drawings under way show the old colours, so all are stopped and marked stale before the first
// new one starts.
void InsertLogoDlg::RedrawPageCells()
{
    for (DocTemplateSpreadCell* cell : m_cells) {
        cell->StopRender();
        cell->MarkStale();
        cell->Invalidate();
    }
    RenderNextPageCell();
}

// Being queued, the call looks through m_cells when it runs, so it works on the cells present by
// then, and Qt drops it if the dialog has gone. It starts the first cell that still needs drawing
// and returns; the chain ends when none does.
void InsertLogoDlg::RenderNextPageCell()
{
    // One page at a time, after the events waiting now.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (DocTemplateSpreadCell* cell : m_cells)
                if (cell->NeedsRender()) {
                    cell->StartRender();
                    return;
                }
        },
        Qt::QueuedConnection);
}

void InsertLogoDlg::OnSpreadCellRendered(DocTemplateSpreadCell*)
{
    RenderNextPageCell();
}

void InsertLogoDlg::OnApplySchemeChanged()
{
    m_bApplyColourSet = m_pApply->isChecked();
    m_pSchemes->setEnabled(m_pApply->isChecked());
    Recolour();
}

void InsertLogoDlg::Recolour()
{
    if (!m_pTemplate)
        return;
    ColourScheme* scheme = nullptr;
    // With the box cleared, the previews take the site's own scheme instead, as the logo would
    // look there.
    if (m_pApply->isChecked() && m_pSchemes->currentIndex() >= 0)
        scheme = m_pSchemes->GetScheme(m_pSchemes->currentIndex());
    else if (m_pSite)
        scheme = m_pSite->GetColourScheme();
    if (scheme) {
        // The scheme is copied: applying it must not touch the combo's own.
        const Kernel::CPtr<ColourScheme> copy(scheme->Clone());
        m_pTemplate->ApplyColourScheme(*copy, kAllSchemeParts);
        // The wizard document has to be coloured too, since the pages shown may be its own.
        if (DornelDoc* wizard = m_pTemplate->GetWizardDocument())
            wizard->ApplyColourScheme(*copy, kAllSchemeParts);
    }
    EffectsVisitor effects(kEffectResolution, true);
    // Runs after the colours are applied and before the cells are redrawn, so the new pictures
    // include its work.
    effects.VisitDocument(m_pTemplate.get());
    RedrawPageCells();
}

void InsertLogoDlg::SetCellSize(int size)
{
    // Limits the size to 50 to 450, then snaps: 97 becomes 100, while 94 and 105 stay.
    size = std::clamp(size, kMinCell, kMaxCell);
    if (size >= 95 && size <= 104)
        size = kDefaultCell;
    m_nCellSize = size;
    if (m_pZoom && m_pZoom->value() != size) {
        // The slider is corrected after a snap, say from 97 to 100. Without the blocker its
        // valueChanged signal would call this method again.
        const QSignalBlocker quiet(m_pZoom);
        m_pZoom->setValue(size);
    }
    if (m_pPagesGrid)
        m_pPagesGrid->SetCellSize(size, size);
    // The pages' pictures are drawn once at their full size and scaled to
    // the cells; the templates' chosen one stays in view.
    if (m_pDocumentGrid) {
        m_pDocumentGrid->SetCellSize(size, size);
        int section = -1, index = -1;
        // Selecting the cell again costs no reload while its template is the loaded one.
        if (m_pDocumentGrid->GetSelectedCell(section, index))
            m_pDocumentGrid->SelectCell(section, index);
    }
}

void InsertLogoDlg::OnZoomIn()
{
    // Near the top the step is cut short: 440 goes to 450. A step can also land in the snapping
    // range, as 76 plus 20 gives 96 and so 100.
    SetCellSize(std::min(kMaxCell, m_nCellSize + kZoomStep));
}

void InsertLogoDlg::OnZoomOut()
{
    // Below 70 a full step would pass the minimum, so 60 goes straight to 50.
    SetCellSize(m_nCellSize >= kMinCell + kZoomStep ? m_nCellSize - kZoomStep : kMinCell);
}

// Collects the results before the dialog ends. Without a selected page the chosen spread is null.
void InsertLogoDlg::OnOK()
{
    m_pChosenSpread = nullptr;
    if (auto* current = dynamic_cast<DocTemplateSpreadCell*>(m_pPagesGrid->GetSelectedCell()))
        m_pChosenSpread = current->GetSpread();
    m_pChosenScheme.Reset();
    // The combo is enabled only while the box is ticked and the template has schemes, so this one
    // test covers both. The scheme is cloned so that the result does not depend on the combo's
    // entry.
    if (m_pSchemes->isEnabled() && m_pSchemes->currentIndex() >= 0)
        if (ColourScheme* scheme = m_pSchemes->GetScheme(m_pSchemes->currentIndex()))
            m_pChosenScheme = scheme->Clone();
    const TemplateEntry* entry = FindEntry(m_strLoadedPath);
    // A template loaded by a path that is not in the list has no entry and gives an empty
    // identifier.
    m_strChosenIdentifier = entry ? entry->identifier : CString();
    s_rememberedRect = geometry();
    EndDialog(IDOK);
}
