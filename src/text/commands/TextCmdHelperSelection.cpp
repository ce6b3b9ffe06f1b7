// The selection, clipboard and proofing commands of the text command
// helper: select, copy, cut, clear, delete words, case, sort, character
// codes, soft hyphens, spelling and the thesaurus.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commands/text/CmdChangeCaseDn.h"
#include "commands/CmdTransaction.h"
#include "commands/text/WordlistSortCmd.h"
#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "document/text/SpellChecker.h"
#include "document/text/StoryRoot.h"
#include "model/resources/ResourcePrompts.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextStoryFactory.h"
#include "model/text/fields/RangeIndexFinder.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/cmds/CCmdCharCode.h"
#include "platform/story/cmds/CCmdCopy.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdExportFile.h"
#include "platform/story/cmds/CCmdReplaceText.h"
#include "platform/story/cmds/CCmdSelectAll.h"
#include "platform/story/cmds/CCmdToggleGlyph.h"
#include "platform/story/selection/CSelecterWordLeft.h"
#include "platform/story/selection/CSelecterWordRight.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExporter.h"
#include "text/autocorrect/ReplaceTextKeepingGlyphs.h"
#include "text/commands/ITextCmdServices.h"
#include "text/commands/ITextExportDlg.h"
#include "text/commands/IThesaurusDlg.h"
#include "text/commands/IWordListSortOptionsDlg.h"
#include "text/commands/TextCmdDialogs.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/proofing/Thesaurus.h"

using namespace Story;

namespace {

enum : UINT
{
    kClear = 57632,
    kCopy = 57634,
    kCut = 57635,
    kSelectAll = 34283,
    kDeleteNextWord = 35466,
    kDeletePreviousWord = 35467,
    kIgnore = 35120,
    kIgnoreAll = 35121,
    kAddToDictionary = 35118,
    kSuggestionFirst = 38130,
    // Both ends belong to the range, so there are 38139 - 38130 + 1 = 10 suggestion ids, and an id
    // minus kSuggestionFirst is an index from 0 to 9 into the suggestion list.
    kSuggestionLast = 38139,
    kThesaurus = 35275,
    kLowerCase = 34090,
    kSentenceCase = 34091,
    kTitleCase = 34092,
    kToggleCase = 34093,
    kUpperCase = 34094,
    kSort = 35426,
    kToggleCharCode = 35126,
    kHyphenationPoint = 34664,
    kExportText = 34337,
};

enum : UINT
{
    kStrClear = 1547,
    kStrCut = 1564,
    kStrHyphenationPoint = 3467,
    kStrSort = 5493,
    kStrNoThesaurus = 5731,
    kStrCorrectSpelling = 1562,
    kStrReplace = 2521,
    kStrCannotAddWord = 4775,
};

constexpr char32_t kSoftHyphen = 0x00AD;

// Runs one engine command on the selection as one step.
void RunOnSelection(DornelDoc* document, const CString& description, CCmd* command, CSelection* selection,
                    bool fastUpdate)
{
    CmdTransaction transaction(document, description);
    // The smart pointer takes hold of the command here, which is why callers pass a bare new and
    // never delete it.
    transaction.DoCmd(Kernel::CPtr<VCCmd>(command), selection);
    // Asked for while the transaction is still open. Callers pass true for commands that change
    // the text, and false for select all, copy and export, which leave it as it was.
    if (fastUpdate)
        transaction.FastUpdate();
}

} // namespace

