/*
 * Holds pending changes of tree place and transform for draw objects until ApplyAll carries them
 * out, oldest first. Queue and QueueRemove replace earlier requests for the same object, while
 * DetachNow acts at once. Apply announces each change to the document's views through update
 * hints, and OnUpdate reacts to the same kinds of hint by dropping moves whose objects leave or
 * are deleted. The queue keeps bare pointers, so it depends on those hints; m_pMovingPlaceholder
 * marks the anchor of the object being moved, so that Nudge passes over it.
 */
#include "document/text/ObjectMoveQueue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/Tree.h"
#include "model/text/glyphobjects/GlyphObject.h"

namespace {
constexpr LONG kHintObjectsLeaving = 5;
constexpr LONG kHintBeforeChange = 6;
constexpr LONG kHintAfterChange = 7;
constexpr LONG kHintRedrawObject = 8;
constexpr LONG kHintPreviewStep = 9;
constexpr LONG kHintObjectDeleted = 64;

// The search starts at the parent, so an object counts as placed only when a Spread lies above it.
bool IsPlaced(const DrawObject* object)
{
    for (const Tree* node = object->GetParent(); node; node = node->GetParent())
        if (node->IsKindOf(RUNTIME_CLASS(Spread)))
            return true;
    return false;
}

// Halves round upwards (31.5 gives 32, -31.5 gives -31); the result is
// held in range.
LONG ScaleBorder(LONG value, double factor)
{
    // The clamp works on the double, because converting an out-of-range double to an integer is
    // undefined.
    const double scaled = std::floor(value * factor + 0.5);
    return LONG(std::clamp(scaled, double(std::numeric_limits<LONG>::min()),
                           double(std::numeric_limits<LONG>::max())));
}
} // namespace

ObjectMoveQueue::ObjectMoveQueue(DornelDoc* document) : m_pDocument(document)
{
}

ObjectMoveQueue::~ObjectMoveQueue() = default;

// With descendants, a move also matches when p lies above the moved object or above its new
// parent. The check on newParent keeps a null p from matching queued removals, whose new parent is
// null.
bool ObjectMoveQueue::Matches(const Move& move, const Tree* p, bool withDescendants)
{
    if (p == move.object || (move.newParent && p == move.newParent))
        return true;
    if (!withDescendants)
        return false;
    return move.object->HasAncestor(p) || (move.newParent && move.newParent->HasAncestor(p));
}

void ObjectMoveQueue::RemoveMatching(const Tree* p, bool withDescendants)
{
    std::erase_if(m_moves, [&](const Move& move) { return Matches(move, p, withDescendants); });
}

void ObjectMoveQueue::Queue(DrawObject* object, Tree* newParent, const V2DLtGeneral& transform)
{
    if (!object)
        return;
    // The latest request wins: queueing an object for one parent and then another leaves only the
    // second. Moves of other objects into this one are dropped too.
    RemoveMatching(object, false);
    // Since the old move is already gone, asking for the present parent with an identity transform
    // simply cancels what was pending.
    if (newParent == object->GetParent() && transform.IsIdentity())
        return;
    m_moves.push_back({object, newParent, transform});
}

void ObjectMoveQueue::QueueRemove(DrawObject* object)
{
    if (!object)
        return;
    // Moves of anything inside the object, or into anything inside it, go as well. For an object
    // without a parent, cancelling them is all there is to do.
    RemoveMatching(object, true);
    if (!object->GetParent())
        return;
    m_moves.push_back({object, nullptr, V2DLtGeneral()});
}

Tree* ObjectMoveQueue::DetachNow(DrawObject* object)
{
    if (!object)
        return nullptr;
    RemoveMatching(object, true);
    // The parent is read before Apply, which unlinks the object. Moves queued for unrelated
    // objects stay queued.
    Tree* parent = object->GetParent();
    if (!parent)
        return nullptr;
    Apply({object, nullptr, V2DLtGeneral()});
    return parent;
}

void ObjectMoveQueue::ApplyAll()
{
    while (!m_moves.empty()) {
        // The move is copied and erased before it is applied, because the hints Apply sends can
        // come back through OnUpdate and change m_moves. Testing for empty each time also picks up
        // moves queued meanwhile.
        const Move move = m_moves.front();
        m_moves.erase(m_moves.begin());
        Apply(move);
    }
}

