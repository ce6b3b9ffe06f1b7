// The insertion commands of the text command helper: special characters,
// breaks, the page-number field, symbols, taking links off text and the
// editors of objects placed in text.
#include "commands/CmdTransaction.h"
#include "model/IDornelView.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/TextObject.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/Spread.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "document/text/StoryRoot.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdModifyGlyphNote.h"
#include "platform/story/cmds/CCmdNoteAtts.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/style/CStyleSheet.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "text/commands/IFootnotesSheet.h"
#include "text/commands/IInsertIndexDlg.h"
#include "text/commands/IInsertSymbolDlg.h"
#include "text/commands/InlineObjectCommands.h"
#include "text/commands/InsertSymbolDlgOwner.h"
#include "text/commands/InsertSymbol.h"
#include "text/commands/TextCmdDialogs.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "commands/text/ITextHyperlinkDlg.h"
#include "commands/text/TextFieldInsert.h"

using namespace Story;

namespace {

// Ties a command id to the one character it inserts. MapInsertionCommands builds a handler and an
// always-enabled state for each row, so a new single-character command needs just a row here.
struct SpecialCharacter
{
    UINT id;
    char32_t character;
};

// Command 34691, for example, inserts U+2014, the em dash. Ids must not repeat, here or in the
// other tables, since each one is registered as its own command.
constexpr SpecialCharacter kSpecialCharacters[] = {
    {34624, 0x2008}, {34626, 0x2007}, {34627, 0x201D}, {34628, 0x2021}, {34629, 0x201C}, {34633, 0x2002},
    {34635, 0x0027}, {34649, 0x0022}, {34661, 0x2011}, {34662, 0x00A0}, {34684, 0x2019}, {34685, 0x2018},
    {34688, 0x2022}, {34689, 0x00A9}, {34690, 0x2020}, {34691, 0x2014}, {34692, 0x2003}, {34693, 0x2013},
    {34695, 0x00AE}, {34700, 0x2122}, {34707, 0x200B},
};

// One break command. The description is a string resource id that names the undo step, and
// InsertBreak refuses to run when that string does not load. The type is handed unchanged to
// CGlyphFactory::GetBreak.
struct BreakEntry
{
    UINT id;
    UINT description;
    int type;
    // Only frames that flow into columns, frames and pages break them.
    bool framesOnly;
};

// The row for 34622 is the one without framesOnly, so it stays enabled in HTML frames and in other
// objects that hold text.
constexpr BreakEntry kBreaks[] = {
    {34620, 3434, 1, true},
    {34621, 3435, 100, true},
    {34622, 3436, 0, false},
    {34623, 3437, 2, true},
};

// The field commands, each with its dialog.
constexpr UINT kFieldCommands[] = {34652, 34653, 34654, 34704};

// Three kinds of number share this enum: the kStr names are string resources for LoadResString,
// kSymbolPicker is the sender id given to OnNotify, and the rest are command ids.
enum : UINT
{
    kInsertPageNumber = 34668,
    kInsertFootnote = 34636,
    kMarkIndex = 35051,
    kStrMarkIndexEntry = 1623,
    kRemoveHyperlink = 34966,
    kHyperlink = 34646,
    kHyperlinkBar = 35456,
    kHyperlinkFlyout = 34588,
    kStrInsertHyperlink = 1622,
    kStrModifyHyperlink = 1654,
    kSymbolPicker = 20222,
    kInsertOtherSymbol = 34694,
    kStrRemoveHyperlink = 1698,
};

// The notification code that, together with kSymbolPicker, selects the handler for a chosen
// symbol.
constexpr int kSymbolChosen = 262;

// The glyph just after the position; null at a paragraph's end glyph or
// past it.
const CGlyph* GlyphAfter(const CLogPos& pos)
{
    CParagraph* paragraph = pos.GetParagraph();
    // Valid indexes run from 0 to size() - 1: in a paragraph of five glyphs index 4 still yields
    // its glyph and index 5 yields null. Callers pass the result straight to dynamic_cast, which
    // turns null into null.
    if (!paragraph || pos.GetIGlyph() < 0 || pos.GetIGlyph() >= paragraph->size())
        return nullptr;
    return (*paragraph)[pos.GetIGlyph()].GetGlyph();
}

// The hyperlink a glyph state carries; null for none.
const CHyperLinkAtt* LinkAt(const CLogPos& pos)
{
    CParagraph* paragraph = pos.GetParagraph();
    // The same bounds as GlyphAfter, so a position behind the last glyph counts as having no link
    // and ends the scan in ExtendSelectionToHyperlink.
    if (!paragraph || pos.GetIGlyph() < 0 || pos.GetIGlyph() >= paragraph->size())
        return nullptr;
    const CGlyphAtts* atts = (*paragraph)[pos.GetIGlyph()].GetAtts();
    return atts ? dynamic_cast<const CHyperLinkAtt*>(atts->Get(GlyphAtt::HyperLink)) : nullptr;
}

// A missing link matches nothing, not even another missing one, so a scan stops at unlinked text.
// Two separate attribute objects with equal content do match.
bool SameLink(const CHyperLinkAtt* a, const CHyperLinkAtt* b)
{
    return a && b && (a == b || *a == *b);
}

// The position one glyph back, across paragraph ends; the same at the start.
CLogPos Previous(const CLogPos& pos)
{
    if (pos.GetIGlyph() > 0)
        return CLogPos(pos.GetStory(), pos.GetIPara(), pos.GetIGlyph() - 1);
    // Returning the same position is the signal for "no glyph before". Callers have to compare the
    // result with what they passed in, or a loop would never end.
    if (pos.GetIPara() == 0)
        return pos;
    const int para = pos.GetIPara() - 1;
    // From paragraph 2, glyph 0, with eight glyphs in paragraph 1, this gives paragraph 1, glyph
    // 7.
    return CLogPos(pos.GetStory(), para, pos.GetStory()->GetParagraph(para)->size() - 1);
}

// The counterpart of Previous: in a paragraph of eight glyphs, 6 leads to 7 and 7 leads to glyph 0
// of the next paragraph. On the last glyph of the last paragraph it returns the position
// unchanged, which callers must test for. The position must lie in a paragraph, as the pointer is
// used without a null test.
CLogPos Next(const CLogPos& pos)
{
    CParagraph* paragraph = pos.GetParagraph();
    if (pos.GetIGlyph() + 1 < paragraph->size())
        return CLogPos(pos.GetStory(), pos.GetIPara(), pos.GetIGlyph() + 1);
    if (pos.IsLastParagraph())
        return pos;
    return CLogPos(pos.GetStory(), pos.GetIPara() + 1, 0);
}

} // namespace

