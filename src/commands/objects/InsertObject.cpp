/*
 * Runs one insertion and its reversal around two pieces of state: m_bPlaced, which Place sets from
 * whether the object ended up with a parent, and m_pConnection, which exists while the insertion
 * stands undone. Undo needs the first without the second and creates the record; Redo needs the
 * record and consumes it, so the two alternate. Style commands are gathered after the placing,
 * undone after the object has left the tree and redone before it returns. Views are told through
 * hints that carry a temporary selection of the object.
 */
#include "commands/objects/InsertObject.h"

#include "commands/styles/ObjectStyleSheetCmd.h"
#include "commands/SelectionHints.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/commands/TreeConnection.h"
#include "model/merge/MergeArea.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"

namespace {
constexpr LONG kHintPreviewsChanged = 79;
} // namespace

InsertObject::InsertObject(DrawObject* object, Layer* parent, bool rehome)
    : m_pObject(object), m_pParent(parent), m_bRehome(rehome)
{
}

InsertObject::InsertObject(DrawObject* object, MergeArea* mergeArea)
    : m_pObject(object), m_pMergeArea(mergeArea), m_bRehome(true)
{
}

InsertObject::InsertObject(DrawObject* object, DrawObject* target, int mode, bool rehome)
    : m_pObject(object), m_pTarget(target), m_bRehome(rehome), m_nMode(mode)
{
}

InsertObject::~InsertObject()
{
    // A live record means Undo ran last, so the object hangs on the record and not on the
    // document.
    if (m_pConnection) {
        // Undone: the object and its subtree are the command's.
        m_pConnection->DeleteNode();
        m_pConnection.reset();
        return;
    }
    // Never placed (nothing to place it in, or Do never ran): nobody else
    // has it.
    if (!m_bPlaced && m_pObject && !m_pObject->GetParent() && !m_pObject->GetInlineAnchor())
        delete m_pObject;
}

bool InsertObject::CanAct() const
{
    return m_pObject && (m_pParent || m_pTarget || m_pMergeArea);
}

IDornelDoc* InsertObject::GetDocument() const
{
    if (m_pParent)
        return m_pParent->GetDocument();
    if (m_pTarget)
        return m_pTarget->GetDocument();
    return m_pMergeArea ? m_pMergeArea->GetDocument() : nullptr;
}

void InsertObject::Hint(LONG hint, Selection* selection)
{
    if (IDornelDoc* document = GetDocument())
        document->UpdateAllViews(nullptr, hint, selection);
}

void InsertObject::AnchorInText(int offsetFromTarget)
{
    auto* anchor = dynamic_cast<GlyphObject*>(m_pTarget->GetAnchorPlaceHolder());
    // A target whose placeholder is no GlyphObject, or has no story, gets no glyph for the new
    // object, which then stays in the tree beside the target.
    Story::CStory* story = anchor ? anchor->GetOwnerStory() : nullptr;
    if (!story)
        return;
    const int at = story->ToOffset(anchor->GetLogPos());
    if (at < 0)
        return;
    // The new glyph takes the text attributes found at the anchor's position, read before the
    // insertion shifts any offsets.
    Kernel::CPtr<const Story::CGlyphAtts> atts = story->GetState(at).GetAttsPtr();
    // The story keeps the glyph; the glyph owns the object from now on.
    auto* glyph = new GlyphObject(m_pObject, anchor->GetAnchoring());
    Kernel::CPtr<const Story::CGlyph> held(glyph);
    glyph->CopyPlaceHolderSettings(*anchor);
    // With the anchor at offset 12, an offset of 0 inserts at 12 and pushes the anchor to 13,
    // while an offset of 1 inserts at 13, right behind it.
    story->Insert(at + offsetFromTarget, {Story::CLogGlyphState(held, atts)});
}

void InsertObject::Place()
{
    try {
        PlaceInMode();
    } catch (...) {
        // A listener that fails once the object is in the tree leaves it
        // there: Undo must still take it out.
        m_bPlaced = m_pObject->GetParent() != nullptr;
        throw;
    }
    m_bPlaced = m_pObject->GetParent() != nullptr;
}

