/*
 * Keeps a clone of the fill being edited and shows it as a selected swatch, a shade and a preview.
 * A swatch pick goes through SetFill, which swaps the fill but carries the shade over; the shade
 * box changes the clone in place. Swatches are compared with the fill after its shade is taken
 * off. Until Open has built the cells, SetFill just stores the fill.
 */
#include "dialogs/object/PropertyFillSolid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/object/SwatchCellFill.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "settings/AppFillTables.h"
#include "settings/SchemeColour.h"
#include "ui/controls/FillPreview.h"
#include "ui/controls/FillSwatch.h"
#include "ui/controls/FillSwatchCell.h"

namespace {

constexpr int kCell = 20;
constexpr int kColumns = 10;
// The scheme's colours in the order a site of kind 1 shows them.
constexpr int kFullSchemeOrder[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 7, 10};

// The fill without its shade, as the swatches hold them.
std::unique_ptr<VorelGDI::CFill> Unshaded(const VorelGDI::CFill& fill)
{
    // Works on a clone, so the page's own fill keeps its shade while it is looked up.
    std::unique_ptr<VorelGDI::CFill> copy(fill.Clone());
    copy->SetShade(0);
    return copy;
}

} // namespace

PropertyFillSolid::PropertyFillSolid(DornelDoc* document, QWidget* parent)
    : QWidget(parent), m_pDocument(document),
      m_pFill(std::make_unique<VorelGDI::CFillSolid>(VorelGDI::CMonoColour(0))),
      m_pDefaultColour(std::make_unique<VorelGDI::CRGBColour>(0, CString(), 0, 255)),
      m_pTint(new CTintComboCtrl(this)), m_pPreview(new FillPreview(this)), m_pSwatch(new FillSwatch(this))
{
    setObjectName(QString::number(IDD));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("Solid"), this);
    auto* grid = new QGridLayout(group);
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    grid->addWidget(m_pSwatch, 0, 0, 1, 2);
    auto* label = new QLabel(QStringLiteral("&Shade (-) Tint (+)"), group);
    m_pTint->setObjectName(QString::number(IDC_TINT));
    label->setBuddy(m_pTint);
    grid->addWidget(label, 1, 0);
    grid->addWidget(m_pTint, 1, 1);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(64, 48);
    grid->addWidget(m_pPreview, 0, 2, 2, 1);
    outer->addWidget(group);

    m_pSwatch->SetCommandHandler([this](VUISwatchWnd& swatch, int code, VUISwatchCell* cell) -> long {
        if (code == VUISwatchWnd::SWN_CLICK && cell)
            OnSwatchPicked(swatch.IndexOf(cell));
        return 1;
    });
    connect(m_pTint, &CTintComboCtrl::tintChanged, this, [this](int tint) { OnTintChanged(tint); });
}

PropertyFillSolid::~PropertyFillSolid() = default;

// The reference points into the page's fill, so it must not be kept across a SetFill, which
// replaces that fill.
const VorelGDI::CColour& PropertyFillSolid::GetColour() const
{
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_pFill.get()))
        return solid->GetColour();
    return *m_pDefaultColour;
}

void PropertyFillSolid::SetFill(const VorelGDI::CFill& fill, bool keepShade)
{
    // Read before the old fill is freed. The remainder keeps its sign and lies within -100 to 100:
    // 30 stays 30, 150 becomes 49 and -150 becomes -49.
    const int shade = m_pFill->GetShade() % 101;
    m_pFill.reset(fill.Clone());
    if (keepShade)
        m_pFill->SetShade(shade);
    if (m_bOpen) {
        m_pSwatch->SetCurSel(FindCell(*Unshaded(*m_pFill), false));
        ShowTint();
        m_pPreview->SetFill(*m_pFill);
    }
}

// Returns the position of an equal cell, or -1. The same colour can stand among both the scheme
// colours and the palette; with equal cells at 3 and 14, last chooses between 14 and 3. SetFill
// asks for the first, Open for the last.
int PropertyFillSolid::FindCell(const VorelGDI::CFill& fill, bool last) const
{
    int found = -1;
    for (int i = 0; i < m_pSwatch->GetCellCount(); ++i) {
        const VorelGDI::CFill* cell = SwatchCellFill(*m_pSwatch, i);
        if (cell && *cell == fill) {
            found = i;
            if (!last)
                break;
        }
    }
    return found;
}

