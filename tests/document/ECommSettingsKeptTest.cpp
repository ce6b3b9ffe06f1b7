// The site's e-commerce settings and saved sets survive saving and opening
// the site, in the package and in the compound file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "document/DornelDoc.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/links/ECommConfigInfo.h"
#include "support/TempDir.h"

namespace {

// Both the document that is saved and the one it is read into come from here, so each has its own
// DocModelSingle and is in quiet mode before any file work starts.
std::unique_ptr<DornelDoc> NewDocument()
{
    auto doc = std::make_unique<DornelDoc>();
    doc->SetDocModel(std::make_unique<DocModelSingle>());
    doc->SetQuiet(true);
    return doc;
}

// Builds the settings anew on each call, so one copy goes into the site and another is what the
// read copy is compared with. Plain fields and one entry in each of the two saved-set memories are
// filled, so both kinds of data pass through the file. The currency is a non-ASCII character to
// exercise the text encoding, and 1.25 has an exact binary value, so rounding cannot spoil the
// comparison.
ECommConfigInfo RomanSite()
{
    ECommConfigInfo config;
    config.m_nProvider = 2;
    config.m_bNamedWindow = true;
    config.m_nRomanStoreId = 4321;
    config.m_strRomanCurrency = u"\u20ac";
    config.m_strPaypalEmail = u"shop@example.com";
    config.m_dPaypalCartHandling = 1.25;
    ECommOptionInfo option;
    option.m_strSaveName = u"Sizes";
    option.m_nType = ECommOptionInfo::Radio;
    option.m_bPriceChange = true;
    WebFormComboItem item;
    item.m_strName = u"Large";
    item.m_strValue = u"2.50";
    option.m_Items.push_back(item);
    config.m_OptionMemory.Append(option);
    RomanShippingMethodInfo shipping;
    shipping.m_strSaveName = u"Post";
    shipping.push_back(RomanShippingMethodEntry());
    config.m_RomanShippingMethodMemory.Append(shipping);
    return config;
}

// One way of saving and opening. roundTrip returns a second document that the caller owns, or null
// when either the save or the open fails.
struct Form
{
    const char* name;
    std::function<std::unique_ptr<DornelDoc>(DornelDoc&, const QString&)> roundTrip;
};

const Form kForms[] = {
    {"package",
     [](DornelDoc& doc, const QString& path) -> std::unique_ptr<DornelDoc> {
         if (!doc.SavePackageFile(CString(path)))
             return nullptr;
         auto opened = NewDocument();
         if (!opened->OpenPackage(CString(path)))
             return nullptr;
         return opened;
     }},
    {"compound",
     [](DornelDoc& doc, const QString& path) -> std::unique_ptr<DornelDoc> {
         if (!doc.SaveToNewCompoundFile(CString(path)))
             return nullptr;
         auto opened = NewDocument();
         if (!opened->LoadDocumentFile(CString(path)))
             return nullptr;
         return opened;
     }},
};

} // namespace

TEST(ECommSettingsKept, TheConfigurationComesBackInBothFileForms)
{
    TempDir dir;
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        auto site = NewDocument();
        *site->GetECommConfig() = RomanSite();
        // The form's name is part of the file name, so the four files, such as shop-package and
        // plain-compound, do not collide in the one folder.
        auto read = form.roundTrip(*site, dir.File(QStringLiteral("shop-%1").arg(QLatin1String(form.name))));
        ASSERT_TRUE(read);
        ASSERT_TRUE(read->GetECommConfig());
        EXPECT_TRUE(read->GetECommConfig()->IsEqual(RomanSite()));
        EXPECT_TRUE(site->GetECommConfig()->m_bNamedWindow) << "saving changes nothing";

        auto plain = NewDocument();
        auto fresh = form.roundTrip(*plain, dir.File(QStringLiteral("plain-%1").arg(QLatin1String(form.name))));
        ASSERT_TRUE(fresh);
        // A site whose settings were not touched must read back equal to a default-constructed
        // configuration.
        EXPECT_TRUE(fresh->GetECommConfig()->IsEqual(ECommConfigInfo()));
    }
}
