/*
 * Runs a docked swatch panel: three target buttons (fill, line, text), four gallery buttons, a
 * grid of swatches and a tint box. A click in the grid travels from OnGridNotify through
 * OnSwatchChosen and FillOfItem to ApplyChosenFill, which shows the fill on the target's bar and
 * hands it to the main frame as a command message. m_nTarget and m_nGallery steer almost
 * everything: the gallery picks the table that RefillGrid shows, and the target picks the message
 * that is sent. Grid item 0 is the None cell, so table entry n sits at item n + 1 throughout. Two
 * flags break feedback loops: m_bSelecting while code moves the selection, and m_bAdding while the
 * panel announces its own additions. A view has to be activated before the panel reacts to hints
 * or takes target bars.
 */
#include "app/studio/CSwatchPropertiesDlg.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cstring>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "colour/PaletteFiles.h"
#include "colour/ui/ColourManager.h"
#include "dialogs/ObjectFill.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/FillBitmap.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/swatches/CDroppingFill.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/grids/CGridFillCell.h"
#include "platform/ui/grids/CGridFillCellNone.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "settings/AppAttributesMgr.h"
#include "settings/AppFillTables.h"
#include "settings/FillTable.h"
#include "settings/FillTableHint.h"
#include "settings/UpdateHint.h"
#include "ui/AppFillTableBitmap.h"
#include "ui/FillTableManager.h"
#include "ui/LayoutHelper.h"

IMPLEMENT_DYNCREATE(CSwatchPropertiesDlg, DNDockDialogSwatches)

using VorelUiGdi::CGridCtrl;
using VorelUiGdi::FlexiDlgButton;

namespace {

// The panel's notifications to the fill commands.
enum : UINT
{
    // These are notification codes passed to OnCmdMsg together with the panel's IDD; the drop and
    // drag codes carry a CDroppingFill in m_pData, the other three a bare fill.
    kNotifyDrop = 258,
    kNotifyDragCursor = 260,
    kNotifyObjectFill = 261,
    kNotifyLineColour = 262,
    kNotifyTextFill = 263,
};

// Hints the panel follows.
enum : int
{
    // OnHint tests incoming hints against these values, so they have to equal the numbers the
    // senders use. DeleteSwatch also sends kHintGallery itself.
    kHintSelection = 3,
    kHintObjects = 7,
    kHintSpread = 15,
    kHintSelectionChanged = 16,
    kHintFillTable = 19,
    kHintColourScheme = 21,
    kHintDocument = 22,
    kHintThirty = 30,
    kHintThirtyOne = 31,
    kHintPaletteManager = 66,
    kHintGallery = 70,
};

// The strings of the panel.
enum : UINT
{
    IDS_FILL = 1379,
    IDS_LINE = 1387,
    IDS_TEXT = 1393,
    IDS_PUBLICATION_PALETTE = 1383,
    IDS_PALETTE = 1382,
    IDS_GRADIENT = 1381,
    IDS_BITMAP = 1380,
    IDS_SCHEME_MANAGER = 1390,
    IDS_TINT = 27069,
    IDS_LINEAR = 3627,
    IDS_ELLIPTICAL = 2306,
    IDS_CONICAL = 1820,
    IDS_ADD_TO_PUBLICATION = 1082,
    IDS_ADD = 1075,
    IDS_DELETE = 1918,
    IDS_EDIT = 2217,
    IDS_ADD_CATEGORY = 1078,
    IDS_DELETE_CATEGORY = 1921,
    IDS_PALETTE_EXTENSION = 4391,
    IDS_DIRECTORIES = 4865,
    IDS_PALETTES_DIR = 4912,
};

constexpr int kButtonHeight = 28;
constexpr int kTargetWidth = 25;
constexpr int kSeparatorWidth = 4;
constexpr int kMenuButtonWidth = 34;
constexpr int kMargin = 4;
constexpr int kTintWidth = 51;
constexpr int kTintHeight = 18;
// Bitmap cells are never laid out smaller than this, whatever size is stored for the gallery.
constexpr int kMinimumBitmapSize = 32;
constexpr int kNoGallerySize = 16;
// Target bars and stored gradients share this rectangle, and OnControlRect and the gradient editor
// code convert to and from it. Changing it changes how existing gradients are scaled.
constexpr CRect kBarRect = kGalleryFillBox;

// A gallery's fill as the bars and the commands take fills: on the standard
// control rectangle, so that a gradient spans the whole swatch or object.
std::unique_ptr<VorelGDI::CFill> OnControlRect(const VorelGDI::CFill& fill)
{
    // The table's own fill must stay as it is, so the transform is applied to a clone that the
    // caller then owns.
    std::unique_ptr<VorelGDI::CFill> copy(fill.Clone());
    copy->Transform(V2DLtGeneral(VorelGDI::CFill::GetDefaultControlRect(), kBarRect));
    return copy;
}

// Row order is the target number: the constructor uses the row index for m_targets and
// ChooseTarget, and SetTargetBars and ApplyChosenFill rely on the same fill, line, text order.
struct TargetButton
{
    UINT id;
    int image;
    UINT tooltip;
};
constexpr TargetButton kTargetButtons[] = {
    {CSwatchPropertiesDlg::IDC_FILL, 0, IDS_FILL},
    {CSwatchPropertiesDlg::IDC_LINE, 1, IDS_LINE},
    {CSwatchPropertiesDlg::IDC_TEXT, 2, IDS_TEXT},
};

// Row order is the gallery number. ChooseGallery compares the row index with the gallery constant,
// and m_sizes is indexed the same way, so a row moved here would pair a button with another
// gallery's table and settings.
struct GalleryButton
{
    UINT id;
    int image;
    UINT tooltip;
    // True gives the button a separate menu part, whose press makes ChooseGallery open the
    // gallery's menu as well as show the gallery.
    bool menuPart;
    // The two keys name the settings under which this gallery's cell size and list flag are read
    // and written.
    const char16_t* sizeKey;
    const char16_t* listKey;
    int defaultSize;
};
// In gallery order: Publication Palette, Palette, Gradient, Bitmap.
constexpr GalleryButton kGalleryButtons[] = {
    {CSwatchPropertiesDlg::IDC_PUBLICATION, 5, IDS_PUBLICATION_PALETTE, false, u"SwatchUsedSize",
     u"SwatchUsedList", 19},
    {CSwatchPropertiesDlg::IDC_PALETTE, 3, IDS_PALETTE, true, u"SwatchPaletteSize", u"SwatchPaletteList", 19},
    {CSwatchPropertiesDlg::IDC_GRADIENT, 4, IDS_GRADIENT, true, u"SwatchGradientSize", u"SwatchGradientList",
     19},
    {CSwatchPropertiesDlg::IDC_BITMAP, 6, IDS_BITMAP, true, u"SwatchBitmapSize", u"SwatchBitmapList", 32},
};

bool IsSchemeColour(const VorelGDI::CColour& colour)
{
    // The class is recognised by its run-time name, so only that exact class matches; a class
    // derived from it would count as an ordinary colour.
    return std::strcmp(colour.GetRuntimeClass()->m_lpszClassName, "SchemeColour") == 0;
}

} // namespace

