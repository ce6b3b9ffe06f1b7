#pragma once

#include <deque>
#include <memory>

#include "app/IPlacementTool.h"
#include "tools/RectTool.h"

class DrawObject;
class Layer;
class ObjectPosition;
class Spread;

// Places one prepared object at a time: a click puts it at its default
// size with its top-left corner at the click, a drag at the dragged size.
// The insertion is one undoable step. Several prepared objects are placed
// one after the other; when the last one is down the view's own tool
// comes back with the new object selected. A drag started with Shift
// offers a copy of the placed object for the next click.
class PlacementTool : public RectTool, public IPlacementTool
{
    DECLARE_DYNCREATE(PlacementTool)

public:
    PlacementTool();
    ~PlacementTool() override;

    // Added operations.
    // Called after the object was first sized at the drag start.
    virtual void OnPlacementBegun() {}
    virtual bool AllowsRepeatPlacement() { return true; }
    // True: the object is put down at its default size where the drag
    // began, however far the pointer moves.
    virtual bool PlacesAtPress() { return false; }
    // The sized object, in its layer, just before its insertion is
    // recorded, with the rectangle it was placed in (its spread's
    // coordinates); and the inserted object once it is the document's.
    virtual void BeforeInsert(DrawObject& /*object*/, const CRect& /*placed*/) {}
    virtual void AfterInsert(DrawObject& /*placed*/) {}
    // Takes the object, deleting the one set before.
    void SetPlacementObject(DrawObject* object) override;
    // Queued behind the placement object when there is one.
    void AddPlacementObject(DrawObject* object) override;
    DrawObject* GetPlacementObject() override { return m_pPlacementObject; }
    // The natural size, scaled down (keeping proportions) to fit the page
    // under the drag start.
    virtual void GetDefaultSize(CSize& size);
    virtual void GetPlacementName(CString& name);

    int GetPendingCount() const { return static_cast<int>(m_pending.size()); }
    bool IsRepeating() const { return m_bRepeat; }

    // Tool and MouseTool.
    void Deactivate() override;
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void SnapPoint(CPoint& paper) override;
    void SnapMovePoint(CPoint& paper) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void CancelDrag() override;
    void AfterDrag() override {}
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void UpdateObjectSnap(const CPoint& paper) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;

private:
    Spread* GetSpreadAtDragStart() const;
    Layer* GetPrimaryLayer(Spread* spread) const;
    void MakeSpreadCurrent(Spread* spread) const;
    // The default-size rectangle at the drag start, in its spread's
    // coordinates.
    CRect GetDefaultRect();
    // Reshapes the placement object from its snapshot into the rectangle
    // (its spread's coordinates).
    void PlaceInRectangle(const CRect& target);
    // Widens the side away from the drag start to the object's least
    // extent.
    void ApplyMinimumSize(CRect& rect) const;
    // The rectangle a click or a drag places the object in.
    CRect GetPlacementRect();
    // Puts the object in the document as one step, and queues its repeat.
    void InsertPlacedObject(Spread* spread, Layer* layer);
    void ForgetSnapshot();

    bool m_bRepeat = false;
    std::deque<DrawObject*> m_pending;
    DrawObject* m_pPlacementObject = nullptr;
    std::unique_ptr<ObjectPosition> m_pSnapshot;
};
