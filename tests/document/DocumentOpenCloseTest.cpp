/*
 * Follows a document through opening, starting anew, idle work and closing. TestFileDoc supplies
 * the file form, while recorders and scripted dialogs capture what the document says and asks, so
 * the tests can check the order of events as well as the end state. Idle tests run on ModelClock,
 * which they set, advance by hand and reset at the end because it is shared. Closing is driven
 * through the document template and a list of pretend frames.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

#include "DocumentFileTestSupport.h"
#include "document/MultiDocTemplate.h"
#include "model/Layer.h"
#include "model/ModelClock.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/DialogResults.h"
#include "model/docmodel/PagesHint.h"
#include "platform/common/VCAttributesMgr.h"
#include "support/PreviewRecorder.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "platform/ui/CFrameWnd.h"

namespace {

// The two hints that mark a completed open. Failed opens are recognised by their absence.
constexpr LONG kHintLoadDone = 80;
constexpr LONG kHintReloaded = 15;

int Count(const std::vector<LONG>& hints, LONG hint)
{
    return static_cast<int>(std::count(hints.begin(), hints.end(), hint));
}

TEST(DocumentOpen, ReadsTheFileSetsItUpAndHoldsIt)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("site.tsy"));
    ASSERT_TRUE(TestFileDoc::WriteFile(path, QStringLiteral("t"), QStringLiteral("hello")));
    RecordedPrompts prompts;
    TestFileDoc document;
    // Attached before the open so that it hears the set-up from the first hint.
    OpeningHintRecorder hints(document);

    ASSERT_TRUE(document.OnOpenDocument(CString(path)));
    EXPECT_EQ(document.value, QStringLiteral("hello"));
    EXPECT_EQ(document.GetPathName().ToQString(), path);
    EXPECT_EQ(document.GetLastSavedPath().ToQString(), path);
    EXPECT_TRUE(document.IsContentReady());
    EXPECT_FALSE(document.IsOpening());
    EXPECT_TRUE(document.GetFileLock().IsLocked());
    EXPECT_NE(document.GetFileTime(), 0);
    // The set-up after reading tells the views while the document is opening.
    for (const OpeningHintRecorder::Heard& heard : hints.heard)
        EXPECT_TRUE(heard.opening) << heard.hint;
    // These counts also give the loop above its meaning, since that loop would pass without a
    // single hint. The open ends with the general hint 1, after the two specific ones.
    EXPECT_EQ(Count(hints.Hints(), kHintLoadDone), 1);
    EXPECT_EQ(Count(hints.Hints(), kHintReloaded), 1);
    EXPECT_EQ(hints.Hints().back(), 1);
}

struct BadFile
{
    const char* name;
    QByteArray bytes;
};

class DocumentOpenFailure : public ::testing::TestWithParam<BadFile>
{
};

// A file the form cannot read leaves the document as it was: contents,
// path, the hold on its own file, and no reload hints.
TEST_P(DocumentOpenFailure, LeavesTheDocumentAsItWas)
{
    TempDir dir;
    const QString own = dir.File(QStringLiteral("own.tsy"));
    ASSERT_TRUE(TestFileDoc::WriteFile(own, QStringLiteral("t"), QStringLiteral("mine")));
    RecordedPrompts prompts;
    TestFileDoc document;
    ASSERT_TRUE(document.OnOpenDocument(CString(own)));
    // The value in memory now differs from the one in the file, so a silent reload of the
    // document's own file would show as well.
    document.value = QStringLiteral("edited");
    // Attached after the good open, whose hints would otherwise be counted against the bad one.
    OpeningHintRecorder hints(document);

    const QString bad = dir.File(QStringLiteral("bad.tsy"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes);
    file.close();

    EXPECT_FALSE(document.OnOpenDocument(CString(bad)));
    EXPECT_EQ(document.value, QStringLiteral("edited"));
    EXPECT_EQ(document.GetPathName().ToQString(), own);
    EXPECT_TRUE(document.GetFileLock().IsLocked());
    // Being locked is not enough: a failed open that moved the lock to the bad file would still
    // pass the check before this one.
    EXPECT_EQ(document.GetFileLock().GetPath().ToQString(), own);
    // The count runs from the document's construction, so neither the good open nor the bad one
    // may have called DeleteContents.
    EXPECT_EQ(document.deletes, 0);
    EXPECT_EQ(Count(hints.Hints(), kHintLoadDone), 0);
    EXPECT_EQ(Count(hints.Hints(), kHintReloaded), 0);
}

// The first three make the XML reader report an error. The last is well-formed and fails because
// it has no testdoc element. The names become part of the test names, so they must be made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, DocumentOpenFailure,
                         ::testing::Values(BadFile{"Empty", QByteArray()}, BadFile{"Garbage", QByteArray("\x01\x02zz")},
                                           BadFile{"Truncated", QByteArray("<?xml version=\"1.0\"?><testdoc valu")},
                                           BadFile{"Foreign", QByteArray("<other/>")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentOpen, AFileThatIsNotThereFailsUntouched)
{
    TempDir dir;
    TestFileDoc document;
    document.value = QStringLiteral("kept");
    EXPECT_FALSE(document.OnOpenDocument(CString(dir.File(QStringLiteral("missing.tsy")))));
    EXPECT_EQ(document.value, QStringLiteral("kept"));
    // Kind 4 is the answer for a path where there is no file, and for an empty path too.
    EXPECT_EQ(DornelDoc::GetDocumentFileKind(CString(dir.File(QStringLiteral("missing.tsy")))), 4);
    EXPECT_EQ(DornelDoc::GetDocumentFileKind(CString()), 4);
}

// Adds a story whose text uses the given face, with the default attributes otherwise, so the face
// is all that the font check can react to.
void AddText(DornelDoc& document, const char16_t* face)
{
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, CString(face));
    document.GetStoryRoot()->NewStory()->SetText(u"Text", Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta));
}

struct FontCheckCase
{
    const char* name;
    int mode;
    bool quiet;
    bool skipChecks;
    bool asked;
};

class DocumentOpenFonts : public ::testing::TestWithParam<FontCheckCase>
{
};

// After a site opens, the faces its text uses that this machine lacks are
// shown once each; quiet opens, other modes and skipped checks show none.
TEST_P(DocumentOpenFonts, ReportsMissingTypefaces)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("site.tsy"));
    ASSERT_TRUE(TestFileDoc::WriteFile(path, QStringLiteral("t"), QStringLiteral("v")));
    RecordedPrompts prompts;
    ScriptedDocumentDialogs dialogs;
    TestFileDoc document;
    // The stories can be added before the open because this document's reader sets just the value
    // and the file kind and leaves the text alone.
    AddText(document, u"DejaVu Sans");
    AddText(document, u"Times New Roman");
    AddText(document, u"Tessary Nowhere Face");
    // The unknown face is used by two stories, yet the dialog must list it once.
    AddText(document, u"Tessary Nowhere Face");
    document.SetDocumentMode(GetParam().mode);
    document.SetQuiet(GetParam().quiet);
    document.SetSkipOpenChecks(GetParam().skipChecks);
    ASSERT_TRUE(document.OnOpenDocument(CString(path)));
    // The cases without a question all hold the same missing face, so the silence comes from the
    // mode or a flag and not from a lack of missing fonts.
    if (!GetParam().asked) {
        EXPECT_TRUE(dialogs.missingAsked.empty());
        return;
    }
    // Neither an installed face nor a common one the program draws with
    // its own (the default text's Times New Roman) is missing.
    ASSERT_EQ(dialogs.missingAsked.size(), 1u);
    const std::vector<QString>& missing = dialogs.missingAsked[0];
    EXPECT_EQ(missing, std::vector<QString>{QStringLiteral("Tessary Nowhere Face")});
}

INSTANTIATE_TEST_SUITE_P(Modes, DocumentOpenFonts,
                         ::testing::Values(FontCheckCase{"Site", 0, false, false, true},
                                           FontCheckCase{"Quiet", 0, true, false, false},
                                           FontCheckCase{"ThemeGraphic", 1, false, false, false},
                                           FontCheckCase{"SkippedChecks", 0, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentNew, StartsUntitledUnboundAndReady)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("site.tsy"));
    ASSERT_TRUE(TestFileDoc::WriteFile(path, QStringLiteral("t"), QStringLiteral("v")));
    TestFileDoc document;
    // A real file is opened first so that there is a path, a lock and a file time for
    // OnNewDocument to let go of.
    ASSERT_TRUE(document.OnOpenDocument(CString(path)));
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_TRUE(document.GetPathName().IsEmpty());
    EXPECT_TRUE(document.GetLastSavedPath().IsEmpty());
    EXPECT_FALSE(document.GetFileLock().IsLocked());
    EXPECT_EQ(document.GetFileKind(), 0);
    EXPECT_EQ(document.GetFileTime(), 0);
    EXPECT_TRUE(document.IsContentReady());
    EXPECT_FALSE(document.IsModified());
}

TEST(DocumentClose, AWizardSubDocumentClosesItsOwner)
{
    MultiDocTemplate docTemplate(101, RUNTIME_CLASS(TestFileDoc));
    TestFileDoc owner;
    owner.SetWizardDocument(std::make_unique<TestFileDoc>());
    TestFileDoc& sub = static_cast<TestFileDoc&>(*owner.GetWizardDocument());
    // Neither document may delete itself on closing: one lives on the stack and the other belongs
    // to its owner.
    owner.SetAutoDelete(false);
    sub.SetAutoDelete(false);
    docTemplate.AddDocument(&owner);
    docTemplate.AddDocument(&sub);
    sub.SetDocumentMode(4);

    sub.OnCloseDocument();
    // In mode 4 the close is passed to the owner, which leaves the template, while the
    // sub-document stays listed.
    EXPECT_EQ(docTemplate.GetDocuments(), std::vector<CDocument*>{&sub});

    sub.SetDocumentMode(0);
    // In mode 0 the sub-document closes for itself. The block is tried first, as a successful
    // close would leave nothing to test it on.
    sub.SetCloseBlocked(true);
    sub.OnCloseDocument();
    EXPECT_EQ(docTemplate.GetDocuments(), std::vector<CDocument*>{&sub});
    sub.SetCloseBlocked(false);
    sub.OnCloseDocument();
    EXPECT_TRUE(docTemplate.GetDocuments().empty());
}

struct Broadcast
{
    LONG hint;
    bool reachesViews;
};

class DocumentBroadcast : public ::testing::TestWithParam<Broadcast>
{
};

TEST_P(DocumentBroadcast, KeepsItsOwnHintsFromTheViews)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    OpeningHintRecorder hints(document);
    PagesHint pages(&document, false, 0, 1);
    // Hints 11 and 12 are sent with the page range they describe; the others go without an object.
    document.UpdateAllViews(nullptr, GetParam().hint, GetParam().hint == 11 || GetParam().hint == 12 ? &pages : nullptr);
    EXPECT_EQ(!hints.heard.empty(), GetParam().reachesViews);
}

// Hints 17 and 34 end in the document itself, and the remaining five go on to its listeners.
INSTANTIATE_TEST_SUITE_P(Hints, DocumentBroadcast,
                         ::testing::Values(Broadcast{17, false}, Broadcast{34, false}, Broadcast{11, true},
                                           Broadcast{12, true}, Broadcast{21, true}, Broadcast{1, true},
                                           Broadcast{80, true}),
                         [](const auto& info) { return "Hint" + std::to_string(info.param.hint); });

// A shape whose preview rebuilds are logged, on the spread's first layer.
RecordingPreviewShape* PlaceRecordingShape(PreviewLog& log, Spread* spread)
{
    auto* shape = new RecordingPreviewShape(log);
    spread->GetNextLayer()->AppendChild(shape);
    return shape;
}

// Stale previews are rebuilt one object a step: pages, then masters, then
// the pasteboard, each rebuilt object announced to the views; the step
// stops once all are made and starts again when one goes stale.
TEST(DocumentIdle, RebuildsStalePreviewsOneObjectAStepThenStops)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // A resolution chosen here explains the 120 in each log entry and shows that the rebuild takes
    // it from the document's attributes.
    document.GetAttributes().Register(CString(u"Effect Screen DPI"), 120);
    // Sets the clock explicitly, so that the delays below pass when the test advances it and not
    // by the speed of the machine.
    ModelClock::SetTime(ModelClock::Now());
    PreviewLog log;
    const auto place = [&log](Spread* spread) { return PlaceRecordingShape(log, spread); };
    ASSERT_GT(document.GetMasterSpreadCount(), 0);
    // Placed out of order: the walk's order is the spreads', not the placing's.
    RecordingPreviewShape* onPasteboard = place(document.GetSpecialSpread(0));
    RecordingPreviewShape* onMaster = place(document.GetMasterSpread(0));
    RecordingPreviewShape* onPage = place(document.GetSpread(0));
    ModelClock::Advance(1000);
    // Placing the shapes may have marked the document as changed. Clearing the flag now ties the
    // later check to the rebuilding alone.
    document.SetModifiedFlag(false);
    OpeningHintRecorder hints(document);

    int steps = 0;
    // IdleStep returns true while work is left. The limit turns a step that never finishes into a
    // failed assertion instead of a hanging test.
    while (document.IdleStep() && steps < 1000)
        ++steps;
    ASSERT_LT(steps, 1000);
    using Made = std::pair<const DrawObject*, int>;
    EXPECT_EQ(log.made, (std::vector<Made>{{onPage, 120}, {onMaster, 120}, {onPasteboard, 120}}));
    std::vector<const CObject*> announced;
    // The document may hold other objects that announce themselves, so only hint 8 for the three
    // placed shapes is kept, in the order heard.
    for (const auto& heard : hints.heard)
        if (heard.hint == 8 && (heard.object == onPage || heard.object == onMaster || heard.object == onPasteboard))
            announced.push_back(heard.object);
    EXPECT_EQ(announced, (std::vector<const CObject*>{onPage, onMaster, onPasteboard}));
    EXPECT_TRUE(document.AreAllPreviewsMade());
    EXPECT_FALSE(document.IsModified()) << "rebuilt previews are no change to the site";
    EXPECT_FALSE(document.IdleStep());

    // A change makes the preview stale; it waits for its delay, then is
    // rebuilt, and nothing else is.
    log.made.clear();
    onMaster->InvalidatePreview(250);
    EXPECT_FALSE(document.AreAllPreviewsMade());
    // The step answers true although it makes nothing: a preview waiting for its delay is still
    // work to come back for.
    EXPECT_TRUE(document.IdleStep());
    EXPECT_TRUE(log.made.empty()) << "not before its delay";
    // Exactly the delay is enough: 250 asked for, 250 passed.
    ModelClock::Advance(250);
    steps = 0;
    while (document.IdleStep() && steps < 1000)
        ++steps;
    EXPECT_EQ(log.made, (std::vector<Made>{{onMaster, 120}}));

    // While a tool holds object moves back, the step does nothing.
    log.made.clear();
    onPage->InvalidatePreview(0);
    document.SetDeferObjectMoves(true);
    // False here does not mean finished, for the page's preview is stale and due at once. The step
    // merely declines to work while moves are held back.
    EXPECT_FALSE(document.IdleStep());
    EXPECT_TRUE(log.made.empty());
    document.SetDeferObjectMoves(false);
    ModelClock::Reset();
}

} // namespace

namespace {

// Frames of one document, some of them story editors; closing one takes
// it off the list.
class TestFrames : public CDocTemplate::IFrames
{
public:
    TestFrames() { CDocTemplate::SetFrames(this); }
    ~TestFrames() override { CDocTemplate::SetFrames(nullptr); }
    bool CreateNewFrame(CDocTemplate&, CDocument&) override { return true; }
    void InitialUpdateFrames(CDocument&, bool) override {}
    void ActivateFrame(CDocument&) override {}
    bool HasViews(const CDocument&) const override { return !frames.empty(); }
    std::vector<CFrameWnd*> GetViewFrames(const CDocument&) const override
    {
        std::vector<CFrameWnd*> out;
        for (const Frame& frame : frames)
            out.push_back(Id(frame.id));
        return out;
    }
    bool IsStoryFrame(const CFrameWnd* frame) const override
    {
        for (const Frame& each : frames)
            if (Id(each.id) == frame)
                return each.story;
        return false;
    }
    void CloseFrame(CFrameWnd* frame) override
    {
        // Closing is recorded in order and the frame leaves the list at once, so later questions
        // about the document's frames see the change.
        closed.push_back(frame);
        std::erase_if(frames, [frame](const Frame& each) { return Id(each.id) == frame; });
    }
    // Turns a small number into a pointer that serves as a mere label. It is compared and never
    // dereferenced, as there is no window behind it.
    static CFrameWnd* Id(int id) { return reinterpret_cast<CFrameWnd*>(static_cast<intptr_t>(id)); }

    struct Frame
    {
        int id;
        bool story;
    };
    std::vector<Frame> frames;
    std::vector<CFrameWnd*> closed;
};

struct CloseCase
{
    const char* name;
    std::vector<TestFrames::Frame> frames;
    int closing;
    // Zero queues nothing. Should a question come all the same, it is answered with cancel, and
    // the count of prompts shown gives it away.
    int answer;             // to the save question, 0 when none is expected
    bool canClose;
    std::vector<int> closed;
};

class DocumentCloseFrame : public ::testing::TestWithParam<CloseCase>
{
};

TEST_P(DocumentCloseFrame, StoryEditorsGoFirstThenSaveIsAsked)
{
    const CloseCase& c = GetParam();
    RecordedPrompts prompts;
    TestFrames frames;
    frames.frames = c.frames;
    TestFileDoc document;
    // Without unsaved changes the save question would not arise and the cases could not be told
    // apart.
    document.SetModifiedFlag(true);
    if (c.answer)
        prompts.answers.push_back(c.answer);
    EXPECT_EQ(document.CanCloseFrame(TestFrames::Id(c.closing)), c.canClose);
    std::vector<CFrameWnd*> closed;
    for (int id : c.closed)
        closed.push_back(TestFrames::Id(id));
    EXPECT_TRUE(frames.closed == closed);
    EXPECT_EQ(prompts.shown.size(), c.answer ? 1u : 0u);
}

// Story editors close when the last page window goes. With page window 1 and editors 2 and 3,
// closing 1 closes 2 and 3 and then asks. Cancelling keeps window 1 but does not bring the editor
// back. While page window 4 remains, nothing else closes and nothing is asked. The window being
// closed is never in the closed list, because CanCloseFrame just gives permission.
INSTANTIATE_TEST_SUITE_P(
    Frames, DocumentCloseFrame,
    ::testing::Values(CloseCase{"LastPageWindowClosesStoriesAndAsks", {{1, false}, {2, true}, {3, true}}, 1, IDNO,
                                true, {2, 3}},
                      CloseCase{"CancelKeepsItOpen", {{1, false}, {2, true}}, 1, IDCANCEL, false, {2}},
                      CloseCase{"AnotherPageWindowRemains", {{1, false}, {2, true}, {4, false}}, 1, 0, true, {}},
                      CloseCase{"AStoryEditorClosesAlone", {{1, false}, {2, true}}, 2, 0, true, {}},
                      CloseCase{"OnlyWindowAsks", {{1, false}}, 1, IDNO, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentCloseFrame, AnUnmodifiedDocumentClosesUnasked)
{
    RecordedPrompts prompts;
    TestFrames frames;
    frames.frames = {{1, false}};
    // A new document is unmodified, so even its last window closes without a question.
    TestFileDoc document;
    EXPECT_TRUE(document.CanCloseFrame(TestFrames::Id(1)));
    EXPECT_TRUE(prompts.shown.empty());
}

// The step goes on from where it found its last stale page, yet every
// stale preview is made before all count as made: also one on a page put
// before that place while the work went on.
TEST(DocumentIdle, APageStaleBehindTheSearchIsStillMadeBeforeAllAreDone)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    ModelClock::SetTime(ModelClock::Now());
    PreviewLog log;
    const auto place = [&log](Spread* spread) { return PlaceRecordingShape(log, spread); };
    const auto newPage = [] {
        auto* spread = new Spread(nullptr, 0);
        spread->InsertPage(new Page(CRect(0, 0, 72000, 72000)), nullptr, -1);
        return spread;
    };
    // Two more spreads on top of the fixture's own give the three needed below, so one is still
    // unmade when the work is interrupted after two.
    for (int i = 0; i < 2; ++i)
        document.GetSpreads().Add(newPage());
    ASSERT_GE(document.GetSpreadCount(), 3);
    std::vector<const DrawObject*> expected;
    for (int i = 0; i < 3; ++i)
        expected.push_back(place(document.GetSpread(i)));
    ModelClock::Advance(1000);
    // Until the second page's shape is made.
    int steps = 0;
    // Stops in the middle of the walk: two shapes are logged and the search has moved past the
    // first spread.
    while (log.made.size() < 2 && document.IdleStep() && steps < 1000)
        ++steps;
    ASSERT_EQ(log.made.size(), 2u);
    Spread* before = newPage();
    expected.push_back(place(before));
    // Inserted at the front, the new page lies behind the place where the search goes on. A search
    // that ran only forward would end with this shape unmade.
    document.GetSpreads().InsertAt(0, before);
    steps = 0;
    while (document.IdleStep() && steps < 1000)
        ++steps;
    ASSERT_LT(steps, 1000);
    EXPECT_TRUE(document.AreAllPreviewsMade());
    std::vector<const DrawObject*> made;
    for (const auto& entry : log.made)
        made.push_back(entry.first);
    // The order of the late page is left open, so both lists are sorted by address. Comparing them
    // still shows that each of the four shapes was made exactly once.
    std::sort(made.begin(), made.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(made, expected);
    ModelClock::Reset();
}

} // namespace
