#pragma once

#include "app/view/IMediaBar.h"
#include "gallery/ui/IMediaBarPageDrop.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class CMediaBar;
class DornelView;
class DrawObject;
class MediaBarDropTarget;

// A thumbnail of the media bar dragged onto the page view. While it moves,
// the object under the pointer that would take the picture is highlighted
// through the handler that takes it; dropped there, that handler gets it
// (a frame's picture replaced, a table cell filled, a gallery's next
// image). Over anything else the picture is placed as a new object
// centred on the drop point, at its natural size but no larger than the
// page, as one step.
class MediaBarPageDrag : public IMediaBarPageDrop, public IMediaBar
{
public:
    explicit MediaBarPageDrag(CMediaBar& bar);
    ~MediaBarPageDrag() override;

    void DragOver(CView* view, const QPoint& screen) override;
    bool Drop(CView* view, CAlbumImage& image, const QPoint& screen) override;
    void ForgetHighlight() override;

    DropTargets::const_iterator GetDropTargetsBegin() const override { return m_targets.begin(); }
    DropTargets::const_iterator GetDropTargetsEnd() const override { return m_targets.end(); }
    IAlbum* GetCurrentAlbum() const override;
    void RefillGrid() override;

    // Appended once, the handler then belonging to this list.
    void AddDropTarget(std::unique_ptr<MediaBarDropTarget> target);
    DrawObject* GetHighlightedObject() const { return m_pHighlighted; }
    MediaBarDropTarget* GetHighlightTarget() const { return m_pHighlightTarget; }

    // A picture of that natural size placed on a page of that size: scaled
    // to the page's width, then to its height, keeping its proportions.
    static CSize FitToPage(const CSize& natural, const CRect& page);

private:
    void SwitchHighlightOff();
    // The picture as a new object on the spread under the point; false
    // when it cannot be read or there is no spread there.
    bool PlaceNewPicture(DornelView& view, CAlbumImage& image, const QPoint& screen);

    CMediaBar& m_bar;
    DropTargets m_targets;
    DrawObject* m_pHighlighted = nullptr;
    MediaBarDropTarget* m_pHighlightTarget = nullptr;
    CPoint m_highlightPoint;
};
