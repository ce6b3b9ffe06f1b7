/*
 * Binds the story editor's command ids to handlers in the constructor; the handlers look up the
 * view, document and selection again on each call and leave quietly when one they need is missing.
 * Display switches change the shared options from GetStoryViewOptions first and then have the view
 * apply them. Pasting and text import hand a command to the view's main control through ApplyCmd,
 * while picture import places the object itself and then refreshes the control. Dialogs stand over
 * the parent frame's window when there is one.
 */
#include "app/cmdtargets/StoryViewCmdTarget.h"

#include <memory>

#include "app/cmdtargets/PictureFileImport.h"
#include "app/story/StoryView.h"
#include "app/story/StoryViewNavigator.h"
#include "dialogs/proofing/ProofReaderDlg.h"
#include "dialogs/proofing/ProofingDialogOpener.h"
#include "dialogs/proofing/SpellCheckerDlg.h"
#include "platform/ui/CFrameWnd.h"
#include "commands/text/IWordCountWizard.h"
#include "dialogs/InsertTextDlg.h"
#include "dialogs/PictureImportDlg.h"
#include "platform/story/cmds/CCmdImportFile.h"
#include "dialogs/text/GlyphObjectPropertiesDlg.h"
#include "model/Selection.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CParagraph.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardManager.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/VCCmd.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/cmds/CCmdPaste.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/transfer/CImportFormat.h"
#include "platform/story/transfer/CImporter.h"
#include "platform/ui/services/VCUnicowsOlePasteSpecialDialog.h"
#include "text/ui/TextoraEditCtrl.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CObject.h"
#include "text/ui/StoryViewCfgOptions.h"

IMPLEMENT_DYNCREATE(StoryViewCmdTarget, DNXTPBaseCmdTarget)


StoryViewCmdTarget::StoryViewCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_STYLE_PANE, [this] {
        // Unlike the switches below, this one does not write the option here: the view is passed
        // the opposite of the current value, and the check mark reads the option back.
        if (StoryView* view = GetStoryView())
            view->ShowStylePane(!GetStoryViewOptions().GetShowStyleNameMode());
    });
    map.OnUpdate(ID_STYLE_PANE, [](CCmdUI* ui) {
        ui->Enable(TRUE);
        ui->SetCheck(GetStoryViewOptions().GetShowStyleNameMode() ? 1 : 0);
    });
    // The note pane never shows here; the command keeps the wish only.
    map.OnCommand(ID_NOTE_PANE, [this] {
        if (StoryView* view = GetStoryView())
            view->ShowNotePane(true);
    });
    map.OnUpdate(ID_NOTE_PANE, [this](CCmdUI* ui) {
        ui->Enable(HasLayout());
        ui->SetCheck(0);
    });
    map.OnCommand(ID_FORMATTING, [this] {
        StoryViewCfgOptions& options = GetStoryViewOptions();
        // The option flips even when there is no view; the view is only needed to show the result.
        options.SetShowLayoutMode(!options.GetShowLayoutMode());
        if (StoryView* view = GetStoryView())
            view->ApplyDisplayOptions();
    });
    map.OnUpdate(ID_FORMATTING, [this](CCmdUI* ui) {
        ui->Enable(HasLayout());
        // The check is the reverse of the option: layout mode on gives 0, so the command looks
        // pressed while layout mode is off.
        ui->SetCheck(GetStoryViewOptions().GetShowLayoutMode() ? 0 : 1);
    });
    map.OnCommand(ID_SHOW_FIELDS, [this] {
        StoryViewCfgOptions& options = GetStoryViewOptions();
        options.SetIsShowFieldDescriptions(!options.GetIsShowFieldDescriptions());
        if (StoryView* view = GetStoryView())
            view->ApplyDisplayOptions();
    });
    map.OnUpdate(ID_SHOW_FIELDS, [this](CCmdUI* ui) {
        ui->Enable(HasLayout());
        ui->SetCheck(GetStoryViewOptions().GetIsShowFieldDescriptions() ? 1 : 0);
    });
    for (const UINT id : {UINT(ID_SHOW_SPECIAL), UINT(ID_SHOW_SPECIAL_SPLIT)}) {
        map.OnCommand(id, [this] { OnShowSpecial(); });
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateShowSpecial(ui); });
    }
    map.OnCommand(ID_SHOW_SPACES, [this] { OnShowSpaces(); });
    map.OnUpdate(ID_SHOW_SPACES, [this](CCmdUI* ui) { OnUpdateShowSpaces(ui); });
    // The managers are the page's; here they do nothing.
    for (const UINT id : {UINT(ID_TEXT_MANAGER), UINT(ID_HYPERLINK_MANAGER)}) {
        map.OnCommand(id, [] {});
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    }
    map.OnCommand(ID_PASTE, [this] { OnPaste(); });
    map.OnUpdate(ID_PASTE, [this](CCmdUI* ui) { ui->Enable(CanPaste()); });
    map.OnCommand(ID_PASTE_SPECIAL, [this] { OnPasteSpecial(); });
    map.OnUpdate(ID_PASTE_SPECIAL, [this](CCmdUI* ui) { ui->Enable(CanPaste()); });
    // Only the enabled state is answered here; this map binds no command handler to the id.
    map.OnUpdate(ID_FIND_REPLACE, [this](CCmdUI* ui) { ui->Enable(HasLayout()); });
    map.OnCommand(ID_PROOF_READER, [this] { OnProofingDialog(ProofReaderDlg::IDD); });
    for (const UINT id : {UINT(ID_SPELL_CHECKER), UINT(ID_SPELL_CHECKER_OTHER)})
        map.OnCommand(id, [this] { OnProofingDialog(SpellCheckerDlg::IDD); });
    for (const UINT id : {UINT(ID_PROOF_READER), UINT(ID_SPELL_CHECKER), UINT(ID_SPELL_CHECKER_OTHER)})
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_IMPORT_TEXT, [this] { OnImportText(); });
    map.OnCommand(ID_IMPORT_PICTURE, [this] { OnImportPicture(); });
    for (const UINT id : {UINT(ID_IMPORT_TEXT), UINT(ID_IMPORT_PICTURE)})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetPlacedSelection() != nullptr); });
    for (const UINT id : {UINT(ID_ANCHOR_OBJECT), UINT(ID_ATTACH_TO_TEXT)}) {
        map.OnCommand(id, [this] { OnAttachedProperties(); });
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetAttachedObject() != nullptr); });
    }
    map.OnCommand(ID_WORD_COUNT, [this] { OnWordCount(); });
    // Enabled by the same name lookup that OnWordCount makes, so the command is grey while no such
    // class is registered.
    map.OnUpdate(ID_WORD_COUNT, [](CCmdUI* ui) { ui->Enable(CRuntimeClass::FromName("WordCountWizard") != nullptr); });
}