// Registers each command with its enabled state. The handlers capture this and ask for the
// selection and document when they run, so they follow whatever is current then and must not
// outlive the helper.
void TextCmdHelper::MapInsertionCommands()
{
    CMessageMap& map = GetMessageMap();
    for (const SpecialCharacter& special : kSpecialCharacters) {
        // Each handler keeps its own copy of the character, because it runs long after this loop
        // has ended.
        const char32_t character = special.character;
        map.OnCommandEx(special.id, [this, character](UINT) {
            InsertCharacter(character);
            return true;
        });
        map.OnUpdate(special.id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    }
    for (const BreakEntry& entry : kBreaks) {
        const BreakEntry item = entry;
        map.OnCommandEx(item.id, [this, item](UINT) { return InsertBreak(item.type, item.description); });
        map.OnUpdate(item.id, [this, item](CCmdUI* ui) {
            // A row without framesOnly short-circuits to enabled. The others need both a story
            // outside an HTML frame and either a frame or no object at all.
            ui->Enable(!item.framesOnly || (!IsHtmlFrameStory() && IsFrameOrNoObject()));
        });
    }

    for (const UINT id : kFieldCommands) {
        map.OnCommand(id, [this, id] { InsertField(id, TextFieldInsert::GetDialogClass(id)); });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            CSelection* selection = GetSelection();
            ui->Enable(selection && selection->HasPosition());
        });
    }

    map.OnCommand(kInsertPageNumber, [this] {
        CSelection* selection = GetSelection();
        DornelDoc* document = GetDocument();
        if (document && selection)
            TextFieldInsert::InsertPageNumber(*document, *selection);
    });
    map.OnUpdate(kInsertPageNumber, [this](CCmdUI* ui) {
        DornelDoc* document = GetDocument();
        // The document mode is tested here, while the command handler above checks just for a
        // document and a selection.
        ui->Enable(GetSelection() && document && document->GetDocMode() == 0);
    });

    map.OnCommand(kInsertFootnote, [this] { InsertFootnote(); });
    map.OnUpdate(kInsertFootnote, [this](CCmdUI* ui) {
        if (m_pOwner->HasObjectSelection()) {
            ui->Enable(FALSE);
            return;
        }
        CSelection* selection = GetSelection();
        // Outside frames the command stays available when the caret stands directly before a note
        // mark, so that an existing note can still be edited there.
        ui->Enable(IsFrameOrNoObject() || (selection && selection->HasPosition() &&
                                           dynamic_cast<const CGlyphNote*>(GlyphAfter(selection->GetCaret()))));
    });

    map.OnCommand(kMarkIndex, [this] { MarkIndex(); });
    map.OnUpdate(kMarkIndex, [this](CCmdUI* ui) {
        CSelection* selection = GetSelection();
        // The very start of the story, paragraph 0 and glyph 0, is excluded, so there must be
        // something before the caret to mark.
        ui->Enable(selection && selection->HasPosition() && selection->GetCaret() != CLogPos(selection->GetStory(), 0, 0));
    });

    for (const UINT id : {kHyperlink, kHyperlinkBar, kHyperlinkFlyout}) {
        map.OnCommandEx(id, [this](UINT) { return InsertHyperlink(); });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            // While no text is being edited, the state is left to the next handler in the route.
            // InsertHyperlink returns false in the same case, so the command and its state travel
            // together.
            if (!IsTextObjectEditing()) {
                ui->ContinueRouting();
                return;
            }
            ui->Enable(GetSelection() != nullptr);
        });
    }

    map.OnCommandEx(kRemoveHyperlink, [this](UINT) { return RemoveHyperlink(); });
    map.OnUpdate(kRemoveHyperlink, [this](CCmdUI* ui) {
        if (!IsTextObjectEditing()) {
            ui->ContinueRouting();
            return;
        }
        // The range stays in a CPtr for the whole handler because link is a raw pointer obtained
        // from it.
        const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
        const CAttKey key(GlyphAtt::HyperLink);
        const auto* link = range && !range->IsEmpty() && !range->IsMixed(key)
                               ? dynamic_cast<const CHyperLinkAtt*>(range->Get(GlyphAtt::HyperLink))
                               : nullptr;
        // A link attribute of type None counts as no link. RemoveHyperlink writes just such an
        // attribute instead of deleting the old one, so testing the pointer alone would leave the
        // command enabled after a removal.
        ui->Enable(link && link->GetType() != GlyphHyperLink::None);
    });

    map.OnCommand(kInsertOtherSymbol, [this] { ShowInsertSymbol(); });
    map.OnUpdate(kInsertOtherSymbol, [this](CCmdUI* ui) {
        if (!IsTextObjectEditing()) {
            ui->ContinueRouting();
            return;
        }
        ui->Enable(m_pOwner->GetInsertSymbolDlgOwner() != nullptr);
    });

    // The sender must pass an InsertSymbol in m_pData, since the cast cannot check it. Null data
    // inserts nothing, yet the result is still set to 1.
    map.OnNotify(kSymbolPicker, kSymbolChosen, [this](CmdNotifyInfo& info) {
        if (auto* symbol = static_cast<const InsertSymbol*>(info.m_pData))
            InsertSymbolFromPicker(*symbol);
        info.m_lResult = 1;
    });
}

