#pragma once

#include <vector>

#include "document/IDornelDocListener.h"
#include "model/text/IObjectMoveQueue.h"
#include "platform/geom/V2DLtGeneral.h"

class DornelDoc;
class DrawObject;
class Tree;
namespace Story {
class CGlyphPlaceHolder;
}

// Moves of objects that stand in text, deferred until the text engine has
// finished laying out: moving them while it composes would change the
// object tree under it. The document applies the queue in its idle step,
// when its text-layout lock is cleared and around commands that move
// objects. The queue also follows the document's hints so that objects the
// user is changing are not moved behind the user's back.
class ObjectMoveQueue : public IDornelDocListener, public IObjectMoveQueue
{
public:
    struct Move
    {
        DrawObject* object = nullptr;
        // Null takes the object out of its tree.
        Tree* newParent = nullptr;
        V2DLtGeneral transform;
    };

    explicit ObjectMoveQueue(DornelDoc* document);
    ~ObjectMoveQueue() override;
    ObjectMoveQueue(const ObjectMoveQueue&) = delete;
    ObjectMoveQueue& operator=(const ObjectMoveQueue&) = delete;

    // Drops earlier moves of the object (or into it); queues nothing when
    // the object already has that parent and the transform is the identity.
    void Queue(DrawObject* object, Tree* newParent, const V2DLtGeneral& transform) override;
    // Queues taking the object out of its tree, dropping the moves of it
    // and of everything inside it.
    void QueueRemove(DrawObject* object) override;
    // Takes the object out of its tree at once; answers its former parent.
    Tree* DetachNow(DrawObject* object) override;
    // Applies the moves oldest first, those queued meanwhile as well.
    void ApplyAll();

    // Every hint the document broadcasts, before its views.
    void OnUpdate(LONG hint, CObject* object);
    void OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject) override;

    const std::vector<Move>& GetMoves() const { return m_moves; }
    bool IsEmpty() const { return m_moves.empty(); }
    // Drops every queued move.
    void Reset() { m_moves.clear(); }

protected:
    // Whether the text engine keeps composed lines for a nudge to drop. It
    // keeps none yet (a story is laid out afresh each time it is drawn), so
    // the hints look up no anchors; an engine that keeps lines says so here.
    virtual bool KeepsComposedText() const { return false; }
    // Has the text around an object in text laid out again.
    virtual void UncomposeText(Story::CGlyphPlaceHolder& placeholder);

private:
    static bool Matches(const Move& move, const Tree* p, bool withDescendants);
    void RemoveMatching(const Tree* p, bool withDescendants);
    void Apply(const Move& move);
    void Nudge(DrawObject* object);

    std::vector<Move> m_moves;
    DornelDoc* m_pDocument;
    Story::CGlyphPlaceHolder* m_pMovingPlaceholder = nullptr;
};