void TextCmdHelper::MapSelectionCommands()
{
    CMessageMap& map = GetMessageMap();

    // An OnCommandEx handler answers whether it took the command. When text cannot be edited the
    // answer is false, which leaves the command to others, such as those that work on selected
    // objects.
    map.OnCommandEx(kSelectAll, [this](UINT) { return SelectAll(); });
    map.OnUpdate(kSelectAll, [this](CCmdUI* ui) {
        if (!CanEditText())
            ui->ContinueRouting();
    });
    map.OnCommandEx(kCopy, [this](UINT) { return Copy(); });
    map.OnCommandEx(kClear, [this](UINT) { return Clear(); });
    map.OnCommandEx(kCut, [this](UINT) { return Cut(); });
    for (UINT id : {kCopy, kClear})
        map.OnUpdate(id, [this](CCmdUI* ui) {
            CSelection* selection = GetSelection();
            // The order of the tests matters: GetSelection may give null, and the selection is
            // only dereferenced once CanEditText has said yes.
            if (!CanEditText() || selection->IsEmpty())
                ui->ContinueRouting();
        });
    // Cut has a test of its own because it must also step aside for an object selection; Clear
    // needs no such test, since its handler deletes selected objects itself.
    map.OnUpdate(kCut, [this](CCmdUI* ui) {
        CSelection* selection = GetSelection();
        if (m_pOwner->HasObjectSelection() || !CanEditText() || selection->IsEmpty())
            ui->ContinueRouting();
    });

    map.OnCommand(kExportText, [this] { ExportText(); });

    map.OnCommand(kDeleteNextWord, [this] { DeleteWord(true); });
    map.OnCommand(kDeletePreviousWord, [this] { DeleteWord(false); });

    map.OnCommand(kIgnore, [this] { IgnoreMisspelling(kIgnore); });
    map.OnCommand(kIgnoreAll, [this] { IgnoreMisspelling(kIgnoreAll); });
    map.OnCommand(kAddToDictionary, [this] { IgnoreMisspelling(kAddToDictionary); });
    map.OnCommandRange(kSuggestionFirst, kSuggestionLast,
                       [this](UINT id) { ApplySuggestion(int(id - kSuggestionFirst)); });
    // All ten ids are enabled without looking at the text, so ApplySuggestion has to check the
    // index itself.
    map.OnUpdateRange(kSuggestionFirst, kSuggestionLast, [](CCmdUI* ui) { ui->Enable(TRUE); });

    map.OnCommand(kThesaurus, [this] { Thesaurus(); });
    map.OnUpdate(kThesaurus, [this](CCmdUI* ui) { ui->Enable(HasThesaurus(GetSelectionLanguage())); });

    const std::pair<UINT, ChangeCase::Type> cases[] = {{kUpperCase, ChangeCase::Upper},
                                                       {kLowerCase, ChangeCase::Lower},
                                                       {kToggleCase, ChangeCase::Toggle},
                                                       {kTitleCase, ChangeCase::Title},
                                                       {kSentenceCase, ChangeCase::Sentence}};
    for (const auto& [id, mode] : cases) {
        // The lambda needs its own copy of the mode. A structured binding cannot be captured
        // before C++20, so a plain local carries the value.
        const ChangeCase::Type type = mode;
        map.OnCommand(id, [this, type] { ChangeCaseOf(type); });
    }

    map.OnCommand(kSort, [this] { Sort(); });
    map.OnUpdate(kSort, [this](CCmdUI* ui) { ui->Enable(CanSort()); });

    map.OnCommand(kToggleCharCode, [this] {
        CSelection* selection = GetSelection();
        if (DornelDoc* document = GetDocument(); document && selection && selection->HasPosition())
            RunOnSelection(document, CString(), new CCmdCharCode, selection, true);
    });
    map.OnCommandEx(kHyphenationPoint, [this](UINT) {
        CSelection* selection = GetSelection();
        if (DornelDoc* document = GetDocument(); document && selection && selection->HasPosition())
            RunOnSelection(document, LoadResString(kStrHyphenationPoint), new CCmdToggleGlyph(kSoftHyphen),
                           selection, true);
        // The command counts as handled even when there was no position and nothing was toggled.
        return true;
    });
}