void TextCmdHelper::InsertField(UINT command, const char* dialogClass)
{
    // The shared insertion knows each command's dialog.
    (void)dialogClass;
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection)
        return;
    IDornelView* view = m_pOwner->GetDornelView();
    // Without a view the spread is passed as null, so the insertion is still attempted.
    TextFieldInsert::InsertField(command, *document, *selection, view ? view->GetCurrentSpread() : nullptr,
                                 GetDialogParent(), CString());
}

// Runs the footnote sheet, then applies up to three things in one transaction: changed note
// settings, a new note or changes to the selected one, and finally a jump between mark and body
// through GoToNote.
void TextCmdHelper::InsertFootnote()
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    CStory* story = selection->GetStory();
    CGlyphNote* note = nullptr;
    // A note counts as selected when a single range covers exactly its mark, such as glyphs 4 to 5
    // of one paragraph. Any wider selection leaves note null, and OK then inserts a new note.
    if (!selection->IsEmpty() && selection->GetRangeCount() == 1) {
        const CLogRange range = selection->GetRange(0);
        if (range.GetFrom().GetIPara() == range.GetTo().GetIPara() &&
            range.GetTo().GetIGlyph() == range.GetFrom().GetIGlyph() + 1)
            note = dynamic_cast<CGlyphNote*>(const_cast<CGlyph*>(GlyphAfter(range.GetFrom())));
    }
    // A note cannot be placed inside another note's text.
    const bool canInsert = !story->IsNote() && IsFrameOrNoObject();
    // Wider than having a note selected: a caret inside a note's text or directly before a mark
    // also opens the sheet in edit mode, although note is still null.
    const bool editMode =
        note || story->IsNote() || dynamic_cast<const CGlyphNote*>(GlyphAfter(selection->GetCaret()));
    std::unique_ptr<IFootnotesSheet> sheet(TextCmdDialogs::Create<IFootnotesSheet>("FootnotesSheet"));
    if (!sheet)
        return;
    sheet->SetContext(m_pOwner->GetView(), document->GetDefaultUnits(), GetStoryRoot(), note, canInsert, editMode);
    const int result = sheet->Run(GetDialogParent());
    // Any other result, such as cancel, leaves before the transaction opens, so the document stays
    // untouched.
    if (result != IDOK && result != IFootnotesSheet::kGoTo && result != IFootnotesSheet::kClose)
        return;
    CmdTransaction transaction(document, CString());
    // The sheet holds settings for two kinds of note, 0 and 1. Comparing them with the style sheet
    // first keeps unchanged settings from adding commands to the undo step.
    if (CStyleSheet* styles = GetStyleSheet())
        for (int kind = 0; kind < 2; ++kind) {
            const CNoteAtts& atts = sheet->GetNoteAtts(kind);
            if (!(atts == styles->GetNoteAtts(kind)))
                transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdNoteAtts(atts)), selection);
        }
    // OK inserts or modifies. With a note selected, kGoTo and kClose modify it too; without one
    // they apply just the settings above.
    if (result == IDOK || note) {
        if (!note) {
            // The sheet's active page doubles as the note type, here and in SetType below, so the
            // page order must agree with the note types.
            Kernel::CPtr<CGlyphNote> inserted(new CGlyphNote(sheet->GetLastActivePage(), sheet->GetMark()));
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertGlyphs(Kernel::CPtr<const CGlyph>(inserted.get()), true)),
                              selection);
        } else {
            Kernel::CPtr<CCmdModifyGlyphNote> modify(new CCmdModifyGlyphNote);
            modify->SetType(sheet->GetLastActivePage());
            modify->SetCustomMark(sheet->GetMark());
            transaction.DoCmd(Kernel::CPtr<VCCmd>(modify.get()), selection);
        }
        transaction.FastUpdate();
    }
    // "Close" applies the settings and stays where it was.
    if (result != IFootnotesSheet::kClose)
        GoToNote();
}

