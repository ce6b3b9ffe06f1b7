#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ui/PaypalWizardFixture.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizEncrypted.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizExtraInfo.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizFragment.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizPaymentPages.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizStart.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizSubscription.h"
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
    QString fitted = text.left(limit);
    if (!fitted.isEmpty() && fitted.back().isHighSurrogate())
        fitted.chop(1);
    return fitted;
}

// What the user types into each box, and what the checkout should get
// for each field: the wizard trims the texts it checks, but not the
// addresses.
struct Typed
{
    explicit Typed(const QString& text)
        : account(text), name(Fit(text, 127)), question(Fit(text, 40)), pageStyle(Fit(text, 30)),
          continueText(Fit(text, 40)), address(text)
    {
    }

    std::map<std::string, std::string> Expected(bool subscription) const
    {
        const auto trimmed = [](const QString& text) { return text.trimmed().toStdString(); };
        std::map<std::string, std::string> fields{
            {"business", trimmed(account)},    {"item_name", trimmed(name)},
            {"item_number", trimmed(name)},    {"page_style", trimmed(pageStyle)},
            {"cbt", trimmed(continueText)},    {"return", address.toStdString()},
            {"cancel_return", address.toStdString()}, {"custom", address.toStdString()}};
        if (!subscription)
            fields.emplace("cn", trimmed(question));
        return fields;
    }

    QString account;
    QString name;
    QString question;
    QString pageStyle;
    QString continueText;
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
        config.m_strPaypalEmail = u"shop@example.com";
    }

    DornelDoc& Document() { return m_Page.fixture.GetDocument(); }
    const FormServer& Server() const { return m_Server; }

    // Runs the wizard through the pages of the kind with the texts typed;
    // false when it did not finish.
    bool Build(int kind, const Typed& typed)
    {
        W wizard(&Document(), Document().GetSpreadOfPage(0), false, false);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) { Drive(Shown(window), kind, typed); });
        if (wizard.DoModal() != ID_WIZFINISH)
            return false;
        EXPECT_TRUE(boxes.GetShown().empty());
        m_pForm = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
        if (!m_pForm)
            return false;
        Document().GetSpreadOfPage(0)->GetNextLayer()->AddObject(m_pForm, true);
        return true;
    }

    // The page written twice: as it is, and with a script that presses
    // the form's button; the first's path.
    QString Publish()
    {
        HTMLExportVisitor visitor(&m_Page.exporter, 1);
        m_pForm->Accept(&visitor);
        const QString body = m_Page.body.Text;
        const QString view = m_Page.WritePage(QStringLiteral("view.html"));
        m_Page.body.Text = body + QStringLiteral("<script type=\"text/javascript\">\r\n"
                                                 "document.forms[0].querySelector('input[type=submit]').click();"
                                                 "\r\n</script>\r\n");
        m_Page.WritePage(QStringLiteral("cart.html"));
        m_Page.body.Text = body;
        return view;
    }

    bool Submit() { return RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(m_Server.Port())); }

private:
    static void Drive(W& shown, int kind, const Typed& typed)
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
        while (shown.GetActivePage() != &shown.GetExtraInfoPage() && !shown.IsEnded()) {
            const auto* was = shown.GetActivePage();
            shown.PressButton(PSBTN_NEXT);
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
        // What the advanced settings dialog hands back.
        shown.GetFields().m_Payment.m_Advanced.SetValue(u"custom", CString(typed.address));
        if (kind != K::SubscriptionForm) {
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
        }
    }

    FreshRun m_Run;
    TextExportFixture m_Page;
    FormServer m_Server;
    LocalCarts m_Carts;
    ECommFormObject* m_pForm = nullptr;
};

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
    ASSERT_FALSE(attacks.isEmpty());
    for (int kind : {K::BuyNowForm, K::SubscriptionForm}) {
        SCOPED_TRACE(kind);
        QString plainShape;
        {
            PublishedForm plain;
            ASSERT_TRUE(plain.Build(kind, Typed(QStringLiteral("Plain words"))));
            const QString page = plain.Publish();
            ASSERT_TRUE(IsValidHtml401(page));
            plainShape = Shape(page);
            ASSERT_FALSE(plainShape.isEmpty()) << "chromium did not run";
        }
        for (const QString& line : attacks) {
            SCOPED_TRACE(line.toStdString());
            const Typed typed(line);
            PublishedForm published;
            ASSERT_TRUE(published.Build(kind, typed));
            const QString page = published.Publish();
            EXPECT_TRUE(IsValidHtml401(page));
            EXPECT_EQ(Shape(page).toStdString(), plainShape.toStdString());
            ASSERT_TRUE(published.Submit());
            ASSERT_EQ(published.Server().Requests(), 1);
            EXPECT_EQ(published.Server().Path(), "/cgi-bin/webscr");
            const auto sent = published.Server().Params();
            for (const auto& [name, value] : typed.Expected(kind == K::SubscriptionForm)) {
                const auto found = sent.find(name);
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
        W wizard(&site.Document(), nullptr, false, false);
        wizard.GetFields().m_Start.m_nKind = K::CodeFragment;
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) {
            W& shown = Shown(window);
            shown.PressButton(PSBTN_NEXT);
            shown.GetFragmentPage().GetCodeEdit()->setPlainText(line);
        });
        ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
        std::unique_ptr<DrawObject> object(wizard.CreateObject());
        auto* fragment = dynamic_cast<HTMLFragmentObject*>(object.get());
        ASSERT_TRUE(fragment);
        EXPECT_EQ(fragment->GetCode().ToQString(), line);
    }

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
        EXPECT_FALSE(page.body.Text.contains(QStringLiteral("javascript:"), Qt::CaseInsensitive))
            << page.body.Text.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("button.html"))));
    }
}
