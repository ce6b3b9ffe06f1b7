/*
 * Lets the user choose a fill type from a list and edit it on the matching sub-page, solid or
 * bitmap. SetFill picks the row from the fill's kind and loads the sub-pages, row changes go
 * through ShowType, and GetResult asks the current row's sub-page for a new fill. The bitmap page
 * exists only when a picture gallery was given, so its pointer is tested before use.
 */
#include "tables/ui/TableCellFillDlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/object/PickColourAtTint.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/ui/services/DialogText.h"
#include "tables/ui/TableBitmapFillPage.h"
#include "tables/ui/TableSolidFillPage.h"

TableCellFillDlg::TableCellFillDlg(DornelDoc* document, AppFillTableBitmap* pictures) : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("TableCellFillDlg"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_pTypes = new QListWidget(this);
    m_pTypes->setObjectName(QString::number(IDC_TYPE));
    m_pTypes->addItem(DialogText(IDS_SOLID));
    if (pictures)
        m_pTypes->addItem(DialogText(IDS_BITMAP));
    left->addWidget(m_pTypes);
    m_pEdit = new QPushButton(DialogText(IDC_EDIT), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    m_pEdit->setEnabled(false);
    connect(m_pEdit, &QPushButton::clicked, this, [this, document] { EditColour(document); });
    left->addWidget(m_pEdit);
    layout->addLayout(left);
    m_pSolid = new TableSolidFillPage(document, this);
    layout->addWidget(m_pSolid, 1, Qt::AlignTop);
    connect(m_pSolid, &TableSolidFillPage::changed, this, [this] { SetModified(); });
    if (pictures) {
        m_pBitmap = new TableBitmapFillPage(*pictures, this);
        layout->addWidget(m_pBitmap, 1);
        connect(m_pBitmap, &TableBitmapFillPage::changed, this, [this] { SetModified(); });
    }
    // Connected after both sub-pages are made, because ShowType uses them.
    connect(m_pTypes, &QListWidget::currentRowChanged, this, [this](int row) {
        ShowType(row);
        SetModified();
    });
    // With no row chosen the solid page is visible but disabled, and so is the edit button.
    ShowType(-1);
}

TableCellFillDlg::~TableCellFillDlg() = default;

void TableCellFillDlg::ShowType(int row)
{
    m_pSolid->setVisible(row != TypeBitmap || !m_pBitmap);
    m_pSolid->setEnabled(row == TypeSolid);
    if (m_pBitmap)
        m_pBitmap->setVisible(row == TypeBitmap);
    m_pEdit->setEnabled(row == TypeSolid);
}

void TableCellFillDlg::EditColour(DornelDoc* document)
{
    if (m_pTypes->currentRow() != TypeSolid)
        return;
    // The colour keeps the tint the page shows.
    const VorelGDI::CColour* shown = m_pSolid->GetColour();
    std::unique_ptr<VorelGDI::CColour> colour =
        PickColourAtTint(document, shown, shown ? shown->GetTint() : 0, this);
    // Without a returned colour the page keeps its colour and its modified state.
    if (!colour)
        return;
    m_pSolid->SetColour(colour.get());
    SetModified();
}

void TableCellFillDlg::SetFill(const VorelGDI::CFill* fill)
{
    const VorelGDI::CFill::Kind kind = fill ? fill->GetKind() : VorelGDI::CFill::Kind::None;
    int row = -1;
    // No fill at all also starts on the solid row; only a kind the page cannot edit leaves the row
    // at -1.
    if (kind == VorelGDI::CFill::Kind::Solid || kind == VorelGDI::CFill::Kind::None)
        row = TypeSolid;
    else if (kind == VorelGDI::CFill::Kind::Bitmap && m_pBitmap)
        row = TypeBitmap;
    m_pSolid->SetFill(fill);
    if (m_pBitmap)
        m_pBitmap->SetFill(fill);
    m_pTypes->setCurrentRow(row);
    // The list signals only a real change of row, so the display is brought up to date here even
    // when the row stays the same.
    ShowType(row);
    // This comes last because the row change above marks the page as modified through its handler.
    SetModified(false);
}

BOOL TableCellFillDlg::OnInitDialog()
{
    return TRUE;
}

std::unique_ptr<VorelGDI::CFill> TableCellFillDlg::GetResult() const
{
    switch (m_pTypes->currentRow()) {
    case TypeSolid:
        return m_pSolid->MakeFill();
    case TypeBitmap:
        return m_pBitmap ? m_pBitmap->MakeFill() : nullptr;
    default:
        return nullptr;
    }
}
