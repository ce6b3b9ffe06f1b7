/*
 * Runs a dialog for editing the keys of a gradient, in a colour mode or a transparency mode. The
 * gradient bar holds the working keys, and m_pFill is a copy that Update brings level with it.
 * Edits from the fields, palette and shade box go to the bar, whose callback enters OnBarChanged;
 * that calls Update for the preview and the listener, then ShowKey to refresh the fields.
 * m_bShowing breaks the loop while values are being written into the controls. A change of kind
 * takes another path, since it replaces m_pFill and reloads the bar from it.
 */
#include "dialogs/ObjectFill.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/object/PickColourAtTint.h"
#include "dialogs/object/SwatchCellFill.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/GradientBar.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "settings/AppFillTables.h"
#include "settings/SchemeColour.h"
#include "ui/controls/FillPreview.h"
#include "ui/controls/FillSwatch.h"
#include "ui/controls/FillSwatchCell.h"
#include "ui/controls/TransSwatch.h"

namespace {

enum : UINT
{
    IDS_FILL_CAPTION = 4006,
    IDS_TRANSPARENCY_CAPTION = 4007,
    IDS_ORIGINAL = 4336,
    IDS_LINEAR = 2849,
    IDS_ELLIPSE = 2848,
    IDS_CONICAL = 2847,
};

constexpr int kCell = 18;
// The grey levels run 0, 5, 10 and so on to 255, which makes 52 cells; four rows of 14 columns
// have room for 56.
constexpr int kGreyCells = 52;
constexpr int kPaletteColumns = 14;

QString Text(UINT id)
{
    return LoadResString(id).ToQString();
}

BYTE LevelOf(const VorelGDI::CColour& colour)
{
    // A mono colour gives its level as it is; another colour is first reduced to a grey from its
    // RGB value.
    if (const auto* mono = dynamic_cast<const VorelGDI::CMonoColour*>(&colour))
        return mono->GetLevel();
    return VorelGDI::GetGreyLevelOf(colour.GetRGB());
}

VUIUnitSpinningEdit* PercentEdit(QWidget* parent, UINT id)
{
    auto* edit = new VUIUnitSpinningEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->SetUnitRange(0, 100, VUIUnitEdit::WholeNumber);
    // Three characters are enough for 100, the top of the range.
    edit->setMaxLength(3);
    return edit;
}

} // namespace

