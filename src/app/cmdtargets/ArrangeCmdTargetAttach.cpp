// Attach to Text: an object on the page goes into the text under it, or an
// object already in text gets its placement edited.
#include "app/cmdtargets/ArrangeCmdTarget.h"

#include <memory>

#include "app/view/DornelView.h"
#include "app/view/PageTextHitTest.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "dialogs/text/GlyphObjectPropertiesDlg.h"
#include "document/DornelDoc.h"
#include "document/text/ObjectMoveQueue.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/WrapOutline.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"

namespace {

constexpr UINT IDS_INSERT_OBJECT_IN_TEXT = 1610;

} // namespace

// Enabled for either of the two paths of OnAttachToText: an object already in text can have its
// placement edited, and a picture on the page can be inserted if there is a page view and the text
// hit test is installed.
void ArrangeCmdTarget::OnUpdateAttachToText(CCmdUI* ui)
{
    DrawObject* single = GetSingleSelectedObject();
    const bool anchored = single && single->GetAnchorPlaceHolder();
    const bool canInsert = single && ClipboardPaste::IsPictureForText(*single) && GetPageView() &&
                           PageTextHitTest::IsInstalled();
    ui->Enable(anchored || canInsert);
}

void ArrangeCmdTarget::OnAttachToText()
{
    if (GetAttachedGlyph()) {
        OnAttachedProperties();
        return;
    }
    InsertSelectedObjectIntoText();
}

// The steps that can fail or be cancelled come first, so up to the transaction the document's
// objects are untouched. Inside it, the copy goes into the text and the original is deleted.
void ArrangeCmdTarget::InsertSelectedObjectIntoText()
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    Selection* selection = GetSelection();
    DrawObject* object = GetSingleSelectedObject();
    if (!view || !document || !selection || !object || !ClipboardPaste::IsPictureForText(*object))
        return;
    const Story::CLayPos position = PageTextHitTest::FindUnder(*view, *object);
    if (!position.HasPosition())
        return;
    VCAttributesMgr* store = document->GetAttributesMgr();
    // The stored defaults are loaded first and the object's position is applied after them, so the
    // position wins where both set the same value.
    GlyphObjectSettings settings;
    if (store)
        settings.LoadDefaults(*store);
    // Floating, it would stay where it stands.
    settings.InitFromObjectPosition(object, position, false);
    GlyphObjectPropertiesDlg dialog(view->GetWidget(), document->GetDefaultUnits(), false);
    dialog.SetObject(settings, object);
    dialog.SetDefaultsStore(store);
    // Detach ends here like Cancel, because the object is still on the page and there is nothing
    // to detach.
    if (dialog.DoModal() != IDOK || dialog.GetMode() == GlyphObjectPropertiesDlg::Detach)
        return;
    if (store)
        dialog.SaveDefaults(*store);

    Selection copies(document);
    if (!selection->DuplicateInto(copies) || copies.GetCount() != 1)
        return;
    // The copy gets an owner and leaves the temporary selection, so an early exit deletes it and
    // nothing else still refers to it.
    std::unique_ptr<DrawObject> copy(copies.GetAt(0));
    copies.Clear();
    if (dialog.GetMode() == GlyphObjectPropertiesDlg::Float) {
        WrapOutline outline = copy->GetWrapOutline();
        if (store)
            outline.LoadWrapDefaults(*store, WrapOutline::FloatingDefaults);
        // An outline changed in the dialog wins over the floating defaults. Inline objects,
        // handled below, get no such defaults.
        copy->SetWrapOutline(dialog.IsWrapChanged() ? dialog.GetWrapOutline() : outline);
    } else if (dialog.IsWrapChanged()) {
        copy->SetWrapOutline(dialog.GetWrapOutline());
    }
    copy->RecalcWrapOutline();
    // The glyph owns the copy once the story holds it.
    auto* glyph = new GlyphObject(copy.release(), document);
    glyph->SetSettings(dialog.GetSettings());
    // Holds the glyph from here on, since its raw pointer is used again after the transaction.
    Kernel::CPtr<const Story::CGlyph> held(glyph);
    Story::CSelection at(document->GetStoryRoot(), false);
    at.SetCaret(position.GetLogPos());
    {
        CmdTransaction transaction(document, LoadResString(IDS_INSERT_OBJECT_IN_TEXT));
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(held, true)), &at);
        // The user's selection still holds the original, as the copy was made into a selection of
        // its own.
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), selection);
        // Runs before the transaction ends, so that queued moves belong to the same step.
        document->GetObjectMoveQueue().ApplyAll();
        transaction.FastUpdate();
    }
    if (DrawObject* inserted = glyph->GetDrawObject()) {
        Selection placed(document, inserted);
        view->SelectObjects(placed, true, false);
    }
}
