#pragma once

class DrawObject;
class Tree;
class V2DLtGeneral;

// The document's queue of moves of objects that stand in text, as the
// glyphs of those objects reach it from the model.
class IObjectMoveQueue
{
public:
    virtual ~IObjectMoveQueue() = default;
    virtual void Queue(DrawObject* object, Tree* newParent, const V2DLtGeneral& transform) = 0;
    virtual void QueueRemove(DrawObject* object) = 0;
    virtual Tree* DetachNow(DrawObject* object) = 0;
};
