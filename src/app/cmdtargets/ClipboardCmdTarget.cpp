/*
 * Carries the edit commands between the current selection, the clipboard and the document. The
 * constructor binds each command id to a handler and most of them to an update rule. Copying puts
 * the objects on the clipboard and then the look of the selection, which the two format pastes
 * read back. A paste of objects first checks the layer and the repeating area, then works out
 * flags from the selection and hands them with a view target to ClipboardPaste. Document changes
 * made here run in a CmdTransaction or a command object, so several changes of one action form one
 * step.
 */
#include "app/cmdtargets/ClipboardCmdTarget.h"

#include <algorithm>
#include <memory>

#include "app/IPageHintTool.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "app/view/ViewPasteTarget.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/pages/PageHintCmd.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "commands/SelectionAttributes.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ThreeDObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleSheet.h"
#include "model/text/TextObject.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/MessageBoxService.h"
#include "document/clipboard/ClipboardFormatList.h"
#include "platform/ui/services/VCUnicowsOlePasteSpecialDialog.h"
#include "ui/panels/ObStyleAttsEditDlg.h"

IMPLEMENT_DYNCREATE(ClipboardCmdTarget, BaseCmdTarget)

namespace {

// The command ids; named apart from the paste flags this class inherits.
enum : UINT
{
    ID_EDIT_CLEAR = 57632,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_PASTE_LINK = 57638,
    ID_EDIT_PASTE_SPECIAL = 57639,
    ID_EDIT_PASTE_IN_PLACE = 34274,
    ID_EDIT_PASTE_FORMAT = 34272,
    ID_EDIT_PASTE_FORMAT_PLUS = 34273,
    ID_PAGE_HINT_DELETE = 34269,
    ID_PAGE_HINT_COPY = 34270,
    ID_PAGE_HINT_CUT = 34271,
};

constexpr UINT IDS_LAYER_LOCKED = 1432;
// A deleted hint is found by itself, not by its place.
constexpr int kAnyHintIndex = -99;
constexpr UINT IDS_APPLY_OBJECT_STYLE = 1525;

} // namespace

// The handlers capture this, so they work on the same object that holds the map.
ClipboardCmdTarget::ClipboardCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_EDIT_COPY, [this] { OnCopy(); });
    map.OnCommand(ID_EDIT_CUT, [this] { OnCut(); });
    map.OnCommand(ID_EDIT_CLEAR, [this] { OnClear(); });
    map.OnCommand(ID_EDIT_PASTE, [this] { OnPaste(); });
    map.OnCommand(ID_EDIT_PASTE_IN_PLACE, [this] { OnPasteInPlace(); });
    map.OnCommand(ID_EDIT_PASTE_LINK, [this] { OnPasteLink(); });
    map.OnCommand(ID_EDIT_PASTE_SPECIAL, [this] { OnPasteSpecial(); });
    map.OnCommand(ID_EDIT_PASTE_FORMAT, [this] { OnPasteFormat(); });
    map.OnCommand(ID_EDIT_PASTE_FORMAT_PLUS, [this] { OnPasteFormatPlus(); });
    for (UINT id : {ID_EDIT_PASTE_FORMAT, ID_EDIT_PASTE_FORMAT_PLUS})
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdatePasteFormat(ui); });
    for (UINT id : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_CLEAR})
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateHasSelection(ui); });
    for (UINT id : {ID_EDIT_PASTE, ID_EDIT_PASTE_SPECIAL})
        map.OnUpdate(id, [this](CCmdUI* ui) {
            // The null data argument stands where Paste Special passes its attached clipboard
            // object. The tool flag is added here because GetPasteFlags leaves the mode bits to
            // its callers, so the update asks about the same flags that Paste will use.
            ui->Enable(GetPageView() &&
                       CanPaste(nullptr, GetDornelDocument(), GetPasteFlags() | kPastePlaceWithTool));
        });
    map.OnUpdate(ID_EDIT_PASTE_LINK, [this](CCmdUI* ui) {
        ui->Enable(GetPageView() && CanPaste(nullptr, GetDornelDocument(),
                                             GetPasteFlags() | kPastePlaceWithTool | kPasteLink));
    });
    map.OnUpdate(ID_EDIT_PASTE_IN_PLACE, [this](CCmdUI* ui) {
        ui->Enable(GetPageView() && ClipboardPaste::CanPasteInPlace(nullptr, GetDornelDocument(),
                                                                    GetPasteFlags() | kPastePlaceWithTool));
    });
    map.OnCommand(ID_PAGE_HINT_COPY, [this] { OnCopyPageHint(); });
    map.OnCommand(ID_PAGE_HINT_DELETE, [this] { OnDeletePageHint(); });
    // The copy must come first, because the delete takes the hint off its spread and ends the
    // tool's command.
    map.OnCommand(ID_PAGE_HINT_CUT, [this] {
        OnCopyPageHint();
        OnDeletePageHint();
    });
    for (UINT id : {ID_PAGE_HINT_DELETE, ID_PAGE_HINT_COPY, ID_PAGE_HINT_CUT})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetPageHintTool() != nullptr); });
}

