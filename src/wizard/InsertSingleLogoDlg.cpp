/*
 * Drives the dialog from opening the design to handing back a chosen logo. OpenDesign fills the
 * variation list, OnInitDialog builds the widgets, and Populate colours the logos, fills the grid
 * and starts a thread that draws the thumbnails. That thread reports through OnObjectRendered,
 * which queues ShowThumbnail on the dialog's thread. Choosing a variation, recolouring and editing
 * parameters all work on the same logo objects the thread draws, so drawing is stopped before such
 * a change and started again afterwards. The position in the variation list serves as cell number,
 * thumbnail index and drawing index alike.
 */
#include "wizard/InsertSingleLogoDlg.h"

#include <QCheckBox>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/logo/ComposeTextVisitor.h"
#include "model/logo/LogoObject.h"
#include "model/logo/LogoVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/grids/CBitmapCell.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "ui/controls/ComboBoxWithReturn.h"
#include "ui/controls/SchemeCombo.h"
#include "ui/previews/DrawObjectPreviewThread.h"
#include "wizard/CLogoParamsChildDlg.h"
#include "wizard/CLogoParamsDlg.h"
#include "wizard/PanZoomDoPreviewWnd.h"

using VorelUiGdi::CBitmapCell;
using VorelUiGdi::CGridCategoryCtrl;

namespace {

constexpr UINT kFlashCaption = 3510;
constexpr UINT kDesigns = 5965;
constexpr UINT kZoomInTip = 6901;
constexpr UINT kZoomOutTip = 6902;
constexpr UINT kPlaceholderPicture = 15368;
// Each ApplyColourScheme call here passes this same value, so the early answer in DoModal colours
// a design the same way as the shown dialog.
constexpr int kAllSchemeParts = 7;
const char* const kZooms[] = {"25%", "50%", "75%", "100%", "150%", "200%", "400%", "800%"};

// The template's places, in pixels of the dialog's 445 by 264 units.
const QRect kVariationsRect(10, 11, 144, 375);
const QRect kApplyRect(162, 8, 130, 24);
const QRect kSchemeRect(296, 8, 240, 24);
const QRect kPreviewRect(162, 39, 322, 314);
const QRect kZoomOutRect(162, 359, 28, 24);
const QRect kZoomBoxRect(194, 359, 90, 24);
const QRect kZoomInRect(288, 359, 28, 24);
const QRect kParametersRect(493, 39, 164, 348);
const QRect kLineRect(10, 394, 648, 2);
// 445 units at 1.5 pixels give 667.5, rounded up to 668; 264 units at 5/3 give 440.
const QSize kDialogSize(668, 440);
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 26;
constexpr int kButtonTop = 404;
constexpr int kButtonGap = 8;
// The wide layout: the grid beside the preview, the bottom row raised.
constexpr int kPreviewGap = 5;
constexpr int kParametersGap = 10;
constexpr int kWideExtraWidth = 30;
constexpr int kWideLessHeight = 23;
constexpr int kWideButtonMargin = 15;

// The logo a variation spread holds first on its first layer.
LogoObject* FirstLogoOf(Spread* spread)
{
    // A null spread, a spread without layers and a first child of another type all end in null,
    // which makes OpenDesign pass over the spread.
    Layer* layer = spread ? spread->GetNextLayer() : nullptr;
    return layer ? dynamic_cast<LogoObject*>(layer->GetFirstChild()) : nullptr;
}

void Compose(LogoObject* logo)
{
    if (!logo)
        return;
    ComposeTextVisitor compose;
    compose.WalkGroup(logo);
}

void MoveBy(QWidget* widget, int dx, int dy)
{
    if (widget)
        widget->move(widget->pos() + QPoint(dx, dy));
}

} // namespace

