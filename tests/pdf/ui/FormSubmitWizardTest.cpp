/*
 * Runs the form submit wizard as a user would, by pressing its buttons from a scripted dialog
 * answer, and checks which page each press leads to. A script is registered first and runs while
 * DoModal has the wizard open, so page checks stand inside the lambda, while the stored results
 * and the message boxes shown are checked after DoModal returns. The helpers look only at the
 * active page, so each control must be fetched after the press that brings its page up. The last
 * test needs no wizard window: it fills a registry for each row and reads the static redirect
 * address.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "pdf/ui/forms/CFormSubmitWizard2.h"
#include "pdf/ui/forms/CFormSubmitWizard3.h"
#include "pdf/ui/forms/CFormSubmitWizard4.h"
#include "pdf/ui/forms/CFormSubmitWizard5.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/ScopedRegistryFiles.h"

namespace {

// Controls carry their numeric ID as object name, so the lookup is by its decimal text. Only the
// active page is searched: a control of another page gives null, and callers that use the result
// at once rely on the page check before them.
template <typename Widget> Widget* Control(CFormSubmitWizard& wizard, UINT id)
{
    CPropertyPage* page = wizard.GetActivePage();
    return page ? page->findChild<Widget*>(QString::number(id)) : nullptr;
}

// An empty list means that the format page is not the active one, or that its box has no items;
// the helper does not tell the two apart.
QStringList Formats(CFormSubmitWizard& wizard)
{
    QStringList formats;
    if (auto* combo = Control<QComboBox>(wizard, CFormSubmitWizard5::IDC_FORMAT))
        for (int i = 0; i < combo->count(); ++i)
            formats << combo->itemText(i);
    return formats;
}

QString ShownFormat(CFormSubmitWizard& wizard)
{
    // The null check turns a wrong page into an empty string, so the comparison in the test fails
    // instead of crashing.
    auto* combo = Control<QComboBox>(wizard, CFormSubmitWizard5::IDC_FORMAT);
    return combo ? combo->currentText() : QString();
}

// Pages by index: 0 intro, 1 route, 2 form ID, 3 own address, 4 format,
// 5 finish.
enum Page
{
    Intro,
    Route,
    FormId,
    OwnAddress,
    Format,
    Finish
};

} // namespace

// The service route: an empty form ID is refused and the page stays; one
// blank is a form ID; the format page offers no whole PDF; Back from it
// finds the form ID still typed; the last page offers Back and Finish.
TEST(FormSubmitWizardTest, TheServiceRouteAsksForAFormIdAndOffersThreeFormats)
{
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    dialogs.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& wizard = dynamic_cast<CFormSubmitWizard&>(window);
        EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        wizard.PressButton(PSBTN_NEXT);
        // A failed ASSERT here returns from the lambda only; the test body goes on after DoModal,
        // so its own checks still run.
        ASSERT_EQ(wizard.GetActiveIndex(), Route);
        wizard.PressButton(PSBTN_NEXT);
        ASSERT_EQ(wizard.GetActiveIndex(), FormId) << "the service is the first choice";
        wizard.PressButton(PSBTN_NEXT);
        EXPECT_EQ(wizard.GetActiveIndex(), FormId) << "no form ID, no going on";
        Control<QLineEdit>(wizard, CFormSubmitWizard3::IDC_FORM_ID)->setText(QStringLiteral(" "));
        wizard.PressButton(PSBTN_NEXT);
        ASSERT_EQ(wizard.GetActiveIndex(), Format);
        EXPECT_EQ(Formats(wizard), (QStringList{QStringLiteral("html"), QStringLiteral("fdf"), QStringLiteral("xfdf")}));
        EXPECT_EQ(ShownFormat(wizard), QStringLiteral("html"));
        wizard.PressButton(PSBTN_BACK);
        ASSERT_EQ(wizard.GetActiveIndex(), FormId);
        EXPECT_EQ(Control<QLineEdit>(wizard, CFormSubmitWizard3::IDC_FORM_ID)->text(), QStringLiteral(" "));
        // Next has to reach the format page again before the box is looked up, because the
        // following line uses the pointer unchecked.
        wizard.PressButton(PSBTN_NEXT);
        // Index 2 is the third of html, fdf and xfdf, which is why the wizard must end with xfdf.
        Control<QComboBox>(wizard, CFormSubmitWizard5::IDC_FORMAT)->setCurrentIndex(2);
        wizard.PressButton(PSBTN_NEXT);
        ASSERT_EQ(wizard.GetActiveIndex(), Finish);
        EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
    });
    CFormSubmitWizard wizard;
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    // Exactly one box: the empty form ID raised it, and the blank passed without a second one.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CFormSubmitWizard3::IDS_NO_FORM_ID});
    EXPECT_EQ(wizard.m_bOwnAddress, 0);
    EXPECT_EQ(wizard.m_strFormId, CString(u" "));
    EXPECT_EQ(wizard.m_strFormat, CString(u"xfdf"));
}

// The own route passes over the form ID both ways; a whole PDF chosen
// there falls back to HTML once the route turns to the service.
TEST(FormSubmitWizardTest, TheOwnRouteOffersAWholePdfUntilTheRouteChanges)
{
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    dialogs.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& wizard = dynamic_cast<CFormSubmitWizard&>(window);
        wizard.PressButton(PSBTN_NEXT);
        Control<QRadioButton>(wizard, CFormSubmitWizard2::IDC_OWN_ADDRESS)->setChecked(true);
        wizard.PressButton(PSBTN_NEXT);
        ASSERT_EQ(wizard.GetActiveIndex(), OwnAddress);
        wizard.PressButton(PSBTN_NEXT);
        EXPECT_EQ(wizard.GetActiveIndex(), OwnAddress) << "no address, no going on";
        Control<QLineEdit>(wizard, CFormSubmitWizard4::IDC_WEB_ADDRESS)
            ->setText(QStringLiteral("https://example.com/take?a=1"));
        wizard.PressButton(PSBTN_NEXT);
        ASSERT_EQ(wizard.GetActiveIndex(), Format);
        EXPECT_EQ(Formats(wizard).last(), QStringLiteral("pdf"));
        // The own route adds pdf as a fourth item, so index 3 picks it; on the service route that
        // index does not exist.
        Control<QComboBox>(wizard, CFormSubmitWizard5::IDC_FORMAT)->setCurrentIndex(3);
        // Leaves the format page forwards with pdf chosen and comes back, so the choice has
        // already passed through Next when the route is changed.
        wizard.PressButton(PSBTN_NEXT);
        wizard.PressButton(PSBTN_BACK);
        ASSERT_EQ(wizard.GetActiveIndex(), Format);
        wizard.PressButton(PSBTN_BACK);
        ASSERT_EQ(wizard.GetActiveIndex(), OwnAddress);
        wizard.PressButton(PSBTN_BACK);
        ASSERT_EQ(wizard.GetActiveIndex(), Route) << "Back passes over the form ID";
        Control<QRadioButton>(wizard, CFormSubmitWizard2::IDC_ROUTE)->setChecked(true);
        wizard.PressButton(PSBTN_NEXT);
        Control<QLineEdit>(wizard, CFormSubmitWizard3::IDC_FORM_ID)->setText(QStringLiteral("F-1"));
        wizard.PressButton(PSBTN_NEXT);
        ASSERT_EQ(wizard.GetActiveIndex(), Format);
        // The list must be filled anew for the changed route: pdf is gone, and the shown format
        // moves to the first item rather than staying on one no longer offered.
        EXPECT_EQ(Formats(wizard), (QStringList{QStringLiteral("html"), QStringLiteral("fdf"), QStringLiteral("xfdf")}));
        EXPECT_EQ(ShownFormat(wizard), QStringLiteral("html"));
        wizard.PressButton(PSBTN_NEXT);
    });
    CFormSubmitWizard wizard;
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CFormSubmitWizard4::IDS_NO_WEB_ADDRESS});
    // The route chosen last counts, although a web address was typed on the other route before.
    EXPECT_EQ(wizard.m_bOwnAddress, 0);
    EXPECT_EQ(wizard.m_strFormId, CString(u"F-1"));
    EXPECT_EQ(wizard.m_strFormat, CString(u"html"));
}

// The service's addresses: one with a scheme as it stands, a path on the
// web-resources host, nothing without a host to put it on.
TEST(FormSubmitWizardTest, TheServiceAddressesStandOnTheWebResourcesHost)
{
    const struct
    {
        const char16_t* host;
        const char16_t* redirect;
        const char* expected;
    } rows[] = {
        {u"resources.example", u"forms/redirect.php", "http://resources.example/forms/redirect.php"},
        {u"resources.example", u"/forms/redirect.php", "http://resources.example/forms/redirect.php"},
        {u"", u"https://forms.example/in", "https://forms.example/in"},
        {u"", u"forms/redirect.php", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        ScopedRegistryFiles registry([&row](VCRegistry& install) {
            install.Set(CString(u"Misc"), CString(u"VwrUri"), CString(row.host));
            install.Set(CString(u"Misc"), CString(u"FormSubmitRedirectURL"), CString(row.redirect));
            // The gateway path is the same in each row and appears in no expected address, so
            // reading it in place of the redirect would fail.
            install.Set(CString(u"Misc"), CString(u"FormSubmitGatewayURL"), CString(u"signup.php"));
        });
        EXPECT_EQ(CFormSubmitWizard::GetRedirectAddress().ToQString().toStdString(), row.expected);
    }
}
