/*
 * Drives the dialog that edits an object's HTML id, both through EditObjectHtmlId on a fixture
 * document and directly. Three of the tests queue an answer in ScriptedDialogs and then call
 * EditObjectHtmlId; the queued callback runs while the dialog is open, and further checks follow
 * once the call has returned. The test of refused ids builds the dialog itself and calls accept,
 * with ScriptedMessageBoxes standing by for the warning. An answer has to be queued before the
 * call that opens the window, because the window is answered inside that call.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "platform/common/VCCmdStack.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "web/export/ui/EditObjectHtmlId.h"
#include "web/export/ui/HtmlObjectIDDlg.h"

namespace {

// Adds the object to a layer of the first page's spread and hands the same pointer back with its
// concrete type, so a caller can create, place and keep an object in one expression. Callers pass
// a fresh object and do not delete it afterwards.
template <typename T> T* Put(DornelDoc& document, T* object)
{
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(object, true);
    return object;
}

// The cast is unchecked. It holds because the scripts that use it answer the one dialog that
// EditObjectHtmlId opens.
HtmlObjectIDDlg& Shown(QWidget& window)
{
    return static_cast<HtmlObjectIDDlg&>(window);
}

} // namespace

// The dialog's choices follow the kind of object: a table has row and cell
// choices, a text frame a column choice, anything else only its own.
TEST(HtmlObjectIDDlgTest, TheTemplateFollowsTheObject)
{
    struct Case
    {
        const char* what;
        std::function<DrawObject*(DornelDoc&)> make;
        UINT templateId;
        std::vector<UINT> choices;
    };
    const Case cases[] = {
        {"a shape", [](DornelDoc& d) -> DrawObject* { return Put(d, new QuickShape); }, HtmlObjectIDDlg::IDD_OBJECT,
         {HtmlObjectIDDlg::IDC_WRITE_OBJECT}},
        {"a text frame", [](DornelDoc& d) -> DrawObject* { return Put(d, new Frame); }, HtmlObjectIDDlg::IDD_TEXT_FRAME,
         {HtmlObjectIDDlg::IDC_WRITE_OBJECT, HtmlObjectIDDlg::IDC_WRITE_COLUMN}},
        {"an HTML frame",
         [](DornelDoc& d) -> DrawObject* {
             // The same class as the text frame above; the story proxy flag alone moves it to the
             // plain object template and takes the column choice away.
             auto* frame = Put(d, new Frame);
             frame->SetStoryProxyFlag(true);
             return frame;
         },
         HtmlObjectIDDlg::IDD_OBJECT, {HtmlObjectIDDlg::IDC_WRITE_OBJECT}},
        {"a table",
         [](DornelDoc& d) -> DrawObject* {
             // The table gets its size and its 2 by 2 cells before it goes into the document, so
             // the layer receives a finished table.
             auto* table = new TableObject;
             table->SetSize(CSize(60000, 30000));
             table->InitTable(&d, 2, 2, false);
             return Put(d, table);
         },
         HtmlObjectIDDlg::IDD_TABLE,
         {HtmlObjectIDDlg::IDC_WRITE_OBJECT, HtmlObjectIDDlg::IDC_WRITE_ROW, HtmlObjectIDDlg::IDC_WRITE_CELL}},
    };
    // Every case is asked for all four ids, so a choice that should be absent is tested too:
    // GetChoice has to return null for it.
    const UINT all[] = {HtmlObjectIDDlg::IDC_WRITE_OBJECT, HtmlObjectIDDlg::IDC_WRITE_COLUMN,
                        HtmlObjectIDDlg::IDC_WRITE_ROW, HtmlObjectIDDlg::IDC_WRITE_CELL};
    for (const Case& c : cases) {
        DocumentFixture fixture;
        DrawObject* object = c.make(fixture.GetDocument());
        ScriptedDialogs script;
        // Runs inside EditObjectHtmlId below. Cancel is enough here, since the test looks at the
        // open dialog and not at what it stores.
        script.AnswerCancel([&](QWidget& window) {
            HtmlObjectIDDlg& dialog = Shown(window);
            EXPECT_EQ(dialog.GetTemplateId(), c.templateId) << c.what;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Object ID")) << c.what;
            for (UINT id : all) {
                const bool wanted = std::find(c.choices.begin(), c.choices.end(), id) != c.choices.end();
                QComboBox* box = dialog.GetChoice(id);
                EXPECT_EQ(box != nullptr, wanted) << c.what << " " << id;
                if (box) {
                    // A failed ASSERT in a lambda leaves only the lambda. It guards the three
                    // itemText calls; the dialog is still answered and the other cases still run.
                    ASSERT_EQ(box->count(), 3);
                    EXPECT_EQ(box->itemText(0), QStringLiteral("Use site default"));
                    EXPECT_EQ(box->itemText(1), QStringLiteral("Yes"));
                    EXPECT_EQ(box->itemText(2), QStringLiteral("No"));
                }
            }
        });
        EditObjectHtmlId(&fixture.GetDocument(), object);
        // Zero answers left proves that the dialog was opened. Without this check a call that
        // showed nothing would skip the callback and pass.
        EXPECT_EQ(script.GetRemaining(), 0) << c.what;
    }
}

// A leading digit, a blank or a forbidden character keeps the dialog open
// with the warning; a valid id, trimmed, closes it.
TEST(HtmlObjectIDDlgTest, InvalidIdsAreRefused)
{
    struct Case
    {
        const char* typed;
        bool accepted;
        // The id expected after trimming; null for refused input, where it is not read.
        const char16_t* stored;
    };
    const Case cases[] = {
        {"1box", false, nullptr},      {"my box", false, nullptr}, {"box<script>", false, nullptr},
        {"  box-1.a_b  ", true, u"box-1.a_b"}, {"Z", true, u"Z"},
    };
    for (const Case& c : cases) {
        DocumentFixture fixture;
        // Declared before the dialog, which is built on a reference to it, and therefore destroyed
        // after it.
        QuickShape shape;
        // The id the object starts with, which the dialog must still report after refusing an
        // input.
        shape.SetObjectID(CString(u"qs_1"));
        HtmlObjectIDDlg dialog(shape, HtmlObjectIDDlg::IDD_OBJECT, false);
        ASSERT_TRUE(dialog.InitDialog());
        dialog.GetIdEdit()->setText(QString::fromUtf8(c.typed));
        ScriptedMessageBoxes boxes;
        // Queued for accepted ids as well, where it stays unused: the empty list of shown ids then
        // proves that no warning came up.
        boxes.Answer(IDOK);
        dialog.accept();
        EXPECT_EQ(dialog.IsEnded(), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(dialog.GetId(), CString(c.stored)) << c.typed;
            EXPECT_TRUE(boxes.GetShownIds().empty()) << c.typed;
        } else {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{HtmlObjectIDDlg::IDS_INVALID_ID}) << c.typed;
            // After the warning the whole typed text is selected, blanks included, so the next
            // keystroke replaces it.
            EXPECT_EQ(dialog.GetIdEdit()->selectedText(), QString::fromUtf8(c.typed)) << c.typed;
            EXPECT_EQ(dialog.GetId(), CString(u"qs_1")) << c.typed;
        }
    }
}

// OK sets the id and the choices as one undo step; Cancel keeps only the id
// the object was given when it had none.
TEST(HtmlObjectIDDlgTest, OkIsOneStepAndCancelKeepsOnlyTheFirstId)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* shape = Put(document, new QuickShape);
    ASSERT_TRUE(shape->GetObjectID().IsEmpty());
    // Counted after Put, so that a step made by adding the shape could not be mistaken for one
    // made by the dialog.
    const int steps = document.GetCmdStack()->UndoSize();
    {
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            // The shape had no id a moment ago, yet the open dialog already shows qs_1: the id is
            // assigned before the user answers.
            EXPECT_EQ(Shown(window).GetIdEdit()->text(), QStringLiteral("qs_1"));
            Shown(window).GetIdEdit()->setText(QStringLiteral("other"));
        });
        EXPECT_FALSE(EditObjectHtmlId(&document, shape));
    }
    EXPECT_EQ(shape->GetObjectID(), CString(u"qs_1"));
    // The first id stays on the shape without an undo step of its own, so undo cannot take it
    // away.
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps);

    // Taken after the cancelled run, so the state that undo must restore has the id qs_1 and not
    // an empty one.
    const std::string before = DocumentDump::DumpDocument(document);
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            Shown(window).GetIdEdit()->setText(QStringLiteral("hero"));
            // Index 2 is the entry No, and the same number 2 is read back from GetWriteIds below.
            Shown(window).GetChoice(HtmlObjectIDDlg::IDC_WRITE_OBJECT)->setCurrentIndex(2);
        });
        EXPECT_TRUE(EditObjectHtmlId(&document, shape));
    }
    EXPECT_EQ(shape->GetObjectID(), CString(u"hero"));
    // Starting at -1 makes an object value that was never filled in differ from the expected 2.
    LONG object = -1, column = -1, row = -1, cell = -1;
    shape->GetWriteIds(object, column, row, cell);
    EXPECT_EQ(object, 2);
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps + 1);
    // One step on the stack holding two changes, the id and the choices, so a single undo reverts
    // both.
    EXPECT_EQ(document.GetCmdStack()->GetUndoStepSize(0), 2);
    DocumentDump::ExpectUndoRedo(document, before, DocumentDump::DumpDocument(document));
}

// An object that has an id keeps it through a cancelled dialog.
TEST(HtmlObjectIDDlgTest, CancelOfAnObjectWithAnIdChangesNothing)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* shape = Put(document, new QuickShape);
    shape->SetObjectID(CString(u"kept"));
    const std::string before = DocumentDump::DumpDocument(document);
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) { Shown(window).GetIdEdit()->setText(QStringLiteral("other")); });
    EXPECT_FALSE(EditObjectHtmlId(&document, shape));
    // Comparing dumps of the whole document also catches a side effect outside the id.
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(document));
}
