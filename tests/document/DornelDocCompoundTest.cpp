/*
 * Saves documents as compound files and reads them back, checking what survives, what older
 * schemas hold and which files are refused. Many tests change a new document, pass it through
 * RoundTrip and compare getters or a text dump. The Fields table pairs a setter with a getter for
 * each kept value, and both the current-schema test and the older-schema test draw on it. Other
 * tests take a good file and replace or remove one stream with WithStream, or write the first
 * values of a contents archive by hand. Classes that exist only for tests must be registered
 * before a file holding them is read.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordedMessages.h"
#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/DornelSummaryInfo.h"
#include "document/IDocumentHost.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/text/StoryRoot.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ColourScheme.h"
#include "model/Page.h"
#include "settings/SchemeColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/resources/ResourcePrompts.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/properties/VCPropertySet.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// The message numbers tell how far a refused load came: the storage opened but has no valid
// signature, its contents could not be read, or the file did not open as a storage at all.
constexpr UINT kNotADocument = 2081;
constexpr UINT kLoadFailed = 2083;
constexpr UINT kFailedToOpen = 61697;

// Answers the application's mode questions while it lives. The constructor installs it as the
// document host and the destructor leaves no host, so it has to outlive both the making of a
// document and its save. Two of them must not be nested, since the end of the inner one would
// clear the host for the outer one too.
class ModeHost : public IDocumentHost
{
public:
    explicit ModeHost(bool wizard, bool templ = false) : m_wizard(wizard), m_template(templ) { IDocumentHost::Set(this); }
    ~ModeHost() override { IDocumentHost::Set(nullptr); }
    bool IsWizardMode() const override { return m_wizard; }
    bool IsTemplateMode() const override { return m_template; }
    CString GetAuthorNameSetting() const override { return CString(); }
    int AskSaveOverOtherVersion(bool) override { return IDCANCEL; }

private:
    bool m_wizard;
    bool m_template;
};

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

// Gives one digit for each flag in the order passed, so that several flags compare as one string:
// true, false, true gives 101.
std::string Bools(std::initializer_list<bool> values)
{
    std::string out;
    for (bool value : values)
        out += value ? '1' : '0';
    return out;
}

// Uses EXPECT and not ASSERT, because the fatal macros need a function that returns nothing. The
// result is therefore null after a failed load, and callers must check it before use. The document
// passed in is really saved, so its root storage moves to the new file unless the remember flag is
// off.
std::unique_ptr<DornelDoc> RoundTrip(DornelDoc& document, const QString& path, int schema = DornelDoc::kCompoundSchema)
{
    EXPECT_TRUE(document.SaveToNewCompoundFile(path, schema));
    std::unique_ptr<DornelDoc> read = DornelDoc::LoadCompoundFile(path);
    EXPECT_TRUE(read);
    return read;
}

// A document with pages (no fixture objects) for field tests.
std::unique_ptr<DornelDoc> MakePagedDocument()
{
    auto document = std::make_unique<DornelDoc>();
    // The page model is needed for more than pages: a document without one is refused by the save.
    document->ChangeDocModel(2, 0, nullptr, true, true);
    return document;
}

// Only the name is set. Nothing here makes a file of that name, so the picture paths in these
// tests are plain text to be stored and compared.
Kernel::CPtr<FileResource> MakeResource(const char16_t* name)
{
    Kernel::CPtr<FileResource> resource(new FileResource());
    resource->SetFileName(name);
    return resource;
}

// One stored field: how a test gives it a value other than a new
// document's, and how it reads it back.
struct Field
{
    const char* name;
    std::function<void(DornelDoc&)> set;
    // Takes a document that is not const because some getters change it: asking for the table name
    // id hands out the next one.
    std::function<std::string(DornelDoc&)> get;
};

DocumentKeyValues& Site(DornelDoc& document)
{
    return document.GetKeyValues();
}

// The folder tree by name, then where the pictures and scripts go, each
// only when that folder is one of the tree's own.
std::string Folders(DornelDoc& d)
{
    std::string out;
    // A folder prints as its name and then its children in brackets, so a folder files that holds
    // only a childless pictures prints as files(pictures()). A std::function is used because a
    // lambda cannot call itself by name.
    std::function<void(const WebSiteDirectory&)> dump = [&](const WebSiteDirectory& folder) {
        out += Text(folder.GetName()) + "(";
        for (const WebSiteDirectory* child : folder.GetChildren())
            dump(*child);
        out += ")";
    };
    dump(*d.GetWebRootDir());
    // If a stored reference were read as a separate folder and not as a node of the tree, that
    // folder would have no ancestor there and print as apart. The comparison then fails even if
    // its name is right.
    for (const WebSiteDirectory* folder : {d.GetWebGeneratedDir(), d.GetWebScriptsDir()})
        out += " " + (folder->HasAncestor(d.GetWebRootDir()) ? Text(folder->GetWebPath()) : std::string("apart"));
    return out;
}

// The fields of the document archive that the document keeps; the others
// are empty records until their members exist, and the page model, the
// spreads and the resources are checked by the dump.
const std::vector<Field>& Fields()
{
    // Rules for an entry: the setter must leave a value that a new document does not give, and it
    // must not disturb the value of another entry, since the round trip test runs all setters on
    // one document in this order. It must also work alone, because the older-schema test picks
    // single entries by name. The list is built once and lives to the end of the program, so
    // references into it stay good.
    static const std::vector<Field> fields = {
        {"model type and sub-type", [](DornelDoc& d) { d.ChangeDocModel(3, 2, nullptr, true, true); },
         [](DornelDoc& d) { return std::to_string(d.GetDocModel() ? d.GetDocModel()->GetSheetCount() : -1) + "/" +
                                   std::to_string(d.GetSpreadCount()); }},
        {"document settings", [](DornelDoc& d) { d.GetAttributes().Set(CString(u"Undo/Redo Levels"), 7); },
         [](DornelDoc& d) { return std::to_string(d.GetUndoLevels()); }},
        // The pictures go into a folder of the user's: the stored
        // references must name that very folder of the tree read.
        {"site folders",
         [](DornelDoc& d) {
             auto* files = new WebSiteDirectory(d.GetWebRootDir(), CString(u"files"));
             // A sibling placed before pictures: a reference resolved by position in place of
             // identity would land here and print another path.
             new WebSiteDirectory(files, CString(u"tzimages"));
             auto* pictures = new WebSiteDirectory(files, CString(u"pictures"));
             d.ExchangeWebGeneratedDir(pictures);
         },
         Folders},
        {"site description", [](DornelDoc& d) { Site(d).m_strWebSiteDescription = u"About the site"; },
         [](DornelDoc& d) { return Text(Site(d).m_strWebSiteDescription); }},
        {"search words", [](DornelDoc& d) { Site(d).m_strWebSiteSearchWords = u"one, two"; },
         [](DornelDoc& d) { return Text(Site(d).m_strWebSiteSearchWords); }},
        {"page file extension", [](DornelDoc& d) { d.SetPageFileExtension(u"htm"); },
         [](DornelDoc& d) { CString e; d.GetPageFileExtension(e); return Text(e); }},
        {"colour scheme", [](DornelDoc& d) {
             Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
             scheme->SetName(u"Harbour");
             d.SetColourScheme(scheme.get(), 0);
         },
         [](DornelDoc& d) { return d.GetColourScheme() ? Text(d.GetColourScheme()->GetName()) : std::string("none"); }},
        {"print settings", [](DornelDoc& d) { EXPECT_TRUE(d.GetPrintInfo()->Set(2, 3, 4)); },
         [](DornelDoc& d) {
             const DNDocPrintInfo& print = *d.GetPrintInfo();
             // All pages in one copy prints as whole, whatever the page count, since the end page
             // of such a range depends on the document. The values set above fail the first
             // comparison, as the range starts at page 2, and print as 2-3 x4.
             if (print.GetFromPage() == 1 && print.GetToPage() == d.GetNumPages() && print.GetCopies() == 1)
                 return std::string("whole");
             return std::to_string(print.GetFromPage()) + "-" + std::to_string(print.GetToPage()) + " x" +
                    std::to_string(print.GetCopies());
         }},
        {"table name id", [](DornelDoc& d) { d.NextTableNameId(); d.NextTableNameId(); },
         [](DornelDoc& d) { return std::to_string(d.NextTableNameId()); }},
        {"page-number first", [](DornelDoc& d) { d.GetSummary().GetPageNumberFormat().m_nFirst = 12; },
         [](DornelDoc& d) { return std::to_string(d.GetSummary().GetPageNumberFormat().m_nFirst); }},
        {"page-number format", [](DornelDoc& d) { d.GetSummary().GetPageNumberFormat().m_nFormat = 3; },
         [](DornelDoc& d) { return std::to_string(d.GetSummary().GetPageNumberFormat().m_nFormat); }},
        {"page-number continue", [](DornelDoc& d) { d.GetSummary().GetPageNumberFormat().m_bContinue = false; },
         [](DornelDoc& d) { return Bools({d.GetSummary().GetPageNumberFormat().m_bContinue}); }},
        {"bookmarks", [](DornelDoc& d) {
             auto* bookmark = new Bookmark();
             bookmark->SetName(u"Top");
             d.GetBookmarkManager().PlaceBookmark(bookmark, nullptr, false);
         },
         [](DornelDoc& d) { return Bools({d.GetBookmarkManager().FindTopLevelBookmark(u"Top") != nullptr}); }},
        {"palette", [](DornelDoc& d) { Site(d).m_strPalette = u"/palettes/sea.pal"; },
         [](DornelDoc& d) { return Text(Site(d).m_strPalette); }},
        {"site properties", [](DornelDoc& d) {
             auto* link = new WebTreeExternalLink(&d);
             link->SetTitle(u"Elsewhere");
             d.GetWebSiteProperties()->AddNode(link, nullptr, false, true);
         },
         [](DornelDoc& d) {
             std::vector<WebTreeExternalLink*> links;
             d.GetExternalLinkNodes(links);
             // The word none stands for an empty list, so a file whose schema has no site
             // properties gives a result that can be compared, and front is not called on an empty
             // vector.
             return links.empty() ? std::string("none") : Text(links.front()->GetTitle());
         }},
        {"site page node", [](DornelDoc& d) {
             auto* node = new WebSiteDocPage();
             // Node and spread now share one settings object. The getter goes from page 1 to its
             // node and from the node back to a spread index, which works only if the file keeps
             // that sharing.
             node->SetPageProperties(d.GetSpread(1)->GetPageProperties());
             d.GetWebSiteProperties()->AddNode(node, nullptr, false, true);
         },
         // The node refers to the page settings its spread owns.
         [](DornelDoc& d) { return std::to_string(d.GetSpreadIndex(d.FindSpreadForSitePage(d.GetSitePageOfPage(1)), false)); }},
        {"site resource list", [](DornelDoc& d) {
             WebOutputFile output;
             output.SetName(u"logo.png");
             (*d.GetSiteResources()).Add(new ResourceOutputPair(MakeResource(u"/pictures/logo.png"), &output));
         },
         [](DornelDoc& d) {
             ResourceOutputPairList& list = (*d.GetSiteResources());
             // One usable entry gives its file name and anything else gives the count, so a lost
             // entry reads as 0 and a doubled one as 2.
             return list.GetSize() == 1 && list[0]->GetResource() ? Text(list[0]->GetResource()->GetFileName())
                                                                  : std::to_string(list.GetSize());
         }},
        {"favourite icon", [](DornelDoc& d) { d.GetFavIcon()->SetResource(MakeResource(u"/pictures/site.ico")); },
         [](DornelDoc& d) {
             return d.GetFavIcon()->GetResource() ? Text(d.GetFavIcon()->GetResource()->GetFileName())
                                                       : std::string("none");
         }},
        {"publishing memory", [](DornelDoc& d) {
             Site(d).m_strLastPublishFolder = u"/srv/www";
             Site(d).m_strLastFTPAccount = u"main";
             Site(d).m_strWebSiteURL = u"https://example.org/";
         },
         [](DornelDoc& d) {
             return Text(Site(d).m_strLastPublishFolder + u"|" + Site(d).m_strLastFTPAccount + u"|" + Site(d).m_strWebSiteURL);
         }},
        {"backup document", [](DornelDoc& d) { Site(d).m_bBackupDocument = true; },
         [](DornelDoc& d) { return Bools({Site(d).m_bBackupDocument}); }},
        {"author and copyright", [](DornelDoc& d) {
             Site(d).m_strWebAuthor = u"Ann";
             Site(d).m_strWebCopyright = u"(c) Ann";
         },
         [](DornelDoc& d) { return Text(Site(d).m_strWebAuthor + u"|" + Site(d).m_strWebCopyright); }},
        {"date export", [](DornelDoc& d) { Site(d).m_bWebDateExport = true; },
         [](DornelDoc& d) { return Bools({Site(d).m_bWebDateExport}); }},
        {"web language", [](DornelDoc& d) { Site(d).m_strWebLanguage = u"fr"; },
         [](DornelDoc& d) { return Text(Site(d).m_strWebLanguage); }},
        {"local web address", [](DornelDoc& d) { Site(d).m_strLocalWebUrl = u"http://localhost/"; },
         [](DornelDoc& d) { return Text(Site(d).m_strLocalWebUrl); }},
        {"code page", [](DornelDoc& d) { Site(d).m_nCodePage = 1252; },
         [](DornelDoc& d) { return std::to_string(Site(d).m_nCodePage); }},
        {"element ids", [](DornelDoc& d) {
             // Object and row are cleared while column and cell keep their defaults. The getter
             // lists all four, so a clear flag that lands in a neighbour's place can show.
             Site(d).m_bWriteIdObject = false;
             Site(d).m_bWriteIdRow = false;
         },
         [](DornelDoc& d) {
             return Bools({Site(d).m_bWriteIdObject, Site(d).m_bWriteIdColumn, Site(d).m_bWriteIdRow, Site(d).m_bWriteIdCell});
         }},
        {"spaces in resource names", [](DornelDoc& d) { Site(d).m_bRemoveSpacesFromResFileNames = true; },
         [](DornelDoc& d) { return Bools({Site(d).m_bRemoveSpacesFromResFileNames}); }},
        {"wbr tags", [](DornelDoc& d) { Site(d).m_bWriteWBRtag = false; },
         [](DornelDoc& d) { return Bools({Site(d).m_bWriteWBRtag}); }},
        {"search engine and sitemap options", [](DornelDoc& d) {
             // Three different numbers, so that two of them read in swapped order change the text
             // from 3/1/9 to something else.
             Site(d).m_nWebSearchEngineFlags = 3;
             Site(d).m_nSitemapFrequencyOption = 1;
             Site(d).m_nSitemapPriorityOption = 9;
         },
         [](DornelDoc& d) {
             return std::to_string(Site(d).m_nWebSearchEngineFlags) + "/" + std::to_string(Site(d).m_nSitemapFrequencyOption) +
                    "/" + std::to_string(Site(d).m_nSitemapPriorityOption);
         }},
        {"sitemap file", [](DornelDoc& d) { d.GetSitemapOutputFile()->SetName(u"map.xml"); },
         [](DornelDoc& d) { return Text(d.GetSitemapOutputFile()->GetName()); }},
        {"site base address", [](DornelDoc& d) { Site(d).m_strSiteBaseUrl = u"https://base.example/"; },
         [](DornelDoc& d) { return Text(Site(d).m_strSiteBaseUrl); }},
        {"absolute links", [](DornelDoc& d) { Site(d).m_bForceAbsoluteLinks = true; },
         [](DornelDoc& d) { return Bools({Site(d).m_bForceAbsoluteLinks}); }},
        {"analytics", [](DornelDoc& d) {
             Site(d).m_bWebSiteAnalytics = true;
             Site(d).m_strWebSiteAnalyticsName = u"stats";
             Site(d).m_strWebSiteAnalyticsHash = u"ab12";
         },
         [](DornelDoc& d) {
             // The flag comes first without a bar, so the values above give 1stats|ab12.
             return Bools({Site(d).m_bWebSiteAnalytics}) + Text(Site(d).m_strWebSiteAnalyticsName + u"|" +
                                                                Site(d).m_strWebSiteAnalyticsHash);
         }},
        {"lower-case resource names", [](DornelDoc& d) { Site(d).m_bMakeResFileNamesLowerCase = true; },
         [](DornelDoc& d) { return Bools({Site(d).m_bMakeResFileNamesLowerCase}); }},
        {"last template", [](DornelDoc& d) { Site(d).m_strLastInitTemplate = u"Harbour.tzt"; },
         [](DornelDoc& d) { return Text(Site(d).m_strLastInitTemplate); }},
        {"symbols in resource names", [](DornelDoc& d) { Site(d).m_bRemoveSymbolsFromResFileNames = true; },
         [](DornelDoc& d) { return Bools({Site(d).m_bRemoveSymbolsFromResFileNames}); }},
    };
    return fields;
}

// Finds an entry by its exact name. A name that is not in the table throws with that name as the
// message, so a misspelling cannot pass as a test that checks nothing. In the older-schema test
// this happens while the table of cases is being built, before the first case runs.
const Field& FieldNamed(const char* name)
{
    for (const Field& field : Fields())
        if (std::string(field.name) == name)
            return field;
    throw std::logic_error(name);
}

// The first values of the "contents" archive of a saved file.
struct ContentsHead
{
    // Zero in both members is also what a file that cannot be opened gives, so a caller has to
    // compare with a real schema number to notice that.
    LONG schema = 0;
    LONG objectCount = 0;
};

ContentsHead ReadContentsHead(const QString& path)
{
    ContentsHead head;
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path);
    if (!storage)
        return head;
    CMemFile file(storage->GetStreamData(u"contents"));
    CArchive ar(&file, CArchive::load);
    // The order is that of the file: the schema is the first LONG and the object count the second.
    ar >> head.schema >> head.objectCount;
    // The rest of the stream is left unread, so the archive is ended with Abort, which raises no
    // exception of its own.
    ar.Abort();
    return head;
}

} // namespace

// Compares whole text dumps, taken from the source before the save and from the results of two
// ways of loading. The fixture is first brought to a state that the file can hold, because the
// dumps would otherwise differ where nothing is wrong. The last part looks at the streams of the
// written file itself.
TEST(DornelDocCompound, FixtureDocumentRoundTripsWhole)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("site.tzd"));
    // A load makes objects from the class names in the file, so the test's own class has to be
    // known first. A name that is not registered makes the load fail, as the bad-file cases show.
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    DocumentFixture fixture;
    // The fixture lays its spreads out by hand; a file always has a model.
    fixture.GetDocument().SetDocModel(std::make_unique<DocModelMultiple>());
    // The layer settings' archive form has no primary flag (it reads as
    // set), so the fixture's one clear flag is set here.
    fixture.GetNotesLayerInfo()->SetPrimaryLayer(true);
    // Both stored forms keep only enabled effects, and read every spread
    // with at least one page.
    fixture.Find(u"K")->ReleaseEffects();
    // Only special spreads without a page get one, so those that the fixture has already filled
    // keep their pages as they are.
    for (int kind = 0; kind < 5; ++kind)
        if (Spread* spread = fixture.GetDocument().GetSpecialSpread(kind); spread->GetPageCount() == 0)
            spread->InsertPage(new Page, nullptr, -1);
    // What a save outside wizard and template mode records of the modes.
    Site(fixture.GetDocument()).m_bIsWizardDocument = true;
    // The dump is taken before the save, so the source must already hold what the file will say.
    // The modes test below shows the same two flags set after a save in neither mode, as the
    // middle digits of 0110.
    Site(fixture.GetDocument()).m_bWizardSavedPrevious = true;
    const std::string before = DocumentDump::DumpDocument(fixture.GetDocument());
    std::unique_ptr<DornelDoc> read = RoundTrip(fixture.GetDocument(), path);
    ASSERT_TRUE(read);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(*read));
    EXPECT_FALSE(read->IsModified());
    EXPECT_EQ(read->GetRootStorage()->GetPath(), CString(path));

    // Opening the file into an existing document goes the same way: the
    // contents read into a fresh document move over whole.
    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OnOpenDocument(CString(path)));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(opened));
    EXPECT_EQ(opened.GetRootStorage()->GetPath(), CString(path));

    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path);
    ASSERT_TRUE(storage);
    // The first name starts with the character of value 5, as the names of OLE property set
    // streams do, and it has to be spelled with that escape to be found.
    for (const char16_t* stream : {u"\u0005SummaryInformation", u"Signature", u"contents", u"DornelSummaryInfo"})
        EXPECT_TRUE(storage->HasStream(stream)) << QString::fromUtf16(stream).toStdString();
    EXPECT_FALSE(storage->HasStream(u"Resources"));
    // The object count the loader sizes its progress by.
    const ContentsHead head = ReadContentsHead(path);
    // Written as a number and not through kCompoundSchema, so that a change of the constant fails
    // here and the tests for single schemas get looked at.
    EXPECT_EQ(head.schema, 53);
    EXPECT_GT(head.objectCount, 9);
}

// A scheme colour among the document's defaults is read back bound to the
// read document's scheme, so a later scheme change reaches new objects.
TEST(DornelDocCompound, SchemeColoursAmongTheDefaultsFollowTheReadDocumentsScheme)
{
    TempDir dir;
    std::unique_ptr<DornelDoc> document = MakePagedDocument();
    // The colour is an index into the document's scheme and not a fixed colour. This binding is
    // what has to survive the save.
    VorelGDI::CFillSolid fill(SchemeColour(2, document->GetColourScheme()));
    ASSERT_TRUE(document->GetAttributes().Set(CString(u"DefaultBrushFill"), &fill));
    std::unique_ptr<DornelDoc> read = RoundTrip(*document, dir.File(QStringLiteral("scheme.tzd")));
    ASSERT_TRUE(read);
    const IPropHandler* stored = nullptr;
    ASSERT_TRUE(read->GetAttributes().GetConst(CString(u"DefaultBrushFill"), stored));
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(stored);
    ASSERT_TRUE(solid);
    const auto* colour = dynamic_cast<const SchemeColour*>(&solid->GetColour());
    // The cast gives null if the fill came back with a plain colour, which might look the same but
    // would no longer follow the scheme.
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->GetIndex(), 2);
    // Compares pointers and not colours: a second scheme with equal colours would look right, yet
    // a later change of the document's scheme would not reach it.
    EXPECT_EQ(colour->GetScheme(), read->GetColourScheme());
}

// Sets every field on one document and saves it once, so a value written or read at the wrong
// place also upsets those behind it. A third, unchanged document guards the table itself: where a
// setter leaves the default value, the round trip would prove nothing, and the test says so.
TEST(DornelDocCompound, EveryKeptFieldRoundTripsAtTheCurrentSchema)
{
    TempDir dir;
    std::unique_ptr<DornelDoc> fresh = MakePagedDocument();
    std::unique_ptr<DornelDoc> document = MakePagedDocument();
    for (const Field& field : Fields())
        field.set(*document);
    std::unique_ptr<DornelDoc> read = RoundTrip(*document, dir.File(QStringLiteral("fields.tzd")));
    ASSERT_TRUE(read);
    for (const Field& field : Fields()) {
        // Each value is asked once: asking may move a counter on.
        const std::string written = field.get(*document);
        // The table name id shows why one call each matters. Two calls in the setter and one in
        // the getter give 3 for the written document, the one call on the read document must give
        // 3 as well, and the fresh document gives 1. A second call on the written document would
        // already give 4.
        EXPECT_NE(written, field.get(*fresh)) << field.name << " is not changed by the test";
        EXPECT_EQ(field.get(*read), written) << field.name;
    }
}

TEST(DornelDocCompound, TheFtpPasswordNeverReachesTheFile)
{
    TempDir dir;
    std::unique_ptr<DornelDoc> document = MakePagedDocument();
    CFTPInfo account;
    // The account is marked as stored in the document and, below, its password as one to be saved.
    // Without both marks the search could succeed just because there was nothing to write.
    account.SetStoredInDocument(true);
    account.SetServer(u"ftp.example.org");
    account.SetPassword(u"Secret-Password-42");
    account.SetSavePassword(true);
    document->SetFTPInfo(account);
    const QString path = dir.File(QStringLiteral("account.tzd"));
    std::unique_ptr<DornelDoc> read = RoundTrip(*document, path);
    ASSERT_TRUE(read);
    const QByteArray bytes = ReadAll(path);
    const QString secret = QStringLiteral("Secret-Password-42");
    EXPECT_FALSE(bytes.contains(secret.toUtf8()));
    // Text may lie in the file with one or with two bytes to a character, so both forms are
    // searched for. This one covers the 18 characters as 18 * 2 = 36 bytes; a length of 18 would
    // compare only the first half.
    EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)));
    EXPECT_TRUE(read->GetFTPInfo().GetPassword().IsEmpty());
    // Leaving the password out must be the work of the save alone. Clearing it in the open
    // document would lose it for the user who goes on working.
    EXPECT_EQ(document->GetFTPInfo().GetPassword(), CString(u"Secret-Password-42")) << "the session keeps it";
}

TEST(DornelDocCompound, StoringFollowsTheApplicationModes)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("modes.tzd"));
    const struct
    {
        bool wizard;
        bool templ;
        const char* expected; // template, wizard, saved previous, backup
        const char* publishing;
    } cases[] = {
        {false, false, "0110", "/srv|main|https://x/|http://l/"},
        {false, true, "1010", "/srv|main|https://x/|http://l/"},
        // Wizard mode blanks the publishing memory and asks for a backup; a
        // document made in wizard mode is a wizard document from the start.
        {true, false, "0101", "|||"},
    };
    for (const auto& c : cases) {
        // Made before the document, because the mode already counts when a document is created,
        // and destroyed after both documents at the end of the pass. The next pass then installs
        // its own host.
        ModeHost host(c.wizard, c.templ);
        std::unique_ptr<DornelDoc> document = MakePagedDocument();
        DocumentKeyValues& site = Site(*document);
        site.m_strLastPublishFolder = u"/srv";
        site.m_strLastFTPAccount = u"main";
        site.m_strWebSiteURL = u"https://x/";
        site.m_strLocalWebUrl = u"http://l/";
        std::unique_ptr<DornelDoc> read = RoundTrip(*document, path);
        ASSERT_TRUE(read);
        DocumentKeyValues& got = Site(*read);
        // Taken from the read document, so the digits show what the save put into the file. For
        // wizard mode 0101 means no template, a wizard document, not saved previously, and a
        // backup wanted.
        EXPECT_EQ(Bools({got.m_bIsTemplateDocument, got.m_bIsWizardDocument, got.m_bWizardSavedPrevious,
                         got.m_bBackupDocument}),
                  c.expected)
            << c.wizard << c.templ;
        EXPECT_EQ(Text(got.m_strLastPublishFolder + u"|" + got.m_strLastFTPAccount + u"|" + got.m_strWebSiteURL + u"|" +
                       got.m_strLocalWebUrl),
                  c.publishing);
        // The document's own values stay as they were.
        EXPECT_EQ(Text(site.m_strLastPublishFolder), "/srv");
    }
}

TEST(DornelDocCompound, DocumentModeReadsAsWebAndTheSummaryStreamKeepsThePages)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("mode.tzd"));
    std::unique_ptr<DornelDoc> document = MakePagedDocument();
    Site(*document).m_nDocMode = 0;
    PageNumberFormat& numbers = document->GetSummary().GetPageNumberFormat();
    numbers.m_nFirst = 4;
    numbers.m_nFormat = 2;
    numbers.m_bContinue = false;
    std::unique_ptr<DornelDoc> read = RoundTrip(*document, path);
    ASSERT_TRUE(read);
    // The 0 set above does not come back: a document read from a file is in mode 1 whatever was
    // set before the save.
    EXPECT_EQ(Site(*read).m_nDocMode, 1);

    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path);
    ASSERT_TRUE(storage);
    DornelSummaryInfo info;
    ASSERT_TRUE(info.Read(*storage));
    // The page count is worked out by the document at the save, whereas the next three values come
    // from the page-number format set above.
    EXPECT_EQ(info.m_nPages, document->GetNumPages());
    EXPECT_GT(info.m_nPages, 0);
    EXPECT_EQ(info.m_nFirst, 4);
    EXPECT_EQ(info.m_nFormat, 2);
    // The flag is a bool in the document but a number in the stream, where false is 0 and true is
    // -1, as in other property sets.
    EXPECT_EQ(info.m_nContinue, 0);
}

TEST(DornelDocCompound, SummaryStreamDefaultsAndWhatItLeavesAlone)
{
    // A property set can hold several sections, each under its own id. This is the id that Read
    // looks for.
    const QUuid format(0x609AF159, 0xC628, 0x42E2, 0xBA, 0x99, 0x48, 0xA7, 0xA7, 0x2A, 0x37, 0xD3);
    VCFFStorage storage;
    DornelSummaryInfo missing;
    EXPECT_FALSE(missing.Read(storage));
    VCPropertySet set;
    // The random id makes this a foreign section. Property 3 is filled because the reader takes
    // the first page number from it, so a reader that ignored the id would find 9 and report
    // success.
    set.AddSection(QUuid::createUuid()).Set(3, 9, VT_I4);
    storage.SetStreamData(DornelSummaryInfo::kStreamName, set.WriteToBytes());
    EXPECT_FALSE(missing.Read(storage)) << "a set without our section";

    VCPropertySet empty;
    // An empty section under the right id still counts as found, unlike the two cases above: Read
    // succeeds and each member takes its default.
    empty.AddSection(format);
    storage.SetStreamData(DornelSummaryInfo::kStreamName, empty.WriteToBytes());
    DornelSummaryInfo defaults;
    ASSERT_TRUE(defaults.Read(storage));
    EXPECT_EQ(defaults.m_nPages, 0);
    EXPECT_EQ(defaults.m_nFirst, 1);
    EXPECT_EQ(defaults.m_nFormat, 0);
    EXPECT_EQ(defaults.m_nContinue, -1);

    VCPropertySet stored;
    VCPropertySection& section = stored.AddSection(format);
    // Property 3 is the first page number and property 5 the continue flag. The format is left
    // out, so its default has to replace the 2 that the document holds before the read.
    section.Set(3, 5, VT_I4);
    section.Set(5, 0, VT_BOOL);
    storage.SetStreamData(DornelSummaryInfo::kStreamName, stored.WriteToBytes());
    DornelDoc document;
    PageNumberFormat& numbers = document.GetSummary().GetPageNumberFormat();
    numbers.m_nFormat = 2;
    // Nothing in the stream speaks of padding, so the read must change the members it knows one by
    // one and not replace the whole format object, which would lose these two.
    numbers.m_bPad = true;
    numbers.m_nPadDigits = 3;
    document.SerializeDornelSummary(storage, VCFFStorage::kModeRead);
    EXPECT_EQ(numbers.m_nFirst, 5);
    // A missing Format reads as its default.
    EXPECT_EQ(numbers.m_nFormat, 0);
    EXPECT_FALSE(numbers.m_bContinue);
    EXPECT_TRUE(numbers.m_bPad);
    EXPECT_EQ(numbers.m_nPadDigits, 3);
}

// Gives an empty string both if the attribute is missing and if its value has no string form. The
// order of the condition matters: value is filled by Get before ToString uses it, and name is read
// only after both have succeeded.
std::string DefaultLanguage(DornelDoc& document)
{
    CVariant value;
    CString name;
    return document.GetAttributes().Get(CString(u"DefaultLanguage"), value) && value.ToString(name) ? Text(name)
                                                                                                 : std::string();
}

// Sets a value, saves under an old schema and compares what the load gives back, often with one
// schema on either side of a change. Where the schema cannot hold the field, the expected text is
// the default or the value that the loader puts in for such files. For example, the table name id
// is first stored at 12: saved at 11 it starts again with 1, saved at 12 it goes on with 3.
TEST(DornelDocCompound, OlderSchemasReadWhatTheyHold)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("old.tzd"));
    const struct
    {
        int schema;
        std::function<void(DornelDoc&)> set;
        std::function<std::string(DornelDoc&)> get;
        std::string expected;
    } cases[] = {
        // Site properties come from schema 20; the site is empty before.
        {18, FieldNamed("site properties").set, FieldNamed("site properties").get, "none"},
        {20, FieldNamed("site properties").set, FieldNamed("site properties").get, "Elsewhere"},
        // Centred pages are turned off only for files below 16.
        {15, [](DornelDoc&) {}, [](DornelDoc& d) { return Bools({d.IsSiteCentred()}); }, "0"},
        {18, [](DornelDoc&) {}, [](DornelDoc& d) { return Bools({d.IsSiteCentred()}); }, "1"},
        // The code page: none stored before 32, a selector from 32 to 37.
        {31, [](DornelDoc& d) { Site(d).m_nCodePage = 1252; }, FieldNamed("code page").get, "65001"},
        {35, [](DornelDoc& d) { Site(d).m_nCodePage = 1; }, FieldNamed("code page").get, "1252"},
        {35, [](DornelDoc& d) { Site(d).m_nCodePage = 2; }, FieldNamed("code page").get, "28591"},
        {37, [](DornelDoc& d) { Site(d).m_nCodePage = 1252; }, FieldNamed("code page").get, "65001"},
        {38, [](DornelDoc& d) { Site(d).m_nCodePage = 1252; }, FieldNamed("code page").get, "1252"},
        {35, FieldNamed("spaces in resource names").set, FieldNamed("spaces in resource names").get, "0"},
        {37, FieldNamed("spaces in resource names").set, FieldNamed("spaces in resource names").get, "1"},
        // The old site list and favourite icon forms before schema 45.
        {44, FieldNamed("site resource list").set, FieldNamed("site resource list").get, "/pictures/logo.png"},
        {44, FieldNamed("favourite icon").set, FieldNamed("favourite icon").get, "/pictures/site.ico"},
        {44, FieldNamed("sitemap file").set, FieldNamed("sitemap file").get, "map.xml"},
        {43, FieldNamed("sitemap file").set, FieldNamed("sitemap file").get, "sitemap.xml"},
        // Fields of later schemas keep their defaults.
        {44, FieldNamed("site base address").set, FieldNamed("site base address").get, ""},
        {52, FieldNamed("symbols in resource names").set, FieldNamed("symbols in resource names").get, "0"},
        // The base print form before 13 is not read: the whole document once.
        {12, FieldNamed("print settings").set, FieldNamed("print settings").get, "whole"},
        {13, FieldNamed("print settings").set, FieldNamed("print settings").get, "2-3 x4"},
        {11, FieldNamed("table name id").set, FieldNamed("table name id").get, "1"},
        {12, FieldNamed("table name id").set, FieldNamed("table name id").get, "3"},
        {13, FieldNamed("bookmarks").set, FieldNamed("bookmarks").get, "0"},
        {14, FieldNamed("bookmarks").set, FieldNamed("bookmarks").get, "1"},
        // The language of files before 25, by its id.
        {24, [](DornelDoc& d) { d.GetAttributes().Set(CString(u"DefaultLanguage"), CVariant(CString(u"German"))); },
         DefaultLanguage, "German"},
        {25, [](DornelDoc& d) { d.GetAttributes().Set(CString(u"DefaultLanguage"), CVariant(CString(u"German"))); },
         DefaultLanguage, "German"},
        {25, [](DornelDoc& d) { Site(d).m_bIsWizardDocument = false; },
         [](DornelDoc& d) { return Bools({Site(d).m_bIsWizardDocument}); }, "0"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<DornelDoc> document = MakePagedDocument();
        c.set(*document);
        ASSERT_TRUE(document->SaveToNewCompoundFile(path, c.schema)) << c.schema;
        // The cases write over one file, so the head is read back to show that this save took
        // place and used the schema asked for. Otherwise the file of the case before could be
        // tested again.
        EXPECT_EQ(ReadContentsHead(path).schema, c.schema);
        std::unique_ptr<DornelDoc> read = DornelDoc::LoadCompoundFile(path);
        ASSERT_TRUE(read) << c.schema;
        // The code page goes through three forms. Under 31 a 1252 is not stored and reads as
        // 65001. Under 35 the number is a selector, where 1 gives 1252 and 2 gives 28591. Under 37
        // a 1252 matches no selector and again gives 65001, while from 38 the number itself is
        // stored and 1252 comes back.
        EXPECT_EQ(c.get(*read), c.expected) << "schema " << c.schema;
        // The document keeps the schema of the file it came from; reading does not raise it to the
        // current one.
        EXPECT_EQ(read->GetArchiveSchema(), c.schema);
    }
}

TEST(DornelDocCompound, WebExportRecordIsReadOnlyWhereItIsWritten)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("export.tzd"));
    // The pair 52 and 53 lies on either side of the record's end. Schema 44 is also below 46, from
    // which the base address is stored, so there the address must come back empty while the author
    // is still read.
    for (int schema : {44, 52, 53}) {
        std::unique_ptr<DornelDoc> document = MakePagedDocument();
        FieldNamed("colour scheme").set(*document);
        document->GetColourScheme()->GetPictureBackgroundInfo().GetExportInfo().SetWebPicType(7);
        // Fields after the record still read right.
        Site(*document).m_strWebAuthor = u"Ann";
        Site(*document).m_strSiteBaseUrl = u"https://b/";
        std::unique_ptr<DornelDoc> read = RoundTrip(*document, path, schema);
        ASSERT_TRUE(read) << schema;
        ASSERT_TRUE(read->GetColourScheme());
        const int picType = read->GetColourScheme()->GetPictureBackgroundInfo().GetExportInfo().GetWebPicType();
        // Schema 53 carries no record, so the scheme's own value stands.
        const int expected = schema <= 52 ? 7 : WebExportInfo().GetWebPicType();
        EXPECT_EQ(picType, expected) << schema;
        // If writer and reader disagreed about the record, they would be out of step from there on
        // and this string would be read from the wrong bytes. A right author therefore shows that
        // both treat the record alike at this schema.
        EXPECT_EQ(Text(Site(*read).m_strWebAuthor), "Ann") << schema;
        EXPECT_EQ(Text(Site(*read).m_strSiteBaseUrl), schema >= 46 ? "https://b/" : "") << schema;
    }
}

namespace {

// A page model of a class no one registered.
class UnregisteredModel : public CObject
{
    DECLARE_SERIAL(UnregisteredModel)

public:
    // Only stores. A load is expected to stop at the class name, before an object could be made
    // and asked to read.
    void Serialize(CArchive& ar) override { ar << LONG(1); }
};
// TestGroup further down is declared with the same macros and then passed to
// CRuntimeClass::Register. This class never is, so its name in a file means nothing to the loader.
IMPLEMENT_SERIAL(UnregisteredModel, CObject, 0)

// The first fields of a contents archive by hand, up to the page model.
QByteArray ContentsUpToModel(const CObject* model)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Schema 53 and object count 10 come first, as ReadContentsHead expects them, and two more
        // values stand before the model. One value more or less would shift the model, and a load
        // would then fail for a reason other than the one under test.
        ar << LONG(53) << LONG(10) << LONG(2) << LONG(0);
        ar.WriteObject(model);
        // Close empties the archive's buffer into the memory file, so it has to come before the
        // bytes are detached.
        ar.Close();
    }
    return file.Detach();
}

// A contents archive that begins with a schema newer than any this
// program reads.
QByteArray ContentsOfANewerSchema()
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // Nothing follows the schema, as the reader has to refuse before it asks for more. The
    // text-only test checks that the cause is a bad schema and not the end of the data.
    ar << LONG(55);
    ar.Close();
    return file.Detach();
}

// Builds a new file from the given bytes and leaves those as they are. A null pointer for the
// bytes removes the stream, any other sets its content, which may also be empty. If the file does
// not open as a storage the result is empty, so callers should pass a file known to be good.
QByteArray WithStream(const QByteArray& file, const char16_t* stream, const QByteArray* bytes)
{
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::FromBytes(file);
    if (!storage)
        return QByteArray();
    if (bytes)
        storage->SetStreamData(stream, *bytes);
    else
        storage->RemoveStream(stream);
    return storage->ToBytes();
}

} // namespace

// Gives the loader files that are broken at different depths, many of them made from one good save
// so that they differ from it in a single way. Each must be refused with exactly one message: for
// the file as a whole, for its signature or for its contents. A document that is open meanwhile
// must not change.
TEST(DornelDocCompound, BadFilesAreRefusedWithTheirMessage)
{
    TempDir dir;
    const QString good = dir.File(QStringLiteral("good.tzd"));
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    DocumentFixture fixture;
    // Taking the model away makes the save fail and putting one back makes it succeed, so the
    // model is the only cause. The case without a page model checks the same rule for a load.
    fixture.GetDocument().SetDocModel(std::unique_ptr<DocModel>());
    EXPECT_FALSE(fixture.GetDocument().SaveToNewCompoundFile(good)) << "a document without a page model";
    fixture.GetDocument().SetDocModel(std::make_unique<DocModelMultiple>());
    ASSERT_TRUE(fixture.GetDocument().SaveToNewCompoundFile(good));
    const QByteArray sound = ReadAll(good);
    std::unique_ptr<VCFFStorage> soundStorage = VCFFStorage::FromBytes(sound);
    ASSERT_TRUE(soundStorage);
    const QByteArray contents = soundStorage->GetStreamData(u"contents");

    DocModelMultiple model;
    QByteArray hugeCount = ContentsUpToModel(&model);
    {
        // Then the empty colour table and stories, and a spread list that
        // claims far more spreads than the stream holds.
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar << LONG(0) << LONG(0) << LONG(0);
        // The count is 1073741824 with no data behind it. A loader that made room for the whole
        // list before reading it could run out of memory here, where it should meet the end of the
        // data and refuse the file.
        ar.WriteCount(0x40000000);
        ar.Close();
        hugeCount += file.Detach();
    }
    UnregisteredModel unregistered;
    const QByteArray unknownClass = ContentsUpToModel(&unregistered);
    const QByteArray noModel = ContentsUpToModel(nullptr);
    const QByteArray newerSchema = ContentsOfANewerSchema();
    // The first four bytes read as the schema 0x7F7F7F7F, far above any that is known.
    const QByteArray garbageContents(400, '\x7F');
    // The cuts fall inside the four bytes of the schema, a third of the way through the stream and
    // just before its last byte. The last one is the hardest to notice, since all but one byte
    // reads well.
    const QByteArray cut1 = contents.left(3), cut2 = contents.left(contents.size() / 3),
                     cut3 = contents.left(contents.size() - 1);

    const struct
    {
        const char* name;
        QByteArray file;
        UINT message;
    } cases[] = {
        {"garbage", QByteArray(3000, 'g'), kFailedToOpen},
        {"zero bytes", QByteArray(), kFailedToOpen},
        {"file cut after the header", sound.left(512), kFailedToOpen},
        {"file cut in the middle", sound.left(sound.size() / 2), kFailedToOpen},
        {"file cut short by a sector", sound.left(sound.size() - 512), kFailedToOpen},
        {"no signature", WithStream(sound, u"Signature", nullptr), kNotADocument},
        {"no contents", WithStream(sound, u"contents", nullptr), kLoadFailed},
        {"contents cut in the schema", WithStream(sound, u"contents", &cut1), kLoadFailed},
        {"contents cut in a third", WithStream(sound, u"contents", &cut2), kLoadFailed},
        {"contents short by a byte", WithStream(sound, u"contents", &cut3), kLoadFailed},
        {"count beyond the data", WithStream(sound, u"contents", &hugeCount), kLoadFailed},
        {"unregistered class", WithStream(sound, u"contents", &unknownClass), kLoadFailed},
        {"no page model", WithStream(sound, u"contents", &noModel), kLoadFailed},
        {"newer schema", WithStream(sound, u"contents", &newerSchema), kLoadFailed},
        {"garbage contents", WithStream(sound, u"contents", &garbageContents), kLoadFailed},
    };
    // Taken after the good save and compared after the loop, so it covers what the failed loads do
    // and not what the save did.
    const std::string untouched = DocumentDump::DumpDocument(fixture.GetDocument());
    for (const auto& c : cases) {
        const QString path = dir.File(QString::fromLatin1(c.name));
        WriteAll(path, c.file);
        // Made anew in each pass, so it holds the messages of this case alone. The comparison with
        // a list of one also fails if a second message follows the right one.
        RecordedMessages prompts;
        EXPECT_FALSE(DornelDoc::LoadCompoundFile(path)) << c.name;
        EXPECT_EQ(prompts.shown, std::vector<UINT>{c.message}) << c.name;
    }
    EXPECT_EQ(DocumentDump::DumpDocument(fixture.GetDocument()), untouched);
}

// The text-only read of a file's "contents": it stops after the stories,
// so a stream the full read refuses for what follows still gives its text
// (none: this form keeps no text), and it refuses what comes before as the
// full read does, with the same cause.
TEST(DornelDocCompound, ATextOnlyReadStopsAfterTheStories)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("site.tzd"));
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    DocumentFixture fixture;
    fixture.GetDocument().SetDocModel(std::make_unique<DocModelMultiple>());
    ASSERT_TRUE(fixture.GetDocument().SaveToNewCompoundFile(path));
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path);
    ASSERT_TRUE(storage);
    const QByteArray contents = storage->GetStreamData(u"contents");
    DocModelMultiple model;
    // Up to the model, then the empty colour table and a story root of
    // one story, and no more.
    QByteArray upToStories;
    {
        DornelDoc source;
        source.GetTextRoot().NewStory()->SetText(CString(u"Tide tables for the harbour"));
        CMemFile file;
        CArchive ar(&file, CArchive::store, &source);
        ar << LONG(53) << LONG(10) << LONG(2) << LONG(0);
        ar.WriteObject(&model);
        ar << LONG(0);
        // The story root writes its own part, so these bytes follow its present form and need no
        // change here when that form changes.
        source.GetTextRoot().SerializeContents(ar);
        ar.Close();
        upToStories = file.Detach();
    }
    const QByteArray newerSchema = ContentsOfANewerSchema();
    // Marks the cases that must be read without an exception. The causes of an archive exception
    // start at 0, so -1 cannot be mistaken for one.
    constexpr int kRead = -1;
    const struct
    {
        const char* name;
        QByteArray contents;
        int cause;
    } cases[] = {
        {"a saved site", contents, kRead},
        {"nothing after the stories", upToStories, kRead},
        {"no page model", ContentsUpToModel(nullptr), CArchiveException::badClass},
        {"cut inside the stories", upToStories.left(upToStories.size() - 4), CArchiveException::endOfFile},
        {"newer schema", newerSchema, CArchiveException::badSchema},
    };
    for (const auto& c : cases) {
        DornelDoc document;
        document.SetQuiet(true);
        CMemFile file(c.contents);
        CArchive ar(&file, CArchive::load, &document);
        int cause = kRead;
        try {
            // Unlike LoadCompoundFile, which shows a message and gives null, this read lets the
            // archive's exception through, so the caller has to catch it.
            document.LoadTextOnly(ar);
        } catch (const CArchiveException& e) {
            // The cause is kept and compared because a failure alone would not say enough: a
            // stream cut in the stories must end with endOfFile, while a missing model must give
            // badClass.
            cause = e.m_cause;
        }
        // The read stops before the end of the stream or was broken off by an exception, so the
        // archive is dropped and not closed.
        ar.Abort();
        EXPECT_EQ(cause, c.cause) << c.name;
        if (cause != kRead)
            continue;
        EXPECT_TRUE(dynamic_cast<DocModelMultiple*>(document.GetDocModel())) << c.name << ": the page model is read";
        CString text;
        // True is expected for the saved site as well, whose text is empty. Success does not mean
        // that there is text.
        EXPECT_TRUE(document.GetAllStoryText(text));
        EXPECT_EQ(Text(text), c.contents == contents ? "" : "Tide tables for the harbour") << c.name;
    }
    // The full read of the stream cut after the stories is refused.
    const QString cut = dir.File(QStringLiteral("cut.tzd"));
    WriteAll(cut, WithStream(ReadAll(path), u"contents", &upToStories));
    // Takes the message that the refused load shows; the test is about the refusal and does not
    // compare the number.
    RecordedMessages prompts;
    EXPECT_FALSE(DornelDoc::LoadCompoundFile(cut));
}

namespace {

// With a null chain the frame gets a story of its own. With the layout of another frame it joins
// that frame's story, and the caller then passes null for the text, because the story already has
// its text from the first frame.
Frame* AddTextFrame(DornelDoc& document, int spread, FrameLayout* chain, const char16_t* text)
{
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(), chain);
    frame->SetSize(CSize(200000, 80000));
    frame->SetColumnCount(1);
    if (text)
        frame->SetText(CString(text));
    document.GetSpreads().GetAt(spread)->GetNextLayer()->AddObject(frame, true);
    return frame;
}

// The frames on the spreads, in spread order.
std::vector<Frame*> FramesOf(DornelDoc& document)
{
    // Looks at the direct children of each layer only, so a frame inside a group or inside a story
    // is not listed. The story test relies on the spread order when it takes the frames by index.
    std::vector<Frame*> frames;
    for (INT_PTR i = 0; i < document.GetSpreads().GetSize(); ++i)
        for (Tree* layer = document.GetSpreads().GetAt(i)->GetFirstChild(); layer; layer = layer->GetNextSibling())
            for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
                if (auto* frame = dynamic_cast<Frame*>(child))
                    frames.push_back(frame);
    return frames;
}

} // namespace

// A site's text goes into the contents with its stories: one story through
// two linked frames on two pages, another with an object standing in it,
// and the colour scheme after them. The site reads back with the same
// stories shown by the same frames, and the text-only reader finds both.
TEST(DornelDocCompound, StoriesAreKeptAndTheTextOnlyReaderFindsThem)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("text.tzd"));
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    doc.SetQuiet(true);
    doc.SetDocModel(std::make_unique<DocModelMultiple>());
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(CString(u"Harbour"));
    doc.SetColourScheme(scheme.get(), 1);
    Frame* first = AddTextFrame(doc, 0, nullptr, u"Roses grow by the old garden wall");
    // Joined to the first frame's layout and given no text of its own, so both frames show the
    // garden story.
    AddTextFrame(doc, 1, first->GetFrameLayout(), nullptr);
    Frame* other = AddTextFrame(doc, 2, nullptr, u"Boats leave at noon");
    Story::CStory* withObject = other->GetStory(0);
    auto* box = new QuickShape;
    box->SetSize(CSize(8000, 6000));
    // Counting from 0, position 6 lies behind the five letters and the space of the first word, so
    // the object stands just before the word leave. It takes the attributes of the character that
    // was there.
    withObject->Insert(6, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new GlyphObject(box, &doc)),
                                                 withObject->GetState(6).GetAttsPtr())});
    CString before;
    ASSERT_TRUE(doc.GetAllStoryText(before));
    // Three frames but two stories, because the first two frames share one.
    ASSERT_EQ(doc.GetStoryRoot()->GetPermanentStories().size(), 2u);

    std::unique_ptr<DornelDoc> read = RoundTrip(doc, path);
    ASSERT_TRUE(read);
    CString after;
    EXPECT_TRUE(read->GetAllStoryText(after));
    EXPECT_EQ(Text(after), Text(before));
    ASSERT_EQ(read->GetStoryRoot()->GetPermanentStories().size(), 2u);
    const std::vector<Frame*> frames = FramesOf(*read);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->GetFrameLayout(), frames[1]->GetFrameLayout()) << "the two pages still share a story";
    // The order of the stories must be kept too: the one of the linked frames comes first and the
    // one with the object second.
    EXPECT_EQ(frames[0]->GetStory(0), read->GetStoryRoot()->GetPermanentStories()[0]);
    EXPECT_EQ(frames[2]->GetStory(0), read->GetStoryRoot()->GetPermanentStories()[1]);
    // The object is looked for at the same position 6 at which it went in. If the characters
    // before it had been lost or doubled, another glyph would stand here and the cast would give
    // null.
    const auto* glyph = dynamic_cast<const GlyphObject*>(frames[2]->GetStory(0)->GetState(6).GetGlyph());
    ASSERT_TRUE(glyph);
    EXPECT_TRUE(dynamic_cast<QuickShape*>(glyph->GetDrawObject()));
    ASSERT_TRUE(read->GetColourScheme());
    // The scheme is written behind the stories, so its right name also shows that the reader left
    // the stories at the right byte.
    EXPECT_EQ(Text(read->GetColourScheme()->GetName()), "Harbour");

    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path);
    ASSERT_TRUE(storage);
    DornelDoc textOnly;
    textOnly.SetQuiet(true);
    CMemFile file(storage->GetStreamData(u"contents"));
    // The archive is given the document that reads from it, and only the contents stream is used,
    // with no root storage behind this document.
    CArchive ar(&file, CArchive::load, &textOnly);
    textOnly.LoadTextOnly(ar);
    ar.Abort();
    CString extracted;
    EXPECT_TRUE(textOnly.GetAllStoryText(extracted));
    EXPECT_EQ(Text(extracted), Text(before));
    // The form feed divides one story from the next in the collected text. A single story would
    // give none.
    EXPECT_NE(Text(extracted).find('\f'), std::string::npos) << "two stories";
}

// Files before schema 20 named every new story "Untitled" (or "2-Untitled"
// and so on): read, such a name is no name; other names stay.
TEST(DornelDocCompound, OldUntitledStoryNamesReadAsNone)
{
    TempDir dir;
    const struct
    {
        int schema;
        const char16_t* name;
        const char* read;
    } cases[] = {
        {19, u"Untitled", ""},    {19, u"12-untitled", ""},  {19, u"Untitled 2", "Untitled 2"},
        {19, u"Harbour", "Harbour"}, {20, u"Untitled", "Untitled"},
    };
    for (const auto& c : cases) {
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        document.SetQuiet(true);
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        AddTextFrame(document, 0, nullptr, u"Quay")->GetStory(0)->SetName(CString(c.name));
        // One file for each schema, old19.tzd and old20.tzd; a later case of the same schema
        // writes over the earlier one.
        const QString path = dir.File(QStringLiteral("old%1.tzd").arg(c.schema));
        std::unique_ptr<DornelDoc> read = RoundTrip(document, path, c.schema);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->GetStoryRoot()->GetPermanentStories().size(), 1u);
        // Below schema 20 a name is dropped if it is the word alone or has a number and a hyphen
        // before it, whatever the case of its letters. So 12-untitled goes, while Untitled 2 stays
        // because something follows the word. At schema 20 even the plain word is a name that the
        // user may have given.
        EXPECT_EQ(Text(read->GetStoryRoot()->GetPermanentStories()[0]->GetName()), c.read)
            << c.schema << " " << QString::fromUtf16(c.name).toStdString();
    }
}

TEST(DornelDocCompound, StorageFileTest)
{
    TempDir dir;
    const QString document = dir.File(QStringLiteral("doc.tzd"));
    ASSERT_TRUE(MakePagedDocument()->SaveToNewCompoundFile(document));
    const QString unsigned_ = dir.File(QStringLiteral("unsigned.tzd"));
    WriteAll(unsigned_, WithStream(ReadAll(document), u"Signature", nullptr));
    // A package is a compressed archive and not a compound file, so it fails the storage test
    // although it is a well-formed file.
    const QString package = dir.File(QStringLiteral("package.tzd"));
    {
        VCCompressionArchive archive;
        ASSERT_GE(archive.CreateArchive(package), 0);
        ASSERT_GE(archive.AddFile(u"summary", "x", 1), 0);
        // The archive is closed, and at the end of the block destroyed, before the file is
        // examined, so the cases look at a finished package.
        ASSERT_TRUE(archive.CloseArchive());
    }
    const QString garbage = dir.File(QStringLiteral("garbage"));
    WriteAll(garbage, QByteArray(100, '\x01'));
    const QString zero = dir.File(QStringLiteral("zero"));
    WriteAll(zero, QByteArray());
    // Only a compound file whose signature is valid is of kind 1.
    const struct
    {
        QString path;
        bool storage;
        int kind;
    } cases[] = {
        {document, true, 1}, {unsigned_, true, 4}, {package, false, 4},
        {garbage, false, 4}, {QString(), false, 4}, {zero, false, 4},
    };
    for (const auto& c : cases) {
        // The two answers are independent. The file without a signature is still a storage, giving
        // true, but is of kind 4 like the files that are none. An empty path has to give the same
        // plain answers as garbage.
        EXPECT_EQ(StgIsStorageFile(c.path), c.storage) << c.path.toStdString();
        EXPECT_EQ(DornelDoc::GetDocumentFileKind(CString(c.path)), c.kind) << c.path.toStdString();
    }
    RecordedMessages prompts;
    EXPECT_FALSE(DornelDoc::LoadCompoundFile(unsigned_));
    EXPECT_EQ(prompts.shown, std::vector<UINT>{kNotADocument});
}

TEST(DornelDocCompound, FailedSaveKeepsTheFileAndTheRoot)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("kept.tzd"));
    std::unique_ptr<DornelDoc> document = MakePagedDocument();
    ASSERT_TRUE(document->SaveToNewCompoundFile(path));
    VCFFStorage* root = document->GetRootStorage();
    root->OpenStorage(u"ResourceStorage", true)->SetStreamData(u"r1", QByteArray("resource"));
    // Read after the resource went into the open root, so a difference found below can come only
    // from the save that fails.
    const QByteArray before = ReadAll(path);

    // A document without a page model cannot be read back: the save
    // refuses half-way.
    document->SetDocModel(nullptr);
    EXPECT_FALSE(document->SaveToNewCompoundFile(path));
    EXPECT_EQ(ReadAll(path), before);
    // The pointer itself is compared and not just the path, because the open root also holds the
    // resource put in above, which a reopened root need not have.
    EXPECT_EQ(document->GetRootStorage(), root);
    EXPECT_FALSE(document->SaveToNewCompoundFile(dir.File(QStringLiteral("missing/x.tzd"))));

    // Saved elsewhere, the resource storage travels into the new root.
    std::unique_ptr<DornelDoc> plain = MakePagedDocument();
    ASSERT_TRUE(plain->SaveToNewCompoundFile(path));
    plain->GetRootStorage()->OpenStorage(u"ResourceStorage", true)->SetStreamData(u"r1", QByteArray("resource"));
    const QString other = dir.File(QStringLiteral("other.tzd"));
    ASSERT_TRUE(plain->SaveToNewCompoundFile(other));
    EXPECT_EQ(plain->GetRootStorage()->GetPath(), CString(other));
    std::unique_ptr<VCFFStorage> written = VCFFStorage::OpenFile(other);
    ASSERT_TRUE(written);
    ASSERT_TRUE(written->OpenStorage(u"ResourceStorage", false));
    EXPECT_EQ(written->OpenStorage(u"ResourceStorage", false)->GetStreamData(u"r1"), QByteArray("resource"));
    // The manager has to follow the document to the new root. Left on the old root's storage, it
    // would go on using data that no longer belongs to the document.
    EXPECT_EQ(plain->GetResourceManager()->GetResourceStorage(),
              plain->GetRootStorage()->OpenStorage(u"ResourceStorage", false));

    // Without the remember flag the new file is written and let go.
    plain->SetRememberSavedPath(false);
    const QString copy = dir.File(QStringLiteral("copy.tzd"));
    ASSERT_TRUE(plain->SaveToNewCompoundFile(copy));
    EXPECT_EQ(plain->GetRootStorage()->GetPath(), CString(other));
    EXPECT_TRUE(StgIsStorageFile(copy));
}

TEST(DornelDocCompound, MovingToATemporaryStorageUnbindsTheFile)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("bound.tzd"));
    std::unique_ptr<DornelDoc> document = MakePagedDocument();
    // A document that has not been saved yet gives its manager no storage; the first save brings
    // one.
    EXPECT_EQ(document->GetResourceManager()->GetResourceStorage(), nullptr);
    ASSERT_TRUE(document->SaveToNewCompoundFile(path));
    // Put in before the move, so that the test can see whether resources travel to the temporary
    // storage.
    document->GetRootStorage()->OpenStorage(u"ResourceStorage", true)->SetStreamData(u"r", QByteArray("1"));
    const QByteArray before = ReadAll(path);
    ASSERT_TRUE(document->MoveStorageToTemporaryFile());
    EXPECT_TRUE(document->IsInTempStorage());
    EXPECT_TRUE(document->GetRootStorage()->GetPath().IsEmpty());
    EXPECT_EQ(document->GetRootStorage()->OpenStorage(u"ResourceStorage", false)->GetStreamData(u"r"), QByteArray("1"));
    // The commit has to succeed on the temporary root and still leave the old file alone. That is
    // why the file is compared after it and not straight after the move.
    EXPECT_TRUE(document->GetRootStorage()->Commit(1));
    EXPECT_EQ(ReadAll(path), before);
    // Saving to a path binds the document to a file again and so ends its temporary state.
    ASSERT_TRUE(document->SaveToNewCompoundFile(path));
    EXPECT_FALSE(document->IsInTempStorage());
}

namespace {

// A kind of object that groups its children.
class TestGroup : public DrawObject
{
    DECLARE_SERIAL(TestGroup)
};
// The capability given next is what makes this class a group. A plain DrawObject has no children
// either, but it survives a load, or the group named kept would be emptied and dropped.
IMPLEMENT_SERIAL(TestGroup, DrawObject, 0)
TESSARY_KIND_CAPABILITIES(TestGroup, .IsGroup = Yes);

// Counts in the whole subtree below the node, which is not counted itself. It also goes down
// through children that are not DrawObjects, so that objects under a layer are found from the
// spread.
int CountLabelled(Tree& node, const CString& label)
{
    int count = 0;
    for (Tree* child = node.GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* object = dynamic_cast<DrawObject*>(child); object && object->GetLabel() == label)
            ++count;
        count += CountLabelled(*child, label);
    }
    return count;
}

} // namespace

TEST(DornelDocCompound, LoadingDropsEmptyGroups)
{
    TempDir dir;
    CRuntimeClass::Register(RUNTIME_CLASS(TestGroup));
    std::unique_ptr<DornelDoc> document = MakePagedDocument();
    const auto group = [](const char16_t* label) {
        auto* made = new TestGroup;
        made->SetLabel(label);
        return made;
    };
    Layer* layer = document->GetSpread(0)->GetNextLayer();
    ASSERT_TRUE(layer);
    TestGroup* kept = group(u"kept");
    // A group that holds only an empty group is empty once that one goes.
    TestGroup* outer = group(u"outer");
    // Groups have to be judged from the inside out: a pass that looked at outer before its child
    // would find it filled and keep it, now empty.
    outer->AppendChild(group(u"empty"));
    kept->AppendChild(new DrawObject);
    layer->AddObject(kept, true);
    layer->AddObject(outer, true);
    layer->AddObject(group(u"empty"), true);
    // Master spreads must be gone through as well, not only the ordinary ones.
    document->GetMasterSpread(0)->GetNextLayer()->AddObject(group(u"empty"), true);
    std::unique_ptr<DornelDoc> read = RoundTrip(*document, dir.File(QStringLiteral("groups.tzd")));
    ASSERT_TRUE(read);
    // Shows that the load drops empty groups only; the other counts would also be 0 if it dropped
    // all groups.
    EXPECT_EQ(CountLabelled(*read->GetSpread(0), u"kept"), 1);
    EXPECT_EQ(CountLabelled(*read->GetSpread(0), u"empty"), 0);
    EXPECT_EQ(CountLabelled(*read->GetSpread(0), u"outer"), 0);
    EXPECT_EQ(CountLabelled(*read->GetMasterSpread(0), u"empty"), 0);
}

TEST(DornelDocCompound, ResourcesAndTemplateStreamsOfOlderFiles)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("old.tzd"));
    std::unique_ptr<DornelDoc> document = MakePagedDocument();
    Kernel::CPtr<FileResource> resource = MakeResource(u"/pictures/old.png");
    document->GetResourceManager()->AddResource(resource.get());
    // The icon uses the same resource that stands in the list, which makes the reference back to
    // the list possible.
    document->GetFavIcon()->SetResource(resource);
    ASSERT_TRUE(document->SaveToNewCompoundFile(path));
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path);
    ASSERT_TRUE(storage);
    // An older file: the resource list first, then a document archive whose
    // references to those resources are references back to the list.
    CArchive* list = storage->OpenArchive(u"Resources", nullptr, VCFFStorage::kModeWrite);
    list->WriteCount(1);
    list->WriteObject(resource.get());
    // Closed before the storage goes on being used, so that the whole list is in its stream when
    // the file is written.
    storage->CloseArchive(list);
    CMemFile contents;
    {
        CArchive ar(&contents, CArchive::store, document.get());
        // Enters the resource in the archive's table as if it had been written already, so
        // Serialize stores a reference to it and not the object. It has to come before Serialize,
        // because references are numbered in the order in which objects enter the table, and a
        // reader must have taken in the list first in the same way.
        ar.MapObject(resource.get());
        document->Serialize(ar);
        ar.Close();
    }
    storage->SetStreamData(u"contents", contents.Detach());
    // The content is no valid template, which does not matter here: the stream only has to pass
    // through a load and a save byte for byte.
    storage->SetStreamData(u"wizard", QByteArray("template contents"));
    ASSERT_TRUE(storage->SaveToFile(path));

    RecordedMessages prompts;
    std::unique_ptr<DornelDoc> read = DornelDoc::LoadCompoundFile(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(prompts.shown.empty());
    ResourceManager* manager = read->GetResourceManager();
    EXPECT_FALSE(manager->IsLoading());
    ASSERT_TRUE(read->GetFavIcon()->GetResource());
    EXPECT_EQ(read->GetFavIcon()->GetResource()->GetFileName(), CString(u"/pictures/old.png"));
    EXPECT_TRUE(manager->Contains(read->GetFavIcon()->GetResource().get())) << "the listed resource itself";

    // The resource list is never written again; the template stream is
    // kept as it was read.
    const QString saved = dir.File(QStringLiteral("saved.tzd"));
    ASSERT_TRUE(read->SaveToNewCompoundFile(saved));
    std::unique_ptr<VCFFStorage> written = VCFFStorage::OpenFile(saved);
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->HasStream(u"Resources"));
    EXPECT_EQ(written->GetStreamData(u"wizard"), QByteArray("template contents"));
}

// A fill in a scheme colour writes the scheme before the document's own
// slot does: the file opens again, the colour and the document sharing one
// scheme (autosave and the older-version save write this form).
TEST(DornelDocCompound, ASiteWhoseObjectsUseSchemeColoursOpensAgain)
{
    TempDir dir;
    std::unique_ptr<DornelDoc> document = MakePagedDocument();
    Layer* layer = document->GetSpread(0)->GetNextLayer();
    // Two objects, so that after the first fill has written the scheme both a second fill and the
    // document itself have to refer back to it.
    for (int index : {2, 4}) {
        auto* object = new DrawObject;
        VorelGDI::CFillSolid fill(SchemeColour(index, document->GetColourScheme()));
        object->SetBrushFill(&fill);
        layer->AddObject(object, true);
    }
    std::unique_ptr<DornelDoc> read = RoundTrip(*document, dir.File(QStringLiteral("colours.tzd")));
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->GetColourScheme());
    int seen = 0;
    for (Tree* child = read->GetSpread(0)->GetNextLayer()->GetFirstChild(); child; child = child->GetNextSibling()) {
        // The cast is unchecked and relies on the layer holding nothing but the DrawObjects added
        // above.
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(static_cast<DrawObject*>(child)->GetBrushFill());
        ASSERT_TRUE(solid);
        const auto* colour = dynamic_cast<const SchemeColour*>(&solid->GetColour());
        ASSERT_TRUE(colour);
        // The same pointer for each object: a copy of the scheme for each fill would show the
        // right colours but break the link with the document.
        EXPECT_EQ(colour->GetScheme(), read->GetColourScheme());
        ++seen;
    }
    // Guards the loop itself, which would check nothing if the layer came back empty.
    EXPECT_EQ(seen, 2);
}
