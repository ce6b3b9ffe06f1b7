/*
 * Edits the decoration of the selected objects on a property page whose style list is filled from
 * gallery files by a background reader. Gather folds the selected decorations into m_nCommon, a
 * mask of the properties they share, and keeps a working copy in m_pDecoration; this comes before
 * OnInitDialog, which builds and fills the controls. The handlers change the working copy and set
 * m_bChanged, and OnOK turns the outcome into one apply or remove command. The item list is shared
 * with the reader, so it is reached under m_itemsLock. Row 0 of the style list means no
 * decoration, so row n stands for item n - 1.
 */
#include "dialogs/object/PropertyDecoration.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "commands/DialogByName.h"
#include "commands/objects/DecorationCmd.h"
#include "dialogs/PictureImportDlg.h"
#include "dialogs/object/DecorationGalleryFile.h"
#include "dialogs/object/DecorationGalleryFolders.h"
#include "dialogs/object/DecorationGalleryLoadingThread.h"
#include "dialogs/object/IDecorationGalleryNaming.h"
#include "dialogs/object/PropertyDecorationWidths.h"
#include "dialogs/object/TriStateCheck.h"
#include "document/DornelDoc.h"
#include "document/designgallery/GalleryArchive.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/DecorationObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/controls/DecorationPreview.h"
#include "ui/controls/EdgeSelectionButton.h"

namespace {

constexpr UINT kNoneText = 3973;
constexpr UINT kUnnamedText = 1904;

// The decimal id serves as the Qt object name, so a child control can be looked up by the same
// number as its IDC constant.
QString ControlName(UINT id)
{
    return QString::number(id);
}

// The type sits in a bit field of the border flags; shifted down it is also the index of its radio
// button in m_pType.
int TypeOf(const DecorationObject& decoration)
{
    return int((decoration.GetBorderFlags() & PropertyDecoration::TypeMask) >> PropertyDecoration::TypeShift);
}

bool IsValid(const DecorationObject& decoration)
{
    return decoration.HasTiles();
}

// The tube picture filter: its pictures must hold an alpha channel.
const char16_t kTubeFilter[] = u"{E0179D3A-628A-48ED-A0EE-DF7B123222ED}";
const char16_t kPromptSetting[] = u"PortfolioDesPrompt";

// Puts the argument in by plain text replacement, not by printf, so a percent sign in a file name
// or label comes through unchanged.
CString Format(UINT id, const QString& argument)
{
    QString text = LoadResString(id).ToQString();
    return CString(text.replace(QStringLiteral("%s"), argument));
}

// The same design: the picture (the same resource or an equal one), the
// cut, the weight and the flags.
bool SameDesign(const DecorationObject& a, const DecorationObject& b)
{
    const auto* ra = a.GetResource();
    const auto* rb = b.GetResource();
    const bool samePicture = ra == rb || (ra && rb && *ra == *rb);
    // The display name and the bounds take no part, so a copy that was only renamed still counts
    // as the same design.
    return samePicture && a.GetTileRatios() == b.GetTileRatios() && a.GetWeight() == b.GetWeight() &&
           a.GetBorderFlags() == b.GetBorderFlags();
}

} // namespace

PropertyDecoration::PropertyDecoration(DornelDoc* document, UINT captionId)
    : PropertyOutlineChild(IDD, captionId), m_pDocument(document)
{
    if (!captionId) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = CString(u"&Border");
    }
    // Reading the galleries starts with the page object, ahead of OnInitDialog, which may
    // therefore find the reader still running or already done.
    StartLoader();
}

PropertyDecoration::~PropertyDecoration()
{
    // The reader works on m_items and m_itemsLock, which are destroyed after this body, so it has
    // to be gone by then.
    StopLoader();
}

// Starts the reader on the installed and the user's gallery files. Its finished handler is posted
// to the page's event queue and not run directly, so OnLoaderFinished can touch widgets, and it
// cannot cut into OnInitDialog halfway.
void PropertyDecoration::StartLoader()
{
    m_pLoader = std::make_unique<DecorationGalleryLoadingThread>(DecorationGalleryFolders::AllGalleryFiles(),
                                                                 DecorationGalleryFolders::UserFolder(), m_items,
                                                                 m_itemsLock);
    // The page waits for the reader before it goes, so it is there when
    // the reader ends; the call runs on the page's thread.
    m_pLoader->SetFinishedHandler(
        [this] { QMetaObject::invokeMethod(this, [this] { OnLoaderFinished(); }, Qt::QueuedConnection); });
    m_pLoader->Start();
}

void PropertyDecoration::StopLoader()
{
    if (!m_pLoader)
        return;
    // Abort comes first to shorten the wait, and the wait comes before the reset so that the
    // reader object is not destroyed under its running thread.
    m_pLoader->Abort();
    m_pLoader->WaitUntilFinished();
    m_pLoader.reset();
}

bool PropertyDecoration::IsLoading() const
{
    return m_pLoader && m_pLoader->IsExecuting();
}

void PropertyDecoration::OnLoaderFinished()
{
    // A disabled style list is the sign that it still shows the loading text. If the list has been
    // filled in the meantime, or the page has no controls yet, this late call does nothing.
    if (m_pStyle && !m_pStyle->isEnabled())
        FillStyleList();
}

std::vector<DecorationGalleryItem> PropertyDecoration::GetItems() const
{
    // Hands out a copy made under the lock, so the caller can walk it while the reader or the page
    // changes the list.
    std::lock_guard<std::mutex> guard(m_itemsLock);
    return m_items;
}

// Swaps bits 1 and 2 and keeps bits 0 and 3; higher bits are dropped. Edges 0x3 become 0x1 | 0x4 =
// 0x5.
int PropertyDecoration::EdgesToButton(int edges)
{
    // Button bits 1 (top) and 2 (right) are the decoration's bits 2 and 1.
    return (edges & 0x9) | ((edges & 0x2) << 1) | ((edges & 0x4) >> 1);
}

