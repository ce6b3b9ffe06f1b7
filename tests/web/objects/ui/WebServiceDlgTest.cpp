// The web-service dialog against a stand-in service on 127.0.0.1: the
// address each kind opens with and without kept credentials, the login
// form it posts, what the page's answers write into the smart object and
// the caller's texts, and the dialog staying hidden until the page sizes
// it (or ending with the no-response message when the page never does).

#include <gtest/gtest.h>

#include <httplib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <mutex>
#include <thread>
#include <vector>

#include "platform/browser/CWebBrowser.h"
#include "platform/common/VCPasswordKeyring.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/ColourSelectorScript.h"
#include "support/HelpTopicRecorder.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "ui/panels/ObjectStyleFontDlg.h"
#include "support/PrivateKeyring.h"
#include "support/ScopedRegistryFiles.h"
#include "support/WebEngineTestSetup.h"
#include "support/document/DocumentFixture.h"
#include "support/WebServiceStandIn.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/ui/CWebServiceDlg.h"
#include "web/objects/ui/WebServiceCredentials.h"

namespace {

class WebServiceDlgTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }

    void SetUp() override
    {
        m_registry = std::make_unique<ScopedRegistryFiles>([this](VCRegistry& install) {
            install.Set(CString(u"Misc"), CString(u"VwrUri"), CString(m_service.Host()));
        });
    }

    // Kept credentials: the name in the registry, the password in a keyring.
    bool KeepCredentials(const char16_t* user, const char16_t* password)
    {
        PrivateKeyring& bus = PrivateKeyring::Get();
        if (!bus.StartKeyring())
            return false;
        SaveWebServiceCredentials(CString(user), CString(password));
        return LoadWebServiceCredentials().password == CString(password);
    }

    int Run(CWebServiceDlg& dialog)
    {
        // A loaded machine may take its time to bring up the page.
        dialog.SetResponseTime(15000);
        return static_cast<int>(dialog.DoModal());
    }

    StandInService m_service;
    std::unique_ptr<ScopedRegistryFiles> m_registry;
    ScriptedMessageBoxes m_messages;
};

