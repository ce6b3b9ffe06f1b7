/*
 * Checks the command that turns an e-commerce form into a plain one: when it is enabled, what it
 * changes and how undo reverses it. The fixture places forms on the first page's spread and
 * selects them directly in the view, and the driver then queries and runs the command and counts
 * undo steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "CommandTargetDriver.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "platform/common/VCCmdStack.h"
#include "support/view/ViewHarness.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/forms/WebFormObject.h"

namespace {

constexpr UINT kConvertToForm = 34195;

// Makes a std::string so that a failed comparison prints readable text.
std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

class ECommFormCommandsTest : public ::testing::Test
{
protected:
    // Forms of either type land on the same rectangle, so the tests choose between them by pointer
    // through Select and not by position.
    template <class Form>
    Form* AddForm()
    {
        auto* form = new Form;
        form->FitToRect(CRect(36000, 36000, 186000, 111000), false);
        Doc().GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        return form;
    }
    DornelDoc& Doc() { return m_view.Document(); }
    void Select(DrawObject* object) { m_view.View().SelectObject(object, true); }

    ViewHarness m_view;
    CommandTargetDriver m_commands{m_view.View()};
};

// Only a single e-commerce form that still follows the site's settings can
// be converted, and converting is one undo step that keeps its live address.
TEST_F(ECommFormCommandsTest, ConvertToFormIsOneStepOnASingleECommerceForm)
{
    ECommConfigInfo& config = *Doc().GetECommConfig();
    config.m_strPaypalEmail = u"shop@example.com";
    // Sandbox mode is on, yet the converted form must carry the live address; a form that copied
    // the current mode would fail the check on its action.
    config.m_bSandbox = true;
    ECommFormObject* form = AddForm<ECommFormObject>();
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
    form->GetHiddenValues().SetValue(u"business", u"stale@example.com");
    WebFormObject* plain = AddForm<WebFormObject>();

    EXPECT_FALSE(m_commands.Enabled(kConvertToForm)) << "nothing selected";
    Select(plain);
    EXPECT_FALSE(m_commands.Enabled(kConvertToForm)) << "a plain form";
    Select(form);
    ASSERT_TRUE(m_commands.Enabled(kConvertToForm));

    const int steps = m_commands.Steps();
    ASSERT_TRUE(m_commands.Run(kConvertToForm));
    EXPECT_TRUE(form->GetTreatAsForm());
    EXPECT_EQ(Str(form->GetAction()), Str(ECommProviderHosts::PaypalLiveUrl()));
    EXPECT_EQ(Str(form->GetHiddenValue(u"business")), "shop@example.com") << "refreshed first";
    EXPECT_EQ(m_commands.Steps(), steps + 1);
    EXPECT_EQ(Str(m_commands.LastStep()), "Convert to Form");
    EXPECT_FALSE(m_commands.Enabled(kConvertToForm)) << "already a plain form";

    Doc().GetCmdStack()->Undo();
    EXPECT_FALSE(form->GetTreatAsForm());
    // Being enabled again shows that undo restored the state which the availability test reads,
    // not just the flag.
    EXPECT_TRUE(m_commands.Enabled(kConvertToForm));
}

} // namespace