int PropertyDecoration::ButtonToEdges(int sides)
{
    // Swapping two bits is its own inverse, so the same function converts back: 0x5 gives 0x1 |
    // 0x2 = 0x3.
    return EdgesToButton(sides);
}

// Compares with the decoration gathered just before, which is enough because later calls only
// clear bits. With tiled decorations of weights 10, 10 and 20 the second call keeps CommonWeight
// and the third clears it. A null anywhere in the selection brings the mask to 0, where further
// gathering leaves it.
void PropertyDecoration::Gather(const DecorationObject* decoration)
{
    // NothingGathered marks the first call, which has nothing to compare with and so starts from
    // the full mask for its type.
    if (m_nCommon == NothingGathered) {
        m_nCommon = decoration ? FirstMask(*decoration) : 0;
        m_bSameName = true;
    } else if (!decoration || !m_pDecoration) {
        m_nCommon = 0;
    } else {
        const DWORD ours = m_pDecoration->GetBorderFlags();
        const DWORD theirs = decoration->GetBorderFlags();
        // A weight is not treated as shared once either decoration is of the single type, even
        // when the two numbers are equal.
        const bool single = TypeOf(*decoration) == Single || TypeOf(*m_pDecoration) == Single;
        if (single || decoration->GetWeight() != m_pDecoration->GetWeight())
            m_nCommon &= ~unsigned(CommonWeight);
        const struct
        {
            DWORD bits;
            unsigned common;
        } same[] = {{TypeMask, CommonType},     {AlignMask, CommonAlign}, {EdgeBits, CommonEdges},
                    {BehindFlag, CommonBehind}, {ScaleFlag, CommonScale}, {CentreFlag, CommonCentre}};
        for (const auto& s : same)
            if ((ours & s.bits) != (theirs & s.bits))
                m_nCommon &= ~s.common;
        // A single decoration is tested against 0x9E and the others against 0x9F, so bit 0x01 is
        // not demanded of a single one. The test reads m_nCommon after the loop above has cleared
        // its bits: a difference in a tested flag therefore clears CommonDesign too, even where
        // picture and cut agree.
        const unsigned others = TypeOf(*decoration) == Single ? 0x9Eu : 0x9Fu;
        const bool sameDesign = (m_nCommon & others) == others && IsValid(*decoration) &&
                                decoration->GetResource() == m_pDecoration->GetResource() &&
                                decoration->GetTileRatios() == m_pDecoration->GetTileRatios();
        if (!sameDesign)
            m_nCommon &= ~unsigned(CommonDesign);
        if (decoration->GetDisplayName() != m_pDecoration->GetDisplayName())
            m_bSameName = false;
    }
    // The page owns a copy, so edits made here leave the gathered object alone until OnOK issues
    // its command.
    m_pDecoration.reset(decoration ? new DecorationObject(*decoration) : nullptr);
}

// The mask for a decoration that stands alone, where nothing is undecided. It is used for the
// first gathered one and again whenever a chosen, imported or recut design replaces the working
// copy. Without tiles there is no design to preview or save, so CommonDesign is held back.
unsigned PropertyDecoration::FirstMask(const DecorationObject& decoration) const
{
    unsigned mask = TypeOf(decoration) == Single ? CommonAllSingle : CommonAll;
    if (!IsValid(decoration))
        mask &= ~unsigned(CommonDesign);
    return mask;
}

// Sets the box that designs are fitted to: the bounds of the gathered decoration, or the object's
// own box when there is none. It reads m_pDecoration, so it belongs after Gather.
void PropertyDecoration::GatherBox(const CRect& objectBox)
{
    if (m_pDecoration) {
        const VCRect bounds = m_pDecoration->GetBBox();
        m_box = CRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
    } else {
        m_box = objectBox;
    }
}

void PropertyDecoration::Reset(const DecorationObject* decoration)
{
    // Back to the first-call mark, so that Gather starts over and does not compare with the old
    // decoration.
    m_nCommon = NothingGathered;
    Gather(decoration);
}

QRadioButton* PropertyDecoration::GetTypeButton(int type) const
{
    return type >= 0 && type < 3 ? m_pType[type] : nullptr;
}

QRadioButton* PropertyDecoration::GetAlignButton(int align) const
{
    return align >= 0 && align < 3 ? m_pAlign[align] : nullptr;
}

// The controls have to exist before UpdateControls fills them, and the decoration is fitted to its
// box before the preview draws it. While the reader runs, the style list holds one loading row and
// is disabled, which is the state OnLoaderFinished looks for.
BOOL PropertyDecoration::OnInitDialog()
{
    BuildControls();
    if (m_pDecoration && !m_box.IsRectEmpty())
        m_pDecoration->FitTo(m_box);
    UpdateControls();
    if (IsLoading()) {
        m_pStyle->clear();
        m_pStyle->addItem(LoadResString(IDS_LOADING).ToQString());
        m_pStyle->setCurrentIndex(0);
        m_pStyle->setEnabled(false);
    } else {
        FillStyleList();
    }
    return TRUE;
}

