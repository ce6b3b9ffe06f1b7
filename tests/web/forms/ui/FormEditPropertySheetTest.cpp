/*
 * Edits a form's text field through the two-page property sheet, first on a field that stands
 * alone, then in a document. A script acts as the user: its action runs inside the modal call,
 * fills in the pages, and the scripted button then closes the sheet. The first tests look at the
 * control the sheet builds; the later ones call Edit and EditInText and check that the document
 * changes by one undo step, or by none after Cancel.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/forms/ui/WebFormEditPropertySheet.h"

TEST(FormEditPropertySheet, BothPagesBuildTheChangedField)
{
    WebFormEditObject field;
    field.SetName(CString(u"old"));
    field.SetMaxLength(5);
    WebFormValidationInfo rules;
    // The message is set so that the test can see it disappear along with its rule.
    rules.SetEmail(true, CString(u"kept?"));
    field.SetValidationInfo(rules);

    WebFormEditPropertySheet sheet;
    sheet.Load(field);
    ScriptedDialogs script;
    script.AnswerOK([&sheet](QWidget&) {
        WebFormEditEditDlg& general = sheet.GetGeneralPage();
        general.GetNameEdit()->setText(QStringLiteral(" who "));
        general.GetInitialEdit()->setText(QStringLiteral("Ann"));
        // An empty maximum length is stored as 0.
        general.GetMaxLengthEdit()->clear();
        general.GetAccessKeyEdit()->setText(QStringLiteral("w"));
        // The validation page is opened before its widgets are used. A failed ASSERT here leaves
        // just this action, not the test, and the checks after Run then report the rest.
        ASSERT_TRUE(sheet.SetActivePage(1));
        WebFormEditValidationDlg& validation = sheet.GetValidationPage();
        // E-mail off: its message goes; a number between 10 and 5 is stored
        // as 5 to 10.
        validation.GetEmailBox()->click();
        // The e-mail and number rules exclude each other. The e-mail rule was loaded as on, so it
        // has to be turned off before the number box can be clicked.
        EXPECT_TRUE(validation.GetNumberBox()->isEnabled());
        validation.GetNumberBox()->click();
        EXPECT_FALSE(validation.GetEmailBox()->isEnabled());
        validation.GetRangeBox()->click();
        validation.GetFromEdit()->setText(QStringLiteral("10"));
        validation.GetToEdit()->setText(QStringLiteral("5"));
        validation.GetNumberMessage()->setText(QStringLiteral("a number"));
        validation.GetCodeEditor()->setPlainText(QStringLiteral("if (form.x) return false;"));
    });
    ASSERT_EQ(sheet.Run(true), IDOK);
    const auto built = sheet.BuildControl();
    EXPECT_EQ(built->GetName(), CString(u"who"));
    EXPECT_EQ(built->GetInitialText(), CString(u"Ann"));
    EXPECT_EQ(built->GetMaxLength(), 0);
    // The key was set as a small w; the field stores it as a capital.
    EXPECT_EQ(built->GetAccessKey(), u'W');
    const WebFormValidationInfo& read = built->GetValidationInfo();
    EXPECT_FALSE(read.GetEmail());
    EXPECT_TRUE(read.GetEmailMsg().IsEmpty());
    EXPECT_TRUE(read.GetNumeric());
    EXPECT_TRUE(read.GetNumericRange());
    EXPECT_EQ(read.GetNumericRangeFrom(), 5);
    EXPECT_EQ(read.GetNumericRangeTo(), 10);
    EXPECT_EQ(read.GetNumericMsg(), CString(u"a number"));
    // The custom code is not part of the validation rules but a code item on the control.
    EXPECT_EQ(*built->GetAnnotationPart().FindAnnotation(WebFormBaseObject::kCustomValidationPlacement),
              CString(u"if (form.x) return false;"));
    // The edited field itself is untouched.
    EXPECT_EQ(field.GetName(), CString(u"old"));
}

TEST(FormEditPropertySheet, AnInvalidNameKeepsTheSheetOpen)
{
    WebFormEditObject field;
    WebFormEditPropertySheet sheet;
    sheet.Load(field);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // The action presses OK itself while the sheet is open. The refused name keeps the sheet
    // running, and the scripted Cancel then ends it, so Run answers IDCANCEL.
    script.AnswerCancel([&sheet](QWidget&) {
        sheet.GetGeneralPage().GetNameEdit()->setText(QStringLiteral("9lives"));
        sheet.PressButton(PSBTN_OK);
        EXPECT_FALSE(sheet.IsEnded());
    });
    EXPECT_EQ(sheet.Run(false), IDCANCEL);
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{WebFormEditEditDlg::IDS_INVALID_NAME}));
}

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentFixture.h"
#include "web/forms/WebFormObject.h"

namespace {
// A form on the first page; answers the layer its controls go on.
Layer* AddFormLayer(DornelDoc& document, const CRect& place)
{
    auto* form = new WebFormObject;
    form->FitToRect(place, false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    // Asks for the form's first layer and adds one just when the form has none, so the caller gets
    // a layer in both cases.
    Layer* layer = form->GetNextLayer(nullptr);
    if (!layer) {
        layer = new Layer;
        form->AppendChild(layer);
    }
    return layer;
}
} // namespace

TEST(FormEditPropertySheet, EditingAFieldInAFormIsOneStep)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Layer* layer = AddFormLayer(document, CRect(0, 0, 150000, 90000));
    auto* field = new WebFormEditObject;
    field->SetName(CString(u"before"));
    layer->AppendChild(field);
    VCCmdStack& stack = *document.GetCmdStack();
    // The document may already have undo steps, so the checks count from here and not from zero.
    const int steps = stack.UndoSize();

    ScriptedDialogs script;
    // Edit makes its own sheet, which the test cannot capture beforehand, so the action gets it
    // from the window passed in.
    script.AnswerOK([](QWidget& window) {
        auto& sheet = static_cast<WebFormEditPropertySheet&>(window);
        // In a form the validation page is offered.
        EXPECT_EQ(sheet.GetPageCount(), 2);
        sheet.GetGeneralPage().GetNameEdit()->setText(QStringLiteral("after"));
    });
    ASSERT_TRUE(WebFormEditPropertySheet::Edit(*field));
    EXPECT_EQ(field->GetName(), CString(u"after"));
    ASSERT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(stack.GetUndoDescription(0, 100), CString(u"Edit Form Edit Box"));
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(field->GetName(), CString(u"before"));

    script.AnswerCancel();
    EXPECT_FALSE(WebFormEditPropertySheet::Edit(*field));
    // The undo above brought the count back to steps, so Cancel must leave it there, not at steps
    // + 1.
    EXPECT_EQ(stack.UndoSize(), steps);
}

#include "web/export/PageTextObjects.h"

TEST(FormEditPropertySheet, EditingAFieldAnchoredInTextReplacesTheGlyphsFieldAsOneStep)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Layer* layer = AddFormLayer(document, CRect(0, 0, 250000, 160000));
    Frame* frame = AddTextFrame(document, 0, CRect(10000, 10000, 200000, 100000), QStringLiteral("Your name"));
    // The helper has already put the frame on the page. It is taken out there before it goes into
    // the form's layer, which is what makes its text part of the form.
    frame->Unlink();
    layer->AppendChild(frame);
    auto* field = new WebFormEditObject;
    field->SetName(CString(u"before"));
    auto* glyph = new GlyphObject(field, &document);
    Story::CStory* story = frame->GetStory(0);
    // Puts the field after "Your", at position 4, with the attributes of the character before it,
    // the r at position 3.
    story->Insert(4, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph), story->GetState(3).GetAttsPtr())});
    VCCmdStack& stack = *document.GetCmdStack();
    const int steps = stack.UndoSize();
    // The edit exchanges the object inside the glyph, so the name is read through the glyph at
    // each call; the field pointer may no longer be the glyph's object.
    auto fieldName = [&] { return static_cast<WebFormEditObject*>(glyph->GetDrawObject())->GetName(); };

    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& sheet = static_cast<WebFormEditPropertySheet&>(window);
        // The text lies in a form, so the validation page is offered.
        EXPECT_EQ(sheet.GetPageCount(), 2);
        sheet.GetGeneralPage().GetNameEdit()->setText(QStringLiteral("after"));
    });
    ASSERT_TRUE(WebFormEditPropertySheet::EditInText(*frame, *glyph));
    EXPECT_EQ(fieldName(), CString(u"after"));
    ASSERT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(stack.GetUndoDescription(0, 100), CString(u"Edit Form Edit Box"));
    // Undo has to put the earlier field back into the same glyph, since the name is read through
    // it.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(fieldName(), CString(u"before"));

    script.AnswerCancel();
    EXPECT_FALSE(WebFormEditPropertySheet::EditInText(*frame, *glyph));
    EXPECT_EQ(stack.UndoSize(), steps);
    EXPECT_EQ(fieldName(), CString(u"before"));
}
