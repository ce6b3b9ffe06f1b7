/*
 * Lifts the generated children of a theme graphic object up to its parent as free objects, and can
 * put them back. Redo does the work for Do as well, and ends by selecting the converted parts;
 * Undo relies on that selection to find them, then selects the restored object so that Redo can
 * run again. Between the two the command holds the emptied object, the definition if it was taken
 * from the store, and any rules it cleared.
 */
#include "themegraphics/ThemeGraphicConvertToDrawObjectsCmd.h"

#include <stdexcept>

#include "document/IDocumentHost.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/commands/TreeConnection.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/visitors/StoryFinder.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/text/CStory.h"

namespace {
constexpr UINT kDescription = 1558;

// Walks each object for its stories and sets two opposite flags: temporary text is not spell
// checked, converted text is.
void MarkStories(const Selection& objects, bool temporary)
{
    for (int i = 0; i < objects.GetCount(); ++i) {
        StoryFinder stories;
        objects.GetAt(i)->WalkVisitor(&stories, true);
        for (Story::CStory* story : stories.Stories) {
            story->SetIsTemporary(temporary);
            story->SetIsSpellCheckEnabled(!temporary);
        }
    }
}
} // namespace

ThemeGraphicConvertToDrawObjectsCmd::ThemeGraphicConvertToDrawObjectsCmd() = default;

ThemeGraphicConvertToDrawObjectsCmd::~ThemeGraphicConvertToDrawObjectsCmd()
{
    // While done, the emptied object is off the page and belongs to this command; after Undo it is
    // back in the document and must not be deleted here.
    if (m_bDone)
        delete m_pObject;
    if (m_pReleasedDefinition)
        m_pReleasedDefinition->DeleteNode();
}

CString ThemeGraphicConvertToDrawObjectsCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void ThemeGraphicConvertToDrawObjectsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void ThemeGraphicConvertToDrawObjectsCmd::Redo()
{
    Selection* selection = GetSelection();
    if (!selection || selection->GetCount() == 0)
        throw std::invalid_argument("nothing to make editable");
    auto* object = dynamic_cast<ThemeGraphicObject*>(selection->GetAt(0));
    if (!object)
        throw std::invalid_argument("not a theme graphic");
    IDornelDoc* document = selection->GetDocument();
    ThemeGraphic* definition = object->GetThemeGraphic();
    if (definition && IDocumentHost::WizardMode()) {
        m_pSavedRules = std::make_unique<ThemeGraphicRuleList>(definition->GetRules());
        definition->SetRules(ThemeGraphicRuleList());
    }
    UpdateViews(6, nullptr);
    UpdateViews(5, nullptr);
    // Taken before the parts move: they leave the object's coordinates, so its transform is
    // applied to each to keep its place on the page.
    const V2DLtGeneral local = object->GetLocalTransform();
    Selection converted(document);
    Tree* parent = object->GetParent();
    // Unlinking makes the next child the first one, which ends the loop once the object is empty.
    while (Tree* child = object->GetFirstChild()) {
        child->Unlink();
        parent->AppendChild(child);
        if (auto* part = dynamic_cast<DrawObject*>(child)) {
            part->ApplyTransform(local, 0);
            converted.AddObject(part);
        }
    }
    // The definition goes only when this was its last use; the command then keeps the released
    // node for Undo or its own destructor.
    if (definition && definition->ReleaseUse() <= 0)
        if (ThemeGraphicMgr* store = document ? document->GetThemeGraphicMgr() : nullptr)
            m_pReleasedDefinition = store->RemoveGraphic(definition);
    m_positions.Clear();
    m_positions.Capture(*selection, true, false);
    MarkStories(converted, false);
    UpdateViews(4, &converted);
    UpdateViews(7, &converted);
    m_pObject = object;
    m_bDone = true;
    SetSelection(converted);
}

void ThemeGraphicConvertToDrawObjectsCmd::Undo()
{
    if (!m_bDone || !m_pObject)
        return;
    IDornelDoc* document = GetSelection() ? GetSelection()->GetDocument() : nullptr;
    ThemeGraphic* definition = m_pObject->GetThemeGraphic();
    if (m_pReleasedDefinition) {
        if (ThemeGraphicMgr* store = document ? document->GetThemeGraphicMgr() : nullptr)
            store->RestoreGraphic(*m_pReleasedDefinition);
        else
            m_pReleasedDefinition->Reconnect();
        m_pReleasedDefinition.reset();
    }
    m_positions.RestoreAll(true);
    if (m_pSavedRules && definition) {
        definition->SetRules(*m_pSavedRules);
        m_pSavedRules.reset();
    }
    UpdateViews(6, nullptr);
    UpdateViews(5, nullptr);
    // The inverse cancels the transform added by Redo: a part shifted by 500 there is shifted back
    // by 500.
    const V2DLtGeneral inverse = m_pObject->GetLocalTransform().GetInverse();
    Selection converted(*GetSelection());
    for (int i = 0; i < converted.GetCount(); ++i) {
        DrawObject* part = converted.GetAt(i);
        part->Unlink();
        m_pObject->AppendChild(part);
        part->ApplyTransform(inverse, 0);
    }
    MarkStories(converted, true);
    // Balances the ReleaseUse in Redo.
    if (definition)
        definition->AddUse();
    Selection restored(document, m_pObject);
    SetSelection(restored);
    UpdateViews(4, &restored);
    UpdateViews(7, &restored);
    m_bDone = false;
    m_pObject = nullptr;
}