// Creates the widgets and connects them. The buttons, boxes and style list are connected through
// clicked and activated, which Qt sends for user actions and not for setChecked or
// setCurrentIndex, so UpdateControls and SelectName can set them without running the handlers.
void PropertyDecoration::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    m_pStyle = new QComboBox(this);
    m_pStyle->setObjectName(ControlName(IDC_STYLE));
    m_pWeight = new VUIUnitSpinningEdit(this);
    m_pWeight->setObjectName(ControlName(IDC_WEIGHT));
    // The unit the weight is shown in follows the document, with inches when there is none; the
    // limits themselves are in document units, from 0 to INT_MAX.
    const VCUnit display(1.0, m_pDocument ? m_pDocument->GetDefaultUnits() : VCUnit::Inches);
    m_pWeight->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                          VCUnit(0, VCUnit::DocumentUnits), display);
    m_pEdges = new EdgeSelectionButton(this);
    m_pEdges->setObjectName(ControlName(IDC_EDGES));
    const auto labelled = [this, grid](const QString& text, QWidget* control, int row) {
        auto* label = new QLabel(text, this);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
    };
    labelled(QStringLiteral("St&yle:"), m_pStyle, 0);
    labelled(QStringLiteral("&Weight:"), m_pWeight, 1);
    labelled(QStringLiteral("Edge:"), m_pEdges, 2);

    // Builds a titled group of three radio buttons. The button's index goes to the handler as the
    // type or alignment value, so the order of texts and ids has to match the values stored in the
    // flags.
    const auto radios = [this, layout](const QString& title, const QString(&texts)[3], const UINT(&ids)[3],
                                       QRadioButton*(&buttons)[3], auto handler) {
        auto* group = new QGroupBox(title, this);
        auto* box = new QVBoxLayout(group);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new QRadioButton(texts[i], group);
            buttons[i]->setObjectName(ControlName(ids[i]));
            box->addWidget(buttons[i]);
            connect(buttons[i], &QRadioButton::clicked, this, [this, handler, i] { (this->*handler)(i); });
        }
        layout->addWidget(group);
    };
    radios(QStringLiteral("Type"),
           {QStringLiteral("&Tile"), QStringLiteral("&Stretch"), QStringLiteral("Si&ngle")},
           {IDC_TILE, IDC_STRETCH, IDC_SINGLE}, m_pType, &PropertyDecoration::OnTypeClicked);
    radios(QStringLiteral("Alignment"),
           {QStringLiteral("&Outside"), QStringLiteral("&Middle"), QStringLiteral("&Inside")},
           {IDC_OUTSIDE, IDC_MIDDLE, IDC_INSIDE}, m_pAlign, &PropertyDecoration::OnAlignClicked);

    m_pBehind = new QCheckBox(QStringLiteral("&Behind contents"), this);
    m_pBehind->setObjectName(ControlName(IDC_BEHIND));
    m_pCentre = new QCheckBox(QStringLiteral("&Draw center"), this);
    m_pCentre->setObjectName(ControlName(IDC_CENTRE));
    m_pScale = new QCheckBox(QStringLiteral("Sc&ale with object"), this);
    m_pScale->setObjectName(ControlName(IDC_SCALE));
    layout->addWidget(m_pBehind);
    layout->addWidget(m_pCentre);
    layout->addWidget(m_pScale);
    m_pPreview = new DecorationPreview(this);
    m_pPreview->setObjectName(ControlName(IDC_PREVIEW));
    m_pPreview->setMinimumSize(160, 160);
    m_pPreview->Init(CRect(0, 0, 144000, 144000));
    layout->addWidget(new QLabel(QStringLiteral("Preview"), this));
    layout->addWidget(m_pPreview, 1);
    auto* zoom = new QHBoxLayout;
    m_pZoomOut = new QPushButton(QStringLiteral("-"), this);
    m_pZoomOut->setObjectName(ControlName(IDC_ZOOM_OUT));
    m_pZoom = new QSlider(Qt::Horizontal, this);
    m_pZoom->setObjectName(ControlName(IDC_ZOOM));
    m_pZoom->setRange(0, 100);
    m_pZoomIn = new QPushButton(QStringLiteral("+"), this);
    m_pZoomIn->setObjectName(ControlName(IDC_ZOOM_IN));
    m_pZoomIn->setToolTip(QStringLiteral("Zoom In"));
    zoom->addWidget(m_pZoomOut);
    zoom->addWidget(m_pZoom, 1);
    zoom->addWidget(m_pZoomIn);
    layout->addLayout(zoom);
    connect(m_pZoomOut, &QPushButton::clicked, this, [this] { OnZoom(-1); });
    connect(m_pZoomIn, &QPushButton::clicked, this, [this] { OnZoom(1); });
    // Unlike clicked, valueChanged also reports changes made by code, so OnZoom and the reset in
    // UpdateControls reach the preview by just moving the slider.
    connect(m_pZoom, &QSlider::valueChanged, this, [this](int level) { m_pPreview->SetZoom(level); });
    m_pRefresh = new QTimer(this);
    // A single-shot timer that is started again before it fires begins its delay anew, so a run of
    // weight steps ends in one redraw once the stepping pauses.
    m_pRefresh->setSingleShot(true);
    m_pRefresh->setInterval(kRefreshDelayMs);
    connect(m_pRefresh, &QTimer::timeout, this, [this] { RefreshPreview(); });
    auto* buttons = new QHBoxLayout;
    m_pImport = new QPushButton(QStringLiteral("Im&port..."), this);
    m_pImport->setObjectName(ControlName(IDC_IMPORT));
    m_pWidths = new QPushButton(QStringLiteral("Widt&hs..."), this);
    m_pWidths->setObjectName(ControlName(IDC_WIDTHS));
    m_pSaveAs = new QPushButton(QStringLiteral("Sa&ve as..."), this);
    m_pSaveAs->setObjectName(ControlName(IDC_SAVE_AS));
    buttons->addWidget(m_pImport);
    buttons->addWidget(m_pWidths);
    buttons->addWidget(m_pSaveAs);
    layout->addLayout(buttons);
    layout->addStretch(1);
    connect(m_pImport, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(m_pWidths, &QPushButton::clicked, this, [this] { OnWidths(); });
    connect(m_pSaveAs, &QPushButton::clicked, this, [this] { OnSaveAs(); });

    connect(m_pStyle, &QComboBox::activated, this, [this] { OnStyleChosen(); });
    connect(m_pBehind, &QCheckBox::clicked, this, [this] { OnBehindClicked(); });
    connect(m_pCentre, &QCheckBox::clicked, this, [this] { OnCentreClicked(); });
    connect(m_pScale, &QCheckBox::clicked, this, [this] { OnScaleClicked(); });
    connect(m_pWeight, &VUIUnitEdit::editingFinished, this, [this] { OnWeightEdited(); });
    connect(m_pWeight, &VUIUnitEdit::stepped, this, [this] { OnWeightStepped(); });
    m_pEdges->SetNotifyHandler([this](int) { OnEdgesChanged(); });
}