ObjectFill::ObjectFill(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pFill(new VorelGDI::CFillLinear)
{
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Properties "), this);
    auto* grid = new QGridLayout(group);
    layout->addWidget(group);

    m_pBar = new VorelUiGdi::GradientBar(group);
    m_pBar->setObjectName(QString::number(IDC_BAR));
    grid->addWidget(m_pBar, 0, 0, 1, 4);

    auto* locationLabel = new QLabel(QStringLiteral("&Location:"), group);
    m_pLocation = PercentEdit(group, IDC_LOCATION);
    locationLabel->setBuddy(m_pLocation);
    grid->addWidget(locationLabel, 1, 0);
    grid->addWidget(m_pLocation, 1, 1);

    m_pTransparencyLabel = new QLabel(QStringLiteral("T&ransparency:"), group);
    m_pTransparency = PercentEdit(group, IDC_TRANSPARENCY);
    m_pTransparencyLabel->setBuddy(m_pTransparency);
    grid->addWidget(m_pTransparencyLabel, 2, 0);
    grid->addWidget(m_pTransparency, 2, 1);

    m_pCurrentColourLabel = new QLabel(QStringLiteral("Current Color:"), group);
    m_pCurrentColour = new QLabel(group);
    m_pCurrentColour->setObjectName(QString::number(IDC_CURRENT_COLOUR));
    m_pCurrentColour->setFixedSize(32, 18);
    grid->addWidget(m_pCurrentColourLabel, 3, 0);
    grid->addWidget(m_pCurrentColour, 3, 1);

    auto* typeLabel = new QLabel(QStringLiteral("&Type:"), group);
    m_pType = new QComboBox(group);
    m_pType->setObjectName(QString::number(IDC_TYPE));
    typeLabel->setBuddy(m_pType);
    grid->addWidget(typeLabel, 1, 2);
    grid->addWidget(m_pType, 1, 3);

    m_pShadeLabel = new QLabel(QStringLiteral("&Shade/Tint:"), group);
    m_pShade = new QComboBox(group);
    m_pShade->setObjectName(QString::number(IDC_SHADE));
    m_pShadeLabel->setBuddy(m_pShade);
    grid->addWidget(m_pShadeLabel, 2, 2);
    grid->addWidget(m_pShade, 2, 3);

    m_pMore = new QPushButton(QStringLiteral("&More Colors..."), group);
    m_pMore->setObjectName(QString::number(IDC_MORE_COLOURS));
    grid->addWidget(m_pMore, 3, 3);

    // Both palettes share one grid cell; BuildPalette hides one and shows the other, so they must
    // never be visible together.
    m_pFillPalette = new FillSwatch(group);
    m_pGreyPalette = new TransSwatch(group);
    grid->addWidget(m_pFillPalette, 4, 0, 1, 3);
    grid->addWidget(m_pGreyPalette, 4, 0, 1, 3);

    m_pPreview = new FillPreview(group);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(96, 96);
    grid->addWidget(m_pPreview, 4, 3);

    layout->addWidget(MakeOkCancelButtons(*this));

    m_pBar->SetListener(
        [this](int position, const VorelGDI::CColour& colour) { OnBarChanged(position, colour); });
    for (VUIUnitSpinningEdit* edit : {m_pLocation, m_pTransparency}) {
        // The flag is captured by value, as the handler outlives the loop. A finished edit and a
        // spin step both end in the same method.
        const bool location = edit == m_pLocation;
        auto read = [this, location] { location ? OnLocationEdited() : OnTransparencyEdited(); };
        connect(edit, &QLineEdit::editingFinished, this, read);
        connect(edit, &VUIUnitEdit::stepped, this, read);
    }
    // QComboBox emits activated only for a choice by the user, so setting a row from code does not
    // come back through these two handlers.
    connect(m_pShade, QOverload<int>::of(&QComboBox::activated), this,
            [this](int row) { OnShadeChanged(row); });
    // The kind is read from the row's data, so the handler does not depend on the order of the
    // rows.
    connect(m_pType, QOverload<int>::of(&QComboBox::activated), this,
            [this](int row) { OnKindChanged(m_pType->itemData(row).toInt()); });
    connect(m_pMore, &QPushButton::clicked, this, [this] { OnMoreColours(); });
    for (VUISwatchWnd* palette :
         {static_cast<VUISwatchWnd*>(m_pFillPalette), static_cast<VUISwatchWnd*>(m_pGreyPalette)})
        palette->SetCommandHandler([this](VUISwatchWnd& swatch, int code, VUISwatchCell* cell) -> long {
            if (code == VUISwatchWnd::SWN_CLICK && cell)
                OnPalettePicked(swatch.IndexOf(cell));
            return 1;
        });

    // This must come last: SetFill writes to the bar, the fields and the palettes, so they all
    // have to exist. It leaves a default linear colour gradient in place until the caller supplies
    // one.
    SetFill(nullptr, m_box, 0, 0, 0);
}

// Defined here because m_pFill's deleter needs the complete CFillGradient, which the header only
// declares.
ObjectFill::~ObjectFill() = default;

// 50 percent is 127.5, which rounds to 128 and gives grey 127; 0 percent gives 255 and 100 percent
// gives 0. The clamp keeps the result within a byte.
BYTE ObjectFill::PercentToGrey(int percent)
{
    return BYTE(255 - int(float(std::clamp(percent, 0, 100)) * 255.0f / 100.0f + 0.5f));
}

// Grey 127 is 128 steps from white: 128 * 100 / 255 is 50.19, and the shift drops the fraction to
// give 50. The largest product, 25500 shifted by 16, is 1671168000, which still fits a 32-bit
// long; the clamp holds that bound.
int ObjectFill::GreyToPercent(int grey)
{
    // 16.16 fixed point, truncated.
    const long scaled = (long(255 - std::clamp(grey, 0, 255)) * 100 << 16) / 255;
    return int(scaled >> 16);
}

// Row 3 reads -30% and has tint -70; row 13 has step 130, so it reads +70% and has tint 30. Apart
// from the original row, the number shown is 100 less the size of the tint.
QString ObjectFill::ShadeRowText(int row)
{
    const int step = row * 10;
    if (step < 100)
        return QStringLiteral("-%1%").arg(step);
    if (step == 100)
        return Text(IDS_ORIGINAL);
    return QStringLiteral("+%1%").arg(200 - step);
}

// The colour class and the transparency class of a shape share one kind, so the mode cannot be
// told from the result; SetFill tests IsTransparency as well.
int ObjectFill::KindOf(const VorelGDI::CFill& fill)
{
    using K = VorelGDI::CFill::Kind;
    switch (fill.GetKind()) {
    case K::Linear:
    case K::TransparencyLinear:
        return Linear;
    case K::Ellipse:
    case K::TransparencyEllipse:
        return Ellipse;
    case K::Conical:
    case K::TransparencyConical:
        return Conical;
    default:
        return -1;
    }
}

VorelGDI::CFillGradient* ObjectFill::NewGradient(int kind, bool transparency, const CRect& box,
                                                 const VorelGDI::CFill* keysFrom)
{
    VorelGDI::CFillGradient* fresh = nullptr;
    switch (kind) {
    case Ellipse:
        // The two arms are different classes, so one is cast to the base to give the conditional a
        // common type.
        fresh = transparency ? static_cast<VorelGDI::CFillGradient*>(new VorelGDI::CTransparencyEllipse)
                             : new VorelGDI::CFillEllipse;
        break;
    case Conical:
        fresh = transparency ? static_cast<VorelGDI::CFillGradient*>(new VorelGDI::CTransparencyConical)
                             : new VorelGDI::CFillConical;
        break;
    default:
        fresh = transparency ? static_cast<VorelGDI::CFillGradient*>(new VorelGDI::CTransparencyLinear)
                             : new VorelGDI::CFillLinear;
        break;
    }
    // A fill that is null or not a gradient fails the cast, and the new gradient keeps the keys it
    // was constructed with.
    if (const auto* keys = dynamic_cast<const VorelGDI::CFillGradient*>(keysFrom))
        fresh->SetColourIntPairs(keys->GetColourIntPairs());
    // The layout comes from the box alone, so the geometry of the gradient that supplied the keys
    // is not carried over.
    fresh->Transform(V2DLtGeneral(box, VorelGDI::CFill::GetDefaultControlRect()));
    return fresh;
}

void ObjectFill::SetFill(const VorelGDI::CFill* fill, const CRect& box, int transparency, int lockKind,
                         int lockKindToo)
{
    m_bTransparency = transparency != 0;
    m_bKindLocked = lockKind != 0 || lockKindToo != 0;
    m_box = box;
    const auto* gradient = dynamic_cast<const VorelGDI::CFillGradient*>(fill);
    // A gradient of the other mode, or of a class KindOf does not know, is dropped here, so
    // m_pFill and m_bTransparency agree. LoadBar and Update rely on that when they pass both on.
    if (gradient && (gradient->IsTransparency() != m_bTransparency || KindOf(*gradient) < 0))
        gradient = nullptr;
    if (gradient)
        m_pFill.reset(static_cast<VorelGDI::CFillGradient*>(gradient->Clone()));
    else if (m_bTransparency)
        m_pFill.reset(new VorelGDI::CTransparencyLinear);
    else
        m_pFill.reset(new VorelGDI::CFillLinear);
    m_nKind = std::max(0, KindOf(*m_pFill));
    LoadBar(0);
    ShowMode();
}

BOOL ObjectFill::OnInitDialog()
{
    m_pPreview->Init(m_box);
    // ShowMode refills the shade box and the palette, so the bar is loaded after it; ShowKey can
    // then select the row and cell of the first key. Update comes last and sends the starting
    // gradient to the preview and the listener before any edit.
    ShowMode();
    LoadBar(0);
    Update();
    return TRUE;
}

void ObjectFill::ShowMode()
{
    const QSignalBlocker quiet(m_pShade);
    setWindowTitle(Text(m_bTransparency ? IDS_TRANSPARENCY_CAPTION : IDS_FILL_CAPTION));
    m_pTransparencyLabel->setVisible(m_bTransparency);
    m_pTransparency->setVisible(m_bTransparency);
    m_pShadeLabel->setVisible(!m_bTransparency);
    m_pShade->setVisible(!m_bTransparency);
    m_pCurrentColourLabel->setVisible(!m_bTransparency);
    m_pCurrentColour->setVisible(!m_bTransparency);
    // The button stays in view in transparency mode but is disabled; OnMoreColours tests the mode
    // too, as it can be called directly.
    m_pMore->setEnabled(!m_bTransparency);
    m_pShade->clear();
    if (!m_bTransparency) {
        for (int row = 0; row < kShadeRows; ++row)
            m_pShade->addItem(ShadeRowText(row), ShadeRowTint(row));
        m_pShade->setCurrentIndex(0);
    }
    m_pPreview->SetFillRect(m_box);
    BuildPalette();
    FillTypeBox();
}

void ObjectFill::FillTypeBox()
{
    const QSignalBlocker quiet(m_pType);
    m_pType->clear();
    m_pType->addItem(Text(IDS_LINEAR), int(Linear));
    if (!m_bLinearOnly) {
        m_pType->addItem(Text(IDS_ELLIPSE), int(Ellipse));
        m_pType->addItem(Text(IDS_CONICAL), int(Conical));
    }
    // findData gives -1 for a kind that is not listed, which the maximum turns into the Linear
    // row.
    m_pType->setCurrentIndex(std::max(0, m_pType->findData(m_nKind)));
    m_pType->setEnabled(!m_bKindLocked);
}

void ObjectFill::BuildPalette()
{
    // Made in the place the layout gave them; making one shows it.
    if (m_bTransparency) {
        // The palette window is created once; later calls only replace its cells.
        if (!m_pGreyPalette->IsCreated())
            m_pGreyPalette->Create(m_pGreyPalette->parentWidget(), QPoint(0, 0),
                                   QRect(0, 0, kPaletteColumns * kCell + 20, 4 * kCell + 4), kGreyCells, 2,
                                   IDC_PALETTE, QSize(kCell, kCell), 0);
        m_pGreyPalette->DeleteAll();
        for (int i = 0; i < kGreyCells; ++i)
            m_pGreyPalette->AddFill(i, VorelGDI::CTransparencyFlat(BYTE(5 * i)));
        m_pFillPalette->hide();
        m_pGreyPalette->show();
        return;
    }
    ColourScheme* scheme = m_pDocument ? m_pDocument->GetColourScheme() : nullptr;
    FillTable* palette = m_pDocument ? static_cast<FillTable*>(m_pDocument->GetColourTable()) : nullptr;
    // Without a document, or when the document has no colour table, the application's table is
    // used.
    if (!palette)
        palette = &GetAppFillTableSolid();
    const int count = int(ColourScheme::kColourCount) + palette->GetCount();
    if (!m_pFillPalette->IsCreated())
        m_pFillPalette->Create(m_pFillPalette->parentWidget(), QPoint(0, 0),
                               QRect(0, 0, kPaletteColumns * kCell + 20, 4 * kCell + 4), std::max(count, 1),
                               2, IDC_PALETTE, QSize(kCell, kCell), 0);
    m_pFillPalette->DeleteAll();
    for (int i = 0; i < int(ColourScheme::kColourCount); ++i)
        m_pFillPalette->AddCell(i, new FillSwatchCell(i, VorelGDI::CFillSolid(SchemeColour(i, scheme))));
    // Scheme colours take the first cells, and table entry i follows at kColourCount + i. An entry
    // without a fill adds no cell.
    for (int i = 0; i < palette->GetCount(); ++i)
        if (const VorelGDI::CFill* fill = palette->GetFill(i))
            m_pFillPalette->AddCell(int(ColourScheme::kColourCount) + i, new FillSwatchCell(i, *fill));
    m_pGreyPalette->hide();
    m_pFillPalette->show();
}

VUISwatchWnd* ObjectFill::GetPalette() const
{
    return m_bTransparency ? static_cast<VUISwatchWnd*>(m_pGreyPalette)
                           : static_cast<VUISwatchWnd*>(m_pFillPalette);
}

void ObjectFill::LoadBar(int select)
{
    // Loading goes from m_pFill to the bar, the reverse of Update. The flag is raised so that a
    // callback during SetGradient is ignored, then put back to its earlier value, not to false, in
    // case a caller had raised it.
    const bool showing = std::exchange(m_bShowing, true);
    m_pBar->SetGradient(m_pFill->GetColourIntPairs(), m_bTransparency, select);
    m_bShowing = showing;
    // With no key selected there is no current colour, and the fields are left as they were.
    if (const VorelGDI::CColour* colour = m_pBar->GetCurrentColour())
        ShowKey(m_pBar->GetPairs().GetPosition(m_pBar->GetCurrent()), *colour);
}

void ObjectFill::Update()
{
    // m_pFill may lag behind the bar until this line, so it must come before the preview and the
    // listener, which are both given m_pFill.
    m_pFill->SetColourIntPairs(m_pBar->GetPairs());
    if (m_bTransparency)
        m_pPreview->SetTransparency(*m_pFill);
    else
        m_pPreview->SetFill(*m_pFill);
    ShowCurrentColour();
    if (m_listener)
        m_listener(*m_pFill);
}

void ObjectFill::OnBarChanged(int position, const VorelGDI::CColour& colour)
{
    // LoadBar and ShowKey raise this flag while they write to the controls; without the test,
    // loading the bar could be reported to the listener as an edit.
    if (m_bShowing)
        return;
    Update();
    ShowKey(position, colour);
}

void ObjectFill::ShowKey(int position, const VorelGDI::CColour& colour)
{
    const bool showing = std::exchange(m_bShowing, true);
    // Bar positions are hundredths of a percent: 4250 shows as 42.
    m_pLocation->SetValue(position / 100);
    if (m_bTransparency) {
        m_pTransparency->SetValue(GreyToPercent(LevelOf(colour)));
    } else {
        const QSignalBlocker quiet(m_pShade);
        // Tint -100 is row 0, 0 is row 10 and 100 is row 20. A tint between two steps takes the
        // lower row: 35 gives 135 / 10, which is row 13.
        m_pShade->setCurrentIndex(std::clamp((colour.GetTint() + 100) / 10, 0, kShadeRows - 1));
    }
    // The palette shows the cell of the key's colour, if it has one.
    if (m_bTransparency)
        m_pGreyPalette->SetCurSel(m_pGreyPalette->FindFill(VorelGDI::CTransparencyFlat(LevelOf(colour))));
    else
        m_pFillPalette->SetCurSel(m_pFillPalette->FindFill(VorelGDI::CFillSolid(colour)));
    m_bShowing = showing;
}

void ObjectFill::ShowCurrentColour()
{
    if (m_bTransparency)
        return;
    const VorelGDI::CColour* colour = m_pBar->GetCurrentColour();
    // With no key selected the box is black. Each part is written as two hex digits, so 255, 128
    // and 0 give #ff8000.
    const DWORD word = colour ? colour->GetTintedRGB() : 0;
    // A black one-pixel frame around the key's colour.
    m_pCurrentColour->setStyleSheet(QStringLiteral("background-color: #%1%2%3; border: 1px solid black;")
                                        .arg(VorelGDI::GetRedOf(word), 2, 16, QLatin1Char('0'))
                                        .arg(VorelGDI::GetGreenOf(word), 2, 16, QLatin1Char('0'))
                                        .arg(VorelGDI::GetBlueOf(word), 2, 16, QLatin1Char('0')));
}

int ObjectFill::SelectedTint() const
{
    const int row = m_pShade->currentIndex();
    // The box is empty in transparency mode and then has no current row; tint 0 stands for the
    // original colour.
    return row >= 0 ? ShadeRowTint(row) : 0;
}

int ObjectFill::GetStopCount() const
{
    return m_pBar->GetPairs().GetCount();
}

int ObjectFill::GetStopPosition(int index) const
{
    return m_pBar->GetPairs().GetPosition(index);
}

const VorelGDI::CColour& ObjectFill::GetStopColour(int index) const
{
    return m_pBar->GetPairs().GetColour(index);
}

int ObjectFill::GetSelectedStop() const
{
    return m_pBar->GetCurrent();
}

// This and the edits below change the bar alone. m_pFill, the preview and the listener follow
// through OnBarChanged, so what GetFill returns after an edit depends on that callback.
void ObjectFill::SelectStop(int index)
{
    m_pBar->SetCurrent(index);
}

int ObjectFill::AddStop()
{
    return m_pBar->AddKey();
}

bool ObjectFill::RemoveStop()
{
    return m_pBar->RemoveCurrent();
}

void ObjectFill::SetStopPosition(int position)
{
    m_pBar->MoveCurrent(position);
}

void ObjectFill::SetStopColour(const VorelGDI::CColour& colour)
{
    m_pBar->SetCurrentColour(colour);
}

void ObjectFill::OnLocationEdited()
{
    if (m_bShowing || m_pBar->GetCurrent() < 0)
        return;
    double value = 0;
    // When the field gives no value, the key's own whole percent is used instead.
    if (!m_pLocation->GetValue(value))
        value = m_pBar->GetPairs().GetPosition(m_pBar->GetCurrent()) / 100;
    // A typed 30 becomes position 3000; the clamp keeps the key within 0 to 10000.
    m_pBar->MoveCurrent(std::clamp(int(value), 0, 100) * 100);
}

void ObjectFill::OnTransparencyEdited()
{
    if (m_bShowing || !m_bTransparency || m_pBar->GetCurrent() < 0)
        return;
    double value = 0;
    if (!m_pTransparency->GetValue(value))
        value = GreyToPercent(LevelOf(*m_pBar->GetCurrentColour()));
    // 30 percent is 76.5, rounded to 77, so the key becomes grey 178.
    m_pBar->SetCurrentColour(VorelGDI::CMonoColour(PercentToGrey(std::clamp(int(value), 0, 100))));
}

void ObjectFill::OnShadeChanged(int row)
{
    if (m_bTransparency || row < 0 || row >= kShadeRows || !m_pBar->GetCurrentColour())
        return;
    {
        // A user's choice has already selected the row, but a direct call has not, and
        // SelectedTint reads the box when the next palette colour is picked.
        const QSignalBlocker quiet(m_pShade);
        m_pShade->setCurrentIndex(row);
    }
    // The tint is set on a copy and handed over through SetCurrentColour, so the change takes the
    // same path as the other edits.
    std::unique_ptr<VorelGDI::CColour> tinted(m_pBar->GetCurrentColour()->Clone());
    tinted->SetTint(short(ShadeRowTint(row)));
    m_pBar->SetCurrentColour(*tinted);
}

void ObjectFill::OnPalettePicked(int index)
{
    const VorelGDI::CFill* fill =
        m_bTransparency ? SwatchCellFill(*m_pGreyPalette, index) : SwatchCellFill(*m_pFillPalette, index);
    // A null fill fails this cast too, so a cell without a solid fill leaves the key as it is.
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill);
    if (!solid)
        return;
    std::unique_ptr<VorelGDI::CColour> colour(solid->GetColour().Clone());
    // The picked colour takes the tint of the selected shade row in place of its own: with +70%
    // selected it gets tint 30.
    if (!m_bTransparency)
        colour->SetTint(short(SelectedTint()));
    m_pBar->SetCurrentColour(*colour);
}

