// The dialogs the text commands make by name: the word-list Sort page, the
// Export Text file dialog and the index entry dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <optional>

#include "commands/DialogByName.h"
#include "dialogs/InsertIndexDlg.h"
#include "dialogs/TextExportDlg.h"
#include "dialogs/text/WordListSortOptionsDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"

namespace {

// Finds a child by its object name, which these dialogs set to the decimal text of the control id,
// so id 7 would be looked up as "7". The search goes through nested children too. A missing id and
// a child of another type both give null, and callers that don't assert first dereference the
// result.
template <typename Widget> Widget* Control(QWidget& dialog, UINT id)
{
    return dialog.findChild<Widget*>(QString::number(id));
}

// Runs the page in a new sheet for every row, so that one row's choice can't carry over to the
// next, and then once more for Cancel.
TEST(WordListSortOptionsDlg, TheSheetGivesBackTheChoicesAndTheOrderTextItself)
{
    struct Case
    {
        const char* name;
        // The button the script answers with; RunSheet has to return true exactly when this is
        // IDOK.
        int result;
        bool descending;
        // Index into the order combo, or -1 to leave the choice the page opened with.
        int order;
        bool ascending;
        // What GetSortOrder has to return. The month and weekday orders come back as their whole
        // list with the trailing comma, and the first order as its plain name.
        const char16_t* text;
    };
    const Case cases[] = {
        {"untouched", IDOK, false, -1, true, u"Normal"},
        {"descending by month", IDOK, true, 4, false,
         u"January,February,March,April,May,June,July,August,September,October,November,December,"},
        {"short weekdays", IDOK, false, 1, true, u"Mon,Tue,Wed,Thu,Fri,Sat,Sun,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<IWordListSortOptionsDlg> page(
            CreateDialogByName<IWordListSortOptionsDlg>("WordListSortOptionsDlg"));
        ASSERT_NE(page, nullptr) << "made by name, as the Sort command makes it";
        // The answer is queued before RunSheet because the lambda runs while that call is still
        // inside the sheet.
        ScriptedDialogs script;
        // These three are filled by the lambda and checked after the sheet has closed. Their
        // starting values are ones the checks reject, so a lambda that never ran makes the test
        // fail.
        QString title;
        bool applyShown = true;
        int orders = 0;
        script.Answer(c.result, [&](QWidget& sheet) {
            title = sheet.windowTitle();
            // The cast is to a reference, so a window that is no property sheet throws instead of
            // giving null.
            QPushButton* apply = dynamic_cast<CPropertySheet&>(sheet).GetButton(ID_APPLY_NOW);
            // A missing button and a hidden one both count as not shown. isHidden asks about the
            // button itself, so the answer does not depend on whether the sheet is on screen.
            applyShown = apply && !apply->isHidden();
            auto* combo = Control<QComboBox>(sheet, WordListSortOptionsDlg::IDC_ORDER);
            // A failed ASSERT leaves the lambda alone, not the test; orders then stays 0 and the
            // count check after the sheet fails as well.
            ASSERT_NE(combo, nullptr);
            orders = combo->count();
            EXPECT_EQ(combo->currentIndex(), 0) << "the first order is chosen on opening";
            EXPECT_TRUE(Control<QRadioButton>(sheet, WordListSortOptionsDlg::IDC_ASCENDING)->isChecked());
            EXPECT_FALSE(Control<QCheckBox>(sheet, SortOptionsPage::IDC_CASE_SENSITIVE)->isChecked());
            EXPECT_FALSE(Control<QCheckBox>(sheet, SortOptionsPage::IDC_NUMBERS_AS_TEXT)->isChecked());
            if (c.order >= 0)
                combo->setCurrentIndex(c.order);
            if (c.descending)
                Control<QRadioButton>(sheet, WordListSortOptionsDlg::IDC_DESCENDING)->setChecked(true);
        });
        // RunSheet comes back once the scripted answer has been given, so from here on the getters
        // hold the final choices.
        EXPECT_EQ(page->RunSheet(LoadResString(5493), nullptr), c.result == IDOK);
        EXPECT_EQ(title, QStringLiteral("Sort"));
        EXPECT_FALSE(applyShown) << "the sheet has no Apply button";
        EXPECT_EQ(orders, 5);
        EXPECT_EQ(page->IsAscending(), c.ascending);
        EXPECT_EQ(page->GetSortOrder().ToQString(), QString::fromUtf16(c.text));
    }
    // Cancel hands back the starting values.
    std::unique_ptr<IWordListSortOptionsDlg> page(CreateDialogByName<IWordListSortOptionsDlg>("WordListSortOptionsDlg"));
    ScriptedDialogs script;
    // Two controls are changed before Cancel, so the getters below can give the starting values
    // only if the changed widgets are not taken over.
    script.Answer(IDCANCEL, [](QWidget& sheet) {
        Control<QRadioButton>(sheet, WordListSortOptionsDlg::IDC_DESCENDING)->setChecked(true);
        Control<QCheckBox>(sheet, SortOptionsPage::IDC_CASE_SENSITIVE)->setChecked(true);
    });
    EXPECT_FALSE(page->RunSheet(LoadResString(5493), nullptr));
    EXPECT_TRUE(page->IsAscending());
    EXPECT_FALSE(page->IsCaseSensitive());
}

// The two remembered export settings, put back afterwards.
class TextExportDlgTest : public ::testing::Test
{
protected:
    // Takes the two settings away, so that a test starts with nothing remembered whatever ran
    // before it.
    void SetUp() override
    {
        for (const char16_t* key : {u"Text Export Location", u"Text Export Filter"}) {
            CVariant value;
            // A key that was not there is kept as nullopt, so that TearDown can tell it from a
            // stored value and leave it absent. The value has to be read before the key is removed
            // below.
            kept.emplace_back(CString(key), GetAppAttributes()->Get(CString(key), value) ? std::optional(value)
                                                                                         : std::nullopt);
            GetAppAttributes()->RemoveKey(CString(key));
        }
    }
    // The key is removed first in either case: a setting the test itself wrote must also go when
    // there was none before.
    void TearDown() override
    {
        for (const auto& [key, value] : kept) {
            GetAppAttributes()->RemoveKey(key);
            if (value)
                GetAppAttributes()->Set(key, *value);
        }
    }
    // Makes the dialog by its interface name and casts it to the concrete class, whose members the
    // tests need. Null is handed back for the caller to assert on. The filter text is label and
    // pattern pairs split by bars and closed by a double bar, here two formats with the same
    // pattern.
    static std::unique_ptr<TextExportDlg> Make(bool selection)
    {
        std::unique_ptr<TextExportDlg> dialog(
            dynamic_cast<TextExportDlg*>(CreateDialogByName<ITextExportDlg>("TextExportDlg")));
        if (dialog)
            dialog->Setup(CString(u"Plain text (*.txt)|*.txt|Unicode text (*.txt)|*.txt||"), CString(u"Story 2"),
                          selection);
        return dialog;
    }