CSwatchPropertiesDlg::CSwatchPropertiesDlg()
    : DNDockDialogSwatches(IDD), m_pPalette(std::make_unique<FillTable>()),
      m_pNoneFill(std::make_unique<VorelGDI::CFillNone>())
{
    setObjectName(QStringLiteral("CSwatchPropertiesDlg"));
    // The defaults go in before ReadSettings runs at the end of the constructor, so they are the
    // starting values it works from.
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        m_sizes[i] = {kGalleryButtons[i].defaultSize, false};
    // The built-in name is the fallback; a stored "Default Palette" setting is read over it. The
    // file itself is not loaded here but when the palette gallery is first shown.
    m_strPaletteName = CString(u"Standard RGB.plt");
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"Default Palette"), m_strPaletteName);
    m_strPaletteFolder = VCAppUserFile::GetUserRegFolder(
        LoadResString(IDS_DIRECTORIES), LoadResString(IDS_PALETTES_DIR), CString(u"Palettes"));
    // Needs m_strPaletteFolder, so it has to follow the line that sets the folder.
    ListPaletteNames();

    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const TargetButton& row = kTargetButtons[i];
        auto* button = new FlexiDlgButton(FlexiDlgButton::StylePlain, this);
        button->Create(this, QRect(), row.id);
        button->SetVCImage(GetButtonStrip(), row.image);
        button->SetTooltips(row.tooltip);
        button->setText(DialogText(row.tooltip).left(1));
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            // The panel counts fill, line, text as 0, 1, 2 while the view counts fill, text, line,
            // so the table swaps the last two: line, 1 here, becomes 2 in the view.
            ChooseTarget(int(i));
            // The view keeps the target the Colour panel shows too.
            static constexpr int kViewTargets[] = {0, 2, 1};
            // The view is told only when its target differs, which avoids a needless change and
            // whatever notice it would give. A view that is not an IDornelView is left alone.
            if (auto* view = dynamic_cast<IDornelView*>(m_pView); view && view->GetColourTarget() != kViewTargets[i])
                view->SetColourTarget(kViewTargets[i]);
        });
        m_targets[i] = button;
    }
    m_pSeparator = new FlexiDlgButton(FlexiDlgButton::StyleSeparator, this);
    m_pSeparator->Create(this, QRect(), IDC_SEPARATOR);
    for (std::size_t i = 0; i < m_galleries.size(); ++i) {
        const GalleryButton& row = kGalleryButtons[i];
        auto* button = new FlexiDlgButton(
            row.menuPart ? FlexiDlgButton::StyleMenuPart : FlexiDlgButton::StylePlain, this);
        button->Create(this, QRect(), row.id);
        button->SetVCImage(GetButtonStrip(), row.image);
        button->SetTooltips(row.tooltip);
        button->setText(DialogText(row.tooltip).left(1));
        // WasMenuPressed is asked at the moment of the click, because the same signal serves both
        // the face of the button and its menu part.
        connect(button, &QAbstractButton::clicked, this,
                [this, i, button] { ChooseGallery(int(i), button->WasMenuPressed()); });
        m_galleries[i] = button;
    }
    m_pGrid = new CGridCtrl(this);
    m_pGrid->Create(this, QRect(), IDC_GRID, CGridCtrl::GS_DRAG | CGridCtrl::GS_CLIENTEDGE);
    m_pGrid->SetDecoration(0, GetButtonImage(24));
    m_pGrid->SetDecoration(1, GetButtonImage(25));
    // The handler captures this, so the destructor has to take it away before the panel's members
    // go.
    m_pGrid->SetNotifyHandler([this](CGridCtrl&, const CGridCtrl::Notify& notify) {
        return OnGridNotify(notify.code, notify.index);
    });
    // The scheme grid and its designer button wait for the scheme colours.
    m_pSchemeGrid = new CGridCtrl(this);
    m_pSchemeGrid->Create(this, QRect(), IDC_SCHEME_GRID, CGridCtrl::GS_CLIENTEDGE);
    m_pSchemeGrid->hide();
    m_pSchemeManager = new QPushButton(QStringLiteral(".."), this);
    m_pSchemeManager->setObjectName(QString::number(IDC_SCHEME_MANAGER));
    m_pSchemeManager->setToolTip(DialogText(IDS_SCHEME_MANAGER));
    m_pSchemeManager->hide();
    m_pTint = new VUIUnitEdit(this);
    m_pTint->setObjectName(QString::number(IDC_TINT));
    // The tint runs from -100 to 100 per cent, the same range to which SetShade clamps.
    m_pTint->Initialise(VCUnit(-100, VUIUnitEdit::Percent), VCUnit(100, VUIUnitEdit::Percent),
                        VCUnit(1, VUIUnitEdit::Percent), VCUnit(1, VUIUnitEdit::Percent));
    m_pTint->EnableUnits();
    m_pTint->SetValue(0);
    // Typed values arrive through editingFinished and arrow steps through stepped, so both signals
    // are needed for the tint to follow either kind of input.
    connect(m_pTint, &QLineEdit::editingFinished, this, [this] { OnTintChanged(); });
    connect(m_pTint, &VUIUnitEdit::stepped, this, [this] { OnTintChanged(); });
    m_pTintLabel = new QLabel(DialogText(IDS_TINT), this);
    m_pTintLabel->setObjectName(QString::number(IDC_TINT_LABEL));
    m_pTintLabel->adjustSize();
    // Comes last so that the stored sizes replace the defaults set at the top.
    ReadSettings();
}

CSwatchPropertiesDlg::~CSwatchPropertiesDlg()
{
    WriteSettings();
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(u"Default Palette"), m_strPaletteName);
    // Clearing the handler first keeps the removals below from calling back into a panel that is
    // being destroyed. The grid is a child widget and outlives this class's members, as Qt deletes
    // children in the base destructor.
    m_pGrid->SetNotifyHandler({});
    m_pGrid->RemoveAll();
    m_pSchemeGrid->RemoveAll();
}