StoryView* StoryViewCmdTarget::GetStoryView() const
{
    // Null both when there is no view and when the view is of another type, so callers test the
    // result.
    return dynamic_cast<StoryView*>(GetView());
}

bool StoryViewCmdTarget::HasLayout() const
{
    const StoryView* view = GetStoryView();
    return view && view->GetCurrentLayout();
}

void StoryViewCmdTarget::OnShowSpecial()
{
    StoryViewCfgOptions& options = GetStoryViewOptions();
    // Only marks without spaces count as shown. Written as (special, spaces): (1,0) goes to (0,0),
    // (0,0) goes to (1,0), and (1,1) goes to (1,0) because spaces being on makes shown false.
    const bool shown = options.GetShowCharsSpecial() && !options.GetShowCharsSpaces();
    options.SetShowCharsSpecial(!shown);
    options.SetShowCharsSpaces(false);
    if (StoryView* view = GetStoryView())
        view->ApplyDisplayOptions();
}

void StoryViewCmdTarget::OnShowSpaces()
{
    StoryViewCfgOptions& options = GetStoryViewOptions();
    // Both options take the same new value, so spaces are not left on without the other marks.
    // From marks alone, (1,0), this gives (1,1); from (1,1) it gives (0,0).
    const bool spaces = options.GetShowCharsSpaces();
    options.SetShowCharsSpecial(!spaces);
    options.SetShowCharsSpaces(!spaces);
    if (StoryView* view = GetStoryView())
        view->ApplyDisplayOptions();
}

void StoryViewCmdTarget::OnUpdateShowSpecial(CCmdUI* ui)
{
    const StoryViewCfgOptions& options = GetStoryViewOptions();
    ui->Enable(HasLayout());
    ui->SetCheck(options.GetShowCharsSpecial() && !options.GetShowCharsSpaces() ? 1 : 0);
    // The split button wears the face of the state it is in.
    if (options.GetShowCharsSpaces())
        SetDropDownExecuteID(ui, ID_SHOW_SPACES);
}