    // One entry for each key, in the order SetUp met them; empty values mark keys that did not
    // exist.
    std::vector<std::pair<CString, std::optional<CVariant>>> kept;
    ScriptedFileDialogs files;
};

// Follows the format index through its two countings. The file dialog counts from 0 and the export
// dialog and its stored setting from 1: the answer 1 becomes filter 2, is stored as 2, and
// preselects 1 in the next dialog.
TEST_F(TextExportDlgTest, ASaveDialogWithTheEnginesFormatsThatRemembersFolderAndFormat)
{
    std::unique_ptr<TextExportDlg> dialog = Make(true);
    ASSERT_NE(dialog, nullptr) << "made by name, as Export Text makes it";
    files.AnswerPath(CString(u"/tmp/out/notes.txt"), 1);
    ASSERT_TRUE(dialog->Run(nullptr));
    ASSERT_EQ(files.GetAsked().size(), 1u);
    const VCFileDialog& asked = files.GetAsked()[0];
    EXPECT_FALSE(asked.IsOpenDialog());
    EXPECT_TRUE(asked.HasFlag(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(asked.GetFileName().ToQString(), QStringLiteral("Story 2"));
    EXPECT_EQ(asked.GetDefaultExtension().ToQString(), QStringLiteral("txt")) << "the first format's";
    ASSERT_EQ(asked.GetFilters().size(), 2u);
    EXPECT_EQ(asked.GetSelectedFilterIndex(), 0) << "nothing remembered yet: the first format";
    EXPECT_EQ(dialog->GetPathName().ToQString(), QStringLiteral("/tmp/out/notes.txt"));
    EXPECT_EQ(dialog->GetFilterIndex(), 2) << "counted from 1";
    CString folder;
    int filter = 0;
    // Only the folder part of the chosen path is stored: "/tmp/out/notes.txt" leaves "/tmp/out".
    ASSERT_TRUE(GetAppAttributes()->Get(CString(u"Text Export Location"), folder));
    EXPECT_EQ(folder.ToQString(), QStringLiteral("/tmp/out"));
    ASSERT_TRUE(GetAppAttributes()->Get(CString(u"Text Export Filter"), filter));
    EXPECT_EQ(filter, 2);

    // The next export starts where this one ended; Cancel changes nothing.
    std::unique_ptr<TextExportDlg> next = Make(true);
    files.AnswerCancel();
    EXPECT_FALSE(next->Run(nullptr));
    // The script keeps both requests of this test, so the second dialog is at index 1.
    EXPECT_EQ(files.GetAsked()[1].GetInitialDir().ToQString(), QStringLiteral("/tmp/out"));
    EXPECT_EQ(files.GetAsked()[1].GetSelectedFilterIndex(), 1);
    ASSERT_TRUE(GetAppAttributes()->Get(CString(u"Text Export Filter"), filter));
    EXPECT_EQ(filter, 2);
}

TEST_F(TextExportDlgTest, SelectedTextOnlyCanBeTickedOnlyWithTextSelected)
{
    for (const bool selection : {false, true}) {
        SCOPED_TRACE(selection ? "text selected" : "nothing selected");
        std::unique_ptr<TextExportDlg> dialog = Make(selection);
        files.AnswerPath(CString(u"/tmp/out/notes.txt"));
        ASSERT_TRUE(dialog->Run(nullptr));
        // The script object is shared by both rounds, so the newest request is the last one and
        // not the first.
        const VCFileDialog& asked = files.GetAsked().back();
        ASSERT_EQ(asked.GetExtraCheckBoxes().size(), 1u) << "the box is always shown";
        const VCFileDialog::ExtraCheckBox& box = asked.GetExtraCheckBoxes()[0];
        EXPECT_EQ(box.text, LoadResString(TextExportDlg::IDS_SELECTED_TEXT_ONLY));
        // The box carries a callback that decides whether it can be ticked. It is called on the
        // next line, so it has to be set.
        ASSERT_TRUE(box.enabled);
        EXPECT_EQ(box.enabled(CString(u"notes.txt"), 0), selection);
        // Even a tick the runner left behind counts only with text selected.
        dialog->SetExtraChecked(0, true);
        EXPECT_EQ(dialog->IsSelectionOnly(), selection);
    }
}

// A story "alpha beta gamma" with index marks before "beta" (twice the same
// entry) and before "gamma".
struct IndexedStory
{
    // The marks go in from the back to the front, because each one takes a position and shifts
    // what follows it. Inserting at 11, 6 and 0 leaves them at 13, 7 and 0 in the finished story,
    // with "beta" at 8 to 11 and "gamma" from 14.
    IndexedStory()
    {
        story = root.NewStory();
        story->SetText(CString(u"alpha beta gamma"));
        Mark(11, u"Gamma", u"", u"See: Delta", false, true);
        Mark(6, u"Beta", u"first", u"", true, false);
        Mark(0, u"Beta", u"first", u"", true, false);
    }
    // Inserts one index glyph with the default glyph settings at a position counted in the story
    // as it stands at that moment.
    void Mark(int at, const char16_t* main, const char16_t* sub, const char16_t* reference, bool bold, bool italic)
    {
        Kernel::CPtr<const Story::CGlyph> glyph(
            new Story::CGlyphIndex(CString(main), CString(sub), CString(reference), bold, italic));
        story->Insert(at, {Story::CLogGlyphState(glyph, Story::CGlyphAtts::GetDefault())});
    }
    // The selection is a member because the dialog is handed a plain pointer to it. A second call
    // replaces it, so a dialog from an earlier call must not be driven any further.
    std::unique_ptr<InsertIndexDlg> Open(int caret)
    {
        selection = std::make_unique<Story::CSelection>(&root);
        selection->SetCaret(story->ToLogPos(caret));
        std::unique_ptr<InsertIndexDlg> dialog(
            dynamic_cast<InsertIndexDlg*>(CreateDialogByName<IInsertIndexDlg>("InsertIndexDlg")));
        if (dialog)
            dialog->SetContext(nullptr, nullptr, selection.get());
        return dialog;
    }

    // Members are destroyed in reverse order, so the selection goes before the story and the root
    // it was made on.
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story;
    std::unique_ptr<Story::CSelection> selection;
};

TEST(InsertIndexDlg, TheWordAtTheCaretAndTheStorysMarksEachOnce)
{
    IndexedStory text;
    // "[B]alpha [B]beta [G]gamma": the caret inside "beta".
    std::unique_ptr<InsertIndexDlg> dialog = text.Open(10);
    ASSERT_NE(dialog, nullptr) << "made by name, as Mark Index makes it";
    ASSERT_EQ(dialog->GetMarks().size(), 2u) << "the same entry twice is listed once";
    EXPECT_EQ(dialog->GetMarks()[0].main.ToQString(), QStringLiteral("Beta"));
    EXPECT_EQ(dialog->GetMarks()[0].pos.GetIGlyph(), 0) << "in story order, the first of equal marks";
    // Position 10 is between the "e" and the "t" of "beta", not directly behind a mark, so no mark
    // is current.
    EXPECT_EQ(dialog->GetCurrentMark(), -1);
    ASSERT_TRUE(dialog->InitDialog());
    EXPECT_EQ(Control<QLineEdit>(*dialog, InsertIndexDlg::IDC_MAIN_ENTRY)->text(), QStringLiteral("beta"));
    EXPECT_TRUE(Control<QRadioButton>(*dialog, InsertIndexDlg::IDC_NO_REFERENCE)->isChecked());
    // The reference field is filled with its prefix even while it is disabled, ready for the other
    // radio button.
    EXPECT_EQ(Control<QLineEdit>(*dialog, InsertIndexDlg::IDC_REFERENCE)->text(), QStringLiteral("See: "));
    EXPECT_FALSE(Control<QLineEdit>(*dialog, InsertIndexDlg::IDC_REFERENCE)->isEnabled());
    auto* list = Control<QListWidget>(*dialog, InsertIndexDlg::IDC_MARKS);
    ASSERT_EQ(list->count(), 2);
    // A row is the main entry, a colon and the sub-entry, with a cross-reference added in
    // brackets. Gamma has no sub-entry, so its bracket follows the colon directly.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Beta:first"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Gamma:[See: Delta]"));

    // Next from no mark goes to the first, and stops at the last.
    auto* next = Control<QPushButton>(*dialog, InsertIndexDlg::IDC_NEXT);
    next->click();
    EXPECT_EQ(dialog->GetCurrentMark(), 0);
    EXPECT_TRUE(Control<QCheckBox>(*dialog, InsertIndexDlg::IDC_FIRST_FLAG)->isChecked());
    // Two clicks from mark 0: the first goes to mark 1, the second finds no further mark and stays
    // there.
    next->click();
    next->click();
    EXPECT_EQ(dialog->GetCurrentMark(), 1);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(Control<QRadioButton>(*dialog, InsertIndexDlg::IDC_USE_REFERENCE)->isChecked());
    EXPECT_TRUE(Control<QLineEdit>(*dialog, InsertIndexDlg::IDC_REFERENCE)->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>(*dialog, InsertIndexDlg::IDC_FIRST_FLAG)->isChecked());
    // Choosing a row copies its mark, clearing the reference it lacks.
    list->setCurrentRow(0);
    EXPECT_EQ(Control<QLineEdit>(*dialog, InsertIndexDlg::IDC_SUB_ENTRY)->text(), QStringLiteral("first"));
    EXPECT_TRUE(Control<QRadioButton>(*dialog, InsertIndexDlg::IDC_NO_REFERENCE)->isChecked());
    Control<QPushButton>(*dialog, InsertIndexDlg::IDC_PREVIOUS)->click();
    EXPECT_EQ(dialog->GetCurrentMark(), 0) << "Previous stops at the first";

    // Right after a mark, that mark is the one shown.
    std::unique_ptr<InsertIndexDlg> onMark = text.Open(14);
    EXPECT_EQ(onMark->GetCurrentMark(), 1);
    ASSERT_TRUE(onMark->InitDialog());
    // The capital tells the two sources apart: the mark holds "Gamma", while the word at the caret
    // is "gamma".
    EXPECT_EQ(Control<QLineEdit>(*onMark, InsertIndexDlg::IDC_MAIN_ENTRY)->text(), QStringLiteral("Gamma"));
}

// Every row gets a new dialog on the same caret, fills in the entry and the reference, and calls
// OnOK directly. Rows with a message must leave the dialog open, the others must end it.
TEST(InsertIndexDlg, AStoryWithoutMarksSaysSoAndOkChecksTheTexts)
{
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"plain words"));
    Story::CSelection selection(&root);
    selection.SetCaret(story->ToLogPos(2));
    struct Case
    {
        const char* name;
        const char16_t* main;
        bool useReference;
        const char16_t* reference;
        UINT message; // 0: closes
    };
    // Blanks alone count as empty. The third row has text in the reference field but does not use
    // it, so that text must neither be checked nor returned.
    const Case cases[] = {
        {"empty entry", u"   ", false, u"", InsertIndexDlg::IDS_EMPTY_ENTRY},
        {"empty cross-reference", u"words", true, u"  ", InsertIndexDlg::IDS_EMPTY_REFERENCE},
        {"page reference", u"  words ", false, u"See: x", 0},
        {"cross-reference", u"words", true, u" See: text ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<InsertIndexDlg> dialog(
            dynamic_cast<InsertIndexDlg*>(CreateDialogByName<IInsertIndexDlg>("InsertIndexDlg")));
        dialog->SetContext(nullptr, nullptr, &selection);
        ASSERT_TRUE(dialog->InitDialog());
        auto* list = Control<QListWidget>(*dialog, InsertIndexDlg::IDC_MARKS);
        ASSERT_EQ(list->count(), 1);
        // With no marks the list holds one explanatory row instead of none, and is disabled so
        // that the row can't be chosen as a mark.
        EXPECT_EQ(list->item(0)->text(), LoadResString(InsertIndexDlg::IDS_NO_ALTERNATIVES).ToQString());
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(*dialog, InsertIndexDlg::IDC_NEXT)->isEnabled());
        EXPECT_EQ(Control<QLineEdit>(*dialog, InsertIndexDlg::IDC_MAIN_ENTRY)->text(), QStringLiteral("plain"));
        Control<QLineEdit>(*dialog, InsertIndexDlg::IDC_MAIN_ENTRY)->setText(QString::fromUtf16(c.main));
        (c.useReference ? Control<QRadioButton>(*dialog, InsertIndexDlg::IDC_USE_REFERENCE)
                        : Control<QRadioButton>(*dialog, InsertIndexDlg::IDC_NO_REFERENCE))
            ->setChecked(true);
        Control<QLineEdit>(*dialog, InsertIndexDlg::IDC_REFERENCE)->setText(QString::fromUtf16(c.reference));
        // The script has to be there before OnOK, which would otherwise show a real message box.
        ScriptedMessageBoxes boxes;
        dialog->OnOK();
        if (c.message) {
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_EQ(boxes.GetShown()[0].stringId, c.message);
            EXPECT_FALSE(dialog->IsEnded()) << "the dialog stays open";
            // The checks below are about a dialog that has closed, so a refused row ends here.
            continue;
        }
        EXPECT_TRUE(boxes.GetShown().empty());
        EXPECT_TRUE(dialog->IsEnded());
        EXPECT_EQ(dialog->GetMainEntry().ToQString(), QStringLiteral("words"));
        EXPECT_EQ(dialog->GetReference().ToQString(),
                  c.useReference ? QStringLiteral("See: text") : QString()) << "trimmed, or none";
    }
}

} // namespace
