/*
 * Checks how the two e-commerce form classes keep their settings, and which payment address a form
 * posts to. One test switches the sandbox on and off around ApplyECommSettings for a converted and
 * an unconverted form. The others send filled forms through archive, properties and CopyFrom, read
 * a hand-built older archive, and cut a current one at every length.
 */
#include <gtest/gtest.h>

#include "support/document/DocumentFixture.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"

namespace {

std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// The form starts with a business value that differs from the one in the document's configuration,
// so a test can see that applying the settings replaced it. The form is placed in the fixture's
// document, and callers do not delete it.
ECommFormObject* PlacedPaypalForm(DocumentFixture& fixture)
{
    auto* form = new ECommFormObject;
    form->FitToRect(CRect(0, 0, 150000, 75000), false);
    fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
    form->GetECommActionInfo().m_nButtonType = 1;
    form->GetHiddenValues().SetValue(u"business", u"old@example.com");
    fixture.GetDocument().GetECommConfig()->m_strPaypalEmail = u"shop@example.com";
    return form;
}

TEST(ECommFormObject, AConvertedFormKeepsItsAddressWhenTheSandboxIsSwitchedOn)
{
    DocumentFixture fixture;
    ECommFormObject* form = PlacedPaypalForm(fixture);
    // A reference into the document, so later changes to it are what the next ApplyECommSettings
    // call sees.
    ECommConfigInfo& config = *fixture.GetDocument().GetECommConfig();

    // Converting ignores the sandbox, so the plain form keeps the live address.
    config.m_bSandbox = true;
    // The order matters: the live address is put in while converting, with true, and the form is
    // then marked as a plain form. The later call with false must leave that address alone
    // although the sandbox is still on.
    form->ApplyECommSettings(true);
    form->SetTreatAsForm(true);
    EXPECT_EQ(Str(form->GetAction()), Str(ECommProviderHosts::PaypalLiveUrl()));
    form->ApplyECommSettings(false);
    EXPECT_EQ(Str(form->GetAction()), Str(ECommProviderHosts::PaypalLiveUrl()));
    EXPECT_EQ(Str(form->GetHiddenValue(u"business")), "shop@example.com");

    // An unconverted form follows the switch at each publish.
    ECommFormObject* follower = PlacedPaypalForm(fixture);
    follower->ApplyECommSettings(false);
    EXPECT_EQ(Str(follower->GetAction()), Str(ECommProviderHosts::PaypalSandboxUrl()));
    config.m_bSandbox = false;
    config.m_strPaypalEmail = u"new@example.com";
    follower->ApplyECommSettings(false);
    EXPECT_EQ(Str(follower->GetAction()), Str(ECommProviderHosts::PaypalLiveUrl()));
    EXPECT_EQ(Str(follower->GetHiddenValue(u"business")), "new@example.com");
}

TEST(ECommFormObject, BothStoredFormsKeepTheRecordAndTheFormsSettings)
{
    ECommFormObject form;
    // Several members are filled in by hand, from the form's own flag to its hidden values and
    // action record, so that a part left out of storage shows up as a difference.
    form.SetTreatAsForm(true);
    form.SetFormName(u"buy");
    form.GetHiddenValues().SetValue(u"cmd", u"_xclick");
    form.GetECommActionInfo().m_nProvider = ECommActionInfo::Mals;
    form.GetECommActionInfo().m_strMalsAlternateDomain = u"ww3.aitsafe.com";
    form.GetECommActionInfo().m_bMalsUseAlternateStoreId = false;

    const auto archived = ArchiveObjectRoundTrip<ECommFormObject>(form);
    ASSERT_NE(archived, nullptr);
    for (const ECommFormObject* read : {archived.get()}) {
        EXPECT_TRUE(read->GetTreatAsForm());
        EXPECT_TRUE(read->GetECommActionInfo().IsEqual(form.GetECommActionInfo()));
        EXPECT_EQ(Str(read->GetFormName()), "buy");
        EXPECT_EQ(Str(read->GetHiddenValue(u"cmd")), "_xclick");
    }
    // The property form is tried both with and without writing every value, since a reader must
    // fill in whatever was left out.
    for (bool writesAll : {false, true}) {
        const auto read = PropertyRoundTrip<ECommFormObject>(form, writesAll);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->GetTreatAsForm());
        EXPECT_TRUE(read->GetECommActionInfo().IsEqual(form.GetECommActionInfo()));
        EXPECT_EQ(Str(read->GetHiddenValue(u"cmd")), "_xclick");
    }