bool TextCmdHelper::SelectAll()
{
    if (!CanEditText())
        return false;
    m_pOwner->SetSelectingAll(true);
    // The destructor takes the flag back on every way out, an exception included, so the owner is
    // never left believing that Select All is still running.
    struct Done
    {
        TextCmdHelperOwner* owner;
        ~Done() { owner->SetSelectingAll(false); }
    } done{m_pOwner};
    RunOnSelection(GetDocument(), CString(), new CCmdSelectAll, GetSelection(), false);
    return true;
}

bool TextCmdHelper::Copy()
{
    if (!CanEditText())
        return false;
    CSelection* selection = GetSelection();
    // An empty selection is ours, and copies nothing.
    if (selection->IsEmpty())
        return true;
    // The copy command gets a bare pointer to the exporter, so this local must stay alive until
    // RunOnSelection has returned.
    const std::unique_ptr<CExporter> exporter = GetTextStoryFactory()->NewExporter(GetStoryRoot());
    RunOnSelection(GetDocument(), CString(), new CCmdCopy(exporter.get()), selection, false);
    return true;
}

// Deletes the selected text, or the owner's object selection when there is no text to edit. Either
// way the command is taken, even when the user decides to keep the text.
bool TextCmdHelper::Clear()
{
    if (!CanEditText()) {
        m_pOwner->DeleteObjectSelection();
        return true;
    }
    const int bookmarks = m_pOwner->AskAboutAnchorBookmarks();
    // The answer 0 clears the text alone, 1 clears it together with the bookmarks, and -1 skips
    // the deletion altogether.
    if (bookmarks >= 0)
        ClearText(bookmarks > 0);
    return true;
}

// Shared by Clear and Cut, which must have asked about the bookmarks already: nothing is asked
// here, and the argument is the user's consent to delete them.
void TextCmdHelper::ClearText(bool withAnchorBookmarks)
{
    const auto clear = [this] {
        RunOnSelection(GetDocument(), LoadResString(kStrClear), new CCmdDeleteText(1), GetSelection(), true);
    };
    // With no bookmarks to delete, the step that RunOnSelection opens is enough, and no group is
    // needed around it.
    if (!withAnchorBookmarks) {
        clear();
        return;
    }
    // The bookmarks go first, in the step the deletion joins.
    CmdTransaction group(GetDocument(), LoadResString(kStrClear));
    m_pOwner->DeleteAnchorBookmarks(group);
    clear();
}

// Copies and then deletes inside one outer transaction, so that the steps opened by Copy and
// ClearText belong to a single Cut.
bool TextCmdHelper::Cut()
{
    // Objects selected: Copy declines and the object commands cut them.
    if (!CanEditText())
        return false;
    // Asked before the step opens: kept bookmarks keep the text too.
    const int bookmarks = m_pOwner->AskAboutAnchorBookmarks();
    // Keeping the bookmarks ends the whole command: nothing is copied either, yet it counts as
    // handled, so no other handler tries to cut.
    if (bookmarks < 0)
        return true;
    CmdTransaction transaction(GetDocument(), LoadResString(kStrCut));
    // The copy has to come first, because both halves work on the same selection and the deletion
    // removes what would be copied.
    if (!Copy())
        return false;
    ClearText(bookmarks > 0);
    return true;
}

// Writes the story or just the selection to a file the user picks. The exporter serves twice,
// first for the dialog's file filters and then for the writing, so the filter chosen and the
// exporter used belong together.
void TextCmdHelper::ExportText()
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    const std::unique_ptr<CExporter> exporter = GetTextStoryFactory()->NewExporter(GetStoryRoot());
    std::unique_ptr<ITextExportDlg> dialog(TextCmdDialogs::Create<ITextExportDlg>("TextExportDlg"));
    if (!dialog)
        return;
    // The document's title without its extension.
    const QString title = document->GetTitle().ToQString();
    // Only the last dot counts: "notes.v2.doc" becomes "notes.v2". A title without a dot gives -1
    // and is used whole.
    const int dot = title.lastIndexOf(u'.');
    dialog->Setup(exporter->GetFileFilters(), CString(dot >= 0 ? title.left(dot) : title), !selection->IsEmpty());
    // Cancelled: nothing written, no step.
    if (!dialog->Run(GetDialogParent()))
        return;
    // The dialog numbers its filters from 1 and the export command from 0, so the first filter, 1,
    // is passed on as 0.
    RunOnSelection(document, CString(),
                   new CCmdExportFile(exporter.get(), dialog->GetPathName(), dialog->GetFilterIndex() - 1,
                                      dialog->IsSelectionOnly()),
                   selection, false);
}