// Gives Mixed when the selection does not agree on the property, or when there is no decoration;
// otherwise the flag decides between On and Off.
int PropertyDecoration::CheckState(unsigned bit, unsigned flag) const
{
    if (!m_pDecoration || !(m_nCommon & bit))
        return TriStateCheck::Mixed;
    return (m_pDecoration->GetBorderFlags() & flag) ? TriStateCheck::On : TriStateCheck::Off;
}

// Brings the controls in line with m_pDecoration and m_nCommon. A property outside the mask has
// its control disabled, so the user cannot change what the selection does not share. Call it after
// both members are updated.
void PropertyDecoration::UpdateControls()
{
    const DWORD flags = m_pDecoration ? m_pDecoration->GetBorderFlags() : 0;
    const bool any = m_pDecoration != nullptr;
    m_pEdges->SetEdges(EdgesToButton(int(flags & EdgeBits)), EdgeBits);
    m_pEdges->setEnabled(any && (m_nCommon & CommonEdges));
    const bool weight = any && (m_nCommon & CommonWeight);
    m_pWeight->setEnabled(weight);
    if (weight)
        m_pWeight->SetValue(m_pDecoration->GetWeight());
    else
        m_pWeight->SetIndeterminate();
    // Taken after the box is filled: the text is the weight as displayed, and ReadControls
    // compares with it to tell an untouched box from an edited one.
    m_strShownWeight = m_pWeight->text();
    // Without a shared type or alignment the first button is checked, but its group is disabled,
    // so the mark decides nothing.
    const int type = any && (m_nCommon & CommonType) ? TypeOf(*m_pDecoration) : 0;
    const int align = any && (m_nCommon & CommonAlign) ? int((flags & AlignMask) >> AlignShift) : 0;
    for (int i = 0; i < 3; ++i) {
        m_pType[i]->setEnabled(any && (m_nCommon & CommonType));
        m_pType[i]->setChecked(i == type);
        m_pAlign[i]->setEnabled(any && (m_nCommon & CommonAlign));
        m_pAlign[i]->setChecked(i == align);
    }
    const struct
    {
        QCheckBox* box;
        unsigned bit;
        unsigned flag;
    } checks[] = {{m_pBehind, CommonBehind, BehindFlag},
                  {m_pCentre, CommonCentre, CentreFlag},
                  {m_pScale, CommonScale, ScaleFlag}};
    for (const auto& c : checks) {
        c.box->setEnabled(any && (m_nCommon & c.bit));
        TriStateCheck::Show(c.box, CheckState(c.bit, c.flag));
    }
    const bool design = any && (m_nCommon & CommonDesign);
    m_pWidths->setEnabled(design && m_pDecoration->GetResource());
    m_pSaveAs->setEnabled(CanSave());
    for (QWidget* zoom : {static_cast<QWidget*>(m_pZoom), static_cast<QWidget*>(m_pZoomIn),
                          static_cast<QWidget*>(m_pZoomOut), static_cast<QWidget*>(m_pPreview)})
        zoom->setEnabled(design);
    m_pZoom->setValue(0);
    RefreshPreview();
}

// Draws the working copy only while the design is shared; otherwise the preview is given null.
// m_nRefreshes counts the calls that got as far as the preview.
void PropertyDecoration::RefreshPreview()
{
    if (!m_pPreview)
        return;
    ++m_nRefreshes;
    m_pPreview->SetDecoration(m_pDecoration && (m_nCommon & CommonDesign) ? m_pDecoration.get() : nullptr);
}

// Direction is -1 or 1. The clamp keeps the level within the slider's 0 to 100, so a step near an
// end stops at the end.
void PropertyDecoration::OnZoom(int direction)
{
    m_pZoom->setValue(std::clamp(m_pZoom->value() + direction * kZoomStep, 0, 100));
}

// The weight is taken at once, so OnOK has it even if the redraw is still waiting; only the
// drawing is put off to the timer.
void PropertyDecoration::OnWeightStepped()
{
    ReadControls();
    m_pRefresh->start();
}

// A design can be saved when nothing about it is undecided. For the single type weight and scale
// are left out of the demand, since OnTypeClicked removes those two bits for it.
bool PropertyDecoration::CanSave() const
{
    if (!m_pDecoration)
        return false;
    const unsigned needed = TypeOf(*m_pDecoration) == Single ? CommonAll & ~unsigned(CommonWeight | CommonScale)
                                                              : unsigned(CommonAll);
    return (m_nCommon & needed) == needed;
}

// Writes one flag into the working copy and marks the page as changed. m_nCommon stays as it is,
// so this suits a property that is already shared.
void PropertyDecoration::SetFlag(unsigned flag, bool on)
{
    if (!m_pDecoration)
        return;
    const DWORD flags = m_pDecoration->GetBorderFlags();
    m_pDecoration->SetBorderFlags(on ? flags | flag : flags & ~DWORD(flag));
    m_bChanged = true;
}

// Leaves the page with no decoration. As m_bChanged is set, OnOK then sends the command that
// removes decorations from the selection. The labels of the last loaded design are cleared too, so
// choosing it again asks nothing about lost changes.
void PropertyDecoration::ClearChoice()
{
    m_pDecoration.reset();
    m_nCommon = 0;
    m_bChanged = true;
    m_strLoadedLabel = m_strLoadedEntry = m_strDerivedFrom = CString();
    // The temporary entry stood for the design just dropped. It leaves both m_items and the style
    // list, one row further down there, to keep rows and items in step.
    if (m_nTemporary >= 0) {
        {
            std::lock_guard<std::mutex> guard(m_itemsLock);
            m_items.erase(m_items.begin() + m_nTemporary);
        }
        m_pStyle->removeItem(m_nTemporary + 1);
        m_nTemporary = -1;
    }
    UpdateControls();
    m_pStyle->setCurrentIndex(-1);
}

