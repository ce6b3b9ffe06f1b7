/*
 * Checks that a PayPal site left on the sandbox gives one problem of kind 27, however many links
 * it has, and that other carts give none. A helper puts an e-commerce link on a box, the
 * document's e-commerce settings carry the sandbox flag, and the checker weighs the two together.
 * The flag and the links must be in place before Check runs.
 */
#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "model/Hyperlink.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/shapes/QuickShape.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"

namespace {

// A box whose link is a PayPal e-commerce one.
void AddPaypalLink(CheckerSite& site, int page, int provider = ECommActionInfo::PayPal)
{
    QuickShape* box = site.AddBox(page, CRect(36000, 300000, 90000, 340000));
    auto* link = new Hyperlink;
    NameValueList values;
    values.SetValue(u"cmd", u"_cart");
    ECommActionInfo action;
    action.m_nProvider = provider;
    link->SetECommAction(&values, &action);
    box->SetHyperlink(link);
}

} // namespace

TEST(PaypalSandboxTest, APaypalSiteOnTheSandboxIsReportedOnceAndItsFixIsOneUndoStep)
{
    CheckerSite site;
    // A reference into the document, so the lines below read what the fix and the undo wrote.
    ECommConfigInfo& config = *site.GetDocument().GetECommConfig();
    // Values beside the flag, set so that a fix resetting all the settings would show.
    config.m_strPaypalEmail = u"shop@example.com";
    config.m_dPaypalCartHandling = 1.5;
    config.m_bNamedWindow = true;
    config.m_bSandbox = true;
    AddPaypalLink(site, 0);
    AddPaypalLink(site, 1);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    ASSERT_EQ(site.Of(27).size(), 1u) << "once for the site";

    const int before = site.UndoCount();
    engine.FixAllOfKind(27);
    EXPECT_EQ(site.UndoCount(), before + 1);
    EXPECT_FALSE(config.m_bSandbox);
    EXPECT_EQ(config.m_strPaypalEmail, CString(u"shop@example.com"));
    EXPECT_EQ(config.m_dPaypalCartHandling, 1.5);
    EXPECT_TRUE(config.m_bNamedWindow);
    site.Undo();
    EXPECT_TRUE(config.m_bSandbox);

    // Live, or without PayPal objects, nothing is reported.
    config.m_bSandbox = false;
    // Both links are still on their pages; the cleared flag alone silences the report.
    site.Check(engine);
    EXPECT_TRUE(site.Of(27).empty());
}

TEST(PaypalSandboxTest, OtherCartsOnTheSandboxAreNotReported)
{
    CheckerSite site;
    site.GetDocument().GetECommConfig()->m_bSandbox = true;
    // The sandbox is on here, so it is the provider that keeps the site unreported.
    AddPaypalLink(site, 0, ECommActionInfo::Roman);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    EXPECT_TRUE(site.Of(27).empty());
}