// Toggles between a note's mark and its text. From a mark the caret goes into the body, from
// inside a note it goes back behind the mark, and anywhere else it stays put and the view just
// regains the focus.
void TextCmdHelper::GoToNote()
{
    CSelection* selection = GetSelection();
    StoryRoot* root = GetStoryRoot();
    if (!selection || !selection->HasPosition() || !root)
        return;
    CLayout* layout = selection->GetLayout();
    CStory* story = selection->GetStory();
    // Before the note's mark (or on it): into its body, one character in.
    const CLogPos caret = selection->GetCaret();
    const CGlyphNote* note = dynamic_cast<const CGlyphNote*>(GlyphAfter(caret));
    // With the caret at glyph 5, glyph 5 is tried first and then glyph 4, so a caret just behind a
    // mark finds its note as well. At glyph 0 there is no look back into the previous paragraph.
    if (!note && caret.GetIGlyph() > 0)
        note = dynamic_cast<const CGlyphNote*>(GlyphAfter(CLogPos(story, caret.GetIPara(), caret.GetIGlyph() - 1)));
    if (note && note->GetBody() && layout) {
        CStory* body = note->GetBody();
        // A note body can have several layouts. The one wanted belongs, directly or through its
        // final owner, to the layout the caret is in; another would move the caret to a different
        // showing of the same text.
        for (const Kernel::CPtr<BaseLayout>& candidate : root->GetStoryLayouts().GetLayouts(body)) {
            if (candidate->GetOwningLayout() != layout && candidate->GetFinalOwningLayout() != layout)
                continue;
            // The body may have just been inserted, so its layout is brought up to date before
            // MapToLayout looks for a place in it.
            candidate->FullUpdate();
            // A first paragraph of three glyphs gives index 1. One with a single glyph gives index
            // 0, which keeps the position inside the paragraph.
            const CLogPos inBody(body, 0, std::min(1, body->GetParagraph(0)->size() - 1));
            m_pOwner->SetCaret(candidate.get(), candidate->MapToLayout(inBody));
            break;
        }
    } else if (story->IsNote()) {
        // Out of a note: back after its mark in the text that owns it.
        const CLogPos owner = story->GetOwningLogPos();
        CLayout* owning = layout ? layout->GetOwningLayout() : nullptr;
        // With the mark at glyph 7 the caret lands at 8. If the owner has no position or the
        // layout no owning layout, the caret is not moved.
        if (owner.HasPosition() && owning)
            m_pOwner->SetCaret(owning, owning->MapToLayout(CLogPos(owner.GetStory(), owner.GetIPara(), owner.GetIGlyph() + 1)));
    }
    FocusView();
}