BOOL CSwatchPropertiesDlg::OnInitDialog()
{
    RepositionControls();
    // Without an active view there is nothing to colour, so the controls start disabled until
    // OnViewActivate enables them.
    if (!m_bViewActive)
        EnableAllChildren(false);
    return TRUE;
}

void CSwatchPropertiesDlg::ReadSettings()
{
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        ReadCellSize(m_sizes[i], kGalleryButtons[i].sizeKey, kGalleryButtons[i].listKey);
}

void CSwatchPropertiesDlg::WriteSettings()
{
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        WriteCellSize(m_sizes[i], kGalleryButtons[i].sizeKey, kGalleryButtons[i].listKey);
}

void CSwatchPropertiesDlg::ListPaletteNames()
{
    // The position of a name in this list is its offset from ID_PALETTE_FIRST, so relisting can
    // change which palette a command number means. Names keep their extension and are sorted
    // without regard to case.
    m_paletteNames.clear();
    const QString extension = LoadResString(IDS_PALETTE_EXTENSION).ToQString();
    const QDir folder(m_strPaletteFolder.ToQString());
    for (const QString& name :
         folder.entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        m_paletteNames << name;
}

DornelDoc* CSwatchPropertiesDlg::GetViewDocument() const
{
    // Null when there is no view, when the view has no document, or when the document is of
    // another kind; callers have to test for it.
    return m_pView ? dynamic_cast<DornelDoc*>(m_pView->GetDocument()) : nullptr;
}

void CSwatchPropertiesDlg::RepositionControls()
{
    const QRect area = rect();
    int left = area.left() + kMargin;
    const int top = area.top() + kMargin;
    // Each control is followed by a one-pixel gap. With the area starting at 0, the targets land
    // at 4, 30 and 56, the separator at 82, the publication button at 87 and the three menu
    // buttons at 113, 148 and 183.
    auto place = [&](QWidget* widget, int width) {
        widget->setGeometry(left, top, width, kButtonHeight);
        left += width + 1;
    };
    for (FlexiDlgButton* button : m_targets)
        place(button, kTargetWidth);
    place(m_pSeparator, kSeparatorWidth);
    place(m_galleries[kPublicationPalette], kTargetWidth);
    for (int gallery : {kPaletteFile, kGradient, kBitmap})
        place(m_galleries[std::size_t(gallery)], kMenuButtonWidth);

    // QRect::right() and bottom() name the last pixel inside, hence the + 1. In an area of 200 by
    // 300 from 0,0 the tint box starts at 145,278.
    const QRect tint(area.right() + 1 - kMargin - kTintWidth, area.bottom() + 1 - kMargin - kTintHeight,
                     kTintWidth, kTintHeight);
    m_pTint->setGeometry(tint);
    m_pTintLabel->move(tint.left(), tint.top() - 16);
    // The grid fills what is left between the buttons and the tint label. At a height of 300 it
    // runs from 36 to 258, as the label sits at 262. The std::max calls keep a very small panel
    // from giving a negative size.
    const int gridTop = top + kButtonHeight + kMargin;
    const int gridBottom = m_pTintLabel->y() - kMargin;
    m_pGrid->setGeometry(area.left() + kMargin, gridTop, std::max(0, area.width() - 2 * kMargin),
                         std::max(0, gridBottom - gridTop));
    const QRect scheme(area.left() + kMargin, area.bottom() + 1 - 38, 96 - kMargin, 38 - 5);
    m_pSchemeGrid->setGeometry(scheme);
    m_pSchemeManager->setGeometry(scheme.right() + 1, scheme.top(), 18, 18);

    // m_sizes has no entry for kNoGallery, so that case must be caught before indexing.
    int size = m_nGallery == kNoGallery ? kNoGallerySize : m_sizes[std::size_t(m_nGallery)].size;
    // Only the size used for layout is raised; the stored one stays. A bitmap gallery stored at 19
    // is laid out at 32.
    if (m_nGallery == kBitmap)
        size = std::max(size, kMinimumBitmapSize);
    FitGridCells(m_pGrid, size, true);
}

QMenu* CSwatchPropertiesDlg::GetTabMenu()
{
    return BuildFillMenu();
}

void CSwatchPropertiesDlg::RefreshColours()
{
    DNDockDialogSwatches::RefreshColours();
    if (m_pGrid) {
        m_pGrid->OnSysColorChange();
        m_pSchemeGrid->OnSysColorChange();
    }
}

bool CSwatchPropertiesDlg::IsSwatchSize(int kind) const
{
    if (m_nGallery == kNoGallery)
        return false;
    // The answer rests on the size alone, not on the list flag. That works because SetSwatchSize
    // receives 16 from the list command and 19 or 32 from the other two.
    const int size = m_sizes[std::size_t(m_nGallery)].size;
    switch (kind) {
    case kSmallSwatches:
        return size == 19;
    case kLargeSwatches:
        return size == 32;
    case kListView:
        return size == 16;
    default:
        return false;
    }
}

void CSwatchPropertiesDlg::OnViewActivate(CView* view)
{
    // Has to be read while m_pView still names the previous view. After OnViewDeactivate it is
    // null, so the next activation always finds a different document, if the new view has one, and
    // forgets the automatic colour. OnHint calls this again with the same view, and then the
    // record survives.
    DornelDoc* before = GetViewDocument();
    m_pView = view;
    m_bViewActive = true;
    m_nSpare = 1;
    // A colour added on its own belongs to the document it was added to.
    if (GetViewDocument() != before || GetViewDocument() != m_pAutoAddedDocument) {
        m_pAutoAdded.reset();
        m_pAutoAddedDocument = nullptr;
    }
    // Enabling everything comes before ChooseTarget, whose call to UpdateGalleryEnabling may have
    // to disable the gradient and bitmap buttons again. m_bViewActive must be set by then too, as
    // that method reads it.
    EnableAllChildren(true);
    m_pSchemeGrid->hide();
    m_pSchemeManager->hide();
    ChooseTarget(kFillTarget);
    m_nGallery = kNoGallery;
    ChooseGallery(kPublicationPalette);
    RepositionControls();
}

void CSwatchPropertiesDlg::OnViewDeactivate(CView*)
{
    // Dropping the flag first makes OnHint and SetTargetBars ignore whatever arrives while the
    // panel is being emptied.
    m_bViewActive = false;
    m_nSpare = 0;
    m_pView = nullptr;
    for (FlexiDlgButton* button : m_targets)
        button->ClearColourBar();
    m_pGrid->RemoveAll();
    m_pSchemeGrid->RemoveAll();
    EnableAllChildren(false);
}

void CSwatchPropertiesDlg::OnHint(int hint, CObject*)
{
    if (!m_bViewActive)
        return;
    switch (hint) {
    case kHintSelection:
    case kHintObjects:
    case kHintSelectionChanged: {
        // Nothing that can take a fill disables the panel.
        Selection* selection = GetSelection();
        // No selection, or an empty one, counts as colourable. Otherwise one object that can have
        // a fill is enough, and the loop stops at the first.
        bool colourable = !selection || selection->IsEmpty();
        for (int i = 0; selection && i < selection->GetCount() && !colourable; ++i)
            colourable = selection->GetAt(i)->CanHaveFill();
        EnableAllChildren(colourable);
        m_pSchemeGrid->hide();
        m_pSchemeManager->hide();
        // EnableAllChildren has just treated the gallery buttons like the rest, so the gradient
        // and bitmap buttons have to be set again for the current target.
        UpdateGalleryEnabling();
        break;
    }
    case kHintColourScheme:
        for (FlexiDlgButton* button : m_targets)
            button->update();
        break;
    case kHintPaletteManager:
        // The list is rebuilt whichever gallery is shown, then the case falls through, so the
        // publication palette is also refreshed if it is on show.
        ListPaletteNames();
        [[fallthrough]];
    case kHintSpread:
        if (m_nGallery == kPublicationPalette)
            OnViewActivate(m_pView);
        break;
    case kHintDocument:
        OnViewActivate(m_pView);
        break;
    case kHintFillTable:
        // While m_bAdding is set, the method that made the addition updates the grid itself. A
        // refill in the middle of AddColourToPalette would already show the new colour, and the
        // cell added afterwards would double it.
        if (!m_bAdding)
            RefillGrid();
        break;
    case kHintThirty:
    case kHintThirtyOne:
    case kHintGallery:
        RefillGrid();
        break;
    default:
        break;
    }
}

void CSwatchPropertiesDlg::UpdateGalleryEnabling()
{
    // Gradients and bitmaps need an active view, categories allowed by EnableCategoryButtons, and
    // a target other than the line.
    const bool enable = m_bViewActive && m_bCategoriesEnabled && m_nTarget != kLineTarget;
    m_galleries[kGradient]->setEnabled(enable);
    m_galleries[kBitmap]->setEnabled(enable);
    // A gallery that has just been disabled must not stay on show, so the panel goes back to the
    // publication palette. ChooseGallery does not call this method, so the two cannot recurse.
    if (!enable && (m_nGallery == kGradient || m_nGallery == kBitmap))
        ChooseGallery(kPublicationPalette);
}

void CSwatchPropertiesDlg::EnableCategoryButtons(bool enable)
{
    m_bCategoriesEnabled = enable;
    UpdateGalleryEnabling();
}

void CSwatchPropertiesDlg::ChooseTarget(int target)
{
    // m_nTarget indexes several arrays without further checks, so an out-of-range value is turned
    // away here.
    if (target < kFillTarget || target > kTextTarget)
        return;
    m_bDirty = true;
    m_nTarget = target;
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        m_targets[i]->SetPressed(int(i) == target);
    // May switch the gallery and refill the grid, so the swatch is selected after it, in the grid
    // that will stay on show.
    UpdateGalleryEnabling();
    SelectTargetSwatch();
}

void CSwatchPropertiesDlg::SelectTargetSwatch()
{
    SelectFill(m_targets[std::size_t(m_nTarget)]->GetColourBarFill());
}

void CSwatchPropertiesDlg::SelectFill(const VorelGDI::CFill* fill)
{
    // Moving the selection from code can raise GN_SELCHANGE. OnGridNotify ignores it while this
    // flag is set; otherwise showing a fill would apply it to the selection in the document.
    m_bSelecting = true;
    if (!fill) {
        m_pGrid->ClearSelection();
    } else if (fill->IsNone()) {
        m_pGrid->SelectItem(0);
    } else if (fill->GetRuntimeClass() == RUNTIME_CLASS(VorelGDI::CFillSolid)) {
        m_pGrid->ClearSelection();
        m_pSchemeGrid->ClearSelection();
        // Only the two colour galleries are searched. A match at table index 2 selects item 3;
        // with no match the selection stays cleared.
        FillTable* table =
            m_nGallery == kPublicationPalette || m_nGallery == kPaletteFile ? GetGalleryTable() : nullptr;
        if (const int index = table ? table->Find(*fill) : -1; index >= 0)
            m_pGrid->SelectItem(index + 1);
    }
    m_bSelecting = false;
}

void CSwatchPropertiesDlg::ShowTargetFill(const VorelGDI::CFill* fill, const CRect& bounds)
{
    m_targets[std::size_t(m_nTarget)]->SetColourBar(fill, bounds);
}

void CSwatchPropertiesDlg::ShowTargetFill(const VorelGDI::CFill* fill)
{
    ShowTargetFill(fill, kBarRect);
}

void CSwatchPropertiesDlg::SetTargetBars(const VorelGDI::CFill* fill, const VorelGDI::CFill* line,
                                         const VorelGDI::CFill* text, const CRect& bounds)
{
    SetTargetBars(fill, bounds, line, bounds, text, bounds);
}

void CSwatchPropertiesDlg::SetTargetBars(const VorelGDI::CFill* fill, const CRect& fillBounds,
                                         const VorelGDI::CFill* line, const CRect& lineBounds,
                                         const VorelGDI::CFill* text, const CRect& textBounds)
{
    // Bars are taken only for a live panel with an active view, since OnViewDeactivate has cleared
    // them and disabled the buttons.
    if (!IsInitialised() || !m_bViewActive)
        return;
    const VorelGDI::CFill* fills[] = {fill, line, text};
    const CRect* bounds[] = {&fillBounds, &lineBounds, &textBounds};
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        m_targets[i]->SetColourBar(fills[i], *bounds[i]);
        // A null fill means the target does not apply, so its button is disabled as well as given
        // an empty bar.
        m_targets[i]->setEnabled(fills[i] != nullptr);
    }
}

