/*
 * Pastes small HTML snippets with hand-written box tables into a new site and checks the form
 * objects that come out: their kinds, names, values, positions and order. Paste runs the import,
 * ObjectsOn finds objects on the start page, and ControlsOf lists what lies inside one form. Box
 * rows name elements by their number in document order, so adding a tag to a snippet shifts the
 * numbers of the elements after it. The last two tests check that a paste is undone in one step
 * and that a form survives saving and reopening.
 */
#include <gtest/gtest.h>

#include "HtmlImportFixture.h"
#include "import/html/WebImportHtml.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/VCCmdStack.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "platform/story/text/CStory.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"

namespace
{
using HtmlImportFixture::NewSite;
using HtmlImportFixture::ObjectsOn;

constexpr unsigned kFormsAndText = HtmlParser::OptionForms | HtmlParser::OptionText;

// Pastes the snippet onto the start page with the boxes given; element 3 is
// the snippet's first element (html, head and body come before it).
void Paste(DornelDoc& document, const char16_t* html, const char* boxes, unsigned options = kFormsAndText)
{
    // In the box table an e row holds element, left, top, width and height in pixels; a t row has
    // one more field after the element, 0 throughout these tests, and then the same four. The
    // ASSERT below ends only this helper when it fails, and the calling test goes on.
    WebImportHtml engine(&document, nullptr, true, document.GetSpread(0));
    engine.SetOptions(options);
    // Relative actions resolve against this address, so send.php ends up in its dir folder.
    engine.SetLocation(u"http://example.com/dir/page.html");
    engine.SetBoxTable(HtmlBoxTable::FromText(boxes));
    ASSERT_EQ(engine.RunFromString(CString(html)), 0);
}

// Keeps a null entry for a child that is not a DrawObject, so the size counts all children of the
// layer and the indexes used in the tests follow their order.
std::vector<DrawObject*> ControlsOf(WebFormObject* form)
{
    std::vector<DrawObject*> controls;
    Layer* layer = form->GetNextLayer(nullptr);
    for (Tree* node = layer ? layer->GetFirstChild() : nullptr; node; node = node->GetNextSibling())
        controls.push_back(dynamic_cast<DrawObject*>(node));
    return controls;
}

struct InputCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    const char16_t* html;
    // Also picks the branch of checks in the test; a kind without a branch there would have only
    // its place, id and lack of form data checked.
    const char* kind;  // empty: no control
    const char* text;  // the value, or the button's label
};

// Rows that expect a control carry id=i, since the test compares the id for each of them. A submit
// or reset button without a value is expected to get a default label.
const InputCase kInputs[] = {
    {"Text", u"<input name=n id=i value='first text'>", "edit", "first text"},
    {"Checkbox", u"<input type=checkbox name=n id=i value=yes>", "checkbox", "yes"},
    {"Radio", u"<input type=radio name=n id=i value=b>", "radio", "b"},
    {"SubmitWithoutValue", u"<input type=submit id=i>", "submit", "Submit Button"},
    {"SubmitWithValue", u"<input type=submit id=i value=Send>", "submit", "Send"},
    {"ResetWithoutValue", u"<input type=reset id=i>", "reset", "Reset Button"},
    {"File", u"<input type=file name=n id=i>", "file", ""},
    {"Hidden", u"<input type=hidden name=n value=v>", "", ""},
    {"Password", u"<input type=password name=n>", "", ""},
    {"Image", u"<input type=image src=b.png name=n>", "", ""},
};

class InputKinds : public ::testing::TestWithParam<InputCase>
{
};