// Asks for an index entry and puts its mark at the caret, removing a neighbouring mark first.
// Removal and insertion share one transaction, so they are undone together.
void TextCmdHelper::MarkIndex()
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    std::unique_ptr<IInsertIndexDlg> dialog(TextCmdDialogs::Create<IInsertIndexDlg>("InsertIndexDlg"));
    if (!dialog)
        return;
    // From the story editor the dialog shows the marks it steps to there.
    const std::unique_ptr<StoryNavigator> navigator = m_pOwner->NewStoryNavigator();
    dialog->SetContext(m_pOwner->GetView(), navigator.get(), selection);
    if (!dialog->Run(GetDialogParent()))
        return;
    CmdTransaction transaction(document, LoadResString(kStrMarkIndexEntry));
    // An index mark beside the caret is replaced rather than doubled.
    const CLogPos caret = selection->GetCaret();
    // The commands run on a private selection that starts as a bare caret. Run on the user's
    // selection, they would also act on any range selected there.
    CSelection working(GetStoryRoot());
    working.SetLayout(selection->GetLayout());
    working.SetCaret(caret);
    // At either end of the story Previous and Next return the caret itself. The comparisons below
    // catch this, so no empty range is treated as a mark.
    const CLogPos before = Previous(caret);
    const CLogPos after = Next(caret);
    // With the caret at 6 and a mark at glyph 5, the range 5 to 6 is emptied. The mark before the
    // caret wins: if there is one on each side, the one after it stays.
    if (before != caret && dynamic_cast<const CGlyphIndex*>(GlyphAfter(before))) {
        working.SetRange(before, caret);
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(CString())), &working);
    } else if (after != caret && dynamic_cast<const CGlyphIndex*>(GlyphAfter(caret))) {
        working.SetRange(caret, after);
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(CString())), &working);
    }
    Kernel::CPtr<const CGlyph> entry(new CGlyphIndex(dialog->GetMainEntry(), dialog->GetSubEntry(),
                                                    dialog->GetReference(), dialog->GetFirstOption(),
                                                    dialog->GetSecondOption()));
    // Uses the same working selection as the removal, so the new mark goes in where the old one
    // was.
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertGlyphs(entry, true)), &working);
    transaction.FastUpdate();
}

