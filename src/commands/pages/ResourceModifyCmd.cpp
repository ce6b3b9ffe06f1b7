/*
 * Swaps the resource of one object, holding both the old and the new one so that Do, Redo and Undo
 * are all a call to Put with one of them. Put takes one of two routes: an object anchored in text
 * has its text uncomposed, while a free object is changed between two view updates.
 */
#include "commands/pages/ResourceModifyCmd.h"

#include "commands/SelectionHints.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"

namespace {
constexpr UINT IDS_MODIFY_RESOURCE = 1656;
} // namespace

ResourceModifyCmd::ResourceModifyCmd(DornelDoc& document, DrawObject& object, VorelGDI::DocResource* oldResource,
                                     VorelGDI::DocResource* newResource, Story::CGlyphPlaceHolder* placeHolder)
    : m_document(document), m_object(object),
      m_pPlaceHolder(placeHolder ? placeHolder : object.GetAnchorPlaceHolder()), m_pOldResource(oldResource),
      m_pNewResource(newResource)
{
}

ResourceModifyCmd::~ResourceModifyCmd() = default;

CString ResourceModifyCmd::GetDescription(int) const
{
    return LoadResString(IDS_MODIFY_RESOURCE);
}

void ResourceModifyCmd::Do()
{
    Redo();
}

void ResourceModifyCmd::Redo()
{
    Put(m_pNewResource.get());
}

void ResourceModifyCmd::Undo()
{
    Put(m_pOldResource.get());
}

void ResourceModifyCmd::Put(VorelGDI::DocResource* resource)
{
    auto change = [&] {
        // The wrap outline is recalculated last, once the object has been offered its new
        // resource.
        m_object.TakeResource(resource);
        m_object.InvalidateBounds(DrawObject::InvalidateDelay);
        m_object.RecalcWrapOutline();
    };
    if (m_pPlaceHolder) {
        // Text re-lays around the object; its views follow the text.
        if (auto* glyph = dynamic_cast<GlyphObject*>(m_pPlaceHolder.get()))
            glyph->UncomposeText();
        change();
        return;
    }
    // This temporary selection holds just the changed object and goes with both hints, telling the
    // views what the change is about whatever the user has selected.
    Selection selection(&m_document, &m_object);
    m_document.UpdateAllViews(nullptr, SelectionHint::BeforeChange, &selection);
    change();
    m_document.UpdateAllViews(nullptr, SelectionHint::AfterChange, &selection);
}
