/*
 * Builds a grid of swatch buttons when the flyout first opens and turns a click into a chosen
 * fill. Init has to come before that, because the flyout's width decides the number of columns.
 * Buttons and ChooseCell share one path: the cell's fill is cloned, Chosen is emitted, and the
 * flyout ends. Cells, buttons and the marked cell all use the same position numbers.
 */
#include "platform/ui/swatches/CFillSwatchFlyoutBase.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/gdi/fills/CFill.h"
#include "platform/ui/swatches/SwatchIcon.h"

namespace VorelUiGdi {

namespace {

constexpr int kCell = 20;   // swatch size, pixels
constexpr int kMargin = 6;  // border around the grid
constexpr int kButton = 20; // height of the "more" button

} // namespace

CFillSwatchFlyoutBase::CFillSwatchFlyoutBase(bool withMore, QWidget* parent) : VUIFlyout(parent), m_bWithMore(withMore)
{
}

CFillSwatchFlyoutBase::~CFillSwatchFlyoutBase() = default;

void CFillSwatchFlyoutBase::Init(UINT id, const CRect& size, QWidget* notify, const VorelGDI::CFill* current)
{
    m_nId = id;
    m_pNotify = notify;
    m_pCurrent.reset(current ? current->Clone() : nullptr);
    // A size of zero or less becomes one pixel.
    resize(std::max<int>(size.Width(), 1), std::max<int>(size.Height(), 1));
}

void CFillSwatchFlyoutBase::SetXPMode(bool xp)
{
    m_bXPMode = xp;
    // Works before or after the grid is built: BuildContent reads the stored flag, and empty
    // positions have no button.
    for (QToolButton* button : m_buttons)
        if (button)
            button->setAutoRaise(xp);
}

const VorelGDI::CFill* CFillSwatchFlyoutBase::GetCellFill(int position) const
{
    return position >= 0 && position < GetCellCount() ? m_cells[size_t(position)].get() : nullptr;
}

bool CFillSwatchFlyoutBase::ChooseCell(int position)
{
    const VorelGDI::CFill* fill = GetCellFill(position);
    if (!fill)
        return false;
    // The fill is stored and Chosen emitted before the flyout ends, so a receiver can already read
    // GetChosenFill.
    SetChosenFill(fill->Clone());
    EndFlyout(true);
    return true;
}

void CFillSwatchFlyoutBase::AddCell(int position, VorelGDI::CFill* fill)
{
    // Ownership is taken first, so the fill is freed even when the position is refused.
    std::unique_ptr<VorelGDI::CFill> owned(fill);
    if (position < 0)
        return;
    // Positions skipped over stay null and show as holes in the grid.
    if (size_t(position) >= m_cells.size())
        m_cells.resize(size_t(position) + 1);
    m_cells[size_t(position)] = std::move(owned);
}

void CFillSwatchFlyoutBase::SetChosenFill(VorelGDI::CFill* fill)
{
    m_pChosen.reset(fill);
    emit Chosen(m_nId);
}

bool CFillSwatchFlyoutBase::OnInitFlyout()
{
    BuildContent();
    return true;
}

void CFillSwatchFlyoutBase::BuildContent()
{
    // Built once; tracking again shows the same grid.
    if (m_bBuilt)
        return;
    m_bBuilt = true;
    // The subclass fills m_cells here, and may mark a cell, before the buttons are made from them.
    AddCells(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_pGrid = new QGridLayout;
    m_pGrid->setSpacing(0);
    layout->addLayout(m_pGrid);
    // A width of 172 leaves 160 inside the margins, which gives 8 columns; position 10 then lands
    // in row 1, column 2, counted from 0. A narrow flyout still gets one column.
    const int columns = std::max(1, (width() - 2 * kMargin) / kCell);
    m_buttons.assign(m_cells.size(), nullptr);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        // An empty cell keeps its place in the grid and a null entry in m_buttons.
        if (!m_cells[i])
            continue;
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cell%1").arg(i));
        button->setFixedSize(kCell, kCell);
        button->setIconSize(QSize(kCell - 4, kCell - 4));
        button->setIcon(MakeSwatchIcon(*m_cells[i], kCell - 4, kCell - 4));
        button->setAutoRaise(m_bXPMode);
        if (int(i) == m_nMarked) {
            button->setCheckable(true);
            button->setChecked(true);
        }
        const int position = int(i);
        connect(button, &QToolButton::clicked, this, [this, position] { ChooseCell(position); });
        m_pGrid->addWidget(button, position / columns, position % columns);
        m_buttons[i] = button;
    }
    if (m_bWithMore) {
        m_pMore = new QPushButton(GetMoreText(), this);
        m_pMore->setObjectName(QStringLiteral("more"));
        m_pMore->setFixedHeight(kButton);
        layout->addWidget(m_pMore);
        connect(m_pMore, &QPushButton::clicked, this, [this] { OnMore(); });
    }
}

} // namespace VorelUiGdi
