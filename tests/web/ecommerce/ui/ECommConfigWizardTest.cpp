/*
 * Runs the e-commerce wizard modally with scripted handlers that press its buttons and fill its
 * pages, then checks the settings left in the document. A handler is queued before DoModal and
 * runs while the wizard is up; the result it was queued with is what DoModal then returns. The
 * registry files belong to the test, because the installation type is read from them and
 * remembered entries are written back. Refused input shows as a message id collected by
 * ScriptedMessageBoxes, together with a page that has not changed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "document/DornelDoc.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ui/ECommConfigWizard.h"
#include "web/ecommerce/ui/ECommReferralFailDlg.h"
#include "web/ecommerce/ui/ECommWizIntlStartDlg.h"
#include "web/ecommerce/ui/ECommWizMalsDlg.h"
#include "web/ecommerce/ui/ECommWizPaypalDlg.h"
#include "web/ecommerce/ui/ECommWizRomanDlg.h"
#include "web/ecommerce/ui/ECommWizStartDlg.h"
#include "web/ecommerce/ui/ECommWizardText.h"

namespace {

using Wizard = ECommConfigWizard;

// Registries of the test's own: an empty user one, and an installation
// one holding "EcommConfigType".
class OwnRegistries
{
public:
    // The installation file gets its value before SetFiles points the application at it. It must
    // happen before a Wizard is constructed, so the tests declare this object first. The default 0
    // gives the start page with a choice of carts; 1 gives the PayPal-only wizard.
    explicit OwnRegistries(int configType = 0)
    {
        const QString install = m_dir.File(QStringLiteral("install.txt"));
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(install));
        EXPECT_TRUE(registry.Set(u"Misc", u"EcommConfigType", configType));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), install);
    }
    // Puts the default files back in the destructor's body, which runs before m_dir is destroyed,
    // so the application does not keep pointing into the temporary folder.
    ~OwnRegistries()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

// Returns a reference into the document, not a copy, so a test can hold it across Finish, Undo and
// Redo and see the current values.
ECommConfigInfo& Config(DornelDoc& document)
{
    return *document.GetECommConfig();
}

// A site with settings for every cart, PayPal chosen.
void ConfigureAll(DornelDoc& document)
{
    // Writes straight into the settings, with no command and no undo step. The values are distinct
    // per cart, so a test can tell which ones a Finish changed and which it left.
    ECommConfigInfo& config = Config(document);
    config.m_nProvider = ECommActionInfo::PayPal;
    config.m_strPaypalEmail = u"shop@example.com";
    config.m_dPaypalCartHandling = 1.25;
    config.m_bNamedWindow = true;
    config.m_nRomanStoreId = 77;
    config.m_strRomanCurrency = u"$";
    config.m_strMalStoreId = u"m55";
    config.m_strMalsDomain = u"ww5.example.net";
}

// Gives UTF-8 text that compares with plain string literals and that a failed expectation can
// print.
std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

} // namespace

TEST(ECommConfigWizard, PayPalFinishSetsTheAccountAsOneUndoableStep)
{
    OwnRegistries registries;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    VCCmdStack& stack = *document.GetCmdStack();
    // The size is noted before the wizard runs, so the check further down counts the steps added
    // by Finish, whatever the fixture has already put on the stack.
    const int steps = stack.UndoSize();
    Wizard wizard(&document);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& shown = static_cast<Wizard&>(window);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetStartPage());
        // No provider yet: Next waits for one.
        EXPECT_EQ(shown.GetWizardButtons(), 0u);
        shown.GetStartPage().GetProviderButton(ECommActionInfo::PayPal)->click();
        EXPECT_EQ(shown.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        shown.PressButton(PSBTN_NEXT);
        ECommWizPaypalDlg& paypal = shown.GetPaypalPage();
        // A failed ASSERT leaves this handler, not the test; the dialog still ends with its queued
        // result and the checks after DoModal still run.
        ASSERT_EQ(shown.GetActivePage(), &paypal);
        EXPECT_EQ(shown.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
        paypal.GetAddressBox()->setCurrentText(QStringLiteral(" seller@example.com "));
        paypal.GetChargeEdit()->setText(QStringLiteral("1.5"));
        paypal.GetSandboxBox()->setChecked(true);
        paypal.GetSameWindowButton()->setChecked(true);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    const ECommConfigInfo& config = Config(document);
    EXPECT_EQ(config.m_nProvider, int(ECommActionInfo::PayPal));
    EXPECT_EQ(Str(config.m_strPaypalEmail), "seller@example.com");
    EXPECT_DOUBLE_EQ(config.m_dPaypalCartHandling, 1.5);
    EXPECT_TRUE(config.m_bSandbox);
    EXPECT_FALSE(config.m_bNamedWindow);
    // The provider, address, charge, sandbox and window choice were all changed, yet they make up
    // one step, so a single Undo takes them back together.
    ASSERT_EQ(stack.UndoSize(), steps + 1);

    // The address went into the history, and the charge shows two decimals.
    Wizard again(&document);
    ScriptedDialogs next;
    // A second wizard on the same document must start from what the first one stored: PayPal is
    // already checked, and the 1.5 typed before is shown as "1.50". It is cancelled, so it must
    // add nothing to the undo stack.
    next.AnswerCancel([](QWidget& window) {
        auto& shown = static_cast<Wizard&>(window);
        EXPECT_TRUE(shown.GetStartPage().GetProviderButton(ECommActionInfo::PayPal)->isChecked());
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetPaypalPage().GetChargeEdit()->text(), QStringLiteral("1.50"));
        EXPECT_EQ(shown.GetPaypalPage().GetAddressBox()->itemText(0), QStringLiteral("seller@example.com"));
    });
    EXPECT_EQ(again.DoModal(), IDCANCEL);

    // This Undo reaches the account step directly, which also shows that the cancelled wizard put
    // no step above it. The reference taken earlier is still used, so the settings have to be
    // restored in the same object.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(config.m_nProvider, 0);
    EXPECT_TRUE(config.m_strPaypalEmail.IsEmpty());
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(Str(config.m_strPaypalEmail), "seller@example.com");
}

TEST(ECommConfigWizard, RomanCartFinishLeavesTheOtherCartsAndTakesItsWindowChoice)
{
    OwnRegistries registries;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    ConfigureAll(document);
    Wizard wizard(&document);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.Answer(ID_WIZFINISH, [&](QWidget& window) {
        auto& shown = static_cast<Wizard&>(window);
        // PayPal is the provider stored in the document; a click on a cart's logo changes the
        // choice just as its button does.
        shown.GetStartPage().GetLogoButton(ECommActionInfo::Roman)->click();
        shown.PressButton(PSBTN_NEXT);
        ECommWizRomanDlg& roman = shown.GetRomanPage();
        ASSERT_EQ(shown.GetActivePage(), &roman);
        EXPECT_EQ(roman.GetStoreIdBox()->currentText(), QStringLiteral("77"));
        EXPECT_EQ(roman.GetCurrencyBox()->count(), 3);
        // A store id without digits is refused at its box.
        roman.GetStoreIdBox()->setCurrentText(QStringLiteral("abc"));
        // "abc" has no leading digits and reads as 0, which counts as no store id. The refusal
        // keeps the wizard open on this page, so the handler can go on and correct the box.
        shown.PressButton(PSBTN_FINISH);
        EXPECT_EQ(shown.GetActivePage(), &roman);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommWizRomanDlg::IDS_ENTER_STORE_ID});
        // Text after the digits is tolerated: "123abc" is stored as 123.
        roman.GetStoreIdBox()->setCurrentText(QStringLiteral("123abc"));
        roman.GetCurrencyBox()->setCurrentText(QStringLiteral("\u20ac"));
        roman.GetAdvancedTaxBox()->setChecked(true);
        // Back leads to the start page, and Next again to this one.
        shown.PressButton(PSBTN_BACK);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetStartPage());
        // The page keeps what was typed across Back and Next. The store id, currency and tax box
        // are not set again, and the values checked after Finish are the ones entered before Back.
        shown.PressButton(PSBTN_NEXT);
        // The new window button starts checked because ConfigureAll set m_bNamedWindow. The carts
        // share that one field, so the click on the other button changes it for the whole
        // document.
        EXPECT_TRUE(roman.GetNewWindowButton()->isChecked());
        roman.GetSameWindowButton()->click();
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    const ECommConfigInfo& config = Config(document);
    EXPECT_EQ(config.m_nProvider, int(ECommActionInfo::Roman));
    EXPECT_EQ(config.m_nRomanStoreId, 123);
    EXPECT_EQ(Str(config.m_strRomanCurrency), "\u20ac");
    EXPECT_TRUE(config.m_bRomanAdvancedTax);
    EXPECT_FALSE(config.m_bNamedWindow);
    // From here on the values are those of ConfigureAll: Finish on the RomanCart page must not
    // write the PayPal or Mals settings.
    EXPECT_EQ(Str(config.m_strPaypalEmail), "shop@example.com");
    EXPECT_DOUBLE_EQ(config.m_dPaypalCartHandling, 1.25);
    EXPECT_EQ(Str(config.m_strMalStoreId), "m55");
    EXPECT_EQ(Str(config.m_strMalsDomain), "ww5.example.net");
}

TEST(ECommConfigWizard, TheChargeMustBeAPlainNumberAndAnEmptyOneIsNone)
{
    // Blank text is accepted as no charge and surrounding spaces are ignored, but a decimal comma
    // or trailing letters refuse the whole text. "inf" is listed because common number parsers
    // accept it, and it is no usable amount.
    const struct
    {
        const char* typed;
        bool accepted;
        double stored;
    } cases[] = {
        {"", true, 0.0},    {"  ", true, 0.0},   {"2.50", true, 2.5}, {" 3 ", true, 3.0},
        {"2,50", false, 0}, {"2.50x", false, 0}, {"abc", false, 0},   {"inf", false, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        // Starts at -1 so that blank input has to write 0.0; if ReadAmount accepted it but left
        // the variable alone, the comparison would fail.
        double amount = -1;
        EXPECT_EQ(ECommWizardText::ReadAmount(QString::fromUtf8(test.typed), amount), test.accepted);
        if (test.accepted)
            EXPECT_DOUBLE_EQ(amount, test.stored);
    }
    // Unlike the amount, a leading number stops at the first character that is not a digit and
    // gives 0 when there is none. A value too large for an int is held at the maximum: 99999999999
    // becomes 2147483647.
    for (const auto& [typed, number] : {std::pair{"123abc", 123}, std::pair{"abc", 0}, std::pair{" 42", 42},
                                        std::pair{"", 0}, std::pair{"99999999999", 2147483647}})
        EXPECT_EQ(ECommWizardText::ReadLeadingNumber(QString::fromUtf8(typed)), number) << typed;

    // Through the page: "2,50" is refused at the charge box; the page stays.
    OwnRegistries registries;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Wizard wizard(&document);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.Answer(ID_WIZFINISH, [&](QWidget& window) {
        auto& shown = static_cast<Wizard&>(window);
        shown.GetStartPage().SetProvider(ECommActionInfo::PayPal);
        shown.PressButton(PSBTN_NEXT);
        ECommWizPaypalDlg& paypal = shown.GetPaypalPage();
        // An empty address is asked for first.
        paypal.GetAddressBox()->setCurrentText(QString());
        // The charge box is still untouched here, so this press reports the address alone.
        shown.PressButton(PSBTN_FINISH);
        paypal.GetAddressBox()->setCurrentText(QStringLiteral("a@example.com"));
        paypal.GetChargeEdit()->setText(QStringLiteral("2,50"));
        shown.PressButton(PSBTN_FINISH);
        EXPECT_EQ(shown.GetActivePage(), &paypal);
        // The ids add up over both presses, so their order shows that the first Finish stopped at
        // the address and the second got past it to the charge.
        EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{ECommWizPaypalDlg::IDS_ENTER_ADDRESS,
                                                          ECommWizPaypalDlg::IDS_CHARGE_NOT_A_NUMBER}));
        // With the box empty the charge counts as 0.0, and the Finish that ends the script is
        // accepted.
        paypal.GetChargeEdit()->clear();
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_DOUBLE_EQ(Config(document).m_dPaypalCartHandling, 0.0);
}

TEST(ECommConfigWizard, NoProviderChosenKeepsTheStartPage)
{
    OwnRegistries registries;
    DocumentFixture fixture;
    Wizard wizard(&fixture.GetDocument());
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerCancel([&](QWidget& window) {
        auto& shown = static_cast<Wizard&>(window);
        // Calls the page's handler directly, because the wizard offers no Next button until a
        // provider is chosen. The result -1 tells the property sheet to stay on the page.
        EXPECT_EQ(shown.GetStartPage().OnWizardNext(), -1);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommWizStartDlg::IDS_CHOOSE_PROVIDER});
        EXPECT_EQ(shown.GetActivePage(), &shown.GetStartPage());
    });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    EXPECT_EQ(Config(fixture.GetDocument()).m_nProvider, 0);
}

TEST(ECommConfigWizard, APayPalOnlyInstallationStartsOnItsOwnPageAndAlwaysChoosesPayPal)
{
    OwnRegistries registries(1);
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    ConfigureAll(document);
    // Mals is stored as the provider while the PayPal address is filled in, so the Finish has
    // something to overwrite and the PayPal page already holds a valid account.
    Config(document).m_nProvider = ECommActionInfo::Mals;
    Wizard wizard(&document);
    // The installation type is known as soon as the wizard is constructed, before DoModal creates
    // its pages.
    EXPECT_TRUE(wizard.IsPaypalOnly());
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& shown = static_cast<Wizard&>(window);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetIntlStartPage());
        EXPECT_EQ(shown.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetPaypalPage());
        shown.PressButton(PSBTN_BACK);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetIntlStartPage());
        // Goes forward again because the script ends with Finish, which belongs to the PayPal page
        // and not to the start page.
        shown.PressButton(PSBTN_NEXT);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(Config(document).m_nProvider, int(ECommActionInfo::PayPal));
    EXPECT_EQ(Str(Config(document).m_strPaypalEmail), "shop@example.com");
}

TEST(ECommConfigWizard, MalsNeedsBothTheStoreAndTheServerAndRemembersTheServer)
{
    OwnRegistries registries;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Wizard wizard(&document);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.Answer(ID_WIZFINISH, [&](QWidget& window) {
        auto& shown = static_cast<Wizard&>(window);
        shown.GetStartPage().SetProvider(ECommActionInfo::Mals);
        shown.PressButton(PSBTN_NEXT);
        ECommWizMalsDlg& mals = shown.GetMalsPage();
        ASSERT_EQ(shown.GetActivePage(), &mals);
        // The server box comes with a list of 13 entries, but it takes typed text as well.
        EXPECT_EQ(mals.GetServerBox()->count(), 13);
        mals.GetUserIdBox()->setCurrentText(QStringLiteral("store9"));
        mals.GetServerBox()->setCurrentText(QString());
        // The store is filled in and the server is not; one message covers both boxes, so a single
        // missing value is enough to bring it up.
        shown.PressButton(PSBTN_FINISH);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommWizMalsDlg::IDS_ENTER_BOTH});
        EXPECT_EQ(shown.GetActivePage(), &mals);
        mals.GetServerBox()->setCurrentText(QStringLiteral("ww9.example.net"));
        mals.GetNewWindowButton()->setChecked(true);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(Str(Config(document).m_strMalStoreId), "store9");
    EXPECT_EQ(Str(Config(document).m_strMalsDomain), "ww9.example.net");
    EXPECT_TRUE(Config(document).m_bNamedWindow);
    // The server is written twice: to the document for this site, and to the user registry, from
    // where it can be remembered beyond this document. That registry is the test's own file.
    EXPECT_EQ(Str(VCAppRegistry::User()->GetString(u"Web", u"MalsDomain")), "ww9.example.net");
}

TEST(ECommConfigWizard, ASignUpTheBrowserCannotOpenShowsTheAddressToCopy)
{
    OwnRegistries registries;
    DocumentFixture fixture;
    Wizard wizard(&fixture.GetDocument());
    // With false, the desktop records the request to open an address and reports failure, which is
    // what leads to the second dialog.
    ScriptedDesktop desktop(false);
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        auto& shown = static_cast<Wizard&>(window);
        shown.GetStartPage().GetSignUpButton(ECommActionInfo::Roman)->click();
        // Signing up chose the provider too.
        EXPECT_EQ(shown.GetStartPage().GetProvider(), int(ECommActionInfo::Roman));
    });
    // These are filled while the failure dialog is up and compared after DoModal, when that dialog
    // no longer exists. Its answer is queued second because the sign-up click opens it from within
    // the wizard's handler.
    QString shownLink, shownCaption;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<ECommReferralFailDlg&>(window);
        shownLink = dialog.GetLinkEdit()->text();
        shownCaption = dialog.windowTitle();
    });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    EXPECT_EQ(desktop.GetCalls()[0].url.toString(), QStringLiteral("https://www.romancart.com/"));
    EXPECT_EQ(shownLink, QStringLiteral("https://www.romancart.com/"));
    EXPECT_EQ(shownCaption, QStringLiteral("Sign Up to RomanCart"));

    // When the browser opens it, nothing more is shown.
    ScriptedDesktop opens(true);
    Wizard other(&fixture.GetDocument());
    ScriptedDialogs quiet;
    quiet.AnswerCancel([](QWidget& window) {
        static_cast<Wizard&>(window).GetStartPage().GetSignUpButton(ECommActionInfo::PayPal)->click();
    });
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    // The queue held the wizard's answer and nothing for a failure dialog, and the new desktop
    // counts its own calls, so exactly one address was opened here.
    EXPECT_EQ(quiet.GetRemaining(), 0);
    EXPECT_EQ(opens.GetCalls().size(), 1u);
}