// Replaces the working copy with the chosen gallery design. The order matters: load, ask about
// lost changes, check the tiles, and only then give up the old decoration. Declining the question
// thus keeps the user's edits, while a design that fails to load or has no tiles ends in
// ClearChoice.
void PropertyDecoration::OnStyleChosen()
{
    const int index = m_pStyle->currentIndex();
    if (index < 0)
        return;
    if (index == 0) {
        ClearChoice();
        return;
    }
    // The item is copied and the lock let go, because SelectName and ClearChoice below take
    // m_itemsLock themselves and a std::mutex must not be locked twice by one thread.
    DecorationGalleryItem item;
    {
        std::lock_guard<std::mutex> guard(m_itemsLock);
        if (size_t(index - 1) >= m_items.size())
            return;
        item = m_items[size_t(index - 1)];
    }
    // A temporary entry stands for the decoration being edited, so there is no gallery file to
    // load it from.
    if (item.IsTemporary())
        return;
    std::unique_ptr<DecorationObject> stored = LoadItem(item);
    if (!stored) {
        MessageBoxService::ShowText(IDS_LOAD_ITEM_FAILED, Format(IDS_LOAD_ITEM_FAILED, m_pStyle->itemText(index)),
                                    MB_OK | MB_ICONWARNING, this);
        ClearChoice();
        return;
    }
    // The design loaded last, chosen again over changes made to it.
    const bool again = item.GetLabel() == m_strLoadedLabel && item.GetEntry() == m_strLoadedEntry;
    // The working copy still counts as this design if it bears its label, or if OnWidths recut it
    // under the unnamed text and noted the source in m_strDerivedFrom.
    const bool ours = m_pDecoration && (m_pDecoration->GetDisplayName() == item.GetLabel() ||
                                        m_strDerivedFrom == item.GetLabel());
    // The question comes up only when the conditions before it hold, as && stops at the first
    // false one. Choosing an unchanged design again therefore reloads it silently. On "No" the
    // list goes back to the name of the edited decoration.
    if (again && ours && (m_nCommon & CommonAllSingle) == CommonAllSingle && !SameDesign(*m_pDecoration, *stored) &&
        MessageBoxService::Show(IDS_LOSE_CHANGES, MB_YESNO | MB_ICONQUESTION, this) != IDYES) {
        SelectName(m_pDecoration->GetDisplayName());
        return;
    }
    if (!IsValid(*stored)) {
        const auto* resource = stored->GetResource();
        MessageBoxService::ShowText(
            IDS_LOAD_FILE_FAILED,
            Format(IDS_LOAD_FILE_FAILED, resource ? resource->GetFileName().ToQString() : QString()),
            MB_OK | MB_ICONWARNING, this);
        ClearChoice();
        return;
    }
    m_pDecoration = std::move(stored);
    m_pDecoration->SetDisplayName(item.GetLabel());
    if (!m_box.IsRectEmpty())
        m_pDecoration->FitTo(m_box);
    // A design from the gallery settles its properties for the whole selection, so what was
    // undecided before becomes decided. SelectName reads this mask and m_pDecoration to tell apart
    // designs of one label, so both are set before it runs.
    m_nCommon = FirstMask(*m_pDecoration);
    m_bChanged = true;
    m_strLoadedLabel = item.GetLabel();
    m_strLoadedEntry = item.GetEntry();
    m_strDerivedFrom = CString();
    SelectName(item.GetLabel());
    UpdateControls();
}

// Reads the design from the file named after the item's gallery in the user's or the installed
// folder; null when there is no such folder. SelectName calls this with m_itemsLock held, so it
// must not take the lock.
std::unique_ptr<DecorationObject> PropertyDecoration::LoadItem(const DecorationGalleryItem& item) const
{
    const QString folder =
        item.IsFromUserFolder() ? DecorationGalleryFolders::UserFolder() : DecorationGalleryFolders::InstalledFolder();
    if (folder.isEmpty())
        return nullptr;
    return DecorationGalleryFile::LoadDesign(
        QDir(folder).filePath(item.GetGallery().ToQString() + QStringLiteral(".gallery")), item.GetEntry(), m_pDocument);
}

// The caller holds m_itemsLock. Sorting moves items, so m_nTemporary has to be found again
// afterwards and the style list rebuilt. The stable sort keeps equal labels in their order, which
// leaves a design that SaveDesign put at the front ahead of older ones of the same label.
void PropertyDecoration::SortItems()
{
    // The user's designs first; each group by label, ignoring case.
    std::stable_sort(m_items.begin(), m_items.end(), [](const DecorationGalleryItem& a, const DecorationGalleryItem& b) {
        if (a.IsFromUserFolder() != b.IsFromUserFolder())
            return a.IsFromUserFolder();
        return a.GetLabel().ToQString().compare(b.GetLabel().ToQString(), Qt::CaseInsensitive) < 0;
    });
}

// Rebuilds the rows from m_items, with the caller holding m_itemsLock. Clearing the list loses the
// selection, so the caller has to select again. Enabling it at the end also tells OnLoaderFinished
// that the list is filled.
void PropertyDecoration::ListItems()
{
    m_pStyle->clear();
    m_pStyle->addItem(LoadResString(kNoneText).ToQString());
    int longest = 0;
    for (const DecorationGalleryItem& item : m_items) {
        m_pStyle->addItem(item.GetLabel().ToQString());
        longest = std::max(longest, m_pStyle->fontMetrics().horizontalAdvance(item.GetLabel().ToQString()));
    }
    // The popup is widened to the longest label plus some room, so labels are not cut to the width
    // of the closed box.
    m_pStyle->view()->setMinimumWidth(longest + m_pStyle->fontMetrics().averageCharWidth() + 40);
    m_pStyle->setEnabled(true);
}

void PropertyDecoration::FillStyleList()
{
    if (!m_pStyle)
        return;
    if (m_pLoader) {
        // A reader still going after the wait fills the list when it ends.
        if (!m_pLoader->WaitUntilFinished(kLoaderWaitMs))
            return;
        m_pLoader.reset();
    }
    {
        std::lock_guard<std::mutex> guard(m_itemsLock);
        // An enabled list with one row more than there are items is already filled; filling it
        // again would lose the selection.
        if (m_pStyle->isEnabled() && m_pStyle->count() == int(m_items.size()) + 1)
            return;
        SortItems();
        m_nTemporary = -1;
        ListItems();
    }
    // With no decoration the list shows row 0. Otherwise it stays blank unless the selection
    // shares both design and name, when SelectName picks the row; the lock above is released by
    // then, as SelectName takes it itself.
    m_pStyle->setCurrentIndex(m_pDecoration ? -1 : 0);
    if (m_pDecoration && (m_nCommon & CommonDesign) && m_bSameName) {
        const CString name = m_pDecoration->GetDisplayName();
        SelectName(name.IsEmpty() ? LoadResString(kUnnamedText) : name);
    }
}