InsertSingleLogoDlg::InsertSingleLogoDlg(const CString& designPath, ColourScheme* initialScheme, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strPath(designPath), m_pDocument(std::make_unique<DornelDoc>())
{
    setObjectName(QStringLiteral("InsertSingleLogoDlg"));
    setWindowTitle(tr("Insert Logo"));
    m_pDocument->SetQuiet(true);
    m_pDocument->SuspendBackgroundWork(true, true, true);
    // A copy: applying the set must not reach the caller's own.
    if (initialScheme)
        m_pInitialScheme = initialScheme->Clone();
}

InsertSingleLogoDlg::~InsertSingleLogoDlg()
{
    // The children go after this: their focus changes must not reach it.
    disconnect(qApp, nullptr, this, nullptr);
    // The thread was given the document and this dialog as its receiver, so it has to end while
    // both still exist.
    StopThread();
}

bool InsertSingleLogoDlg::OpenDesign()
{
    // DoModal and OnInitDialog both call this, so a second call must not load the file again.
    // After a failure the flag stays false and a later call tries once more.
    if (m_bOpened)
        return true;
    if (!m_pDocument->OnOpenDocument(m_strPath))
        return false;
    m_bOpened = true;
    m_variations.clear();
    // Spreads without a leading logo are left out, so variation and spread numbers can differ:
    // with logos on spreads 0 and 2 only, variation 1 is spread 2.
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
        if (LogoObject* logo = FirstLogoOf(m_pDocument->GetSpread(i)))
            m_variations.push_back({i, logo});
    // Kept at the same length as the variations, because both are indexed by the same number.
    m_thumbnails.assign(m_variations.size(), false);
    return true;
}

bool InsertSingleLogoDlg::HasNothingToChoose() const
{
    // The size test comes before front(), which needs a filled list. Before a successful
    // OpenDesign the answer is false.
    return m_bOpened && m_variations.size() == 1 && m_pDocument->GetSchemes().empty() &&
           !HasLogoParameters(m_variations.front().logo);
}

INT_PTR InsertSingleLogoDlg::DoModal()
{
    // A design without a variation has nothing to insert.
    if (!OpenDesign() || m_variations.empty())
        return IDCANCEL;
    // On this path no widgets are built and KeepChosenScheme does not run, so GetChosenScheme
    // gives null even when the caller passed a scheme.
    if (HasNothingToChoose()) {
        // The one variation is the result.
        if (m_pInitialScheme)
            m_pDocument->ApplyColourScheme(*m_pInitialScheme, kAllSchemeParts);
        m_pChosen = m_variations.front().logo;
        Compose(m_pChosen);
        return IDOK;
    }
    return VCResourceDialog::DoModal();
}

BOOL InsertSingleLogoDlg::OnInitDialog()
{
    if (!OpenDesign() || m_variations.empty())
        return FALSE;
    resize(kDialogSize);
    // This is the base colouring. When the design has sets, Populate(true) below applies the first
    // one over it, since the box starts ticked and the first entry is selected.
    if (m_pInitialScheme)
        m_pDocument->ApplyColourScheme(*m_pInitialScheme, kAllSchemeParts);

    m_pGrid = new CGridCategoryCtrl(this);
    m_pGrid->Create(this, kVariationsRect, IDC_VARIATIONS);
    m_pGrid->SetCellStyle(VorelUiGdi::CGridCategoryCell::kBitmapStyle);
    m_pGrid->SetCellSize(kCellSize, kCellSize);
    m_pGrid->AddSection(LoadResString(kDesigns).ToQString());
    m_pGrid->SetNotifyHandler([this](CGridCategoryCtrl& grid, const CGridCategoryCtrl::Notify& notify) -> long {
        if (notify.code != CGridCategoryCtrl::GCN_SELCHANGE || notify.section != 0)
            return 0;
        // Cells stand in the order of the variations.
        if (grid.GetCell(0, notify.cell))
            ChooseVariation(notify.cell);
        return 0;
    });

    m_pNoParameters = new QLabel(tr("No Parameters"), this);
    m_pNoParameters->setObjectName(QString::number(IDC_NO_PARAMETERS));
    m_pNoParameters->setGeometry(kParametersRect);
    m_pNoParameters->hide();
    m_pParameters = new CLogoParamsChildDlg(this, m_pDocument.get(), this);
    m_pParameters->setGeometry(kParametersRect);
    // Both widgets share one rectangle, so the stacking order decides that the label covers the
    // page when it is shown.
    m_pParameters->stackUnder(m_pNoParameters);

    m_pPreview = new PanZoomDoPreviewWnd(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setGeometry(kPreviewRect);
    m_pPreview->SetUpright(true);
    m_pPreview->Init();

    m_pZoomOut = new QToolButton(this);
    m_pZoomOut->setObjectName(QString::number(IDC_ZOOM_OUT));
    m_pZoomOut->setToolTip(LoadResString(kZoomOutTip).ToQString());
    m_pZoomOut->setIcon(CLogoParamsDlg::ZoomImage(1));
    m_pZoomOut->setAutoRaise(true);
    m_pZoomOut->setGeometry(kZoomOutRect);
    m_pZoomBox = new ComboBoxWithReturn(this);
    m_pZoomBox->setObjectName(QString::number(IDC_ZOOM));
    m_pZoomBox->setEditable(true);
    m_pZoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_pZoomBox->setGeometry(kZoomBoxRect);
    m_pZoomIn = new QToolButton(this);
    m_pZoomIn->setObjectName(QString::number(IDC_ZOOM_IN));
    m_pZoomIn->setToolTip(LoadResString(kZoomInTip).ToQString());
    m_pZoomIn->setIcon(CLogoParamsDlg::ZoomImage(0));
    m_pZoomIn->setAutoRaise(true);
    m_pZoomIn->setGeometry(kZoomInRect);

    m_pApply = new QCheckBox(tr("&Apply color set:"), this);
    m_pApply->setObjectName(QString::number(IDC_APPLY_SCHEME));
    m_pApply->setGeometry(kApplyRect);
    m_pApply->setChecked(true);
    m_pSchemes = new SchemeCombo(this);
    m_pSchemes->setObjectName(QString::number(IDC_SCHEME));
    m_pSchemes->setGeometry(kSchemeRect);

    m_pLine = new QFrame(this);
    m_pLine->setObjectName(QString::number(IDC_LINE));
    m_pLine->setFrameShape(QFrame::HLine);
    m_pLine->setFrameShadow(QFrame::Sunken);
    m_pLine->setGeometry(kLineRect);
    m_pOK = new QPushButton(tr("OK"), this);
    m_pOK->setObjectName(QString::number(IDOK));
    m_pOK->setDefault(true);
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pCancel->setObjectName(QString::number(IDCANCEL));
    const int right = kDialogSize.width() - kVariationsRect.left();
    m_pCancel->setGeometry(right - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    m_pOK->setGeometry(right - 2 * kButtonWidth - kButtonGap, kButtonTop, kButtonWidth, kButtonHeight);

    if (m_bFlashMode)
        setWindowTitle(LoadResString(kFlashCaption).ToQString());
    for (const char* zoom : kZooms)
        m_pZoomBox->addItem(QString::fromLatin1(zoom));
    // Null entries are skipped, so a combo index need not match the index in GetSchemes.
    // SelectedScheme therefore asks the combo for the scheme itself.
    for (const auto& scheme : m_pDocument->GetSchemes())
        if (scheme)
            m_pSchemes->AddScheme(scheme.get());
    if (m_pSchemes->count() > 0)
        m_pSchemes->setCurrentIndex(0);

    connect(m_pOK, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pZoomIn, &QToolButton::clicked, this, [this] {
        // Each click doubles the factor and SetZoom limits it: 100, 200, 400, 800, and then it
        // stays at 800 %.
        SetZoom(GetZoom() * 2);
        UpdateZoomText();
    });
    connect(m_pZoomOut, &QToolButton::clicked, this, [this] {
        SetZoom(GetZoom() * 0.5);
        UpdateZoomText();
    });
    connect(m_pZoomBox, &ComboBoxWithReturn::SelChange, this, [this] { ZoomFromText(m_pZoomBox->currentText()); });
    connect(m_pPreview, &PanZoomDoPreviewWnd::ZoomRequested, this, [this](double zoom) {
        SetZoom(zoom);
        UpdateZoomText();
    });
    // The thumbnails are drawn from the logos the parameters change: no
    // drawing while they are edited, and drawn again once editing ends.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        const auto inParameters = [this](QWidget* widget) {
            return widget && m_pParameters && m_pParameters->isAncestorOf(widget);
        };
        // A move between two fields of the page meets neither condition and leaves the thread
        // alone. The IsEnded test keeps the focus changes of a closing dialog from starting a new
        // drawing.
        if (inParameters(to) && !inParameters(from))
            StopThread();
        else if (inParameters(from) && !inParameters(to) && !IsEnded())
            Populate(false);
    });
    // Both signals come from user actions only, so the setChecked and setCurrentIndex calls above
    // would not trigger a recolouring.
    connect(m_pApply, &QCheckBox::clicked, this, [this] { OnColourSetChanged(); });
    connect(m_pSchemes, &QComboBox::activated, this, [this] { OnColourSetChanged(); });

    Populate(true);
    const bool hasSets = m_pSchemes->count() > 0;
    m_pApply->setEnabled(hasSets);
    m_pSchemes->setEnabled(hasSets && m_pApply->isChecked());

    const int n = int(m_variations.size());
    // One variation gives the compact layout, 2 to 8 keep the template and 9 or more get the wide
    // one.
    m_nLayout = n == 1 ? kCompact : (n > kWideAbove ? kWide : kTemplate);
    ArrangeLayout();
    return TRUE;
}

