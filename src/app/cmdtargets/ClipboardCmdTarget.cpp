#include "app/cmdtargets/ClipboardCmdTarget.h"

#include <memory>

#include "app/view/DornelView.h"
#include "app/view/ViewPasteTarget.h"
#include "commands/DeleteCmd.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ThreeDObject.h"
#include "model/text/TextObject.h"
#include "platform/common/COleDataObject.h"
#include "platform/common/COleDataSource.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/MessageBoxService.h"

IMPLEMENT_DYNCREATE(ClipboardCmdTarget, BaseCmdTarget)

namespace {

enum : UINT
{
    kClear = 57632,
    kCopy = 57634,
    kCut = 57635,
    kPaste = 57637,
    kPasteLink = 57638,
    kPasteInPlace = 34274,
};

constexpr UINT IDS_LAYER_LOCKED = 1432;

} // namespace

ClipboardCmdTarget::ClipboardCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(kCopy, [this] { OnCopy(); });
    map.OnCommand(kCut, [this] { OnCut(); });
    map.OnCommand(kClear, [this] { OnClear(); });
    map.OnCommand(kPaste, [this] { OnPaste(); });
    map.OnCommand(kPasteInPlace, [this] { OnPasteInPlace(); });
    map.OnCommand(kPasteLink, [this] { OnPasteLink(); });
    for (UINT id : {kCopy, kCut, kClear})
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateHasSelection(ui); });
    map.OnUpdate(kPaste, [this](CCmdUI* ui) {
        ui->Enable(GetPageView() && CanPaste(nullptr, GetDornelDocument(), GetPasteFlags() | kPastePlaceWithTool));
    });
    map.OnUpdate(kPasteLink, [this](CCmdUI* ui) {
        ui->Enable(GetPageView() &&
                   CanPaste(nullptr, GetDornelDocument(), GetPasteFlags() | kPastePlaceWithTool | kPasteLink));
    });
    map.OnUpdate(kPasteInPlace, [this](CCmdUI* ui) {
        ui->Enable(GetPageView() && ClipboardPaste::CanPasteInPlace(nullptr, GetDornelDocument(),
                                                                    GetPasteFlags() | kPastePlaceWithTool));
    });
}

DornelView* ClipboardCmdTarget::GetPageView() const
{
    return dynamic_cast<DornelView*>(GetView());
}

DornelDoc* ClipboardCmdTarget::GetDornelDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

void ClipboardCmdTarget::OnUpdateHasSelection(CCmdUI* ui)
{
    Selection* selection = GetSelection();
    ui->Enable(selection && !selection->IsEmpty());
}

void ClipboardCmdTarget::OnCopy()
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->IsEmpty() || !document)
        return;
    // A shape of a 3-D object goes as its 3-D object, and that only once.
    Selection copied(document);
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        if (DrawObject* parent = object->GetParentDrawObject(); dynamic_cast<ThreeDObject*>(parent))
            object = parent;
        copied.AddObject(object, false);
    }
    if (COleDataSource* source = CreateCopyData(document, copied))
        source->SetClipboard();
}

void ClipboardCmdTarget::OnCut()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    OnCopy();
    OnClear();
}

void ClipboardCmdTarget::OnClear()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    Kernel::CPtr<DeleteCmd> command(new DeleteCmd(true));
    command->Execute(selection, true);
}

DWORD ClipboardCmdTarget::GetPasteFlags() const
{
    DWORD flags = 0;
    Story::CSelection* text = GetTextSelection();
    if (text && text->HasPosition() && !IsSelectionMultiple())
        flags |= kPasteText;
    else
        flags |= kPastePage;
    if (auto* frame = dynamic_cast<TextObject*>(GetSingleSelectedObject()); frame && frame->IsHtmlFrame())
        flags |= kPasteWebInline;
    return flags;
}

bool ClipboardCmdTarget::CheckPaste(const COleDataObject* data, CLIPFORMAT format)
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    if (!view || !document)
        return false;
    QWidget* parent = view->GetWidget();
    Spread* spread = view->GetCurrentSpread();
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!layer || !layer->GetInfo() || !layer->GetInfo()->CanEdit(false)) {
        MessageBoxService::Show(IDS_LAYER_LOCKED, MB_OK | MB_ICONWARNING, parent);
        return false;
    }
    if (ClipboardHasMergeArea(data, document, format)) {
        if (const UINT message = ClipboardPaste::CheckRepeatingArea(data, document, spread)) {
            MessageBoxService::Show(message, MB_OK, parent);
            return false;
        }
    }
    return true;
}

void ClipboardCmdTarget::Paste(bool asNew, bool inPlace)
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    if (!view || !document)
        return;
    const DWORD mode = asNew ? kPastePlaceWithTool : (kPastePlaceWithTool | kPasteInPlace);
    DWORD flags = GetPasteFlags() | mode;
    if (!inPlace)
        flags &= ~DWORD(kPasteInPlace);
    ViewPasteTarget target(*view);
    ClipboardPaste(GetFlags()).Paste(nullptr, &target, document, flags, 0, 0);
}

void ClipboardCmdTarget::OnPaste()
{
    if (CheckPaste(nullptr))
        Paste(true, false);
}

void ClipboardCmdTarget::OnPasteInPlace()
{
    if (CheckPaste(nullptr))
        Paste(false, true);
}

void ClipboardCmdTarget::OnPasteLink()
{
    // Links need OLE, which is not here: the update never enables this,
    // and a call that comes anyway pastes only what a link paste takes.
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    if (!view || !document)
        return;
    DWORD flags = kPasteLink | kPastePlaceWithTool;
    if (auto* frame = dynamic_cast<TextObject*>(GetSingleSelectedObject()); frame && frame->IsHtmlFrame())
        flags |= kPasteWebInline;
    ViewPasteTarget target(*view);
    ClipboardPaste(GetFlags()).Paste(nullptr, &target, document, flags, 0, 0);
}