// Outside any form a control stands on the page by itself.
TEST_P(InputKinds, EachTypeGivesItsControlOnThePage)
{
    auto document = NewSite();
    Paste(*document, GetParam().html, "e\t3\t40\t30\t120\t22\n");
    Spread* spread = document->GetSpread(0);
    EXPECT_TRUE(ObjectsOn<WebFormObject>(spread).empty());
    // Asks for the base class, so a control of the wrong kind is found as well, and none goes
    // unseen where no control is expected.
    std::vector<WebFormBaseObject*> controls = ObjectsOn<WebFormBaseObject>(spread);
    const std::string kind = GetParam().kind;
    if (kind.empty()) {
        EXPECT_TRUE(controls.empty());
        return;
    }
    ASSERT_EQ(controls.size(), 1u);
    WebFormBaseObject* control = controls[0];
    EXPECT_EQ(control->GetObjectID(), CString(u"i"));
    // One pixel is 750 document units: 40 pixels give 30000 and 30 give 22500.
    EXPECT_EQ(control->GetTransform().GetDx(), 40 * 750);
    EXPECT_EQ(control->GetTransform().GetDy(), 30 * 750);
    // Outside a form a control has no part in one.
    EXPECT_TRUE(!control->GetWebFormObjectInfo(false) || control->GetWebFormObjectInfo(false)->IsEmpty());
    const CString text(QString::fromUtf8(GetParam().text));
    if (kind == "edit") {
        auto* edit = dynamic_cast<WebFormEditObject*>(control);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->GetName(), CString(u"n"));
        EXPECT_EQ(edit->GetInitialText(), text);
    } else if (kind == "checkbox") {
        auto* check = dynamic_cast<WebFormCheckboxObject*>(control);
        ASSERT_TRUE(check);
        EXPECT_EQ(check->GetName(), CString(u"n"));
        EXPECT_EQ(check->GetValue(), text);
    } else if (kind == "radio") {
        auto* radio = dynamic_cast<WebFormRadioObject*>(control);
        ASSERT_TRUE(radio);
        EXPECT_EQ(radio->GetValue(), text);
    } else if (kind == "submit" || kind == "reset") {
        auto* button = dynamic_cast<WebFormButtonObject*>(control);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->GetButtonType(), kind == "submit" ? WebFormButtonType::Submit : WebFormButtonType::Reset);
        EXPECT_EQ(button->GetButtonLabel(), text);
    } else if (kind == "file") {
        ASSERT_TRUE(dynamic_cast<WebFormFileObject*>(control));
        EXPECT_EQ(control->GetName(), CString(u"n"));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputKinds, ::testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebImportHtmlForms, AFormHoldsItsControlsAndLabelsWhereThePageHadThem)
{
    auto document = NewSite();
    // p 3, form 4, label 5, input 6, select 7, option 8, optgroup 9,
    // option 10, textarea 11, hidden input 12, checkbox 13.
    Paste(*document,
          u"<p>Before</p><form name=f action='send.php' enctype='multipart/form-data'>"
          u"<label>Name</label><input name=n id=nid>"
          u"<select name=s id=sid class=k style='color:red'><option>x<optgroup label=G>"
          u"<option value=2 selected>y</optgroup></select>"
          u"<textarea name=t>hi\nthere</textarea><input type=hidden name=h value=v>"
          u"<input type=checkbox name=c value=on></form>",
          "e\t3\t8\t8\t300\t20\n"
          "t\t3\t0\t8\t8\t50\t20\n"
          "e\t5\t30\t40\t40\t20\n"
          "t\t5\t0\t30\t40\t40\t20\n"
          "e\t6\t80\t40\t120\t22\n"
          "e\t7\t200\t40\t100\t22\n"
          "e\t11\t30\t70\t200\t60\n"
          "e\t13\t240\t70\t15\t15\n");
    Spread* spread = document->GetSpread(0);
    std::vector<WebFormObject*> forms = ObjectsOn<WebFormObject>(spread);
    ASSERT_EQ(forms.size(), 1u);
    WebFormObject* form = forms[0];
    EXPECT_EQ(form->GetFormName(), CString(u"f"));
    EXPECT_EQ(form->GetAction(), CString(u"http://example.com/dir/send.php"));
    EXPECT_EQ(form->GetEncoding(), CString(u"multipart/form-data"));
    EXPECT_EQ(form->GetSubmitType(), WebFormSubmitType::RemoteScript);
    // The controls' bounds, 10 pixels more on every side.
    EXPECT_EQ(form->GetTransform().GetDx(), 20 * 750);
    EXPECT_EQ(form->GetTransform().GetDy(), 30 * 750);
    // The boxes reach from 30 to 300 across (the list, 200 + 100) and from 40 to 130 down (the
    // text area, 70 + 60). With the margin that makes 20 to 310 and 30 to 140.
    EXPECT_EQ(form->GetSize().cx, (310 - 20) * 750);
    EXPECT_EQ(form->GetSize().cy, (140 - 30) * 750);

    // Only the paragraph before the form is text on the page.
    std::vector<Frame*> frames = ObjectsOn<Frame>(spread);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->GetStory(0)->GetText(), CString(u"Before\n"));

    std::vector<DrawObject*> controls = ControlsOf(form);
    // The label counts as one of the five; the hidden field leaves no object.
    ASSERT_EQ(controls.size(), 5u);
    auto* label = dynamic_cast<Frame*>(controls[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetStory(0)->GetText(), CString(u"Name"));
    ASSERT_TRUE(label->GetWebFormObjectInfo(false));
    EXPECT_TRUE(label->GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
    // This number and the flag above set the label apart: the controls further down have 17 and no
    // flag.
    EXPECT_EQ(label->GetWebFormObjectInfo(false)->GetECommType(), 18);
    // Placed relative to the form's corner.
    EXPECT_EQ(label->GetLocalTransform().GetDx(), (30 - 20) * 750);

    auto* edit = dynamic_cast<WebFormEditObject*>(controls[1]);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetName(), CString(u"n"));
    EXPECT_EQ(edit->GetObjectID(), CString(u"nid"));
    EXPECT_EQ(edit->GetLocalTransform().GetDx(), (80 - 20) * 750);
    EXPECT_EQ(edit->GetLocalTransform().GetDy(), (40 - 30) * 750);

    auto* select = dynamic_cast<WebFormComboboxObject*>(controls[2]);
    ASSERT_TRUE(select);
    EXPECT_EQ(select->GetName(), CString(u"s"));
    const WebFormComboItemArray& items = select->GetItems();
    ASSERT_EQ(items.size(), 3u);
    // Groups and options share one flat list: x stands before the group, G is an entry itself, and
    // y follows it as a grouped option.
    EXPECT_EQ(items[0].m_Type, WebFormComboItem::ItemType::TopLevelOption);
    EXPECT_EQ(items[0].m_strName, CString(u"x"));
    EXPECT_EQ(items[1].m_Type, WebFormComboItem::ItemType::Group);
    EXPECT_EQ(items[1].m_strName, CString(u"G"));
    EXPECT_EQ(items[2].m_Type, WebFormComboItem::ItemType::GroupedOption);
    EXPECT_EQ(items[2].m_strValue, CString(u"2"));
    EXPECT_TRUE(items[2].m_bSelected);
    const CString* code = select->GetAnnotationPart().FindAnnotation(WebFormComboboxObject::kOptionCodePlacement);
    ASSERT_TRUE(code);
    // The list's class and style are kept as text for its tag, with double quotes in place of the
    // snippet's single ones. Its name and id are not part of this text.
    EXPECT_EQ(*code, CString(u"class=\"k\" style=\"color:red\""));

    auto* area = dynamic_cast<WebFormTextAreaObject*>(controls[3]);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->GetName(), CString(u"t"));
    // A line break in a text area comes out as CR LF, here from a lone LF.
    EXPECT_EQ(area->GetInitialText(), CString(u"hi\r\nthere"));

    auto* check = dynamic_cast<WebFormCheckboxObject*>(controls[4]);
    ASSERT_TRUE(check);
    // Controls count from 0 in page order; labels count on their own.
    int index = 0;
    // The hidden field takes no index: edit field, list, text area and checkbox get 0, 1, 2 and 3.
    for (DrawObject* control : {controls[1], controls[2], controls[3], controls[4]}) {
        const WebFormObjectInfo* info = control->GetWebFormObjectInfo(false);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->GetECommType(), 17);
        EXPECT_EQ(info->GetItemIndex(), index++);
        EXPECT_FALSE(info->GetLabelNextWebFormItem());
    }
}

