/*
 * Keeps a working fill that the kind list, the two end colours, the shade box and the gallery
 * swatches change, and hands it to the listener after each change. A change that replaces the fill
 * goes through ShowAll, which rebuilds the swatches and refills the controls; a change to its
 * colours or shade goes through Changed, which leaves the swatches alone. Options are set before
 * Open, which fills the controls for the first time. The working fill can also be a none fill, so
 * code that needs key colours tests for a gradient first.
 */
#include "dialogs/object/PropertyFillFountain.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/ObjectFill.h"
#include "dialogs/object/SwatchCellFill.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "settings/FillTable.h"
#include "ui/FillTableManager.h"
#include "ui/controls/FillPreview.h"
#include "ui/controls/FillSwatch.h"
#include "ui/controls/FillSwatchCell.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

constexpr UINT IDS_LINEAR = 2849;
constexpr UINT IDS_ELLIPSE = 2848;
constexpr UINT IDS_CONICAL = 2847;
constexpr int kCell = 24;
constexpr int kFlyoutSide = 136;
constexpr int kFlyoutInset = 34;
const CRect kDefaultBox(0, 0, 1000, 1000);

// Null for a fill of another class, such as the none fill the first swatch can put on the page.
const VorelGDI::CFillGradient* GradientOf(const VorelGDI::CFill& fill)
{
    return dynamic_cast<const VorelGDI::CFillGradient*>(&fill);
}

} // namespace

// Starts on a linear gradient over the default box, so GetGradient has a fill to return before
// SetGradient is called.
PropertyFillFountain::PropertyFillFountain(DornelDoc* document, QWidget* parent)
    : QWidget(parent), m_pDocument(document),
      m_pGradient(ObjectFill::NewGradient(ObjectFill::Linear, false, kDefaultBox, nullptr)),
      m_pKind(new QComboBox(this)), m_pStart(new VUIColourButton(this)), m_pEnd(new VUIColourButton(this)),
      m_pTintLabel(new QLabel(QStringLiteral("Shade(-)\nTint(+)"), this)), m_pTint(new CTintComboCtrl(this)),
      m_pPreview(new FillPreview(this)), m_pSwatch(new FillSwatch(this))
{
    setObjectName(QString::number(IDD));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("Gradient"), this);
    auto* grid = new QGridLayout(group);
    auto* kindLabel = new QLabel(QStringLiteral("&Fill:"), group);
    m_pKind->setObjectName(QString::number(IDC_KIND));
    kindLabel->setBuddy(m_pKind);
    grid->addWidget(kindLabel, 0, 0);
    grid->addWidget(m_pKind, 0, 1);
    auto* fromLabel = new QLabel(QStringLiteral("F&rom:"), group);
    m_pStart->setObjectName(QString::number(IDC_START));
    m_pStart->setAccessibleName(QStringLiteral("Start"));
    fromLabel->setBuddy(m_pStart);
    grid->addWidget(fromLabel, 1, 0);
    grid->addWidget(m_pStart, 1, 1);
    auto* toLabel = new QLabel(QStringLiteral("&To:"), group);
    m_pEnd->setObjectName(QString::number(IDC_END));
    m_pEnd->setAccessibleName(QStringLiteral("End"));
    toLabel->setBuddy(m_pEnd);
    grid->addWidget(toLabel, 2, 0);
    grid->addWidget(m_pEnd, 2, 1);
    m_pTint->setObjectName(QString::number(IDC_TINT));
    m_pTintLabel->setBuddy(m_pTint);
    grid->addWidget(m_pTintLabel, 3, 0);
    grid->addWidget(m_pTint, 3, 1);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(64, 64);
    grid->addWidget(m_pPreview, 0, 2, 4, 1);
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    grid->addWidget(m_pSwatch, 4, 0, 1, 3);
    outer->addWidget(group);

    connect(m_pKind, QOverload<int>::of(&QComboBox::activated), this,
            [this](int row) { OnKindChanged(m_pKind->itemData(row).toInt()); });
    connect(m_pStart, &VUIColourButton::clicked, this, [this] { PickEndColour(true); });
    connect(m_pEnd, &VUIColourButton::clicked, this, [this] { PickEndColour(false); });
    connect(m_pTint, &CTintComboCtrl::tintChanged, this, [this](int tint) { OnTintChanged(tint); });
    // A click that hits no cell comes with a null cell and is ignored. The index passed on is the
    // position in the swatch window, which is one more than the table index while the none cell is
    // shown.
    m_pSwatch->SetCommandHandler([this](VUISwatchWnd& swatch, int code, VUISwatchCell* cell) -> long {
        if (code == VUISwatchWnd::SWN_CLICK && cell)
            OnSwatchPicked(swatch.IndexOf(cell));
        return 1;
    });
}

