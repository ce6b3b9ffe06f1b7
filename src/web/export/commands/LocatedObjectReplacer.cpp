/*
 * Swaps a generated object for a new one, or removes it, at the place an ObjectLocation describes.
 * An object on a page is replaced by adding the new one, giving it a rectangle at the old position
 * and then deleting the old one; an object in text is exchanged inside its glyph, so the text
 * around it keeps its offsets. ReplaceInLayout adds and places through the layout, Replace through
 * commands of its own, and both share the text path. The methods keep no state between calls.
 */
#include "web/export/commands/LocatedObjectReplacer.h"

#include <cmath>

#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/text/ReplaceGlyphObjectCmd.h"
#include "model/DrawObject.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "web/export/ObjectLocation.h"
#include "web/forms/WebFormLayoutMgrBase.h"

namespace {

// The description the text engine's replacement gives in place of an empty one.
constexpr UINT kReplaceDescription = 0;

// The object's translation, as a point.
CPoint Translation(const DrawObject& object)
{
    // Rounds to the nearest unit instead of cutting off, so 99.6 becomes 100 and -0.6 becomes -1.
    const V2DLtGeneral transform = object.GetLocalTransform();
    return CPoint(static_cast<int>(std::lround(transform.GetDx())),
                  static_cast<int>(std::lround(transform.GetDy())));
}

// The new object's rectangle where the old one stands.
CRect RectInPlaceOf(DrawObject& old, DrawObject& newObject, bool sizeFromOld)
{
    // Size comes from one of the two objects, position from the old one's translation. A 100 by 50
    // box at (10, 10) with the old object at (200, 300) becomes (200, 300) to (300, 350).
    CRect rect((sizeFromOld ? old : newObject).GetBBox(true));
    const CPoint at = Translation(old);
    rect.OffsetRect(at.x - rect.left, at.y - rect.top);
    return rect;
}

} // namespace

void LocatedObjectReplacer::ReplaceInLayout(WebFormLayoutMgrBase& layout, const ObjectLocation* location,
                                            DrawObject* newObject, bool sizeFromOld)
{
    if (!location || !location->IsValid()) {
        layout.AddObject(newObject, true);
        return;
    }
    if (!newObject) {
        Delete(layout.GetTransaction(), layout.GetDocument(), *location);
        return;
    }
    if (DrawObject* old = location->GetPageObject()) {
        // Worked out first, while the old object is still there to be measured.
        const CRect rect = RectInPlaceOf(*old, *newObject, sizeFromOld);
        layout.AddObject(newObject, false);
        layout.PlaceObject(newObject, rect);
        WebFormLayoutMgrBase::DeleteObject(layout.GetTransaction(), layout.GetDocument(), old);
        return;
    }
    ReplaceInText(layout.GetTransaction(), layout.GetDocument(), *location, newObject);
}

void LocatedObjectReplacer::ReplaceInText(CmdTransaction* transaction, DornelDoc*,
                                          const ObjectLocation& location, DrawObject* newObject)
{
    // A location without a glyph leaves the text unchanged.
    GlyphObject* glyph = location.GetGlyph();
    if (!glyph)
        return;
    if (transaction) {
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ReplaceGlyphObjectCmd(
            location.GetContainer(), location.GetStory(), glyph, newObject, kReplaceDescription)));
        return;
    }
    // With no command to keep the replaced object for an undo, the one the glyph hands back is
    // freed here.
    delete glyph->SetDrawObject(newObject);
}

void LocatedObjectReplacer::Delete(CmdTransaction* transaction, DornelDoc* document,
                                   const ObjectLocation& location)
{
    if (!location.IsValid())
        return;
    if (DrawObject* object = location.GetPageObject()) {
        WebFormLayoutMgrBase::DeleteObject(transaction, document, object);
        return;
    }
    // Without commands an object in text stays where it is.
    Story::CStory* story = location.GetStory();
    if (!transaction || !story)
        return;
    // An object in text takes up one character, so the selection runs from its offset to the next
    // one.
    const int offset = story->ToOffset(location.GetTextPosition());
    Story::CSelection selection(story->ToLogPos(offset), story->ToLogPos(offset + 1));
    transaction->DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText), &selection);
}

void LocatedObjectReplacer::Replace(CmdTransaction* transaction, DornelDoc* document,
                                    const ObjectLocation& location, DrawObject* newObject, bool sizeFromOld)
{
    // A missing new object turns the replacement into a deletion, as in ReplaceInLayout.
    if (!location.IsValid() || !newObject) {
        if (location.IsValid())
            Delete(transaction, document, location);
        return;
    }
    DrawObject* old = location.GetPageObject();
    if (!old) {
        ReplaceInText(transaction, document, location, newObject);
        return;
    }
    const CRect rect = RectInPlaceOf(*old, *newObject, sizeFromOld);
    // The old object is the target the new one is inserted after, so it has to stay until the
    // insertion has run; that is why its deletion comes last.
    Kernel::CPtr<DocumentCmd> insert(new InsertObject(newObject, old, InsertObject::AfterTarget, false));
    if (transaction)
        transaction->DoDocumentCmd(insert);
    else
        insert->Do();
    WebFormLayoutMgrBase::SetObjectRect(transaction, document, newObject, rect);
    WebFormLayoutMgrBase::DeleteObject(transaction, document, old);
}
