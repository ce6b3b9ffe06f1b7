// The caption format dialog: placeholders as one character in the format
// box, the preview for an example picture, the tag box and the caption
// mode kept for the run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "gallery/albums/CImageTagList.h"
#include "gallery/ui/dialogs/CGalleryTagDlg.h"
#include "gallery/ui/dialogs/CTagFormatCombo.h"
#include "platform/ui/services/DialogService.h"

namespace {

// Sends the key straight to the edit with sendEvent, which returns once the event is handled, so
// text and caret can be read on the next line. The event stays owned here and lives on the stack;
// postEvent would need a heap event.
void Press(QLineEdit& edit, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&edit, &press);
}

TEST(TagFormatCombo, APlaceholderIsOneCharacterToTheCaretAndTheDeletingKeys)
{
    const QString format = QStringLiteral("Hi <|Exif.Image.XPTitle|>!");
    // "Hi " takes indexes 0 to 2, so the placeholder opens at 3. It is 22 characters long, which
    // puts the "!" at 25, and both indexes are caret places just outside it.
    const int open = 3;
    const int past = int(format.indexOf(u'!'));
    struct Case
    {
        int caret;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString typed;
        QString text;
        int caretAfter;
        const char* what;
    };
    // The rows cover both directions, a plain letter, the two ends of the text, and two keys that
    // must change nothing. The bar is part of the placeholder's own delimiters, and with the caret
    // at 3 typing one leaves text and caret as they were.
    for (const Case& c : {
             Case{past, Qt::Key_Backspace, {}, {}, QStringLiteral("Hi !"), open, "Backspace after it"},
             Case{open, Qt::Key_Delete, {}, {}, QStringLiteral("Hi !"), open, "Delete before it"},
             Case{past, Qt::Key_Left, {}, {}, format, open, "Left over it"},
             Case{open, Qt::Key_Right, {}, {}, format, past, "Right over it"},
             Case{2,
                  Qt::Key_Backspace,
                  {},
                  {},
                  QStringLiteral("H <|Exif.Image.XPTitle|>!"),
                  1,
                  "Backspace of a letter"},
             Case{0, Qt::Key_Left, {}, {}, format, 0, "Left at the start"},
             Case{int(format.size()), Qt::Key_Right, {}, {}, format, int(format.size()), "Right at the end"},
             Case{open, Qt::Key_Bar, {}, QStringLiteral("|"), format, open, "a typed bar"},
             Case{open, Qt::Key_Return, {}, QStringLiteral("\r"), format, open, "Enter"},
         }) {
        // A new combo for every row keeps the text and caret of one case out of the next.
        CTagFormatCombo combo;
        combo.setEditText(format);
        QLineEdit& edit = *combo.lineEdit();
        // The caret is placed after the text, because setting a line edit's text moves the cursor
        // to its end.
        edit.setCursorPosition(c.caret);
        Press(edit, c.key, c.modifiers, c.typed);
        EXPECT_EQ(edit.text(), c.text) << c.what;
        EXPECT_EQ(edit.cursorPosition(), c.caretAfter) << c.what;
    }
}

TEST(TagFormatCombo, ShiftExtendsOverAWholePlaceholderAndDeleteTakesTheSelection)
{
    CTagFormatCombo combo;
    combo.setEditText(QStringLiteral("a<|k|>b"));
    QLineEdit& edit = *combo.lineEdit();
    // Left goes from 1 to 0 over the "a" and Right comes back to 1. Shift+Right then selects the
    // five characters of the placeholder in one step.
    edit.setCursorPosition(1);
    Press(edit, Qt::Key_Left);
    Press(edit, Qt::Key_Right);
    Press(edit, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("<|k|>"));
    Press(edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));

    // A selection ending inside a placeholder is snapped past it.
    combo.setEditText(QStringLiteral("a<|k|>b"));
    // Three characters from 0 cover "a<|" and end at 3, inside the placeholder that runs from 1 to
    // 6. Backspace must take the text up to 6, leaving "b".
    edit.setSelection(0, 3);
    Press(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("b"));
}