PropertyFillFountain::~PropertyFillFountain() = default;

// KindOf gives a negative number for a fill that is no gradient; the page then stands on kind 0,
// so there is still a gallery to show. The listener hears of the fill even before Open, but the
// controls are touched only afterwards.
void PropertyFillFountain::SetGradient(const VorelGDI::CFill& gradient, const CRect* box)
{
    m_box = box ? *box : kDefaultBox;
    m_pGradient.reset(gradient.Clone());
    m_nKind = std::max(0, ObjectFill::KindOf(*m_pGradient));
    if (m_listener)
        m_listener(*m_pGradient);
    if (m_bOpen)
        ShowAll();
}

// The kind is stored as item data, and OnKindChanged gets it from there rather than from the row,
// so the list can offer fewer kinds without shifting their numbers.
void PropertyFillFountain::Open()
{
    m_bOpen = true;
    {
        const QSignalBlocker quiet(m_pKind);
        m_pKind->clear();
        m_pKind->addItem(LoadResString(IDS_LINEAR).ToQString(), int(ObjectFill::Linear));
        if (!m_bLinearOnly) {
            m_pKind->addItem(LoadResString(IDS_ELLIPSE).ToQString(), int(ObjectFill::Ellipse));
            m_pKind->addItem(LoadResString(IDS_CONICAL).ToQString(), int(ObjectFill::Conical));
        }
    }
    m_pTint->setVisible(m_bShowShade);
    m_pTintLabel->setVisible(m_bShowShade);
    m_pPreview->Init(m_box);
    ShowAll();
}

// Refills the swatches from the fill table of the current kind. The window is created once and its
// cells are replaced on later calls; without a table it holds the none cell at most. With the none
// cell shown, table entry 3 goes to position 4 but its cell still carries the number 3.
void PropertyFillFountain::BuildSwatches()
{
    FillTable* table = GetFillTableManager().GetTable(m_nKind);
    if (table)
        table->EnsureLoaded();
    const int entries = table ? table->GetCount() : 0;
    const int offset = m_bShowNone ? 1 : 0;
    if (!m_pSwatch->IsCreated())
        m_pSwatch->Create(m_pSwatch->parentWidget(), QPoint(0, 0), QRect(0, 0, 8 * kCell + 20, 2 * kCell + 4),
                          std::max(1, entries + offset), 2, IDC_SWATCH, QSize(kCell, kCell), 0);
    m_pSwatch->DeleteAll();
    if (m_bShowNone)
        m_pSwatch->AddCell(0, new FillSwatchCell(0, VorelGDI::CFillNone()));
    for (int i = 0; i < entries; ++i)
        if (const VorelGDI::CFill* fill = table->GetFill(i))
            m_pSwatch->AddCell(offset + i, new FillSwatchCell(i, *fill));
    m_pSwatch->SetCurSel(m_pSwatch->FindFill(*m_pGradient));
}

// Brings every control in line with the working fill. The signals of the kind list and the shade
// box are blocked meanwhile, so showing a shade is not taken for a user's change and reported to
// the listener.
void PropertyFillFountain::ShowAll()
{
    BuildSwatches();
    {
        const QSignalBlocker quiet(m_pKind);
        m_pKind->setCurrentIndex(std::max(0, m_pKind->findData(m_nKind)));
    }
    {
        const QSignalBlocker quiet(m_pTint);
        m_pTint->SetTint(m_pGradient->GetShade());
    }
    // Only the first and last key colours have a button; with no key colours both buttons show
    // none.
    if (const VorelGDI::CFillGradient* gradient = GradientOf(*m_pGradient);
        gradient && !gradient->GetColourIntPairs().IsEmpty()) {
        const VorelGDI::ColourIntPairs& pairs = gradient->GetColourIntPairs();
        m_pStart->SetColour(pairs.GetColour(0).GetTintedRGB());
        m_pEnd->SetColour(pairs.GetColour(pairs.GetCount() - 1).GetTintedRGB());
    } else {
        m_pStart->SetColourNone();
        m_pEnd->SetColourNone();
    }
    m_pPreview->SetFillRect(m_box);
    m_pPreview->SetFill(*m_pGradient);
}

