/*
 * Lets the user pick a colour from a popup grid or from a fuller selector dialog behind a button.
 * Init must come first, as it sets the id, the size and the starting colour; OnInitFlyout then
 * builds the content once. The grid holds an optional None cell, the scheme colours and the
 * palette, in that order. Both ways of choosing end alike: the colour is cloned into
 * m_pChosenColour, Chosen is emitted and the flyout ends. PickColour wraps the whole course in one
 * call.
 */
#include "ui/controls/FillSwatchFlyout.h"

#include <QPushButton>

#include <algorithm>
#include <memory>

#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppFillTables.h"
#include "settings/SchemeColour.h"
#include "ui/IColourSelectorDlg.h"
#include "ui/controls/FillSwatch.h"
#include "ui/controls/FillSwatchCell.h"

namespace {

constexpr UINT IDS_MORE_COLORS = 1802;
constexpr int kInset = 6;
constexpr int kButtonHeight = 20;
constexpr int kButtonGap = 3;
constexpr int kCellSide = 20;
constexpr int kPaletteCapacity = 255;
constexpr int kScrollWhenNeeded = 2;

} // namespace

FillSwatchFlyout::FillSwatchFlyout(DornelDoc* owner, int, int, int showScheme, int showNone, int)
    : m_pDocument(owner), m_bShowScheme(showScheme != 0), m_bShowNone(showNone != 0)
{
}

FillSwatchFlyout::~FillSwatchFlyout() = default;

// Writes the colour only on success; after a dismissed flyout, or a choice without a colour, the
// caller's value is untouched.
bool FillSwatchFlyout::PickColour(DornelDoc* owner, UINT id, COLORREF& colour, const QPoint& screen,
                                  QWidget* parent)
{
    FillSwatchFlyout flyout(owner, 1, 1, 0, 0, 0);
    const VorelGDI::CRGBColour current(colour, CString(), 0, 255);
    flyout.Init(id, CRect(0, 0, 136, 136), parent, &current);
    if (!flyout.TrackFlyout(screen.x(), screen.y(), parent))
        return false;
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    if (!chosen)
        return false;
    colour = chosen->GetRGB();
    return true;
}

void FillSwatchFlyout::Init(UINT id, const CRect& size, QWidget* notify, const VorelGDI::CColour* initial)
{
    m_nId = id;
    m_pNotify = notify;
    // The choice starts as a copy of the initial colour, so GetChosenColour gives that until
    // something is picked. The second copy is kept to set up the selector dialog. Without an
    // initial colour both are null.
    m_pChosenColour.reset(initial ? initial->Clone() : nullptr);
    m_pInitialColour.reset(initial ? initial->Clone() : nullptr);
    resize(std::max<int>(size.Width(), 1), std::max<int>(size.Height(), 1));
}

int FillSwatchFlyout::GetSchemeColourCount() const
{
    if (!m_bShowScheme)
        return 0;
    // The full scheme is offered only for a document in mode 1; any other mode, or no document,
    // gets the main colours.
    return m_pDocument && m_pDocument->GetDocMode() == 1 ? int(ColourScheme::kColourCount)
                                                         : int(ColourScheme::kMainColourCount);
}

bool FillSwatchFlyout::OnInitFlyout()
{
    BuildContent();
    if (m_pGrid)
        m_pGrid->setFocus();
    return true;
}