void ObjectMoveQueue::Apply(const Move& move)
{
    DrawObject* object = move.object;
    // An object glyph that left its text since the move was queued (an
    // undone insertion) is shown by no layout: its object goes out of the
    // tree, not into it.
    const auto* glyph = dynamic_cast<const GlyphObject*>(object->GetInlineAnchor());
    Tree* const newParent = glyph && !glyph->GetStory() ? nullptr : move.newParent;
    Selection selected(m_pDocument, object);
    Selection none(m_pDocument);
    // Set before the first hint and cleared after the last, so it covers every notification this
    // move causes.
    m_pMovingPlaceholder = object->GetAnchorPlaceHolder();
    // An object outside any spread is announced with an empty selection. The closing hint tests
    // this again, since the move may have placed the object or taken it out.
    m_pDocument->UpdateAllViews(nullptr, kHintBeforeChange, IsPlaced(object) ? &selected : &none);
    // A parent inside the object itself would take it out of every tree.
    const bool intoItself = newParent && (newParent == object || newParent->HasAncestor(object));
    if (object->GetParent() != newParent && !intoItself) {
        if (IsPlaced(object))
            m_pDocument->UpdateAllViews(nullptr, kHintObjectsLeaving, &selected);
        // Only the tree place changes: unlinking would take the object's
        // glyph out of its text.
        Story::CGlyphPlaceHolder* anchor = object->GetInlineAnchor();
        object->SetInlineAnchor(nullptr);
        if (object->GetParent())
            object->Unlink();
        if (newParent)
            newParent->AppendChild(object);
        object->SetInlineAnchor(anchor);
    }
    // An object that ends up without a parent keeps its shape: neither transform nor border
    // scaling is applied.
    if (object->GetParent()) {
        object->ApplyTransform(move.transform, 0);
        double sx = 1.0, sy = 1.0;
        move.transform.GetScale(sx, sy);
        // The wrap distances grow with the object, left and right by sx, top and bottom by sy: at
        // sx = 1.5 a left border of 20 becomes 30.
        if (sx != 1.0 || sy != 1.0) {
            const WrapOutline& wrap = object->GetWrapOutline();
            const CRect& borders = wrap.GetBorders();
            const CRect scaled(ScaleBorder(borders.left, sx), ScaleBorder(borders.top, sy),
                               ScaleBorder(borders.right, sx), ScaleBorder(borders.bottom, sy));
            object->SetWrapOutlineRect(scaled, wrap.GetWrapStyle(), wrap.GetWrapToSide());
        }
    }
    m_pDocument->UpdateAllViews(nullptr, kHintAfterChange, IsPlaced(object) ? &selected : &none);
    m_pMovingPlaceholder = nullptr;
}

void ObjectMoveQueue::OnDocumentUpdate(CView*, LONG hint, CObject* hintObject)
{
    OnUpdate(hint, hintObject);
}

void ObjectMoveQueue::OnUpdate(LONG hint, CObject* object)
{
    // The hint object may be a selection, a single object or null; a cast that does not fit gives
    // null, and each case tests the one it needs.
    auto* selection = dynamic_cast<Selection*>(object);
    auto* drawObject = dynamic_cast<DrawObject*>(object);
    switch (hint) {
    case kHintObjectsLeaving:
        if (m_moves.empty())
            return;
        if (selection) {
            for (int i = 0; i < selection->GetCount(); ++i)
                RemoveMatching(selection->GetAt(i), true);
        } else {
            // Without a selection there is no telling which objects leave, so every pending move
            // is dropped.
            m_moves.clear();
        }
        return;
    case kHintBeforeChange:
    case kHintAfterChange:
    case kHintPreviewStep:
        if (selection && KeepsComposedText())
            for (int i = 0; i < selection->GetCount(); ++i)
                Nudge(selection->GetAt(i));
        return;
    case kHintRedrawObject:
        if (drawObject && KeepsComposedText())
            Nudge(drawObject);
        return;
    case kHintObjectDeleted:
        // A move that names a deleted object has to go before ApplyAll could reach its pointer.
        if (drawObject)
            RemoveMatching(drawObject, true);
        return;
    default:
        return;
    }
}

void ObjectMoveQueue::Nudge(DrawObject* object)
{
    if (!object)
        return;
    Story::CGlyphPlaceHolder* placeholder = object->GetAnchorPlaceHolder();
    // Apply's own hints can arrive here for the object being moved; its anchor is passed over
    // until the move is finished.
    if (placeholder && placeholder != m_pMovingPlaceholder)
        UncomposeText(*placeholder);
}

void ObjectMoveQueue::UncomposeText(Story::CGlyphPlaceHolder&)
{
    // The engine keeps no composed lines yet: there is nothing to drop.
}