void PropertyFillFountain::Changed()
{
    m_pPreview->SetFill(*m_pGradient);
    if (m_listener)
        m_listener(*m_pGradient);
}

// Builds a new gradient of the kind over the current box, handing over the old fill as the source
// of its keys unless that is a none fill. A kind outside linear to conical, or any but linear on a
// linear-only page, changes nothing.
void PropertyFillFountain::OnKindChanged(int kind)
{
    if (kind < ObjectFill::Linear || kind > ObjectFill::Conical ||
        (m_bLinearOnly && kind != ObjectFill::Linear))
        return;
    const VorelGDI::CFill* keys =
        m_pGradient->GetKind() == VorelGDI::CFill::Kind::None ? nullptr : m_pGradient.get();
    // The old fill is still alive while NewGradient reads keys, because reset frees it only after
    // the new one has been built.
    m_pGradient.reset(ObjectFill::NewGradient(kind, false, m_box, keys));
    m_nKind = kind;
    ShowAll();
    if (m_listener)
        m_listener(*m_pGradient);
}

// Opens a one-cell flyout on the current end colour, just below the button. With an inset of 34, a
// button 60 pixels wide gets it 26 pixels from its left edge. Closing it without a colour leaves
// the gradient alone.
void PropertyFillFountain::PickEndColour(bool first)
{
    const VorelGDI::CFillGradient* gradient = GradientOf(*m_pGradient);
    if (!gradient || gradient->GetColourIntPairs().IsEmpty())
        return;
    const VorelGDI::ColourIntPairs& pairs = gradient->GetColourIntPairs();
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 1, 0, 0);
    VUIColourButton* button = GetEndButton(first);
    flyout.Init(first ? UINT(IDC_START) : UINT(IDC_END), CRect(0, 0, kFlyoutSide, kFlyoutSide), this,
                &pairs.GetColour(first ? 0 : pairs.GetCount() - 1));
    const QPoint at = button->mapToGlobal(QPoint(button->width() - kFlyoutInset, button->height()));
    if (flyout.TrackFlyout(at.x(), at.y(), this) && flyout.GetChosenColour())
        SetEndColour(first, *flyout.GetChosenColour());
}

void PropertyFillFountain::SetEndColour(bool first, const VorelGDI::CColour& colour)
{
    auto* gradient = dynamic_cast<VorelGDI::CFillGradient*>(m_pGradient.get());
    if (!gradient || gradient->GetColourIntPairs().IsEmpty())
        return;
    // The pairs are changed in a copy and stored back as a whole; the key colours between the two
    // ends stay as they are.
    VorelGDI::ColourIntPairs pairs = gradient->GetColourIntPairs();
    pairs.SetColour(first ? 0 : pairs.GetCount() - 1, colour);
    gradient->SetColourIntPairs(pairs);
    GetEndButton(first)->SetColour(colour.GetTintedRGB());
    Changed();
}

void PropertyFillFountain::OnSwatchPicked(int index)
{
    const VorelGDI::CFill* fill = SwatchCellFill(*m_pSwatch, index);
    if (!fill)
        return;
    // A gallery fill does not take over the box given to SetGradient, so GetBox returns the
    // default box from here on.
    m_box = kDefaultBox;
    // The clone is made before ShowAll, which deletes the cells the picked fill was found in.
    m_pGradient.reset(fill->Clone());
    // Picking the none cell keeps the old kind, so the same gallery stays in view.
    if (const int kind = ObjectFill::KindOf(*m_pGradient); kind >= 0)
        m_nKind = kind;
    ShowAll();
    // ShowAll selects by comparing fills, which may find an equal cell elsewhere; this puts the
    // selection on the cell that was picked.
    m_pSwatch->SetCurSel(index);
    if (m_listener)
        m_listener(*m_pGradient);
}

void PropertyFillFountain::OnTintChanged(int tint)
{
    m_pGradient->SetShade(tint);
    Changed();
}
