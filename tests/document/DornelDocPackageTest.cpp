/*
 * The tests save documents as package files in a temporary folder, open them again and compare the
 * two sides, mostly through a text dump of the whole document. PackageTest carries what they
 * share: the folder, a recorder of prompts and a list of the archive's messages. A usual test
 * builds a document, takes its dump, saves it, opens the file into a second document and compares,
 * or looks at the raw members through Package. Other groups make a save fail or be killed, partly
 * in a helper process, and feed damaged packages to an open document. Prompts, reporter, write
 * hook, cache root and item limit are set for the whole process, so each must be put back before
 * the next test.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QtEndian>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <vector>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <zip.h>

#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebOutputFile.h"
#include "document/DocFillTableSolid.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/text/ObjectMoveQueue.h"
#include "platform/story/layout/CLayout.h"
#include "document/text/StoryRoot.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "document/IDocumentHost.h"
#include "document/IPackageExtraction.h"
#include "document/gallery/CExportCache.h"
#include "document/gallery/CacheFolder.h"
#include "model/ModelServices.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/TextObject.h"
#include "model/text/frames/Frame.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/connect/ConnectorFixture.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/tables/TableObject.h"
#include "model/visitors/TableFormatVisitor.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/table/CCell.h"
#include "platform/table/TableFormats.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelSingle.h"
#include "platform/raster/CLayerEffects.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"
#include "support/document/PackageDocument.h"
#include "support/story/StoryDump.h"

namespace {

// Takes the place of the user interface for resource prompts while it lives. The constructor
// registers the object and the destructor clears the slot, so two at once would not work: the
// second would take over, and whichever died first would leave no handler at all.
class RecordedPrompts : public IResourcePrompts
{
public:
    RecordedPrompts() { IResourcePrompts::Set(this); }
    ~RecordedPrompts() override { IResourcePrompts::Set(nullptr); }
    // Answers IDOK at once, so no test waits for a user. Both lists grow together: ids[i] and
    // texts[i] belong to the same prompt, and a test that clears one and indexes the other must
    // clear both.
    int ShowText(UINT id, const CString& text, UINT) override
    {
        ids.push_back(id);
        texts.push_back(text.ToQString());
        return IDOK;
    }
    std::vector<UINT> ids;
    QStringList texts;
};

// Everything one package holds, member by member.
struct Package
{
    // Kept in the order the archive lists them, which the round-trip test relies on when it
    // expects the nine main forks to come first. The map below is sorted by name and cannot tell
    // that.
    QStringList members;
    // Holds an entry for each name in members, since Read indexes the map with that name while
    // extracting. Looking up a listed name with at() therefore does not throw.
    std::map<QString, QByteArray> bytes;

    // An archive that does not open is recorded with EXPECT, not ASSERT, because ASSERT returns
    // without a value and would not compile in a function that returns a Package. The caller goes
    // on with whatever was read.
    static Package Read(const QString& path)
    {
        Package package;
        VCCompressionArchive archive;
        EXPECT_EQ(archive.OpenArchive(CString(path)), 0) << path.toStdString();
        package.members = archive.GetMemberNames();
        for (const QString& member : package.members)
            archive.Extract(CString(member), package.bytes[member]);
        return package;
    }
    // Parses one member into a property tree; the name is given without its .xml ending. A member
    // that is absent gives an empty tree, not null, so to ValueText a missing fork looks the same
    // as a fork without the key.
    std::unique_ptr<VCClassProperty> Fork(const QString& name) const
    {
        auto root = std::make_unique<VCClassProperty>();
        const auto it = bytes.find(name + QStringLiteral(".xml"));
        if (it != bytes.end())
            VCPropertyXml::Read(it->second, *root);
        return root;
    }
};

// A value as text: "true", "42", "Web"; nothing when the key is absent.
std::optional<QString> ValueText(const IClassProperty& node, const char16_t* key)
{
    CVariant value;
    // Absent and empty are different answers here: a key stored as an empty string gives an empty
    // QString, a key that was not written gives nullopt. The test of left-out defaults depends on
    // this difference.
    if (!node.GetValue(CString(key), value))
        return std::nullopt;
    switch (value.GetType()) {
    case CVariant::Type::Bool: {
        bool b = false;
        value.ToBool(b);
        return b ? QStringLiteral("true") : QStringLiteral("false");
    }
    case CVariant::Type::String: {
        CString s;
        value.ToString(s);
        return s.ToQString();
    }
    default: {
        // Whatever is neither bool nor string is read as a double and cut to a whole number: 1252
        // gives "1252" and -1 gives "-1", while a fraction would be dropped.
        double d = 0;
        value.ToDouble(d);
        return QString::number(qint64(d));
    }
    }
}

// Every key of the document fork away from both its defaults.
// An account kept in the document, with a session password.
void SetEveryAccountField(CFTPInfo& account)
{
    // Without this flag the account's fields do not reach the file. The table of left-out keys
    // below shows it for server, port and protocol: each is absent when set alone and written once
    // the flag is on.
    account.SetStoredInDocument(true);
    account.SetPort(2121);
    account.SetServer(u"ftp.example.org");
    account.SetFriendlyName(u"Example");
    account.SetSubFolder(u"www");
    account.SetUserName(u"sailor");
    account.SetTransferType(CFTPInfo::Binary);
    account.SetHttpUrl(u"http://example.org/");
    account.SetPassiveMode(1);
    account.SetProtocol(CFTPInfo::Sftp);
    // A string that occurs nowhere else in the document, so the round-trip test can look for it in
    // the bytes of each member to prove that the password was not saved.
    account.SetPassword(u"Secret-Password-42");
}

// Gives the account and the key values settings that differ from one another, so a key read into
// the wrong field shows up. A new key needs a line here as well, or the tests that use this
// function carry it only at its default and would not notice that it is lost.
void SetEveryKey(DornelDoc& doc)
{
    SetEveryAccountField(doc.GetFTPInfo());
    DocumentKeyValues& v = doc.GetKeyValues();
    // What every save outside wizard mode records.
    v.m_bWizardSavedPrevious = true;
    v.m_nModelType = 3;
    v.m_nModelSubType = 2;
    v.m_strWebSiteDescription = u"A site about boats";
    v.m_strWebSiteSearchWords = u"boats, sails";
    v.m_bWebSiteAnalytics = true;
    v.m_nWebSiteAnalyticsType = 1;
    v.m_strWebSiteAnalyticsName = u"UA-1";
    v.m_strWebSiteAnalyticsHash = u"abc";
    v.m_bHasMapsKey = true;
    v.m_strMapsKey = u"maps-key";
    v.m_strPalette = u"Sea";
    // Ends in a slash, as the address does after reading. The test that reads the keys back
    // replaces it with one that has no slash, to see it added.
    v.m_strSiteBaseUrl = u"http://example.org/boats/";
    v.m_bForceAbsoluteLinks = true;
    v.m_strWebAuthor = u"Ann";
    v.m_strWebCopyright = u"(c) Ann";
    v.m_bWebDateExport = true;
    v.m_strWebLanguage = u"en-GB";
    v.m_nCodePage = 1252;
    v.m_bWarnAboutUpperCaseFileNames = false;
    v.m_bRemoveSymbolsFromResFileNames = true;
    v.m_bRemoveSpacesFromResFileNames = true;
    v.m_bMakeResFileNamesLowerCase = true;
    v.m_bVwrSchemeMatch = true;
    v.m_bWriteWBRtag = false;
    v.m_nWebSearchEngineFlags = 7;
    v.m_nSitemapFrequencyOption = 2;
    v.m_nSitemapPriorityOption = 3;
    v.m_strLastInitTemplate = u"Harbour";
    v.m_strLastPublishFolder = u"/srv/www";
    v.m_strLastFTPAccount = u"Example";
    v.m_strWebSiteURL = u"http://example.org";
    v.m_strWebSiteViewURL = u"http://example.org/view";
    v.m_strWebSiteBrowser = u"firefox";
    v.m_bBackupDocument = true;
    v.m_strLocalWebUrl = u"http://localhost/";
    v.m_bInitFromTemplate = true;
}

// A package of the large test document saved at the path.
void SavePackageDocument(const QString& path, int pages, const QString& tag)
{
    // The document lives only inside this helper, so what a test opens afterwards can come only
    // from the file. A failed ASSERT here ends the helper but not the test that called it, which
    // then runs on without a usable file.
    DornelDoc doc;
    BuildPackageDocument(doc, pages, tag);
    doc.SetQuiet(true);
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));
}

// A spread read from its property form always has a page: the special
// spreads, made without one, get theirs before a round trip.
void GivePagesToSpecialSpreads(DornelDoc& doc)
{
    // Covers the kinds 0 to 4. A kind may have no spread, and a spread that already has a page is
    // left alone, so calling this twice adds nothing. It has to run before the dump used for
    // comparison, or the opened document would show pages that the dump lacks.
    for (int kind = 0; kind < 5; ++kind)
        if (Spread* spread = doc.GetSpecialSpread(kind); spread && spread->GetPageCount() == 0)
            spread->InsertPage(new Page, nullptr, -1);
}

// The small fixture made a whole document: its model, text with a style,
// and every key set.
void MakeRich(DocumentFixture& fixture)
{
    DornelDoc& doc = fixture.GetDocument();
    // Effects that are all disabled do not survive the drawable's property
    // form (its own fault, left to that form's owner).
    fixture.Find(u"K")->ReleaseEffects();
    // A package saved without a document model is refused on opening, as the table of bad packages
    // shows, so a document meant to be opened again needs one.
    doc.SetDocModel(std::make_unique<DocModelSingle>());
    Story::CStyle heading(CString(u"Heading"), true);
    doc.GetStoryRoot()->GetStyleSheet()->Add(heading);
    doc.GetStoryRoot()->NewStory()->SetText(CString(u"Welcome aboard."));
    doc.GetStoryRoot()->NewStory()->SetText(CString(u"Second story\nwith two paragraphs."));
    doc.GetObjectStyleSheet();
    SetEveryKey(doc);
    doc.SetQuiet(true);
    GivePagesToSpecialSpreads(doc);
}

// Googletest makes a new fixture for each test, so folder, prompts and reports start empty. The
// recorder is a member and so registers itself for each test without further code.
class PackageTest : public ::testing::Test
{
protected:
    PackageTest()
    {
        // Objects in a file are made again from the name of their class. An unregistered class
        // makes the open fail, as the case with NoSuchSpread shows, so the box class must be known
        // before a package holding one is opened.
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        // Messages of the archive go into the list instead of to their usual receiver, which is
        // kept to be put back. The lambda holds a pointer to this fixture.
        m_oldReporter = VCCompressionArchive::SetReporter([this](const CString& m) { reported << m.ToQString(); });
    }
    ~PackageTest() override
    {
        // Must happen before the members are destroyed: the installed lambda writes into the
        // reported list, and a later message would reach a list that no longer exists.
        VCCompressionArchive::SetReporter(m_oldReporter);
        // Cleared here and not in the test that sets it, so the hook is gone even when an ASSERT
        // ends that test early. The failing step used by the read-only folder test is not covered
        // by this; that test resets it itself.
        AtomicReplace::SetWriteHookForTest(nullptr);
    }
    // Only builds a path inside the test's folder; nothing is created there.
    QString File(const char* name) const { return dir.File(QString::fromLatin1(name)); }

    TempDir dir;
    RecordedPrompts prompts;
    QStringList reported;
    VCCompressionArchive::Reporter m_oldReporter;
};

// The layers' property form gives each layer its own copy of the settings a
// document may share between spreads: the dump's sharing ids are left out,
// the settings themselves are still compared.
std::string Dump(DornelDoc& doc)
{
    // Static, so the pattern is compiled once for the many dumps the tests take. As an example,
    // "layerInfo=#12" in one dump and "layerInfo=#7" in the other both become "layerInfo=#" and
    // compare equal, while the text around them is left as it is.
    static const QRegularExpression sharedInfo(QStringLiteral("layerInfo=#[0-9]+"));
    return QString::fromStdString(DocumentDump::DumpDocument(doc) + StoryDump::Root(*doc.GetStoryRoot()))
        .replace(sharedInfo, QStringLiteral("layerInfo=#"))
        .toStdString();
}

TEST_F(PackageTest, ADocumentComesBackWholeThroughItsPackage)
{
    DocumentFixture fixture;
    MakeRich(fixture);
    DornelDoc& doc = fixture.GetDocument();
    // Taken before the save, so a change that saving made to the source document would show up as
    // a difference from the opened one.
    const std::string before = Dump(doc);
    const QString path = File("site.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));
    // A plain save takes over the path it wrote to and clears the modified flag. The autosave
    // further down, with the remembering of the path switched off, keeps the old path.
    EXPECT_EQ(doc.GetPathName(), CString(path));
    EXPECT_FALSE(doc.IsModified());

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(opened));
    EXPECT_EQ(opened.GetPathName(), CString(path));
    EXPECT_TRUE(prompts.ids.empty()) << prompts.texts.join(u'|').toStdString();
    // The text root came from the document the file was read into; it must
    // answer for the one that took the contents.
    EXPECT_EQ(opened.GetTextRoot().GetDocument(), &opened);
    // So must the recommended styles, which the Text Styles tab lists.
    ASSERT_NE(opened.GetRecommendedTextStyles(), nullptr);
    EXPECT_EQ(opened.GetRecommendedTextStyles()->GetRoot(), opened.GetStoryRoot());

    // Saved again, every fork but the summary is the same text.
    const QString again = File("again.tsy");
    // Compares two generations of the file, which finds values that the dump does not print. The
    // summary is left out of the comparison because its revision number rises with each save.
    ASSERT_TRUE(opened.SavePackageFile(CString(again)));
    const Package first = Package::Read(path);
    const Package second = Package::Read(again);
    for (const QString& member : first.members)
        if (member != QStringLiteral("summary.xml") && member != QStringLiteral("preview.jpg"))
            EXPECT_EQ(first.bytes.at(member), second.bytes.at(member)) << member.toStdString();

    const QStringList forks = {QStringLiteral("document.xml"),      QStringLiteral("summary.xml"),
                               QStringLiteral("rss.xml"),           QStringLiteral("story.xml"),
                               QStringLiteral("schemetable.xml"),   QStringLiteral("stylesheet.xml"),
                               QStringLiteral("masterspreads.xml"), QStringLiteral("typedspreads.xml"),
                               QStringLiteral("spreads.xml")};
    // The order of the nine main forks is part of what is tested; other members, such as the
    // preview, must come after them.
    EXPECT_EQ(first.members.mid(0, forks.size()), forks);
    EXPECT_TRUE(first.members.contains(QStringLiteral("preview.jpg")));
    // Package holds the members already unpacked, so a plain search is enough. In the raw file,
    // compression could hide the password from such a search.
    EXPECT_FALSE(first.bytes.at(QStringLiteral("document.xml")).contains("Secret-Password-42"));
    for (const auto& [member, bytes] : first.bytes)
        EXPECT_FALSE(bytes.contains("Secret-Password-42")) << member.toStdString();
}

namespace {

// The glyphs of objects standing in the document's stories.
std::vector<const GlyphObject*> ObjectGlyphsOf(DornelDoc& doc)
{
    // Visits each position of each story and keeps the glyphs that stand for objects; ordinary
    // characters fail the cast. The pointers belong to the stories, so they hold only while the
    // document lives and its text is unchanged.
    std::vector<const GlyphObject*> glyphs;
    Story::CRoot* root = doc.GetStoryRoot();
    for (int i = 0; i < root->GetStoryCount(); ++i)
        for (int offset = 0; offset < root->GetStory(i)->size(); ++offset)
            if (auto* glyph = dynamic_cast<const GlyphObject*>(root->GetStory(i)->GetState(offset).GetGlyph()))
                glyphs.push_back(glyph);
    return glyphs;
}

// Counts the node itself and then, by recursion, all that lies below it, so a shape inside a frame
// inside a layer is found too. The node must not be null, since its children are asked for without
// a check.
int CountQuickShapes(const Tree* node)
{
    int count = dynamic_cast<const QuickShape*>(node) ? 1 : 0;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        count += CountQuickShapes(child);
    return count;
}

// Looks at the ordinary spreads only, not at the masters or the special ones. A shape that stands
// in a story but has not been laid out hangs in no spread's tree and is not counted, which the
// test of laid-out text makes use of.
int CountQuickShapesOnSpreads(DornelDoc& doc)
{
    int count = 0;
    for (INT_PTR i = 0; i < doc.GetSpreads().GetSize(); ++i)
        count += CountQuickShapes(doc.GetSpreads().GetAt(i));
    return count;
}

} // namespace

// An object standing in text is read by its glyph into the document the
// file is first read into; once the opened document takes the contents,
// the glyph answers to it (it kept the reading document, freed at once, and
// the first layout of the text reached through it).
TEST_F(PackageTest, AnObjectInTextBelongsToTheOpenedDocument)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Kernel::CPtr<Story::CStory> story = doc.GetTextRoot().NewStory();
    story->SetText(CString(u"abcd"));
    auto* box = new QuickShape;
    box->SetSize(CSize(8000, 6000));
    // Position 2 puts the object between "ab" and "cd", so the text holds characters on both sides
    // of it. Nothing is laid out in this test; the object is reached through its glyph alone.
    story->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new GlyphObject(box, &doc)),
                                            Story::CGlyphAtts::GetDefault())});
    const QString path = File("anchored.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    const std::vector<const GlyphObject*> glyphs = ObjectGlyphsOf(opened);
    for (const GlyphObject* glyph : glyphs) {
        EXPECT_EQ(glyph->GetDocument(), &opened);
        EXPECT_EQ(glyph->GetMoveQueue(), opened.GetMoveQueue());
    }
    // Without this count the loop above would pass on an empty list, so a lost glyph would go
    // unnoticed.
    EXPECT_EQ(glyphs.size(), 1u);
}


// An object standing in laid-out text is a child of the frame showing it;
// the file keeps it once, with its glyph, and the opened site shows it once.
TEST_F(PackageTest, AnObjectInLaidOutTextIsStoredOnce)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    doc.SetQuiet(true);
    auto* text = new Frame;
    text->AttachStoryLayout(doc.GetStoryRoot(), nullptr);
    text->SetSize(CSize(200000, 80000));
    text->SetColumnCount(1);
    text->SetText(CString(u"Roses grow by the old garden wall"));
    Story::CStory* story = text->GetStory(0);
    ASSERT_NE(story, nullptr);
    auto* box = new QuickShape;
    box->SetSize(CSize(8000, 6000));
    // "Roses " is six characters long, so the object goes in just before "grow" and takes the
    // attributes of the character that stands there.
    story->Insert(6, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new GlyphObject(box, &doc)),
                                            story->GetState(6).GetAttsPtr())});
    doc.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(text, true);
    // Counted before the first layout, while the box exists in the story but in no spread's tree.
    // This is why the opened and laid-out document is expected to show exactly one shape more.
    const int before = CountQuickShapesOnSpreads(doc);
    ASSERT_NE(GetFirstLayoutOfStory(story), nullptr);
    // Two steps are needed to bring the box into the frame: the text is laid out, then the queued
    // object moves are applied. The ASSERT on the parent checks that this has happened, since
    // without it the save would not meet the case that the test is about.
    GetFirstLayoutOfStory(story)->FastUpdate();
    doc.GetObjectMoveQueue().ApplyAll();
    ASSERT_EQ(box->GetParent(), text) << "laid out, the object stands in its frame";
    const QString path = File("laid-out.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    EXPECT_EQ(ObjectGlyphsOf(opened).size(), 1u);
    Story::CRoot* root = opened.GetStoryRoot();
    // A story need not have a layout, so null is skipped. Layout and queue are run by hand, as for
    // the source document, because the shape joins the spread's tree through them.
    for (int i = 0; i < root->GetStoryCount(); ++i)
        if (Story::CLayout* layout = GetFirstLayoutOfStory(root->GetStory(i)))
            layout->FastUpdate();
    opened.GetObjectMoveQueue().ApplyAll();
    EXPECT_EQ(CountQuickShapesOnSpreads(opened), before + 1) << "laid out again, the object stands once";

    // Read back before its text is laid out, the object is still counted:
    // opening the site warns of no missing object.
    DornelDoc checked;
    // Emptied so that the next open alone answers for the prompts. Unlike the document opened
    // above, this one is not set quiet, and it is not laid out before the check.
    prompts.ids.clear();
    prompts.texts.clear();
    ASSERT_TRUE(checked.OpenPackage(CString(path)));
    EXPECT_TRUE(prompts.ids.empty()) << prompts.texts.join(u'|').toStdString();
}

// The ids of the objects an opened site holds are in use: an id handed out
// afterwards (a new object, or the export's for an object without one)
// passes over them. Before, an opened site handed out its first object's id
// again, and the published page held it twice.
TEST_F(PackageTest, IdsOfAnOpenedSiteAreNotHandedOutAgain)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    doc.SetQuiet(true);
    auto* box = new QuickShape;
    box->SetSize(CSize(8000, 6000));
    doc.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(box, true);
    doc.GetHtmlIds()->AssignId(box);
    const CString stored = box->GetObjectID();
    // If the first object had no id, the comparison at the end would hold for any id at all and
    // prove nothing.
    ASSERT_FALSE(stored.IsEmpty());
    const QString path = File("ids.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    // A shape of the same class as the stored one that is not put into the document; it only
    // serves to ask for an id. An allocator that started afresh after opening would give it the
    // stored id again.
    QuickShape another;
    const CString next = opened.GetHtmlIds()->MakeId(&another);
    EXPECT_NE(next, stored) << next.ToQString().toStdString();
    EXPECT_FALSE(next.IsEmpty());
}

// Links are not stored: a connector whose end lies on an object's port is
// joined to it again when the site is opened (else every connector came
// loose from its objects once the site was closed).
TEST_F(PackageTest, AConnectorWhoseEndMeetsAPortIsJoinedToItWhenOpened)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    doc.SetQuiet(true);
    auto* layer = dynamic_cast<Layer*>(fixture.Find(u"K")->GetParent());
    ASSERT_NE(layer, nullptr);
    PolyCurveObject* box = ConnectorTests::MakeRect(CRect(100000, 100000, 200000, 200000));
    // The labels are what finds the two objects again after opening, since the opened document
    // holds new objects at other addresses.
    box->SetLabel(CString(u"box"));
    layer->AppendChild(box);
    box->GetBBox(true);
    // From the box's top right corner out into the page.
    ConnectorObject* connector =
        ConnectorTests::MakeConnector(CPoint(200000, 100000), CPoint(400000, 300000), ConnectorObject::Straight);
    connector->SetLabel(CString(u"connector"));
    layer->AppendChild(connector);
    connector->GetBBox(true);
    // No link exists at the time of saving, so the one found after opening can only have been made
    // by the open.
    ASSERT_EQ(connector->GetLinkCount(), 0);
    const QString path = File("joined.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));

    // A fixture and not a bare document, for the sake of its Find. Its own small content is
    // replaced when the package is opened.
    DocumentFixture opened;
    opened.GetDocument().SetQuiet(true);
    ASSERT_TRUE(opened.GetDocument().OpenPackage(CString(path)));
    auto* read = dynamic_cast<ConnectorObject*>(opened.Find(u"connector"));
    DrawObject* readBox = opened.Find(u"box");
    ASSERT_NE(read, nullptr);
    ASSERT_NE(readBox, nullptr);
    // Just one end is joined: the start at (200000, 100000) is the box's top right corner, while
    // the other end at (400000, 300000) lies in free space.
    ASSERT_EQ(read->GetLinkCount(), 1);
    EXPECT_EQ(read->GetLink(0)->GetPort(), 0);
    EXPECT_EQ(read->GetLink(0)->GetOtherObject(), readBox);
    // The link has to be known from both sides, by the connector and by the box it is joined to.
    ASSERT_EQ(readBox->GetLinkCount(), 1);
    // Joining on opening must not count as an edit, or a site would ask to be saved right after it
    // was opened.
    EXPECT_FALSE(opened.GetDocument().IsModified());
}

// A site of many pages is read on several threads where its pages allow:
// pages of plain drawables and pages with other kinds among them come back
// as they were saved, with their masters.
TEST_F(PackageTest, ASiteOfManyPagesComesBackWhole)
{
    DocumentFixture fixture;
    MakeRich(fixture);
    DornelDoc& doc = fixture.GetDocument();
    Spread* master = doc.GetMasterSpreads().GetAt(1);
    // The fixture already has spreads, so the new ones take their numbers from here on. Spread
    // number and position in the array then agree, which the loop at the end checks.
    const int first = int(doc.GetSpreads().GetSize());
    for (int page = 0; page < 60; ++page) {
        auto* spread = new Spread(&doc, first + page);
        spread->InsertPage(new Page(0, 0, 612000, 792000), master, -1);
        Layer* layer = spread->GetNextLayer();
        for (int n = 0; n < 3; ++n) {
            auto* object = new DrawObject;
            // Page and position are part of the label, so an object that lands on another page or
            // in another order changes the dump.
            object->SetLabel(CString(QStringLiteral("page %1 object %2").arg(page).arg(n)));
            object->SetTransform(V2DLtGeneral(V2DLtTranslate(1000 * page, 2000 * n)));
            // The three objects of a page are 9000, 18000 and 27000 wide, which tells them apart
            // by size as well as by label.
            object->SetBounds(VCRect(0, 0, 9000 * (n + 1), 4500), VCRect(0, 0, 9000 * (n + 1), 4500),
                              VCRect(0, 0, 9000 * (n + 1), 4500));
            // The factor runs from 1 to 7, so the colour stays within 24 bits: page 4 with object
            // 2 gives 0x102030 * 7 = 0x70E150.
            const VorelGDI::CFillSolid fill(0x102030u * quint32(page % 5 + n + 1));
            object->SetBrushFill(&fill);
            layer->AddObject(object, true);
        }
        // Puts an object of another class on the pages 3, 10, 17 and so on up to 59, nine in all.
        // Pages that hold only plain drawables thus alternate with pages that do not, and both
        // ways of reading have to keep the order.
        if (page % 7 == 3)
            layer->AddObject(new FixtureBox(5000 + page, 3000), true);
        doc.GetSpreads().Add(spread);
    }
    const std::string before = Dump(doc);
    const QString path = File("many.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(opened));
    ASSERT_EQ(opened.GetSpreads().GetSize(), first + 60);
    // Pages read at the same time may be finished in any order; position and number still have to
    // match.
    for (INT_PTR i = 0; i < opened.GetSpreads().GetSize(); ++i)
        EXPECT_EQ(opened.GetSpreads().GetAt(i)->GetSpreadNumber(), int(i));
}

// Pages of pictures are read on several threads too: every picture comes
// back with its own bytes, and pictures of equal bytes share one resource of
// the document's store, as when the pages are read one after another.
TEST_F(PackageTest, PicturesOnManyPagesComeBackSharedAsTheyWere)
{
    // Each of the twelve pictures appears on four pages: picture 0 on the pages 0, 12, 24 and 36.
    constexpr int kPages = 48, kDistinct = 12;
    std::vector<QByteArray> pictures;
    for (int i = 0; i < kDistinct; ++i) {
        QImage image(8, 6, QImage::Format_RGB32);
        // Each index has its own colour, so the twelve files differ in their bytes. The largest
        // index, 11, gives 220, 35 and 77, still inside the range of a colour channel.
        image.fill(qRgb(20 * i, 255 - 20 * i, 7 * i));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
        pictures.push_back(bytes);
    }
    const QString path = File("pictures.tsy");
    {
        // The source document ends with this block, so the opened one cannot lean on resources
        // that are still alive in memory.
        DornelDoc doc;
        doc.SetQuiet(true);
        doc.SetDocModel(std::make_unique<DocModelSingle>());
        for (int page = 0; page < kPages; ++page) {
            auto* spread = new Spread(&doc, page);
            spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
            // Each page its own resource object; equal bytes on every twelfth.
            Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
            const QByteArray& bytes = pictures[page % kDistinct];
            ASSERT_TRUE(resource->Create(bytes.constData(), bytes.size(), nullptr));
            // All pictures have the same file name. The name can therefore neither tell them apart
            // nor join them; that leaves their bytes.
            resource->SetFileName(CString(u"photo.png"));
            auto* picture = new BitmapObject(resource.get());
            picture->SetTransform(V2DLtGeneral(V2DLtTranslate(1000 * page, 0)));
            spread->GetNextLayer()->AddObject(picture, true);
            spread->GetNextLayer()->AddObject(new DrawObject, true);
            doc.GetSpreads().Add(spread);
        }
        ASSERT_TRUE(doc.SavePackageFile(CString(path)));
    }

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    ASSERT_EQ(opened.GetSpreads().GetSize(), kPages);
    // Remembers, for each picture, the resource found on the first page that shows it. Page 0
    // fills entry 0, and the pages 12, 24 and 36 must then come back with that very pointer.
    std::vector<const VorelGDI::DocResource*> shared(kDistinct, nullptr);
    for (int page = 0; page < kPages; ++page) {
        SCOPED_TRACE(page);
        Layer* layer = opened.GetSpreads().GetAt(page)->GetNextLayer();
        BitmapObject* picture = nullptr;
        // Stops at the first bitmap of the layer, passing over whatever else lies on the page.
        for (Tree* node = layer->GetFirstChild(); node && !picture; node = node->GetNextSibling())
            picture = dynamic_cast<BitmapObject*>(node);
        ASSERT_TRUE(picture && picture->GetResource());
        const VorelGDI::DocResource* resource = picture->GetResource();
        ASSERT_TRUE(resource->GetResourceData());
        EXPECT_EQ(resource->GetResourceData()->GetBytes(), pictures[page % kDistinct]);
        EXPECT_TRUE(opened.GetResourceManager()->Contains(resource));
        if (!shared[page % kDistinct])
            shared[page % kDistinct] = resource;
        EXPECT_EQ(resource, shared[page % kDistinct]);
    }
    // The loop proves that pages share resources; this proves that no spare copies stayed behind
    // in the store.
    EXPECT_EQ(opened.GetResourceManager()->GetCount(), kDistinct);
}

TEST_F(PackageTest, KeysEqualToTheirDefaultsAreLeftOut)
{
    // One row sets something, saves, and says what must stand under the key. A row with an empty
    // setter tests the document as it is when new, and nullopt means that the key must not be
    // written at all.
    struct Case
    {
        const char16_t* key;
        std::function<void(DocumentKeyValues&)> set;
        std::optional<QString> written;
        // Most rows do not touch the account and leave this empty, so it has to be tested before
        // it is called.
        std::function<void(CFTPInfo&)> account = nullptr;
    };
    // A value is left out when it equals the one a reader assumes for a missing key, which is not
    // the same as the value of a new document. The sitemap priority shows it: a new document has 5
    // and writes "5", while 8 is left out because a missing key is read as 8.
    const Case cases[] = {
        {u"CodePage", [](DocumentKeyValues& v) { v.m_nCodePage = 65001; }, std::nullopt},
        {u"CodePage", [](DocumentKeyValues& v) { v.m_nCodePage = 1252; }, QStringLiteral("1252")},
        {u"WriteIdObject", [](DocumentKeyValues& v) { v.m_bWriteIdObject = false; }, std::nullopt},
        {u"WriteIdColumn", [](DocumentKeyValues& v) { v.m_bWriteIdColumn = false; }, std::nullopt},
        {u"WriteIdRow", [](DocumentKeyValues& v) { v.m_bWriteIdRow = false; }, std::nullopt},
        {u"WriteIdCell", [](DocumentKeyValues& v) { v.m_bWriteIdCell = false; }, std::nullopt},
        // A new document starts with the options on and writes them.
        {u"WriteIdCell", [](DocumentKeyValues&) {}, QStringLiteral("true")},
        {u"SitemapPriorityOption", [](DocumentKeyValues& v) { v.m_nSitemapPriorityOption = 8; }, std::nullopt},
        {u"SitemapPriorityOption", [](DocumentKeyValues&) {}, QStringLiteral("5")},
        {u"WarnAboutUpperCaseFileNames", [](DocumentKeyValues&) {}, std::nullopt},
        {u"WarnAboutUpperCaseFileNames", [](DocumentKeyValues& v) { v.m_bWarnAboutUpperCaseFileNames = false; },
         QStringLiteral("false")},
        {u"DocMode", [](DocumentKeyValues& v) { v.m_nDocMode = 0; }, std::nullopt},
        {u"DocMode", [](DocumentKeyValues& v) { v.m_nDocMode = 1; }, QStringLiteral("Web")},
        {u"ModelType", [](DocumentKeyValues& v) { v.m_nModelType = 4; }, QStringLiteral("SpecialFolding")},
        {u"WebSiteAnalyticsType", [](DocumentKeyValues& v) { v.m_nWebSiteAnalyticsType = 2; },
         QStringLiteral("VorelAnalytics")},
        {u"HasMapsKey", [](DocumentKeyValues&) {}, QStringLiteral("false")},
        {u"WebSiteFTPInfoINDOC", [](DocumentKeyValues&) {}, QStringLiteral("false")},
        {u"WebSiteFTPInfoSERVER", [](DocumentKeyValues&) {}, std::nullopt,
         [](CFTPInfo& a) { a.SetServer(u"ftp.example.org"); }},
        {u"WebSiteFTPInfoPORT", [](DocumentKeyValues&) {}, std::nullopt, [](CFTPInfo& a) { a.SetPort(21); }},
        {u"WebSiteFTPInfoPORT", [](DocumentKeyValues&) {}, QStringLiteral("-1"),
         [](CFTPInfo& a) { a.SetStoredInDocument(true); }},
        {u"WebSiteFTPInfoTRANSFERTYPE", [](DocumentKeyValues&) {}, QStringLiteral("ASCII"),
         [](CFTPInfo& a) {
             a.SetStoredInDocument(true);
             a.SetTransferType(CFTPInfo::Ascii);
         }},
        {u"WebSiteFTPInfoPASSIVE", [](DocumentKeyValues&) {}, QStringLiteral("true"),
         [](CFTPInfo& a) {
             // Passive mode is set as the number 1 but written as a bool, hence "true". With the
             // account stored and the mode left alone, "false" is written.
             a.SetStoredInDocument(true);
             a.SetPassiveMode(1);
         }},
        {u"WebSiteFTPInfoPASSIVE", [](DocumentKeyValues&) {}, QStringLiteral("false"),
         [](CFTPInfo& a) { a.SetStoredInDocument(true); }},
        {u"WebSiteFTPInfoSERVER", [](DocumentKeyValues&) {}, QStringLiteral("ftp.example.org"),
         [](CFTPInfo& a) {
             a.SetStoredInDocument(true);
             a.SetServer(u"ftp.example.org");
         }},
        {u"WebSiteFTPInfoPROTOCOL", [](DocumentKeyValues&) {}, std::nullopt,
         [](CFTPInfo& a) { a.SetProtocol(CFTPInfo::Ftps); }},
        {u"WebSiteFTPInfoPROTOCOL", [](DocumentKeyValues&) {}, QStringLiteral("FTPS"),
         [](CFTPInfo& a) {
             a.SetStoredInDocument(true);
             a.SetProtocol(CFTPInfo::Ftps);
         }},
        {u"WebSiteFTPInfoPROTOCOL", [](DocumentKeyValues&) {}, QStringLiteral("FTP"),
         [](CFTPInfo& a) { a.SetStoredInDocument(true); }},
        {u"ExportCachePath", [](DocumentKeyValues&) {}, std::nullopt},
        {u"LastPublishFolder", [](DocumentKeyValues& v) { v.m_strLastPublishFolder = u"/srv"; }, QStringLiteral("/srv")},
        {u"WebSiteDescription", [](DocumentKeyValues&) {}, std::nullopt},
    };
    // A new document for each row keeps the settings of one row out of the next. The file name is
    // used again, so each save replaces the package of the row before it.
    for (const Case& c : cases) {
        DornelDoc doc;
        doc.SetDocModel(std::make_unique<DocModelSingle>());
        doc.SetQuiet(true);
        c.set(doc.GetKeyValues());
        if (c.account)
            c.account(doc.GetFTPInfo());
        const QString path = File("keys.tsy");
        ASSERT_TRUE(doc.SavePackageFile(CString(path)));
        const auto fork = Package::Read(path).Fork(QStringLiteral("document"));
        EXPECT_EQ(ValueText(*fork, c.key), c.written) << QString::fromUtf16(c.key).toStdString();
    }
}

TEST_F(PackageTest, MissingKeysReadAsTheirDefaultsAndTheModeIsAlwaysWeb)
{
    // Written at the read defaults, the keys are absent; a document whose
    // own defaults differ still reads the file's.
    DornelDoc doc;
    doc.SetDocModel(std::make_unique<DocModelSingle>());
    doc.SetQuiet(true);
    DocumentKeyValues& v = doc.GetKeyValues();
    // A new document holds 5 here, and 8 is the value that is not written. If the load merely
    // skipped missing keys, the opened document would keep its own 5, so this shows that missing
    // keys are set to their read defaults.
    v.m_nSitemapPriorityOption = 8;
    v.m_bWriteIdObject = v.m_bWriteIdColumn = v.m_bWriteIdRow = v.m_bWriteIdCell = false;
    v.m_nDocMode = 0;
    // The account is not marked as stored in the document, so the name stays out of the file and
    // the opened document has an empty server.
    doc.GetFTPInfo().SetServer(u"not stored");
    const QString path = File("defaults.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    const DocumentKeyValues& r = opened.GetKeyValues();
    EXPECT_EQ(r.m_nSitemapPriorityOption, 8);
    EXPECT_FALSE(r.m_bWriteIdObject || r.m_bWriteIdColumn || r.m_bWriteIdRow || r.m_bWriteIdCell);
    EXPECT_EQ(r.m_nCodePage, 65001u);
    EXPECT_TRUE(r.m_bWarnAboutUpperCaseFileNames);
    // The mode was set to 0, which is not written, and still reads as 1. Saving and opening does
    // not keep this value, unlike the others in this test.
    EXPECT_EQ(r.m_nDocMode, 1);
    EXPECT_TRUE(opened.GetFTPInfo().GetServer().IsEmpty());
}

TEST_F(PackageTest, EveryKeyReadsBackAndThePasswordStaysBehind)
{
    DornelDoc doc;
    doc.SetDocModel(std::make_unique<DocModelSingle>());
    doc.SetQuiet(true);
    SetEveryKey(doc);
    // Saved without its last slash and expected with one, as the reader completes the address. For
    // this reason the expected values are a changed copy and not the source itself.
    doc.GetKeyValues().m_strSiteBaseUrl = u"http://example.org/boats";
    doc.GetFTPInfo().SetSavePassword(true);
    const QString path = File("every.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    DocumentKeyValues expected = doc.GetKeyValues();
    expected.m_strSiteBaseUrl = u"http://example.org/boats/";
    const DocumentKeyValues& r = opened.GetKeyValues();
    // The account is read whole but for its password, which the keyring
    // holds (the flag says so).
    CFTPInfo account = doc.GetFTPInfo();
    // Taking the password out of a copy lets one comparison cover the other fields of the account.
    // The flag for a saved password must survive, although the password itself does not.
    account.SetPassword(CString());
    EXPECT_TRUE(opened.GetFTPInfo() == account);
    EXPECT_TRUE(opened.GetFTPInfo().GetPassword().IsEmpty());
    EXPECT_TRUE(opened.GetFTPInfo().IsSavePassword());
    EXPECT_EQ(opened.GetFTPInfo().GetProtocol(), CFTPInfo::Sftp);
    EXPECT_FALSE(opened.IsModified()) << "an account read from the file is no change";
    EXPECT_EQ(r.m_strSiteBaseUrl, expected.m_strSiteBaseUrl);
    EXPECT_EQ(r.m_nModelType, 3);
    EXPECT_EQ(r.m_nWebSiteAnalyticsType, 1);
    EXPECT_EQ(r.m_nCodePage, 1252u);
    EXPECT_EQ(r.m_strLocalWebUrl, expected.m_strLocalWebUrl);
    EXPECT_TRUE(r.m_bInitFromTemplate);
    EXPECT_FALSE(r.m_bWriteWBRtag);
    EXPECT_EQ(r.m_nSitemapFrequencyOption, 2);
}

TEST_F(PackageTest, TheSitemapAndNavigationTreeFilesReadBack)
{
    DornelDoc doc;
    doc.SetDocModel(std::make_unique<DocModelSingle>());
    doc.SetQuiet(true);
    doc.SetSitemapFileName(CString(u"pages.xml"));
    doc.SetGlobalNavTreeFileName(CString(u"menu.js"));
    const QString path = File("sitemap.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    EXPECT_EQ(opened.GetSitemapFileName().ToQString(), QStringLiteral("pages.xml"));
    EXPECT_EQ(opened.GetSitemapOutputFile()->GetSavedPath().ToQString(),
              doc.GetSitemapOutputFile()->GetSavedPath().ToQString());
    // Equality with the source alone would also hold if both answered with a wrong name, so the
    // line after it checks the name that was set.
    EXPECT_EQ(opened.GetGlobalNavTreeFileName().ToQString(), doc.GetGlobalNavTreeFileName().ToQString());
    EXPECT_TRUE(opened.GetGlobalNavTreeFileName().ToQString().endsWith(QStringLiteral("menu.js")));
}

TEST_F(PackageTest, RevisionRisesPerSaveButNotOnAutoSave)
{
    DornelDoc doc;
    BuildPackageDocument(doc, 2, QStringLiteral("r"));
    doc.SetQuiet(true);
    const QString path = File("rev.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));
    // The first save gives the starting number, which is not assumed to be any fixed value. Only
    // the difference between saves is tested.
    const int first = doc.GetSummary().GetSummaryInfo().GetRevisionNumber();
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));
    EXPECT_EQ(doc.GetSummary().GetSummaryInfo().GetRevisionNumber(), first + 1);

    // An autosave is made of both settings here: the first marks the save, the second keeps the
    // document's path from moving to the autosave file. Neither revision nor path may change, and
    // no preview is written.
    doc.SetAutoSaving(true);
    doc.SetRememberSavedPath(false);
    const QString autoSave = File("auto.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(autoSave)));
    EXPECT_EQ(doc.GetSummary().GetSummaryInfo().GetRevisionNumber(), first + 1);
    EXPECT_FALSE(Package::Read(autoSave).members.contains(QStringLiteral("preview.jpg")));
    EXPECT_EQ(doc.GetPathName(), CString(path));

    // A document with a model but without pages: it can be saved, and its package has no preview.
    DornelDoc empty;
    empty.SetDocModel(std::make_unique<DocModelSingle>());
    empty.SetQuiet(true);
    ASSERT_TRUE(empty.SavePackageFile(CString(File("empty.tsy"))));
    EXPECT_FALSE(Package::Read(File("empty.tsy")).members.contains(QStringLiteral("preview.jpg")));
}

TEST_F(PackageTest, TheWizardSubDocumentLivesUnderItsFolder)
{
    DornelDoc doc;
    BuildPackageDocument(doc, 1, QStringLiteral("outer"));
    doc.SetQuiet(true);
    auto wizard = std::make_unique<DornelDoc>();
    BuildPackageDocument(*wizard, 2, QStringLiteral("inner"));
    wizard->SetDocumentMode(4);
    // Has to come before the dump, for the same reason as in MakeRich: the special spreads come
    // back with pages.
    GivePagesToSpecialSpreads(*wizard);
    // The dump must be taken now, because the pointer is moved into the outer document below and
    // is null from then on.
    const std::string wizardDump = Dump(*wizard);
    doc.SetWizardDocument(std::move(wizard));
    const QString path = File("wizard.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));
    const Package package = Package::Read(path);
    EXPECT_TRUE(package.members.contains(QStringLiteral("wizard/document.xml")));
    EXPECT_TRUE(package.members.contains(QStringLiteral("wizard/spreads.xml")));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    ASSERT_TRUE(opened.GetWizardDocument());
    EXPECT_EQ(opened.GetWizardDocument()->GetDocumentMode(), 4);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, wizardDump, Dump(*opened.GetWizardDocument()));
}

TEST_F(PackageTest, ACopyThroughMemoryEqualsTheSource)
{
    DocumentFixture fixture;
    MakeRich(fixture);
    DornelDoc copy;
    copy.CopyFromDocument(fixture.GetDocument());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, Dump(fixture.GetDocument()), Dump(copy));
    EXPECT_EQ(copy.GetKeyValues().m_strWebAuthor, CString(u"Ann"));
}

// --- saves that fail keep the file and the document as they were

class SaveFailureTest : public PackageTest
{
protected:
    // Writes a good file at the target with one document and prepares another to be saved over it.
    // The lists are emptied last, so that the tests count only the message of the save that fails.
    // A failed ASSERT in SetUp keeps googletest from running the test body.
    void SetUp() override
    {
        BuildPackageDocument(old, 3, QStringLiteral("old"));
        old.SetQuiet(true);
        ASSERT_TRUE(old.SavePackageFile(CString(target)));
        oldBytes = ReadAll(target);
        BuildPackageDocument(doc, 3, QStringLiteral("new"));
        doc.SetQuiet(true);
        // A path other than the target, together with the modified flag, makes it visible if a
        // failed save takes over the new path or marks the document as saved.
        doc.SetPathName(CString(u"/elsewhere/untitled.tsy"), false);
        doc.SetModifiedFlag(true);
        prompts.ids.clear();
        reported.clear();
    }
    // Call this after the cause of the failure has been removed. It wants exactly one message, and
    // the ASSERT on the count also guards the index into the list. The folder is listed with
    // hidden files because the temporary of a save starts with a dot.
    void ExpectUntouched()
    {
        EXPECT_EQ(ReadAll(target), oldBytes);
        EXPECT_EQ(doc.GetPathName(), CString(u"/elsewhere/untitled.tsy"));
        EXPECT_TRUE(doc.IsModified());
        ASSERT_EQ(reported.size(), 1);
        EXPECT_TRUE(reported[0].contains(target)) << reported[0].toStdString();
        EXPECT_TRUE(reported[0].startsWith(QStringLiteral("Failed to save")) || reported[0].contains(QStringLiteral("Failed to save")))
            << reported[0].toStdString();
        // Nothing is left beside the target.
        EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("site.tsy")});
    }

    // Uses the folder of the base class, which is built before the members of this class, so its
    // path is already valid here.
    QString target = dir.File(QStringLiteral("site.tsy"));
    DornelDoc old;
    DornelDoc doc;
    QByteArray oldBytes;
};

TEST_F(SaveFailureTest, AReadOnlyFolderKeepsTheOldFile)
{
    // With 0555 the folder can be listed but no file can be made in it. The old file itself stays
    // writable, so a save that wrote straight into the target would succeed and the test would
    // fail.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.Path()).constData(), 0555), 0);
    // Root writes into read-only folders: the folder then refuses through
    // the replace's own seam, as the system would.
    if (::geteuid() == 0)
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Create);
    EXPECT_FALSE(doc.SavePackageFile(CString(target)));
    // Both settings are undone before the checks. The failing step holds for the whole process and
    // would break later saves, and the folder must be writable again before it can be cleared
    // away.
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    ::chmod(QFile::encodeName(dir.Path()).constData(), 0755);
    ExpectUntouched();
}

TEST_F(SaveFailureTest, AFileThatDoesNotReadBackIsNeverMovedIn)
{
    // A device that garbles what it stores: the verify reads the damage.
    struct Garble
    {
        // Damages the temporary files of a save, recognised by the target's name with a dot before
        // and after it. The target has no leading dot, so it is not touched.
        static void Run(const QString& folder)
        {
            for (const QString& name : QDir(folder).entryList({QStringLiteral(".site.tsy.*")}, QDir::Files | QDir::Hidden)) {
                QFile file(QDir(folder).filePath(name));
                if (file.open(QIODevice::ReadWrite) && file.size() > 200) {
                    // Overwrites 64 bytes in the middle, in a file of 1000 bytes those from 500 to
                    // 563. As files of 200 bytes or less are skipped, the write stays inside the
                    // file and its length does not change; the damage shows only when the content
                    // is read.
                    file.seek(file.size() / 2);
                    file.write(QByteArray(64, 'x'));
                }
            }
        }
    };
    const QString folder = dir.Path();
    // Runs as the save writes, so the damage is done before the finished file is checked. The
    // folder is captured by value, and the fixture's destructor takes the hook out.
    AtomicReplace::SetWriteHookForTest([folder](int) { Garble::Run(folder); });
    EXPECT_FALSE(doc.SavePackageFile(CString(target)));
    ExpectUntouched();
}

TEST_F(SaveFailureTest, ATooSmallFileSizeLimitKeepsTheOldFile)
{
    // The limit is handed to a helper program in its environment, since a limit on this process
    // would also hit the other files the tests write. The document being saved lives in the
    // helper, so only the folder and the target can be checked here.
    QProcess saver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A third of the old file is too little for a new document of the same three pages: with 9000
    // bytes the limit would be 3000.
    env.insert(QStringLiteral("TESSARY_FILE_SIZE_LIMIT"), QString::number(oldBytes.size() / 3));
    saver.setProcessEnvironment(env);
    saver.start(QStringLiteral(TESSARY_PACKAGE_SAVER), {target, QStringLiteral("3")});
    ASSERT_TRUE(saver.waitForFinished(120000));
    // A normal exit with code 1 means that the save noticed the limit and gave up in an orderly
    // way. Being ended by a signal would count as a crash and fail here.
    EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(saver.exitCode(), 1) << saver.readAllStandardError().toStdString();
    EXPECT_EQ(ReadAll(target), oldBytes);
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("site.tsy")});
}

// --- a save killed at any write leaves the old file or the new one

TEST_F(PackageTest, ASaveKilledAtAnyWriteLeavesTheOldOrTheNewFile)
{
    // Large enough that a save is made of many writes. With few of them, the kill points chosen
    // below would fall together.
    constexpr int kPages = 600;
    const QString target = File("site.tsy");
    // Opens the target anew for each call, so the dump tells what is on disk. EXPECT is used
    // because the lambda returns a value, which ASSERT does not allow.
    const auto dumpOfFile = [&] {
        DornelDoc opened;
        opened.SetQuiet(true);
        EXPECT_TRUE(opened.OpenPackage(CString(target)));
        return Dump(opened);
    };
    SavePackageDocument(target, kPages, QStringLiteral("old"));
    const std::string oldDump = dumpOfFile();

    // Runs one save in the helper and returns how it ended together with the number it printed,
    // which is its count of writes. With 0 no kill is asked for; a killed run prints no usable
    // count, so its second value is ignored.
    const auto run = [&](int killAfter) {
        QProcess saver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (killAfter > 0)
            env.insert(QStringLiteral("TESSARY_KILL_AFTER_WRITE"), QString::number(killAfter));
        saver.setProcessEnvironment(env);
        saver.start(QStringLiteral(TESSARY_PACKAGE_SAVER), {target, QString::number(kPages)});
        EXPECT_TRUE(saver.waitForFinished(300000));
        return std::make_pair(saver.exitStatus(), saver.readAllStandardOutput().trimmed().toInt());
    };
    // A first, whole save over a copy says how many writes a save makes.
    const QByteArray oldBytes = ReadAll(target);
    const auto [status, writes] = run(0);
    ASSERT_EQ(status, QProcess::NormalExit);
    ASSERT_GT(writes, 4) << "the save must be more than a few writes for the kills to mean anything";
    const std::string newDump = dumpOfFile();
    // The verdict below is "old or new". If both dumps were equal, it could not tell a finished
    // save from one that changed nothing.
    ASSERT_NE(oldDump, newDump);
    // The uninterrupted run has replaced the file, so the old bytes are put back before the kills
    // begin. Between kills nothing is restored, since either outcome is a valid start for the next
    // save.
    WriteAll(target, oldBytes);

    // Covers the start, the middle and the end: with 30 writes the kills come at 1, 2, 10, 15, 29
    // and 30. The last ones matter most, as they lie closest to the moment when the new file takes
    // the old one's place.
    for (const int n : {1, 2, writes / 3, writes / 2, writes - 1, writes}) {
        const auto [killedStatus, unused] = run(n);
        EXPECT_EQ(killedStatus, QProcess::CrashExit) << n;
        DornelDoc opened;
        opened.SetQuiet(true);
        ASSERT_TRUE(opened.OpenPackage(CString(target))) << "after a kill at write " << n;
        const std::string dump = Dump(opened);
        EXPECT_TRUE(dump == oldDump || dump == newDump) << "a kill at write " << n << " left a third document";
    }
}

// A killed save leaves its temporary; the next save of the document takes
// it away, and nothing of another name.
TEST_F(PackageTest, TheNextSaveRemovesWhatKilledSavesLeft)
{
    const QString target = File("site.tsy");
    SavePackageDocument(target, 1, QStringLiteral("old"));
    // Named like a temporary, but for another document. Cleaning up must go by the full name of
    // the target, so this file has to survive with its content.
    const QString other = File(".other.tsy.tessary-Ab12Cd");
    WriteAll(other, QByteArray("another document's"));
    const auto save = [&](int killAfter) {
        QProcess saver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (killAfter > 0)
            env.insert(QStringLiteral("TESSARY_KILL_AFTER_WRITE"), QString::number(killAfter));
        saver.setProcessEnvironment(env);
        saver.start(QStringLiteral(TESSARY_PACKAGE_SAVER), {target, QStringLiteral("3")});
        EXPECT_TRUE(saver.waitForFinished(120000));
        return saver.exitStatus();
    };
    const auto temporaries = [&] {
        return QDir(dir.Path()).entryList({QStringLiteral(".site.tsy.*")}, QDir::Files | QDir::Hidden);
    };
    // Ten killed saves that cleaned nothing up would leave ten temporaries. Finding a single one
    // shows that the cleaning is done by a save that is itself killed at its first write, so it
    // comes before that point.
    for (int n = 0; n < 10; ++n)
        ASSERT_EQ(save(1), QProcess::CrashExit);
    // Each killed save took away what the one before it left.
    ASSERT_EQ(temporaries().size(), 1) << temporaries().join(u' ').toStdString();

    ASSERT_EQ(save(0), QProcess::NormalExit);
    EXPECT_TRUE(temporaries().isEmpty()) << temporaries().join(u' ').toStdString();
    EXPECT_EQ(ReadAll(other), QByteArray("another document's"));
    DornelDoc opened;
    opened.SetQuiet(true);
    EXPECT_TRUE(opened.OpenPackage(CString(target)));
}

// --- backups, links and permissions

TEST_F(PackageTest, SavePreservesBackupsKeepsTheFileAsItWasOpened)
{
    VCAttributesMgr settings;
    settings.Register(u"Save Preserves Backups", true);
    // The services keep a pointer to a local object, so it is taken out again at the end of the
    // test, before the object goes.
    ModelServices::SetAppAttributes(&settings);
    const QString target = File("site.tsy");
    SavePackageDocument(target, 1, QStringLiteral("v1"));
    const QByteArray opened = ReadAll(target);
    DornelDoc doc;
    doc.SetQuiet(true);
    ASSERT_TRUE(doc.OpenPackage(CString(target)));
    // The flag is set by opening a file and makes the next save keep the file as it was. After the
    // first save the backup must stay as it is, even though the target changes again.
    ASSERT_TRUE(doc.GetSaveOriginalOnSave());
    ASSERT_TRUE(doc.SavePackageFile(CString(target)));
    const QString backup = File("site.backup.tsy");
    EXPECT_EQ(ReadAll(backup), opened);
    const QByteArray secondSave = ReadAll(target);
    // The saved file has to differ from the opened one. Otherwise the last check could not tell a
    // kept backup from one that was overwritten with a later version.
    EXPECT_NE(secondSave, opened);
    ASSERT_TRUE(doc.SavePackageFile(CString(target)));
    EXPECT_EQ(ReadAll(backup), opened) << "a second save does not replace the backup";
    ModelServices::SetAppAttributes(nullptr);
}

TEST_F(PackageTest, ALinkAtTheTargetStaysAndThePermissionsAreKept)
{
    const QString real = File("real.tsy");
    const QString link = File("link.tsy");
    DornelDoc doc;
    BuildPackageDocument(doc, 1, QStringLiteral("l"));
    doc.SetQuiet(true);
    ASSERT_TRUE(doc.SavePackageFile(CString(real)));
    // Set after the first save, so the mode comes from here and not from the way files are
    // created. A save that replaces the file by a new one has to carry the mode over.
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(doc.SavePackageFile(CString(link)));
    // Moving a new file onto the path of the link would put a plain file in its place and leave
    // the real one old. The link has to stay and the file behind it has to change, which is why
    // both names are read at the end.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    struct stat info{};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Package::Read(link).members, Package::Read(real).members);
}

TEST_F(PackageTest, TheExportCacheFolderComesBackWithItsPackage)
{
    TempDir cacheRoot;
    // The root is shared by the whole process; the test points it at a folder of its own, so no
    // cache is made among the user's files.
    CacheFolder::SetRoot(CString(cacheRoot.Path()));
    const struct
    {
        const char* name;
        bool withCache;
    } cases[] = {{"a document with a cache", true}, {"a document without one", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DornelDoc doc;
        BuildPackageDocument(doc, 1, QStringLiteral("cache"));
        doc.SetQuiet(true);
        CString folder;
        if (c.withCache)
            folder = doc.UseExportCache().GetFolder();
        const QString path = File("cache.tsy");
        ASSERT_TRUE(doc.SavePackageFile(CString(path)));

        DornelDoc opened;
        opened.SetQuiet(true);
        ASSERT_TRUE(opened.OpenPackage(CString(path)));
        // The second row is the control: a document that used no cache must not gain one by being
        // saved and opened. It writes over the same file, so nothing of the first row can help it.
        ASSERT_EQ(opened.GetExportCache() != nullptr, c.withCache);
        if (c.withCache)
            EXPECT_EQ(opened.GetExportCache()->GetFolder(), folder);
    }
    CacheFolder::SetRoot(CString());
}

TEST(ExportCachePath, OnlyAFolderInsideTheCacheRootIsKept)
{
    // A stored path is accepted only as a direct child of the root: root/site-1 is kept, while a
    // deeper folder, a way out through "..", the root itself, a relative path and an empty one all
    // come back empty.
    const QString root = DornelDoc::GetExportCacheRoot().ToQString();
    const struct
    {
        QString stored;
        bool kept;
    } cases[] = {
        {root + QStringLiteral("/site-1"), true},
        {root + QStringLiteral("/site-1/deeper"), false},
        {root + QStringLiteral("/../elsewhere"), false},
        {root, false},
        {QStringLiteral("/home/user/Documents"), false},
        {QStringLiteral("relative/site"), false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!DornelDoc::CheckExportCachePath(CString(c.stored)).IsEmpty(), c.kept) << c.stored.toStdString();
}

} // namespace

// --- bad packages are refused with their message and change nothing

namespace {

using Members = std::vector<std::pair<QString, QByteArray>>;

// Turns a package into an ordered list of names and bytes that a test can edit and hand to
// WriteZip. The order is kept, so a changed package differs from the good one only where it was
// edited.
Members ReadMembers(const QString& path)
{
    const Package package = Package::Read(path);
    Members members;
    for (const QString& name : package.members)
        members.emplace_back(name, package.bytes.at(name));
    return members;
}

// A zip written member by member with libzip itself, so that names our
// archive class refuses to write can be made.
QByteArray WriteZip(const Members& members)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Closing the archive gives up its hold on the buffer. This extra reference keeps the buffer
    // alive so that the finished zip can be read out of it, and the zip_source_free at the end
    // releases it.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : members) {
        // The last argument tells libzip not to free the bytes. They are not copied either and are
        // read when the archive is closed, so they must live until then; the caller's list sees to
        // that.
        zip_source_t* data = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        zip_file_add(archive, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
    }
    // The archive is put together here, not while the members are added. Reading the buffer before
    // this call would give no zip.
    zip_close(archive);
    QByteArray out;
    zip_source_open(buffer);
    // The length is found by going to the end and asking for the position, then the source is
    // wound back so that the read starts at the first byte.
    zip_source_seek(buffer, 0, SEEK_END);
    out.resize(qsizetype(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, out.data(), zip_uint64_t(out.size()));
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

QByteArray Replaced(const QByteArray& text, const QByteArray& from, const QByteArray& to)
{
    QByteArray copy = text;
    return copy.replace(from, to);
}

// Works on its own copy: the named fork is parsed, changed by the callback and written again,
// while the other members keep their bytes. If no member has that name, the list comes back
// unchanged and the callback is not called.
Members WithFork(Members members, const QString& name, const std::function<void(VCClassProperty&)>& edit)
{
    for (auto& [member, bytes] : members)
        if (member == name + QStringLiteral(".xml")) {
            VCClassProperty root;
            VCPropertyXml::Read(bytes, root);
            edit(root);
            bytes = VCPropertyXml::Write(root);
        }
    return members;
}

Members Without(Members members, const QString& name)
{
    std::erase_if(members, [&](const auto& m) { return m.first == name; });
    return members;
}

// The first local header's sizes claim far more than the member holds.
QByteArray WithDeclaredSize(QByteArray zip, quint32 size)
{
    // Goes through the records of the central directory, each of which starts with this signature
    // and holds the unpacked size 24 bytes in, in little-endian order. All members get the false
    // size.
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
        qToLittleEndian(size, zip.data() + at + 24);
    // The local headers have the same field 22 bytes in. Both places are changed so that directory
    // and headers agree, and the claim cannot be refused merely because the two contradict each
    // other.
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
        qToLittleEndian(size, zip.data() + at + 22);
    return zip;
}

} // namespace

TEST_F(PackageTest, BadPackagesAreRefusedAndTheOpenDocumentStaysAsItWas)
{
    const QString good = File("good.tsy");
    SavePackageDocument(good, 2, QStringLiteral("good"));
    const QByteArray goodBytes = ReadAll(good);
    const Members members = ReadMembers(good);
    QByteArray flipped = goodBytes;
    {
        // A byte of the document fork's compressed data.
        const qsizetype header = flipped.indexOf("document.xml") + 12;
        // The first "document.xml" in the file is the name in the first local header, and adding
        // its 12 characters gives the end of the name. Forty bytes further on lies packed data.
        // XOR with a value other than zero is sure to change the byte.
        flipped[header + 40] = char(flipped[header + 40] ^ 0x55);
    }
    // 314572800 equal bytes, which pack down to a tiny part of their size. This tests the ratio of
    // packed to unpacked, while the case before it tests a false claim about the size.
    QByteArray bomb(300 * 1024 * 1024, ' ');

    // Opening and prompting are separate results: a package may be refused with a prompt, open
    // without one, or open and still warn, as the row with the object count does.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool opens;
        UINT prompt;       // 0: none
        bool reportsError; // through the archive's own message
    };
    const Case cases[] = {
        {"truncated to a quarter", goodBytes.left(goodBytes.size() / 4), false, 61697, false},
        {"truncated to a half", goodBytes.left(goodBytes.size() / 2), false, 61697, false},
        {"truncated by ten bytes", goodBytes.left(goodBytes.size() - 10), false, 61697, false},
        {"a flipped byte under the CRC", flipped, false, 2081, false},
        {"no document fork", WriteZip(Without(members, QStringLiteral("document.xml"))), false, 2083, false},
        {"no document model", [&] {
             // Saving works without a model, so the package comes from the normal save and lacks
             // nothing else. The lambda is called on the spot and yields the bytes for this row.
             DornelDoc modelless;
             modelless.SetDocModel(std::unique_ptr<DocModel>());
             modelless.SetQuiet(true);
             EXPECT_TRUE(modelless.SavePackageFile(CString(File("modelless.tsy"))));
             return ReadAll(File("modelless.tsy"));
         }(),
         false, 2083, false},
        {"another product's signature",
         WriteZip(WithFork(members, QStringLiteral("summary"),
                           [](VCClassProperty& root) {
                               // Both the product and the list of compatible products are changed,
                               // so that neither of them still names the right one.
                               IClassProperty* signature = root.FindChild(u"DocumentSignature");
                               signature->SetValue(u"ProductId", CVariant(CString(u"Other Writer")));
                               signature->SetValue(u"CompatibleProductIds", CVariant(CString(u"Other Writer")));
                           })),
         false, 2083, false},
        {"a summary that is no property tree",
         [&] {
             Members m = members;
             for (auto& [name, bytes] : m)
                 if (name == QStringLiteral("summary.xml"))
                     bytes = "<value key=\"AppName\" type=\"string\">Tessary</value> trailing";
             return WriteZip(m);
         }(),
         false, 61697, false},
        {"a member climbing out", WriteZip([&] {
             // Names that point outside the package do not stop it from opening, since no fork has
             // them. The check at the end of the loop looks for a file written outside the folder.
             Members m = members;
             m.emplace_back(QStringLiteral("../../evil.xml"), QByteArray("<x/>"));
             m.emplace_back(QStringLiteral("/abs.xml"), QByteArray("<x/>"));
             return m;
         }()),
         true, 0, false},
        // Refused from the directory, before the load starts.
        {"a member that claims 4 GB", WithDeclaredSize(WriteZip(members), 0xFFFFFF00u), false, 61697, false},
        {"a ratio bomb", [&] {
             // Put back at the front, where a good package has this fork, so that the size is the
             // only thing unusual about it.
             Members m = Without(members, QStringLiteral("document.xml"));
             m.emplace(m.begin(), QStringLiteral("document.xml"), bomb);
             return WriteZip(m);
         }(),
         false, 61697, false},
        // Its header is whole, so only the pixels, decoded beside the rest
        // of the open, fail.
        {"a thumbnail whose pixels do not decode",
         WriteZip(WithFork(members, QStringLiteral("summary"),
                           [](VCClassProperty& root) {
                               QImage image(64, 48, QImage::Format_RGB32);
                               image.fill(Qt::darkCyan);
                               QByteArray png;
                               QBuffer buffer(&png);
                               buffer.open(QIODevice::WriteOnly);
                               image.save(&buffer, "PNG");
                               // IDAT is the type of the chunk with the pixels. Cutting 12 bytes
                               // after the start of that word leaves the type and 8 bytes of data,
                               // so width, height and format can be read but the pixels cannot.
                               png.truncate(png.indexOf("IDAT") + 12);
                               root.SetValue(u"Thumbnail", CVariant(CString(QString::fromLatin1(png.toBase64()))));
                           })),
         false, 2083, false},
        {"a corrupt preview",
         [&] {
             // The preview is not needed to open a site: a damaged one is passed over without a
             // prompt, unlike the damaged thumbnail in the summary.
             Members m = members;
             for (auto& [name, bytes] : m)
                 if (name == QStringLiteral("preview.jpg"))
                     bytes = QByteArray("\xFF\xD8 not a picture");
             return WriteZip(m);
         }(),
         true, 0, false},
        {"fewer objects than the summary counted",
         WriteZip(WithFork(members, QStringLiteral("summary"),
                           [](VCClassProperty& root) {
                               // Far more objects than two pages hold. The site opens all the
                               // same, and the warning has to name the number from the summary,
                               // which is checked at the end of the loop.
                               root.FindChild(u"DNSummary")->SetValue(u"ObjectCount", CVariant(int(2336)));
                           })),
         true, 2334, false},
        {"an unregistered class", [&] {
             // The text stays well formed and only the class name is unknown, so the failure comes
             // from making the object and not from parsing.
             Members m = members;
             for (auto& [name, bytes] : m)
                 if (name == QStringLiteral("spreads.xml"))
                     bytes = Replaced(bytes, "class=\"Spread\"", "class=\"NoSuchSpread\"");
             return WriteZip(m);
         }(),
         false, 2083, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = File("bad.tsy");
        WriteAll(path, c.bytes);
        DornelDoc mine;
        BuildPackageDocument(mine, 1, QStringLiteral("mine"));
        // With a path and a dump of its own, the document shows whether a refused file had any
        // effect. It is built anew for each row, so the rows that do open cannot influence the
        // next ones.
        mine.SetPathName(CString(u"/home/user/mine.tsy"), false);
        const std::string before = Dump(mine);
        prompts.ids.clear();
        prompts.texts.clear();
        reported.clear();
        EXPECT_EQ(mine.OpenPackage(CString(path)), c.opens);
        // Exactly one prompt is expected, so a failure reported by several layers at once would be
        // caught as well. The ASSERT on the count protects the index that follows.
        if (c.prompt != 0) {
            ASSERT_EQ(prompts.ids.size(), 1u) << reported.join(u'|').toStdString();
            EXPECT_EQ(prompts.ids[0], c.prompt) << prompts.texts[0].toStdString();
        } else {
            EXPECT_TRUE(prompts.ids.empty()) << prompts.texts.join(u'|').toStdString();
        }
        EXPECT_EQ(!reported.isEmpty(), c.reportsError) << reported.join(u'|').toStdString();
        if (!c.opens) {
            EXPECT_EQ(mine.GetPathName(), CString(u"/home/user/mine.tsy"));
            EXPECT_EQ(Dump(mine), before) << "a refused file changes nothing";
        }
        if (c.prompt == 2334)
            EXPECT_TRUE(prompts.texts[0].contains(QStringLiteral("had 2336 objects, but only"))) << prompts.texts[0].toStdString();
        EXPECT_FALSE(QFile::exists(dir.Path() + QStringLiteral("/../../evil.xml")));
    }
}

namespace {

// Gives prepared answers to the offer to unpack a package, and counts what it was asked. It
// registers itself like RecordedPrompts, with the same limit of one at a time, because its
// destructor clears the slot whoever holds it.
class AnsweredExtraction : public IPackageExtraction
{
public:
    AnsweredExtraction(bool yes, QString folder) : m_bYes(yes), m_strFolder(std::move(folder)) { Set(this); }
    ~AnsweredExtraction() override { Set(nullptr); }
    bool OfferExtraction(const CString&) override
    {
        ++offers;
        return m_bYes;
    }
    CString ChooseFolder(const CString& title, const CString&) override
    {
        // The title is kept so that a test can check both the text and that the folder was asked
        // for once.
        titles << title.ToQString();
        return CString(m_strFolder);
    }
    int offers = 0;
    QStringList titles;

private:
    bool m_bYes;
    QString m_strFolder;
};

} // namespace

TEST_F(PackageTest, APackageOffersExtractionIntoAFolderOfItsName)
{
    const QString path = File("Harbour site.tsy");
    {
        DornelDoc doc;
        BuildPackageDocument(doc, 1, QStringLiteral("p"));
        doc.SetQuiet(true);
        // The package flag and save mode 1 are set together. Extraction has to undo both, whereas
        // declining has to leave both as they are.
        doc.GetKeyValues().m_bPackage = true;
        doc.SetSaveMode(1);
        ASSERT_TRUE(doc.SavePackageFile(CString(path)));
    }
    {
        // Lives in a block of its own so that it is gone before the accepting one is made. Were it
        // to end later, its destructor would take the other one's registration away.
        AnsweredExtraction declined(false, QString());
        DornelDoc opened;
        ASSERT_TRUE(opened.OpenPackage(CString(path)));
        EXPECT_EQ(declined.offers, 1);
        EXPECT_TRUE(opened.GetKeyValues().m_bPackage) << "declining leaves the document a package";
        EXPECT_EQ(opened.GetSaveMode(), 1);
    }
    const QString chosen = File("chosen");
    ASSERT_TRUE(QDir().mkpath(chosen));
    AnsweredExtraction accepted(true, chosen);
    DornelDoc opened;
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    EXPECT_EQ(accepted.titles, QStringList{QStringLiteral("Select folder to extract linked images into")});
    EXPECT_FALSE(opened.GetKeyValues().m_bPackage);
    EXPECT_EQ(opened.GetSaveMode(), 0);
    // The files do not go straight into the chosen folder but into a new one inside it, named
    // after the package with its ending.
    EXPECT_TRUE(QFileInfo(chosen + QStringLiteral("/Harbour site.tsy")).isDir());
}

// The document stores the formats its tables use, once by GUID, and reading
// puts them in the list of the document that opens it.
TEST_F(PackageTest, TheFormatsTablesUseComeBackInTheOpenedDocumentsList)
{
    DocumentFixture fixture;
    MakeRich(fixture);
    DornelDoc& doc = fixture.GetDocument();
    auto* layer = dynamic_cast<Layer*>(fixture.Find(u"A")->GetParent());
    ASSERT_NE(layer, nullptr);

    const VorelGDI::CFillSolid red(0xff0000);
    Table::TableFormat custom(CString(u"Custom"));
    custom.SetProtected(true);
    custom.SetHeaderFooterRows(1, 0);
    Table::CellFormat head(CString(u"Head"));
    head.SetBrushFill(&red);
    custom.SetCellFormat(Table::Designation::Header, head);
    Table::TableFormat unused(CString(u"Unused"));
    // In the document's list but used by no table. It must not be written, which shows that the
    // file takes its formats from the tables and not from the list.
    doc.GetTableFormats()->Save(unused);
    // Two tables with the format, one without any.
    const Table::TableFormat* const uses[] = {&custom, &custom, nullptr};
    for (const Table::TableFormat* format : uses) {
        auto* table = new TableObject;
        table->SetSize(CSize(144000, 72000));
        table->InitTable(&doc, 2, 2, false);
        table->SetTableFormat(format, true);
        layer->AddObject(table, true);
    }
    const QString path = File("formats.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));
    const QByteArray xml = Package::Read(path).bytes.at(QStringLiteral("document.xml"));
    const QByteArray guid = custom.GetGuid().ToQString().toUtf8();
    // Two tables use the format and the fork still holds its GUID a single time. Counting the raw
    // text finds a second copy that the opened list would not reveal.
    EXPECT_EQ(xml.count(guid), 1);
    EXPECT_FALSE(xml.contains(unused.GetGuid().ToQString().toUtf8()));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    const Table::TableFormat* read = opened.GetTableFormats()->GetByGuid(custom.GetGuid());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), CString(u"Custom"));
    EXPECT_TRUE(read->IsProtected());
    EXPECT_EQ(read->GetHeaderRows(), 1);
    EXPECT_NE(opened.GetTableFormats()->GetByGuid(CString(u"{5B2E6C0A-8F41-4D3B-9C27-1A6E0B7D4F10}")), nullptr)
        << "a read document offers the built-in formats too";
    ASSERT_NE(read->GetCellFormat(Table::Designation::Header).GetBrushFill(), nullptr);
    EXPECT_EQ(opened.GetTableFormats()->GetByGuid(unused.GetGuid()), nullptr);
    // The tables kept their format too.
    TableFormatVisitor used;
    // Collects the formats from the tables themselves, so this checks their links and not only the
    // list. Two tables with the same format count as one, and the table without a format adds
    // nothing.
    used.VisitDocument(&opened);
    ASSERT_EQ(used.GetFormats().GetCount(), 1);
    EXPECT_TRUE(used.GetFormats().GetAt(0)->MatchesGuid(custom.GetGuid()));
}

// The forks of one load share one item budget, whether they are read one
// after another or at the same time (long ones in parts): a package that
// needs exactly the budget opens, one item more is refused, and the refusal
// leaves the open document as it was.
TEST_F(PackageTest, TheForksOfALoadShareOneItemBudget)
{
    const QString path = File("budget.tsy");
    // The pages make the page fork long enough to be read in parts, and the items of all those
    // parts must still be taken from the one budget.
    SavePackageDocument(path, 120, QStringLiteral("budget"));
    qint64 total = 0;
    qint64 largest = 0;
    for (const auto& [member, bytes] : ReadMembers(path)) {
        if (!member.endsWith(QStringLiteral(".xml")) || member.contains(u'/'))
            continue;
        VCClassProperty root;
        // Read lowers this number by the items it uses, so the difference from the start is the
        // cost of the fork. The start is so high that it cannot run out. Members that are not XML
        // or lie in a folder are not counted.
        qint64 items = std::numeric_limits<qint64>::max() / 2;
        const qint64 before = items;
        VCPropertyXml::Read(bytes, root, items);
        total += before - items;
        largest = std::max(largest, before - items);
    }
    ASSERT_GT(largest, 0);
    // One item short is then short for the forks together, not for any alone.
    ASSERT_LT(largest, total - 1);

    // The limit is static and would hold for later tests too. A destructor puts it back even when
    // an ASSERT leaves the test early.
    struct Restore
    {
        ~Restore() { DornelDoc::SetMaxLoadItems(VCClassPropertySession::kDefaultMaxItems); }
    } restore;
    // Tests both sides of the limit. With forks of 700 and 300 items the total is 1000: a budget
    // of 1000 opens the file, and 999 refuses it although each fork alone would fit.
    for (const qint64 budget : {total, total - 1}) {
        SCOPED_TRACE(budget);
        DornelDoc::SetMaxLoadItems(budget);
        DornelDoc mine;
        BuildPackageDocument(mine, 1, QStringLiteral("mine"));
        mine.SetPathName(CString(u"/home/user/mine.tsy"), false);
        const std::string before = Dump(mine);
        EXPECT_EQ(mine.OpenPackage(CString(path)), budget == total);
        if (budget != total) {
            EXPECT_EQ(mine.GetPathName(), CString(u"/home/user/mine.tsy"));
            EXPECT_EQ(Dump(mine), before);
        }
    }
}

namespace {

// The document's palette is its own: a colour taken out and one added come
// back with the site, whatever the program's palette holds.
TEST_F(PackageTest, ThePaletteComesBackWithItsPackage)
{
    DornelDoc doc;
    BuildPackageDocument(doc, 1, QStringLiteral("palette"));
    doc.SetQuiet(true);
    DocFillTableSolid* palette = doc.GetColourTable();
    // Ensures that a colour from the original palette is still there after one is taken out, so
    // that old and new entries are both compared.
    ASSERT_GE(palette->GetCount(), 2);
    palette->RemoveAt(0);
    palette->Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x123457u, CString(u"Mine"))));
    const int count = palette->GetCount();
    const QString path = File("palette.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    DocFillTableSolid* read = opened.GetColourTable();
    ASSERT_EQ(read->GetCount(), count);
    // As one colour went and one came, the count alone could match that of an untouched palette.
    // Comparing each entry by value finds a wrong colour and a changed order.
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(*read->GetFill(i) == *palette->GetFill(i)) << "entry " << i;
}

} // namespace
