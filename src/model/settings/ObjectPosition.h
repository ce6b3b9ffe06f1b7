#pragma once

#include "model/DrawAttributes.h"
#include "model/Tree.h"
#include "model/WrapOutline.h"
#include "model/commands/Connection.h"
#include "model/connect/Connectable.h"
#include "platform/common/VCRect.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/kernel/AttributeTable.h"

#include <memory>

class CLayerEffects;

class DrawObject;

// A snapshot of one drawable's placement, so that a command can put the
// object back exactly as it was. Its children in the tree are the
// snapshots of the object's children, in their order. The object is not
// owned; whoever keeps the snapshot keeps the object alive. The object
// records and restores its own state (DrawObject::RecordPosition and
// RestorePosition, which each kind extends); the snapshot keeps the place
// in the tree.
//
// Always recorded: the local transform, the place in the tree, the
// connector links and the stickiness. A full snapshot also records the
// size, the bounding boxes, the scale, the rotation centre, the fills, the
// line style, the border, the decorations, the layer effects, the clip
// area and the wrap outline.
class ObjectPosition : public Tree
{
    DECLARE_DYNAMIC(ObjectPosition)

public:
    // Records the object, then asks each child drawable for its own snapshot.
    ObjectPosition(DrawObject* object, bool full);
    ObjectPosition(const ObjectPosition&) = delete;
    ObjectPosition& operator=(const ObjectPosition&) = delete;
    ~ObjectPosition() override;

    // Same transform, size and scale, and the same place in the tree.
    virtual bool IsSamePosition(const ObjectPosition& other) const;
    // Puts the recorded state back, the children's snapshots first. The
    // recorded copies stay with the snapshot, so it can restore again.
    // With refresh the object's dependent state is rebuilt.
    virtual void Restore(bool refresh);
    // The object's own state alone, the children's snapshots kept for a
    // later restore: for objects that rebuild their children, whose recorded
    // children may be gone.
    void RestoreWithoutChildren(bool refresh);

    DrawObject* GetObject() const { return m_pObject; }
    bool IsFull() const { return m_bFull; }
    const V2DLtGeneral& GetTransform() const { return m_Transform; }
    // Where the object stood in its tree (and in its text, when inline).
    const Connection& GetPlace() const { return m_Place; }

private:
    // The object fills in and reads back its own state.
    friend class DrawObject;

    DrawObject* m_pObject;
    V2DLtGeneral m_Transform;
    bool m_bFull;
    CSize m_Size;
    VCRect m_rcBBox;
    VCRect m_rcBaseBBox;
    VCRect m_rcVisibleBBox;
    V2DLtScale m_Scale;
    CPoint m_ptRotationCentre;
    bool m_bHasRotationCentre = false;
    // Fills, line, border and decorations, as the object copies them; only
    // a full snapshot has them, and a move takes thousands of the others.
    std::unique_ptr<DrawAttributes> m_pAttributes;
    // A copy of the object's layer effects; null when it had none.
    std::unique_ptr<CLayerEffects> m_pEffects;
    V2DPolyCurve m_ClipArea;
    bool m_bClipFromWrap = false;
    // The snapshot rows of the object's table: those every snapshot keeps
    // (the stickiness), and those of a full one (clip feather, wrap outline).
    Attributes::Snapshot m_Kept;
    Attributes::Snapshot m_KeptFull;
    // Where the object stood; never deletes the object.
    Connection m_Place;
    LinkArray m_Links;
};