void StoryViewCmdTarget::OnUpdateShowSpaces(CCmdUI* ui)
{
    const StoryViewCfgOptions& options = GetStoryViewOptions();
    ui->Enable(HasLayout());
    ui->SetCheck(options.GetShowCharsSpaces() ? 1 : 0);
    // The mirror of the test in OnUpdateShowSpecial: the two conditions exclude each other, so at
    // most one handler changes the button's face for a given state. With no marks at all, neither
    // does.
    if (options.GetShowCharsSpecial() && !options.GetShowCharsSpaces())
        SetDropDownExecuteID(ui, ID_SHOW_SPECIAL);
}

bool StoryViewCmdTarget::CanPaste() const
{
    StoryView* view = GetStoryView();
    Story::CSelection* selection = view ? view->GetSelection() : nullptr;
    // Cheap tests come first, so the clipboard is not opened when the editor has no place to
    // paste. A layout is required here, whereas PasteAs requires the main control that will run
    // the command.
    if (!selection || !selection->HasPosition() || !view->GetCurrentLayout())
        return false;
    COleDataObject data;
    if (!data.AttachClipboard())
        return false;
    // The importer is made for the root of the selected text, so the answer depends on the text
    // that would receive the paste as well as on the clipboard.
    const std::unique_ptr<Story::CImporter> importer = GetTextStoryFactory()->NewImporter(selection->GetRoot());
    return importer && importer->FindFormat(data);
}

// Shared by both paste commands, which differ only in the chooser. The chooser is called only
// after the selection, the control, the clipboard and the importer are all there; a null format
// from it leaves the text unchanged.
void StoryViewCmdTarget::PasteAs(const FormatChooser& choose)
{
    StoryView* view = GetStoryView();
    Story::CSelection* selection = view ? view->GetSelection() : nullptr;
    if (!selection || !selection->HasPosition() || !view->GetMainControl())
        return;
    COleDataObject data;
    if (!data.AttachClipboard())
        return;
    const std::unique_ptr<Story::CImporter> importer = GetTextStoryFactory()->NewImporter(selection->GetRoot());
    Story::CImportFormat* format = importer ? choose(*importer, data) : nullptr;
    // The format comes from the importer and the command is built on it and on the data, so both
    // must stay alive until ApplyCmd returns. Keep them as locals of this method.
    if (format)
        view->GetMainControl()->ApplyCmd(Kernel::CPtr<VCCmd>(new Story::CCmdPaste(*format, data)));
}

void StoryViewCmdTarget::OnPaste()
{
    // The clipboard's text in the first form the text takes, one step.
    PasteAs([](Story::CImporter& importer, const COleDataObject& data) { return importer.FindFormat(data); });
}

void StoryViewCmdTarget::OnPasteSpecial()
{
    StoryView* view = GetStoryView();
    CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
    QWidget* parent = frame ? frame->GetWidget() : view;
    PasteAs([parent](Story::CImporter& importer, const COleDataObject& data) -> Story::CImportFormat* {
        VCUnicowsOlePasteSpecialDialog dialog(parent);
        // Formats the clipboard cannot supply are skipped, so a row in the dialog is not an index
        // into the importer. Each row carries its own: with entries 0, 1 and 2 and only 1
        // unavailable, the second row holds index 2, and choosing it asks for FromOle(2).
        const std::vector<Story::CImporter::Entry> entries = importer.GetOleEntries();
        for (int index = 0; index < int(entries.size()); ++index)
            if (const Story::CImportFormat* format = importer.FromOle(index); format && format->IsAvailable(data))
                dialog.AddEntry({entries[std::size_t(index)].format,
                                 entries[std::size_t(index)].description.ToQString(), index});
        // With nothing to offer, the dialog is never shown; that case and a cancel both end as no
        // format.
        if (dialog.GetEntries().empty() || dialog.DoModal() != IDOK)
            return nullptr;
        const VCUnicowsOlePasteSpecialDialog::Entry* chosen = dialog.GetChosen();
        return chosen ? importer.FromOle(chosen->index) : nullptr;
    });
}

void StoryViewCmdTarget::OnWordCount()
{
    StoryView* view = GetStoryView();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!view || !document)
        return;
    // Found by name, so this code depends on the IWordCountWizard interface alone. A missing
    // class, a failed creation or an object without that interface all end in the same quiet
    // return.
    const CRuntimeClass* wizardClass = CRuntimeClass::FromName("WordCountWizard");
    std::unique_ptr<CObject> made(wizardClass ? wizardClass->CreateObject() : nullptr);
    // This pointer looks into the object that made owns, so it must not be deleted or kept beyond
    // this method.
    auto* wizard = dynamic_cast<IWordCountWizard*>(made.get());
    if (!wizard)
        return;
    // The context is set before Run. The layout is passed on as it is, null included.
    wizard->SetContext(document, view->GetCurrentLayout());
    wizard->Run(view->GetParentFrame() ? view->GetParentFrame()->GetWidget() : view);
}

