// The site settings the Site Properties sheet keeps in the document's
// settings and picture options survive saving and opening again, in the
// package and in the compound file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "document/DornelDoc.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/VCAttributesMgr.h"
#include "support/TempDir.h"

namespace {

// The documents to be saved and the ones they are opened into are all built here, so after a round
// trip a difference from a new document can only have come out of the file.
std::unique_ptr<DornelDoc> NewDocument()
{
    auto doc = std::make_unique<DornelDoc>();
    doc->SetDocModel(std::make_unique<DocModelSingle>());
    doc->SetQuiet(true);
    return doc;
}

// Every picture option away from a new record's value.
WebPictureOptions ChangedPictureOptions()
{
    WebPictureOptions options;
    options.SetExportFormat(WebPictureOptions::kJpegFormat);
    options.SetJpegCompression(40);
    options.SetTransparentColour(0x123456);
    options.SetExportTransparentPNGs(false);
    options.SetUseTransparentPNGHack(false);
    options.SetUseOriginalNames(true);
    return options;
}

std::unique_ptr<DornelDoc> ChangedSite()
{
    auto doc = NewDocument();
    // Written by name here but read back through IsSiteCentred in ExpectChangedSite, so this name
    // has to be the one that accessor looks up.
    doc->GetAttributes().Set(CString(u"WebSiteCentre"), false);
    doc->GetAttributes().Set(CString(u"WebSiteOptimise"), 3);
    doc->SetWebPictureOptions(ChangedPictureOptions());
    return doc;
}

void ExpectChangedSite(DornelDoc& read)
{
    EXPECT_FALSE(read.IsSiteCentred());
    // The 0 differs from the 3 that ChangedSite stores, and Get's result is checked as well, so an
    // attribute missing from the file fails apart from one that came back with a wrong value.
    int optimise = 0;
    EXPECT_TRUE(read.GetAttributes().Get(CString(u"WebSiteOptimise"), optimise));
    EXPECT_EQ(optimise, 3);
    const WebPictureOptions* options = read.GetWebPictureOptions();
    // A failed ASSERT leaves only this helper, not the test that called it; it is here to guard
    // the dereferences below.
    ASSERT_TRUE(options);
    const WebPictureOptions expected = ChangedPictureOptions();
    EXPECT_EQ(options->GetExportFormat(), expected.GetExportFormat());
    EXPECT_EQ(options->GetJpegCompression(), expected.GetJpegCompression());
    EXPECT_EQ(options->GetTransparentColour(), expected.GetTransparentColour());
    EXPECT_FALSE(options->GetExportTransparentPNGs());
    EXPECT_FALSE(options->GetUseTransparentPNGHack());
    EXPECT_TRUE(options->GetUseOriginalNames());
}

// Compares with a document built on the spot instead of fixed numbers, so the defaults can change
// without this check being edited.
void ExpectNewSite(DornelDoc& read)
{
    const auto fresh = NewDocument();
    EXPECT_EQ(read.IsSiteCentred(), fresh->IsSiteCentred());
    // Both start from the same 0 and the results of Get are not looked at, so this compares values
    // and not whether the attribute is present.
    int optimise = 0, freshOptimise = 0;
    read.GetAttributes().Get(CString(u"WebSiteOptimise"), optimise);
    fresh->GetAttributes().Get(CString(u"WebSiteOptimise"), freshOptimise);
    EXPECT_EQ(optimise, freshOptimise);
    ASSERT_TRUE(read.GetWebPictureOptions());
    EXPECT_TRUE(read.GetWebPictureOptions()->IsEqual(*fresh->GetWebPictureOptions()));
}

// One way of saving and opening again. roundTrip gives back a second document read from the path,
// or null if either the save or the open fails, which the tests assert on before looking at any
// setting.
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
         // Opened as the program opens a file, into a document that exists.
         auto opened = NewDocument();
         if (!opened->LoadDocumentFile(CString(path)))
             return nullptr;
         return opened;
     }},
};

} // namespace

TEST(SiteSettingsKept, AlignmentOptimisationAndPictureOptionsComeBack)
{
    TempDir dir;
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        auto site = ChangedSite();
        // The form's name is part of the file name, giving "changed-package" and
        // "changed-compound", so the two forms never share a file in the one directory.
        auto read = form.roundTrip(*site, dir.File(QStringLiteral("changed-%1").arg(QLatin1String(form.name))));
        ASSERT_TRUE(read);
        ExpectChangedSite(*read);
    }
}

// A site that never changed them opens with a new site's values, and a
// second save keeps what the first one read.
TEST(SiteSettingsKept, UnchangedSettingsStayNewAndASecondSaveKeepsThem)
{
    TempDir dir;
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        auto plain = NewDocument();
        auto read = form.roundTrip(*plain, dir.File(QStringLiteral("plain-%1").arg(QLatin1String(form.name))));
        ASSERT_TRUE(read);
        ExpectNewSite(*read);

        auto site = ChangedSite();
        auto once = form.roundTrip(*site, dir.File(QStringLiteral("once-%1").arg(QLatin1String(form.name))));
        ASSERT_TRUE(once);
        // Saves the document that was itself read from a file, which catches a setting that loads
        // properly but is not written again from its loaded state.
        auto twice = form.roundTrip(*once, dir.File(QStringLiteral("twice-%1").arg(QLatin1String(form.name))));
        ASSERT_TRUE(twice);
        ExpectChangedSite(*twice);
    }
}