// Serves every row of kSpecialCharacters. Without a document or a text position it does nothing,
// and its caller still reports the command as handled.
void TextCmdHelper::InsertCharacter(char32_t character)
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(character, 1, false)), selection);
    transaction.FastUpdate();
}

// Returns false when the description cannot be loaded, which leaves the command unhandled. Without
// a document or text position it returns true: the command is used up but changes nothing.
bool TextCmdHelper::InsertBreak(int type, UINT description)
{
    const CString text = LoadResString(description);
    if (text.IsEmpty())
        return false;
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return true;
    CmdTransaction transaction(document, text);
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertGlyphs(CGlyphFactory::GetInstance().GetBreak(type), true)),
                      selection);
    transaction.FastUpdate();
    return true;
}

void TextCmdHelper::InsertSymbolFromPicker(const InsertSymbol& symbol)
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    // The caret carries no attributes of its own inside text, so the face
    // goes onto the inserted character; both are one step.
    CGlyphAttsDelta font;
    // Character set and pitch are set along with the face name, so the symbol does not keep those
    // of the surrounding text under a different font.
    font.Add(GlyphString::FontName, symbol.m_strFaceName);
    font.Add(GlyphInt::CharSet, 1);
    font.Add(GlyphInt::PitchAndFamily, 0);
    CmdTransaction transaction(document, CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(symbol.m_character, 1, true)), selection);
    // Has to follow the insertion, because the delta works on the selection and needs the new
    // character to be there.
    ApplyGlyphDelta(&font, false, &transaction, selection);
    // Collapses the selection to its end, so that further typing goes behind the symbol and does
    // not replace it.
    selection->SetCaret(selection->gend());
    transaction.FastUpdate();
}

void TextCmdHelper::ShowInsertSymbol()
{
    InsertSymbolDlgOwner* owner = m_pOwner->GetInsertSymbolDlgOwner();
    IInsertSymbolDlg* dialog = owner ? owner->GetInsertSymbolDlg() : nullptr;
    if (!dialog)
        return;
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    // The dialog's font is preselected when the whole selection uses one face. With mixed faces
    // there is no single name to offer, and the dialog keeps the font it has.
    if (range && !range->IsEmpty() && !range->IsMixed(CAttKey(GlyphString::FontName)))
        dialog->SelectFontByName(range->Get(GlyphString::FontName));
    dialog->ShowToolWindow(true);
}

// Grows the selection in both directions over glyphs with the same link. If a link covers glyphs 3
// to 7 and the caret is at 5, the start moves back to 3 and the end forward to 8, just behind the
// last linked glyph. The scan crosses paragraph ends where the link does. With no link or mixed
// links the selection is left alone.
void TextCmdHelper::ExtendSelectionToHyperlink()
{
    CSelection* selection = GetSelection();
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    if (!selection || !range || range->IsEmpty() || range->IsMixed(CAttKey(GlyphAtt::HyperLink)))
        return;
    const auto* link = dynamic_cast<const CHyperLinkAtt*>(range->Get(GlyphAtt::HyperLink));
    if (!link || link->IsNone())
        return;
    CLogPos from = selection->gbegin();
    CLogPos to = selection->gend();
    const CLogPos storyStart(from.GetStory(), 0, 0);
    bool moved = false;
    // The test against the story start is what ends the loop for a link that begins at the first
    // glyph, since Previous would keep returning that same position.
    while (from != storyStart) {
        const CLogPos before = Previous(from);
        if (!SameLink(LinkAt(before), link))
            break;
        from = before;
        moved = true;
    }
    // LinkAt reads the glyph that follows the position, so the end stops at the first glyph
    // without the link. At the end of the story Next no longer moves, and the check inside breaks
    // the loop.
    while (SameLink(LinkAt(to), link)) {
        const CLogPos after = Next(to);
        if (after == to)
            break;
        to = after;
        moved = true;
    }
    // A selection that already covers the whole link is not set again.
    if (moved)
        selection->SetRange(from, to);
}