int CSwatchPropertiesDlg::GetShade() const
{
    double value = 0;
    // The cast drops any fraction towards zero, so 12.7 gives 12 and -12.7 gives -12. An entry
    // with no usable value counts as 0.
    return m_pTint->GetValue(value) ? int(value) : 0;
}

void CSwatchPropertiesDlg::SetShade(int shade)
{
    m_pTint->SetValue(std::clamp(shade, -100, 100));
}

void CSwatchPropertiesDlg::SetFillButtonImage(int image)
{
    m_targets[kFillTarget]->SetVCImage(GetButtonStrip(), image);
}

UINT CSwatchPropertiesDlg::GetPaletteCommand(const CString& name) const
{
    // An empty or unlisted name yields index -1, which std::max turns into 0, so the result is
    // then ID_PALETTE_FIRST, the command of the first listed palette.
    const int index = name.IsEmpty() ? -1 : int(m_paletteNames.indexOf(name.ToQString()));
    return ID_PALETTE_FIRST + UINT(std::max(index, 0));
}

FillTable* CSwatchPropertiesDlg::GetGalleryTable() const
{
    // Each gallery has its own source: the view's document, the panel's own loaded file, or an
    // application-wide table. Null means no gallery or no document, and callers must test for it.
    // The pointer is borrowed.
    switch (m_nGallery) {
    case kPublicationPalette: {
        DornelDoc* document = GetViewDocument();
        return document ? document->GetColourTable() : nullptr;
    }
    case kPaletteFile:
        return m_pPalette.get();
    case kGradient:
        return GetFillTableManager().GetTable(m_nGradientKind);
    case kBitmap:
        return &GetAppFillTableBitmap();
    default:
        return nullptr;
    }
}

