/*
 * Shows the document's colour table as a grid and passes a picked cell's colour to the sheet,
 * which holds the old and new colour for this page. ShowColour reads both back from the sheet, so
 * it has to follow a change made there. Each activation refills the grid and selects the cell that
 * equals the new colour, without counting that as a pick. A name typed in the edit reaches the
 * sheet when the edit loses focus.
 */
#include "colour/ui/CustomPaletteDlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "colour/ui/ColourManager.h"
#include "colour/ui/ColourPickerHexadecimal.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "ui/controls/DNColourGridCell.h"
#include "ui/controls/DNGridCtrl.h"
#include "ui/controls/ColourBox.h"

namespace {

enum : UINT
{
    IDS_R = 1785,
    IDS_G = 1784,
    IDS_B = 1783,
};

constexpr int kCellHeight = 28;

QLabel* NewLabel(QWidget* parent, UINT id, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    // Id 0 marks a plain caption, which gets no object name.
    if (id)
        label->setObjectName(QString::number(id));
    return label;
}

} // namespace

CustomPaletteDlg::CustomPaletteDlg(ColourManager* sheet, DornelDoc* document)
    : CPropertyPage(IDD), m_pSheet(sheet), m_pDocument(document)
{
    // The flag makes the page take its title from pszTitle instead of the dialog resource.
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Publication Palette");
}

CustomPaletteDlg::~CustomPaletteDlg() = default;

BOOL CustomPaletteDlg::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    m_pGrid = new DNGridCtrl(this);
    m_pGrid->Create(this, QRect(), IDC_GRID, 0);
    m_pGrid->setObjectName(QString::number(IDC_GRID));
    m_pGrid->SetCellHeight(kCellHeight, false);
    m_pGrid->setMinimumSize(200, 170);
    m_pGrid->SetNotifyHandler([this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) -> long {
        if (notify.code == VorelUiGdi::CGridCtrl::GN_SELCHANGE)
            OnCellPicked(notify.index);
        return 0;
    });
    layout->addWidget(m_pGrid, 1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    m_pOldNew = new ColourBox(this);
    m_pOldNew->setObjectName(QString::number(IDC_OLD_NEW));
    m_pOldNew->setFixedSize(60, 40);
    right->addWidget(m_pOldNew);
    auto* grid = new QGridLayout;
    right->addLayout(grid);
    // The four arrays share one order: red, green, blue. Row i holds the decimal value in columns
    // 0 and 1 and the hexadecimal one in columns 2 and 3; the whole code follows in row 3.
    const UINT decimal[] = {IDC_RED, IDC_GREEN, IDC_BLUE};
    const UINT hex[] = {IDC_RED_HEX, IDC_GREEN_HEX, IDC_BLUE_HEX};
    const UINT rightLabels[] = {26854, 26876, 26904};
    const UINT strings[] = {IDS_R, IDS_G, IDS_B};
    for (int i = 0; i < 3; ++i) {
        const QString label = LoadResString(strings[i]).ToQString() + QStringLiteral(":");
        grid->addWidget(NewLabel(this, 0, label), i, 0);
        m_pDecimal[i] = NewLabel(this, decimal[i]);
        grid->addWidget(m_pDecimal[i], i, 1);
        grid->addWidget(NewLabel(this, rightLabels[i], label), i, 2);
        m_pHex[i] = NewLabel(this, hex[i]);
        grid->addWidget(m_pHex[i], i, 3);
    }
    grid->addWidget(NewLabel(this, 26872, QStringLiteral("#:")), 3, 2);
    m_pCode = NewLabel(this, IDC_CODE);
    grid->addWidget(m_pCode, 3, 3);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Name:"), this));
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    // The filter is what calls OnNameKillFocus.
    m_pName->installEventFilter(this);
    nameRow->addWidget(m_pName);
    right->addLayout(nameRow);
    right->addStretch(1);

    FillGrid();
    m_pGrid->SetRowsCols(6, 1);
    // Needs the swatch, the labels and the name edit, so it comes after all of them are made.
    ShowColour();
    m_pGrid->setFocus();
    return TRUE;
}