// Shifts the widgets from where they stand, so it must run once, after all of them have been
// created at their template places. A second run would shift and shrink everything again.
void InsertSingleLogoDlg::ArrangeLayout()
{
    // Direct children are enough, as nested widgets move along with their parent.
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_nLayout == kCompact) {
        // No grid: everything moves left by its width.
        const int shift = kVariationsRect.width();
        m_pGrid->hide();
        for (QWidget* child : children)
            if (child != m_pGrid)
                MoveBy(child, -shift, 0);
        resize(width() - shift, height());
        // The line was shifted with the others, so it is put back at 10 and sized to the new
        // width: 668 - 144 = 524, less 20 leaves 504.
        m_pLine->setGeometry(10, m_pLine->y(), width() - 20, m_pLine->height());
    } else if (m_nLayout == kWide) {
        // The grid as large as the preview, at its left; the preview and
        // the parameters move right of it.
        const QRect preview = m_pPreview->geometry();
        m_pGrid->setGeometry(kVariationsRect.left(), preview.top(), preview.width(), preview.height());
        // QRect::right() is the last pixel inside, hence the + 1. The grid covers 10 to 331, so
        // the preview starts at 332 + 5 = 337, a shift of 175 that the zoom controls share.
        const int previewLeft = m_pGrid->geometry().right() + 1 + kPreviewGap;
        const int previewShift = previewLeft - preview.left();
        for (QWidget* child : {static_cast<QWidget*>(m_pPreview), static_cast<QWidget*>(m_pZoomOut),
                               static_cast<QWidget*>(m_pZoomBox), static_cast<QWidget*>(m_pZoomIn)})
            MoveBy(child, previewShift, 0);
        // Taken after the preview has moved: it ends at 658, so the parameters start at 659 + 10 =
        // 669.
        const int parametersLeft = m_pPreview->geometry().right() + 1 + kParametersGap;
        const int parametersShift = parametersLeft - m_pParameters->x();
        MoveBy(m_pParameters, parametersShift, 0);
        MoveBy(m_pNoParameters, parametersShift, 0);
        // The parameters end at 832, which makes the dialog 833 + 30 = 863 wide and 440 - 23 = 417
        // high. The button and line positions below read the new width, so this has to come first.
        resize(m_pParameters->geometry().right() + 1 + kWideExtraWidth, height() - kWideLessHeight);
        const int buttonTop = m_pOK->y() - kWideLessHeight;
        const int right = width() - kWideButtonMargin;
        m_pCancel->move(right - kButtonWidth, buttonTop);
        m_pOK->move(right - 2 * kButtonWidth - kButtonGap, buttonTop);
        m_pApply->move(10, m_pApply->y());
        // Placed from the box's new position: 10 + 130 + 8 = 148.
        m_pSchemes->move(m_pApply->geometry().right() + 1 + kButtonGap, m_pSchemes->y());
        m_pLine->setGeometry(10, m_pLine->y() - kWideLessHeight, width() - 20, m_pLine->height());
    }
}