struct EmptyFormCase
{
    const char* name;
    const char16_t* html;
};

class FormsThatLeaveNothing : public ::testing::TestWithParam<EmptyFormCase>
{
};

TEST_P(FormsThatLeaveNothing, AFormWithoutControlsOrLabelsIsDropped)
{
    auto document = NewSite();
    // The form has a box of its own, 300 by 100, so it is the lack of controls and not of a place
    // that leaves it out.
    Paste(*document, GetParam().html, "e\t3\t10\t10\t300\t100\n");
    Spread* spread = document->GetSpread(0);
    // Only forms and controls are looked for; what becomes of the loose text in the third case is
    // not checked.
    EXPECT_TRUE(ObjectsOn<WebFormObject>(spread).empty());
    EXPECT_TRUE(ObjectsOn<WebFormBaseObject>(spread).empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, FormsThatLeaveNothing,
                         ::testing::Values(EmptyFormCase{"Empty", u"<form name=e action=x.php></form>"},
                                           EmptyFormCase{"OnlyHiddenValues", u"<form><input type=hidden name=h value=v>"
                                                                              u"<input type=password name=p></form>"},
                                           EmptyFormCase{"OnlyText", u"<form>just text</form>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebImportHtmlForms, AMailAddressActionSubmitsByMail)
{
    auto document = NewSite();
    Paste(*document, u"<form action='mailto:me@example.com'><input name=n></form>", "e\t4\t10\t10\t100\t22\n");
    std::vector<WebFormObject*> forms = ObjectsOn<WebFormObject>(document->GetSpread(0));
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0]->GetSubmitType(), WebFormSubmitType::Email);
}

TEST(WebImportHtmlForms, WithoutTheFormsOptionControlsAreLeftOutAndTextAreaTextWithThem)
{
    auto document = NewSite();
    // The text area is element 5 and has a text row, so its content could be taken for page text.
    // The single frame expected below holds the paragraph's text and nothing of the text area's.
    Paste(*document, u"<form><input name=n><textarea name=t>inside</textarea></form><p>after</p>",
          "e\t4\t10\t10\t100\t22\ne\t5\t10\t40\t100\t40\nt\t5\t0\t10\t40\t50\t20\n"
          "e\t6\t10\t90\t100\t20\nt\t6\t0\t10\t90\t50\t20\n",
          HtmlParser::OptionText);
    Spread* spread = document->GetSpread(0);
    EXPECT_TRUE(ObjectsOn<WebFormObject>(spread).empty());
    EXPECT_TRUE(ObjectsOn<WebFormBaseObject>(spread).empty());
    std::vector<Frame*> frames = ObjectsOn<Frame>(spread);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->GetStory(0)->GetText(), CString(u"after\n"));
}

TEST(WebImportHtmlForms, AStandaloneListAndTextAreaArePlacedOnThePage)
{
    auto document = NewSite();
    // The option is element 4 and has no row, which makes the text area element 5.
    Paste(*document, u"<select name=s><option value=1>One</select><textarea name=t>a\r\nb</textarea>",
          "e\t3\t10\t10\t100\t22\ne\t5\t10\t40\t100\t40\n");
    Spread* spread = document->GetSpread(0);
    std::vector<WebFormComboboxObject*> lists = ObjectsOn<WebFormComboboxObject>(spread);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->GetItems().size(), 1u);
    EXPECT_EQ(lists[0]->GetItems()[0].m_strName, CString(u"One"));
    // No class and no style: nothing inside the tag.
    const CString* code = lists[0]->GetAnnotationPart().FindAnnotation(WebFormComboboxObject::kOptionCodePlacement);
    EXPECT_TRUE(!code || code->IsEmpty());
    std::vector<WebFormTextAreaObject*> areas = ObjectsOn<WebFormTextAreaObject>(spread);
    ASSERT_EQ(areas.size(), 1u);
    // A CR LF already in the source stays one break and gains no second CR.
    EXPECT_EQ(areas[0]->GetInitialText(), CString(u"a\r\nb"));
    EXPECT_TRUE(ObjectsOn<Frame>(spread).empty());
}