void TextCmdHelper::DeleteWord(bool next)
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    // The two selecters are different types, and a conditional expression needs a common one,
    // hence the casts to the base class on both branches.
    Kernel::CPtr<const CSelecter> selecter(next ? static_cast<CSelecter*>(new CSelecterWordRight)
                                                : static_cast<CSelecter*>(new CSelecterWordLeft));
    RunOnSelection(document, CString(), new CCmdDeleteText(selecter, 1), selection, true);
}

// Prepares the spelling menu for the misspelt word at the selection and returns it; opening it is
// left to the caller. Null means that there is no such word or that no menu could be loaded. In
// the second case the point and the selection have been set all the same.
QMenu* TextCmdHelper::ShowSpellingMenu(CPoint* screenPoint, VUICommandBars* bars)
{
    CLogRange range;
    std::vector<CString> suggestions;
    if (!GetMisspeltWord(range, suggestions))
        return nullptr;
    ITextCmdServices* menu = ITextCmdServices::Get();
    QMenu* resource = menu ? menu->LoadMenu(u"DornelSpell", bars) : nullptr;
    if (resource && !suggestions.empty()) {
        // The list is cut to the ids available: 14 suggestions show the first 10, and 3 show all
        // 3. Without the limit, later entries would get command ids beyond kSuggestionLast.
        const int shown = std::min(int(suggestions.size()), int(kSuggestionLast - kSuggestionFirst) + 1);
        std::vector<CString> first(suggestions.begin(), suggestions.begin() + shown);
        menu->PutSuggestions(resource, first, kSuggestionFirst, bars);
    }
    if (screenPoint)
        *screenPoint = m_pOwner->GetRangeScreenPoint(range);
    // Selecting the word ties the menu to its commands: ApplySuggestion and IgnoreMisspelling keep
    // no word from here but ask the checker again for the error at the selection.
    GetSelection()->SetRange(range);
    return resource;
}

// Finds the error at the selection and fills in its range and suggestions. Callers may use the two
// only after a true answer; the word itself is not asked for.
bool TextCmdHelper::GetMisspeltWord(CLogRange& range, std::vector<CString>& suggestions) const
{
    CSelection* selection = GetSelection();
    SpellChecker* checker = GetSpellChecker();
    if (!selection || !selection->HasPosition() || !checker)
        return false;
    return checker->GetErrorAtSelection(nullptr, &range, &suggestions, selection);
}

// Replaces the misspelt word with the suggestion of that index. The list is fetched afresh rather
// than remembered from the menu, so the index is checked against the new list: id 38132 gives
// index 2, which needs at least three suggestions.
void TextCmdHelper::ApplySuggestion(int index)
{
    CLogRange range;
    std::vector<CString> suggestions;
    if (!GetMisspeltWord(range, suggestions) || index < 0 || index >= int(suggestions.size()))
        return;
    const CString& suggestion = suggestions[size_t(index)];
    // A selection of its own covers the word, so the replacement is aimed at the checker's range
    // and not at whatever the user has selected.
    CSelection word(GetStoryRoot());
    word.SetRange(range);
    CStory* story = range.GetFrom().GetStory();
    if (!story)
        return;
    // As AutoCorrect replaces: the word keeps its format and any glyph
    // inside it that is no character stays in place.
    CmdTransaction transaction(GetDocument(), CString(FormatChecked(LoadResString(kStrCorrectSpelling), {suggestion})));
    // The range holds paragraph and glyph positions, while the replacement wants offsets in the
    // whole story, so both ends are converted first.
    ReplaceTextKeepingGlyphs(story->ToOffset(range.GetFrom()), story->ToOffset(range.GetTo()), suggestion, word,
                             transaction);
    transaction.FastUpdate();
}