// Without a thread this does nothing, so callers need not check first. Thumbnails already queued
// for the dialog survive the stop and are still shown when its events run.
void InsertSingleLogoDlg::StopThread()
{
    // The lock is held during the wait, so OnObjectRendered, which runs on the thread's side, must
    // not take it; it only queues a call.
    std::lock_guard lock(m_lock);
    if (!m_pThread)
        return;
    m_pThread->Abort();
    // Abort only asks for the end; the object may go once the thread has really finished.
    m_pThread->WaitUntilFinished();
    m_pThread.reset();
}

void InsertSingleLogoDlg::WaitForThumbnails()
{
    {
        // Unlike StopThread this lets the drawing run to its end and keeps the thread object.
        std::lock_guard lock(m_lock);
        if (m_pThread)
            m_pThread->WaitUntilFinished();
    }
    // The thumbnails were posted to the dialog.
    QCoreApplication::sendPostedEvents(this);
}

// With initial set, rebuilds the cells, applies the colours and selects the first variation.
// Otherwise the selection stays, and the cells keep their old pictures until the new ones arrive.
void InsertSingleLogoDlg::Populate(bool initial)
{
    StopThread();
    if (initial) {
        while (m_pGrid->GetCellCount(0) > 0)
            m_pGrid->RemoveCell(0, 0);
        // The colours must be in the logos before the thread starts to draw them.
        ApplyScheme(SelectedScheme());
    }
    std::lock_guard lock(m_lock);
    m_pThread = std::make_unique<DrawObjectPreviewThread>(m_pDocument.get(), this);
    const QImage placeholder(QStringLiteral(":/pictures/%1.png").arg(kPlaceholderPicture));
    for (std::size_t i = 0; i < m_variations.size(); ++i) {
        // After the clearing above each variation gets a cell; on a redraw only missing ones are
        // added, for example at i = 3 when the grid holds 3 cells.
        if (initial || m_pGrid->GetCellCount(0) < int(i) + 1) {
            auto* cell = new CBitmapCell(false, false);
            cell->SetBitmap(placeholder);
            m_pGrid->AddCell(0, cell);
        }
        m_thumbnails[i] = false;
        // ShowThumbnail reads the reported index as a variation number, so the logos have to be
        // added in list order.
        m_pThread->AddObject(m_variations[i].logo);
    }
    if (initial && !m_variations.empty()) {
        if (VorelUiGdi::CGridCtrl* grid = m_pGrid->GetSectionGrid(0))
            grid->SelectItem(0);
        m_pChosen = m_variations.front().logo;
        m_pPreview->SetObject(m_pChosen);
        UpdateZoomText();
        FillParameters();
    }
    // Started last, because FillParameters above lays out the chosen logo's text and must not do
    // so while the thread draws it.
    m_pThread->Start();
}

