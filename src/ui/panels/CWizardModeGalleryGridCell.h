#pragma once

#include "platform/ui/grids/CGridCell.h"

class GalleryItem;

// One design of a gallery file being normalised: its preview as the item
// holds it now, drawn as the gallery preview cells are.
class CWizardModeGalleryGridCell : public VorelUiGdi::CGridCell
{
public:
    // Holds the item with a reference of its own.
    CWizardModeGalleryGridCell(GalleryItem* item, VorelUiGdi::CGridCtrl* grid);
    ~CWizardModeGalleryGridCell() override;
    CWizardModeGalleryGridCell(const CWizardModeGalleryGridCell&) = delete;
    CWizardModeGalleryGridCell& operator=(const CWizardModeGalleryGridCell&) = delete;

    GalleryItem* GetItem() const { return m_pItem; }
    QString GetToolTip() const override;
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

private:
    GalleryItem* m_pItem;
};