// Selects the row with this label, adding a temporary entry if no item has it. There is at most
// one temporary entry, at m_nTemporary, and it is removed first when its label is a different one.
// Items and rows are changed together under the lock so that row n keeps meaning item n - 1.
void PropertyDecoration::SelectName(const CString& label)
{
    std::lock_guard<std::mutex> guard(m_itemsLock);
    if (m_nTemporary >= 0 && m_items[size_t(m_nTemporary)].GetLabel() != label) {
        m_items.erase(m_items.begin() + m_nTemporary);
        m_pStyle->removeItem(m_nTemporary + 1);
        m_nTemporary = -1;
    }
    int found = -1;
    for (size_t i = 0; i < m_items.size() && found < 0; ++i)
        if (m_items[i].GetLabel() == label)
            found = int(i);
    if (found >= 0) {
        // Of several designs of one label, the one equal to ours.
        if (m_pDecoration && (m_nCommon & CommonDesign) && !m_items[size_t(found)].IsTemporary()) {
            for (size_t i = size_t(found) + 1; i < m_items.size(); ++i) {
                if (m_items[i].GetLabel() != label)
                    continue;
                std::unique_ptr<DecorationObject> stored = LoadItem(m_items[i]);
                if (stored && SameDesign(*stored, *m_pDecoration)) {
                    found = int(i);
                    break;
                }
            }
        }
        m_pStyle->setCurrentIndex(found + 1);
        return;
    }
    // A design not in the gallery: a temporary entry at its place among
    // the user's.
    size_t at = 0;
    while (at < m_items.size() && m_items[at].IsFromUserFolder() &&
           m_items[at].GetLabel().ToQString().compare(label.ToQString(), Qt::CaseInsensitive) <= 0)
        ++at;
    m_items.insert(m_items.begin() + ptrdiff_t(at), DecorationGalleryItem::Temporary(label));
    m_nTemporary = int(at);
    m_pStyle->insertItem(int(at) + 1, label.ToQString());
    m_pStyle->setCurrentIndex(int(at) + 1);
}

// Makes an imported or recut design the working copy, decided in full and fitted to the box. The
// decoration must not be null. The name and mask are set before SelectName uses them, and
// UpdateControls comes last to show the result.
void PropertyDecoration::TakeNewDecoration(std::unique_ptr<DecorationObject> decoration, const CString& name)
{
    m_pDecoration = std::move(decoration);
    m_pDecoration->SetDisplayName(name);
    if (!m_box.IsRectEmpty())
        m_pDecoration->FitTo(m_box);
    m_nCommon = FirstMask(*m_pDecoration);
    m_bChanged = true;
    SelectName(name);
    UpdateControls();
}

// Turns a picture file into a decoration of three by three tiles. The new resource joins the
// document only after the picture has been read and cut, and the working copy is replaced at the
// very end, so a refusal on the way leaves the current decoration as it was.
void PropertyDecoration::OnImport()
{
    auto* resources = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!resources || !filters)
        return;
    PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, 0, CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_TITLE));
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    // Shows the message, with the path put in where the text takes one, and sets the controls
    // again from the unchanged decoration.
    const auto refuse = [this, &path](UINT id) {
        const CString text = id == IDS_LOAD_FILE_FAILED ? Format(id, path.ToQString()) : LoadResString(id);
        MessageBoxService::ShowText(id, text, MB_OK | MB_ICONWARNING, this);
        UpdateControls();
    };
    if (const VorelGDI::FilterManager* reading = VorelGDI::FilterManager::GetInstance()) {
        const VorelGDI::ImportFilter* filter = reading->FindReadingFilter(path);
        if (filter && filter->GetGuid().ToQString().compare(QString::fromUtf16(kTubeFilter), Qt::CaseInsensitive) == 0) {
            // 24-bit pictures are read into 32-bit pixels too: only an alpha
            // channel tells a true 32-bit picture.
            const QImage image = QImageReader(path.ToQString(), filter->GetName().ToQString().toLatin1()).read();
            if (image.depth() != 32 || !image.hasAlphaChannel()) {
                refuse(IDS_TUBE_DEPTH);
                return;
            }
        }
    }
    const Kernel::CPtr<VorelGDI::DocResource> imported = filters->ImportResource(path, resources, dialog.GetEmbed());
    if (!imported) {
        refuse(IDS_LOAD_FILE_FAILED);
        return;
    }
    // Something imported that is not a bitmap gives null here and is refused below. Past that
    // check bitmap is known to be set, since pixels could not have come without it.
    auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(imported.get());
    Kernel::CPtr<VorelGDI::CBitmap> pixels = bitmap ? bitmap->GetBitmap(true) : nullptr;
    if (!pixels) {
        refuse(IDS_INVALID_FILE);
        return;
    }
    // Few-colour pictures are cut from a full-colour copy.
    if (auto* lt = dynamic_cast<VorelGDI::CLtBitmap*>(pixels.get()); lt && lt->GetImage().depth() < 24) {
        Kernel::CPtr<VorelGDI::CLtBitmap> full(new VorelGDI::CLtBitmap(lt->GetImage().convertToFormat(
            lt->GetImage().hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)));
        pixels = full;
    }
    Kernel::CPtr<VorelGDI::VOZBitmapResource> art(new VorelGDI::VOZBitmapResource(resources));
    // The picture keeps the embedding and file name of the import; an embedded one must also get
    // its PNG data stored, and failing that counts as an invalid file.
    art->SetEmbedding(bitmap->IsEmbedded());
    art->SetFileName(bitmap->GetFileName());
    if (!art->CreateFromBitmap(pixels, 3, 3) || (art->IsEmbedded() && !DecorationObject::StorePngData(*art, *pixels))) {
        refuse(IDS_INVALID_FILE);
        return;
    }
    // An equal picture already in the document is used again, so importing a file twice does not
    // add a second copy. It has to be cut three by three as well, or its tiles would not fit a
    // decoration.
    auto* equal = dynamic_cast<VorelGDI::VOZBitmapResource*>(resources->FindEqualResource(art.get()));
    if (equal && equal->GetTileColumns() == 3 && equal->GetTileRows() == 3)
        art = equal;
    else
        resources->AddResource(art.get());
    auto made = std::make_unique<DecorationObject>(art.get());
    if (!IsValid(*made)) {
        refuse(IDS_INVALID_FILE);
        return;
    }
    // What was common on the old design carries over.
    if (m_pDecoration) {
        if (m_nCommon & CommonWeight)
            made->SetWeight(m_pDecoration->GetWeight());
        const struct
        {
            unsigned common;
            DWORD bits;
        } kept[] = {{CommonType, TypeMask},     {CommonAlign, AlignMask}, {CommonEdges, EdgeBits},
                    {CommonBehind, BehindFlag}, {CommonCentre, CentreFlag}, {CommonScale, ScaleFlag}};
        DWORD flags = made->GetBorderFlags();
        for (const auto& k : kept)
            if (m_nCommon & k.common)
                flags = (flags & ~k.bits) | (m_pDecoration->GetBorderFlags() & k.bits);
        made->SetBorderFlags(flags);
    }
    // The import comes from no gallery design, so a source noted by an earlier recut no longer
    // applies.
    m_strDerivedFrom = CString();
    TakeNewDecoration(std::move(made), LoadResString(kUnnamedText));
}

