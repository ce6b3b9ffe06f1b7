// Sites saved by versions whose object style sheet was of the earlier
// design: the files keep in tests/data/stored/older were written with such
// a sheet (two styles, two categories) at its place in the contents.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <string>

#include "RecordedMessages.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/KeptFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"

namespace {

constexpr UINT kLoadFailed = 2083;

// The site the kept files were saved from: two pages, a filled shape on
// the first, a text frame on the second.
std::unique_ptr<DornelDoc> MakeSite()
{
    auto document = std::make_unique<DornelDoc>();
    document->SetQuiet(true);
    document->ChangeDocModel(2, 0, nullptr, true, true);
    auto* shape = new QuickShape;
    shape->SetLabel(u"Harbour");
    shape->SetTransform(V2DLtTranslate(72000, 72000));
    const VorelGDI::CFillSolid fill(0x3080C0u);
    shape->SetBrushFill(&fill);
    document->GetSpreads().GetAt(0)->GetNextLayer()->AddObject(shape, true);
    auto* frame = new Frame;
    frame->AttachStoryLayout(document->GetStoryRoot(), nullptr);
    frame->SetSize(CSize(200000, 80000));
    frame->SetColumnCount(1);
    frame->SetText(CString(u"Quay side"));
    document->GetSpreads().GetAt(document->GetSpreads().GetSize() - 1)->GetNextLayer()->AddObject(frame, true);
    return document;
}

QString KeptSite(int schema)
{
    return KeptStoredPath(QStringLiteral("older/style-sheet-v%1.tzd").arg(schema).toUtf8().constData());
}

} // namespace

// The older sheet is stepped over: what follows it reads as in the same
// site saved at that version without one, and none of its styles is kept.
TEST(OlderStyleSheet, SitesOfVersions12And14OpenWithWhatFollowsTheSheetIntact)
{
    TempDir dir;
    for (int schema : {12, 14}) {
        SCOPED_TRACE(schema);
        RecordedMessages prompts;
        std::unique_ptr<DornelDoc> opened = DornelDoc::LoadCompoundFile(CString(KeptSite(schema)));
        ASSERT_TRUE(opened);
        EXPECT_TRUE(prompts.shown.empty());
        std::unique_ptr<DornelDoc> site = MakeSite();
        const QString path = dir.File(QStringLiteral("plain%1.tzd").arg(schema));
        ASSERT_TRUE(site->SaveToNewCompoundFile(CString(path), schema));
        std::unique_ptr<DornelDoc> plain = DornelDoc::LoadCompoundFile(CString(path));
        ASSERT_TRUE(plain);
        const std::string dump = DocumentDump::DumpDocument(*opened);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, DocumentDump::DumpDocument(*plain), dump);
        for (const char* older : {"Blue box", "Thick line"})
            EXPECT_EQ(dump.find(older), std::string::npos) << older << " was kept";
    }
}

TEST(OlderStyleSheet, ASiteWhoseSheetClaimsMoreStylesThanTheFileHoldsFailsToOpen)
{
    TempDir dir;
    const QByteArray kept = ReadAll(KeptSite(12));
    ASSERT_FALSE(kept.isEmpty());
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::FromBytes(kept);
    ASSERT_TRUE(storage);
    QByteArray contents = storage->GetStreamData(u"contents");
    // The sheet's class tag, its schema, then its style count of 2.
    const QByteArray name("ObjectStyleSheet");
    const qsizetype at = contents.indexOf(name);
    ASSERT_GE(at, 0);
    const qsizetype count = at + name.size() + 4;
    ASSERT_EQ(contents.mid(count, 2), QByteArray("\x02\x00", 2));
    contents.replace(count, 2, QByteArray("\xFF\xFF\xFF\xFF\xFF\x7F", 6));
    storage->SetStreamData(u"contents", contents);
    const QString path = dir.File(QStringLiteral("damaged.tzd"));
    WriteAll(path, storage->ToBytes());
    RecordedMessages prompts;
    EXPECT_FALSE(DornelDoc::LoadCompoundFile(CString(path)));
    EXPECT_EQ(prompts.shown, std::vector<UINT>{kLoadFailed});
}
