/*
 * Builds the common frame of a gallery preview page: three captioned group boxes in a grid layout,
 * and a style strip that derived pages can fill. Activate writes the preview before ClearPreview
 * restarts it, and lays the page out last. The gallery data pointer is only stored here.
 */
#include "gallery/ui/dialogs/CGalleryPreviewDlg.h"

#include <QGridLayout>
#include <QGroupBox>

#include <QScrollBar>

#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/ui/dialogs/CGalleryPreviewGridCell.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogText.h"

namespace {

constexpr int kStyleCell = 100;

QGroupBox* Frame(QWidget* parent, UINT id)
{
    auto* frame = new QGroupBox(DialogText(id), parent);
    frame->setObjectName(QString::number(id));
    return frame;
}

} // namespace

CGalleryPreviewDlg::CGalleryPreviewDlg(UINT templateId, void* galleryData, QWidget* parent)
    : VUIPageDlg(templateId, parent), m_pGalleryData(galleryData),
      m_pStyleFrame(Frame(this, IDC_STYLE_FRAME)), m_pPreviewFrame(Frame(this, IDC_PREVIEW_FRAME)),
      m_pSettingsFrame(Frame(this, IDC_SETTINGS_FRAME))
{
    // The style strip stretches across the top, the preview takes what
    // grows, the settings keep their width at the right.
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pStyleFrame, 0, 0, 1, 2);
    layout->addWidget(m_pPreviewFrame, 1, 0);
    layout->addWidget(m_pSettingsFrame, 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
}

CGalleryPreviewDlg::~CGalleryPreviewDlg() = default;

BOOL CGalleryPreviewDlg::OnInitDialog()
{
    return TRUE;
}

void CGalleryPreviewDlg::Activate()
{
    BuildPreview(true);
    ClearPreview();
    LayoutPage();
}

CString CGalleryPreviewDlg::FillStyleStrip(VorelUiGdi::CGridCtrl& grid, int kind, const CString& current)
{
    const CString folder = GetGalleryDir(kind);
    // Qt hides a widget when it gets a new parent, so the caller has to show the grid after this
    // method.
    grid.setParent(GetStyleFrame());
    grid.setObjectName(QString::number(IDC_STYLE_FRAME));
    grid.SetCellWidth(kStyleCell, false);
    grid.SetCellHeight(kStyleCell, false);
    int match = -1;
    for (const CString& name : ListGalleryStyles(kind)) {
        const int index = grid.AddItem(new CGalleryPreviewGridCell(folder, name, &grid));
        // The first of several equal names wins; every style is still added to the strip.
        if (match < 0 && name == current)
            match = index;
    }
    // The column count comes from the items, so this has to follow the loop.
    grid.SetRowsCols(1, grid.GetItemCount());
    if (match >= 0) {
        grid.SelectItem(match);
        grid.horizontalScrollBar()->setValue(match * 10);
        return CString();
    }
    // Without styles there is nothing to select, and cell 0 must not be asked for.
    if (grid.GetItemCount() == 0)
        return CString();
    grid.SelectItem(0);
    auto* cell = dynamic_cast<CGalleryPreviewGridCell*>(grid.CellFromIndex(0));
    return cell ? cell->GetName() : CString();
}