IPageHintTool* ClipboardCmdTarget::GetPageHintTool() const
{
    auto* tool = dynamic_cast<IPageHintTool*>(GetCurrentTool());
    // A hint tool that holds no hint counts as no tool, so callers that get a pointer may use its
    // current hint without another test.
    return tool && tool->GetCurrentHint() ? tool : nullptr;
}

void ClipboardCmdTarget::OnCopyPageHint()
{
    IPageHintTool* tool = GetPageHintTool();
    if (!tool)
        return;
    if (COleDataSource* source = CopyPageHint(GetDornelDocument(), tool->GetCurrentHint()))
        source->SetClipboard();
}

// A hint that stands on no spread is left alone, since the command needs the spread to take it
// from.
void ClipboardCmdTarget::OnDeletePageHint()
{
    IPageHintTool* tool = GetPageHintTool();
    DornelDoc* document = GetDornelDocument();
    CPageHint* hint = tool ? tool->GetCurrentHint() : nullptr;
    if (!hint || !hint->GetSpread() || !document)
        return;
    // Where it stood is drawn again once it has gone.
    tool->RedrawHint(*hint);
    {
        // The inner block ends the transaction before EndHintCommand, so the tool is told only
        // after the deletion is complete.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new PageHintCmd(PageHintCmd::Delete, hint->GetSpread(), hint, kAnyHintIndex)));
    }
    tool->EndHintCommand();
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
    // The objects to copy are gathered in a separate selection, so replacing a shape by its parent
    // does not change what the user has selected.
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        if (DrawObject* parent = object->GetParentDrawObject(); dynamic_cast<ThreeDObject*>(parent))
            object = parent;
        copied.AddObject(object, false);
    }
    if (COleDataSource* source = CreateCopyData(document, copied))
        source->SetClipboard();
    // Comes after the objects are on the clipboard, and reads the user's selection rather than the
    // gathered one: a shape inside a 3-D object gives its own look, although its parent is what
    // was copied.
    CopySelectionStyle();
}

// Gives 1 for a caret with no text marked, and 0 for marked text or when there is no text position
// at all.
int ClipboardCmdTarget::GetStyleLevelMode() const
{
    Story::CSelection* text = GetTextSelection();
    return text && text->HasPosition() && text->IsEmpty() ? 1 : 0;
}

void ClipboardCmdTarget::CopySelectionStyle()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    // The style format id is registered at run time, so the registration runs before each use of
    // it, here and in the readers below.
    ClipboardFormatIds::RegisterAll();
    Kernel::CPtr<ObStyle> style = SelectionAttributes(*selection, GetStyleLevelMode()).CreateObjectStyle();
    if (!style)
        return;
    // No sheet holds it: pasted, it gives its look and no style.
    style->SetTemporary(true);
    style->CopyToClipboard(ClipboardFormatIds::ObjectStyle);
}

