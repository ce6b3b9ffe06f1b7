/*
 * Exchanges two gallery objects in a document as an undoable step. Do, Redo and Undo all go
 * through Swap and differ only in which object goes in and whether exported pictures are made
 * again. Swap also records which of the two is now in the document, and the destructor relies on
 * that flag to delete the other one.
 */
#include "gallery/objects/EditGalleryCmd.h"

#include "commands/SelectionHints.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(EditGalleryCmd, SelectionCmd)

namespace {

constexpr UINT kDescription = 2250;

CGalleryObject* ImageSetOf(DrawObject* gallery)
{
    auto* script = dynamic_cast<PhotoGalleryObject*>(gallery);
    return script ? script->GetImageSet() : nullptr;
}

struct SetSizes
{
    CSize image;
    CSize thumb;
    bool aspect = false;
};

// A gallery without an image set gives the default values, so callers need no check of their own.
SetSizes SizesOf(DrawObject* gallery)
{
    SetSizes sizes;
    if (const CGalleryObject* set = ImageSetOf(gallery)) {
        sizes.image = set->GetEffectiveImageSize();
        sizes.thumb = set->GetThumbSize();
        sizes.aspect = set->GetThumbAspect();
    }
    return sizes;
}

} // namespace

EditGalleryCmd::EditGalleryCmd(DrawObject* edited, DrawObject* previous) : m_pEdited(edited), m_pPrevious(previous)
{
}

EditGalleryCmd::~EditGalleryCmd()
{
    // Before a successful Swap the flag is false, so a command that never ran deletes the edited
    // copy and leaves the document's gallery alone.
    delete (m_bEditedInDocument ? m_pPrevious : m_pEdited);
}

CString EditGalleryCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void EditGalleryCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Swap(m_pEdited, m_pPrevious, false);
}

void EditGalleryCmd::Redo()
{
    Swap(m_pEdited, m_pPrevious, true);
}

void EditGalleryCmd::Undo()
{
    Swap(m_pPrevious, m_pEdited, true);
}

void EditGalleryCmd::Swap(DrawObject* in, DrawObject* out, bool regenerate)
{
    Selection* selection = GetSelection();
    if (!in || !out || !out->GetLayer() || !selection || !selection->GetDocument())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    const SetSizes before = SizesOf(out);
    const SetSizes after = SizesOf(in);
    // The edited copy takes the old one's place in the stacking order.
    out->NotifyRemovedFromDocument();
    // The new object is linked next to the old one while that is still in the list; unlinking
    // first would lose the position.
    out->InsertAfter(in);
    out->Unlink();
    out->NotifyDetachedFromDocument();
    out->InvalidatePreview(250);
    in->InvalidateBounds(0);
    in->NotifyReturnedToDocument();
    selection->RemoveObject(out);
    selection->AddObject(in);
    m_bEditedInDocument = in == m_pEdited;
    IDornelDoc* document = selection->GetDocument();
    if (GetUpdateViews())
        for (const LONG hint : {SelectionHint::Select, SelectionHint::AfterChange, SelectionHint::TextWrap})
            document->UpdateAllViews(nullptr, hint, selection);
    // Main pictures and thumbnails are compared separately, so only the changed kind is made
    // again. If the image size goes from 800 x 600 to 1024 x 768 with equal thumbnails, the call
    // is RegenerateImages(true, false, true) on the incoming set.
    const bool mainChanged = before.image != after.image;
    const bool thumbsChanged = before.thumb != after.thumb || before.aspect != after.aspect;
    if (regenerate && (mainChanged || thumbsChanged))
        if (CGalleryObject* set = ImageSetOf(in))
            set->RegenerateImages(mainChanged, thumbsChanged, true);
}
