/*
 * Builds a three-fork package in memory and loads it with the whole-fork text limit lowered to
 * 1024 bytes, so that long forks take the reading in pieces. SaveForks makes the package from
 * FillFork's seeded trees. One test compares the result with a load under the usual limit and
 * overruns the item budget; the other changes single bytes in the package and expects an error
 * naming the member. The limit is static in VCPropertyForkStore, so both tests change it through
 * WholeForkTextLowered.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

namespace {

using Archive = VCCompressionArchive;

struct WholeForkTextLowered
{
    // The old limit is read in the initializer, before the body replaces it. The destructor puts
    // it back even when a fatal assertion leaves the test early; otherwise later tests in the
    // process would run with the lowered limit.
    explicit WholeForkTextLowered(qint64 bytes) : old(VCPropertyForkStore::GetMaxWholeForkText())
    {
        VCPropertyForkStore::SetMaxWholeForkText(bytes);
    }
    ~WholeForkTextLowered() { VCPropertyForkStore::SetMaxWholeForkText(old); }
    qint64 old;
};

// Each item costs three against a session's budget, the node and its two values, so a fork of 3000
// items counts 1 + 3 * 3000 = 9001 with its root. A fixed seed gives the same tree on each run.
void FillFork(VCClassProperty& root, int items, unsigned seed)
{
    std::mt19937 random(seed);
    root.SetClassName(u"Tree");
    for (int i = 0; i < items; ++i) {
        VCClassProperty* item = root.AddChildNode(u"_item");
        item->SetValue(u"Index", CVariant(int(random() % 100000)));
        item->SetValue(u"Name", CVariant(CString(QStringLiteral("n\u00e9 %1").arg(random()))));
    }
}

QByteArray SaveForks(unsigned flags)
{
    VCPropertyForkStore store;
    FillFork(*store.GetFork(u"document"), 3000, 1);
    FillFork(*store.GetFork(u"summary"), 10, 2);
    FillFork(*store.GetFork(u"story1"), 1500, 3);
    CMemFile file;
    Archive archive;
    EXPECT_EQ(archive.NewArchive(&file), Archive::kOk);
    for (int i = 0; i < store.GetForkCount(); ++i) {
        const QByteArray xml = VCPropertyXml::Write(*store.FindFork(store.GetForkName(i)));
        EXPECT_EQ(archive.AddFile(VCPropertyForkStore::GetMemberName(store.GetForkName(i)), xml.constData(),
                                  xml.size(), flags),
                  Archive::kOk);
    }
    EXPECT_TRUE(archive.CloseArchive());
    return file.GetBuffer();
}

} // namespace

// Forks over the whole-read size are read as they are inflated, to the
// trees the whole read gives, sharing the load's budget the same way.
TEST(PackageForkPieces, LongForksReadInPiecesToTheSameTrees)
{
    const QByteArray package = SaveForks(0);
    const auto load = [&](VCClassPropertySession& session, VCPropertyForkStore& store) {
        CMemFile file(package);
        Archive archive;
        ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
        XMLLoadAllForksFromArchive(store, archive);
    };
    VCClassPropertySession wholeSession;
    VCPropertyForkStore whole(&wholeSession);
    load(wholeSession, whole);
    // Lowered only after the whole load above, and kept to the end of the test, so the budget
    // check below runs in pieces too.
    WholeForkTextLowered lowered(1024);
    VCClassPropertySession piecesSession;
    VCPropertyForkStore pieces(&piecesSession);
    load(piecesSession, pieces);
    ASSERT_EQ(pieces.GetForkCount(), 3);
    for (int i = 0; i < whole.GetForkCount(); ++i) {
        const VCClassProperty* other = pieces.FindFork(whole.GetForkName(i));
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(*other == *whole.FindFork(whole.GetForkName(i))) << whole.GetForkName(i).ToUtf8().constData();
    }

    // A budget the forks together overrun is refused in pieces too.
    VCClassPropertySession tight;
    // The forks hold 9001, 31 and 4501 items. The cap of 9100 admits the largest alone but not the
    // 13533 of all three, so only a shared budget refuses them.
    tight.SetMaxItems(3000 * 3 + 100);
    VCPropertyForkStore refused(&tight);
    EXPECT_THROW(load(tight, refused), CException);
    EXPECT_EQ(refused.GetForkCount(), 0);
}

// A damaged long fork is refused as a damaged part, whether the damage
// leaves the text well formed (found at the member's end) or breaks it.
TEST(PackageForkPieces, ADamagedLongForkIsRefusedAsDamaged)
{
    WholeForkTextLowered lowered(1024);
    // Stored members keep their XML readable in the package bytes, so the places to damage can be
    // found by searching.
    const QByteArray stored = SaveForks(Archive::kAddStored);
    const qsizetype document = stored.indexOf("document.xml");
    const qsizetype text = stored.indexOf("<properties", document);
    ASSERT_GT(text, 0);
    // Starting 200000 bytes into the text puts the damage far beyond the 1024-byte limit, in a
    // later part of the fork.
    const qsizetype late = stored.indexOf("<value key=\"Index\" type=\"int\">", text + 200000);
    ASSERT_GT(late, 0);
    QByteArray wellFormed = stored;
    const qsizetype digit = late + qsizetype(strlen("<value key=\"Index\" type=\"int\">"));
    // One digit replaces another, so neither the length nor the XML syntax changes.
    wellFormed[digit] = wellFormed[digit] == '1' ? '2' : '1';
    QByteArray broken = stored;
    // The opening tag becomes <Xalue and no longer matches its closing tag.
    broken[late + 1] = 'X';
    for (const QByteArray& package : {wellFormed, broken}) {
        CMemFile file(package);
        Archive archive;
        ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
        VCPropertyForkStore store;
        // No member of the package has this name, so a count of 1 after the refusal means that no
        // loaded fork was added.
        store.GetFork(u"kept")->SetValue(u"x", CVariant(1));
        try {
            XMLLoadAllForksFromArchive(store, archive);
            ADD_FAILURE() << "a damaged package was read";
        } catch (const CArchiveException& e) {
            CString message;
            e.GetErrorMessage(message);
            EXPECT_TRUE(message.ToQString().contains(QStringLiteral("\"document.xml\""))) << message.ToUtf8().constData();
            EXPECT_TRUE(message.ToQString().contains(QStringLiteral("damaged"))) << message.ToUtf8().constData();
        }
        EXPECT_EQ(archive.GetLastError(), Archive::kCorrupt);
        EXPECT_EQ(store.GetForkCount(), 1);
    }
}
