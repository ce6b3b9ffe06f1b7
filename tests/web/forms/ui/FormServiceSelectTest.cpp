// The submission page's "Select" asks the form service's page (stood in on
// 127.0.0.1) for the form's mail target: what the page hands back when it
// closes becomes the form's action, and its identifier is what the page
// shows.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <memory>

#include "platform/common/VCRegistry.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/ScopedRegistryFiles.h"
#include "support/WebEngineTestSetup.h"
#include "support/WebServiceStandIn.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/ui/WebFormActionDlg.h"

namespace {

class FormServiceSelectTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }

    void SetUp() override
    {
        m_registry = std::make_unique<ScopedRegistryFiles>([this](VCRegistry& install) {
            install.Set(CString(u"Misc"), CString(u"VwrUri"), CString(m_service.Host()));
        });
    }

    StandInService m_service;
    std::unique_ptr<ScopedRegistryFiles> m_registry;
    ScriptedMessageBoxes m_messages;
};

} // namespace

TEST_F(FormServiceSelectTest, TheServicesChoiceBecomesTheFormsTarget)
{
    struct Case
    {
        const char* script;
        const char16_t* shown;
        const char16_t* action;
    };
    const Case cases[] = {
        {"external.SetTargetUID('mail,4711', 'gate&1', 'unused'); external.OnOK();", u"4711", u"mail,4711|gate&1"},
        // A later visit that hands nothing back empties both.
        {"external.OnCancel();", u"", u"|"},
    };
    WebFormObject form;
    form.SetSubmitType(WebFormSubmitType::WebResources);
    form.SetAction(CString(u"old,1|old-gate"));
    WebFormActionDlg page(nullptr, nullptr, nullptr);
    page.LoadFromForm(&form);
    ASSERT_TRUE(page.InitDialog());
    auto* select = page.findChild<QPushButton*>(QString::number(WebFormActionDlg::IDC_SELECT_SERVICE));
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->isEnabled());
    EXPECT_EQ(page.GetEmailCombo()->currentText(), QStringLiteral("1"));
    for (const Case& c : cases) {
        m_service.SetScript(c.script);
        select->click();
        EXPECT_EQ(page.GetEmailCombo()->currentText(), QString::fromUtf16(c.shown)) << c.script;
        ASSERT_TRUE(page.Validate());
        page.ApplyToForm(form, nullptr);
        EXPECT_EQ(form.GetAction(), CString(c.action)) << c.script;
    }
    EXPECT_TRUE(m_messages.GetShown().empty());
    ASSERT_FALSE(m_service.Requests().empty());
    EXPECT_NE(m_service.Requests().front().target.find("mailtarget=1"), std::string::npos);
}