void CSwatchPropertiesDlg::ChooseGallery(int gallery, bool menuPart)
{
    if (gallery < kPublicationPalette || gallery > kBitmap)
        return;
    const bool wasShown = m_nGallery == gallery;
    // Set before any refill, because GetGalleryTable and RefillGrid work from m_nGallery. wasShown
    // is taken first, as it would otherwise always be true.
    m_nGallery = gallery;
    for (std::size_t i = 0; i < m_galleries.size(); ++i)
        m_galleries[i]->SetPressed(int(i) == gallery);
    FillTableManager& manager = GetFillTableManager();
    switch (gallery) {
    case kPublicationPalette:
        // The lists of the fills used lately, by target.
        manager.SetCurrent(4 + m_nTarget);
        RefillGrid();
        SelectTargetSwatch();
        break;
    case kPaletteFile:
        RefillGrid();
        // A count of 1 is just the None cell, meaning that no palette has been loaded yet.
        // LoadPalette refills the grid itself, since this gallery is already current.
        if (m_pGrid->GetItemCount() <= 1 && !m_strPaletteName.IsEmpty())
            LoadPalette(m_strPaletteName);
        if (menuPart)
            ShowGalleryMenu(gallery);
        // Follows the menu, which runs until it is closed, so that the swatch is looked up in the
        // palette just picked.
        SelectTargetSwatch();
        break;
    case kGradient:
        // Coming from another gallery starts with the first gradient kind; pressing the button
        // again keeps the kind on show, which the menu then ticks.
        if (!wasShown)
            m_nGradientKind = 0;
        manager.SetCurrent(m_nGradientKind);
        RefillGrid();
        if (menuPart)
            ShowGalleryMenu(gallery);
        break;
    case kBitmap:
        if (!wasShown)
            manager.SetCurrent(3);
        RefillGrid();
        if (menuPart)
            ShowGalleryMenu(gallery);
        break;
    default:
        break;
    }
    // RefillGrid lays out the controls too, but returns early when there is no table, so the
    // layout is done here for that case.
    RepositionControls();
}

void CSwatchPropertiesDlg::ShowGalleryMenu(int gallery)
{
    QMenu menu(this);
    auto add = [&menu](UINT id, const QString& text, bool ticked) {
        QAction* action = menu.addAction(text);
        action->setData(id);
        action->setCheckable(true);
        action->setChecked(ticked);
    };
    if (gallery == kPaletteFile) {
        const QString extension = QStringLiteral(".") + LoadResString(IDS_PALETTE_EXTENSION).ToQString();
        // The second test stops the menu before its numbers run past ID_PALETTE_LAST into another
        // command's range; names beyond that are not offered.
        for (int i = 0; i < m_paletteNames.size() && ID_PALETTE_FIRST + UINT(i) <= ID_PALETTE_LAST; ++i) {
            QString shown = m_paletteNames[i];
            // Only the text shown loses the extension. The tick and the load use the full file
            // name, and case is ignored so that a differently cased extension is also cut.
            if (shown.endsWith(extension, Qt::CaseInsensitive))
                shown.chop(extension.size());
            add(ID_PALETTE_FIRST + UINT(i), shown,
                m_paletteNames[i].compare(m_strPaletteName.ToQString(), Qt::CaseInsensitive) == 0);
        }
    } else if (gallery == kGradient) {
        const UINT texts[] = {IDS_LINEAR, IDS_ELLIPTICAL, IDS_CONICAL};
        for (int kind = 0; kind < 3; ++kind)
            add(ID_GRADIENT_LINEAR + UINT(kind), DialogText(texts[kind]), kind == m_nGradientKind);
    } else if (gallery == kBitmap) {
        AppFillTableBitmap& bitmaps = GetAppFillTableBitmap();
        for (int i = 0;
             i < bitmaps.GetCategoryCount() && ID_BITMAP_CATEGORY_FIRST + UINT(i) <= ID_BITMAP_CATEGORY_LAST;
             ++i)
            add(ID_BITMAP_CATEGORY_FIRST + UINT(i),
                QString(bitmaps.GetCategoryName(i).ToQString())
                    .replace(QLatin1Char('&'), QStringLiteral("&&")),
                i == m_nBitmapCategory);
    }
    if (menu.isEmpty())
        return;
    const FlexiDlgButton* button = m_galleries[std::size_t(gallery)];
    // exec returns null when the menu is dismissed. The chosen action belongs to the local menu,
    // which is still alive while OnCommand runs.
    if (QAction* chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height()))))
        OnCommand(chosen->data().toUInt());
}

void CSwatchPropertiesDlg::LoadPalette(const CString& name)
{
    // The name is kept even if the load fails, and the destructor stores it as the default
    // palette.
    m_strPaletteName = name;
    // The panel shows the file it names: one it cannot read shows nothing.
    if (name.IsEmpty() ||
        !LoadPaletteFile(CString(QDir(m_strPaletteFolder.ToQString()).filePath(name.ToQString())), *m_pPalette))
        m_pPalette->Clear();
    if (m_nGallery == kPaletteFile)
        RefillGrid();
}

