/*
 * Writes import calls into a byte script, plays the script through the old-document importer into
 * a fresh document, and checks the document that results. A Writer appends each call as a target,
 * a call number, a list of numbers and a list of records, and Play reads them back against one
 * importer and its text and portfolio helpers. The tests go from the byte format alone, to a
 * scripted site that is saved and reopened, to portfolio items, to damaged scripts. Calls build on
 * earlier ones, so each script starts with the document record and then the pages record.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "../../../fuzz/targets/OldDocumentScript.h"
#include "OldRecords.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "import/olddocs/COldPortfolio.h"
#include "import/olddocs/COldText.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/HotSpot.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/mfc/CException.h"
#include "platform/oldimport/CDN6Importer.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"

namespace {

using OldDocumentScript::Document;
using OldDocumentScript::Portfolio;
using OldDocumentScript::Writer;

// Plays the script into a new document as the fuzz target does; false when
// the import refused it.
bool Play(DornelDoc& document, const QByteArray& script, bool portfolio = false)
{
    document.SetQuiet(true);
    document.OnNewDocument();
    try {
        // The text and portfolio helpers hold on to this importer, so it is declared before them
        // and outlives them.
        COldDocuments importer(document);
        COldText text(importer);
        COldPortfolio items(importer);
        if (portfolio)
            importer.AttachPortfolio(&items);
        OldDocumentScript::Play(script, importer, text, &items);
        // A script that played to its end lets go of the portfolio here, while items still exists:
        // items is declared after the importer and so is destroyed before it.
        importer.AttachPortfolio(nullptr);
        return true;
    } catch (const CException&) {
        // Only CException counts as a refusal. Any other exception leaves this function and fails
        // the running test.
        return false;
    }
}

TEST(OldDocumentScript, RecordsAndTheirBlocksTravelWhole)
{
    OldRecord inner;
    inner.SetInt32(0, 77).SetPointerText(4, CString(u"deep"));
    OldRecord record;
    record.SetInt32(0, 5).SetBlock(8, inner).SetPointerText(12, CString(u"Title"));
    Writer writer;
    // The null second record is deliberate: it must keep its place in the list and come back as
    // null, so that later records are not shifted.
    writer.Call(Document, 6, {3, -1}, {&record, nullptr});
    OldDocumentScript::Reader reader(writer.GetBytes());
    EXPECT_EQ(reader.Byte(), Document);
    EXPECT_EQ(reader.Byte(), 6);
    // Both lists are preceded by a one-byte count. The asserts stop the test here, because a wrong
    // count would make the reads after it meaningless.
    ASSERT_EQ(reader.Byte(), 2);
    EXPECT_EQ(reader.Int32(), 3);
    EXPECT_EQ(reader.Int32(), -1);
    ASSERT_EQ(reader.Byte(), 2);
    std::unique_ptr<OldRecord> read = reader.Record();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetBytes(), record.GetBytes());
    EXPECT_EQ(read->PointerText(12).ToQString(), QStringLiteral("Title"));
    ASSERT_NE(read->Block(8), nullptr);
    EXPECT_EQ(read->Block(8)->Int32(0), 77);
    EXPECT_EQ(read->Block(8)->PointerText(4).ToQString(), QStringLiteral("deep"));
    EXPECT_EQ(reader.Record(), nullptr);
    // Nothing may be left over: the reader has to consume exactly the bytes that the writer
    // produced for the call.
    EXPECT_TRUE(reader.AtEnd());
}

TEST(OldDocumentScript, AScriptedSitePlaysSavesAndOpensAgain)
{
    Writer script;
    OldRecord document = OldRecords::Document(12240, 15840);
    document.SetInt32(12, 19);
    script.Call(Document, 1, {}, {&document});
    // Old page coordinates start at the page centre. Half of 12240 is 6120, so a margin line at
    // 4680 lies 1440 units, one inch, inside the edge; vertically 7920 - 6480 gives the same.
    const OldRecord pages = OldRecords::Pages(2, -4680, -6480, 4680, 6480, 2, 288);
    script.Call(Document, 2, {}, {&pages});
    OldRecord home = OldRecords::PageInfo();
    home.SetPointerText(0, CString(u"Home"));
    script.Call(Document, 6, {1}, {&home});
    OldRecord shape;
    // The field at offset 52 takes four bytes, so a record of 56 bytes just holds it.
    shape.Reserve(56);
    shape.SetInt32(8, 1000).SetInt32(12, 1000).SetInt32(52, 0x00804020);
    script.Call(Document, 25, {1, 1, 0}, {&shape}).Call(Document, 25, {1, 2, 410}, {&shape});
    // The group goes by the number 9 in these calls: call 31 introduces it, the two calls 33 pair
    // shapes 1 and 2 with it, and call 34 names it last. The shapes have to be made by the calls
    // 25 before they can be named here.
    script.Call(Document, 31, {1, 9}).Call(Document, 33, {0, 1, 9}).Call(Document, 33, {0, 2, 9});
    script.Call(Document, 34, {0, 9});
    OldRecord link;
    link.Reserve(566);
    link.SetInt32(300, 2).SetInt16(304, 2);
    script.Call(Document, 39, {0, 1}, {&link});
    script.Call(Document, 0);

    DornelDoc site;
    ASSERT_TRUE(Play(site, script.GetBytes()));
    ASSERT_EQ(site.GetNumPages(), 2);
    EXPECT_EQ(site.GetSpread(0)->GetPageProperties()->GetPageName().ToQString(), QStringLiteral("Home"));
    TempDir dir;
    const QString path = dir.File(QStringLiteral("played.tsy"));
    ASSERT_TRUE(site.SavePackageFile(CString(path)));
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(path)));
    ASSERT_EQ(reopened.GetNumPages(), 2);
    // The cast gives null both when the layer is empty and when its last child is something other
    // than a group, so the assert below covers both.
    auto* group = dynamic_cast<GroupObject*>(reopened.GetSpread(0)->GetLastLayer()->GetLastChild());
    ASSERT_NE(group, nullptr);
    int members = 0;
    for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
        ++members;
    EXPECT_EQ(members, 2);
    // A shape without a line comes back from the package with the default
    // line (the stored form leaves a missing line out and reads the
    // default), so the whole dump is compared from the first save on.
    const QString again = dir.File(QStringLiteral("played2.tsy"));
    ASSERT_TRUE(reopened.SavePackageFile(CString(again)));
    DornelDoc third;
    third.SetQuiet(true);
    ASSERT_TRUE(third.OnOpenDocument(CString(again)));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, DocumentDump::DumpDocument(reopened), DocumentDump::DumpDocument(third));
}

TEST(OldDocumentScript, APortfolioScriptPutsItemsOnPages)
{
    Writer script;
    const OldRecord document = OldRecords::Document();
    script.Call(Document, 1, {}, {&document});
    const OldRecord pages = OldRecords::Pages(1);
    script.Call(Document, 2, {}, {&pages});
    OldRecord shape;
    shape.Reserve(56);
    shape.SetInt32(8, 1000).SetInt32(12, 1000);
    // The number in the middle of each call 25, 1 and then 2, is the one the portfolio calls below
    // use to name the shape.
    script.Call(Portfolio, 1, {100, 200}).Call(Document, 25, {1, 1, 0}, {&shape});
    script.Call(Document, 25, {1, 2, 0}, {&shape});
    const OldRecord name = Writer::TextRecord("Design");
    // The pages record asked for one page, so the second page checked below comes from these
    // calls. Both carry the same text, and together they add one page, not two.
    script.Call(Portfolio, 0, {1, 2}, {&name}).Call(Portfolio, 0, {2, 2}, {&name});
    DornelDoc site;
    ASSERT_TRUE(Play(site, script.GetBytes(), true));
    EXPECT_EQ(site.GetNumPages(), 2);
    EXPECT_EQ(site.GetSpread(1)->GetLabel().ToQString(), QStringLiteral("Design"));
}

// Whatever the bytes, playing them ends, and a refusal is the import's own.
TEST(OldDocumentScript, ArbitraryBytesPlayOrAreRefused)
{
    // The undamaged script uses many different calls with nested blocks and texts, so that damaged
    // copies of it still get deep into the import instead of failing at the first record.
    Writer good;
    const OldRecord document = OldRecords::Document();
    const OldRecord pages = OldRecords::Pages(2);
    good.Call(Document, 1, {}, {&document}).Call(Document, 2, {}, {&pages}).Call(Document, 31, {1, 1});
    good.Call(Document, 33, {0, 1, 1});
    OldRecord shape;
    shape.Reserve(56);
    shape.SetInt32(8, 1000).SetInt32(12, 1000).SetInt32(28, 20).SetInt32(52, 0x00804020);
    OldRecord corner;
    // Fields are packed without padding: the four-byte value follows the two-byte one directly, at
    // offset 2.
    corner.SetInt16(0, 152).SetInt32(2, 400);
    OldRecord info = OldRecords::PageInfo();
    info.SetPointerText(0, CString(u"Home")).SetInt32(8, 1);
    OldRecord hints;
    hints.SetInt32(0, 10).SetInt32(4, 10).SetInt16(8, 2).SetPointerText(10, CString(u"note"));
    info.SetBlock(12, hints);
    OldRecord spot;
    spot.SetInt32(8, 100).SetInt32(12, 100).SetInt32(16, 3);
    OldRecord pts;
    // Six numbers make three coordinate pairs, matching the count of 3 that spot keeps at offset
    // 16 and wrap at offset 0.
    pts.SetInt32(0, 1).SetInt32(4, 2).SetInt32(8, 3).SetInt32(12, 4).SetInt32(16, 5).SetInt32(20, 6);
    spot.SetBlock(20, pts);
    OldRecord marquee;
    // The count of 3 at offset 20 needs room for three entries of 654 bytes after a 28-byte head,
    // 1990 bytes in all.
    marquee.SetInt32(8, 100).SetInt32(12, 100).SetInt32(20, 3).Reserve(28 + 3 * 654);
    OldRecord wrap;
    wrap.SetInt32(0, 3).SetBlock(4, pts).SetInt32(8, 1);
    OldRecord link;
    link.Reserve(566);
    link.SetInt32(300, 1).SetInt16(304, 2);
    good.Call(Document, 6, {1}, {&info}).Call(Document, 25, {1, 2, 0}, {&shape, &corner}).Call(Document, 25, {1, 3, 417}, {&shape});
    good.Call(Document, 26, {1, 4}, {&shape}).Call(Document, 27, {1, 5}, {&spot}).Call(Document, 21, {1, 6}, {&marquee});
    good.Call(Document, 32, {1, 2, 0}, {&wrap}).Call(Document, 36, {0, 3, 4500}).Call(Document, 30, {0, 2, 1, 1});
    good.Call(Document, 37, {0, 2, 0, 0}, {&shape}).Call(Document, 39, {0, 2}, {&link}).Call(Document, 33, {0, 2, 1});
    good.Call(Document, 34, {0, 1}).Call(Document, 0);
    const QByteArray bytes = good.GetBytes();
    // The fixed seed gives the same 200 scripts on each run, so a failing round can be repeated.
    QRandomGenerator random(51);
    for (int round = 0; round < 200; ++round) {
        // The upper bound is exclusive, hence the + 1: the cut can leave anything from no bytes to
        // the whole script.
        QByteArray mutated = bytes.left(int(random.bounded(bytes.size() + 1)));
        // Between 1 and 12 bytes are overwritten: round 0 changes one, round 11 twelve, and round
        // 12 starts again at one. An empty script has no byte to change and is played as it is.
        for (int flips = 0; flips < 1 + round % 12 && !mutated.isEmpty(); ++flips)
            mutated[int(random.bounded(mutated.size()))] = char(random.bounded(256));
        DornelDoc site;
        // The answer is ignored because playing and refusing are both fine here; a crash, a hang
        // or a foreign exception is what fails.
        Play(site, mutated);
    }
    DornelDoc empty;
    // An empty script holds no calls, so it plays to its end and is not a refusal.
    EXPECT_TRUE(Play(empty, QByteArray()));
    DornelDoc noise;
    Play(noise, QByteArray(64, '\xFF'));
}

} // namespace
