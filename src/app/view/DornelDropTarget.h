#pragma once

#include "app/view/IMediaBar.h"
#include "platform/mfc/CPoint.h"
#include "platform/ui/services/COleDropTarget.h"

class DornelView;
class DrawObject;
class Spread;

// What can be dragged onto the page view: files, pictures, our own
// objects and other programs' data. While the pointer moves it decides the
// effect and highlights an object that can take a dragged picture file;
// on a drop it opens a dropped site document, hands a picture file to the
// object under the pointer, lets a dragging tool finish its own drag, or
// pastes the data at the drop point.
class DornelDropTarget : public COleDropTarget, public IMediaBar
{
    DECLARE_DYNAMIC(DornelDropTarget)

public:
    DornelDropTarget();
    ~DornelDropTarget() override;

    // On the view's client area.
    bool Register(DornelView* view);

    DROPEFFECT OnDragEnter(QWidget* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(QWidget* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    void OnDragLeave(QWidget* window) override;
    bool OnDrop(QWidget* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;

    // IMediaBar.
    DropTargets::const_iterator GetDropTargetsBegin() const override { return m_targets.begin(); }
    DropTargets::const_iterator GetDropTargetsEnd() const override { return m_targets.end(); }
    IAlbum* GetCurrentAlbum() const override { return nullptr; }
    void RefillGrid() override {}

    DrawObject* GetHoverObject() const { return m_pHoverObject; }
    bool IsAccepted() const { return m_bAccepted; }
    // A drag is over the view: from its entry until it leaves or drops.
    bool IsDragOver() const { return m_bDragOver; }

private:
    void ExamineData(const COleDataObject& data);
    // The object under the client point that a handler takes a picture
    // file for, with that handler; false when none.
    bool FindObjectTarget(const CPoint& client, DrawObject*& object, MediaBarDropTarget*& handler);
    // The effect over an object that takes the file, or -1 to let the tool
    // or the paste test decide.
    int HoverObjectTarget(const CPoint& client, DWORD keyState);
    void ClearHover();
    CPoint ToScreen(const CPoint& client) const;
    // A site document named by the data was opened (or refused); 0 when
    // the data names none.
    int DropDocumentFile(const COleDataObject& data);
    // Our objects dropped inside the spread's repeating area went into it.
    bool DropOnMergeArea(const COleDataObject& data, Spread* spread, const CPoint& paper);

    DornelView* m_pView = nullptr;
    bool m_bAccepted = false;
    bool m_bDragOver = false;
    DropTargets m_targets;
    bool m_bSingleImportableFile = false;
    DrawObject* m_pHoverObject = nullptr;
    MediaBarDropTarget* m_pHoverHandler = nullptr;
    CPoint m_hoverPoint;
    bool m_bSmallFile = false;
};