// Gives an empty pointer when the clipboard cannot be attached or holds no style. The read itself
// may also come back empty, so callers test the result before they use it.
Kernel::CPtr<ObStyle> ClipboardCmdTarget::GetClipboardStyle() const
{
    ClipboardFormatIds::RegisterAll();
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard() || !clipboard.IsDataAvailable(ClipboardFormatIds::ObjectStyle))
        return {};
    Kernel::CPtr<ObStyle> style = ObStyle::ReadClipboardData(clipboard.GetGlobalData(ClipboardFormatIds::ObjectStyle));
    return style;
}

void ClipboardCmdTarget::OnUpdatePasteFormat(CCmdUI* ui)
{
    Selection* selection = GetSelection();
    bool enable = selection && !selection->IsEmpty();
    if (enable) {
        ClipboardFormatIds::RegisterAll();
        COleDataObject clipboard;
        enable = clipboard.AttachClipboard() && clipboard.IsDataAvailable(ClipboardFormatIds::ObjectStyle);
    }
    // Forms, repeating areas and form controls take no style.
    if (enable) {
        bool takesStyle = false;
        // One object that takes a style is enough, and the loop stops at the first. A form
        // selected with a rectangle enables the command, while a form alone does not.
        for (int i = 0; i < selection->GetCount() && !takesStyle; ++i) {
            const DrawObject* object = selection->GetAt(i);
            takesStyle = !DrawObject::IsKindOfNamed(object, "InnerSpread") &&
                         !DrawObject::IsKindOfNamed(object, "WebFormBaseObject");
        }
        enable = takesStyle;
    }
    ui->Enable(enable);
}

void ClipboardCmdTarget::OnPasteFormat()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    Kernel::CPtr<ObStyle> style = GetClipboardStyle();
    if (!style)
        return;
    // A style of the application comes into the document in the same step.
    DornelDoc* document = GetDornelDocument();
    if (!document)
        return;
    // Opened before the style is resolved, so that what ResolveStyle adds to the document belongs
    // to the same step as applying it. If it returns nothing, the clipboard's style is applied as
    // it was read.
    CmdTransaction transaction(document, LoadResString(IDS_APPLY_OBJECT_STYLE));
    if (Kernel::CPtr<ObStyle> own = ObjectStyleSheetCmd::ResolveStyle(transaction, document, *style))
        style = own;
    SelectionAttributes(*selection).ApplyObjectStyle(style.get());
}

// Lets the user edit the clipboard's style, then puts the result on the clipboard, adds it to the
// document and applies it. Cancelling the editor leaves clipboard and document as they were.
// Without a view the editor merely opens with no parent window.
void ClipboardCmdTarget::OnPasteFormatPlus()
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!selection || selection->IsEmpty() || !document)
        return;
    Kernel::CPtr<ObStyle> style = GetClipboardStyle();
    if (!style)
        return;
    QWidget* page = view ? view->GetWidget() : nullptr;
    ObStyleAttsEditDlg editor(*style, document, selection, nullptr, page ? page->window() : nullptr);
    if (editor.DoModal() != IDOK || !editor.GetStyle())
        return;
    // A copy of the editor's style, so the label, flag and id set below do not reach back into the
    // dialog.
    Kernel::CPtr<ObStyle> edited(new ObStyle(*editor.GetStyle()));
    edited->SetLabel(editor.GetName());
    // The edited look replaces the clipboard's, as a copy would leave it.
    {
        // The clipboard needs its own copy because the two differ: this one is marked temporary,
        // the document's is not and gets a new id further down.
        Kernel::CPtr<ObStyle> copy(new ObStyle(*edited));
        copy->SetTemporary(true);
        ClipboardFormatIds::RegisterAll();
        copy->CopyToClipboard(ClipboardFormatIds::ObjectStyle);
    }
    // Named, it joins the document's styles in the same step as it is
    // applied.
    edited->SetTemporary(false);
    edited->SetId(VCCryptoID::GenerateId());
    CmdTransaction transaction(document, LoadResString(IDS_APPLY_OBJECT_STYLE));
    // Adding comes before applying, so the objects refer to a style the document already holds.
    // Without a category the adding is skipped and the style is still applied.
    if (ObStyleCategory* category = ObjectStyleSheetCmd::EnsureDefaultCategory(transaction, document))
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new ObjectStyleSheetCmd(edited.get(), ObjectStyleSheetCmd::AddStyle, document, category)));
    SelectionAttributes(*selection, GetStyleLevelMode()).ApplyObjectStyle(edited.get());
}

