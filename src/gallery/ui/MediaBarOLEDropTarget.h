#pragma once

#include <QStringList>

#include "platform/ui/services/COleDropTarget.h"

class CMediaBar;

// Picture files dragged from the desktop onto the media bar's strip join
// the album shown. Folders and files no filter reads are passed over; the
// drop is refused while every album is shown.
class MediaBarOLEDropTarget : public COleDropTarget
{
public:
    explicit MediaBarOLEDropTarget(CMediaBar& bar);

    DROPEFFECT OnDragEnter(QWidget* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(QWidget* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    void OnDragLeave(QWidget* window) override;
    bool OnDrop(QWidget* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
    DROPEFFECT OnDragScroll(QWidget* window, DWORD keyState, CPoint point);

    // The dropped paths the album would take, in order.
    static QStringList ImportablePaths(const COleDataObject& data);

private:
    CMediaBar& m_bar;
    DROPEFFECT m_nEnterEffect = DROPEFFECT_NONE;
};