void StoryViewCmdTarget::OnProofingDialog(UINT dialogId)
{
    StoryView* view = GetStoryView();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!view || !document)
        return;
    CFrameWnd* frame = view->GetParentFrame();
    // The opener gets a factory rather than a navigator, so it decides when to build one. The two
    // pointers are captured by value and stay usable only as long as the document and the view
    // exist.
    ProofingDialogOpener::Open(dialogId, *view, frame ? frame->GetWidget() : view->window(),
                               [document, view] { return std::make_unique<StoryViewNavigator>(document, view); }, true);
}

GlyphObject* StoryViewCmdTarget::GetAttachedObject() const
{
    StoryView* view = GetStoryView();
    const Story::CSelection* selection = view ? view->GetSelection() : nullptr;
    if (!selection || !selection->HasPosition())
        return nullptr;
    const Story::CLogPos first = selection->gbegin();
    const Story::CParagraph* paragraph = first.GetParagraph();
    // The position can stand behind the last glyph: in a paragraph of 5 glyphs, index 5 has none
    // to read, and indexing there would run past the end.
    if (!paragraph || first.GetIGlyph() >= paragraph->size())
        return nullptr;
    // The paragraph hands out const glyphs, but the properties dialog edits this one, hence the
    // const_cast. A glyph object without a drawing object counts as none.
    auto* glyph = dynamic_cast<GlyphObject*>(const_cast<Story::CGlyph*>((*paragraph)[first.GetIGlyph()].GetGlyph()));
    return glyph && glyph->GetDrawObject() ? glyph : nullptr;
}

void StoryViewCmdTarget::OnAttachedProperties()
{
    StoryView* view = GetStoryView();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    GlyphObject* glyph = GetAttachedObject();
    if (!view || !document || !glyph)
        return;
    // A temporary selection holding just the attached object, because the editor's own selection
    // is one of text.
    Selection selection(document, glyph->GetDrawObject());
    CFrameWnd* frame = view->GetParentFrame();
    // The editor shows no page, so an object cannot leave the text here.
    GlyphObjectPropertiesDlg::EditAttachedObject(frame ? frame->GetWidget() : view, *document, *glyph, selection,
                                                 false);
}

Story::CSelection* StoryViewCmdTarget::GetPlacedSelection() const
{
    StoryView* view = GetStoryView();
    Story::CSelection* selection = view ? view->GetSelection() : nullptr;
    return selection && selection->HasPosition() ? selection : nullptr;
}

QWidget* StoryViewCmdTarget::GetDialogParent() const
{
    StoryView* view = GetStoryView();
    CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
    return frame ? frame->GetWidget() : view;
}

void StoryViewCmdTarget::OnImportText()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    // A placed selection can only come from a view, which is why GetStoryView is used below
    // without a test.
    if (!document || !GetPlacedSelection())
        return;
    // Null when the dialog yields no import; the control then stays null and nothing is applied.
    const Kernel::CPtr<Story::CCmdImportFile> import = InsertTextDlg::AskForImport(document, GetDialogParent());
    // Through the control, as typing is: one step, then laid out anew.
    if (TextoraEditCtrl* control = import ? GetStoryView()->GetMainControl() : nullptr)
        control->ApplyCmd(Kernel::CPtr<VCCmd>(import.get()));
}

void StoryViewCmdTarget::OnImportPicture()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    Story::CSelection* selection = GetPlacedSelection();
    if (!document || !selection)
        return;
    const PictureFileImport import(document, GetDialogParent());
    // The dialog is kept after Choose because Place takes it too, along with the flags and file
    // list that Choose was given by reference.
    const std::unique_ptr<PictureImportDlg> dialog = PictureFileImport::MakeDialog(false);
    DWORD flags = ClipboardManager::kPasteText;
    QStringList files;
    // The editor's own caret, whichever text view the program last made
    // active: the picture never lands in the page's text or on a page.
    if (!import.Choose(*dialog, flags, files) || !import.Place(*dialog, files, nullptr, flags, selection))
        return;
    // The picture did not go through ApplyCmd, so the control is brought up to date by hand: the
    // text is laid out first, then the caret is handled against the new layout.
    if (TextoraEditCtrl* control = GetStoryView()->GetMainControl()) {
        control->Compose();
        control->AfterCaretMove();
    }
}