void InsertObject::PlaceInMode()
{
    // A mode that lacks its parent or target does nothing here; the object then has no parent,
    // m_bPlaced stays false and the command remains its owner.
    switch (m_nMode) {
    case Append:
        if (m_pParent)
            m_pParent->AddObject(m_pObject, false);
        else if (m_pMergeArea)
            m_pMergeArea->AddObject(m_pObject, false);
        break;
    case BeforeTargetsParent:
        // Called on the target's parent, so the object becomes a sibling of that parent: for a
        // target T in group G on layer L, it lands in L just before G, not inside G.
        if (m_pTarget && m_pTarget->GetParent())
            m_pTarget->GetParent()->InsertBefore(m_pObject);
        break;
    case FirstChild:
        if (!m_pTarget)
            break;
        // An empty group has no child to insert before, so the object is appended as its first
        // one.
        if (Tree* first = m_pTarget->GetFirstChild())
            first->InsertBefore(m_pObject);
        else
            m_pTarget->AppendChild(m_pObject);
        break;
    case BeforeTarget:
    case AfterTarget:
        if (!m_pTarget)
            break;
        if (m_nMode == BeforeTarget)
            m_pTarget->InsertBefore(m_pObject);
        else
            m_pTarget->InsertAfter(m_pObject);
        // In the tree, Undo can take it out again whatever the text does.
        m_bPlaced = m_pObject->GetParent() != nullptr;
        if (m_bPlaced && m_pTarget->GetAnchorPlaceHolder())
            AnchorInText(m_nMode == BeforeTarget ? 0 : 1);
        break;
    default:
        break;
    }
}

void InsertObject::AddMissingStyles()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document)
        return;
    ObjectStyleSheetCmd::AddMissingStyles(
        [this](Kernel::CPtr<DocumentCmd> command) {
            // Each command runs before it is stored, so the list holds them in the order they were
            // done, which Undo reverses and Redo repeats.
            command->Do();
            m_StyleCmds.push_back(std::move(command));
        },
        document, {m_pObject});
}

void InsertObject::Do()
{
    if (!CanAct())
        return;
    Place();
    // Without a place there is nothing to announce: no styles are added and no hints go out, and
    // Undo will refuse as well.
    if (!m_bPlaced)
        return;
    AddMissingStyles();
    m_pObject->InvalidateBounds(DrawObject::InvalidateDelay);
    m_pObject->RecalcWrapOutline();
    Selection selection(GetDocument(), m_pObject);
    // The object is already in the tree when this hint goes out, so the selection can refer to it
    // in its new place.
    Hint(SelectionHint::BeforeChange, &selection);
    if (m_bRehome)
        Hint(SelectionHint::Moved, &selection);
    m_pObject->NotifyReturnedToDocument();
    Hint(SelectionHint::AfterChange, &selection);
    Hint(kHintPreviewsChanged, nullptr);
    Hint(SelectionHint::TextWrap, &selection);
}

void InsertObject::Undo()
{
    if (!CanAct() || !m_bPlaced || m_pConnection)
        return;
    m_pObject->NotifyRemovedFromDocument();
    IDornelDoc* document = GetDocument();
    // The spread is looked up while the object still hangs in the tree, because the wrap hint
    // below needs it once the object is gone.
    Selection spread(document);
    if (DrawObject* own = m_pObject->GetSpread())
        spread.AddObject(own);
    Selection selection(document, m_pObject);
    Hint(SelectionHint::BeforeChange, &selection);
    Hint(SelectionHint::Deselect, &selection);
    // From here the record owns the object: IsUndone turns true, and destroying the command would
    // delete the subtree.
    m_pConnection.reset(m_pObject->Disconnect());
    m_pObject->NotifyDetachedFromDocument();
    Hint(SelectionHint::AfterChange, &selection);
    Hint(kHintPreviewsChanged, nullptr);
    // The spread's wrap is recomputed without the object.
    Hint(SelectionHint::TextWrap, &spread);
    // Last done, first undone, and only after the object that uses the styles has left the tree.
    for (auto it = m_StyleCmds.rbegin(); it != m_StyleCmds.rend(); ++it)
        (*it)->Undo();
}

void InsertObject::Redo()
{
    if (!CanAct() || !m_pConnection)
        return;
    // The sheet gets its styles back first, so the object finds them there when it is reconnected.
    for (const Kernel::CPtr<DocumentCmd>& command : m_StyleCmds)
        command->Redo();
    m_pConnection->Reconnect();
    // Dropping the record returns ownership to the document; if it were kept, the destructor would
    // delete an object that is in use, and a further Undo would be refused.
    m_pConnection.reset();
    Selection selection(GetDocument(), m_pObject);
    Hint(SelectionHint::BeforeChange, &selection);
    m_pObject->NotifyReturnedToDocument();
    m_pObject->InvalidateBounds(0);
    Hint(SelectionHint::Select, &selection);
    Hint(SelectionHint::AfterChange, &selection);
    Hint(kHintPreviewsChanged, nullptr);
    Hint(SelectionHint::TextWrap, &selection);
}