// Lets the user move the cuts between the tiles. The dialog works in pixels and the decoration in
// fractions of the picture, so the values are converted both ways.
void PropertyDecoration::OnWidths()
{
    VorelGDI::VOZBitmapResource* resource = m_pDecoration ? m_pDecoration->GetResource() : nullptr;
    const Kernel::CPtr<VorelGDI::CBitmap> overall = resource ? resource->GetOverallBitmap() : nullptr;
    auto* picture = dynamic_cast<VorelGDI::CLtBitmap*>(overall.get());
    if (!picture)
        return;
    const int width = resource->GetSourceWidth();
    const int height = resource->GetSourceHeight();
    const VorelGDI::TileRatios& ratios = m_pDecoration->GetTileRatios();
    // The first two ratios are fractions of the width, the last two of the height. On a picture
    // 200 wide a ratio of 0.25 becomes 50 pixels, and 50 / 200 gives 0.25 on the way back.
    const std::array<int, 4> widths{int(std::lround(ratios[0] * width)), int(std::lround(ratios[1] * width)),
                                    int(std::lround(ratios[2] * height)), int(std::lround(ratios[3] * height))};
    PropertyDecorationWidths dialog(picture->GetImage(), widths, this);
    if (dialog.DoModal() != IDOK)
        return;
    auto cut = std::make_unique<DecorationObject>(*m_pDecoration);
    // The divisor is at least 1, so a picture reporting no width or height does not lead to a
    // division by zero.
    cut->SetTileRatios(float(dialog.GetWidth(0)) / float(std::max(1, width)),
                       float(dialog.GetWidth(1)) / float(std::max(1, width)),
                       float(dialog.GetWidth(2)) / float(std::max(1, height)),
                       float(dialog.GetWidth(3)) / float(std::max(1, height)));
    // Read before TakeNewDecoration renames the design. Only the first recut notes the source, so
    // after several the gallery label is still known to OnStyleChosen and not replaced by the
    // unnamed text.
    if (m_strDerivedFrom.IsEmpty())
        m_strDerivedFrom = m_pDecoration->GetDisplayName();
    TakeNewDecoration(std::move(cut), LoadResString(kUnnamedText));
}

// Asks for a category and, if the stored setting is 1, for a design name; otherwise the design is
// saved under the unnamed text. Leaving either question ends the save before the setting or a file
// is written.
void PropertyDecoration::OnSaveAs()
{
    if (!CanSave())
        return;
    std::unique_ptr<IDecorationGalleryNaming> naming(
        CreateDialogByName<IDecorationGalleryNaming>(IDecorationGalleryNaming::kClassName));
    if (!naming)
        return;
    const std::vector<CString> names = DecorationGalleryFolders::CategoryNames();
    CString category;
    if (!naming->AskCategory(names, category, this))
        return;
    AppAttributesMgr* settings = GetAppAttributes();
    int prompt = 0;
    if (settings)
        settings->Get(CString(kPromptSetting), prompt);
    CString design = LoadResString(kUnnamedText);
    if (prompt == 1 && !naming->AskDesignName(design, prompt, this))
        return;
    if (settings)
        settings->Set(CString(kPromptSetting), prompt);
    // A typed category that differs from an existing one only in case takes the existing spelling:
    // "frames" becomes "Frames" if that is in the list.
    for (const CString& name : names)
        if (name.ToQString().compare(category.ToQString(), Qt::CaseInsensitive) == 0)
            category = name;
    if (!SaveDesign(category, design)) {
        MessageBoxService::Show(IDS_SAVE_FAILED, MB_OK | MB_ICONWARNING, this);
        return;
    }
    MessageBoxService::Show(IDS_SAVED, MB_OK | MB_ICONINFORMATION, this);
}