void ClipboardCmdTarget::OnCut()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    // Order matters: once OnClear has run, the selected objects are gone and there is nothing left
    // to copy.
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

// Sets exactly one of kPasteText and kPastePage, then adds kPasteWebInline if the single selected
// object is an HTML frame. A caret in a selected text frame gives text; the same caret with two
// frames selected gives page.
DWORD ClipboardCmdTarget::GetPasteFlags() const
{
    DWORD flags = 0;
    Story::CSelection* text = GetTextSelection();
    // The caret counts while the text it stands in is selected: once the
    // user has selected something else, or nothing, a paste goes on the
    // page, not into text left behind.
    const auto holdsCaret = [text](const DrawObject* object) {
        const auto* holder = dynamic_cast<const TextObject*>(object);
        if (!holder)
            return false;
        Story::CStory* caret = text->GetStory();
        // A note's text counts as the text it is a note of.
        Story::CStory* owner = caret ? caret->GetFinalOwningStory() : nullptr;
        bool any = false;
        // Asks for at least one story: a holder that reports 0 columns is still asked for story 0.
        // Any story that is the caret's, or the one owning the caret's note, settles it.
        for (int i = 0; i < std::max(holder->GetColumnCount(), 1); ++i) {
            Story::CStory* story = holder->GetStory(i);
            any = any || story;
            if (story && (story == caret || story == owner))
                return true;
        }
        // An object that names none of its stories keeps its caret.
        return !any;
    };
    // The tests must stay in this order, because holdsCaret uses the text selection without
    // checking it for null. A null single object is fine, as the cast inside turns it into false.
    if (text && text->HasPosition() && !IsSelectionMultiple() && holdsCaret(GetSingleSelectedObject()))
        flags |= kPasteText;
    else
        flags |= kPastePage;
    if (auto* frame = dynamic_cast<TextObject*>(GetSingleSelectedObject()); frame && frame->IsHtmlFrame())
        flags |= kPasteWebInline;
    return flags;
}

// Without a view or document it fails silently, having no window to show a message on. A missing
// spread, layer or layer info is treated like a locked layer and shows the same message.
bool ClipboardCmdTarget::CheckLayer()
{
    DornelView* view = GetPageView();
    if (!view || !GetDornelDocument())
        return false;
    Spread* spread = view->GetCurrentSpread();
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!layer || !layer->GetInfo() || !layer->GetInfo()->CanEdit(false)) {
        MessageBoxService::Show(IDS_LAYER_LOCKED, MB_OK | MB_ICONWARNING, view->GetWidget());
        return false;
    }
    return true;
}

bool ClipboardCmdTarget::CheckRepeatingArea(const COleDataObject* data, CLIPFORMAT format)
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    if (!view || !document)
        return false;
    if (!ClipboardHasMergeArea(data, document, format))
        return true;
    // The result is a message id and 0 means the area may join, so the id serves both as the
    // verdict and as the text to show.
    if (const UINT message = ClipboardPaste::CheckRepeatingArea(data, document, view->GetCurrentSpread())) {
        MessageBoxService::Show(message, MB_OK, view->GetWidget());
        return false;
    }
    return true;
}