// Runs a dialog that a scripted answer let through until its page ends it.
void RunUntilEnded(CWebServiceDlg& dialog)
{
    QElapsedTimer waited;
    waited.start();
    while (!dialog.IsEnded() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

std::string Tail()
{
    return CWebServiceDlg::BuildQueryTail().ToQString().toStdString();
}

} // namespace

// Without credentials each kind opens its page with a plain request; the
// hosting kind opens the sign-up page.
TEST_F(WebServiceDlgTest, WithoutCredentialsEachKindOpensItsPageWithoutAForm)
{
    struct Case
    {
        WebServiceKind kind;
        const char* objectAddress;  // null: no object
        std::string query;
    };
    const Case cases[] = {
        {WebServiceKind::SmartObjectEdit, "", "fullonly=0&action=login&" + Tail()},
        {WebServiceKind::SmartObjectEdit, "http://x/control.php?lang=en&uid=ab12",
         "fullonly=0&action=login&edit=ab12&" + Tail()},
        {WebServiceKind::SmartObjectManage, "http://x/control.php?uid=q&r", "fullonly=0&action=login&manage=q%26r&" + Tail()},
        {WebServiceKind::FormMailTarget, nullptr, "fullonly=0&mailtarget=1&" + Tail()},
        {WebServiceKind::AccessControl, nullptr, "fullonly=0&accesscontrol=1&" + Tail() + "&old=Staff%20%231"},
        {WebServiceKind::AnalyticsProfile, nullptr, "fullonly=0&analyticsprofile=1&" + Tail()},
        {WebServiceKind::SmartObjectLink, nullptr, "fullonly=1&" + Tail()},
        {WebServiceKind::Hosting, "", "fullonly=0&action=signup&newhosting=1&" + Tail()},
    };
    m_service.SetScript("external.OnCancel();");
    std::size_t seen = 0;
    for (const Case& c : cases) {
        IWebServiceObject object;
        if (c.objectAddress)
            object.SetTarget(CString(QString::fromLatin1(c.objectAddress)));
        CString group(u"Staff #1");
        CWebServiceDlg dialog(c.kind, nullptr, c.objectAddress ? &object : nullptr, &group, nullptr, nullptr);
        EXPECT_EQ(Run(dialog), IDCANCEL);
        const std::vector<ServiceRequest> requests = m_service.Requests();
        ASSERT_EQ(requests.size(), seen + 1) << static_cast<int>(c.kind);
        EXPECT_EQ(requests.back().method, "GET");
        EXPECT_EQ(requests.back().target, "/crossbar.php?" + c.query);
        EXPECT_TRUE(requests.back().body.empty());
        seen = requests.size();
    }
    EXPECT_TRUE(m_messages.GetShown().empty());
}

// With credentials each kind posts the login form once, to its login
// address; a name holding "&" and "=" arrives as it was.
TEST_F(WebServiceDlgTest, WithCredentialsEachKindPostsTheLoginFormOnce)
{
    if (!KeepCredentials(u"ann&bo=b", u"p@ss w&rd"))
        GTEST_SKIP() << "no keyring: " << PrivateKeyring::Get().GetProblem().toStdString();
    struct Case
    {
        WebServiceKind kind;
        const char* objectAddress;
        bool templated;
        std::string query;
    };
    const Case cases[] = {
        // No "newhosting=1&" for a smart object without an address.
        {WebServiceKind::SmartObjectEdit, "", false, "fullonly=0&action=login&" + Tail()},
        {WebServiceKind::SmartObjectEdit, "http://x/control.php?uid=ab12", true,
         "fullonly=0&action=login&edit=ab12&template=1&" + Tail()},
        {WebServiceKind::SmartObjectManage, "http://x/control.php?uid=ab12", false,
         "fullonly=0&action=login&manage=ab12&" + Tail()},
        {WebServiceKind::Hosting, "", false, "fullonly=0&action=login&newhosting=1&" + Tail()},
        {WebServiceKind::FormMailTarget, nullptr, false, "action=login&mailtarget=1&" + Tail()},
        {WebServiceKind::AccessControl, nullptr, false, "fullonly=0&action=login&accesscontrol=1&" + Tail() + "&old="},
        {WebServiceKind::AnalyticsProfile, nullptr, false, "fullonly=0&action=login&analyticsprofile=1&" + Tail()},
        {WebServiceKind::SmartObjectLink, nullptr, false, "action=login&fullonly=1&" + Tail()},
    };
    m_service.SetScript("external.OnCancel();");
    std::size_t seen = 0;
    for (const Case& c : cases) {
        IWebServiceObject object;
        if (c.objectAddress)
            object.SetTarget(CString(QString::fromLatin1(c.objectAddress)));
        object.SetNeedsReplacement(c.templated);
        CWebServiceDlg dialog(c.kind, nullptr, c.objectAddress ? &object : nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(Run(dialog), IDCANCEL);
        const std::vector<ServiceRequest> requests = m_service.Requests();
        ASSERT_EQ(requests.size(), seen + 1) << static_cast<int>(c.kind);
        const ServiceRequest& request = requests.back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/crossbar.php?" + c.query);
        EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(request.userName, "ann&bo=b");
        EXPECT_EQ(request.password, "p@ss w&rd");
        seen = requests.size();
    }
}

// Credentials an older program left in "Settings" are moved to where they
// are kept now on the first opening, used, and the old password goes.
TEST_F(WebServiceDlgTest, OldSettingsCredentialsAreMovedAndUsed)
{
    if (!PrivateKeyring::Get().StartKeyring())
        GTEST_SKIP() << "no keyring: " << PrivateKeyring::Get().GetProblem().toStdString();
    VCRegistry& user = ScopedRegistryFiles::User();
    VCPasswordKeyring::Delete(QStringLiteral("VWR"), QStringLiteral("olduser"));
    user.Set(CString(u"Settings"), CString(u"WebServicesUsername"), CString(u"olduser"));
    user.Set(CString(u"Settings"), CString(u"WebServicesPassword"), CString(u"oldpass"));
    m_service.SetScript("external.OnCancel();");
    CWebServiceDlg dialog(WebServiceKind::AnalyticsProfile, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Run(dialog), IDCANCEL);
    const std::vector<ServiceRequest> requests = m_service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].userName, "olduser");
    EXPECT_EQ(requests[0].password, "oldpass");
    EXPECT_EQ(user.GetString(CString(u"VWR"), CString(u"WebServicesUsername")), CString(u"olduser"));
    EXPECT_TRUE(user.GetString(CString(u"Settings"), CString(u"WebServicesPassword")).IsEmpty());
    QString kept;
    EXPECT_EQ(VCPasswordKeyring::Read(QStringLiteral("VWR"), QStringLiteral("olduser"), kept),
              VCPasswordKeyring::Result::Ok);
    EXPECT_EQ(kept, QStringLiteral("oldpass"));
}

