/*
 * Lets the user map a metafile's colours to others and see the result. The constructor fills the
 * mapper from the metafile, SetColourMapper may replace it, and OnInitDialog builds the swatch,
 * list and preview from what is there. After that OnSwatchPick and OnUnmap change the list row and
 * the mapper entry together and redraw the preview. The mapper, keyed by source RGB, is the result
 * the caller reads; the list is its display.
 */
#include "colour/ui/ColourMapperDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>

#include "colour/ui/CMListCtrl.h"
#include "colour/ui/MetaFilePreview.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/pictures/PictureResourceParts.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/grids/CGridFillCell.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/SchemeColour.h"

namespace {

enum : UINT
{
    IDS_UNMAP_ALL = 5915,
};

constexpr int kCellSize = 18;

} // namespace

// The metafile pointer is kept and used again in OnInitDialog, so the picture must live at least
// until then.
ColourMapperDlg::ColourMapperDlg(DornelDoc* document, const VorelGDI::CGDIMetafile* metafile, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pMetafile(metafile),
      m_pMapper(std::make_unique<VorelGDI::CColourMapper>())
{
    setObjectName(QStringLiteral("ColourMapperDlg"));
    setWindowTitle(QStringLiteral("Metafile Color Mapper"));
    PictureResourceParts::FillMapperFromMetafile(m_pMetafile, *m_pMapper);
}

ColourMapperDlg::~ColourMapperDlg() = default;

void ColourMapperDlg::SetColourMapper(const VorelGDI::CColourMapper* mapper)
{
    // Replaces the whole mapping, including what the constructor filled in. Call it before the
    // dialog is initialised, since the list is filled only there.
    if (mapper)
        m_pMapper.reset(mapper->Clone());
}

int ColourMapperDlg::GetSchemeCellCount() const
{
    // Only mode 1 gets kColourCount cells; other modes, and a dialog without a document, get
    // kMainColourCount.
    return m_pDocument && m_pDocument->GetDocMode() == 1 ? int(ColourScheme::kColourCount)
                                                         : int(ColourScheme::kMainColourCount);
}

BOOL ColourMapperDlg::OnInitDialog()
{
    auto* layout = new QGridLayout(this);
    m_pList = new CMListCtrl(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setMinimumSize(260, 160);
    layout->addWidget(m_pList, 0, 0);
    m_pPreview = new MetaFilePreview(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setFixedSize(160, 160);
    layout->addWidget(m_pPreview, 0, 1);
    m_pSwatch = new VorelUiGdi::CGridCtrl(this);
    m_pSwatch->Create(this, QRect(), IDC_SWATCH, 0);
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    m_pSwatch->setMinimumSize(260, 60);
    layout->addWidget(m_pSwatch, 1, 0);
    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    auto* unmap = buttons->addButton(QStringLiteral("&Unmap"), QDialogButtonBox::ActionRole);
    unmap->setObjectName(QString::number(IDC_UNMAP));
    buttons->addButton(QDialogButtonBox::Ok)->setText(DialogText(IDS_BUTTON_OK));
    buttons->addButton(QDialogButtonBox::Cancel)->setText(DialogText(IDS_BUTTON_CANCEL));
    layout->addWidget(buttons, 1, 1);
    connect(unmap, &QPushButton::clicked, this, [this] { OnUnmap(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    // Picks and unmaps write straight into m_pMapper and nothing here restores it on Cancel, so
    // the caller should check the dialog's answer before using GetColourMapper.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });

    BuildSwatch();
    FillList();
    m_pPreview->SetMetafile(m_pMetafile, *m_pMapper);
    return TRUE;
}

void ColourMapperDlg::BuildSwatch()
{
    m_pSwatch->SetCellWidth(kCellSize, false);
    m_pSwatch->SetCellHeight(kCellSize, false);
    m_pSwatch->SetRowsCols(3, 14);
    ColourScheme* scheme = m_pDocument ? m_pDocument->GetColourScheme() : nullptr;
    const int schemeCells = GetSchemeCellCount();
    // Scheme cells come first, then the palette. The order matters only to the eye: a pick reads
    // the colour out of the cell, not from its index.
    for (int i = 0; i < schemeCells; ++i) {
        const VorelGDI::CFillSolid fill(SchemeColour(i, scheme));
        m_pSwatch->AddItem(new VorelUiGdi::CGridFillCell(m_pSwatch, &fill), false);
    }
    DocFillTableSolid* palette = m_pDocument ? m_pDocument->GetColourTable() : nullptr;
    for (int i = 0; palette && i < palette->GetCount(); ++i)
        m_pSwatch->AddItem(new VorelUiGdi::CGridFillCell(m_pSwatch, palette->GetFill(i)), false);
    m_pSwatch->Refresh(false);
    // Installed after the cells are added, so notifications raised while filling do not reach
    // OnSwatchPick.
    m_pSwatch->SetNotifyHandler([this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) -> long {
        if (notify.code == VorelUiGdi::CGridCtrl::GN_SELCHANGE)
            OnSwatchPick();
        return 0;
    });
}

std::unique_ptr<VorelGDI::CColour> ColourMapperDlg::MakeSourceColour(DWORD rgb) const
{
    DocFillTableSolid* palette = m_pDocument ? m_pDocument->GetColourTable() : nullptr;
    for (int i = 0; palette && i < palette->GetCount(); ++i) {
        // Palette entries that are not solid fills have no single colour to compare and are passed
        // over.
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(palette->GetFill(i));
        if (solid && solid->GetColour().GetRGB() == rgb)
            return std::unique_ptr<VorelGDI::CColour>(solid->GetColour().Clone());
    }
    // With no palette match the bare RGB value is used; a match instead brings the palette
    // colour's own class and name into the list.
    return std::make_unique<VorelGDI::CRGBColour>(rgb);
}

std::unique_ptr<VorelGDI::CColour> ColourMapperDlg::MakeMappedColour(const VorelGDI::CColour* colour) const
{
    if (!colour)
        return nullptr;
    // Tested before the lookup by value, which would turn the reference into a fixed colour that
    // no longer follows its scheme entry.
    if (dynamic_cast<const SchemeColour*>(colour))
        return std::unique_ptr<VorelGDI::CColour>(colour->Clone());
    return MakeSourceColour(colour->GetRGB());
}

void ColourMapperDlg::FillList()
{
    m_pList->InsertColumns();
    for (const auto& [source, mapped] : m_pMapper->GetEntries()) {
        const std::unique_ptr<VorelGDI::CColour> sourceColour = MakeSourceColour(source);
        const std::unique_ptr<VorelGDI::CColour> current = MakeMappedColour(mapped.get());
        // An entry mapped to no colour gets no row, so row numbers need not match entry positions.
        // That is why later changes find the entry by the row's source RGB.
        if (sourceColour && current)
            m_pList->AddRow(*sourceColour, *current);
    }
}

const VorelGDI::CColour* ColourMapperDlg::GetSwatchColour() const
{
    // A null at any step, from no current cell, another cell type or a fill that is not solid,
    // ends in a null result. A non-null result points into the cell's fill and is not the caller's
    // to free.
    const auto* cell = dynamic_cast<const VorelUiGdi::CGridFillCell*>(m_pSwatch->CellFromIndex(m_pSwatch->GetCurrentItem()));
    const auto* solid = cell ? dynamic_cast<const VorelGDI::CFillSolid*>(cell->GetFill()) : nullptr;
    return solid ? &solid->GetColour() : nullptr;
}

void ColourMapperDlg::OnSwatchPick()
{
    const std::vector<int> rows = m_pList->GetSelectedRows();
    // A pick with no row selected changes nothing; the row selection has to come first.
    if (rows.empty())
        return;
    const VorelGDI::CColour* colour = GetSwatchColour();
    if (!colour)
        return;
    // The pointer leads into the swatch cell, so a copy keeps the colour independent of the grid
    // while the rows are changed.
    const std::unique_ptr<VorelGDI::CColour> chosen(colour->Clone());
    for (const int row : rows) {
        m_pList->SetRowColour(row, *chosen);
        // The key is the row's source colour, which stays the same however often the row is
        // remapped. With rows 0 and 2 selected, both source values end up mapped to the one chosen
        // colour.
        m_pMapper->SetMapping(m_pList->GetRow(row).source->GetRGB(), *chosen);
    }
    m_pList->viewport()->update();
    // Rendered once after the loop, when all selected rows are mapped.
    m_pPreview->Render(*m_pMapper);
}

void ColourMapperDlg::OnUnmap()
{
    std::vector<int> rows = m_pList->GetSelectedRows();
    // No selection means all rows, but only after a Yes; any other answer leaves the mapping as it
    // was.
    if (rows.empty()) {
        if (MessageBoxService::Show(IDS_UNMAP_ALL, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
            return;
        for (int i = 0; i < m_pList->GetRowCount(); ++i)
            rows.push_back(i);
    }
    for (const int row : rows) {
        const std::unique_ptr<VorelGDI::CColour> source(m_pList->GetRow(row).source->Clone());
        m_pList->SetRowColour(row, *source);
        // Unmapping sets the entry to its own source and does not remove it, so the row stays in
        // the list. A source of RGB 255 mapped to black goes back to 255 mapped to 255.
        m_pMapper->SetMapping(source->GetRGB(), *source);
    }
    m_pPreview->Render(*m_pMapper);
    m_pList->viewport()->update();
}