void CSwatchPropertiesDlg::RefillGrid()
{
    m_pGrid->RemoveAll();
    FillTable* table = GetGalleryTable();
    // With no table the grid stays empty, without even the None cell. ChooseGallery and
    // IsCommandEnabled therefore cannot take an item count of 1 for granted.
    if (!table)
        return;
    m_pGrid->AddItem(new VorelUiGdi::CGridFillCellNone(m_pGrid), false);
    if (m_nGallery == kBitmap) {
        AppFillTableBitmap& bitmaps = GetAppFillTableBitmap();
        // The bitmap table is the same object as the one behind table, so the folder has to be
        // loaded before the loop below reads its count. An invalid category leaves the table as it
        // was.
        if (m_nBitmapCategory >= 0 && m_nBitmapCategory < bitmaps.GetCategoryCount())
            bitmaps.LoadFolder(bitmaps.GetCategoryName(m_nBitmapCategory), false);
    }
    // A converted gradient is a temporary that lasts only until the end of this statement, so the
    // cell's constructor must not keep the bare pointer.
    for (int i = 0; i < table->GetCount(); ++i)
        m_pGrid->AddItem(new VorelUiGdi::CGridFillCell(
                             m_pGrid, m_nGallery == kGradient ? OnControlRect(*table->GetFill(i)).get()
                                                              : table->GetFill(i)),
                         false);
    // A table exists only for a real gallery, so m_nGallery is a valid index by this point.
    const GallerySize& size = m_sizes[std::size_t(m_nGallery)];
    m_pGrid->SetStyle(CGridCtrl::GS_LIST, size.list ? CGridCtrl::GS_LIST : 0);
    RepositionControls();
    m_pGrid->Refresh(true);
}

std::unique_ptr<VorelGDI::CFill> CSwatchPropertiesDlg::FillOfItem(int item)
{
    // Never returns null: the None cell, a negative item, an item past the end and a missing table
    // all give a clone of the None fill. Callers dereference the result without a test and own it.
    FillTable* table = GetGalleryTable();
    if (item <= 0 || !table || item > table->GetCount())
        return std::unique_ptr<VorelGDI::CFill>(m_pNoneFill->Clone());
    if (m_nGallery == kBitmap) {
        // The grid holds thumbnails, so the real bitmap fill is loaded on demand for the document.
        // If the entry is no thumbnail, or the load gives nothing, the None fill stands in.
        const auto* thumbnail = dynamic_cast<const CFillBitmapThumbnail*>(table->GetFill(item - 1));
        std::unique_ptr<VorelGDI::CFill> fill(
            thumbnail ? FillsCmdHelper::LoadBitmapFill(GetViewDocument(), thumbnail) : nullptr);
        return fill ? std::move(fill) : std::unique_ptr<VorelGDI::CFill>(m_pNoneFill->Clone());
    }
    // Converted in the same way as for the grid cell, so that the applied gradient matches the
    // swatch.
    if (m_nGallery == kGradient)
        return OnControlRect(*table->GetFill(item - 1));
    return std::unique_ptr<VorelGDI::CFill>(table->GetFill(item - 1)->Clone());
}

long CSwatchPropertiesDlg::OnGridNotify(int code, int item)
{
    CMainFrame* frame = DornelApp::Get() ? DornelApp::Get()->GetMainFrame() : nullptr;
    switch (code) {
    case CGridCtrl::GN_SELCHANGE:
        // Selections made by the panel itself are not choices by the user and must not change the
        // document.
        if (!m_bSelecting)
            OnSwatchChosen(item);
        return 0;
    case CGridCtrl::GN_DRAGCURSOR:
    case CGridCtrl::GN_DROP: {
        if (!frame)
            return 0;
        const bool drop = code == CGridCtrl::GN_DROP;
        // Feedback does not load a bitmap fill for every move.
        std::unique_ptr<VorelGDI::CFill> fill = drop || m_nGallery != kBitmap
                                                    ? FillOfItem(item)
                                                    : std::unique_ptr<VorelGDI::CFill>(m_pNoneFill->Clone());
        // Both the dropping fill and the fill it was made from stay in scope until after OnCmdMsg,
        // which borrows the pointer through info.
        Kernel::CPtr<CDroppingFill> dropping(new CDroppingFill(fill.get(), m_pGrid));
        CmdNotifyInfo info;
        info.m_pData = dropping.get();
        frame->OnCmdMsg(IDD, int(drop ? kNotifyDrop : kNotifyDragCursor), &info);
        if (drop && m_nGallery == kPublicationPalette)
            SelectTargetSwatch();
        // The frame's answer goes back to the grid as the result of the notification.
        return info.m_lResult;
    }
    default:
        return 0;
    }
}

void CSwatchPropertiesDlg::OnSwatchChosen(int item)
{
    std::unique_ptr<VorelGDI::CFill> fill = FillOfItem(item);
    // A separate clone is kept because the local fill ends with this method.
    m_pLastChosen.reset(fill->Clone());
    ApplyChosenFill(*fill);
    // Focus goes back to the view so that the next keys reach the document and not the grid.
    if (m_pView && m_pView->GetWidget())
        m_pView->GetWidget()->setFocus(Qt::OtherFocusReason);
}

void CSwatchPropertiesDlg::ApplyChosenFill(const VorelGDI::CFill& fill)
{
    // The bar is updated before the frame is looked up, so it shows the choice even when no main
    // frame exists to receive it.
    ShowTargetFill(&fill, VorelGDI::CFill::GetDefaultControlRect());
    CMainFrame* frame = DornelApp::Get() ? DornelApp::Get()->GetMainFrame() : nullptr;
    if (!frame)
        return;
    // Indexed by m_nTarget, so the order must stay fill, line, text. The message lends the
    // caller's fill for the length of the call; OnSwatchChosen and OnTintChanged destroy theirs
    // soon after.
    const UINT codes[] = {kNotifyObjectFill, kNotifyLineColour, kNotifyTextFill};
    CmdNotifyInfo info;
    info.m_pData = const_cast<VorelGDI::CFill*>(&fill);
    frame->OnCmdMsg(IDD, int(codes[m_nTarget]), &info);
}

void CSwatchPropertiesDlg::OnTintChanged()
{
    const VorelGDI::CFill* current = m_targets[std::size_t(m_nTarget)]->GetColourBarFill();
    if (!current || current->IsNone())
        return;
    // The bar's fill is const, so the shade is set on a clone. An empty bar or a None fill has
    // nothing to tint and was turned away above.
    std::unique_ptr<VorelGDI::CFill> tinted(current->Clone());
    tinted->SetShade(GetShade());
    ApplyChosenFill(*tinted);
}

void CSwatchPropertiesDlg::SetSwatchSize(int size, bool list)
{
    if (m_nGallery == kNoGallery)
        return;
    // Only the shown gallery changes, as each keeps its own size. The refill brings in the new
    // list style and cell size.
    m_sizes[std::size_t(m_nGallery)] = {size, list};
    RefillGrid();
}