// Kind 0: OK writes the control address, size and name the page chose;
// Cancel after the same choice leaves the object as it was. The dialog
// shows only once the page has sized it.
TEST_F(WebServiceDlgTest, TheSmartObjectTakesThePagesChoiceOnlyOnOK)
{
    const std::string choose = "external.SetWindowSize(420, 260); external.SetWindowTitle('Poll');"
                               "external.SetTargetUID('u 77', '300x200', 'My poll');";
    for (const bool ok : {false, true}) {
        IWebServiceObject object;
        object.SetTarget(CString(u"http://old/control.php?uid=1"));
        object.SetName(CString(u"Old"));
        m_service.SetScript(choose + (ok ? "external.OnOK();" : "external.OnCancel();"));
        CWebServiceDlg dialog(WebServiceKind::SmartObjectEdit, nullptr, &object, nullptr, nullptr, nullptr);
        EXPECT_EQ(Run(dialog), ok ? IDOK : IDCANCEL);
        EXPECT_TRUE(dialog.IsSized());
        EXPECT_EQ(dialog.size(), QSize(420, 260));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Poll"));
        if (ok) {
            EXPECT_EQ(object.GetTarget().ToQString(),
                      QStringLiteral("http://%1/control.php?lang=en&uid=u%2077").arg(m_service.Host()));
            EXPECT_EQ(object.GetShape(), CString(u"300x200"));
            EXPECT_EQ(object.GetName(), CString(u"My poll"));
        } else {
            EXPECT_EQ(object.GetTarget(), CString(u"http://old/control.php?uid=1"));
            EXPECT_EQ(object.GetName(), CString(u"Old"));
        }
    }
}

// The other kinds' texts, as each stores them; Cancel keeps what the page
// already gave.
TEST_F(WebServiceDlgTest, EachKindStoresTheChosenTextsWhereItSays)
{
    struct Case
    {
        WebServiceKind kind;
        const char16_t* one;
        const char16_t* two;
        const char* three;
    };
    const Case cases[] = {
        {WebServiceKind::FormMailTarget, u"first", u"", "second"},
        {WebServiceKind::AccessControl, u"first", u"third", "second"},
        {WebServiceKind::AnalyticsProfile, u"first", u"third", ""},
        {WebServiceKind::SmartObjectLink, u"first", u"third", ""},
        {WebServiceKind::SmartObjectManage, u"", u"", ""},
    };
    m_service.SetScript("external.SetTargetUID('first', 'second', 'third'); external.OnCancel();");
    for (const Case& c : cases) {
        CString one;
        CString two;
        QByteArray three;
        IWebServiceObject object;
        CWebServiceDlg dialog(c.kind, nullptr, &object, &one, &two, &three);
        EXPECT_EQ(Run(dialog), IDCANCEL);
        EXPECT_EQ(one, CString(c.one)) << static_cast<int>(c.kind);
        EXPECT_EQ(two, CString(c.two)) << static_cast<int>(c.kind);
        EXPECT_EQ(three, QByteArray(c.three)) << static_cast<int>(c.kind);
    }
}

// A page that never sizes the dialog: it never shows, and the no-response
// message ends it with Cancel.
TEST_F(WebServiceDlgTest, APageThatNeverAnswersEndsWithTheNoResponseMessage)
{
    m_service.SetScript("");
    CWebServiceDlg dialog(WebServiceKind::SmartObjectEdit, nullptr, nullptr, nullptr, nullptr, nullptr);
    bool everShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { everShown = everShown || dialog.isVisible(); });
    watch.start(20);
    dialog.SetResponseTime(1500);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(everShown);
    ASSERT_EQ(m_messages.GetShown().size(), 1u);
    EXPECT_EQ(m_messages.GetShown()[0].stringId, static_cast<UINT>(CWebServiceDlg::IDS_NO_RESPONSE));
}