void CustomPaletteDlg::FillGrid()
{
    m_pGrid->RemoveAll();
    // Without a document or a table the count is 0 and the grid stays empty.
    DocFillTableSolid* palette = m_pDocument ? m_pDocument->GetColourTable() : nullptr;
    const int count = palette ? palette->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        // A fill that isn't solid still gets a cell, with a null colour, so the cells keep the
        // order and number of the table's fills.
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(palette->GetFill(i));
        m_pGrid->AddItem(new DNColourGridCell(m_pGrid, solid ? &solid->GetColour() : nullptr), i == count - 1);
    }
}

BOOL CustomPaletteDlg::OnSetActive()
{
    if (!CPropertyPage::OnSetActive())
        return FALSE;
    m_pSheet->EnableAddToPalette(false);
    // The models page may have added colours.
    FillGrid();
    ShowColour();
    // The first cell is the fallback when no colour matches; -1 stands for an empty grid, where
    // nothing is selected. Among equal colours the first wins.
    int selected = m_pGrid->GetItemCount() > 0 ? 0 : -1;
    for (int i = 0; i < m_pGrid->GetItemCount(); ++i) {
        // The cast holds because FillGrid puts no other type of cell into the grid.
        const auto* cell = static_cast<const DNColourGridCell*>(m_pGrid->CellFromIndex(i));
        if (cell->GetColour() && *cell->GetColour() == m_pSheet->GetNewColour()) {
            selected = i;
            break;
        }
    }
    if (selected >= 0) {
        // Selecting is not a pick: the new colour stays as it is.
        m_bSelecting = true;
        // Without the flag a notification sent from here would reach OnCellPicked, and in the
        // fallback case the first palette colour would replace the new colour.
        m_pGrid->SelectItem(selected);
        m_bSelecting = false;
    }
    return TRUE;
}

void CustomPaletteDlg::OnCellPicked(int index)
{
    if (m_bSelecting || index < 0 || index >= m_pGrid->GetItemCount())
        return;
    const auto* cell = static_cast<const DNColourGridCell*>(m_pGrid->CellFromIndex(index));
    // A cell made for a fill that isn't solid has nothing to pick, so the sheet and the display
    // stay as they are.
    if (!cell->GetColour())
        return;
    m_pSheet->SetNewColour(cell->GetColour());
    ShowColour();
}

void CustomPaletteDlg::ShowColour()
{
    const VorelGDI::CColour& colour = m_pSheet->GetNewColour();
    const DWORD rgb = colour.GetRGB();
    const int bytes[] = {VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb)};
    QString code;
    // The code is built in the order red, green, blue, whatever the byte order inside rgb: 16, 32
    // and 48 give 102030.
    for (int i = 0; i < 3; ++i) {
        m_pDecimal[i]->setText(QString::number(bytes[i]));
        m_pHex[i]->setText(ColourPickerHexadecimal::HexPair(bytes[i]));
        code += ColourPickerHexadecimal::HexPair(bytes[i]);
    }
    m_pCode->setText(code);
    m_pName->setText(colour.GetName().ToQString());
    m_pOldNew->SetColours(m_pSheet->GetOldColour().GetRGB(), rgb);
}

void CustomPaletteDlg::OnNameKillFocus()
{
    const QString text = m_pName->text();
    // An empty or unchanged name is ignored, so moving the focus through the edit doesn't set the
    // colour again.
    if (text.isEmpty() || text == m_pSheet->GetNewColour().GetName().ToQString())
        return;
    // The name goes on a clone, so the sheet's colour changes only through SetNewColour.
    std::unique_ptr<VorelGDI::CColour> named(m_pSheet->GetNewColour().Clone());
    named->SetName(CString(text));
    m_pSheet->SetNewColour(named.get());
}

bool CustomPaletteDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pName && event->type() == QEvent::FocusOut)
        OnNameKillFocus();
    // The event is passed on, so the edit still does its own work on losing focus.
    return CPropertyPage::eventFilter(watched, event);
}