// The parser decodes &quot; to a plain quote, so the class really is a" onfocus="go(). Written
// back like that, the quote would close the attribute and make onfocus one of its own, so it has
// to be encoded again. The angle bracket may stay, since it does not end a quoted value.
TEST(WebImportHtmlForms, AListsClassCannotEndItsAttribute)
{
    auto document = NewSite();
    Paste(*document, u"<select class='a&quot; onfocus=&quot;go()' style='x&quot;>'><option>o</select>",
          "e\t3\t10\t10\t100\t22\n");
    std::vector<WebFormComboboxObject*> lists = ObjectsOn<WebFormComboboxObject>(document->GetSpread(0));
    ASSERT_EQ(lists.size(), 1u);
    const CString* code = lists[0]->GetAnnotationPart().FindAnnotation(WebFormComboboxObject::kOptionCodePlacement);
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, CString(u"class=\"a&quot; onfocus=&quot;go()\" style=\"x&quot;>\""));
}

TEST(WebImportHtmlForms, APastedFormIsUndoneWithThePaste)
{
    auto document = NewSite();
    // Taken before the paste, as the state that the undo has to bring back.
    const std::string before = DocumentDump::DumpDocument(*document);
    // Form 3, label 4, input 5, list 6, option 7, and the submit button 8 outside the form.
    Paste(*document, u"<form name=f><label>L <input name=n></label><select name=s><option>o</select></form>"
                     u"<input type=submit>",
          "e\t4\t10\t10\t100\t22\nt\t4\t0\t10\t10\t10\t20\ne\t5\t30\t10\t100\t22\n"
          "e\t6\t10\t40\t100\t22\ne\t8\t10\t80\t60\t22\n");
    // Makes sure the paste added something; otherwise an undo that did nothing would show no
    // difference either.
    ASSERT_EQ(ObjectsOn<WebFormObject>(document->GetSpread(0)).size(), 1u);
    ASSERT_EQ(ObjectsOn<WebFormButtonObject>(document->GetSpread(0)).size(), 1u);
    VCCmdStack* stack = document->GetCmdStack();
    EXPECT_EQ(stack->GetUndoDescription(0, 100), CString(u"Paste HTML"));
    // One undo has to remove both the form and the button that stands outside it.
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(DocumentDump::Difference(before, DocumentDump::DumpDocument(*document)), "");
}
// A site saved with an imported form opens again with the form, its
// controls and its label frames as they were.
TEST(WebImportHtmlForms, AnImportedFormIsKeptWhenTheSiteIsSavedAndOpened)
{
    // Declared first and so destroyed last, after both documents, one of which is opened from a
    // file in this folder.
    TempDir dir;
    auto document = NewSite();
    // Form 3, label 4, input 5, list 6, its option, group and grouped option 7 to 9, text area 10,
    // checkbox 11, submit button 12.
    Paste(*document,
          u"<form name=f action='send.php'><label>Name</label><input name=n value=v>"
          u"<select name=s class=k><option>x<optgroup label=G><option value=2 selected>y</optgroup></select>"
          u"<textarea name=t>hi</textarea><input type=checkbox name=c value=on><input type=submit></form>",
          "e\t4\t30\t40\t40\t20\nt\t4\t0\t30\t40\t40\t20\ne\t5\t80\t40\t120\t22\n"
          "e\t6\t200\t40\t100\t22\ne\t10\t30\t70\t200\t60\ne\t11\t240\t70\t15\t15\n"
          "e\t12\t260\t70\t80\t22\n");
    const QString path = dir.File(QStringLiteral("imported.tsy"));
    ASSERT_TRUE(document->SavePackageFile(CString(path)));
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(path)));
    ASSERT_GT(reopened.GetSpreadCount(), 0);
    std::vector<WebFormObject*> forms = ObjectsOn<WebFormObject>(reopened.GetSpread(0));
    ASSERT_EQ(forms.size(), 1u);
    std::vector<DrawObject*> controls = ControlsOf(forms[0]);
    ASSERT_EQ(controls.size(), 6u);
    auto* label = dynamic_cast<Frame*>(controls[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetStory(0)->GetText(), CString(u"Name"));
    EXPECT_EQ(forms[0]->GetFormName(), CString(u"f"));
    // The action was made absolute by the import, and it must come back from the file in that
    // form.
    EXPECT_EQ(forms[0]->GetAction(), CString(u"http://example.com/dir/send.php"));
    // The controls and label frames as they were made (a reopened form and
    // its layer gain defaults of their own, which the import does not set).
    std::vector<DrawObject*> made = ControlsOf(ObjectsOn<WebFormObject>(document->GetSpread(0)).front());
    ASSERT_EQ(made.size(), controls.size());
    // Pairs go by position, so a changed order fails as well as a changed control.
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, DocumentDump::DumpTree(*made[i]), DocumentDump::DumpTree(*controls[i]));
}
} // namespace