// Serves three commands that begin alike, by finding the misspelt word at the selection, and then
// differ in reach: this one place, the word wherever it is ignored through the checker, or the
// user's dictionary.
void TextCmdHelper::IgnoreMisspelling(UINT command)
{
    CLogRange range;
    std::vector<CString> suggestions;
    CString word;
    SpellChecker* checker = GetSpellChecker();
    if (!checker || !checker->GetErrorAtSelection(&word, &range, nullptr, GetSelection()))
        return;
    DornelDoc* document = GetDocument();
    if (command == kIgnore) {
        // Not an undo step: the characters are only marked.
        SpellChecker::SetRangeStatus(range, Story::SpellStatus::Ignored);
        // No transaction runs here to bring the views up to date, so every layout of this story is
        // told to update itself.
        if (StoryLayoutList* layouts = StoryLayoutList::Of(GetStoryRoot()))
            for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetLayouts(range.GetFrom().GetStory()))
                layout->FastUpdate();
        return;
    }
    if (command == kIgnoreAll) {
        checker->IgnoreAll(document, word);
        return;
    }
    // Whatever is neither of the two ignore commands ends here; the message map sends only
    // kAddToDictionary. A refused word is reported to the user.
    if (!checker->AddToUserDictionary(document, word))
        IResourcePrompts::Show(kStrCannotAddWord, LoadResString(kStrCannotAddWord), MB_OK | MB_ICONWARNING);
}

namespace {

// The text the thesaurus looks words up in, one paragraph's part as the
// paragraph gives it, and for each of its units the number of the
// character glyph it belongs to among the range's characters: -1 for the
// text of tabs, fields and other glyphs, which RangeIndexFinder does not
// count either.
struct ThesaurusText
{
    QString text;
    std::vector<int> characters;
};

// Reads only the paragraph in which the range begins, so the caller must make sure that the range
// ends there too. The text and the numbers grow together and stay equally long, so an offset in
// one is valid in the other.
ThesaurusText ThesaurusTextOf(const CLogRange& range)
{
    ThesaurusText out;
    const CLogPos& from = range.GetFrom();
    const CParagraph* paragraph = from.GetStory() ? from.GetStory()->GetParagraph(from.GetIPara()) : nullptr;
    if (!paragraph)
        return out;
    int character = 0;
    // The end is held to the paragraph's size, so a range reaching beyond it reads no glyph that
    // is not there.
    const int last = std::min(range.GetTo().GetIGlyph(), paragraph->size());
    for (int i = std::max(from.GetIGlyph(), 0); i < last; ++i) {
        const CGlyph* glyph = (*paragraph)[i].GetGlyph();
        // The paragraph end adds neither text nor a number, so it can never become part of a word
        // looked up.
        if (!glyph || glyph->IsEop())
            continue;
        const bool isChar = glyph->IsChar();
        const QString text = isChar ? QString::fromUcs4(std::u32string(1, glyph->Get()).c_str(), 1)
                                    : glyph->GetText().ToQString();
        out.text += text;
        // One entry goes in for each UTF-16 unit, not for each glyph: a character outside the
        // basic plane takes two units, and both carry the same number.
        out.characters.insert(out.characters.end(), std::size_t(text.size()), isChar ? character : -1);
        if (isChar)
            ++character;
    }
    return out;
}

} // namespace