bool ClipboardCmdTarget::CheckPaste(const COleDataObject* data, CLIPFORMAT format)
{
    // The layer is checked first and a failure ends it there, so the user gets at most one
    // message.
    return CheckLayer() && CheckRepeatingArea(data, format);
}

void ClipboardCmdTarget::Paste(bool asNew, bool inPlace)
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    if (!view || !document)
        return;
    // The in-place bit survives only with asNew false and inPlace true. OnPaste passes true and
    // false and gets kPastePlaceWithTool alone; OnPasteInPlace passes false and true and gets both
    // bits. With both arguments false the bit is set here and cleared below, which gives the same
    // flags as OnPaste.
    const DWORD mode = asNew ? kPastePlaceWithTool : (kPastePlaceWithTool | kPasteInPlace);
    DWORD flags = GetPasteFlags() | mode;
    if (!inPlace)
        flags &= ~DWORD(kPasteInPlace);
    // The target is handed over by address, so it has to live until the paste call returns.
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
    // Built here and not by GetPasteFlags, so neither kPasteText nor kPastePage is set.
    DWORD flags = kPasteLink | kPastePlaceWithTool;
    if (auto* frame = dynamic_cast<TextObject*>(GetSingleSelectedObject()); frame && frame->IsHtmlFrame())
        flags |= kPasteWebInline;
    ViewPasteTarget target(*view);
    ClipboardPaste(GetFlags()).Paste(nullptr, &target, document, flags, 0, 0);
}

// The layer is checked before the dialog, so the user does not choose in vain. The repeating area
// waits until after the choice, because its check depends on the chosen format.
void ClipboardCmdTarget::OnPasteSpecial()
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    if (!view || !document || !CheckLayer())
        return;
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    const DWORD flags = GetPasteFlags();
    VCUnicowsOlePasteSpecialDialog dialog(view->GetWidget());
    dialog.SetOffered(&clipboard);
    // The text forms lead the list; each is chosen by its place among them.
    int textIndex = 0;
    bool inTextForms = true;
    bool listAdded = false;
    for (const PasteSpecialEntry& entry : GetPasteSpecialFormats(document, flags | kPastePlaceWithTool)) {
        // A listed entry marks the place where the shared format list goes in. It ends the run of
        // text forms, and further listed entries add nothing because the list is added once.
        if (entry.listed) {
            inTextForms = false;
            if (!listAdded)
                GetClipboardFormatList().AddToPasteSpecial(dialog);
            listAdded = true;
            continue;
        }
        inTextForms = inTextForms && entry.descriptionId == 0;
        // The number is taken before the availability test, so a missing form still uses up its
        // place. With three text forms and the second absent, the dialog gets indexes 0 and 2.
        // From the first described or listed entry on, the index is -1.
        const int index = inTextForms ? textIndex++ : -1;
        if (entry.format == 0 || !clipboard.IsDataAvailable(entry.format))
            continue;
        // A numbered description reads "name\nresult": the list shows the name.
        QString name =
            entry.descriptionId ? LoadResString(entry.descriptionId).ToQString() : entry.text.ToQString();
        // Cut twice: at a real line break, and at a backslash and n that stand in the text as two
        // characters.
        name = name.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral("\\n"), 0, 0);
        dialog.AddEntry({entry.format, name, index});
    }
    if (dialog.DoModal() != IDOK)
        return;
    const VCUnicowsOlePasteSpecialDialog::Entry* chosen = dialog.GetChosen();
    if (!chosen || !CheckRepeatingArea(&clipboard, chosen->format))
        return;
    const DWORD mode = dialog.IsLinkChosen() ? (kPastePlaceWithTool | kPasteLink) : kPastePlaceWithTool;
    ViewPasteTarget target(*view);
    // Passes the attached clipboard object instead of null, with the chosen format and index, so
    // that the paste takes the form the user picked.
    ClipboardPaste(GetFlags())
        .Paste(&clipboard, &target, document, flags | mode, 0, 0, chosen->format, chosen->index);
}
