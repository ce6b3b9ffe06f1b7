/*
 * Checks the small lookups and settings of a document one by one: model kinds, attribute parsing,
 * page to spread mapping, the FTP account, the export cache, feeds, output file names and the font
 * map. Each test makes its own DornelDoc and reads the effect through public getters, so the tests
 * share no state. Much of the weight lies on edge values, such as null models, empty names and
 * indices out of range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/DornelDoc.h"
#include "document/gallery/CExportCache.h"
#include "document/web/CRSSFeeds.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/VCAutoSave.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/inet/CFTPInfo.h"
#include "settings/AppAttributesMgr.h"

namespace {

// Plain strings let gtest compare by content and print readable text on a failure.
std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

TEST(DocumentLookups, ModelKindAndFoldTypeOfEveryModel)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<DocModel> model;
        int kind;
        int foldType;
    };
    // A document without a model and one with the bare base class both count as kind 0. Single and
    // several pages share kind 2, so the kind alone cannot tell them apart.
    Case cases[] = {
        {"none", nullptr, 0, 0},
        {"the base model", std::make_unique<DocModel>(), 0, 0},
        {"single pages", std::make_unique<DocModelSingle>(), 2, 0},
        {"several pages", std::make_unique<DocModelMultiple>(), 2, 0},
        {"folded", std::make_unique<DocModelFolding>(DocModelFolding::TopFoldBooklet, true), 3,
         DocModelFolding::TopFoldBooklet},
        {"folded in quarters", std::make_unique<DocModelSpecialFolding>(DocModelSpecialFolding::SideQuarterFold), 4,
         DocModelSpecialFolding::SideQuarterFold},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DornelDoc::GetDocModelKind(c.model.get()), c.kind) << c.name;
        EXPECT_EQ(DornelDoc::GetDocModelFoldType(c.model.get()), c.foldType) << c.name;
    }
}

TEST(DocumentLookups, QuotedAttribute)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* name;
        const char* value;
    };
    // A value counts when the name is followed by an equals sign and a closed pair of quotes. A
    // missing name, a bare value, an unclosed quote and a truly empty value all give the same
    // empty text, so a caller cannot distinguish them.
    for (const Case& c : {
             Case{u"<app name=\"Tessary 1.0\" x=\"1\"/>", u"name", "Tessary 1.0"},
             Case{u"x=\"1\" name=\"\"", u"name", ""},
             Case{u"name=Tessary", u"name", ""},
             Case{u"name=\"never closed", u"name", ""},
             Case{u"other=\"1\"", u"name", ""},
             Case{u"name=\"a\"", u"", ""},
         })
        EXPECT_EQ(Text(DornelDoc::GetQuotedAttribute(CString(c.text), CString(c.name))), c.value)
            << Text(CString(c.text));
}

TEST(DocumentLookups, APageIndexFindsItsSpreadInFacingLayouts)
{
    DornelDoc doc;
    ASSERT_TRUE(doc.SetDocModel(2, -1, nullptr, false, true));
    auto* model = dynamic_cast<DocModelMultiple*>(doc.GetDocModel());
    ASSERT_NE(model, nullptr);
    // Pages are added until the last index is 4, which makes five pages. An odd count leaves
    // facing spreads of unequal size, so dividing the index by two would not be a dependable
    // lookup.
    while (model->GetDocumentLastPageIndex(false) < 4)
        model->InsertPage(-1, nullptr, nullptr);
    model->SetFacing(true);
    const int pages = doc.GetNumPages();
    ASSERT_EQ(pages, 5);
    ASSERT_LT(doc.GetSpreadCount(), pages) << "facing spreads hold two pages";
    for (int page = 0; page < pages; ++page) {
        Spread* spread = doc.GetSpreadOfPage(page);
        ASSERT_NE(spread, nullptr) << page;
        // The spread found must cover the page: a spread that starts at index 1 and holds two
        // pages answers for 1 and 2, but not for 3.
        const int first = model->GetFirstPageIndex(spread);
        EXPECT_GE(page, first) << page;
        EXPECT_LT(page, first + spread->GetPageCount()) << page;
    }
    EXPECT_EQ(doc.GetSpreadOfPage(pages), nullptr);
    EXPECT_EQ(doc.GetSpreadOfPage(-1), nullptr);
}

TEST(DocumentLookups, AChangedFtpAccountModifiesTheDocumentUntilSaved)
{
    DornelDoc doc;
    CFTPInfo account;
    doc.SetFTPInfo(account);
    EXPECT_FALSE(doc.IsModified()) << "the same account is no change";
    account.SetServer(CString(u"ftp.example.org"));
    doc.SetFTPInfo(account);
    EXPECT_TRUE(doc.IsModified());
    // An account change is cleared by marking the saved position, just as for changes made through
    // commands.
    doc.RememberSavedCmdPosition();
    EXPECT_FALSE(doc.IsModified());
}

TEST(DocumentLookups, SuspensionsHoldTheExportCacheUntilTheLastResume)
{
    DornelDoc doc;
    doc.SetExportCacheFolder(CString(u"/nowhere"));
    CExportCache* cache = doc.GetExportCache();
    doc.SuspendBackgroundWork(true, true, true);
    // The second suspension asks for the hold but not for the stop, which lets the two states part
    // after one resume.
    doc.SuspendBackgroundWork(false, true, false);
    EXPECT_TRUE(cache->IsHeld());
    EXPECT_TRUE(cache->IsStopped());
    // One resume starts the stopped work again although a suspension remains, while the hold lasts
    // until suspensions and resumes balance.
    doc.ResumeBackgroundWork();
    EXPECT_FALSE(cache->IsStopped()) << "stopped work starts again";
    EXPECT_TRUE(cache->IsHeld()) << "one suspension remains";
    doc.ResumeBackgroundWork();
    EXPECT_FALSE(cache->IsHeld());
    EXPECT_FALSE(doc.GetAutoSave().IsPaused());
}

TEST(DocumentLookups, ExportCacheNoticesAndPictureOptions)
{
    DornelDoc doc;
    doc.NotifyExportCache(1, nullptr);
    EXPECT_EQ(doc.GetExportCache(), nullptr) << "notices make no cache";
    doc.SetExportCacheFolder(CString(u"/nowhere"));
    // Notices 1 and 2 reach the cache unchanged, and the other values tried arrive as 0. The loop
    // ends on -5, so the last notice is 0 afterwards.
    for (const auto& [given, passed] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 0}, std::pair{-5, 0}}) {
        doc.NotifyExportCache(given, nullptr);
        EXPECT_EQ(doc.GetExportCache()->GetLastNotice(), passed) << given;
    }
    doc.SetWebPictureOptions(*doc.GetWebPictureOptions());
    // Since the loop left 0 behind, this 2 must come from setting the picture options, even though
    // they were set to their own values.
    EXPECT_EQ(doc.GetExportCache()->GetLastNotice(), 2);
}

TEST(DocumentLookups, FeedsIconAndOutputFiles)
{
    DornelDoc doc;
    auto feeds = std::make_unique<CRSSFeeds>();
    feeds->AddFeed(std::make_unique<RSSFeed>(CString()));
    feeds->AddFeed(std::make_unique<RSSFeed>(CString(u"news")));
    std::unique_ptr<CRSSFeeds> previous = doc.SetRSSFeeds(std::move(feeds));
    // A new document already has a feed collection, which is handed back to the caller on
    // replacement.
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(doc.FindRSSFeed(CString()), nullptr) << "an empty name finds nothing, even a feed without one";
    ASSERT_NE(doc.FindRSSFeed(CString(u"news")), nullptr);
    // Null is accepted and removes the collection; the search then has to cope with having none.
    doc.SetRSSFeeds(nullptr);
    EXPECT_EQ(doc.FindRSSFeed(CString(u"news")), nullptr);
    doc.ResetContents();

    EXPECT_EQ(Text(doc.GetGlobalNavTreeFileName()), "tzscripts/global_navtree.js");
    doc.SetGlobalNavTreeFileName(CString(u"menu.js"));
    EXPECT_EQ(Text(doc.GetGlobalNavTreeFileName()), "tzscripts/menu.js");
    // Choosing the default name stores an empty one, while the getter goes on to supply the
    // default.
    doc.SetGlobalNavTreeFileName(CString(u"global_navtree.js"));
    EXPECT_EQ(Text(doc.GetGlobalNavTreeOutputFile()->GetName()), "") << "the default name is not stored";
    doc.SetSitemapFileName(CString(u"map.xml"));
    EXPECT_EQ(Text(doc.GetSitemapFileName()), "map.xml");
    EXPECT_FALSE(doc.HasWizardDocument());
}

TEST(DocumentLookups, TheFontMapIsAlsoTheDocumentsDefault)
{
    DornelDoc doc;
    Kernel::CPtr<VCFontMap> map(new VCFontMap);
    doc.SetFontMap(map.get());
    EXPECT_EQ(doc.GetFontMap(), map.get());
    EXPECT_NE(AppAttributesMgr::GetDefaultFontMap(doc.GetAttributes()), nullptr);

    // A reset hands the root the font map a load left waiting.
    Kernel::CPtr<VCFontMap> loaded(new VCFontMap);
    doc.SetPendingFontMap(loaded.get());
    doc.ResetContents();
    EXPECT_EQ(doc.GetFontMap(), loaded.get());
    doc.ResetContents();
    // The loaded map is still held here, so a new map cannot sit at its address and the comparison
    // is meaningful.
    EXPECT_NE(doc.GetFontMap(), loaded.get()) << "only once";
}

} // namespace
