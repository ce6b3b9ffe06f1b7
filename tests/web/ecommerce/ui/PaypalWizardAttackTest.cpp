/*
 * Types each text of a list into the PayPal wizard's pages and dialogs, exports the form it builds
 * and compares what a local server receives, after Chromium presses the form's button, with what
 * was typed. Typed holds the inputs, cut to length, and works out the values to expect.
 * PublishedForm keeps one document, its exported pages and its server together, and has to be used
 * in the order Build, Publish, Submit, as each step needs what the one before left. The second
 * test checks pasted code, and an encrypted button whose picture address is a script.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "dialogs/NameValueDlg.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ui/ECommAdvancedDlg.h"
#include "web/ecommerce/ui/ECommOptionListCtrl.h"
#include "web/ecommerce/ui/PaypalWizardFixture.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizEncrypted.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizExtraInfo.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizFragment.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizOptions.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizPaymentPages.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizStart.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizSubscription.h"
#include "web/ecommerce/ui/paypal/PaypalOptionEditBoxDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionFixedDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionMultipleDlg.h"
#include "web/forms/ui/WebFormComboBoxItemDlg.h"
#include "web/export/FormSubmissionSupport.h"
#include "web/export/TextExportFixture.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/objects/HTMLFragmentObject.h"

using namespace PaypalWizardTest;
using namespace FormSubmissionSupport;

namespace {

// The text as far as a box holding at most limit characters takes it,
// never ending inside a surrogate pair.
QString Fit(const QString& text, int limit)
{
    // left counts UTF-16 units, so the cut can fall between the two halves of a pair. With a limit
    // of 40 and an emoji in units 40 and 41, the cut leaves the high half last and chop drops it,
    // giving 39 units. A lone half could not be turned into UTF-8 and back unchanged, so the
    // comparison with the posted bytes would fail.
    QString fitted = text.left(limit);
    if (!fitted.isEmpty() && fitted.back().isHighSurrogate())
        fitted.chop(1);
    return fitted;
}

// What the user types into each box, and what the checkout should get
// for each field: the wizard and the option dialogs trim the texts they
// check, but not the addresses, the choices or the advanced settings.
struct Typed
{
    // The cuts are made here, before anything is typed, so that the boxes and Expected work from
    // the same shortened texts. The account and the address take the text whole.
    explicit Typed(const QString& text)
        : account(text), name(Fit(text, 127)), question(Fit(text, 40)), pageStyle(Fit(text, 30)),
          continueText(Fit(text, 40)), option(Fit(text, 64)), address(text)
    {
    }

    // Gives the fields to look for, not all that the form posts: the test looks each of these up
    // by name, so further parameters do not fail it. The two flags have to match what Drive filled
    // in, or a field that was never typed would be expected.
    std::map<std::string, std::string> Expected(bool subscription, bool options) const
    {
        // Trimming comes after the cut. A question whose 40th character is a space is typed with
        // that space but expected with 39 characters.
        const auto trimmed = [](const QString& text) { return text.trimmed().toStdString(); };
        // Drive types the name into both the name box and the id or reference box, so item_name
        // and item_number share one value. The custom entry is the pair added through the advanced
        // settings.
        std::map<std::string, std::string> fields{
            {"business", trimmed(account)},    {"item_name", trimmed(name)},
            {"item_number", trimmed(name)},    {"page_style", trimmed(pageStyle)},
            {"cbt", trimmed(continueText)},    {"return", address.toStdString()},
            {"cancel_return", address.toStdString()}, {"custom", address.toStdString()}};
        // Drive types the question for the other kinds only.
        if (!subscription)
            fields.emplace("cn", trimmed(question));
        if (options) {
            // An edit box, a fixed value and a list, in the order added.
            for (const char* name : {"on0", "on1", "on2"})
                fields.emplace(name, trimmed(option));
            // os1 is the fixed option's value and os2 the value of the list's only choice. No os0
            // is looked for, as the wizard is given no value for the edit box.
            fields.emplace("os1", trimmed(option));
            fields.emplace("os2", address.toStdString());
        }
        return fields;
    }

    QString account;
    QString name;
    QString question;
    QString pageStyle;
    QString continueText;
    QString option;
    // Used for the success and cancel addresses, the advanced setting's value, and both the name
    // and the value of the list's choice.
    QString address;
};

// A page with one PayPal form the wizard built from the typed texts, and
// where the checkout is served.
class PublishedForm
{
public:
    PublishedForm() : m_Server(m_Page.out.Path()), m_Carts(m_Server.Port())
    {
        ECommConfigInfo& config = *Document().GetECommConfig();
        config.m_nProvider = ECommActionInfo::PayPal;
        // Expected wants the typed account under business, not this address: Drive unticks the
        // site default box before it types its own.
        config.m_strPaypalEmail = u"shop@example.com";
    }

    DornelDoc& Document() { return m_Page.fixture.GetDocument(); }
    const FormServer& Server() const { return m_Server; }

    // Runs the wizard through the pages of the kind with the texts typed;
    // false when it did not finish.
    bool Build(int kind, const Typed& typed)
    {
        // Drive only ever sets the flag to true, so it has to be cleared before the run.
        m_bOptions = false;
        W wizard(&Document(), Document().GetSpreadOfPage(0), false, false);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        // Drive fills the pages while DoModal is running. An ASSERT that fails inside it leaves
        // only Drive; the failure is recorded and Build carries on with DoModal's result.
        script.Answer(ID_WIZFINISH, [&](QWidget& window) { Drive(Shown(window), kind, typed, m_bOptions); });
        if (wizard.DoModal() != ID_WIZFINISH)
            return false;
        // No answer is scripted for a message box, and none may have been shown: a text the wizard
        // complains about fails here even if the wizard finished.
        EXPECT_TRUE(boxes.GetShown().empty());
        m_pForm = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
        if (!m_pForm)
            return false;
        // m_pForm stays a plain pointer to the form now in the layer. Publish reads through it,
        // and this class does not delete it.
        Document().GetSpreadOfPage(0)->GetNextLayer()->AddObject(m_pForm, true);
        return true;
    }

    // The page written twice: as it is, and with a script that presses
    // the form's button; the first's path.
    QString Publish()
    {
        // Needs a Build that returned true, since m_pForm is used directly. Visiting the form puts
        // its markup into the fixture's body text.
        HTMLExportVisitor visitor(&m_Page.exporter, 1);
        m_pForm->Accept(&visitor);
        const QString body = m_Page.body.Text;
        // Both pages are written from this one visit, so they differ only in the script. The page
        // for the shape and validity checks has none and stays as loaded, not submitted.
        const QString view = m_Page.WritePage(QStringLiteral("view.html"));
        // The script goes after the form's markup because an inline script runs as soon as it is
        // parsed; placed earlier, document.forms[0] would not exist yet.
        m_Page.body.Text = body + QStringLiteral("<script type=\"text/javascript\">\r\n"
                                                 "document.forms[0].querySelector('input[type=submit]').click();"
                                                 "\r\n</script>\r\n");
        m_Page.WritePage(QStringLiteral("cart.html"));
        // Takes the script out of the fixture's text again, so that a later write does not carry
        // it.
        m_Page.body.Text = body;
        return view;
    }

    // Whether the kind's pages had the options page, where options were
    // added through their dialogs.
    bool HasOptions() const { return m_bOptions; }

    // Loads the cart.html that Publish wrote. Whether the post arrived, and with what, is read
    // from Server() afterwards.
    bool Submit() { return RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(m_Server.Port())); }

private:
    // One option of each type, every text typed into its dialog: an edit
    // box, a fixed value shown with its prompt, and a list of one choice
    // added through the choice dialog.
    static void AddOptions(PaypalButtonWizOptions& page, const Typed& typed)
    {
        // The answers are used in the order they are added, so they have to match the order of the
        // three clicks at the end.
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            // A cast to a reference throws std::bad_cast if another kind of dialog opened, so a
            // mix-up cannot type into the wrong boxes.
            auto& dialog = dynamic_cast<PaypalOptionEditBoxDlg&>(window);
            dialog.GetNameBox()->setCurrentText(typed.option);
            dialog.GetPromptBox()->setCurrentText(typed.option);
        });
        script.AnswerOK([&](QWidget& window) {
            auto& dialog = dynamic_cast<PaypalOptionFixedDlg&>(window);
            dialog.GetNameBox()->setCurrentText(typed.option);
            dialog.GetShowBox()->setChecked(true);
            dialog.GetPromptBox()->setCurrentText(typed.option);
            dialog.GetValueBox()->setCurrentText(typed.option);
        });
        script.AnswerOK([&](QWidget& window) {
            auto& dialog = dynamic_cast<PaypalOptionMultipleDlg&>(window);
            dialog.GetNameBox()->setCurrentText(typed.option);
            dialog.GetPromptBox()->setCurrentText(typed.option);
            // The choice dialog opens from within the list dialog's own handler, so it gets a
            // second script that has to be in place before the click.
            ScriptedDialogs choice;
            choice.AnswerOK([&](QWidget& item) {
                auto& row = dynamic_cast<WebFormComboBoxItemDlg&>(item);
                row.GetNameEdit()->setText(typed.address);
                row.GetValueEdit()->setText(typed.address);
            });
            dialog.GetAddButton()->click();
            EXPECT_EQ(choice.GetRemaining(), 0);
        });
        page.GetButton(PaypalButtonWizOptions::IDC_ADD_EDIT)->click();
        page.GetButton(PaypalButtonWizOptions::IDC_ADD_FIXED)->click();
        page.GetButton(PaypalButtonWizOptions::IDC_ADD_MULTIPLE)->click();
        EXPECT_EQ(script.GetRemaining(), 0);
        // The count of 0 above shows that each dialog opened; three rows show that each OK was
        // also accepted and added its option.
        EXPECT_EQ(page.GetRows().size(), 3u);
    }

    // The advanced settings dialog with one pair added through its own.
    static void AddAdvancedSetting(PaypalButtonWizPaymentPages& page, const QString& value)
    {
        // Two dialogs are nested here: the click on Edit opens the settings, whose handler clicks
        // Add and so opens the pair's dialog. Each level has its own script, and both have to be
        // used up.
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            auto& dialog = dynamic_cast<ECommAdvancedDlg&>(window);
            ScriptedDialogs pair;
            pair.AnswerOK([&](QWidget& added) {
                auto& row = dynamic_cast<NameValueDlg&>(added);
                // The name under which Expected looks for the value.
                row.GetNameEdit()->setText(QStringLiteral("custom"));
                row.GetValueEdit()->setText(value);
            });
            dialog.GetAddButton()->click();
            EXPECT_EQ(pair.GetRemaining(), 0);
        });
        page.GetEditButton()->click();
        EXPECT_EQ(script.GetRemaining(), 0);
    }

    // Walks the pages up to the last one and leaves finishing to the scripted answer. ASSERT
    // macros need a function that returns void, so the options flag goes out by reference.
    static void Drive(W& shown, int kind, const Typed& typed, bool& options)
    {
        PaypalButtonWizStart& start = shown.GetStartPage();
        start.GetKindButton(kind)->click();
        start.GetSiteDefaultBox()->setChecked(false);
        start.GetAccountBox()->setCurrentText(typed.account);
        shown.PressButton(PSBTN_NEXT);
        ChooseAButton(shown);
        shown.PressButton(PSBTN_NEXT);
        if (kind == K::SubscriptionForm) {
            PaypalButtonWizSubscription& subscription = shown.GetSubscriptionPage();
            ASSERT_EQ(shown.GetActivePage(), &subscription);
            subscription.GetNameBox()->setCurrentText(typed.name);
            subscription.GetReferenceBox()->setCurrentText(typed.name);
            subscription.GetRegular().amount->setCurrentText(QStringLiteral("5"));
        } else {
            PaypalButtonWizItem& item = shown.GetItemPage();
            ASSERT_EQ(shown.GetActivePage(), &item);
            item.GetNameBox()->setCurrentText(typed.name);
            item.GetIdBox()->setCurrentText(typed.name);
            item.GetPriceBox()->setCurrentText(QStringLiteral("9.99"));
        }
        // The pages between here and the extra information page depend on the kind, so the loop
        // presses Next until it arrives instead of naming them.
        while (shown.GetActivePage() != &shown.GetExtraInfoPage() && !shown.IsEnded()) {
            const auto* was = shown.GetActivePage();
            if (was == &shown.GetOptionsPage() && kind == K::BuyNowForm) {
                AddOptions(shown.GetOptionsPage(), typed);
                options = true;
            }
            shown.PressButton(PSBTN_NEXT);
            // A page that refuses its texts stays active. Without this check the loop would press
            // Next on it for ever.
            ASSERT_NE(shown.GetActivePage(), was) << "refused on page " << was->GetTemplateId();
        }
        if (kind != K::SubscriptionForm)
            shown.GetExtraInfoPage().GetQuestionBox()->setCurrentText(typed.question);
        shown.PressButton(PSBTN_NEXT);
        PaypalButtonWizPaymentPages& payment = shown.GetPaymentPage();
        ASSERT_EQ(shown.GetActivePage(), &payment);
        payment.GetPageStyleBox()->setCurrentText(typed.pageStyle);
        payment.GetContinueBox()->setCurrentText(typed.continueText);
        payment.GetSuccessBox()->setCurrentText(typed.address);
        payment.GetCancelBox()->setCurrentText(typed.address);
        AddAdvancedSetting(payment, typed.address);
        // A subscription run ends on the payment page; the other kinds go on to the layout page.
        if (kind != K::SubscriptionForm) {
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
            // Stacked, so that long option texts keep the form on the page.
            shown.GetLayoutPage().GetLayoutList()->setCurrentRow(1);
        }
    }

    // Members are built in the order they are declared, so the page fixture exists before the
    // server takes its output path, and the server before the carts take its port. Moving one of
    // them would break the constructor.
    FreshRun m_Run;
    TextExportFixture m_Page;
    FormServer m_Server;
    LocalCarts m_Carts;
    ECommFormObject* m_pForm = nullptr;
    bool m_bOptions = false;
};

// Joins the structure of the DOM that Chromium built into one string, so that two pages can be
// compared at once. The test takes an empty string to mean that Chromium did not run.
QString Shape(const QString& page)
{
    return DomStructure(DumpDomWithChromium(page)).join(u' ');
}

} // namespace

// Every attack text typed into the wizard's boxes reaches the checkout
// byte for byte, from a page that validates and has the shape a plain
// text gives it.
TEST(PaypalWizardAttack, TypedTextsArePostedExactlyFromAPageOfTheSameShape)
{
    const QStringList attacks = AttackStrings();
    // An empty list would let the loops below pass without checking one text.
    ASSERT_FALSE(attacks.isEmpty());
    for (int kind : {K::BuyNowForm, K::SubscriptionForm}) {
        SCOPED_TRACE(kind);
        QString plainShape;
        {
            // Plain words as long as the longest attack, wrapping as they do.
            PublishedForm plain;
            // Its 57 characters go whole into the name and option boxes, while the question is cut
            // to 40 and the page style to 30, where it ends after "sixty".
            ASSERT_TRUE(plain.Build(kind, Typed(QStringLiteral("Plain words in a line of sixty characters or so, wrapping"))));
            const QString page = plain.Publish();
            ASSERT_TRUE(IsValidHtml401(page));
            plainShape = Shape(page);
            // Two empty shapes would compare equal, so without this the comparison below could
            // pass with no browser at all.
            ASSERT_FALSE(plainShape.isEmpty()) << "chromium did not run";
        }
        for (const QString& line : attacks) {
            SCOPED_TRACE(line.toStdString());
            const Typed typed(line);
            // Each text gets its own document and server, so the single request wanted below can
            // only come from this text's submit.
            PublishedForm published;
            ASSERT_TRUE(published.Build(kind, typed));
            // Without this check, a run that missed the options page would make Expected leave out
            // the option fields, and the test would pass without looking at them.
            if (kind == K::BuyNowForm) {
                EXPECT_TRUE(published.HasOptions()) << "the options page was not reached";
            }
            const QString page = published.Publish();
            EXPECT_TRUE(IsValidHtml401(page));
            // A text that ended its attribute or element early would add or move nodes, which
            // shows here even if the page still validates.
            EXPECT_EQ(Shape(page).toStdString(), plainShape.toStdString());
            ASSERT_TRUE(published.Submit());
            ASSERT_EQ(published.Server().Requests(), 1);
            EXPECT_EQ(published.Server().Path(), "/cgi-bin/webscr");
            const auto sent = published.Server().Params();
            for (const auto& [name, value] : typed.Expected(kind == K::SubscriptionForm, published.HasOptions())) {
                const auto found = sent.find(name);
                // Stops before found is read, as an end iterator must not be dereferenced.
                ASSERT_NE(found, sent.end()) << name;
                EXPECT_EQ(found->second, value) << name;
            }
        }
    }
}

// A pasted code fragment is the user's own markup and is kept as pasted;
// an encrypted button's picture address that runs script is never written
// as the picture's source.
TEST(PaypalWizardAttack, PastedCodeIsKeptAndAScriptPictureIsRefused)
{
    for (const QString& line : AttackStrings()) {
        SCOPED_TRACE(line.toStdString());
        Site site;
        // Nothing is placed in this half, so the wizard gets no spread.
        W wizard(&site.Document(), nullptr, false, false);
        // With the kind set beforehand, a single Next leads from the start page to the fragment
        // page.
        wizard.GetFields().m_Start.m_nKind = K::CodeFragment;
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) {
            W& shown = Shown(window);
            shown.PressButton(PSBTN_NEXT);
            shown.GetFragmentPage().GetCodeEdit()->setPlainText(line);
        });
        ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
        // The object does not go into a document, so the unique_ptr has to delete it.
        std::unique_ptr<DrawObject> object(wizard.CreateObject());
        auto* fragment = dynamic_cast<HTMLFragmentObject*>(object.get());
        ASSERT_TRUE(fragment);
        // Compared without trimming, so spaces at either end have to be kept too.
        EXPECT_EQ(fragment->GetCode().ToQString(), line);
    }

    // The second address has a leading space and mixed case, so a plain comparison with the start
    // of the text would miss it.
    for (const QString& address :
         {QStringLiteral("javascript:alert(1)"), QStringLiteral(" JavaScript:alert(document.cookie)")}) {
        SCOPED_TRACE(address.toStdString());
        FreshRun run;
        TextExportFixture page;
        DornelDoc& document = page.fixture.GetDocument();
        document.GetECommConfig()->m_nProvider = ECommActionInfo::PayPal;
        W wizard(&document, document.GetSpreadOfPage(0), false, false);
        wizard.GetFields().m_Start.m_nKind = K::EncryptedButton;
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) {
            Shown(window).GetEncryptedPage().GetCodeEdit()->setPlainText(
                QStringLiteral("<input type=\"image\" src=\"%1\">"
                               "<input type=\"hidden\" name=\"encrypted\" value=\"E\">")
                    .arg(address));
        });
        ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
        auto* form = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
        ASSERT_TRUE(form);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // Searches the whole exported body without regard to case, so either address is found
        // wherever it was written.
        EXPECT_FALSE(page.body.Text.contains(QStringLiteral("javascript:"), Qt::CaseInsensitive))
            << page.body.Text.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("button.html"))));
    }
}