// Writes the working copy to the category's gallery file, then brings the style list up to date
// without reading the galleries again. It uses m_pDecoration unchecked, so the caller must have
// passed CanSave. False means that nothing was stored and the list is unchanged.
bool PropertyDecoration::SaveDesign(const CString& category, const CString& design)
{
    // The typed category is one name inside the user's folder, checked
    // before anything is made.
    const QString path = DecorationGalleryFolders::CategoryFile(DecorationGalleryFolders::UserFolder(), category);
    if (path.isEmpty())
        return false;
    // A count of 0 means failure; otherwise it gives the name of the new entry, used both for the
    // list item and as the entry loaded last.
    const int count = DecorationGalleryFile::StoreDesign(path, category, design, *m_pDecoration, m_box, m_pDocument);
    if (count == 0)
        return false;
    const CString label = DecorationGalleryItem::MakeLabel(category, design);
    // The current text has to be fetched before ListItems clears the box.
    const QString previous = m_pStyle->currentText();
    {
        std::lock_guard<std::mutex> guard(m_itemsLock);
        m_items.insert(m_items.begin(),
                       DecorationGalleryItem(design, category, GalleryEntryName(count), true));
        SortItems();
        // Sorting may have moved the temporary entry, and SelectName erases by this index, so it
        // is looked up again before the lock is released.
        m_nTemporary = -1;
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].IsTemporary())
                m_nTemporary = int(i);
        ListItems();
    }
    m_pDecoration->SetDisplayName(label);
    SelectName(CString(previous));
    // Selecting the saved label also removes a temporary entry of another name, as the design now
    // has an item of its own.
    SelectName(label);
    // From here the saved design counts as the one loaded last, so choosing it again after further
    // edits brings up the question about losing them.
    m_strLoadedLabel = label;
    m_strLoadedEntry = GalleryEntryName(count);
    m_strDerivedFrom = CString();
    return true;
}

// Stores the type and adapts the mask: the single type drops weight and scale, which disables
// their controls and keeps them out of the mask that OnOK passes on. The other types bring both
// back, with the values the working copy holds. The full UpdateControls is needed because of these
// enabling changes.
void PropertyDecoration::OnTypeClicked(int type)
{
    if (!m_pDecoration)
        return;
    const DWORD flags = m_pDecoration->GetBorderFlags() & ~DWORD(TypeMask);
    m_pDecoration->SetBorderFlags(flags | (DWORD(type) << TypeShift));
    if (type == Single)
        m_nCommon &= ~unsigned(CommonWeight | CommonScale);
    else
        m_nCommon |= CommonWeight | CommonScale;
    m_bChanged = true;
    UpdateControls();
}

// The radio buttons already show the choice, so the flags are changed and just the preview is
// drawn again.
void PropertyDecoration::OnAlignClicked(int align)
{
    if (!m_pDecoration)
        return;
    const DWORD flags = m_pDecoration->GetBorderFlags() & ~DWORD(AlignMask);
    m_pDecoration->SetBorderFlags(flags | (DWORD(align) << AlignShift));
    m_bChanged = true;
    RefreshPreview();
}

// The button reports sides in its own bit order, so they are converted before they replace the
// edge field; the other flags stay.
void PropertyDecoration::OnEdgesChanged()
{
    if (!m_pDecoration)
        return;
    int sides = 0;
    int known = 0;
    m_pEdges->GetEdges(sides, known);
    const DWORD flags = m_pDecoration->GetBorderFlags() & ~DWORD(EdgeBits);
    m_pDecoration->SetBorderFlags(flags | DWORD(ButtonToEdges(sides)));
    m_bChanged = true;
    RefreshPreview();
}

void PropertyDecoration::OnWeightEdited()
{
    ReadControls();
    RefreshPreview();
}

// The new state is taken from the decoration's flag and not from the box, whose own state Qt has
// already advanced by the time clicked arrives. Show then puts the box to plain on or off.
void PropertyDecoration::ToggleFlag(QCheckBox* box, unsigned flag)
{
    if (!m_pDecoration)
        return;
    const bool on = !(m_pDecoration->GetBorderFlags() & flag);
    SetFlag(flag, on);
    TriStateCheck::Show(box, on ? TriStateCheck::On : TriStateCheck::Off);
    RefreshPreview();
}

void PropertyDecoration::OnBehindClicked()
{
    ToggleFlag(m_pBehind, BehindFlag);
}

void PropertyDecoration::OnCentreClicked()
{
    ToggleFlag(m_pCentre, CentreFlag);
}

void PropertyDecoration::OnScaleClicked()
{
    ToggleFlag(m_pScale, ScaleFlag);
}

// Takes the weight from the box if it was edited. A box still showing its first text is skipped:
// that text is rounded to the display unit, and reading it back could alter a weight nobody
// touched. Text that gives no value is ignored, and fractions of a document unit are cut off.
void PropertyDecoration::ReadControls()
{
    double weight = 0;
    if (m_pDecoration && m_pWeight && m_pWeight->isEnabled() && m_pWeight->text() != m_strShownWeight &&
        m_pWeight->GetValue(weight) && int(weight) != m_pDecoration->GetWeight()) {
        m_pDecoration->SetWeight(int(weight));
        m_bChanged = true;
    }
}

// A pending redraw is dropped and the reader ended; no command is added, so the selection stays as
// it was.
void PropertyDecoration::OnCancel()
{
    if (m_pRefresh)
        m_pRefresh->stop();
    StopLoader();
}

void PropertyDecoration::OnOK()
{
    // Without a style list the controls were not built, so there is nothing to apply and no timer
    // to stop.
    if (!m_pStyle)
        return;
    m_pRefresh->stop();
    // Picks up a weight typed but not yet reported by the box. This may set m_bChanged, so it has
    // to come before the test below.
    ReadControls();
    if (!m_bChanged)
        return;
    if (m_pDecoration && m_nTemporary >= 0 && m_pStyle->currentIndex() == m_nTemporary + 1)
        m_pDecoration->SetDisplayName(CString(m_pStyle->currentText()));
    // Changed but without a decoration means that the user cleared it, so the command removes
    // decorations from the selection.
    if (!m_pDecoration) {
        AddCommand(std::make_unique<DecorationCmd>(DecorationCmd::UnApply));
        return;
    }
    // The mask goes along with the decoration to tell the command which properties the page has
    // decided.
    AddCommand(std::make_unique<DecorationCmd>(DecorationCmd::Apply, m_pDecoration.get(), m_nCommon));
}
