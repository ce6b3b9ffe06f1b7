/*
 * Builds web forms in a test document, exports them through an HTMLExportVisitor and compares the
 * HTML and script that come out. The path is the same throughout: a TextExportFixture supplies the
 * document, AddForm puts a form with an optional control on page 0, and form->Accept sends the
 * visitor over it. The markup then stands in page.body.Text and the check functions in
 * page.head.Text, so settings have to be made before Accept and the texts read after it. WritePage
 * finally gives a page file for the HTML 4.01 validator.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

#include "model/Layer.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "model/Spread.h"
#include "document/text/ObjectMoveQueue.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/PageTextObjects.h"
#include "web/export/TextExportFixture.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"

namespace {

// Document units in one pixel: a width of 400 pixels is 400 * 750 = 300000 units, and a shift of
// 15000 units is 15000 / 750 = 20 pixels. The bare coordinates further down are in the same units.
constexpr LONG kPixel = 750;

// A form of 400 by 300 pixels at (75, 75) on page 0 holding the control.
WebFormObject* AddForm(DornelDoc& document, WebFormBaseObject* control)
{
    auto* form = new WebFormObject;
    form->FitToRect(CRect(75000, 75000, 75000 + 400 * kPixel, 75000 + 300 * kPixel), false);
    // The form joins the document before its layer and control are attached. The tests delete none
    // of these objects: they are handed to the tree here and in the AppendChild calls.
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    // Asks for the form's first layer and makes one if there is none. Tests that add more objects
    // later call GetNextLayer(nullptr) again without a null check, so they rely on this step.
    Layer* layer = form->GetNextLayer(nullptr);
    if (!layer) {
        layer = new Layer;
        form->AppendChild(layer);
    }
    // A null control leaves the form with an empty layer, which is enough for tests that look at
    // the form element alone.
    if (control) {
        control->SetTransform(V2DLtTranslate(15000, 15000));
        layer->AppendChild(control);
    }
    return form;
}

WebFormComboboxObject::Item Entry(WebFormComboboxObject::ItemType type, const char16_t* name, const char16_t* value,
                                  bool selected = false)
{
    WebFormComboboxObject::Item item;
    item.m_Type = type;
    item.m_strName = CString(name);
    item.m_strValue = CString(value);
    item.m_bSelected = selected;
    return item;
}

} // namespace

// Each row's expected text is a whole element with its line end, so an extra attribute or a
// changed attribute order fails the row.
TEST(FormMarkup, EachControlWritesItsElement)
{
    using Type = WebFormComboboxObject::ItemType;
    struct Case
    {
        const char* what;
        // A function and not a ready object, so that the control is created inside the loop, after
        // the fixture of its own page.
        std::function<WebFormBaseObject*()> make;
        // Null for the file field: its size attribute depends on a measured text width, so the
        // loop works out the expected element.
        const char16_t* element;
    };
    const Case cases[] = {
        {"text field",
         [] {
             auto* c = new WebFormEditObject;
             c->SetName(CString(u"who"));
             // The quotes and angle brackets have to come out as &quot;, &lt; and &gt;. A bare
             // quote would end the value attribute right after "Ann ".
             c->SetInitialText(CString(u"Ann \"A\" <b>"));
             c->SetMaxLength(20);
             return c;
         },
         u"<input type=\"text\" name=\"who\" size=\"4\" style=\"width:50px;\" maxlength=\"20\" "
         u"value=\"Ann &quot;A&quot; &lt;b&gt;\">\r\n"},
        {"password typed as is",
         [] {
             auto* c = new WebFormEditObject;
             c->SetName(CString(u"pw"));
             c->SetPassword(true);
             // With this set, the typed entity &amp; goes out as it is and not as &amp;amp;. The
             // quotes are still written as &quot;, because a bare one would end the attribute.
             c->SetNoTranslation(true);
             c->SetInitialText(CString(u"&amp; \"q\""));
             c->SetAccessKey(u'p');
             return c;
         },
         u"<input type=\"password\" name=\"pw\" size=\"4\" style=\"width:50px;\" value=\"&amp; &quot;q&quot;\" "
         u"accesskey=\"p\">\r\n"},
        {"submit button",
         [] {
             auto* c = new WebFormButtonObject;
             c->SetButtonType(WebFormButtonType::Submit);
             c->SetButtonLabel(CString(u"Send"));
             return c;
         },
         u"<input type=\"submit\" value=\"Send\">\r\n"},
        {"check box without value",
         [] {
             auto* c = new WebFormCheckboxObject;
             c->SetName(CString(u"ok"));
             c->SetCheck(true);
             return c;
         },
         u"<input type=\"checkbox\" name=\"ok\" checked>\r\n"},
        {"radio button with quoted value",
         [] {
             auto* c = new WebFormRadioObject;
             c->SetName(CString(u"g"));
             c->SetValue(CString(u"a\"b"));
             // The radio button is expected to write the key 'r' as "R" under an upper-case
             // attribute name, while the password field writes its 'p' unchanged. The comparison
             // is case-sensitive, so the expected texts keep these differences.
             c->SetAccessKey(u'r');
             c->SetDisabled(true);
             return c;
         },
         u"<input type=\"radio\" name=\"g\" VALUE=\"a&quot;b\" disabled ACCESSKEY=\"R\">\r\n"},
        {"text area",
         [] {
             auto* c = new WebFormTextAreaObject;
             c->SetName(CString(u"t"));
             // Written as it is, this text would close the element and start a script. With its
             // brackets escaped it stays content, and the last </textarea> is the element's own.
             c->SetInitialText(CString(u"</textarea><script>"));
             return c;
         },
         u"<textarea rows=\"2\" cols=\"10\" name=\"t\" style=\"height:100%; width:100px;\">"
         u"&lt;/textarea&gt;&lt;script&gt;</textarea>\r\n"},
        {"file field",
         [] {
             auto* c = new WebFormFileObject;
             c->SetName(CString(u"f"));
             return c;
         },
         nullptr},
        {"grouped list",
         [] {
             auto* c = new WebFormComboboxObject;
             c->SetName(CString(u"pick"));
             // Multiple selection also changes the posted name: "pick" is written as "pick[]".
             c->SetMultiple(true);
             WebFormComboboxObject::WebFormComboItemArray items;
             // A grouped option before the first group stands on its own, without an optgroup. The
             // group entry then opens one, and the top-level option closes it, so </optgroup>
             // comes between the values 1 and 2. Spaces in the names become &nbsp;.
             items.push_back(Entry(Type::GroupedOption, u"Loose", u"0"));
             items.push_back(Entry(Type::Group, u"Fruit bowl", u""));
             items.push_back(Entry(Type::GroupedOption, u"Apple pie", u"1", true));
             items.push_back(Entry(Type::TopLevelOption, u"Other", u"2"));
             c->SetItems(items);
             return c;
         },
         u"<select name=\"pick[]\" size=\"1\" multiple>\r\n<option value=\"0\">Loose</option>\r\n"
         u"<optgroup label=\"Fruit&nbsp;bowl\">\r\n<option value=\"1\" selected>Apple&nbsp;pie</option>\r\n"
         u"</optgroup>\r\n<option value=\"2\">Other</option>\r\n</select>\r\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A fresh page for each row, so that markup left by one control can't satisfy the check of
        // the next.
        TextExportFixture page;
        WebFormBaseObject* control = test.make();
        WebFormObject* form = AddForm(page.fixture.GetDocument(), control);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // Lines without their indentation.
        QString body = page.body.Text;
        // Removes the spaces that follow a line break, so the expected texts don't depend on how
        // deep the element is nested. Spaces within a line stay.
        body.replace(QRegularExpression(QStringLiteral("\r\n +")), QStringLiteral("\r\n"));
        // The file field is 300 wide; what the measured button text and the two fixed amounts
        // leave is divided by 6. A text 60 wide would give (300 - 60 - 26 - 25) / 6 = 189 / 6,
        // which integer division makes 31.
        if (test.element)
            EXPECT_TRUE(body.contains(QString::fromUtf16(test.element))) << body.toStdString();
        else
            EXPECT_TRUE(body.contains(QStringLiteral("<input type=\"file\" name=\"f\" size=\"%1\" style=\"width:300px;\">\r\n").arg((300 - WebFormBaseObject::MeasureControlText(CString(u"Browse...")) - 26 - 25) / 6))) << body.toStdString();
        // What a form with no settings of its own writes: an empty action, the post method and the
        // _self target.
        EXPECT_TRUE(body.contains(QStringLiteral("<form action=\"\" method=\"post\" target=\"_self\" style=\"margin:0px;\">\r\n")))
            << body.toStdString();
        EXPECT_TRUE(body.trimmed().endsWith(QStringLiteral("</form>"))) << body.toStdString();
        // No checks, no script.
        EXPECT_FALSE(page.head.Text.contains(QStringLiteral("function "))) << page.head.Text.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("control.html"))));
    }
}

TEST(FormMarkup, TheFormCarriesItsSettingsHiddenValuesAndChecks)
{
    TextExportFixture page;
    auto* field = new WebFormEditObject;
    // The apostrophe would end a script string that looks the field up by name, as in ['mail'x'].
    // The check further down makes sure that this unescaped spelling is not in the script.
    field->SetName(CString(u"mail'x"));
    WebFormValidationInfo rules;
    // The quote and the backslash could break the string literal that holds the message. The
    // closing tag could end the whole script, because an HTML parser looks for it without regard
    // to script strings.
    rules.SetNonEmpty(true, CString(u"Say \"hi\" \\ </script>"));
    // An empty message asks for the default one, which is expected below as "The email address is
    // invalid".
    rules.SetEmail(true, CString());
    field->SetValidationInfo(rules);
    WebFormObject* form = AddForm(page.fixture.GetDocument(), field);
    form->SetFormName(CString(u"contact"));
    form->SetSubmitType(WebFormSubmitType::Email);
    // The action is a bare address; with the Email submit type the form element is expected to
    // carry it with "mailto:" in front. Likewise the New target becomes "_blank".
    form->SetAction(CString(u"me@example.org"));
    form->SetEncoding(CString(u"text/plain"));
    form->SetTarget(HyperlinkTarget(HyperlinkTarget::New));
    form->GetHiddenValues().SetValue(CString(u"subject"), CString(u"a \"quoted\" <value>"));
    form->GetHiddenValues().SetValue(CString(u"x"), CString(u"1"));
    HTMLExportVisitor visitor(&page.exporter, 1);
    form->Accept(&visitor);
    const QString& head = page.head.Text;
    const QString& body = page.body.Text;

    // The function's name is taken from the form, with just its prefix checked, because the same
    // name has to turn up in two places: the definition in the head and the onsubmit attribute in
    // the body.
    const QString function = QString::fromUtf16(form->GetValidationFunctionName().GetString());
    EXPECT_TRUE(function.startsWith(QLatin1String("validate_"))) << function.toStdString();
    EXPECT_TRUE(head.contains(QStringLiteral("<script type=\"text/javascript\">\r\n<!--\r\nfunction %1( form )\r\n{\r\n")
                                  .arg(function)))
        << head.toStdString();
    // The required check first, then the e-mail check with its default text.
    const int required = head.indexOf(QLatin1String("ltrim(rtrim("));
    const int email = head.indexOf(QLatin1String("ValidateEmail("));
    // indexOf gives -1 for a text that isn't found. Without this stop, a lost required check would
    // count as standing before the e-mail check.
    ASSERT_GE(required, 0);
    EXPECT_GT(email, required);
    EXPECT_TRUE(head.contains(QLatin1String("The email address is invalid")));
    // Neither the message nor the name ends the string or the script.
    EXPECT_FALSE(head.contains(QLatin1String("</script>\")")));
    // The single closing tag is the script element's own; a second one would come from the
    // message.
    EXPECT_EQ(head.count(QLatin1String("</script>")), 1);
    EXPECT_FALSE(head.contains(QLatin1String("['mail'x']")));
    EXPECT_TRUE(head.contains(QLatin1String("return true;\r\n")));
    EXPECT_TRUE(page.exporter.GetPageScripts().validation);

    EXPECT_TRUE(body.contains(QStringLiteral("<form name=\"contact\" onsubmit=\"return %1(this)\" "
                                             "action=\"mailto:me@example.org\" method=\"post\" target=\"_blank\" "
                                             "enctype=\"text/plain\" style=\"margin:0px;\">\r\n")
                                  .arg(function)))
        << body.toStdString();
    const int first = body.indexOf(
        QLatin1String("<input type=\"hidden\" name=\"subject\" value=\"a &quot;quoted&quot; &lt;value&gt;\">\r\n"));
    const int second = body.indexOf(QLatin1String("<input type=\"hidden\" name=\"x\" value=\"1\">\r\n"));
    // The hidden values have to follow each other in the order they were set, and the first must
    // exist for that comparison to mean something.
    ASSERT_GE(first, 0) << body.toStdString();
    EXPECT_GT(second, first);
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("form.html"))));
}

// The action holds two entries split by a bar, the plain one first and the captcha one second, and
// the uid is the part of the chosen entry before its comma. With no bar the plain entry is empty
// and the whole text counts as the captcha entry: "noseparator,x" gives "" or "noseparator". An
// entry without a comma gives an empty uid.
TEST(FormMarkup, FormServiceActionsTakeTheirUid)
{
    struct Case
    {
        const char16_t* action;
        bool gateway;
        const char16_t* uid;
    };
    const Case cases[] = {
        {u"plain,a|captcha,b", false, u"plain"},
        {u"plain,a|captcha,b", true, u"captcha"},
        {u"noseparator,x", false, u""},
        {u"noseparator,x", true, u"noseparator"},
        {u"nocomma|other", false, u""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(CString(test.action).ToUtf8().constData());
        TextExportFixture page;
        WebFormObject* form = AddForm(page.fixture.GetDocument(), nullptr);
        form->SetSubmitType(WebFormSubmitType::WebResources);
        form->SetAction(CString(test.action));
        form->SetUseCaptchaGateway(test.gateway);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        const QString& body = page.body.Text;
        // Checks the address from "/form.php" on, so the host in front of it is left open. The
        // closing quote after the uid makes sure that nothing follows it.
        EXPECT_TRUE(body.contains(QStringLiteral("/form.php?uid=%1\" method=\"post\"").arg(QString::fromUtf16(test.uid))))
            << body.toStdString();
        EXPECT_TRUE(body.contains(QLatin1String(" accept-charset=\"UTF-8\"")));
        // Comparing with the flag tests both directions: the captcha field is there with the
        // gateway and absent without it.
        EXPECT_EQ(body.contains(QLatin1String("name=\"captcha_gateway\"")), test.gateway);
    }
}

#include "support/web/AttackStrings.h"

namespace {

// A form holding one of each control whose texts are all the text, with a
// check whose alert is the text, as a page.
QString FormPage(TextExportFixture& page, const QString& text, const QString& name)
{
    const CString t(text);
    auto* field = new WebFormEditObject;
    field->SetName(t);
    field->SetInitialText(t);
    WebFormValidationInfo rules;
    // Both rules get the text as their message, so it reaches script strings in the head as well
    // as attributes in the body.
    rules.SetNonEmpty(true, t);
    rules.SetNumeric(true, true, 1, 9, t);
    field->SetValidationInfo(rules);
    WebFormObject* form = AddForm(page.fixture.GetDocument(), field);
    form->SetFormName(CString(u"f"));
    form->SetSubmitType(WebFormSubmitType::RemoteScript);
    // The text follows a fixed start of the address, so it lands inside the action attribute's
    // value.
    form->SetAction(CString(u"http://example.org/") + t);
    form->GetHiddenValues().SetValue(t, t);
    // The layer AddForm put the field on. The further controls go below it in steps of 30000
    // units, or 40 pixels: the field at 15000, then 45000, 75000, 105000 and 135000.
    Layer* layer = form->GetNextLayer(nullptr);
    auto* box = new WebFormCheckboxObject;
    box->SetName(t);
    box->SetValue(t);
    box->SetTransform(V2DLtTranslate(15000, 45000));
    layer->AppendChild(box);
    auto* button = new WebFormButtonObject;
    button->SetButtonLabel(t);
    button->SetTransform(V2DLtTranslate(15000, 75000));
    layer->AppendChild(button);
    auto* list = new WebFormComboboxObject;
    list->SetName(t);
    WebFormComboboxObject::WebFormComboItemArray items;
    // A group followed by an option in it, so the text is written as a group label and as an
    // option's name and value.
    for (const auto type : {WebFormComboboxObject::ItemType::Group, WebFormComboboxObject::ItemType::GroupedOption}) {
        WebFormComboboxObject::Item item;
        item.m_Type = type;
        item.m_strName = t;
        item.m_strValue = t;
        items.push_back(item);
    }
    list->SetItems(items);
    list->SetTransform(V2DLtTranslate(15000, 105000));
    layer->AppendChild(list);
    auto* area = new WebFormTextAreaObject;
    area->SetInitialText(t);
    area->SetTransform(V2DLtTranslate(15000, 135000));
    layer->AppendChild(area);
    HTMLExportVisitor visitor(&page.exporter, 1);
    form->Accept(&visitor);
    return page.WritePage(name);
}

// The elements and attribute names of a page, which an injected element or
// attribute would change.
QString Shape(const QString& path)
{
    // Lists the tag names in the order they stand in the file, in lower case, with the slash kept
    // on closing tags: a form around one input gives "form input /form". A file that can't be
    // opened gives an empty text, which the test refuses for the plain page and which can't equal
    // the plain page's list afterwards.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList tags;
    const QRegularExpression tag(QStringLiteral("<(/?[A-Za-z]+)"));
    for (auto it = tag.globalMatch(text); it.hasNext();)
        tags << it.next().captured(1).toLower();
    return tags.join(u' ');
}

} // namespace

// The page made from a harmless word sets the expected list of tags. A text that broke out of its
// attribute or string and brought a tag along would change that list.
TEST(FormMarkup, AttackTextsStayInsideTheirAttributesAndStrings)
{
    const QStringList attacks = AttackStrings();
    // With an empty list the loop would not run and the test would pass without having checked
    // anything.
    ASSERT_FALSE(attacks.isEmpty());
    TextExportFixture plainPage;
    const QString plain = Shape(FormPage(plainPage, QStringLiteral("plain"), QStringLiteral("plain.html")));
    ASSERT_FALSE(plain.isEmpty());
    for (const QString& attack : attacks) {
        SCOPED_TRACE(attack.toStdString());
        TextExportFixture page;
        const QString path = FormPage(page, attack, QStringLiteral("attack.html"));
        EXPECT_TRUE(IsValidHtml401(path));
        EXPECT_EQ(Shape(path).toStdString(), plain.toStdString());
    }
}

// A required field placed in the HTML text of a frame inside the form is
// checked too, once, in its place: after the field before the frame and
// before the one after it.
TEST(FormMarkup, ControlsInHtmlTextAreCheckedWhereTheirFrameStands)
{
    TextExportFixture page;
    DornelDoc& document = page.fixture.GetDocument();
    // Makes a required field with the default message, so that the field's name is what tells the
    // three checks apart in the script.
    const auto required = [](const char16_t* name) {
        auto* field = new WebFormEditObject;
        field->SetName(CString(name));
        WebFormValidationInfo rules;
        rules.SetNonEmpty(true, CString());
        field->SetValidationInfo(rules);
        field->FitToNaturalSize();
        return field;
    };
    WebFormObject* form = AddForm(document, required(u"first"));
    Layer* layer = form->GetNextLayer(nullptr);
    Frame* frame = AddHtmlFrame(document, 0, CRect(15000, 45000, 250000, 150000), QStringLiteral("Head"),
                                QStringLiteral("Body text"));
    ASSERT_TRUE(frame->IsHtmlFrame());
    // AddHtmlFrame has put the frame on page 0 itself. It has to leave that place before it can
    // become a child of the form's layer.
    frame->Unlink();
    layer->AppendChild(frame);
    WebFormEditObject* placed = required(u"inline");
    auto* glyph = new GlyphObject(placed, &document);
    Story::CStory* story = frame->GetStory(0);
    // Inserts the field into the story as a glyph at position 7, with the attributes of the glyph
    // state at position 6, so it takes on its neighbour's formatting.
    story->Insert(7, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph), story->GetState(6).GetAttsPtr())});
    // The frame was laid out before the field went in. Its old layout is dropped and built again
    // so that it takes in the new glyph.
    frame->Uncompose();
    frame->Compose();
    // Carries out the object moves waiting in the document's queue before the export reads the
    // form. The cast gives null for another kind of queue, and the step is then skipped.
    if (auto* queue = dynamic_cast<ObjectMoveQueue*>(document.GetMoveQueue()))
        queue->ApplyAll();
    WebFormEditObject* last = required(u"last");
    // Below the frame, which ends at 150000. The order on the page and the order of the layer's
    // children are thus the same: first field, frame, last field.
    last->SetTransform(V2DLtTranslate(15000, 165000));
    layer->AppendChild(last);

    ASSERT_TRUE(form->HasValidation());
    HTMLExportVisitor visitor(&page.exporter, 1);
    form->Accept(&visitor);
    const QString& head = page.head.Text;
    const int before = head.indexOf(QLatin1String("['first']"));
    const int inText = head.indexOf(QLatin1String("['inline']"));
    const int after = head.indexOf(QLatin1String("['last']"));
    // The first position must be real: against a -1, the comparison after it would pass for a text
    // found anywhere.
    ASSERT_GE(before, 0) << head.toStdString();
    EXPECT_GT(inText, before) << head.toStdString();
    EXPECT_GT(after, inText) << head.toStdString();
    // A check may name its field several times. Equal counts for the two names mean that the field
    // in the text got one set of checks, like the field outside it.
    EXPECT_EQ(head.count(QLatin1String("['inline']")), head.count(QLatin1String("['first']"))) << head.toStdString();
}

// A picture acting as a form's button: its click submits or resets the form
// by the form's id, through the form's checks when it has any, or runs the
// picture's own code, and its alternative text says which; the form carries
// its id even where the site writes none, and the page validates.
TEST(FormMarkup, APictureButtonClicksItsForm)
{
    struct Case
    {
        const char* what;
        bool button;
        int action;
        bool checked;
        const char16_t* code;
        QString click; // %1 is the form's id, %2 its check function
    };
    // The reset row has checks that its click must not call. The last row keeps the submit action
    // but isn't a button, to show that the action alone writes no click.
    const Case cases[] = {
        {"submit", true, WebFormObjectInfo::ActionSubmit, false, nullptr, QStringLiteral(" onclick=\"%1.submit();\"")},
        {"submit after the checks", true, WebFormObjectInfo::ActionSubmit, true, nullptr,
         QStringLiteral(" onclick=\"if(%2(%1)) %1.submit();\"")},
        {"reset", true, WebFormObjectInfo::ActionReset, true, nullptr, QStringLiteral(" onclick=\"%1.reset();\"")},
        {"its own code", true, WebFormObjectInfo::ActionNormal, false, u"go(1)", QStringLiteral(" onclick=\"go(1)\"")},
        {"not a button", false, WebFormObjectInfo::ActionSubmit, false, nullptr, QString()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TextExportFixture page;
        DornelDoc& document = page.fixture.GetDocument();
        // Turns off the writing of ids for the site, so an id on the form element has to come from
        // the picture button's need for it.
        document.GetKeyValues().m_bWriteIdObject = false;
        WebFormEditObject* field = nullptr;
        if (test.checked) {
            field = new WebFormEditObject;
            field->SetName(CString(u"who"));
            WebFormValidationInfo rules;
            rules.SetNonEmpty(true, CString(u"Who?"));
            field->SetValidationInfo(rules);
        }
        WebFormObject* form = AddForm(document, field);
        auto* shape = new QuickShape;
        shape->SetSize(CSize(60 * kPixel, 30 * kPixel));
        shape->SetTransform(V2DLtTranslate(30 * kPixel, 90 * kPixel));
        const VorelGDI::CFillSolid fill(0x2080C0u);
        // The solid fill gives the shape something to draw; the export is expected to write it as
        // an img element.
        shape->SetBrushFill(&fill);
        form->GetNextLayer(nullptr)->AppendChild(shape);
        WebFormObjectInfo* role = shape->GetWebFormObjectInfo(true);
        role->SetImageButton(test.button);
        role->SetImageButtonAction(test.action);
        if (test.code) {
            // The picture's code is kept as annotation 9791. The entry is added first because the
            // next line writes through the pointer that the lookup returns.
            shape->GetAnnotationPart().AddAnnotation(9791);
            *shape->GetAnnotationPart().FindAnnotation(9791) = CString(test.code);
        }
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        const QString& body = page.body.Text;
        const QString id = QString::fromUtf16(form->GetObjectID().GetString());
        const QRegularExpression img(QStringLiteral("<img [^>]*>"));
        // The first img element in the body; captured(0) is empty when nothing matches, and the
        // assert below stops there.
        const QString picture = img.match(body).captured(0);
        ASSERT_FALSE(picture.isEmpty()) << body.toStdString();
        if (test.click.isEmpty()) {
            EXPECT_FALSE(picture.contains(QLatin1String("onclick"))) << picture.toStdString();
            EXPECT_FALSE(body.contains(QLatin1String("cursor:pointer;")));
            continue;
        }
        const char* alt = test.action == WebFormObjectInfo::ActionSubmit ? "Submit Button"
                          : test.action == WebFormObjectInfo::ActionReset  ? "Reset Button"
                                                                           : "";
        EXPECT_TRUE(picture.contains(QStringLiteral(" alt=\"%1\"").arg(QLatin1String(alt)))) << picture.toStdString();
        // Plain replacement instead of arg(), because the rows use different markers and one has
        // none. "if(%2(%1)) %1.submit();" becomes the check function called with the form's id,
        // then the submit on that id.
        const QString click = QString(test.click)
                                  .replace(QLatin1String("%1"), id)
                                  .replace(QLatin1String("%2"),
                                           QString::fromUtf16(form->GetValidationFunctionName().GetString()));
        EXPECT_TRUE(picture.contains(click)) << picture.toStdString();
        EXPECT_TRUE(body.contains(QLatin1String("cursor:pointer;"))) << body.toStdString();
        // The picture's own code doesn't refer to the form, so an id is demanded for the submit
        // and reset rows alone.
        if (test.action != WebFormObjectInfo::ActionNormal) {
            ASSERT_FALSE(id.isEmpty());
            EXPECT_TRUE(body.contains(QStringLiteral("<form id=\"%1\"").arg(id))) << body.toStdString();
        }
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("form.html"))));
    }
}