void InsertSingleLogoDlg::OnObjectRendered(int index, VorelGDI::CLtBitmap* bitmap)
{
    // On the thread's side: the dialog's thread shows it.
    Kernel::CPtr<VorelGDI::CLtBitmap> kept(bitmap);
    QPointer<InsertSingleLogoDlg> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, index, kept] {
            // The QPointer turns null when the dialog is destroyed, and the captured CPtr holds
            // the bitmap until this call has run.
            if (self)
                self->ShowThumbnail(index, kept);
        },
        Qt::QueuedConnection);
}

void InsertSingleLogoDlg::ShowThumbnail(int variation, Kernel::CPtr<VorelGDI::CLtBitmap> bitmap)
{
    // The index and bitmap come from the drawing thread, so they are checked before they reach the
    // grid or the flags.
    if (!m_pGrid || variation < 0 || variation >= int(m_variations.size()) || !bitmap)
        return;
    if (auto* cell = dynamic_cast<CBitmapCell*>(m_pGrid->GetCell(0, variation))) {
        cell->SetBitmap(bitmap->GetImage());
        m_thumbnails[std::size_t(variation)] = true;
        m_pGrid->InvalidateCell(cell);
    }
}

bool InsertSingleLogoDlg::HasThumbnail(int variation) const
{
    return variation >= 0 && variation < int(m_thumbnails.size()) && m_thumbnails[variation];
}

void InsertSingleLogoDlg::ChooseVariation(int variation)
{
    if (variation < 0 || variation >= int(m_variations.size()))
        return;
    // Gathering the parameters lays the chosen logo's text out again: the
    // preview thread must not be drawing the variations meanwhile. What it
    // drew is shown; the variations are drawn again afterwards.
    bool drawing = false;
    {
        std::lock_guard lock(m_lock);
        drawing = m_pThread && m_pThread->IsExecuting();
    }
    if (drawing) {
        StopThread();
        // Shows what was queued before the stop. Populate(false) below clears the flags, and a
        // late picture must not set them again.
        QCoreApplication::sendPostedEvents(this);
    }
    {
        std::lock_guard lock(m_lock);
        m_pChosen = m_variations[std::size_t(variation)].logo;
    }
    m_pPreview->SetObject(m_pChosen);
    FillParameters();
    if (drawing)
        Populate(false);
    // Each newly chosen variation is shown at 100 %, whatever zoom the last one had.
    m_pPreview->SetZoom(1.0);
    m_pPreview->UpdateView();
    UpdateZoomText();
}

