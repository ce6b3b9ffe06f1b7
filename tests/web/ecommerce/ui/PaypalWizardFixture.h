#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QRadioButton>

#include "document/DornelDoc.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/ui/ECommButtonWizDesc.h"
#include "web/ecommerce/ui/ECommButtonWizImage.h"
#include "web/ecommerce/ui/ECommButtonWizLayout.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizDesc.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizImage.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizLayout.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

// What the PayPal wizard's tests share: a fresh run of the program with a
// PayPal site, and the wizard driven through the dialog service.
namespace PaypalWizardTest {

using K = PaypalKinds;
using W = PaypalButtonWizard;
using Pairs = std::vector<std::pair<std::string, std::string>>;

inline std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

inline Pairs PairsOf(const NameValueList& values)
{
    Pairs pairs;
    for (const auto& pair : values.GetPairs())
        pairs.emplace_back(Str(pair.first), Str(pair.second));
    return pairs;
}

// An empty user registry of the test's own, an installation one holding
// "EcommConfigType" when one is given, and the first-run values the wizards
// remember.
class FreshRun
{
public:
    explicit FreshRun(int configType = -1)
    {
        const QString install = m_dir.File(QStringLiteral("install.txt"));
        if (configType >= 0) {
            VCRegistry registry(0);
            EXPECT_TRUE(registry.Open(install));
            EXPECT_TRUE(registry.Set(u"Misc", u"EcommConfigType", configType));
        }
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), install);
        W::Remembered() = PaypalButtonFields();
        ResetPages();
    }
    ~FreshRun()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
        W::Remembered() = PaypalButtonFields();
        ResetPages();
    }

private:
    // The first run's page values, except that the button image page
    // starts on a text button, which passes without a picture chosen; the
    // tests of that page choose their own.
    static void ResetPages()
    {
        ECommButtonWizImage::GetRemembered() = ECommButtonWizImage::Remembered();
        ECommButtonWizImage::GetRemembered().kind = ECommButtonChoice::Text;
        ECommButtonWizLayout::GetRemembered() = ECommButtonWizLayout::Remembered();
        ECommButtonWizDesc::GetRemembered() = ECommButtonWizDesc::Remembered();
    }

    TempDir m_dir;
};

class Site
{
public:
    explicit Site(int configType = -1) : m_Run(configType)
    {
        ECommConfigInfo& config = *Document().GetECommConfig();
        config.m_nProvider = ECommActionInfo::PayPal;
        config.m_strPaypalEmail = u"shop@example.com";
    }
    DornelDoc& Document() { return m_Fixture.GetDocument(); }

private:
    FreshRun m_Run;
    DocumentFixture m_Fixture;
};

inline W& Shown(QWidget& window)
{
    return static_cast<W&>(window);
}

// Runs the wizard with the action, then cancels it.
inline void RunThenCancel(W& wizard, const std::function<void(W&)>& action)
{
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) { action(Shown(window)); });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
}

// Gets the button image page past its check: a text button where the kind
// has one, else the set's first picture.
inline void ChooseAButton(W& shown)
{
    PaypalButtonWizImage& page = shown.GetImagePage();
    if (page.GetTextRadio()->isEnabled()) {
        page.GetTextRadio()->click();
    } else {
        page.GetStandardRadio()->click();
        page.GetGrid()->SelectItem(0);
    }
}

} // namespace PaypalWizardTest