TEST(GalleryTagDlg, ThePreviewExpandsTheExamplesTags)
{
    CImageTagList tags;
    tags.Add(u"Exif.Image.XPTitle", u"Beach");
    // The same key is added twice, with empty values, so that the count below shows whether the
    // tag box merges repeated keys.
    tags.Add(u"xmp", u"");
    tags.Add(u"xmp", u"");
    CImageTagList none;
    // With the empty list the placeholder expands to nothing, while the text around it, trailing
    // space included, stays.
    for (auto [list, expected] :
         {std::pair{&tags, QStringLiteral("Taken: Beach")}, std::pair{&none, QStringLiteral("Taken: ")}}) {
        CGalleryTagDlg dialog(list);
        // Called by hand because the dialog is not run modally here. The preview is then read
        // right after the text is set, so it has to follow the edit with no further call.
        dialog.InitDialog();
        dialog.GetFormatBox()->setEditText(QStringLiteral("Taken: <|Exif.Image.XPTitle|>"));
        EXPECT_EQ(dialog.GetPreview()->text(), expected);
    }
    CGalleryTagDlg dialog(&tags);
    dialog.InitDialog();
    QComboBox& box = *dialog.GetTagBox();
    EXPECT_EQ(box.count(), 14) << "the 13 standard keys, the example's title among them, and xmp once";
    // An entry with a value reads as key and value in brackets. findText matches the whole text by
    // default, so the next check proves that the bare key is not listed beside it.
    EXPECT_GE(box.findText(QStringLiteral("Exif.Image.XPTitle (Beach)")), 0);
    EXPECT_LT(box.findText(QStringLiteral("Exif.Image.XPTitle")), 0);
    for (int entry = 1; entry < box.count(); ++entry)
        EXPECT_LE(box.itemText(entry - 1).compare(box.itemText(entry), Qt::CaseInsensitive), 0);
}

TEST(GalleryTagDlg, AddTagInsertsAtTheCaretAndTheModeLastsForTheRun)
{
    // The mode is shared by all dialogs of the process, so it is set to 1 here and again at the
    // end, to keep this test independent of the order in which tests run.
    CGalleryTagDlg::RunCaptionMode() = 1;
    {
        CGalleryTagDlg dialog(nullptr);
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget&) {
            EXPECT_TRUE(dialog.GetModeButton(1)->isChecked()) << "a run starts with Add to end";
            // There are two spaces after "On", and caret 3 lies between them, so the inserted
            // placeholder ends up with one space on either side.
            dialog.GetFormatBox()->setEditText(QStringLiteral("On  day"));
            dialog.GetFormatBox()->lineEdit()->setCursorPosition(3);
            // The lookup goes by the item's data, which holds the bare key, as the visible text
            // may carry a value too.
            dialog.GetTagBox()->setCurrentIndex(
                dialog.GetTagBox()->findData(QStringLiteral("Iptc.Application2.Headline")));
            dialog.OnAddTag();
            dialog.GetModeButton(2)->setChecked(true);
        });
        ASSERT_EQ(DialogService::RunModal(dialog), IDOK);
        CString format;
        // Starts at -1, so a result that was not written would show up in the check for 2.
        int mode = -1;
        dialog.GetResult(format, mode);
        EXPECT_EQ(format.ToQString(), QStringLiteral("On <|Iptc.Application2.Headline|> day"));
        EXPECT_EQ(mode, 2);
    }
    // The first dialog is already destroyed, so the mode and format seen here must come from what
    // outlived it.
    CGalleryTagDlg next(nullptr);
    next.InitDialog();
    EXPECT_TRUE(next.GetModeButton(2)->isChecked());
    EXPECT_EQ(next.GetFormatBox()->currentText(), QStringLiteral("On <|Iptc.Application2.Headline|> day"))
        << "the last format comes back from the history";
    CGalleryTagDlg::RunCaptionMode() = 1;
}

} // namespace