void CSwatchPropertiesDlg::AddColourToPalette(const VorelGDI::CColour& colour)
{
    AddColourToPalette(VorelGDI::CFillSolid(colour));
}

void CSwatchPropertiesDlg::AddColourToPalette(const VorelGDI::CFill& fill)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&fill);
    DornelDoc* document = GetViewDocument();
    DocFillTableSolid* palette = document ? document->GetColourTable() : nullptr;
    // Gradients, bitmaps and scheme colours are left out, as is a call without a document; nothing
    // changes then.
    if (!solid || IsSchemeColour(solid->GetColour()) || !palette)
        return;
    const bool shown = m_nGallery == kPublicationPalette;
    // A colour already in the palette is not added twice. Its cell is selected instead, under
    // m_bSelecting so that the selection does not apply the colour.
    if (const int index = palette->FindColour(solid->GetColour(), true); index >= 0) {
        if (shown) {
            m_bSelecting = true;
            m_pGrid->SelectItem(index + 1);
            m_bSelecting = false;
        }
        return;
    }
    // Only a colour this panel put at the end on its own gives way; one the
    // document was saved with, or one added on purpose, stays.
    const bool automatic = !m_bKeepLast;
    bool removed = false;
    const int count = palette->GetCount();
    // The last entry is replaced only if it still equals the recorded colour in the same document.
    // With 5 saved colours, automatic A makes 6; automatic B then removes A and is added, and the
    // count is 6 again. If another colour was added after A, the comparison fails and both stay.
    if (automatic && m_pAutoAdded && m_pAutoAddedDocument == document && count > 0 &&
        *palette->GetFill(count - 1) == *m_pAutoAdded) {
        palette->RemoveAt(count - 1);
        removed = true;
    }
    m_bAdding = true;
    palette->Add(fill);
    // The hint refers to the palette's own last entry, so it is built after the add.
    FillTableHint hint(palette->GetFill(palette->GetCount() - 1), palette);
    document->UpdateAllViews(nullptr, FillTableHint::kAdded, &hint);
    m_bAdding = false;
    if (automatic) {
        // Recorded for the next call, which may replace it. An add on purpose clears the record
        // instead, so nothing can take its place.
        m_pAutoAdded.reset(fill.Clone());
        m_pAutoAddedDocument = document;
    } else {
        m_pAutoAdded.reset();
        m_pAutoAddedDocument = nullptr;
    }
    if (shown) {
        // The grid mirrors the table: the cell of the replaced colour is the last one, so it must
        // go before the new cell is appended.
        if (removed)
            m_pGrid->DeleteItem(m_pGrid->GetItemCount() - 1);
        m_pGrid->AddItem(new VorelUiGdi::CGridFillCell(m_pGrid, &fill));
        m_pGrid->Refresh(true);
    }
    // The request to keep the last colour is used up by an add that went through.
    m_bKeepLast = false;
    m_pGrid->ClearSelection();
}

bool CSwatchPropertiesDlg::IsCommandEnabled(UINT id) const
{
    const int current = m_pGrid->GetCurrentItem();
    switch (id) {
    case ID_NEW_SWATCH:
        return m_nGallery == kPublicationPalette || m_nGallery == kGradient || m_nGallery == kBitmap;
    case ID_EDIT_SWATCH:
        // Item 0 is the None cell, which is in no table and so cannot be edited or deleted.
        return (m_nGallery == kPublicationPalette || m_nGallery == kGradient) && current > 0;
    case ID_DELETE_SWATCH:
        return (m_nGallery == kPublicationPalette || m_nGallery == kGradient || m_nGallery == kBitmap) &&
               current > 0;
    case ID_SMALL_SWATCHES:
    case ID_TINY_SWATCHES:
        // Bitmaps are laid out at 32 or more, so the smaller sizes would make no visible
        // difference there.
        return m_nGallery != kBitmap;
    default:
        return true;
    }
}

QMenu* CSwatchPropertiesDlg::BuildContextMenu(int item)
{
    if (!m_bViewActive || item < 0 || m_nGallery == kNoGallery)
        return nullptr;
    // Remembered for AddSwatch, EditSwatch and DeleteSwatch, which run after the menu has closed
    // and take no item of their own.
    m_nContextItem = item;
    auto* menu = new QMenu(this);
    auto add = [menu](UINT id, UINT text) { menu->addAction(DialogText(text))->setData(id); };
    if (m_nGallery == kPaletteFile) {
        add(ID_ADD, IDS_ADD_TO_PUBLICATION);
        return menu;
    }
    add(ID_ADD, IDS_ADD);
    if (item > 0) {
        add(ID_DELETE, IDS_DELETE);
        // EditSwatch handles only the publication palette and gradients, so bitmaps get no edit
        // entry.
        if (m_nGallery != kBitmap)
            add(ID_EDIT, IDS_EDIT);
    }
    if (m_nGallery == kBitmap) {
        add(ID_ADD_CATEGORY, IDS_ADD_CATEGORY);
        add(ID_DELETE_CATEGORY, IDS_DELETE_CATEGORY);
    }
    return menu;
}

void CSwatchPropertiesDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // HitTest needs viewport coordinates, while the event may have come from any point of the
    // panel. A point off the cells gives a negative item and so no menu.
    const QPoint inGrid = m_pGrid->viewport()->mapFromGlobal(event->globalPos());
    // The unique_ptr owns the menu although it also has a parent; deleting it here takes it off
    // the parent's list, so menus do not pile up on the panel.
    std::unique_ptr<QMenu> menu(BuildContextMenu(m_pGrid->HitTest(inGrid)));
    if (!menu)
        return;
    if (QAction* chosen = menu->exec(event->globalPos()))
        OnCommand(chosen->data().toUInt());
}