void FillSwatchFlyout::BuildContent()
{
    // An existing grid means the content is built, so a second call adds nothing.
    if (m_pGrid)
        return;
    const QRect inner = rect().adjusted(kInset, kInset, -kInset, -kInset);
    m_pMore = new QPushButton(LoadResString(IDS_MORE_COLORS).ToQString(), this);
    m_pMore->setObjectName(QString::number(kMoreColoursId));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. In a flyout 136 pixels
    // high the inner rows are 6 to 129, and the button takes 110 to 129.
    m_pMore->setGeometry(inner.left(), inner.bottom() + 1 - kButtonHeight, inner.width(), kButtonHeight);
    connect(m_pMore, &QPushButton::clicked, this, [this] { OnMore(); });

    QRect gridRect = inner;
    // In the same example the grid ends at row 106, which leaves rows 107 to 109 as the gap.
    gridRect.setBottom(inner.bottom() + 1 - kButtonHeight - kButtonGap - 1);
    const int schemeCount = GetSchemeColourCount();
    // The site's palette; without a site, the palette new sites start from.
    FillTable* palette = m_pDocument ? static_cast<FillTable*>(m_pDocument->GetColourTable()) : nullptr;
    if (!palette)
        palette = &GetAppFillTableSolid();
    // Room for every palette colour: the shipped palette alone holds more
    // than 255.
    const int capacity =
        std::max(kPaletteCapacity, palette->GetCount()) + schemeCount + (m_bShowNone ? 1 : 0);
    m_pGrid = new FillSwatch(this);
    m_pGrid->Create(this, gridRect.topLeft(), gridRect, capacity, kScrollWhenNeeded, m_nId,
                    QSize(kCellSide, kCellSide), 0);
    m_pGrid->SetCommandHandler(
        [this](VUISwatchWnd&, int code, VUISwatchCell* cell) { return OnSwatchCmd(code, cell); });

    // The offset is the grid position where the next group starts, while a cell's own index
    // restarts at 0 in each group. With None and, say, 5 scheme colours, the palette fill 2 has
    // index 2 but stands at position 8.
    int offset = 0;
    if (m_bShowNone) {
        m_pGrid->AddCell(0, new FillSwatchCell(0, VorelGDI::CFillNone()));
        offset = 1;
    }
    ColourScheme* scheme = m_pDocument ? m_pDocument->GetColourScheme() : nullptr;
    for (int i = 0; i < schemeCount; ++i) {
        const SchemeColour colour(i, scheme);
        m_pGrid->AddCell(offset + i, new FillSwatchCell(i, VorelGDI::CFillSolid(colour)));
    }
    offset += schemeCount;
    for (int i = 0; i < palette->GetCount(); ++i)
        m_pGrid->AddCell(offset + i, new FillSwatchCell(i, *palette->GetFill(i)));
    m_pGrid->show();
}

// Ignores the cell it is given and reads the selection back from the grid, so the selection must
// be in place before this runs.
long FillSwatchFlyout::OnSwatchCmd(int code, VUISwatchCell*)
{
    if (code != VUISwatchWnd::SWN_SELCHANGE)
        return 0;
    const auto* cell = dynamic_cast<const FillSwatchCell*>(m_pGrid->CellFromIndex(m_pGrid->GetCurSel()));
    if (!cell)
        return 0;
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&cell->GetFill());
    // A fill that is not solid, such as None, leaves a null colour, so whoever handles Chosen must
    // expect GetChosenColour to give null.
    m_pChosenColour.reset(solid ? solid->GetColour().Clone() : nullptr);
    // The colour is stored before the signal, so a directly connected slot already reads the new
    // choice.
    TellChosen();
    EndFlyout(true);
    return 1;
}

int FillSwatchFlyout::GetCellCount() const
{
    return m_pGrid ? m_pGrid->GetCellCount() : 0;
}

const VorelGDI::CFill* FillSwatchFlyout::GetCellFill(int position) const
{
    const auto* cell =
        m_pGrid ? dynamic_cast<const FillSwatchCell*>(m_pGrid->CellFromIndex(position)) : nullptr;
    return cell ? &cell->GetFill() : nullptr;
}

bool FillSwatchFlyout::ChooseCell(int position)
{
    // Turns down a position without a fill cell, and any position before the content is built, as
    // GetCellFill answers null for both.
    if (!GetCellFill(position))
        return false;
    m_pGrid->SetCurSel(position);
    OnSwatchCmd(VUISwatchWnd::SWN_SELCHANGE, m_pGrid->CellFromIndex(position));
    return true;
}

bool FillSwatchFlyout::IsOnGridScrollBar(const QPoint& screen) const
{
    return m_pGrid && m_pGrid->InScroll(screen);
}

void FillSwatchFlyout::TellChosen()
{
    emit Chosen(m_nId);
}

void FillSwatchFlyout::OnMore()
{
    // The dialog is created through its registered class name. If the name is unknown or the
    // object is of another type, the button does nothing and the flyout stays open.
    const CRuntimeClass* cls = CRuntimeClass::FromName(IColourSelectorDlg::kClassName);
    std::unique_ptr<CObject> object(cls ? cls->CreateObject() : nullptr);
    auto* selector = dynamic_cast<IColourSelectorDlg*>(object.get());
    if (!selector)
        return;
    selector->SetUp(m_pDocument, m_pInitialColour.get());
    // After a cancel, or without a new colour, the earlier choice stands and no signal is sent.
    if (selector->Run(this) != IDOK || !selector->GetNewColour())
        return;
    // The selector is destroyed when this function returns, so the colour is cloned instead of
    // keeping its pointer.
    m_pChosenColour.reset(selector->GetNewColour()->Clone());
    TellChosen();
    EndFlyout(true);
}
