/*
 * Ties drag and drop on the gallery panel to AddDroppedDesign, with OffersObjects as the one test
 * that hovering and dropping share.
 */
#include "app/studio/DockPortfolioDropTarget.h"

#include "app/studio/CGalleryPropertiesDlg.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "platform/common/clipboard/COleDataObject.h"

DockPortfolioDropTarget::DockPortfolioDropTarget(CGalleryPropertiesDlg* panel) : m_pPanel(panel)
{
    Register(panel);
}

DockPortfolioDropTarget::~DockPortfolioDropTarget()
{
    Revoke();
}

bool DockPortfolioDropTarget::OffersObjects(const COleDataObject* data)
{
    // The id is read after registration, and an id of 0 or null data counts as no offer.
    ClipboardFormatIds::RegisterAll();
    return data && ClipboardFormatIds::Native != 0 && data->IsDataAvailable(ClipboardFormatIds::Native);
}

DROPEFFECT DockPortfolioDropTarget::OnDragEnter(QWidget*, COleDataObject* data, DWORD, CPoint)
{
    return OffersObjects(data) ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
}

DROPEFFECT DockPortfolioDropTarget::OnDragOver(QWidget*, COleDataObject* data, DWORD, CPoint)
{
    return OffersObjects(data) ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
}

void DockPortfolioDropTarget::OnDragLeave(QWidget*) {}

bool DockPortfolioDropTarget::OnDrop(QWidget*, COleDataObject* data, DROPEFFECT, CPoint point)
{
    // Short-circuiting keeps the panel from being called with data that fails the test.
    return OffersObjects(data) && m_pPanel->AddDroppedDesign(data, point);
}
