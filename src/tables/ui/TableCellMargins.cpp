/*
 * Edits the four margins of a block of cells in unit-aware boxes, each paired with a spin button.
 * SetMargins fills a box where the cells agree and leaves it indeterminate where they differ. OnOK
 * reads the boxes back into one rectangle and a mask of the sides that hold a value. Boxes, side
 * table and SideOf share the order left, top, right, bottom.
 */
#include "tables/ui/TableCellMargins.h"

#include <QFormLayout>
#include <QHBoxLayout>

#include <climits>

#include "platform/common/VCUnit.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

namespace {

struct Side
{
    UINT edit;
    UINT spin;
    BYTE bit;
};

// Left, top, right, bottom.
constexpr Side kSides[] = {
    {TableCellMargins::IDC_LEFT, TableCellMargins::IDC_LEFT_SPIN, TableCellMargins::LeftBit},
    {TableCellMargins::IDC_TOP, TableCellMargins::IDC_TOP_SPIN, TableCellMargins::TopBit},
    {TableCellMargins::IDC_RIGHT, TableCellMargins::IDC_RIGHT_SPIN, TableCellMargins::RightBit},
    {TableCellMargins::IDC_BOTTOM, TableCellMargins::IDC_BOTTOM_SPIN, TableCellMargins::BottomBit},
};

// Returns a reference, so the same lookup serves reading a cell's margin and writing the result.
LONG& SideOf(CRect& rect, int side)
{
    switch (side) {
    case 0:
        return rect.left;
    case 1:
        return rect.top;
    case 2:
        return rect.right;
    default:
        return rect.bottom;
    }
}

} // namespace

TableCellMargins::TableCellMargins(const VCUnit& display) : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("TableCellMargins"));
    auto* form = new QFormLayout(this);
    const VCUnit minimum(0, VCUnit::DocumentUnits);
    const VCUnit maximum(INT_MAX, VCUnit::DocumentUnits);
    const VCUnit step(0, VCUnit::DocumentUnits);
    for (size_t i = 0; i < 4; ++i) {
        auto* row = new QHBoxLayout;
        m_edits[i] = new VUIUnitEdit(this);
        m_edits[i]->setObjectName(QString::number(kSides[i].edit));
        m_edits[i]->Initialise(minimum, maximum, step, display);
        m_edits[i]->EnableUnits();
        m_spins[i] = new VUIUnitSpin(this);
        m_spins[i]->setObjectName(QString::number(kSides[i].spin));
        m_spins[i]->SetBuddy(m_edits[i]);
        m_spins[i]->Initialise(minimum, maximum, step, display);
        m_spins[i]->EnableUnits();
        row->addWidget(m_edits[i], 1);
        row->addWidget(m_spins[i]);
        form->addRow(DialogText(kSides[i].edit), row);
        // textEdited reports the user's typing, not text set by code, so loading values does not
        // come through here.
        connect(m_edits[i], &QLineEdit::textEdited, this, [this] { SetModified(); });
    }
}

void TableCellMargins::SetMargins(const std::vector<CRect>& cells)
{
    for (int side = 0; side < 4; ++side) {
        VUIUnitEdit* edit = m_edits[size_t(side)];
        if (cells.empty()) {
            edit->SetIndeterminate();
            continue;
        }
        CRect first = cells.front();
        const LONG value = SideOf(first, side);
        bool same = true;
        for (CRect cell : cells)
            same = same && SideOf(cell, side) == value;
        if (same)
            edit->SetValue(double(value));
        else
            edit->SetIndeterminate();
    }
    SetModified(false);
}

void TableCellMargins::OnOK()
{
    m_margins = CRect();
    m_nMask = 0;
    for (int side = 0; side < 4; ++side) {
        double value = 0;
        // A box without a value leaves its bit clear, and the zero left in the rectangle must then
        // be ignored. A side with a value gets its bit even if the user did not touch it.
        if (!m_edits[size_t(side)]->GetValue(value))
            continue;
        // Rounds to the nearest whole unit: 1249.6 becomes 1250, where a plain cast would give
        // 1249.
        SideOf(m_margins, side) = LONG(value + 0.5);
        m_nMask |= kSides[side].bit;
    }
}
