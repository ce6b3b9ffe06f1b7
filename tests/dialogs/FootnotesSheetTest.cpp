/*
 * Opens the footnote and endnote settings sheet on a small text document and checks what it shows,
 * what it remembers and what it hands back. A test queues an answer with ScriptedDialogs before
 * the modal call; the callback gets the open window, finds controls by id, checks or changes them,
 * and the queued result then closes the window. Where a test builds the sheet itself, the chosen
 * settings are read from the sheet's note sets, with set 0 for the footnotes, because the caller
 * has to apply them. The command test goes through the whole path and looks at the document and
 * its undo stack instead. The sheet and its pages keep static state and use the registry, so
 * FreshSheets comes first in a test and is made anew for each table row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "dialogs/objects/FootnoteSeparatorsDlg.h"
#include "dialogs/objects/FootnotesPage.h"
#include "dialogs/objects/FootnotesSheet.h"
#include "DialogGolden.h"
#include "model/text/attributes/LineAtt.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/story/atts/CLineAtt.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CNumberFormatter.h"
#include "platform/ui/services/DialogService.h"
#include "support/ScopedRegistryFiles.h"
#include "support/document/DocumentDump.h"
#include "text/TextCmdFixture.h"

namespace {

// Finds a control by its object name, which is the id in decimal digits. The search goes through
// all levels of children, so it works from the sheet for controls on its pages. The result is null
// when no child has both the name and the type T.
template <typename T> T* Control(QWidget& window, UINT id)
{
    return window.findChild<T*>(QString::number(id));
}

// The sheet and pages remember across openings while the program runs;
// every test starts as the program does.
struct FreshSheets
{
    // The state is cleared on entry and again on exit, so neither an earlier test nor a later one
    // can be affected.
    FreshSheets()
    {
        FootnotesSheet::ResetSharedState();
        FootnotesPage::ResetSharedState();
    }
    ~FreshSheets()
    {
        FootnotesSheet::ResetSharedState();
        FootnotesPage::ResetSharedState();
    }
    // As a member it is constructed before the constructor's body and destroyed after the
    // destructor's body, so both resets run while the scoped registry is in place.
    ScopedRegistryFiles registry;
};

// The change is made on a copy of the footnote set; the style sheet takes it over when the copy is
// set back, not while the callback runs.
void SetFootnotes(DornelDoc& document, const std::function<void(Story::CNoteAtts&)>& change)
{
    Story::CStyleSheet& styles = *document.GetTextRoot().GetStyleSheet();
    Story::CNoteAtts atts(styles.GetNoteAtts(0));
    change(atts);
    styles.SetNoteAtts(0, atts);
}

} // namespace

// A custom format of the document shows as the combo's text and is the
// list's last entry, after the formats the engine names.
TEST(FootnotesSheetTest, CustomFormatIsShownAndListedLast)
{
    FreshSheets fresh;
    TextCmdDocument doc;
    // Both calls are needed: the format says that a custom text applies, and the custom format is
    // that text.
    SetFootnotes(doc.Doc(), [](Story::CNoteAtts& atts) {
        atts.SetNumberFormat(Story::NumberFormat::Custom);
        atts.SetCustomFormat(CString(u"[*]"));
    });
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        QComboBox* format = Control<QComboBox>(window, FootnotesPage::IDC_FORMAT);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->currentText(), QStringLiteral("[*]"));
        // Eight named formats and the custom one, which therefore stands at index 8.
        ASSERT_EQ(format->count(), 9);
        EXPECT_EQ(format->itemText(format->count() - 1), QStringLiteral("[*]"));
        EXPECT_EQ(format->itemText(1), QStringLiteral("I, II, III, IV, V"));
    });
    FootnotesSheet sheet(nullptr, &doc.Doc(), &doc.Doc().GetTextRoot(), nullptr, true, false);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // The custom text is remembered although the sheet was cancelled, so merely opening it on such
    // a document is enough.
    EXPECT_EQ(FootnotesPage::GetRememberedCustomFormat(), CString(u"[*]"));
}

// A typed format text goes to the engine: a listed name is its format,
// anything else the custom format, remembered for both pages and the next
// run of the program.
TEST(FootnotesSheetTest, TypedFormatIsDecidedByTheEngineAndRemembered)
{
    struct Row
    {
        const char16_t* typed;
        int format;
        // The text expected to be remembered. For a named format it stays at "<custom>", since
        // nothing was typed that is worth keeping.
        const char16_t* custom;
    };
    // The text has to match a listed name in full. "i, ii, iii" is the beginning of the listed "i,
    // ii, iii, iv, v", but it is not that name and so becomes a custom format.
    const Row rows[] = {
        {u"I, II, III, IV, V", Story::NumberFormat::UpperRoman, u"<custom>"},
        {u"a, b, c, d, e", Story::NumberFormat::LowerLetter, u"<custom>"},
        {u"(*)", Story::NumberFormat::Custom, u"(*)"},
        {u"i, ii, iii", Story::NumberFormat::Custom, u"i, ii, iii"},
    };
    for (const Row& row : rows) {
        FreshSheets fresh;
        TextCmdDocument doc;
        ScriptedDialogs script;
        script.AnswerOK([&row](QWidget& window) {
            Control<QComboBox>(window, FootnotesPage::IDC_FORMAT)->setEditText(QString::fromUtf16(row.typed));
        });
        {
            // The sheet lives in an inner block because the registry value checked below is
            // written when the page is destroyed. Reading it while the sheet still exists would be
            // too early.
            FootnotesSheet sheet(nullptr, &doc.Doc(), &doc.Doc().GetTextRoot(), nullptr, true, false);
            ASSERT_EQ(sheet.DoModal(), IDOK);
            const Story::CNoteAtts& atts = sheet.GetNoteAtts(0);
            EXPECT_EQ(atts.GetNumberFormat(), row.format) << QString::fromUtf16(row.typed).toStdString();
            if (row.format == Story::NumberFormat::Custom)
                EXPECT_EQ(atts.GetCustomFormat(), CString(row.custom));
            EXPECT_EQ(FootnotesPage::GetRememberedCustomFormat(), CString(row.custom));
        }
        EXPECT_EQ(ScopedRegistryFiles::User().GetString(CString(), CString(u"Custom Number Format")), CString(row.custom))
            << "written back when the page goes";
        // The document itself is untouched: the caller applies the sets.
        EXPECT_EQ(doc.Doc().GetTextRoot().GetStyleSheet()->GetNoteAtts(0).GetNumberFormat(),
                  Story::NumberFormat::Decimal);
    }
}

// The custom mark needs a note to edit or leave to insert one; "&Insert"
// needs leave to insert and "&Goto" a note to go to.
TEST(FootnotesSheetTest, PermissionsEnableTheCustomMarkInsertAndGoto)
{
    struct Row
    {
        bool note, canInsert, canGoTo;
        // The expected states. The mark controls follow note || canInsert, the Insert button
        // follows canInsert alone: a note without leave to insert gives true and false.
        bool mark, insert;
    };
    const Row rows[] = {
        {false, false, false, false, false},
        {false, true, false, true, true},
        {true, false, true, true, false},
        {true, true, true, true, true},
    };
    for (const Row& row : rows) {
        FreshSheets fresh;
        TextCmdDocument doc;
        // The smart pointer holds the note until the end of the row, so the plain pointer given to
        // the sheet stays valid while the sheet is open.
        Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(1, CString(u"*")));
        ScriptedDialogs script;
        script.AnswerCancel([&row](QWidget& window) {
            // The edit field, its label and the symbol button are enabled or disabled together.
            for (UINT id : {FootnotesPage::IDC_MARK, FootnotesPage::IDC_MARK_LABEL, FootnotesPage::IDC_SYMBOL})
                EXPECT_EQ(Control<QWidget>(window, id)->isEnabled(), row.mark) << id;
            EXPECT_EQ(Control<QPushButton>(window, IDOK)->isEnabled(), row.insert);
            EXPECT_EQ(Control<QPushButton>(window, FootnotesSheet::IDC_GOTO)->isEnabled(), row.canGoTo);
            EXPECT_EQ(Control<QPushButton>(window, IDOK)->text(), QStringLiteral("&Insert"));
            // The mark of the selected note is filled in even when the sheet opens on the
            // endnotes; without a note the field is empty.
            EXPECT_EQ(Control<QLineEdit>(window, FootnotesPage::IDC_MARK)->text(),
                      row.note ? QStringLiteral("*") : QString());
        });
        FootnotesSheet sheet(nullptr, &doc.Doc(), &doc.Doc().GetTextRoot(), row.note ? note.get() : nullptr,
                             row.canInsert, row.canGoTo);
        sheet.DoModal();
        // Page 0 holds the footnotes and page 1 the endnotes. The note made above is an endnote,
        // so passing it moves the sheet to page 1.
        EXPECT_EQ(sheet.GetLastActivePage(), row.note ? 1 : 0) << "a selected endnote opens the endnotes";
    }
}

// Without the separator line only its own controls go; the gap before it
// and the gap between notes stay editable. OK stores the choices in the
// sheet's set.
TEST(FootnotesSheetTest, ClearingTheSeparatorLineKeepsTheTwoGapsEditable)
{
    FreshSheets fresh;
    TextCmdDocument doc;
    ScriptedDialogs script;
    script.AnswerOK([&script](QWidget& window) {
        // The answer for the inner dialog is queued from within the outer callback and before the
        // click: the click opens the separators dialog modally and returns when that dialog has
        // closed.
        script.AnswerOK([](QWidget& separators) {
            QCheckBox* line = Control<QCheckBox>(separators, FootnoteSeparatorsDlg::IDC_SHOW_LINE);
            ASSERT_NE(line, nullptr);
            EXPECT_TRUE(line->isChecked());
            // A click is used because it also sends the clicked signal, which setChecked would
            // not.
            line->click();
            for (UINT id : {FootnoteSeparatorsDlg::IDC_INDENT, FootnoteSeparatorsDlg::IDC_LENGTH,
                            FootnoteSeparatorsDlg::IDC_GAP_AFTER, FootnoteSeparatorsDlg::IDC_LINE_STYLE})
                EXPECT_FALSE(Control<QWidget>(separators, id)->isEnabled()) << id;
            for (UINT id : {FootnoteSeparatorsDlg::IDC_GAP_BEFORE, FootnoteSeparatorsDlg::IDC_NOTE_GAP})
                EXPECT_TRUE(Control<QWidget>(separators, id)->isEnabled()) << id;
            Control<QLineEdit>(separators, FootnoteSeparatorsDlg::IDC_NOTE_GAP)->setText(QStringLiteral("6pt"));
        });
        Control<QPushButton>(window, FootnotesPage::IDC_SEPARATORS)->click();
    });
    FootnotesSheet sheet(nullptr, &doc.Doc(), &doc.Doc().GetTextRoot(), nullptr, true, false);
    ASSERT_EQ(sheet.DoModal(), IDOK);
    // Both answers have been used up. If the button had not opened the separators dialog, its
    // callback and the checks in it would have been skipped without a sound.
    EXPECT_EQ(script.GetRemaining(), 0);
    const Story::CNoteAtts& atts = sheet.GetNoteAtts(0);
    ASSERT_NE(atts.GetInitialLine(), nullptr);
    EXPECT_FALSE(atts.GetInitialLine()->IsShown());
    // Lengths are kept in thousandths of a point, so "6pt" is stored as 6000.
    EXPECT_EQ(atts.GetInterNoteGap(), 6000);
    // The set holds the derived LineAtt after OK, not a plain Story::CLineAtt.
    EXPECT_NE(dynamic_cast<const LineAtt*>(atts.GetInitialLine()), nullptr) << "the program's rule";
}

// OK, "&Goto", "Close", Cancel and Help stand in one row at OK's height,
// spread evenly from the pages' left edge.
TEST(FootnotesSheetTest, TheFiveButtonsShareOneRow)
{
    FreshSheets fresh;
    TextCmdDocument doc;
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        // The geometry is settled only after the window has a size, is shown and has had its
        // events processed; before that the positions read below would mean nothing.
        window.resize(520, 420);
        window.show();
        QCoreApplication::processEvents();
        auto* tabs = window.findChild<QStackedWidget*>();
        ASSERT_NE(tabs, nullptr);
        // In the order from left to right, since the index is used to compute the place.
        const int ids[] = {IDOK, FootnotesSheet::IDC_GOTO, FootnotesSheet::IDC_CLOSE, IDCANCEL, 9};
        QPushButton* ok = Control<QPushButton>(window, IDOK);
        // Positions are mapped to the sheet's window, so that they can be compared whichever
        // widget is the parent of a button.
        const QRect first(ok->mapTo(&window, QPoint()), ok->size());
        // The free width is shared among five gaps, the last of them after the fifth button. With
        // pages 500 wide and buttons 75 wide the gap is (500 - 375) / 5 = 25, and the buttons
        // start at 0, 100, 200, 300 and 400 from the pages' left edge. The division drops a
        // remainder.
        const int gap = (tabs->width() - 5 * first.width()) / 5;
        for (int i = 0; i < 5; ++i) {
            QPushButton* button = Control<QPushButton>(window, UINT(ids[i]));
            ASSERT_NE(button, nullptr) << ids[i];
            const QRect place(button->mapTo(&window, QPoint()), button->size());
            EXPECT_EQ(place.size(), first.size()) << ids[i];
            EXPECT_EQ(place.top(), first.top()) << ids[i];
            EXPECT_EQ(place.left(), tabs->geometry().left() + i * (first.width() + gap)) << ids[i];
        }
    });
    FootnotesSheet sheet(nullptr, &doc.Doc(), &doc.Doc().GetTextRoot(), nullptr, true, true);
    sheet.DoModal();
}

// Through Insert > Footnote: each accepting button applies both pages'
// settings as one undo step whose undo gives back the document; Cancel
// changes nothing.
TEST(FootnotesSheetTest, TheFootnoteCommandAppliesTheSheetAsOneStep)
{
    struct Row
    {
        int result;
        bool beforeNote; // the caret stands before a note, so "&Goto" is offered
        // Notes expected in the first paragraph afterwards. The one for "&Goto" is the note put in
        // beforehand, as that button inserts none; "Close" applies the settings without a note.
        int notes;
    };
    const Row rows[] = {{IDOK, false, 1},
                        {FootnotesSheet::IDC_GOTO, true, 1},
                        {FootnotesSheet::IDC_CLOSE, false, 0},
                        {IDCANCEL, false, 0}};
    for (const Row& row : rows) {
        FreshSheets fresh;
        TextCmdDocument doc;
        doc.Select(5, 5);
        // A first run of the command inserts a note at position 5. Setting the caret back to 5
        // then puts it directly before that note. The script for this run is local to the block,
        // so it is gone before the next one is made.
        if (row.beforeNote) {
            ScriptedDialogs first;
            first.AnswerOK();
            ASSERT_TRUE(doc.owner->Command(34636));
            doc.Select(5, 5);
        }
        // Taken after the preparation, so that the note inserted there belongs to the starting
        // state and is not expected to be undone.
        const int steps = doc.Stack().UndoSize();
        const std::string before = DocumentDump::DumpDocument(doc.Doc());
        ScriptedDialogs script;
        script.Answer(row.result, [&row](QWidget& window) {
            EXPECT_EQ(Control<QPushButton>(window, FootnotesSheet::IDC_GOTO)->isEnabled(), row.beforeNote);
            EXPECT_TRUE(Control<QPushButton>(window, FootnotesPage::IDC_FIRST_STYLE)->isEnabled())
                << "the text's document, without a page view";
            Control<QComboBox>(window, FootnotesPage::IDC_FORMAT)->setEditText(QStringLiteral("i, ii, iii, iv, v"));
            Control<QSpinBox>(window, FootnotesPage::IDC_START)->setValue(3);
        });
        ASSERT_TRUE(doc.owner->Command(34636));
        // Shows that the sheet really opened and the checks in the callback ran.
        EXPECT_EQ(script.GetRemaining(), 0);
        const Story::CStyleSheet& styles = *doc.Doc().GetTextRoot().GetStyleSheet();
        int notes = 0;
        // Notes are glyphs in the paragraph, so they are counted by the type of each glyph.
        for (const Story::CLogGlyphState& state : *doc.Story()->GetParagraph(0))
            notes += dynamic_cast<const Story::CGlyphNote*>(state.GetGlyph()) ? 1 : 0;
        EXPECT_EQ(notes, row.notes) << row.result;
        // Cancel leaves no undo step at all, not even an empty one, so there is nothing to undo
        // and the row ends here.
        if (row.result == IDCANCEL) {
            EXPECT_EQ(doc.Stack().UndoSize(), steps);
            EXPECT_EQ(styles.GetNoteAtts(0).GetStartNumber(), 1);
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc.Doc()));
            continue;
        }
        EXPECT_EQ(styles.GetNoteAtts(0).GetNumberFormat(), Story::NumberFormat::LowerRoman) << row.result;
        EXPECT_EQ(styles.GetNoteAtts(0).GetStartNumber(), 3) << row.result;
        // One more step, also for OK, where a note is inserted and the settings change: both have
        // to be in the same step.
        EXPECT_EQ(doc.Stack().UndoSize(), steps + 1) << row.result;
        ASSERT_TRUE(doc.Stack().Undo());
        EXPECT_EQ(styles.GetNoteAtts(0).GetStartNumber(), 1) << row.result;
        EXPECT_EQ(styles.GetNoteAtts(0).GetNumberFormat(), Story::NumberFormat::Decimal) << row.result;
        // The dump covers the inserted note too, which the two values above would not reveal.
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc.Doc()));
    }
}

// The footnotes page and the separators dialog as they open on a new
// document (tests/data/golden/smalldialogs).
TEST(FootnotesSheetTest, ThePageAndTheSeparatorsLookAsBefore)
{
    FreshSheets fresh;
    TextCmdDocument doc;
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        auto& sheet = static_cast<FootnotesSheet&>(window);
        // The golden picture depends on the size of the window, so it is fixed before the
        // comparison.
        window.setFixedSize(480, 360);
        ExpectShownLikeGolden(window, *sheet.GetNotesPage(0), "smalldialogs/footnotes-page.png");
        // The separators dialog is made directly for set 0 and not run modally, so InitDialog has
        // to be called by hand. The size hint is taken after that, when the controls are filled.
        FootnoteSeparatorsDlg separators(&sheet, 0, &window);
        ASSERT_TRUE(separators.InitDialog());
        separators.setFixedSize(separators.sizeHint());
        ExpectShownLikeGolden(separators, separators, "smalldialogs/footnote-separators.png");
        separators.hide();
    });
    FootnotesSheet sheet(nullptr, &doc.Doc(), &doc.Doc().GetTextRoot(), nullptr, true, false);
    sheet.DoModal();
}

// A note style button makes the note styles when the document lacks them
// and edits the chosen one in the text style dialog; its OK is one undo
// step "Modify Text Styles", even while the sheet is cancelled.
TEST(FootnotesSheetTest, ANoteStyleIsEditedAsOneStep)
{
    FreshSheets fresh;
    TextCmdDocument doc;
    const Story::CStyleSheet& styles = *doc.Doc().GetTextRoot().GetStyleSheet();
    // The precondition of the test: a new document does not have the style yet, so finding it
    // later proves that the button made it.
    ASSERT_EQ(styles.Get(CString(u"Footnote Text")), nullptr);
    const int steps = doc.Stack().UndoSize();
    ScriptedDialogs script;
    script.AnswerCancel([&script](QWidget& window) {
        // Accepts the text style dialog without a change in it; it must be queued before the click
        // that opens it.
        script.AnswerOK();
        Control<QPushButton>(window, FootnotesPage::IDC_SECOND_STYLE)->click();
    });
    FootnotesSheet sheet(nullptr, &doc.Doc(), &doc.Doc().GetTextRoot(), nullptr, true, false);
    sheet.DoModal();
    EXPECT_EQ(script.GetRemaining(), 0);
    ASSERT_NE(styles.Get(CString(u"Footnote Text")), nullptr);
    EXPECT_TRUE(styles.Get(CString(u"Footnote Text"))->IsPara());
    EXPECT_NE(styles.Get(CString(u"Footnote Reference")), nullptr);
    // Making the missing styles and editing one of them count as a single step, and cancelling the
    // sheet afterwards does not take it back.
    ASSERT_EQ(doc.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Modify Text Styles"));
}

// A plain rule of the note settings reaches the dialog with its width, gap
// and switch, and OK keeps them in the program's own rule.
TEST(FootnotesSheetTest, APlainSeparatorRuleKeepsItsValues)
{
    FreshSheets fresh;
    TextCmdDocument doc;
    SetFootnotes(doc.Doc(), [](Story::CNoteAtts& atts) {
        // Width 1500 and gap 4000, the values read back at the end. The rule is switched off, so a
        // dialog that merely showed a checked box by default would fail.
        Story::CLineAtt rule(1500, 0x0000FF, 4000);
        rule.SetEnabled(false);
        atts.SetInitialLine(&rule);
    });
    ScriptedDialogs script;
    script.AnswerOK([&script](QWidget& window) {
        // Nothing is changed in the inner dialog, so the values at the end have passed through its
        // controls and back.
        script.AnswerOK([](QWidget& separators) {
            EXPECT_FALSE(Control<QCheckBox>(separators, FootnoteSeparatorsDlg::IDC_SHOW_LINE)->isChecked());
        });
        Control<QPushButton>(window, FootnotesPage::IDC_SEPARATORS)->click();
    });
    FootnotesSheet sheet(nullptr, &doc.Doc(), &doc.Doc().GetTextRoot(), nullptr, true, false);
    ASSERT_EQ(sheet.DoModal(), IDOK);
    // A plain rule went in and a LineAtt has to come out; the cast gives null if the set still
    // holds the plain type.
    const auto* line = dynamic_cast<const LineAtt*>(sheet.GetNoteAtts(0).GetInitialLine());
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->IsEnabled());
    EXPECT_EQ(line->GetGap(), 4000);
    ASSERT_NE(line->GetLineStyle(), nullptr);
    EXPECT_EQ(line->GetLineStyle()->GetWidth(), 1500);
}
