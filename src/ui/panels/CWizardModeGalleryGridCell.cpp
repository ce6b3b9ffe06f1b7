/*
 * Draws one gallery item's current preview as a grid cell and offers the item's name as its
 * tooltip, sharing ownership of the item for as long as the cell lives.
 */
#include "ui/panels/CWizardModeGalleryGridCell.h"

#include <QImage>

#include "document/designgallery/GalleryItem.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "ui/panels/GalleryPreviewCellPainter.h"

CWizardModeGalleryGridCell::CWizardModeGalleryGridCell(GalleryItem* item, VorelUiGdi::CGridCtrl* grid)
    : CGridCell(grid, false, false), m_pItem(item)
{
    // Paired with the Release in the destructor; a null item is allowed and gives a blank tooltip.
    if (m_pItem)
        m_pItem->AddRef();
}

CWizardModeGalleryGridCell::~CWizardModeGalleryGridCell()
{
    if (m_pItem)
        m_pItem->Release();
}

QString CWizardModeGalleryGridCell::GetToolTip() const
{
    return m_pItem ? m_pItem->GetName().ToQString() : QString();
}

void CWizardModeGalleryGridCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    // A design without a preview has one drawn once; a Flash design keeps its still.
    const Kernel::CPtr<VorelGDI::CLtBitmap> preview = m_pItem ? m_pItem->GetPreview(false) : nullptr;
    // Without an item or a preview the painter still runs, with a null image.
    GalleryPreviewCellPainter::Paint(painter, cellRect, selected, preview ? preview->GetImage() : QImage());
}
