#include <gtest/gtest.h>

#include <QFile>

#include "DocumentFileTestSupport.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "model/Spread.h"
#include "model/docmodel/PagesHint.h"
#include "platform/common/VCAttributesMgr.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

namespace {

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
    document.value = QStringLiteral("edited");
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
    EXPECT_EQ(document.GetFileLock().GetPath().ToQString(), own);
    EXPECT_EQ(document.deletes, 0);
    EXPECT_EQ(Count(hints.Hints(), kHintLoadDone), 0);
    EXPECT_EQ(Count(hints.Hints(), kHintReloaded), 0);
}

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
    EXPECT_EQ(DornelDoc::GetDocumentFileKind(CString(dir.File(QStringLiteral("missing.tsy")))), 4);
    EXPECT_EQ(DornelDoc::GetDocumentFileKind(CString()), 4);
}

TEST(DocumentNew, StartsUntitledUnboundAndReady)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("site.tsy"));
    ASSERT_TRUE(TestFileDoc::WriteFile(path, QStringLiteral("t"), QStringLiteral("v")));
    TestFileDoc document;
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
    TestFileDoc sub;
    owner.SetAutoDelete(false);
    sub.SetAutoDelete(false);
    docTemplate.AddDocument(&owner);
    docTemplate.AddDocument(&sub);
    sub.SetDocumentMode(4);
    sub.SetWizardDocument(&owner);
    owner.SetWizardDocument(&sub);

    sub.OnCloseDocument();
    EXPECT_EQ(docTemplate.GetDocuments(), std::vector<CDocument*>{&sub});

    sub.SetDocumentMode(0);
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
    document.UpdateAllViews(nullptr, GetParam().hint, GetParam().hint == 11 || GetParam().hint == 12 ? &pages : nullptr);
    EXPECT_EQ(!hints.heard.empty(), GetParam().reachesViews);
}

INSTANTIATE_TEST_SUITE_P(Hints, DocumentBroadcast,
                         ::testing::Values(Broadcast{17, false}, Broadcast{34, false}, Broadcast{11, true},
                                           Broadcast{12, true}, Broadcast{21, true}, Broadcast{1, true},
                                           Broadcast{80, true}),
                         [](const auto& info) { return "Hint" + std::to_string(info.param.hint); });

TEST(DocumentIdle, MakesOnePreviewPerStepThenStops)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    ScriptedDocumentDialogs dialogs;
    OpeningHintRecorder hints(document);
    document.GetAttributes().Register(CString(u"Effect Screen DPI"), 120);

    std::vector<const Spread*> expected;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        expected.push_back(document.GetSpread(i));
    for (int i = 0; i < document.GetMasterSpreadCount(); ++i)
        expected.push_back(document.GetMasterSpread(i));
    expected.push_back(document.GetSpecialSpread(0));

    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(document.IdleStep()) << i;
    EXPECT_EQ(dialogs.previews, expected);
    EXPECT_EQ(dialogs.dpis, std::vector<int>(expected.size(), 120));
    ASSERT_EQ(hints.heard.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hints.heard[i].hint, 8);
        EXPECT_EQ(hints.heard[i].object, expected[i]);
    }

    EXPECT_FALSE(document.IdleStep());
    EXPECT_TRUE(document.AreAllPreviewsMade());
    // A stale preview waits until the flag is cleared.
    dialogs.previews.pop_back();
    EXPECT_FALSE(document.IdleStep());
    document.SetAllPreviewsMade(false);
    EXPECT_TRUE(document.IdleStep());
    EXPECT_FALSE(document.IdleStep());

    document.SetAllPreviewsMade(false);
    dialogs.previews.clear();
    document.SetDeferObjectMoves(true);
    EXPECT_FALSE(document.IdleStep());
    EXPECT_TRUE(dialogs.previews.empty());
}

} // namespace