// Joins the text of the range paragraph by paragraph. From paragraph 2, glyph 3, to paragraph 4,
// glyph 5, it takes paragraph 2 from 3 onwards, all of paragraph 3 and the first 5 of paragraph 4.
// A range without a story gives an empty string.
CString TextCmdHelper::TextOfRange(const CLogRange& range)
{
    CString text;
    const CLogPos& from = range.GetFrom();
    const CLogPos& to = range.GetTo();
    CStory* story = from.GetStory();
    for (int p = from.GetIPara(); story && p <= to.GetIPara(); ++p) {
        const CString paragraph = story->GetParagraph(p)->GetText();
        const int first = p == from.GetIPara() ? from.GetIGlyph() : 0;
        const int last = p == to.GetIPara() ? to.GetIGlyph() : paragraph.GetLength();
        text += paragraph.Mid(first, last - first);
    }
    return text;
}

// Asks the selection's glyph attributes first and the default styles second; 0 means that neither
// could name a language.
int TextCmdHelper::GetSelectionLanguage() const
{
    const Kernel::CPtr<CGlyphAttsRange> atts = GetGlyphAttsRange();
    if (atts && !atts->IsEmpty())
        return atts->Get(GlyphInt::Language);
    // The document's default: its default styles' language.
    CStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return 0;
    const Kernel::CPtr<const CGlyphAtts> defaults =
        sheet->ResolveGlyphAtts(sheet->GetDefaultParaStyleName(), sheet->GetDefaultCharStyleName());
    return defaults ? defaults->Get(GlyphInt::Language) : 0;
}

bool TextCmdHelper::HasThesaurus(int language) const
{
    const DornelDoc* document = GetDocument();
    const LanguageList* languages = document ? document->GetLanguageList() : nullptr;
    // The leading colons are needed: inside this class the plain name means the member function
    // Thesaurus, which hides the type.
    const ::Thesaurus thesaurus(languages ? languages->FindById(language) : nullptr);
    return thesaurus.IsOpen();
}

// Looks up the word at the caret or the selected text, lets the user choose a replacement, and
// puts it in place of the word. Most of the work lies in leading the dialog's text offsets back to
// glyphs of the story.
void TextCmdHelper::Thesaurus()
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!selection || !selection->HasPosition() || !document)
        return;
    const int language = GetSelectionLanguage();
    const LanguageList* languages = document->GetLanguageList();
    const ::Thesaurus thesaurus(languages ? languages->FindById(language) : nullptr);
    if (!thesaurus.IsOpen()) {
        // Without a list from the document, a default one supplies the language's name, so that
        // the message can still say which thesaurus is lacking.
        const CString name = languages ? languages->GetLanguageName(language) : LanguageList().GetLanguageName(language);
        IResourcePrompts::Show(kStrNoThesaurus, CString(FormatChecked(LoadResString(kStrNoThesaurus), {name})),
                               MB_OK | MB_ICONWARNING);
        return;
    }
    // The word at the caret, or the text selected.
    const CLogRange range = selection->IsEmpty() ? selection->GetCurrentWord() : CLogRange(selection->gbegin(), selection->gend());
    std::unique_ptr<IThesaurusDlg> dialog(TextCmdDialogs::Create<IThesaurusDlg>("ThesaurusCommandDlg"));
    if (!dialog)
        return;
    // A range over several paragraphs is left alone.
    const CLogPos& from = range.GetFrom();
    if (from.GetIPara() != range.GetTo().GetIPara())
        return;
    const ThesaurusText words = ThesaurusTextOf(range);
    // The dialog is given the address of the local thesaurus, which therefore has to live until
    // Run has returned.
    dialog->Setup(&thesaurus, CString(words.text));
    if (!dialog->Run(m_pOwner->GetView()) || !dialog->IsWordPresent())
        return;
    // The word's characters are found among the range's glyphs: a tab or a
    // field before the word holds text that is no character of the story.
    const int offset = dialog->GetWordOffset();
    const int end = offset + dialog->GetWordLength();
    // The offsets come from the dialog, so they are checked before they index the character
    // numbers.
    if (offset < 0 || end > int(words.characters.size()))
        return;
    int firstChar = -1, lastChar = -1;
    // Turns text units into character numbers. For a tab of one unit followed by "big cat", the
    // numbers are -1, 0, 1, 2, 3, 4, 5, 6. The word "cat" has offset 5 and length 3, which gives
    // firstChar 4 and lastChar 6.
    for (int i = offset; i < end; ++i) {
        if (words.characters[std::size_t(i)] < 0)
            continue;
        if (firstChar < 0)
            firstChar = words.characters[std::size_t(i)];
        lastChar = words.characters[std::size_t(i)];
    }
    RangeIndexFinder finder;
    // If firstChar is still -1, the word consists wholly of text from tabs, fields and the like,
    // and there is nothing to replace. Otherwise the count includes both ends: 4 to 6 makes 3
    // characters.
    if (firstChar < 0 || !finder.Find(from, range.GetTo(), firstChar, lastChar - firstChar + 1))
        return;
    CLogPos start, last;
    finder.GetRange(start, last);
    // The finder ends on the word's last character.
    CSelection target(GetStoryRoot());
    // A selection's end is excluded, so a last character at glyph 7 needs an end of 8; without the
    // addition that character would survive the replacement.
    target.SetRange(start, CLogPos(last.GetStory(), last.GetIPara(), last.GetIGlyph() + 1));
    RunOnSelection(document, LoadResString(kStrReplace), new CCmdReplaceText(dialog->GetReplacement()), &target, true);
}

