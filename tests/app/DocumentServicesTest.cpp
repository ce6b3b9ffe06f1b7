/*
 * Runs the document's services one at a time and compares what each answers with an expected text.
 * Rows() holds the cases: each has a function that works on an open document and packs its results
 * into a string, and some name a hint that must be sent. The first test gives every row a fresh
 * ViewHarness, so changes to one document do not reach the next row; application settings and the
 * recent file list are shared, and the rows that change them tidy up themselves. The second test
 * replaces an object with a picture and follows it through undo and redo.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <string>
#include <vector>

#include "TextFrames.h"
#include "document/IDornelDocListener.h"
#include "document/gallery/CExportCache.h"
#include "merge/CVDB_MM_Provider.h"
#include "model/Layer.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CDocManager.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/CVGlyphToCString.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/view/ViewHarness.h"

namespace {

// An application setting put back as it was when the test is done.
class KeptSetting
{
public:
    // The value is read on construction and written back by the destructor. A row's return
    // expression is evaluated before its locals go, so it still sees the changed setting.
    explicit KeptSetting(const char16_t* name) : m_name(name) { GetAppAttributes()->Get(m_name, m_value); }
    ~KeptSetting() { GetAppAttributes()->Set(m_name, m_value); }
    static int Get(const char16_t* name)
    {
        // Starts at -1, so a setting that could not be read does not pass for a stored 0.
        int value = -1;
        GetAppAttributes()->Get(CString(name), value);
        return value;
    }

private:
    CString m_name;
    int m_value = 0;
};

// A data source of two records, merged.
std::unique_ptr<Story::CMailMergeProvider> TwoPeople(TempDir& dir)
{
    // The first line names the fields and the other two are the records, numbered from 0: Ann is
    // record 0 and Bob record 1. The source is handed over standing on Ann.
    const QString path = dir.File(QStringLiteral("people.vdb"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"Name\",\"City\"\r\n\"Ann\",\"Oslo\"\r\n\"Bob\",\"Rome\"\r\n");
    file.close();
    auto source = std::make_unique<CVDB_MM_Provider>(CString(path));
    EXPECT_TRUE(source->Open());
    source->EnableMerge();
    EXPECT_TRUE(source->MoveToRecord(0));
    return source;
}

// A listener that is in the middle of a drag.
struct BusyListener : IDornelDocListener
{
    void OnDocumentUpdate(CView*, LONG, CObject*) override {}
    // A single listener answering false is enough to make the document's views count as busy.
    bool IsIdle() const override { return false; }
};

struct Row
{
    // Shown in the trace when the row fails.
    const char* name;
    // Runs the operation and says what came of it.
    std::function<std::string(ViewHarness&)> run;
    // Must equal the returned text exactly, including spaces at the end.
    std::string expected;
    // The hint the operation sends (-1: none is looked for).
    LONG hint = -1;
};

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

const std::vector<Row>& Rows()
{
    // Built on the first call and kept, so the returned reference stays valid. The functions
    // capture nothing and get their harness when they run.
    static const std::vector<Row> rows = {
        {"GetSpreadId of a master, a page and a spread outside both",
         [](ViewHarness& h) {
             DornelDoc& doc = h.Document();
             doc.SetPathName(CString(u"/sites/club.tsy"), false);
             // Made for this document but never added to it, so its id is empty, whatever index it
             // was given. The other two are the path, the index and "_m" for a master or "_s" for
             // a page.
             Spread outside(&doc, 7);
             return Text(doc.GetSpreadId(doc.GetMasterSpread(1))) + " " + Text(doc.GetSpreadId(doc.GetSpread(2))) +
                    " [" + Text(doc.GetSpreadId(&outside)) + "]";
         },
         "/sites/club.tsy_1_m /sites/club.tsy_2_s []"},
        {"AddToRecentFiles moves the document's entry to the top",
         [](ViewHarness& h) {
             // The list belongs to the application, so it is emptied before and after.
             CDocManager::ClearRecentFiles();
             h.Document().SetPathName(CString(u"/sites/b.tsy"), false);
             // Each addition goes to the top, which leaves a, b, c. Adding the document's b again
             // moves it up without a second entry: b, a, c.
             for (const char16_t* path : {u"/sites/c.tsy", u"/sites/b.tsy", u"/sites/a.tsy"})
                 CDocManager::AddToRecentFileList(CString(path));
             h.Document().AddToRecentFiles();
             std::string list;
             for (const CString& path : CDocManager::GetRecentFiles())
                 list += Text(path) + " ";
             CDocManager::ClearRecentFiles();
             return list;
         },
         "/sites/b.tsy /sites/a.tsy /sites/c.tsy "},
        {"SetSnappingDistance writes the application's setting",
         [](ViewHarness& h) {
             KeptSetting kept(u"Snapping Distance");
             h.Document().SetSnappingDistance(9);
             // The first number is the document's answer and the second comes straight from the
             // application's settings, so a value kept only in the document would fail.
             return std::to_string(h.Document().GetSnappingDistance()) + " " +
                    std::to_string(KeptSetting::Get(u"Snapping Distance"));
         },
         "9 9"},
        {"SetNudgeDistance writes the application's setting",
         [](ViewHarness& h) {
             KeptSetting kept(u"Nudge Distance");
             h.Document().SetNudgeDistance(400);
             return std::to_string(h.Document().GetNudgeDistance()) + " " +
                    std::to_string(KeptSetting::Get(u"Nudge Distance"));
         },
         "400 400"},
        {"TextSizesInPoints and LineWidthsInPoints read what SetUnits wrote",
         [](ViewHarness& h) {
             DornelDoc& doc = h.Document();
             // Each bool prints as 1 or 0. "10" means text sizes in points and line widths not;
             // SetUnits is then given false and true, which turns it into "01".
             const std::string before = std::to_string(doc.TextSizesInPoints()) + std::to_string(doc.LineWidthsInPoints());
             doc.SetUnits(doc.GetDefaultUnits(), false, true);
             return before + " " + std::to_string(doc.TextSizesInPoints()) + std::to_string(doc.LineWidthsInPoints());
         },
         "10 01", 20},
        {"the effect resolutions: the document's own, the fallbacks for none",
         [](ViewHarness& h) {
             DornelDoc& doc = h.Document();
             // Writes the same value to both attributes and reads both answers back. With 600
             // stored both give 600; with 0 stored they fall back to 96 for the screen and 150 for
             // print.
             const auto store = [&](int dpi) {
                 for (const char16_t* key : {u"Effect Screen DPI", u"Effect Print DPI"}) {
                     // The second call finds the attributes already there, so registering is done
                     // only when needed.
                     if (!doc.GetAttributes().IsRegistered(CString(key)))
                         doc.GetAttributes().Register(CString(key), 0);
                     doc.GetAttributes().Set(CString(key), dpi);
                 }
                 return std::to_string(doc.GetEffectScreenDpi()) + " " + std::to_string(doc.GetEffectPrintDpi());
             };
             // Kept in a variable because C++ does not fix the order in which the operands of +
             // are evaluated, and the 600 has to be stored before the 0.
             const std::string given = store(600);
             return given + " " + store(0);
         },
         "600 600 96 150"},
        {"SelectMergeRecord on record 2, then on -1, re-lays the merge fields",
         [](ViewHarness& h) {
             DornelDoc& doc = h.Document();
             TempDir dir;
             doc.SetMergeSource(TwoPeople(dir));
             Story::FixedMetricsFontProvider fonts;
             Frame* frame = AddTextFrame(doc, 0, CRect(20000, 20000, 200000, 60000), fonts);
             Story::CStory& story = *frame->GetStory(0);
             // The story gets a merge field for "Name" as its first glyph, so its text is the name
             // in the current record.
             story.Insert(0, {Story::CLogGlyphState(
                                 Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphMerge(CString(u"Name"))),
                                 Story::CGlyphAtts::GetDefault())});
             const auto shown = [&] { return Text(Story::CVGlyphToCString::GetText(story.begin(), story.GetLast())); };
             std::string out = shown();
             // Records count from 0, so 1 is the second one and the text changes from Ann to Bob.
             doc.SelectMergeRecord(1, true);
             out += " " + shown() + std::to_string(doc.GetMergeSource()->GetCurrentRecord());
             // Asks for a new layout without choosing a record: still Bob, still record 1.
             doc.SelectMergeRecord(-1, true);
             out += " " + shown() + std::to_string(doc.GetMergeSource()->GetCurrentRecord());
             doc.SelectMergeRecord(2, true); // past the last record: nothing
             out += " " + std::to_string(doc.GetMergeSource()->GetCurrentRecord());
             return out;
         },
         "Ann Bob1 Bob1 1", 0},
        {"StepMergeRecord moves within the records only",
         [](ViewHarness& h) {
             DornelDoc& doc = h.Document();
             TempDir dir;
             doc.SetMergeSource(TwoPeople(dir));
             // Starting on record 0, the steps go to 1 (done), 2 (refused), -1 (refused) and 0
             // (done), hence "1001". A refused step leaves the record where it was.
             std::string out = std::to_string(doc.StepMergeRecord(1, false));
             out += std::to_string(doc.StepMergeRecord(1, false));
             out += std::to_string(doc.StepMergeRecord(-2, false));
             out += std::to_string(doc.StepMergeRecord(-1, false));
             return out + " " + std::to_string(doc.GetMergeSource()->GetCurrentRecord());
         },
         "1001 0"},
        {"CacheExportImage and CacheExportImages hand the objects to the export cache",
         [](ViewHarness& h) {
             DocumentFixture& site = h.Site();
             DornelDoc& doc = h.Document();
             Spread* page = doc.GetSpread(0);
             // A is queued with its page and prints as "Ap". B and E are queued as a selection,
             // without that page, and print no "p". The order of the queue is checked as well.
             doc.CacheExportImage(site.Find(u"A"), page, true);
             doc.CacheExportImages(site.Select({u"B", u"E"}));
             std::string out;
             for (const CExportCache::Pending& pending : doc.GetExportCache()->GetPending())
                 out += Text(static_cast<DrawObject*>(pending.object)->GetLabel()) + (pending.spread == page ? "p " : " ");
             return out;
         },
         "Ap B E "},
        {"ResetTempExport without a changed linked file changes nothing",
         [](ViewHarness& h) { return std::to_string(h.Document().ResetTempExport()); }, "0"},
        {"AreViewsIdle asks every listener",
         [](ViewHarness& h) {
             DornelDoc& doc = h.Document();
             // Idle with only the harness's own view open, so the change to 0 comes from the
             // listener added next.
             std::string out = std::to_string(doc.AreViewsIdle());
             BusyListener busy;
             doc.AddListener(&busy);
             out += std::to_string(doc.AreViewsIdle());
             // The listener lives on the stack and has to be taken off the document before it
             // goes.
             doc.RemoveListener(&busy);
             return out;
         },
         "10"},
        {"GetPageNameList in page order and from the site tree",
         [](ViewHarness& h) {
             DornelDoc& doc = h.Document();
             std::vector<CString> names;
             std::vector<int> depths;
             // Holds the two vectors by reference, so each call prints what the latest
             // GetPageNameList put there. A name and its depth share an index.
             const auto list = [&] {
                 std::string out;
                 for (size_t i = 0; i < names.size(); ++i)
                     out += Text(names[i]) + ":" + std::to_string(depths[i]) + " ";
                 return out;
             };
             // The home page, the third page under it, and the second after it.
             WebSiteProperties* site = doc.GetWebSiteProperties();
             WebTree* nodes[3] = {};
             for (int i = 0; i < 3; ++i) {
                 WebPageProperties* properties = doc.GetSpread(i)->GetPageProperties();
                 properties->SetPageName(CString(u"P") + CString(QString::number(i)));
                 properties->SetFileName(CString(u"file") + CString(QString::number(i)) + CString(u".html"));
                 auto* node = new WebSiteDocPage;
                 node->SetPageProperties(properties);
                 nodes[i] = node;
             }
             site->AddNode(nodes[0], nullptr, false, false);
             site->AddNode(nodes[2], nodes[0], true, true);
             // P1 goes in beside the home page, not under it. P2 is the home page's child and is
             // listed before P1, which gives P0:0 P2:1 P1:0.
             site->AddNode(nodes[1], nodes[0], false, false);
             // With false the pages come in document order, all at depth 0, whatever the tree
             // looks like.
             doc.GetPageNameList(names, depths, false);
             std::string out = list() + "| ";
             doc.GetPageNameList(names, depths, true);
             out += list() + "| ";
             const CString fileNames(u"Web UI Show Pages As Filenames");
             if (!GetAppAttributes()->IsRegistered(fileNames))
                 GetAppAttributes()->Register(fileNames, false);
             // Same tree order and depths as before, but the file names replace the page names,
             // without ".html".
             GetAppAttributes()->Set(fileNames, true);
             doc.GetPageNameList(names, depths, true);
             // Set back before the row returns, as the setting outlives this document.
             GetAppAttributes()->Set(fileNames, false);
             return out + list();
         },
         "P0:0 P1:0 P2:0 | P0:0 P2:1 P1:0 | file0:0 file2:1 file1:0 "},
    };
    return rows;
}

} // namespace

// Each service of the document: what it answers, the setting it writes and
// the hint it sends, with the page view open.
TEST(DocumentServices, EachOperationAnswersWritesAndHintsAsItShould)
{
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        ViewHarness harness;
        // Drops the hints sent while the harness was being set up, so those counted below come
        // from the row alone.
        harness.Hints().Clear();
        EXPECT_EQ(row.run(harness), row.expected);
        // 0 is a real hint, expected by the SelectMergeRecord row, so only negative values mean
        // none.
        if (row.hint >= 0) {
            EXPECT_GT(harness.Hints().Count(row.hint), 0) << "hint " << row.hint;
        }
    }
}

// The frame takes the object's place and box in one undo step, which gives
// the object back.
TEST(DocumentServices, ReplaceWithPictureIsOneUndoStep)
{
    ViewHarness harness;
    DornelDoc& doc = harness.Document();
    DrawObject* b = harness.Site().Find(u"B");
    // The object's place, box and the dump are taken first, because the replacement takes it out
    // of that place.
    Tree* parent = b->GetParent();
    Tree* previous = b->GetPreviousSibling();
    const CRect box = b->GetWorldBBox();
    const std::string before = DocumentDump::DumpDocument(doc);
    const int steps = doc.GetCmdStack()->UndoSize();

    DrawObject* picture = doc.ReplaceWithPicture(b);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(dynamic_cast<PictureObject*>(picture), nullptr);
    EXPECT_EQ(picture->GetParent(), parent);
    // The same previous sibling under the same parent means the picture also keeps the object's
    // position in the order.
    EXPECT_EQ(picture->GetPreviousSibling(), previous);
    EXPECT_EQ(picture->GetWorldBBox(), box);
    EXPECT_EQ(harness.Site().Find(u"B"), picture) << "the frame takes the name too";
    // Exactly one more step: a removal and an insertion recorded separately would add two.
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), steps + 1);
    const std::string after = DocumentDump::DumpDocument(doc);
    // The dumps from either side of the replacement are the states that undo and redo are compared
    // with.
    DocumentDump::ExpectUndoRedo(doc, before, after);
}
