/*
 * Moves one object between a glyph in text and a layer. Do records the object, its host and its
 * place in the tree once, then hands over to Redo; Undo and later Redos work from that record.
 * Undo takes the steps back in reverse: off the layer, moved back, into the tree, then onto the
 * glyph.
 */
#include "commands/text/DetachFromTextCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/text/IObjectMoveQueue.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kEditAttachedObject = 6912;
// The object's look changed: the views redraw it.
constexpr LONG kHintObjectChanged = 39;
} // namespace

DetachFromTextCmd::DetachFromTextCmd(GlyphObject* glyph, Layer* layer, const V2DLtGeneral& move)
    : m_pGlyph(glyph), m_pLayer(layer), m_move(move)
{
}

DetachFromTextCmd::~DetachFromTextCmd() = default;

CString DetachFromTextCmd::GetDescription(int) const
{
    return LoadResString(kEditAttachedObject);
}

void DetachFromTextCmd::Hint(LONG hint, DrawObject* object)
{
    IDornelDoc* document = m_pLayer ? m_pLayer->GetDocument() : nullptr;
    if (!document)
        return;
    // A null object sends the hint with no selection at all, as the end of Undo does.
    Selection selection(document, object);
    document->UpdateAllViews(nullptr, hint, object ? &selection : nullptr);
}

void DetachFromTextCmd::Do()
{
    // The move must be invertible because Undo applies its inverse. A refused Do leaves m_bDone
    // false, which makes Redo and Undo do nothing.
    if (!m_pGlyph || !m_pLayer || !m_pGlyph->GetDrawObject() || !m_move.IsInvertible())
        return;
    m_pObject = m_pGlyph->GetDrawObject();
    // Host and place are read while the glyph still holds the object; Redo breaks both ties.
    m_pHost = m_pGlyph->GetFrameObject();
    m_place = TreeConnection(m_pObject, false);
    m_bDone = true;
    Redo();
}

void DetachFromTextCmd::Redo()
{
    if (!m_bDone)
        return;
    Hint(SelectionHint::BeforeChange, m_pObject);
    // The glyph lets go first, so that leaving the text object does not
    // take the glyph out of its text a second time.
    m_pGlyph->SetDrawObject(nullptr);
    IDornelDoc* document = m_pLayer->GetDocument();
    // With a move queue the detaching goes through it; without one the object is unlinked here, if
    // it has a parent.
    if (IObjectMoveQueue* queue = document ? document->GetMoveQueue() : nullptr)
        queue->DetachNow(m_pObject);
    else if (m_pObject->GetParent())
        m_pObject->Unlink();
    m_pObject->ApplyTransform(m_move, 0);
    m_pLayer->AddObject(m_pObject, false);
    m_pObject->InvalidateBounds(DrawObject::InvalidateDelay);
    m_pObject->RecalcWrapOutline();
    RedrawHost();
    Hint(SelectionHint::AfterChange, m_pObject);
    Hint(SelectionHint::TextWrap, m_pObject);
}

void DetachFromTextCmd::RedrawHost()
{
    if (!m_pHost)
        return;
    m_pHost->InvalidatePreview(DrawObject::InvalidateDelay);
    m_pHost->InvalidateBounds(DrawObject::InvalidateDelay);
    Hint(kHintObjectChanged, m_pHost);
}

void DetachFromTextCmd::Undo()
{
    if (!m_bDone)
        return;
    Hint(SelectionHint::BeforeChange, m_pObject);
    // Sent while the object is still on the layer, before it is unlinked.
    Hint(SelectionHint::Deselect, m_pObject);
    m_pObject->Unlink();
    m_pObject->ApplyTransform(m_move.GetInverse(), 0);
    m_place.Reconnect();
    m_pGlyph->SetDrawObject(m_pObject);
    m_pObject->InvalidateBounds(DrawObject::InvalidateDelay);
    m_pGlyph->UncomposeText();
    RedrawHost();
    Hint(SelectionHint::AfterChange, nullptr);
}