// Lays out the none cell, then the scheme colours, then the palette. With 11 scheme colours and a
// palette of 40 there are 52 cells: none at 0, the scheme at 1 to 11, the palette from 12. Without
// a document, or when it has no colour table, the application's table is used.
void PropertyFillSolid::BuildSwatches()
{
    ColourScheme* scheme = m_pDocument ? m_pDocument->GetColourScheme() : nullptr;
    FillTable* palette = m_pDocument ? static_cast<FillTable*>(m_pDocument->GetColourTable()) : nullptr;
    if (!palette)
        palette = &GetAppFillTableSolid();
    const bool full = m_pDocument && m_pDocument->GetDocMode() == 1;
    // Either count indexes kFullSchemeOrder, so kMainColourCount must not exceed its 11 entries.
    // In the full order position 8 shows scheme colour 8 and position 10 shows colour 7.
    const int schemeCount = full ? int(std::size(kFullSchemeOrder)) : int(ColourScheme::kMainColourCount);
    const int count = 1 + schemeCount + palette->GetCount();
    if (!m_pSwatch->IsCreated())
        m_pSwatch->Create(m_pSwatch->parentWidget(), QPoint(0, 0),
                          QRect(0, 0, kColumns * kCell + 20, 5 * kCell + 4), count, 2, IDC_SWATCH,
                          QSize(kCell, kCell), 0);
    m_pSwatch->DeleteAll();
    int position = 0;
    m_pSwatch->AddCell(position++, new FillSwatchCell(0, VorelGDI::CFillNone()));
    for (int i = 0; i < schemeCount; ++i)
        m_pSwatch->AddCell(position++, new FillSwatchCell(i, VorelGDI::CFillSolid(
                                                                 SchemeColour(kFullSchemeOrder[i], scheme))));
    // An empty palette entry does not advance the position, so the cells stay without gaps while
    // each keeps its palette index.
    for (int i = 0; i < palette->GetCount(); ++i)
        if (const VorelGDI::CFill* fill = palette->GetFill(i))
            m_pSwatch->AddCell(position++, new FillSwatchCell(i, *fill));
}

void PropertyFillSolid::Open()
{
    m_bOpen = true;
    BuildSwatches();
    int selected = FindCell(*Unshaded(*m_pFill), true);
    // A none fill that matched no cell still selects the none cell at 0; another unmatched fill
    // leaves -1, no selection.
    if (selected < 0 && m_pFill->GetKind() == VorelGDI::CFill::Kind::None)
        selected = 0;
    m_pSwatch->SetCurSel(selected);
    ShowTint();
    m_pPreview->Init(m_box);
    m_pPreview->SetFill(*m_pFill);
}

// The box's signal is blocked because a colour's own tint may be shown here, and OnTintChanged
// would store that as the fill's shade.
void PropertyFillSolid::ShowTint()
{
    // The box sets the fill's shade, so a shaded fill shows its shade; an
    // unshaded solid fill shows its colour's own tint.
    const QSignalBlocker quiet(m_pTint);
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_pFill.get());
    if (solid && m_pFill->GetShade() == 0)
        m_pTint->SetTint(solid->GetColour().GetTint() % 101);
    else
        m_pTint->SetTint(m_pFill->GetShade() % 101);
}

void PropertyFillSolid::OnSwatchPicked(int index)
{
    if (const VorelGDI::CFill* fill = SwatchCellFill(*m_pSwatch, index))
        SetFill(*fill, true);
}

void PropertyFillSolid::OnTintChanged(int tint)
{
    // A none fill takes no shade from the box.
    if (!dynamic_cast<const VorelGDI::CFillSolid*>(m_pFill.get()))
        return;
    m_pFill->SetShade(tint);
    m_pPreview->SetFill(*m_pFill);
}