// Looks up the edit command that fits the object in the glyph and runs it. A command of 0 means
// there is none, and the result is false, as it is for a null glyph.
bool TextCmdHelper::EditInlineObject(GlyphObject* glyph)
{
    const UINT command = InlineObjectCommands::EditCommandOf(glyph ? glyph->GetDrawObject() : nullptr);
    return command && RunInlineObjectCommand(command, glyph);
}

// The glyph is tested before its object is read. Which commands an object takes also depends on
// whether the surrounding text is an HTML frame.
bool TextCmdHelper::TakesInlineObjectCommand(UINT command, GlyphObject* glyph) const
{
    const auto* text = dynamic_cast<const TextObject*>(GetTextObject());
    return glyph && text && InlineObjectCommands::Takes(command, glyph->GetDrawObject(), text->IsHtmlFrame());
}

bool TextCmdHelper::RunInlineObjectCommand(UINT command, GlyphObject* glyph)
{
    // The editors live in the windows above; the application's host runs
    // the one the command names on the object at the glyph's place.
    IWebEditHost* host = IWebEditHost::Get();
    DornelDoc* document = GetDocument();
    const Story::CLogPos position = glyph ? glyph->GetLogPos() : Story::CLogPos();
    // Everything is checked before a navigator is made. A null glyph gets a default position and
    // is turned away here, and a host without this editor makes the command return false so that
    // it can go on.
    if (!host || !document || !position.HasPosition() || !TakesInlineObjectCommand(command, glyph) ||
        !host->HasEditor(IWebEditHost::Editor::InlineObjectCommand))
        return false;
    // The navigator is owned here and lent to the editor by raw pointer. A host that returns none
    // makes the command fail.
    const std::unique_ptr<StoryNavigator> navigator = host->MakeNavigator(document);
    IWebEditHost::Request request;
    request.editor = IWebEditHost::Editor::InlineObjectCommand;
    request.object = GetTextObject();
    request.from = position;
    // The request has the text object and the glyph's position to find the inline object, and its
    // index carries the command to run on it.
    request.index = int(command);
    return navigator && host->OpenEditor(navigator.get(), request);
}

void TextCmdHelper::MapInlineObjectCommands()
{
    // Each acts on the one object the text selection holds; without one
    // the command goes on to the object commands.
    CMessageMap& map = GetMessageMap();
    for (const UINT command : InlineObjectCommands::kAll) {
        map.OnCommandEx(command, [this, command](UINT) {
            GlyphObject* glyph = GetSelectedGlyphObject();
            return GetTextObject() && glyph && RunInlineObjectCommand(command, glyph);
        });
        map.OnUpdate(command, [this, command](CCmdUI* ui) {
            GlyphObject* glyph = GetSelectedGlyphObject();
            // The same condition as in the command handler, so the state is routed on exactly when
            // the command would be refused for lack of an object.
            if (!glyph || !GetTextObject()) {
                ui->ContinueRouting();
                return;
            }
            const bool takes = TakesInlineObjectCommand(command, glyph);
            ui->Enable(takes);
            if (command == InlineObjectCommands::kImageButton) {
                // The object is read after takes has confirmed the glyph. If the command does not
                // apply, info is null and the check mark is cleared.
                const WebFormObjectInfo* info = takes ? glyph->GetDrawObject()->GetWebFormObjectInfo(false) : nullptr;
                ui->SetCheck(info && info->GetImageButton() ? 1 : 0);
            }
        });
    }
}