    // CopyFrom is a separate path from storage, so a new member has to be added there as well.
    ECommFormObject copy;
    copy.CopyFrom(&form);
    EXPECT_TRUE(copy.GetTreatAsForm());
    EXPECT_TRUE(copy.GetECommActionInfo().IsEqual(form.GetECommActionInfo()));
}

TEST(ECommFormObject, SchemaOneHasNoLayoutPlaceAndCutArchivesAreRefused)
{
    ECommFormObject form;
    form.GetECommActionInfo().m_nProvider = ECommActionInfo::Roman;
    // Builds a schema 1 archive by hand: the schema number, the WebFormObject part, the flag, then
    // the action record, with nothing for a manager. The order must match what the reader expects.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        LONG schema = 1;
        VCFF::Serialize(ar, schema);
        // The qualified call writes the base class part alone. A plain call to Serialize would
        // write the whole form in its current schema.
        form.WebFormObject::Serialize(ar);
        bool treat = false;
        VCFF::Serialize(ar, treat);
        form.GetECommActionInfo().Serialize(ar);
    });
    ECommFormObject read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetECommActionInfo().m_nProvider, ECommActionInfo::Roman);
    // Older forms were laid out as a table.
    EXPECT_NE(dynamic_cast<const ECommFormLayoutMgrSimple*>(read.GetLayoutMgr()), nullptr);

    const QByteArray whole = ArchiveBytes([&](CArchive& ar) { form.Serialize(ar); });
    // Tries every length from 0 to one byte short of the whole, so a cut inside a number, between
    // fields or in the closing manager place must be noticed. The length is printed with a
    // failure.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        ECommFormObject cut;
        EXPECT_NE(ArchiveLoadCause(whole.left(size), [&](CArchive& ar) { cut.Serialize(ar); }),
                  CArchiveException::none)
            << size;
    }
}

} // namespace

namespace {

TEST(ECommMergeForm, BothStoredFormsKeepTheFieldsTheRecordAndTheCart)
{
    // The provider given here must reach the cart settings as well, which the next line checks.
    ECommMergeForm form(nullptr, ECommActionInfo::Roman);
    EXPECT_EQ(form.m_nCartProvider, ECommActionInfo::Roman);
    // The merge fields in braces are stored as plain text and must come back unchanged, in the
    // order they were set.
    form.GetNameValueList().SetValue(u"itemname", u"{MM:Name}");
    form.GetNameValueList().SetValue(u"price", u"{MM:Price}");
    form.GetECommActionInfo().m_nButtonType = 4;
    form.m_strCurrency = u"GBP";
    EXPECT_EQ(Str(form.GetDescription()), "Repeating E-Commerce form");

    const auto archived = ArchiveObjectRoundTrip<ECommMergeForm>(form);
    ASSERT_NE(archived, nullptr);
    for (bool writesAll : {false, true}) {
        const auto read = PropertyRoundTrip<ECommMergeForm>(form, writesAll);
        ASSERT_NE(read, nullptr);
        // The archived copy and the one read from properties face the same checks, so the two
        // stored forms cannot drift apart.
        for (const ECommMergeForm* each : {archived.get(), read.get()}) {
            EXPECT_TRUE(each->GetNameValueList().IsEqual(form.GetNameValueList()));
            EXPECT_EQ(Str(each->GetNameValueList().ToString()), "itemname:{MM:Name};price:{MM:Price};");
            EXPECT_TRUE(each->GetECommActionInfo().IsEqual(form.GetECommActionInfo()));
            EXPECT_TRUE(each->CartSettingsEqual(form));
        }
    }
    // The form is both an area and a drawable object. Code that holds just the area must get back
    // to the same object through GetDrawObject.
    ECommArea& area = form;
    EXPECT_EQ(area.GetDrawObject(), &form);
}

} // namespace
