/*
 * Builds web forms, cart forms and PayPal links in a document, exports them through
 * HTMLExportVisitor and, in all but one test, opens the written page in Chromium and compares the
 * request a local FormServer recorded with the stored values. The path has a fixed order: the
 * server starts first because its port goes into the addresses, the site's settings and the
 * objects come next, then Accept fills the page body, a clicking script is added, and WritePage
 * stores the page in the folder the server serves. Registry files, provider hosts and the filter
 * manager are settings shared beyond one test, so their lifetimes matter.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/Layer.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "model/Spread.h"
#include "model/visitors/Visitor.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/text/frames/Frame.h"
#include "web/ecommerce/ECommButtonBuilder.h"
#include "web/ecommerce/ECommButtonChoice.h"
#include "model/forms/WebFormObjectInfo.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/mals/MalsButtonFields.h"
#include "web/ecommerce/mals/MalsFormBuilder.h"
#include "web/forms/WebFormLayoutMgrBase.h"
#include "web/ecommerce/paypal/PaypalButtonFields.h"
#include "web/ecommerce/paypal/PaypalFormBuilder.h"
#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/romancart/RomanFormBuilder.h"
#include "model/Hyperlink.h"
#include "model/links/ECommActionInfo.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/ServedFolder.h"

#include "FormSubmissionSupport.h"

using namespace FormSubmissionSupport;

namespace {

// A form on page 0 of the size in pixels that posts to the test server's
// script address; its layer for the controls.
Layer* AddPostingForm(TextExportFixture& page, int port, int width, int height, WebFormObject** made = nullptr)
{
    auto* form = new WebFormObject;
    // Document units are 750 to the pixel, so the form starts 100 pixels in from the left and top.
    // A call with 400 by 300 gives the rectangle 75000, 75000, 375000, 300000.
    form->FitToRect(CRect(75000, 75000, 75000 + width * 750, 75000 + height * 750), false);
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    Layer* layer = form->GetNextLayer(nullptr);
    // A form that has no layer yet gets one here, so callers can place controls on the result
    // without a null check.
    if (!layer) {
        layer = new Layer;
        form->AppendChild(layer);
    }
    // These are the defaults for a form that posts straight to the test server. A caller may
    // replace both before the export, as the hosted service test does.
    form->SetSubmitType(WebFormSubmitType::RemoteScript);
    form->SetAction(CString(QStringLiteral("http://127.0.0.1:%1/submit").arg(port)));
    if (made)
        *made = form;
    return layer;
}

// The form of the cases: every kind of field with texts a browser could
// get wrong, published with a script that clicks its submit button.
QString PublishForm(TextExportFixture& page, int port, bool post, bool badNumber, const char16_t* encoding = nullptr)
{
    WebFormObject* form = nullptr;
    Layer* layer = AddPostingForm(page, port, 400, 300, &form);
    // The order in the rest of this function matters: the form must be complete before Accept,
    // because the markup is written from its state at that moment. A null encoding leaves the
    // form's own default, which the plain post case expects to be the urlencoded type.
    form->SetPost(post);
    if (encoding)
        form->SetEncoding(CString(encoding));
    // The value mixes quotes, angle brackets, an ampersand and a letter outside ASCII. The letter
    // must arrive as the two UTF-8 bytes c3 a9, which the expected values spell out.
    form->GetHiddenValues().SetValue(CString(u"subject"), CString(u"x \"y\" <z> & \u00e9"));
    form->GetHiddenValues().SetValue(CString(u"second"), CString(u"2"));
    auto* who = new WebFormEditObject;
    who->SetName(CString(u"who"));
    who->SetInitialText(CString(badNumber ? u"abc" : u"Ann \"A\" & B"));
    // "abc" is not a number at all, so it fails a rule that accepts 1 to 9. The message holds
    // quotes, a backslash and a closing script tag, since a raw closing tag inside an inline
    // script would end the script element early and leave the check broken.
    if (badNumber) {
        WebFormValidationInfo rules;
        rules.SetNumeric(true, true, 1, 9, CString(u"Say \"9\" \\ </script>"));
        who->SetValidationInfo(rules);
    }
    Place(layer, who, 0);
    auto* box = new WebFormCheckboxObject;
    box->SetName(CString(u"agree"));
    box->SetValue(CString(u"yes \"really\""));
    box->SetCheck(true);
    Place(layer, box, 1);
    // This box stays unchecked. A browser leaves unchecked boxes out of a submission, so the
    // expected values have no "news" entry, and one turning up would make the comparison fail.
    auto* off = new WebFormCheckboxObject;
    off->SetName(CString(u"news"));
    off->SetValue(CString(u"on"));
    Place(layer, off, 2);
    // Both radios carry the name "g" and so form one group, of which a browser posts the checked
    // member only. "a" goes to place 3 and "b" to place 4, "b" is checked, and the server should
    // see g=b.
    for (const char16_t* value : {u"a", u"b"}) {
        auto* radio = new WebFormRadioObject;
        radio->SetName(CString(u"g"));
        radio->SetValue(CString(value));
        radio->SetCheck(CString(value) == CString(u"b"));
        Place(layer, radio, value[0] == u'a' ? 3 : 4);
    }
    auto* list = new WebFormComboboxObject;
    list->SetName(CString(u"pick"));
    WebFormComboboxObject::WebFormComboItemArray items;
    for (int i = 0; i < 3; ++i) {
        WebFormComboboxObject::Item item;
        item.m_strName = CString(QStringLiteral("Entry %1").arg(i));
        item.m_strValue = CString(QStringLiteral("v%1").arg(i));
        // Only the third entry is selected, so the list posts pick=v2. The label "Entry 2" differs
        // from the value, which shows a mix-up of the two.
        item.m_bSelected = i == 2;
        items.push_back(item);
    }
    list->SetItems(items);
    Place(layer, list, 5);
    auto* send = new WebFormButtonObject;
    send->SetButtonType(WebFormButtonType::Submit);
    send->SetName(CString(u"go"));
    send->SetButtonLabel(CString(u"Send"));
    Place(layer, send, 6);
    // Accept appends the form's markup to the page body. The script has to be added after it,
    // because document.forms[0] must already be parsed when the script runs, and before WritePage,
    // which stores what the body holds by then.
    HTMLExportVisitor visitor(&page.exporter, 1);
    form->Accept(&visitor);
    // The script clicks the button instead of calling the form's submit function, because a click
    // runs the page's submit checks and sends the button's own name and value, while submit()
    // skips both. A real alert would block the script until someone dismissed it, so alert is
    // replaced by one that writes to the title.
    page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                     "window.alert = function (m) { document.title = 'alert:' + m; };\r\n"
                                     "document.forms[0].elements['go'].click();\r\n</script>\r\n");
    return page.WritePage(QStringLiteral("form.html"));
}

} // namespace

TEST(FormSubmission, TheBrowserPostsExactlyWhatTheFormDefines)
{
    struct Case
    {
        const char* what;
        bool post;
        const char16_t* encoding;
        const char* contentType;
    };
    const Case cases[] = {
        {"post", true, nullptr, "application/x-www-form-urlencoded"},
        {"get", false, nullptr, ""},
        {"multipart", true, u"multipart/form-data", "multipart/form-data"},
        {"plain text", true, u"text/plain", "text/plain"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TextExportFixture page;
        // The server is made before the form because its port is part of the form's action. A new
        // page and server for each case keep the request count and the recorded fields from
        // carrying over.
        FormServer server(page.out.Path());
        PublishForm(page, server.Port(), test.post, false, test.encoding);
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/form.html").arg(server.Port())));
        // The page itself is fetched from the same server, yet one request is expected: the count
        // covers submissions, not page loads. Nothing recorded is worth comparing if the form was
        // posted twice or not at all, so the test stops here.
        ASSERT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.Method(), test.post ? "POST" : "GET");
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. It has to be one because a multipart content type goes on with a boundary
        // that differs from run to run.
        EXPECT_EQ(server.ContentType().rfind(test.contentType, 0), 0u) << server.ContentType();
        // A multimap sorts by name, so this comparison ignores the order in which the fields were
        // posted. It is still exact: an extra, missing or repeated field makes the two maps
        // differ.
        const std::multimap<std::string, std::string> expected = {
            {"subject", "x \"y\" <z> & \xc3\xa9"}, {"second", "2"}, {"who", "Ann \"A\" & B"},
            {"agree", "yes \"really\""},          {"g", "b"},      {"pick", "v2"},
            {"go", "Send"}};
        EXPECT_EQ(server.Params(), expected);
    }
}

// Every attack text as a hidden name and value, a field's initial text, a
// check box's value and each chosen option of a multiple-choice list
// reaches the server exactly as stored.
TEST(FormSubmission, AttackTextsArePostedExactlyAsStored)
{
    // The folder comes from the environment variable TESSARY_TEST_DATA. When it is unset the path
    // cannot point into the data folder, and the assertion on opening stops the test.
    QFile file(QString::fromLocal8Bit(std::getenv("TESSARY_TEST_DATA")) + QStringLiteral("/attack-strings.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The split is on the line feed alone, so a carriage return in the file would become part of a
    // text. Empty pieces, such as the one after the last line feed, are dropped, and a file
    // without any text fails instead of passing with nothing checked.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeAll(QString());
    ASSERT_FALSE(lines.isEmpty());
    TextExportFixture page;
    FormServer server(page.out.Path());
    WebFormObject* form = nullptr;
    Layer* layer = AddPostingForm(page, server.Port(), 600, 800, &form);
    std::multimap<std::string, std::string> expected;
    auto* list = new WebFormComboboxObject;
    list->SetName(CString(u"pick"));
    list->SetMultiple(true);
    WebFormComboboxObject::WebFormComboItemArray items;
    for (int i = 0; i < lines.size(); ++i) {
        const CString text(lines[i]);
        const std::string bytes = lines[i].toStdString();
        const QString index = QString::number(i);
        // The index is added to the name only, so a text that occurs twice in the file still gives
        // two hidden fields. At index 3 the text "ab" is stored under "ab3" with the value "ab",
        // next to the edit field "e3" and the check box "c3".
        form->GetHiddenValues().SetValue(CString(lines[i] + index), text);
        expected.emplace(bytes + index.toStdString(), bytes);
        auto* field = new WebFormEditObject;
        field->SetName(CString(QStringLiteral("e") + index));
        field->SetInitialText(text);
        // Edit fields are placed at 0 with their index, check boxes at 1 with their index, and the
        // list and the button at 2 with 0 and 19, so that no two controls are given the same
        // position.
        PlaceAt(layer, field, 0, i);
        expected.emplace("e" + index.toStdString(), bytes);
        auto* box = new WebFormCheckboxObject;
        box->SetName(CString(QStringLiteral("c") + index));
        box->SetValue(text);
        box->SetCheck(true);
        PlaceAt(layer, box, 1, i);
        expected.emplace("c" + index.toStdString(), bytes);
        WebFormComboboxObject::Item item;
        item.m_strName = text;
        item.m_strValue = text;
        // All the options are selected, so the list posts one pair per text under the same name. A
        // multimap keeps equal names in the order they were inserted, which is why the expected
        // pairs are added in the order of the options.
        item.m_bSelected = true;
        items.push_back(item);
        // A list of several choices posts under its name with "[]".
        expected.emplace("pick[]", bytes);
    }
    list->SetItems(items);
    PlaceAt(layer, list, 2, 0);
    auto* send = new WebFormButtonObject;
    send->SetButtonType(WebFormButtonType::Submit);
    send->SetName(CString(u"go"));
    send->SetButtonLabel(CString(u"Send"));
    PlaceAt(layer, send, 2, 19);
    expected.emplace("go", "Send");
    HTMLExportVisitor visitor(&page.exporter, 1);
    form->Accept(&visitor);
    page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                     "window.alert = function (m) { document.title = 'alert:' + m; };\r\n"
                                     "document.forms[0].elements['go'].click();\r\n</script>\r\n");
    page.WritePage(QStringLiteral("form.html"));
    ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/form.html").arg(server.Port())));
    ASSERT_EQ(server.Requests(), 1);
    const auto received = server.Params();
    // Comparing the counts name by name comes first only so that a failure tells which field is
    // concerned. The comparison of the whole maps after it is the complete check, as it also
    // covers the values and fields nobody expected.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(received.count(name), expected.count(name)) << name;
    EXPECT_EQ(received, expected);
}

// The form is the usual one except that its "who" field holds "abc" under a numeric rule. The
// click on the submit button therefore has to be stopped by the page's own script, before the
// browser sends anything.
TEST(FormSubmission, ANumberOutOfRangePostsNothing)
{
    TextExportFixture page;
    FormServer server(page.out.Path());
    PublishForm(page, server.Port(), true, true);
    // The browser run must be asserted here. Without it a Chromium that never started would also
    // leave the count at zero and the test would pass for the wrong reason.
    ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/form.html").arg(server.Port())));
    EXPECT_EQ(server.Requests(), 0);
}

namespace {

// An installation registry of the test's own, holding one value, in force
// while it lives; its folder for the files the value names.
class InstallationWith
{
public:
    // Writes the value into a registry file in the temporary folder and then points the
    // application's registry at it. The checks are EXPECT ones because GoogleTest's ASSERT macros
    // return from the function, which a constructor does not allow.
    InstallationWith(const char16_t* key, const char16_t* name, const CString& value)
    {
        const QString install = m_dir.File(QStringLiteral("share/registry.txt"));
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(install));
        EXPECT_TRUE(registry.Set(key, name, value));
        // This comes last, when the installation file already holds its value. The user file is
        // named inside the same temporary folder, so the settings of the person running the tests
        // stay out of it.
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user/registry.txt")), install);
    }
    // The destructor body runs before m_dir is destroyed, so the registry is turned away from the
    // folder while it still exists. It goes back to the default files, not to those in force
    // before, so two of these objects must not be nested: the end of the inner one would also end
    // the outer one.
    ~InstallationWith()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // Paths are taken relative to the folder of the installation registry, so a file made here is
    // found by a registry value that gives the same relative path.
    QString File(const QString& path) const { return m_dir.File(QStringLiteral("share/") + path); }

private:
    TempDir m_dir;
};

// The installation's script folder as the program ships it: named relative
// to the registry, holding the library of the resources.
class InstalledScripts
{
public:
    // The member m_install is constructed before this body runs, so the registry is already in
    // force and its folder can be asked for paths.
    InstalledScripts()
    {
        QFile source(QString::fromLocal8Bit(std::getenv("TESSARY_TEST_DATA")) +
                     QStringLiteral("/../../resources/scripts/jsValidation.js"));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        // Opening a file for writing does not create its folder, so the folder has to be made
        // first. Its name must stay the same as the value given to m_install, since the registry
        // leads the exporter there.
        QDir().mkpath(m_install.File(QStringLiteral("scripts")));
        QFile copy(m_install.File(QStringLiteral("scripts/jsValidation.js")));
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
        // The copy is flushed and closed when the constructor ends and the QFile goes out of
        // scope, so the library is complete on disk before a test can export a page that uses it.
        copy.write(source.readAll());
    }

private:
    // Holding this as a member ties the registry setting to the lifetime of the copied script:
    // both go away together.
    InstallationWith m_install{u"Directories", u"JAVASCRIPTDIR", CString(u"scripts")};
};

} // namespace

TEST(FormSubmission, RequiredAndEmailChecksRunOnTheShippedLibrary)
{
    // Lives for the whole test, because each case looks the library up through the registry while
    // it exports its page.
    InstalledScripts scripts;
    struct Case
    {
        const char* what;
        const char16_t* text;
        bool email;
        bool posted;
    };
    // A field of three spaces counts as blank, while " x " passes with its spaces around it. The
    // bad address has an at sign but no dot in its domain, so a check that looks only for the at
    // sign would let it through.
    const Case cases[] = {
        {"blank required field", u"   ", false, false},
        {"filled required field", u" x ", false, true},
        {"bad address", u"someone@nowhere", true, false},
        {"good address", u"someone@example.org", true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TextExportFixture page;
        FormServer server(page.out.Path());
        WebFormObject* form = nullptr;
        Layer* layer = AddPostingForm(page, server.Port(), 400, 300, &form);
        auto* field = new WebFormEditObject;
        field->SetName(CString(u"who"));
        field->SetInitialText(CString(test.text));
        WebFormValidationInfo rules;
        // The rule against blank fields applies in all four cases, and the address rule is
        // switched by the case. For the two address cases both are active, so the good address has
        // to pass both.
        rules.SetNonEmpty(true, CString());
        rules.SetEmail(test.email, CString());
        field->SetValidationInfo(rules);
        Place(layer, field, 0);
        auto* send = new WebFormButtonObject;
        send->SetButtonType(WebFormButtonType::Submit);
        send->SetName(CString(u"go"));
        Place(layer, send, 1);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // The flag is read after Accept, since exporting the form is what tells the exporter that
        // the page needs the validation script.
        ASSERT_TRUE(page.exporter.GetPageScripts().validation);
        // Puts the reference to the library into the page head, so it has to come before
        // WritePage. The assertion after it makes sure that a rejected case is rejected by a page
        // that really names the script.
        page.exporter.UseScriptLibrary(3162);
        ASSERT_TRUE(page.head.Text.contains(QStringLiteral("jsValidation.js"))) << page.head.Text.toStdString();
        page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                         "window.alert = function (m) { document.title = 'alert:' + m; };\r\n"
                                         "document.forms[0].elements['go'].click();\r\n</script>\r\n");
        page.WritePage(QStringLiteral("form.html"));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/form.html").arg(server.Port())));
        // The cases that are let through matter as much as the blocked ones: a page whose script
        // stopped all submissions would satisfy the blocked cases alone.
        EXPECT_EQ(server.Requests(), test.posted ? 1 : 0);
    }
}

// Through the hosted service with its CAPTCHA gateway: the gateway's uid,
// "captcha_gateway" and the field that takes the confirmation address
// named in "_tz_ec_" reach the service's script with the field itself.
TEST(FormSubmission, TheHostedServiceGetsItsGatewayAndConfirmationFields)
{
    TextExportFixture page;
    // Started before the registry value is made, because that value contains the port. The
    // registry object is declared later and so is destroyed first, which puts the default files
    // back while the server still exists.
    FormServer server(page.out.Path());
    // The installation's hosted web-resources service is the test server.
    InstallationWith service(u"Misc", u"VwrUri", CString(QStringLiteral("127.0.0.1:%1").arg(server.Port())));
    WebFormObject* form = nullptr;
    Layer* layer = AddPostingForm(page, server.Port(), 400, 300, &form);
    form->SetSubmitType(WebFormSubmitType::WebResources);
    // The action for the hosted service is a list of pairs divided by a bar, not an address. With
    // the CAPTCHA gateway switched on, the uid expected below is "gateway", the first part of the
    // second pair, and not "plain" from the first.
    form->SetAction(CString(u"plain,a|gateway,b"));
    form->SetUseCaptchaGateway(true);
    auto* mail = new WebFormEditObject;
    mail->SetName(CString(u"mail"));
    mail->SetInitialText(CString(u"someone@example.org"));
    // Marks this field as the one holding the confirmation address. What is posted for that is the
    // field's name, so "_tz_ec_" must equal "mail", while the address itself travels in the field
    // as usual.
    mail->SetConfTargetEmail(true);
    Place(layer, mail, 0);
    auto* send = new WebFormButtonObject;
    send->SetButtonType(WebFormButtonType::Submit);
    send->SetName(CString(u"go"));
    send->SetButtonLabel(CString(u"Send"));
    Place(layer, send, 1);
    HTMLExportVisitor visitor(&page.exporter, 1);
    form->Accept(&visitor);
    page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                     "document.forms[0].elements['go'].click();\r\n</script>\r\n");
    page.WritePage(QStringLiteral("form.html"));
    ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/form.html").arg(server.Port())));
    ASSERT_EQ(server.Requests(), 1) << page.body.Text.toStdString();
    EXPECT_EQ(server.Method(), "POST");
    const std::multimap<std::string, std::string> expected = {
        {"uid", "gateway"}, {"captcha_gateway", "1"}, {"mail", "someone@example.org"},
        {"_tz_ec_", "mail"}, {"go", "Send"}};
    EXPECT_EQ(server.Params(), expected);
}


// Each cart's form, published on a site with that cart configured, posts the
// site's account and the form's fields, in order, to the cart's script.
TEST(FormSubmission, ECommerceFormsPostTheirCartsFields)
{
    struct Case
    {
        const char* what;
        int provider;
        int buttonType;
        // Takes the port because the mals case has to store the server's address in the site's
        // settings, and that is known only once the server of the case is running.
        std::function<void(ECommConfigInfo&, int port)> configure;
        // A function and not a stored address, because the cases are built before the loop creates
        // its LocalCarts. The host has to be looked up while LocalCarts is in force, otherwise the
        // form would be aimed at the address set before.
        std::function<CString()> script;
        std::vector<std::pair<const char16_t*, const char16_t*>> fields;
        const char* path;
        // The names are compared in posting order and the pairs in "sent" by value. Both are
        // needed, since the multimap loses the order and the list of names says nothing about the
        // values.
        std::vector<std::string> names;
        // Holds UTF-8 bytes. The RomanCart text is split into two literals after \x9f because a
        // hex escape takes as many digits as follow it, and the letter e would be read as one
        // more.
        std::multimap<std::string, std::string> sent;
    };
    // In the PayPal case the form's "business" value "x" must be replaced by the site's account,
    // and the handling charge of 2.5 is added as "2.50" although the form has no such field. The
    // RomanCart store number 0 must still be posted as "0", not dropped as if it were unset.
    const Case cases[] = {
        {"paypal add to cart", 1, 2,
         [](ECommConfigInfo& c, int) {
             c.m_strPaypalEmail = u"shop@example.com";
             c.m_dPaypalCartHandling = 2.5;
             c.m_bSandbox = true;
         },
         [] { return CString(); },
         {{u"cmd", u"_cart"}, {u"add", u"1"}, {u"business", u"x"}, {u"item_name", u"Mug \"blue\" & <big>"},
          {u"amount", u"2.50"}},
         "/cgi-bin/webscr", {"cmd", "add", "business", "item_name", "amount", "handling_cart", "go"},
         {{"cmd", "_cart"}, {"add", "1"}, {"business", "shop@example.com"}, {"item_name", "Mug \"blue\" & <big>"},
          {"amount", "2.50"}, {"handling_cart", "2.50"}, {"go", "Buy"}}},
        {"romancart", 2, 1, [](ECommConfigInfo& c, int) { c.m_nRomanStoreId = 0; },
         [] { return ECommProviderHosts::RomanCartUrl(); },
         {{u"itemname", u"Gr\u00fc\u00dfe"}, {u"price", u"1.00"}}, "/cart.asp", {"itemname", "price", "storeid", "go"},
         {{"itemname", "Gr\xc3\xbc\xc3\x9f" "e"}, {"price", "1.00"}, {"storeid", "0"}, {"go", "Buy"}}},
        {"mals", 3, 1,
         [](ECommConfigInfo& c, int port) {
             c.m_strMalStoreId = u"A12345";
             c.m_strMalsDomain = CString(QStringLiteral("127.0.0.1:%1").arg(port));
         },
         [] { return ECommProviderHosts::MalsAddUrl(ECommProviderHosts::MalsMainHost()); },
         {{u"product1", u"Tea"}, {u"price1", u"3.00"}}, "/cf/addmulti.cfm", {"product1", "price1", "userid", "go"},
         {{"product1", "Tea"}, {"price1", "3.00"}, {"userid", "A12345"}, {"go", "Buy"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TextExportFixture page;
        FormServer server(page.out.Path());
        LocalCarts carts(server.Port());
        // The site's settings are filled in before the export, because the published form takes
        // the account and the cart's own fields from them.
        test.configure(*page.fixture.GetDocument().GetECommConfig(), server.Port());
        page.fixture.GetDocument().GetECommConfig()->m_nProvider = test.provider;

        auto* form = new ECommFormObject;
        form->FitToRect(CRect(75000, 75000, 375000, 225000), false);
        page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        auto* layer = new Layer;
        form->AppendChild(layer);
        form->SetSubmitType(WebFormSubmitType::RemoteScript);
        form->GetECommActionInfo().m_nProvider = test.provider;
        form->GetECommActionInfo().m_nButtonType = test.buttonType;
        form->GetECommActionInfo().m_strScriptUrl = test.script();
        // What the wizards build; RomanCart forms keep it when published.
        form->SetAction(test.script());
        // Appending keeps the fields in the order of the case, which the check of the ordered
        // names relies on. A browser submits controls in document order, so the fields added from
        // the site's settings follow these and the button comes last.
        for (const auto& [name, value] : test.fields)
            form->GetHiddenValues().AppendValue(name, value);
        auto* send = new WebFormButtonObject;
        send->SetButtonType(WebFormButtonType::Submit);
        send->SetName(CString(u"go"));
        send->SetButtonLabel(CString(u"Buy"));
        Place(layer, send, 0);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                         "document.forms[0].elements['go'].click();\r\n</script>\r\n");
        // WritePage returns the path of the page it wrote, so the validator checks the very file
        // the browser loads next, with its script.
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));

        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
        ASSERT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.Method(), "POST");
        EXPECT_EQ(server.Path(), test.path);
        EXPECT_EQ(server.OrderedNames(), test.names);
        EXPECT_EQ(server.Params(), test.sent);
    }
}


namespace {

// The e-commerce forms of a document, in walk order.
class ECommFormsOf : public Visitor
{
public:
    // The whole walk happens in the constructor, so the list is complete as soon as the object
    // exists. Calling the override from here works because this class's own constructor body is
    // running and "forms" is already initialised; from a base class constructor the override would
    // not be reached.
    explicit ECommFormsOf(DornelDoc& document) { VisitDocument(&document); }
    int VisitDrawObject(DrawObject* object) override
    {
        if (auto* form = dynamic_cast<ECommFormObject*>(object))
            forms.push_back(form);
        return 0;
    }
    // Borrowed pointers: the objects belong to the visited document, so they may be used only as
    // long as that document keeps them.
    std::vector<ECommFormObject*> forms;
};

} // namespace

// Every attack text as the site's PayPal account, a field's name and value
// and an advanced option reaches the cart byte for byte, set on the form
// and after the site is saved and opened again, from a page that validates
// and that the browser builds as it does from plain words.
TEST(FormSubmission, AttackTextsInAnECommerceFormArePostedExactly)
{
    QFile file(QString::fromLocal8Bit(std::getenv("TESSARY_TEST_DATA")) + QStringLiteral("/attack-strings.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeAll(QString());
    ASSERT_FALSE(lines.isEmpty());
    // Publishes the page's form holding the text, from the site as it is or
    // as saved and opened again; the page's shape in the browser.
    const auto publish = [](TextExportFixture& page, const QString& line, bool reopened) {
        // Opened again, the site is one of its own, saved and read into the
        // page's document.
        DornelDoc own;
        if (reopened) {
            own.SetQuiet(true);
            own.OnNewDocument();
        }
        // Everything up to the save is done on this document: the separate one when the site is to
        // be opened again, otherwise the page's own.
        DornelDoc& document = reopened ? own : page.fixture.GetDocument();
        document.GetECommConfig()->m_strPaypalEmail = CString(line);
        auto* form = new ECommFormObject;
        form->FitToRect(CRect(75000, 75000, 375000, 225000), false);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        auto* layer = new Layer;
        form->AppendChild(layer);
        form->SetSubmitType(WebFormSubmitType::RemoteScript);
        form->GetECommActionInfo().m_nProvider = 1;
        // What reaches the cart under "business" is the site's account set above, not the value
        // appended here.
        form->GetHiddenValues().AppendValue(u"business", u"");
        // The added mark makes the name differ from the value, so an exchange of the two would
        // show. For the text "ab" the cart should receive ab!=ab.
        form->GetHiddenValues().AppendValue(CString(line + QStringLiteral("!")), CString(line));
        // "custom" is given as an advanced option of the action and not as a hidden value of the
        // form, yet it is expected in the post beside the others. This covers the second way by
        // which a typed text gets into the page.
        NameValueList advanced;
        advanced.SetValue(u"custom", CString(line));
        form->GetECommActionInfo().SetAdvancedOptions(&advanced);
        auto* send = new WebFormButtonObject;
        send->SetButtonType(WebFormButtonType::Submit);
        send->SetName(CString(u"go"));
        send->SetButtonLabel(CString(u"Buy"));
        Place(layer, send, 0);
        // The save comes after the form has its fields and its button, so the file holds all of
        // it. From here on the form built above must not be exported any more, because it belongs
        // to the other document; the one found in the opened site takes its place.
        if (reopened) {
            const QString saved = page.out.File(QStringLiteral("site.tsy"));
            EXPECT_TRUE(own.SaveToNewCompoundFile(CString(saved)));
            DornelDoc& opened = page.fixture.GetDocument();
            opened.SetQuiet(true);
            EXPECT_TRUE(opened.OnOpenDocument(CString(saved)));
            QFile::remove(saved);
            // The exporter's current page was one of the pages the open replaced.
            page.exporter.SetCurrentPage(0);
            page.exporter.MakePageCurrent(0);
            EXPECT_EQ(opened.GetECommConfig()->m_strPaypalEmail, CString(line));
            // The finder lives only to the end of this block. The form taken from it stays valid,
            // since it belongs to the opened document, which is part of the page.
            const ECommFormsOf found(opened);
            EXPECT_EQ(found.forms.size(), 1u);
            form = found.forms.empty() ? nullptr : found.forms.front();
        }
        // Reached when the opened site holds no e-commerce form. The null string differs from the
        // shape of the plain page, so the case fails in the comparison instead of crashing on a
        // null pointer.
        if (!form)
            return QString();
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // Returns the structure the browser built, not its texts, which are bound to differ
        // between the plain page and the others. The form's markup stays in the page body, and the
        // caller goes on to use it for the posting page.
        return DomStructure(DumpDomWithChromium(page.WritePage(QStringLiteral("view.html")))).join(u' ');
    };
    // Each way of publishing gets a plain page of its own to compare with, so a difference caused
    // by saving and opening is not mistaken for one caused by a text.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "opened again" : "as set");
        QString plainShape;
        {
            TextExportFixture plain;
            plainShape = publish(plain, QStringLiteral("Plain words"), reopened);
            ASSERT_FALSE(plainShape.isEmpty()) << "chromium did not run";
        }
        for (const QString& line : lines) {
            SCOPED_TRACE(line.toStdString());
            TextExportFixture page;
            FormServer server(page.out.Path());
            // In force before the form is published, so that the address written into the markup
            // already leads to this case's server.
            LocalCarts carts(server.Port());
            EXPECT_EQ(publish(page, line, reopened).toStdString(), plainShape.toStdString());
            EXPECT_TRUE(IsValidHtml401(page.out.File(QStringLiteral("view.html"))));
            // A text with an opening angle bracket must not stand in the markup as it was typed,
            // because it has to be escaped there. Texts without one may rightly appear unchanged,
            // so they are left out of this check.
            if (line.contains(u'<'))
                EXPECT_FALSE(page.body.Text.contains(line));
            // The shape was taken from a page without this script. The page with it is written
            // under another name and validated again before the browser opens it to post.
            page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                             "document.forms[0].elements['go'].click();\r\n</script>\r\n");
            EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
            ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
            ASSERT_EQ(server.Requests(), 1);
            const std::string bytes = line.toStdString();
            const std::multimap<std::string, std::string> expected = {
                {"business", bytes}, {bytes + "!", bytes}, {"custom", bytes}, {"go", "Buy"}};
            EXPECT_EQ(server.Params(), expected);
        }
    }
}

namespace {

// The first run's values of a PayPal button for a mug at 9.99.
PaypalButtonFields PaypalMug(int kind)
{
    // Both the item and the subscription are filled in whatever the kind is, and the kind decides
    // which of them is published: kind 7 posts "Club" and the other form kinds with an item name
    // post "Mug".
    PaypalButtonFields fields;
    fields.m_Start.m_nKind = kind;
    fields.m_Item.m_strName = u"Mug";
    fields.m_Item.m_strPrice = u"9.99";
    fields.m_Subscription.m_strName = u"Club";
    // Expected in the post as three fields: the price 5.00 as a3, the count 1 as p3 and the months
    // as t3=M.
    fields.m_Subscription.m_Regular = {true, u"5.00", 1, PaypalSubscriptionFields::Months};
    return fields;
}

ECommOptionInfo PaypalChoices(int type, bool priceChange)
{
    ECommOptionInfo option;
    option.m_nType = type;
    option.m_strName = u"Colour";
    option.m_strPrompt = u"Colour:";
    option.m_bPriceChange = priceChange;
    for (const char16_t* value : {u"Red:1.00", u"Blue:2.50"}) {
        WebFormComboItem item;
        // With a price change the item keeps the whole text "Red:1.00", from which the export is
        // expected to make option_select0=Red and option_amount0=1.00. Without one the text is cut
        // at the colon: it is found at index 3, and the first three characters give "Red".
        item.m_strName = priceChange ? CString(value) : CString(value).Left(CString(value).Find(u':'));
        item.m_strValue = item.m_strName;
        option.m_Items.push_back(item);
    }
    return option;
}

} // namespace

// Each PayPal form kind as the wizard builds it, published on a PayPal site
// with the checkout hosts pointing here, posts exactly PayPal's fields in
// their order, with a chosen option, a typed quantity and a radio choice;
// with the site's sandbox on, the same goes to the sandbox host.
TEST(FormSubmission, PaypalFormsPostTheFieldsOfTheirKind)
{
    using Sent = std::multimap<std::string, std::string>;
    struct Case
    {
        const char* what;
        int kind;
        std::function<void(PaypalButtonFields&)> change;
        // Script run in the browser just before the click, with f standing for the form. It makes
        // the choices a visitor would make, so the post shows the page's controls and not only the
        // stored defaults.
        QString choose;
        std::vector<std::string> names;
        Sent sent;
    };
    const std::vector<Case> cases{
        {"buy-now form, typed quantity and a radio choice", 0,
         [](PaypalButtonFields& f) {
             // The edit box gives two fields: the hidden undefined_quantity=1 and a visible
             // "quantity", which takes the 3 typed by the script. The radios share the name "os0"
             // and index 1 is the second of them, so "Blue" is posted. An option needs its m_InUse
             // entry set as well as its contents.
             f.m_Quantity.m_bEditBoxOnPage = true;
             f.m_Options.m_InUse[0] = true;
             f.m_Options.m_Options[0] = PaypalChoices(ECommOptionInfo::Radio, false);
         },
         QStringLiteral("f.elements['quantity'].value = '3'; f.elements['os0'][1].checked = true;"),
         {"bn", "cmd", "business", "item_name", "currency_code", "amount", "undefined_quantity", "no_shipping",
          "no_note", "on0", "os0", "quantity", "go"},
         {{"bn", "Vorel.Tessary"}, {"cmd", "_xclick"}, {"business", "shop@example.com"}, {"item_name", "Mug"},
          {"currency_code", "USD"}, {"amount", "9.99"}, {"undefined_quantity", "1"}, {"no_shipping", "0"},
          {"no_note", "1"}, {"on0", "Colour"}, {"os0", "Blue"}, {"quantity", "3"}, {"go", "Buy"}}},
        {"add-to-cart form, a price-changing list", 2,
         [](PaypalButtonFields& f) {
             // For a list that changes the price, hidden fields carry each choice with its amount.
             // The visible list still posts just os0=Blue, although the stored item reads
             // "Blue:2.50".
             f.m_Options.m_InUse[0] = true;
             f.m_Options.m_Options[0] = PaypalChoices(ECommOptionInfo::Combo, true);
         },
         QStringLiteral("f.elements['os0'].selectedIndex = 1;"),
         {"bn", "cmd", "business", "item_name", "currency_code", "amount", "add", "quantity", "no_shipping",
          "no_note", "on0", "option_select0", "option_amount0", "option_select1", "option_amount1",
          "option_index", "handling_cart", "os0", "go"},
         {{"bn", "Vorel.Tessary"}, {"cmd", "_cart"}, {"business", "shop@example.com"}, {"item_name", "Mug"},
          {"currency_code", "USD"}, {"amount", "9.99"}, {"add", "1"}, {"quantity", "1"}, {"no_shipping", "0"},
          {"no_note", "1"}, {"on0", "Colour"}, {"option_select0", "Red"}, {"option_amount0", "1.00"},
          {"option_select1", "Blue"}, {"option_amount1", "2.50"}, {"option_index", "0"},
          {"handling_cart", "1.50"}, {"os0", "Blue"}, {"go", "Buy"}}},
        {"donation form", 5, {}, QString(),
         {"bn", "cmd", "business", "item_name", "currency_code", "amount", "no_shipping", "no_note", "go"},
         {{"bn", "Vorel.Tessary"}, {"cmd", "_xclick"}, {"business", "shop@example.com"}, {"item_name", "Mug"},
          {"currency_code", "USD"}, {"amount", "9.99"}, {"no_shipping", "0"}, {"no_note", "1"}, {"go", "Buy"}}},
        {"subscription form", 7, {}, QString(),
         {"bn", "cmd", "business", "item_name", "currency_code", "a3", "p3", "t3", "src", "sra", "no_shipping",
          "no_note", "go"},
         {{"bn", "Vorel.Tessary"}, {"cmd", "_xclick-subscriptions"}, {"business", "shop@example.com"},
          {"item_name", "Club"}, {"currency_code", "USD"}, {"a3", "5.00"}, {"p3", "1"}, {"t3", "M"}, {"src", "1"},
          {"sra", "1"}, {"no_shipping", "0"}, {"no_note", "1"}, {"go", "Buy"}}},
        {"encrypted button", 10, [](PaypalButtonFields& f) { f.m_strEncrypted = u"-----BEGIN PKCS7-----+/="; },
         QString(), {"bn", "encrypted", "go"},
         {{"bn", "Vorel.Tessary"}, {"encrypted", "-----BEGIN PKCS7-----+/="}, {"go", "Buy"}}},
    };
    for (const bool sandbox : {false, true}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(test.what) + (sandbox ? " (sandbox)" : ""));
            TextExportFixture page;
            FormServer server(page.out.Path());
            // Two servers over the same folder stand for the two hosts. The page is always loaded
            // from the first, and only the destination of the post depends on the sandbox setting.
            FormServer sandboxServer(page.out.Path());
            LocalCarts carts(server.Port());
            // Set after LocalCarts, so that this address is the one that counts for the sandbox
            // host while the ordinary hosts keep pointing to the first server.
            ECommProviderHosts::SetPaypalSandbox(CString(QStringLiteral("http://127.0.0.1:%1").arg(sandboxServer.Port())));
            DornelDoc& document = page.fixture.GetDocument();
            ECommConfigInfo& config = *document.GetECommConfig();
            config.m_nProvider = ECommActionInfo::PayPal;
            config.m_strPaypalEmail = u"shop@example.com";
            config.m_dPaypalCartHandling = 1.5;
            config.m_bSandbox = sandbox;
            PaypalButtonFields fields = PaypalMug(test.kind);
            // The donation and subscription cases have no change function, and calling an empty
            // std::function throws, so it is tested first.
            if (test.change)
                test.change(fields);
            auto* form = new ECommFormObject;
            form->FitToRect(CRect(75000, 75000, 375000, 225000), false);
            document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
            auto* layer = new Layer;
            form->AppendChild(layer);
            // Turns the wizard's values into the form's hidden fields and visible controls, once
            // the form is on a page and has a layer. The submit button is added after it, which is
            // why "go" comes last in all the lists of names.
            PaypalFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
            auto* send = new WebFormButtonObject;
            send->SetButtonType(WebFormButtonType::Submit);
            send->SetName(CString(u"go"));
            send->SetButtonLabel(CString(u"Buy"));
            Place(layer, send, 9);
            HTMLExportVisitor visitor(&page.exporter, 1);
            form->Accept(&visitor);
            page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\nvar f = document.forms[0];\r\n") +
                              test.choose + QStringLiteral("\r\nf.elements['go'].click();\r\n</script>\r\n");
            EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
            ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
            // The address must be right in both directions: the chosen host gets exactly one
            // request and the other gets none.
            const FormServer& reached = sandbox ? sandboxServer : server;
            EXPECT_EQ((sandbox ? server : sandboxServer).Requests(), 0);
            ASSERT_EQ(reached.Requests(), 1);
            EXPECT_EQ(reached.Method(), "POST");
            EXPECT_EQ(reached.Path(), "/cgi-bin/webscr");
            EXPECT_EQ(reached.OrderedNames(), test.names);
            EXPECT_EQ(reached.Params(), test.sent);
        }
    }
}

// A buy-now form as its wizard leaves it: the button it built, a text
// button, a standard picture or a rollover, is what the browser clicks, and
// the post carries the form's fields. The name and price labels are on the
// page.
TEST(FormSubmission, APaypalFormPostsThroughTheButtonItsWizardBuilt)
{
    struct Case
    {
        const char* what;
        ECommButtonChoice button;
        QString click;
    };
    ECommButtonChoice text;
    text.m_nKind = ECommButtonChoice::Text;
    text.m_strText = u"Buy it now";
    ECommButtonChoice picture;
    picture.m_nKind = ECommButtonChoice::StandardPicture;
    picture.m_strPictureName = u"btn_buynow_LG.gif";
    // Copied from the picture choice so that it keeps the StandardPicture kind. The name of the
    // second picture is what makes it a rollover.
    ECommButtonChoice rollover = picture;
    rollover.m_strPictureName = u"EComm-AddToCart-01_n.png";
    rollover.m_strRolloverName = u"EComm-AddToCart-01_o.png";
    // A text button is found as a submit input, the others by their image. An image does not
    // submit a form by itself, so for those the click proves that the exported page has connected
    // it to the form.
    const std::vector<Case> cases{
        {"text button", text, QStringLiteral("f.querySelector('input[type=submit]').click();")},
        {"standard picture", picture, QStringLiteral("f.querySelector('img').click();")},
        {"rollover picture", rollover, QStringLiteral("f.querySelector('img').click();")},
    };
    // Declared outside the loop because ModelServices is given only its address: it has to live
    // until the call after the loop takes it back.
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TextExportFixture page;
        FormServer server(page.out.Path());
        LocalCarts carts(server.Port());
        DornelDoc& document = page.fixture.GetDocument();
        ECommConfigInfo& config = *document.GetECommConfig();
        config.m_nProvider = ECommActionInfo::PayPal;
        config.m_strPaypalEmail = u"shop@example.com";
        PaypalButtonFields fields = PaypalMug(0);
        fields.m_Button = test.button;
        auto* form = new ECommFormObject;
        form->FitToRect(CRect(75000, 75000, 375000, 225000), false);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        // No button is placed by hand in this test. The one that UpdateForm makes from the choice
        // in the fields is the only one to click.
        form->AppendChild(new Layer);
        CString failed;
        // The last argument receives a text when something could not be built. It must stay empty,
        // and otherwise it becomes the failure message.
        PaypalFormBuilder::UpdateForm(&document, nullptr, *form, fields, true, &failed);
        EXPECT_TRUE(failed.IsEmpty()) << failed.ToQString().toStdString();
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        const QString markup = page.body.Text;
        EXPECT_TRUE(markup.contains(QStringLiteral(">Mug<")));
        EXPECT_TRUE(markup.contains(QStringLiteral(">$9.99<")));
        if (test.button.m_nKind == ECommButtonChoice::Text) {
            EXPECT_TRUE(markup.contains(QStringLiteral("value=\"Buy it now\"")));
        } else {
            // The picture has to stand before the form's end tag, which shows it is inside the
            // form. If either is missing indexOf gives -1: a missing picture fails the first half
            // of the condition and a missing end tag the second.
            const qsizetype end = markup.indexOf(QStringLiteral("</form>"));
            const qsizetype picture = markup.indexOf(QStringLiteral("<img src="));
            EXPECT_TRUE(picture >= 0 && picture < end) << markup.toStdString();
            EXPECT_TRUE(markup.contains(QStringLiteral("cursor:pointer;")));
        }
        page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\nvar f = document.forms[0];\r\n") +
                          test.click + QStringLiteral("\r\n</script>\r\n");
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
        ASSERT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.Method(), "POST");
        EXPECT_EQ(server.Path(), "/cgi-bin/webscr");
        const auto sent = server.Params();
        // Checks only the fields that identify the purchase, since the full list for this kind is
        // covered by the test of the form kinds. Testing for the end first keeps a missing field
        // from being dereferenced.
        for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
                 {"cmd", "_xclick"}, {"business", "shop@example.com"}, {"item_name", "Mug"}, {"amount", "9.99"}}) {
            const auto found = sent.find(name);
            EXPECT_TRUE(found != sent.end() && found->second == value) << name;
        }
    }
    ModelServices::SetFilterManager(nullptr);
}

// An HTML text frame of a form that lies wholly off the page writes
// nothing: its text and the end of a box never opened would close the
// form early.
TEST(FormSubmission, AFormsTextFrameOffThePageLeavesThePageWhole)
{
    // The form needs neither server nor browser here: the outcome can be read from the markup, and
    // the validator reports an end tag whose element was never opened.
    TextExportFixture page;
    DornelDoc& document = page.fixture.GetDocument();
    auto* form = new ECommFormObject;
    form->FitToRect(CRect(75000, 75000, 375000, 225000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    form->AppendChild(new Layer);
    WebFormLayoutMgrBase layout;
    layout.Setup(&document, nullptr, form);
    Frame* near = layout.CreateTextFrame(u"Close by", false);
    Frame* far = layout.CreateTextFrame(u"Far away", false);
    ASSERT_TRUE(near && far);
    // At 750 units to the pixel this frame starts 120 pixels from the left, inside the form. The
    // other one starts at 12000 pixels, far past the form's right edge at 500, so the pair shows
    // that text is left out because of its position and not altogether.
    layout.PlaceObject(near, CRect(90000, 90000, 190000, 110000));
    layout.PlaceObject(far, CRect(9000000, 90000, 9100000, 110000));
    HTMLExportVisitor visitor(&page.exporter, 1);
    form->Accept(&visitor);
    EXPECT_TRUE(page.body.Text.contains(QStringLiteral("Close by")));
    EXPECT_FALSE(page.body.Text.contains(QStringLiteral("Far away")));
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("form.html"))));
}

// A PayPal link button as the wizard builds it, a standard picture
// carrying the link, is published with the link's address: clicking the
// picture reaches the checkout script with the kind's fields, or the
// sandbox's when the site has it on.
TEST(FormSubmission, PaypalLinkButtonsReachTheCheckoutWhenClicked)
{
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {1, {"cmd", "business", "item_name", "currency_code", "amount", "quantity", "undefined_quantity",
             "no_shipping", "no_note"}},
        {4, {"cmd", "display", "business"}},
        {9, {"cmd", "alias"}},
    };
    for (const bool sandbox : {false, true}) {
        for (const auto& [kind, names] : cases) {
            SCOPED_TRACE(std::to_string(kind) + (sandbox ? " (sandbox)" : ""));
            TextExportFixture page;
            FormServer server(page.out.Path());
            FormServer sandboxServer(page.out.Path());
            LocalCarts carts(server.Port());
            ECommProviderHosts::SetPaypalSandbox(
                CString(QStringLiteral("http://127.0.0.1:%1").arg(sandboxServer.Port())));
            DornelDoc& document = page.fixture.GetDocument();
            ECommConfigInfo& config = *document.GetECommConfig();
            config.m_nProvider = ECommActionInfo::PayPal;
            config.m_strPaypalEmail = u"shop@example.com";
            config.m_bSandbox = sandbox;
            ECommButtonChoice choice;
            choice.m_nKind = ECommButtonChoice::StandardPicture;
            choice.m_strPictureName = u"btn_buynow_LG.gif";
            bool isFormButton = false;
            CString failed;
            DrawObject* button = ECommButtonBuilder::Build(&document, choice, nullptr, isFormButton, failed);
            ASSERT_TRUE(button) << failed.ToQString().toStdString();
            // Clear comes before the type is set, because the other way round it would wipe the
            // type again. The button is then marked as standing alone, outside any form.
            button->GetWebFormObjectInfo(true)->Clear();
            button->GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
            NameValueList values;
            ECommActionInfo action;
            // Fills the list of fields and the action together. Both must be filled before they
            // are given to the link, which takes them as a pair.
            PaypalMug(kind).WriteLinkFields(values, action);
            auto* link = new Hyperlink;
            link->SetECommAction(&values, &action);
            button->SetHyperlink(link);
            // Moves the button to the usual corner and keeps its size. A box from 1000 to 61000
            // across would become 75000 to 135000.
            const VCRect box = button->GetBBox(true);
            button->FitToRect(CRect(75000, 75000, 75000 + box.right - box.left, 75000 + box.bottom - box.top), false);
            document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(button, true);
            HTMLExportVisitor visitor(&page.exporter, 1);
            button->Accept(&visitor);
            EXPECT_FALSE(page.body.Text.contains(QLatin1String("onclick"))) << "a link, not a form's button";
            // A click on an image inside a link bubbles up to the link and follows it, which is
            // why the request is expected to be a GET with the fields in the address.
            page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                             "document.getElementsByTagName('img')[0].click();\r\n</script>\r\n");
            EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("button.html"))));
            ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/button.html").arg(server.Port())));
            const FormServer& reached = sandbox ? sandboxServer : server;
            EXPECT_EQ((sandbox ? server : sandboxServer).Requests(), 0);
            ASSERT_EQ(reached.Requests(), 1);
            EXPECT_EQ(reached.Method(), "GET");
            EXPECT_EQ(reached.Path(), "/cgi-bin/webscr");
            EXPECT_EQ(reached.OrderedNames(), names);
        }
    }
    ModelServices::SetFilterManager(nullptr);
}

// Every PayPal link kind, followed from a published page, carries its
// fields in order to the checkout script, and no "bn" — to the sandbox's
// when the site has it on, and never to the other host.
TEST(FormSubmission, PaypalLinksCarryTheFieldsOfTheirKind)
{
    struct Case
    {
        int kind;
        std::vector<std::string> names;
    };
    // The lists differ by kind: 3 adds "add" and "handling_cart", 8 has the subscription's price
    // and period in place of an amount, and 9 consists of a command and an alias only. They are
    // compared in order, so moving a field counts as a change.
    const std::vector<Case> cases{
        {1, {"cmd", "business", "item_name", "currency_code", "amount", "quantity", "undefined_quantity",
             "no_shipping", "no_note"}},
        {3, {"cmd", "business", "item_name", "currency_code", "amount", "add", "quantity", "no_shipping", "no_note",
             "handling_cart"}},
        {4, {"cmd", "display", "business"}},
        {6, {"cmd", "business", "item_name", "currency_code", "amount", "no_shipping", "no_note"}},
        {8, {"cmd", "business", "item_name", "currency_code", "a3", "p3", "t3", "src", "sra", "no_shipping",
             "no_note"}},
        {9, {"cmd", "alias"}},
    };
    for (const bool sandbox : {false, true}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::to_string(test.kind) + (sandbox ? " (sandbox)" : ""));
            TextExportFixture page;
            FormServer server(page.out.Path());
            FormServer sandboxServer(page.out.Path());
            LocalCarts carts(server.Port());
            ECommProviderHosts::SetPaypalSandbox(CString(QStringLiteral("http://127.0.0.1:%1").arg(sandboxServer.Port())));
            DornelDoc& document = page.fixture.GetDocument();
            ECommConfigInfo& config = *document.GetECommConfig();
            config.m_nProvider = ECommActionInfo::PayPal;
            config.m_strPaypalEmail = u"shop@example.com";
            config.m_dPaypalCartHandling = 1.5;
            config.m_bSandbox = sandbox;
            NameValueList values;
            ECommActionInfo action;
            PaypalMug(test.kind).WriteLinkFields(values, action);
            // A local object is enough here because the link is never attached to anything in the
            // document; it only serves BuildLinkUrl during this pass.
            Hyperlink link;
            link.SetECommAction(&values, &action);
            CString target;
            // The document is passed in because its settings hold the account and the sandbox
            // switch. They must therefore be set before this call, as must the hosts.
            const CString url = action.BuildLinkUrl(&document, link, target);
            // The ampersands between the fields have to be written as entities for the page to
            // validate, and the browser turns them back when it follows the link. There is a
            // single arg call, so percent escapes in the address are not taken for further
            // placeholders.
            page.body.Text += QStringLiteral("<a id=\"go\" href=\"%1\">Buy</a>\r\n"
                                             "<script type=\"text/javascript\">\r\n"
                                             "document.getElementById('go').click();\r\n</script>\r\n")
                                  .arg(url.ToQString().toHtmlEscaped());
            EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("link.html"))));
            ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/link.html").arg(server.Port())));
            const FormServer& reached = sandbox ? sandboxServer : server;
            EXPECT_EQ((sandbox ? server : sandboxServer).Requests(), 0);
            ASSERT_EQ(reached.Requests(), 1);
            EXPECT_EQ(reached.Method(), "GET");
            EXPECT_EQ(reached.Path(), "/cgi-bin/webscr");
            EXPECT_EQ(reached.OrderedNames(), test.names);
            const auto params = reached.Params();
            EXPECT_EQ(params.count("bn"), 0u);
            // Kind 9 has no "business" field and carries the account as its alias, so the account
            // is looked up under the name that fits the kind.
            const auto account = params.find(test.kind == 9 ? "alias" : "business");
            ASSERT_NE(account, params.end());
            EXPECT_EQ(account->second, "shop@example.com");
        }
    }
}

// Every attack text in each PayPal field a user types reaches the checkout
// byte for byte, from a page that validates and that the browser builds
// into the same elements and attributes as from plain words.
TEST(FormSubmission, AttackTextsInAPaypalFormArePostedExactly)
{
    QFile file(QString::fromLocal8Bit(std::getenv("TESSARY_TEST_DATA")) + QStringLiteral("/attack-strings.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeAll(QString());
    ASSERT_FALSE(lines.isEmpty());
    // Each text against a plain one of the same letters, spaces and length,
    // so that both lay out alike.
    std::map<QString, QString> shapes;
    // Each character that is neither a letter, a digit nor a space becomes an x, so "<b>Hi & you"
    // turns into "xbxHi x you". The count is in UTF-16 units: a character outside the basic plane
    // has two of them and becomes two x's.
    const auto plainOf = [](const QString& text) {
        QString plain = text;
        for (QChar& c : plain)
            if (!c.isLetterOrNumber() && !c.isSpace())
                c = u'x';
        return plain;
    };
    QStringList texts;
    // The plain text goes in just before the text it stands for, so its shape is already stored
    // when the other one is compared. The loop below depends on this order.
    for (const QString& line : lines)
        texts << plainOf(line) << line;
    for (const QString& line : texts) {
        SCOPED_TRACE(line.toStdString());
        TextExportFixture page;
        FormServer server(page.out.Path());
        LocalCarts carts(server.Port());
        DornelDoc& document = page.fixture.GetDocument();
        document.GetECommConfig()->m_nProvider = ECommActionInfo::PayPal;
        const CString text(line);
        PaypalButtonFields fields = PaypalMug(0);
        // Turns off the site's own account, so that "business" must carry the text given on the
        // form.
        fields.m_Start.m_bUseSiteDefault = false;
        fields.m_Start.m_strAccount = text;
        fields.m_Item.m_strName = text;
        fields.m_Item.m_strId = text;
        fields.m_ExtraInfo.m_strQuestion = text;
        fields.m_Payment.m_strPageStyle = text;
        fields.m_Payment.m_strSuccessUrl = text;
        fields.m_Payment.m_strContinueText = text;
        fields.m_Payment.m_strCancelUrl = text;
        fields.m_Payment.m_Advanced.SetValue(u"custom", text);
        // The two options show the two ways a text travels: option 1 is fixed and posts its name
        // and value as on1 and os1, while option 0 is a list whose chosen entry is posted as os0.
        fields.m_Options.m_InUse[1] = true;
        fields.m_Options.m_Options[1].m_nType = ECommOptionInfo::Fixed;
        fields.m_Options.m_Options[1].m_strName = text;
        fields.m_Options.m_Options[1].m_strPrompt = text;
        fields.m_Options.m_Options[1].m_strFixedValue = text;
        fields.m_Options.m_InUse[0] = true;
        ECommOptionInfo& choice = fields.m_Options.m_Options[0];
        choice.m_nType = ECommOptionInfo::Combo;
        choice.m_strName = u"Colour";
        choice.m_strPrompt = text;
        WebFormComboItem item;
        item.m_strName = text;
        item.m_strValue = text;
        // The only entry of the list. A browser preselects the first entry of a drop-down, so os0
        // carries this text without any script choosing it.
        choice.m_Items.push_back(item);
        fields.m_Description.m_bHasShort = true;
        fields.m_Description.m_strShortText = text;
        fields.m_Description.m_bHasLong = true;
        fields.m_Description.m_strLongText = text + text;
        auto* form = new ECommFormObject;
        form->FitToRect(CRect(75000, 75000, 375000, 225000), false);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        auto* layer = new Layer;
        form->AppendChild(layer);
        PaypalFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
        auto* send = new WebFormButtonObject;
        send->SetButtonType(WebFormButtonType::Submit);
        send->SetName(CString(u"go"));
        send->SetButtonLabel(CString(u"Buy"));
        Place(layer, send, 9);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // The descriptions are the item's text on the page, never markup.
        if (line.contains(u'<'))
            EXPECT_FALSE(page.body.Text.contains(line));
        // Keeps the markup without a script, because the page is written twice: once to look at
        // its structure and once to post it.
        const QString body = page.body.Text;
        const QString view = page.WritePage(QStringLiteral("view.html"));
        EXPECT_TRUE(IsValidHtml401(view));
        const QString shape = DomStructure(DumpDomWithChromium(view)).join(u' ');
        ASSERT_FALSE(shape.isEmpty()) << "chromium did not run";
        const QString plain = plainOf(line);
        // A text that is its own plain form sets the standard, and any other is compared with the
        // shape stored under its plain form. Were that entry missing, the map would hand back an
        // empty string and the comparison would fail.
        if (plain == line)
            shapes[line] = shape;
        else
            EXPECT_EQ(shape.toStdString(), shapes[plain].toStdString());
        // Starts again from the saved markup, so the posting page differs from the examined one
        // only by the script that clicks the button.
        page.body.Text = body + QStringLiteral("<script type=\"text/javascript\">\r\n"
                                               "document.forms[0].elements['go'].click();\r\n</script>\r\n");
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
        ASSERT_EQ(server.Requests(), 1);
        const std::string bytes = line.toStdString();
        const auto params = server.Params();
        // These are the fields that carry the typed text. The option name on0 is missing because
        // it holds "Colour", and the descriptions because they are shown on the page and not
        // posted.
        for (const char* name : {"business", "item_name", "item_number", "cn", "page_style", "return", "cbt",
                                 "cancel_return", "custom", "on1", "os1", "os0"}) {
            const auto found = params.find(name);
            // Stops the test when the field is absent, since the next line reads through the
            // iterator and must not do so at the end of the map.
            ASSERT_NE(found, params.end()) << name;
            EXPECT_EQ(found->second, bytes) << name;
        }
    }
}