// "LogoutClient" forgets the account and closes; "OnNoControl" says why
// and closes.
TEST_F(WebServiceDlgTest, LogoutForgetsTheAccountAndNoControlSaysWhy)
{
    if (!KeepCredentials(u"ann", u"secret"))
        GTEST_SKIP() << "no keyring: " << PrivateKeyring::Get().GetProblem().toStdString();
    m_service.SetScript("external.LogoutClient();");
    {
        CWebServiceDlg dialog(WebServiceKind::Hosting, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(Run(dialog), IDCANCEL);
    }
    EXPECT_TRUE(LoadWebServiceCredentials().userName.IsEmpty());
    EXPECT_TRUE(LoadWebServiceCredentials().password.IsEmpty());
    m_service.SetScript("external.OnNoControl();");
    CWebServiceDlg dialog(WebServiceKind::SmartObjectEdit, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Run(dialog), IDCANCEL);
    ASSERT_EQ(m_messages.GetShown().size(), 1u);
    EXPECT_EQ(m_messages.GetShown()[0].stringId, static_cast<UINT>(CWebServiceDlg::IDS_NO_CONTROL));
}

// Enter typed into the page does not let an OK close the dialog; a click
// afterwards does.
TEST_F(WebServiceDlgTest, EnterInThePageDoesNotCloseTheDialog)
{
    CWebServiceDlg dialog(WebServiceKind::SmartObjectLink, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    QWidget* page = dialog.GetBrowser();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(page, &enter);
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(page, &backspace);
    dialog.PageOK();
    EXPECT_FALSE(dialog.IsEnded());
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(page, &click);
    dialog.PageOK();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetEndResult(), IDOK);
}

// The page's colour and typeface questions go through the program's own
// dialogs and come back to it: the chosen values after OK, what the page
// gave after Cancel, and nothing opened for a call that asks for no result.
TEST_F(WebServiceDlgTest, ThePageAsksTheProgramsColourAndTypefaceDialogs)
{
    ObjectStyleFontDlg probe{CString()};
    probe.InitDialog();
    ASSERT_GE(probe.GetCombo()->count(), 2) << "the test fonts are installed";
    const QString chosenFace = probe.GetCombo()->itemText(1);

    struct Case
    {
        const char* given;
        const char* fontArguments;  // the face, and the second text some pages pass
        bool colourOK;
        QString startShown;  // the selector's code when it opens
        QString colour;      // what the page is handed
        bool faceOK;
        QString face;
    };
    const Case cases[] = {
        {"#102030", "'Given Face', 'ignored'", true, QStringLiteral("102030"), QStringLiteral("#4080ff"), true, chosenFace},
        {"transparent", "'Given Face'", false, QStringLiteral("000000"), QStringLiteral("transparent"), false,
         QStringLiteral("Given Face")},
        {"#12", "'Given Face', 'ignored'", false, QStringLiteral("000000"), QStringLiteral("#12"), false, QStringLiteral("Given Face")},
    };
    // The selector offers the document's palette.
    DocumentFixture site;
    for (const Case& c : cases) {
        m_service.SetScript(std::string("external.EditColour('") + c.given +
                            "', function (colour) {"
                            " external.EditFont(" + c.fontArguments + ", function (face) {"
                            "  external.SetTargetUID(colour, '', face); external.OnCancel(); }); });");
        CString one;
        CString two;
        CWebServiceDlg dialog(WebServiceKind::AnalyticsProfile, &site.GetDocument(), nullptr, &one, &two, nullptr);
        QString startShown;
        ScriptedDialogs dialogs;
        // The web-service dialog itself runs for real until its page closes it.
        dialogs.Answer(IDCANCEL, [&](QWidget&) { RunUntilEnded(dialog); });
        const auto colourAnswer = [&](QWidget& window) {
            if (auto* sheet = qobject_cast<ColourManager*>(&window); sheet && sheet->GetPickerPage())
                startShown = sheet->GetPickerPage()->GetCodeEdit()->text();
            if (c.colourOK)
                TypeColourIntoSelector(window, 0xFF8040u);
        };
        dialogs.Answer(c.colourOK ? IDOK : IDCANCEL, colourAnswer);
        dialogs.Answer(c.faceOK ? IDOK : IDCANCEL, [&](QWidget& window) {
            if (auto* font = qobject_cast<ObjectStyleFontDlg*>(&window); font && c.faceOK)
                font->GetCombo()->setCurrentIndex(1);
        });
        dialog.SetResponseTime(15000);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialogs.GetRemaining(), 0) << c.given;
        EXPECT_EQ(startShown.toUpper(), c.startShown) << c.given;
        EXPECT_EQ(one.ToQString(), c.colour) << c.given;
        EXPECT_EQ(two.ToQString(), c.face) << c.given;
    }

    m_service.SetScript("external.EditColour('#102030'); external.EditFont('Given Face'); external.OnHelp('topic');"
                        " external.SetTargetUID('done', '', ''); external.OnCancel();");
    HelpTopicRecorder help;
    CString one;
    CWebServiceDlg dialog(WebServiceKind::AnalyticsProfile, nullptr, nullptr, &one, nullptr, nullptr);
    ScriptedDialogs dialogs;
    dialogs.Answer(IDCANCEL, [&](QWidget&) { RunUntilEnded(dialog); });
    dialog.SetResponseTime(15000);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(one, CString(u"done"));
    ASSERT_EQ(dialogs.GetShown().size(), 1u) << "no dialog for a call that wants no result";
    EXPECT_EQ(help.topics.size(), 1u) << "the page's help call opens the program's help";
}
