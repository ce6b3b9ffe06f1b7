#pragma once

#include "platform/ui/services/COleDropTarget.h"

class CGalleryPropertiesDlg;

// Takes page objects dragged onto the Gallery panel: they become a new
// design there. Other data is refused.
class DockPortfolioDropTarget : public COleDropTarget
{
public:
    // Registers itself on the panel's window.
    explicit DockPortfolioDropTarget(CGalleryPropertiesDlg* panel);
    ~DockPortfolioDropTarget() override;

    DROPEFFECT OnDragEnter(QWidget* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(QWidget* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    void OnDragLeave(QWidget* window) override;
    bool OnDrop(QWidget* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;

private:
    static bool OffersObjects(const COleDataObject* data);
    CGalleryPropertiesDlg* m_pPanel;
};