void CSwatchPropertiesDlg::OnCommand(UINT id)
{
    // The range commands undo the numbering of ShowGalleryMenu: the offset from the first number
    // is the gradient kind, the category or the position in the palette list.
    if (id >= ID_GRADIENT_LINEAR && id <= ID_GRADIENT_CONICAL) {
        m_nGradientKind = int(id - ID_GRADIENT_LINEAR);
        GetFillTableManager().SetCurrent(m_nGradientKind);
        RefillGrid();
        return;
    }
    if (id >= ID_BITMAP_CATEGORY_FIRST && id <= ID_BITMAP_CATEGORY_LAST) {
        m_nBitmapCategory = int(id - ID_BITMAP_CATEGORY_FIRST);
        RefillGrid();
        return;
    }
    if (id >= ID_PALETTE_FIRST && id <= ID_PALETTE_LAST) {
        const int index = int(id - ID_PALETTE_FIRST);
        // The list may be shorter than the range of numbers, so a number with no name behind it
        // does nothing.
        if (index < m_paletteNames.size())
            LoadPalette(CString(m_paletteNames[index]));
        return;
    }
    switch (id) {
    case ID_SMALL_SWATCHES:
        SetSwatchSize(19, false);
        break;
    case ID_LARGE_SWATCHES:
        SetSwatchSize(32, false);
        break;
    case ID_LIST_VIEW:
        SetSwatchSize(16, true);
        break;
    case ID_NEW_SWATCH:
        // Menu bar commands act on the grid's current item, so it is copied here; the context
        // menu's commands below use the item that BuildContextMenu stored.
        m_nContextItem = m_pGrid->GetCurrentItem();
        AddSwatch();
        break;
    case ID_EDIT_SWATCH:
        m_nContextItem = m_pGrid->GetCurrentItem();
        EditSwatch();
        break;
    case ID_DELETE_SWATCH:
        m_nContextItem = m_pGrid->GetCurrentItem();
        DeleteSwatch();
        break;
    case ID_ADD:
        AddSwatch();
        break;
    case ID_EDIT:
        EditSwatch();
        break;
    case ID_DELETE:
        DeleteSwatch();
        break;
    default:
        break;
    }
}

void CSwatchPropertiesDlg::AddSwatch()
{
    DornelDoc* document = GetViewDocument();
    FillTable* table = GetGalleryTable();
    if (!document || !table)
        return;
    switch (m_nGallery) {
    case kPaletteFile:
        if (m_nContextItem > 0) {
            // An add on purpose: nothing it replaces, and it stays.
            m_bKeepLast = true;
            AddColourToPalette(*FillOfItem(m_nContextItem));
            m_bKeepLast = true;
        }
        break;
    case kPublicationPalette: {
        // The colour sheet starts from the clicked swatch if that is a solid fill, otherwise from
        // white.
        DWORD initial = 0xFFFFFF;
        if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(
                m_nContextItem > 0 && m_nContextItem <= table->GetCount() ? table->GetFill(m_nContextItem - 1)
                                                                          : nullptr))
            initial = solid->GetColour().GetRGB();
        const VorelGDI::CRGBColour start(initial);
        ColourManager sheet(document, &start, this);
        if (sheet.DoModal() != IDOK)
            break;
        const VorelGDI::CFillSolid colour(sheet.GetNewColour());
        m_bKeepLast = true;
        // With the record gone, the next automatic add finds nothing to replace, so the colour
        // chosen here keeps its place.
        m_pAutoAdded.reset();
        // Covers the hint only; the grid is refilled once, below, after the flag is cleared.
        m_bAdding = true;
        table->Add(colour);
        FillTableHint hint(table->GetFill(table->GetCount() - 1), table);
        document->UpdateAllViews(nullptr, FillTableHint::kAdded, &hint);
        m_bAdding = false;
        RefillGrid();
        break;
    }
    case kGradient: {
        // Editing starts from a copy of the clicked gradient, or from a new linear one when the
        // None cell or no valid item was clicked.
        std::unique_ptr<VorelGDI::CFill> start;
        if (m_nContextItem > 0 && m_nContextItem <= table->GetCount())
            start.reset(table->GetFill(m_nContextItem - 1)->Clone());
        else
            start = std::make_unique<VorelGDI::CFillLinear>();
        ObjectFill editor(document, this);
        editor.SetFill(start.get(), kBarRect, 0, 1, 0);
        if (editor.DoModal() != IDOK || !editor.GetFill())
            break;
        std::unique_ptr<VorelGDI::CFill> edited(editor.GetFill()->Clone());
        // The editor returns the fill on its preview rectangle. Bringing it back to kBarRect keeps
        // every stored gradient on the rectangle from which OnControlRect converts.
        edited->Transform(V2DLtGeneral(kBarRect, editor.GetPreviewRect()));
        table->Add(*edited);
        FillTableHint hint(table->GetFill(table->GetCount() - 1), table);
        // Gradient tables belong to the application and not to one document, so all documents are
        // told.
        UpdateAllDocuments(nullptr, FillTableHint::kAdded, &hint);
        break;
    }
    default:
        break;
    }
}

void CSwatchPropertiesDlg::EditSwatch()
{
    DornelDoc* document = GetViewDocument();
    FillTable* table = GetGalleryTable();
    if (!document || !table || (m_nGallery != kPublicationPalette && m_nGallery != kGradient) ||
        m_nContextItem <= 0 || m_nContextItem > table->GetCount())
        return;
    const int index = m_nContextItem - 1;
    const VorelGDI::CFill* current = table->GetFill(index);
    // The kind of the fill, not the gallery, decides the dialog: a solid fill opens the colour
    // sheet, anything else the fill editor. Cancelling either leaves the table untouched.
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(current)) {
        ColourManager sheet(document, &solid->GetColour(), this);
        if (sheet.DoModal() != IDOK)
            return;
        table->ReplaceAt(index, VorelGDI::CFillSolid(sheet.GetNewColour()));
    } else {
        ObjectFill editor(document, this);
        editor.SetFill(current, kBarRect, 0, 1, 0);
        if (editor.DoModal() != IDOK || !editor.GetFill())
            return;
        std::unique_ptr<VorelGDI::CFill> edited(editor.GetFill()->Clone());
        // The same conversion as in AddSwatch, so that an edited gradient does not change scale in
        // the table.
        edited->Transform(V2DLtGeneral(kBarRect, editor.GetPreviewRect()));
        table->ReplaceAt(index, *edited);
    }
    RefillGrid();
}

void CSwatchPropertiesDlg::DeleteSwatch()
{
    DornelDoc* document = GetViewDocument();
    FillTable* table = GetGalleryTable();
    // Item 0 and items past the end are refused, so index below is valid for the current table.
    if (!document || !table || m_nContextItem <= 0 || m_nContextItem > table->GetCount())
        return;
    const int index = m_nContextItem - 1;
    if (m_nGallery == kPublicationPalette) {
        m_bKeepLast = true;
    } else if (m_nGallery == kBitmap) {
        // Built-in fills are refused, with the table's own message.
        if (GetAppFillTableBitmap().DeleteFill(index) != 0)
            return;
    } else if (m_nGallery != kGradient) {
        return;
    }
    table->RemoveAt(index);
    // OnHint answers kHintGallery with RefillGrid, which is why the grid is not touched here.
    document->UpdateAllViews(nullptr, kHintGallery, nullptr);
}