void TextCmdHelper::ChangeCaseOf(int mode)
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    // At a bare caret the user's own selection is widened to the current word, and the command
    // then works on that.
    if (selection->IsEmpty())
        selection->SetRange(selection->GetCurrentWord());
    RunOnSelection(document, CString(), new CmdChangeCaseDn(static_cast<ChangeCase::Type>(mode), nullptr),
                   selection, true);
}

bool TextCmdHelper::CanSort() const
{
    CSelection* selection = GetSelection();
    if (!selection || !selection->HasPosition())
        return false;
    CStory* story = selection->GetStory();
    if (selection->IsEmpty()) {
        // Something to sort: more than one paragraph with text in it.
        int filled = 0;
        for (int i = 0; story && i < story->GetParagraphCount(); ++i)
            if (story->GetParagraph(i)->size() > 1)
                ++filled;
        return filled > 1;
    }
    // Stories here end with their last paragraph of text, not an empty one
    // after it: a selection that stops where a paragraph starts holds
    // nothing of that paragraph, and one that runs to the story's end holds
    // its last paragraph. Sorting needs two paragraphs.
    const int first = selection->gbegin().GetIPara();
    const CLogPos end = selection->gend();
    int last = end.GetIPara();
    // From paragraph 2 to glyph 0 of paragraph 3, last drops to 2 and there is nothing to sort; to
    // glyph 4 of paragraph 3, last stays 3 and sorting is allowed.
    if (end.GetIGlyph() == 0 && last > first)
        --last;
    return first != last;
}

// Does not ask CanSort again; that test only governs whether the command is enabled. A dialog that
// is missing or cancelled leaves the text untouched.
void TextCmdHelper::Sort()
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    std::unique_ptr<IWordListSortOptionsDlg> dialog(
        TextCmdDialogs::Create<IWordListSortOptionsDlg>("WordListSortOptionsDlg"));
    if (!dialog || !dialog->RunSheet(LoadResString(kStrSort), GetDialogParent()))
        return;
    const int flags =
        WordlistSortCmd::MakeFlags(dialog->IsAscending(), dialog->IsCaseSensitive(), dialog->IsNumbersAsText());
    RunOnSelection(document, CString(), new WordlistSortCmd(flags, dialog->GetSortOrder()), selection, true);
}