// Adds, changes or removes a link, depending on what the dialog returns. False is returned solely
// when no text is being edited; cancelling or a missing selection still counts as handled.
bool TextCmdHelper::InsertHyperlink()
{
    if (!IsTextObjectEditing())
        return false;
    CSelection* selection = GetSelection();
    DrawObject* textObject = GetTextObject();
    DornelDoc* document = GetDocument();
    if (!selection || !selection->HasPosition() || !textObject || !document)
        return true;
    UINT description = kStrInsertHyperlink;
    Kernel::CPtr<const CHyperLinkAtt> current;
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    // Read before the selection grows, so it describes the link at the user's own selection. Mixed
    // links count as none, and the step is then described as an insertion.
    if (range && !range->IsEmpty() && !range->IsMixed(CAttKey(GlyphAtt::HyperLink)))
        current = dynamic_cast<const CHyperLinkAtt*>(range->Get(GlyphAtt::HyperLink));
    const bool hadLink = current && current->GetType() != GlyphHyperLink::None;
    if (hadLink)
        description = kStrModifyHyperlink;
    // One range of text: a caret takes its link's whole run, else the word
    // it stands in; between words the link brings its own text.
    const bool mayInsertText = selection->GetRangeCount() <= 1 && !m_pOwner->HasObjectSelection();
    if (mayInsertText && selection->IsEmpty()) {
        ExtendSelectionToHyperlink();
        // Checked again because the call above may have selected a link. The order matters: a
        // caret inside the linked words "big red dog" takes all three, where the word lookup alone
        // would take one.
        if (selection->IsEmpty()) {
            const CLogRange word = CSelection::GetWordAt(selection->GetCaret());
            if (word.GetFrom() != word.GetTo())
                selection->SetRange(word);
        }
    }
    std::unique_ptr<ITextHyperlinkDlg> dialog(TextCmdDialogs::Create<ITextHyperlinkDlg>("TextHyperlinkDlg"));
    if (!dialog)
        return true;
    dialog->SetContext(document, textObject, current.get());
    if (!dialog->Run(GetDialogParent()))
        return true;
    const Kernel::CPtr<HyperLinkAttProxy> link(dialog->CreateTextHyperlink());
    // Type None is a request to remove. With no earlier link there is nothing to remove, so no
    // transaction is opened.
    if (!link || (link->GetType() == GlyphHyperLink::None && !hadLink))
        return true;
    if (link->GetType() == GlyphHyperLink::None)
        description = kStrRemoveHyperlink;
    const CString text = LoadResString(description);
    CmdTransaction transaction(document, text);
    // Still empty here means that the caret was in neither a link nor a word. Text goes in first,
    // so the link applied below has something to sit on; a removal never inserts text.
    if (mayInsertText && selection->IsEmpty() && link->GetType() != GlyphHyperLink::None) {
        CString shown = dialog->GetLinkText();
        // Without text from the dialog, the string of the insert command itself is shown, so the
        // link is not left without visible text.
        if (shown.IsEmpty())
            shown = LoadResString(kStrInsertHyperlink);
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(shown, 1, true)), selection);
    }
    CGlyphAttsDelta delta;
    delta.Add(GlyphAtt::HyperLink, Kernel::CPtr<const CAtt>(link.get()));
    ApplyGlyphDeltaCmd(&delta, text, selection);
    transaction.FastUpdate();
    return true;
}

// Removes one link shared by the whole selection, or the entire link around the caret. With mixed
// links, or none, it changes nothing but still reports the command as handled.
bool TextCmdHelper::RemoveHyperlink()
{
    if (!IsTextObjectEditing())
        return false;
    CSelection* selection = GetSelection();
    if (!selection || !selection->HasPosition() || !GetTextObject())
        return true;
    // Extending applies to a single range, because ExtendSelectionToHyperlink replaces the
    // selection with one range and would drop any others.
    if (selection->GetRangeCount() == 1 && !m_pOwner->HasObjectSelection())
        ExtendSelectionToHyperlink();
    // Read after the selection has grown, so that the attributes match the text about to be
    // changed.
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    if (!range || range->IsEmpty() || range->IsMixed(CAttKey(GlyphAtt::HyperLink)))
        return true;
    const auto* link = dynamic_cast<const CHyperLinkAtt*>(range->Get(GlyphAtt::HyperLink));
    if (!link)
        return true;
    // Works on a copy, as the link found is const and belongs to the text. Setting the copy to
    // None and applying it overrides the old link across the selection.
    Kernel::CPtr<HyperLinkAttProxy> none(new HyperLinkAttProxy(*link));
    none->SetType(GlyphHyperLink::None);
    CGlyphAttsDelta delta;
    delta.Add(GlyphAtt::HyperLink, Kernel::CPtr<const CAtt>(none.get()));
    const CString description = LoadResString(kStrRemoveHyperlink);
    CmdTransaction transaction(GetDocument(), description);
    ApplyGlyphDeltaCmd(&delta, description);
    transaction.FastUpdate();
    return true;
}