void InsertSingleLogoDlg::FillParameters()
{
    // Emptied before the null test, so without a chosen logo no old fields remain.
    m_pParameters->RemoveAll();
    if (!m_pChosen)
        return;
    LogoVisitor params(false);
    params.Visit(m_pChosen);
    for (const LogoParam& param : params.GetParams())
        m_pParameters->AddElement(param);
}

void InsertSingleLogoDlg::ParamsChanged()
{
    // Only the preview follows each edit. The thumbnails wait until the focus leaves the
    // parameters page, where the focusChanged handler calls Populate(false).
    if (m_pPreview)
        m_pPreview->SetObject(m_pChosen);
}

ColourScheme* InsertSingleLogoDlg::SelectedScheme() const
{
    // Null stands for an unticked box as well as for a combo without a selection; ApplyScheme then
    // falls back to the caller's scheme.
    if (!m_pApply || !m_pApply->isChecked() || !m_pSchemes || m_pSchemes->currentIndex() < 0)
        return nullptr;
    return m_pSchemes->GetScheme(m_pSchemes->currentIndex());
}

void InsertSingleLogoDlg::ApplyScheme(const ColourScheme* scheme)
{
    // The set, or with none the caller's scheme, copied into the design.
    const ColourScheme* source = scheme ? scheme : m_pInitialScheme.get();
    if (source) {
        const Kernel::CPtr<ColourScheme> copy(source->Clone());
        m_pDocument->ApplyColourScheme(*copy, kAllSchemeParts);
    }
    // All variations are composed, not just the chosen one, because each has a thumbnail to draw.
    for (const Variation& variation : m_variations)
        Compose(variation.logo);
}

void InsertSingleLogoDlg::OnColourSetChanged()
{
    // The thread draws the very logos that are recoloured below, so it has to end first;
    // Populate(false) starts a new one.
    StopThread();
    const bool hasSets = m_pSchemes->count() > 0;
    m_pSchemes->setEnabled(hasSets && m_pApply->isChecked());
    m_pApply->setEnabled(hasSets);
    ApplyScheme(SelectedScheme());
    // The pointer is unchanged, but the logo behind it has new colours, so the preview is given it
    // again.
    m_pPreview->SetObject(m_pChosen);
    Populate(false);
}

double InsertSingleLogoDlg::GetZoom() const
{
    return m_pPreview ? m_pPreview->GetZoom() : 1.0;
}

void InsertSingleLogoDlg::SetZoom(double zoom)
{
    if (!m_pPreview)
        return;
    m_pPreview->SetZoom(std::clamp(zoom, CLogoParamsDlg::kMinZoom, CLogoParamsDlg::kMaxZoom));
    m_pPreview->UpdateView();
}

void InsertSingleLogoDlg::ZoomFromText(const QString& text)
{
    // "150%" gives 150 and a factor of 1.5. The text is then rewritten from the real zoom, so an
    // entry of 2000 ends up as 800.
    SetZoom(CLogoParamsDlg::LeadingNumber(text) / 100.0);
    UpdateZoomText();
}

void InsertSingleLogoDlg::UpdateZoomText()
{
    if (!m_pZoomBox)
        return;
    // Setting the text must not send the combo's own signals, which could lead back into
    // ZoomFromText.
    const QSignalBlocker quiet(m_pZoomBox);
    // The cast cuts off fractions: a factor of 0.125 is shown as 12.
    m_pZoomBox->setEditText(QString::number(static_cast<int>(GetZoom() * 100)));
    m_pZoomBox->lineEdit()->selectAll();
}

void InsertSingleLogoDlg::KeepChosenScheme()
{
    // Reset first, so that no set from an earlier call remains when nothing is selected now.
    m_pChosenScheme.Reset();
    if (ColourScheme* scheme = SelectedScheme())
        m_pChosenScheme = scheme->Clone();
}

void InsertSingleLogoDlg::OnOK()
{
    // The selection is read from the widgets, so it is stored before the base class ends the
    // dialog.
    KeepChosenScheme();
    StopThread();
    VCResourceDialog::OnOK();
}

void InsertSingleLogoDlg::OnCancel()
{
    // The set is kept on Cancel too, and the chosen logo is not cleared, so a caller has to go by
    // the result of DoModal.
    KeepChosenScheme();
    StopThread();
    VCResourceDialog::OnCancel();
}