void ObjectFill::OnMoreColours()
{
    if (m_bTransparency || !m_pBar->GetCurrentColour())
        return;
    std::unique_ptr<VorelGDI::CColour> colour =
        PickColourAtTint(m_pDocument, m_pBar->GetCurrentColour(), SelectedTint(), this);
    if (!colour)
        return;
    m_pBar->SetCurrentColour(*colour);
}

void ObjectFill::OnKindChanged(int kind)
{
    if (m_bKindLocked || kind < Linear || kind > Conical || (m_bLinearOnly && kind != Linear))
        return;
    // The bar's keys are copied into the old gradient first, because NewGradient takes them from
    // there. NewGradient finishes before reset deletes the old object, so the pointer passed to it
    // is still valid.
    m_pFill->SetColourIntPairs(m_pBar->GetPairs());
    const int selected = m_pBar->GetCurrent();
    m_pFill.reset(NewGradient(kind, m_bTransparency, m_box, m_pFill.get()));
    m_nKind = kind;
    FillTypeBox();
    LoadBar(selected);
    Update();
}

VorelGDI::CFillLinear* ObjectFill::EditLinearFill(DornelDoc* document, QWidget* parent,
                                                  const VorelGDI::CFillLinear* fill, bool transparency)
{
    ObjectFill editor(document, parent);
    // Linear only is set before SetFill, which fills the type box from it. The lock flag passed to
    // SetFill makes OnKindChanged return at once, so the kind stays linear, as the cast at the end
    // requires.
    editor.SetLinearOnly(true);
    editor.SetFill(fill, CRect(0, 0, 1000, 1000), transparency ? 1 : 0, 1, 0);
    if (editor.DoModal() != IDOK)
        return nullptr;
    // The caller owns this copy; the editor's own gradient is destroyed when the function returns.
    return static_cast<VorelGDI::CFillLinear*>(editor.GetFill()->Clone());
}
