/*
 * Checks that the way a package's forks are read leaves no trace in the document. One package is
 * built and saved, then opened twice by the same lambda under two values of a process-wide limit,
 * and each opened document is dumped and saved again. The dumps are compared first, then the
 * members of the two new packages, pair by pair in their order.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include <string>
#include <utility>
#include <vector>

#include "document/DornelDoc.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/story/text/CRoot.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/PackageDocument.h"
#include "support/story/StoryDump.h"

namespace {

// Numbers after layerInfo are cut before comparing, so that "layerInfo=#12" and "layerInfo=#7"
// both become "layerInfo=#" and a different numbering does not count as a different document.
std::string Dump(DornelDoc& doc)
{
    static const QRegularExpression sharedInfo(QStringLiteral("layerInfo=#[0-9]+"));
    return QString::fromStdString(DocumentDump::DumpDocument(doc) + StoryDump::Root(*doc.GetStoryRoot()))
        .replace(sharedInfo, QStringLiteral("layerInfo=#"))
        .toStdString();
}

} // namespace

// Forks read in pieces as they are inflated (every one, the whole-read
// size lowered to nothing) give the document the whole read gives: the
// same dump, and a save of it whose package holds the same members, byte
// for byte, as the save of the document read whole.
TEST(PackageReadInPieces, ADocumentReadInPiecesSavesAsTheOneReadWhole)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("pieces.tsy"));
    // Stops the clock, so that times taken from it are the same in both saves and cannot make
    // their bytes differ.
    COleDateTime::SetClock([] { return QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC); });
    struct Restore
    {
        // Read before the limit is first changed. It is both the value put back at the end and the
        // setting for the whole read; the destructor also runs when an ASSERT leaves the test
        // early.
        qint64 whole = VCPropertyForkStore::GetMaxWholeForkText();
        ~Restore()
        {
            VCPropertyForkStore::SetMaxWholeForkText(whole);
            COleDateTime::SetClock({});
        }
    } restore;
    {
        DornelDoc document;
        BuildPackageDocument(document, 6, QStringLiteral("pieces"));
        document.SetQuiet(true);
        ASSERT_TRUE(document.SavePackageFile(CString(path)));
    }
    const auto openAndSave = [&](qint64 wholeText, const QString& target, std::string& dump) {
        VCPropertyForkStore::SetMaxWholeForkText(wholeText);
        DornelDoc opened;
        opened.SetQuiet(true);
        // A failed ASSERT leaves only this lambda; the test goes on to the comparisons, and the
        // guard still resets the limit.
        ASSERT_TRUE(opened.OpenPackage(CString(path)));
        dump = Dump(opened);
        // Put back before saving, so both saves run under the same limit and a difference can only
        // stem from the reading.
        VCPropertyForkStore::SetMaxWholeForkText(restore.whole);
        ASSERT_TRUE(opened.SavePackageFile(CString(target)));
    };
    std::string whole, pieces;
    openAndSave(restore.whole, dir.File(QStringLiteral("whole-again.tsy")), whole);
    openAndSave(0, dir.File(QStringLiteral("pieces-again.tsy")), pieces);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, whole, pieces);
    const auto wholeMembers = PackageMembers(dir.File(QStringLiteral("whole-again.tsy")));
    const auto piecesMembers = PackageMembers(dir.File(QStringLiteral("pieces-again.tsy")));
    ASSERT_GT(wholeMembers.size(), 2u);
    ASSERT_EQ(wholeMembers.size(), piecesMembers.size());
    for (size_t i = 0; i < wholeMembers.size(); ++i) {
        EXPECT_EQ(piecesMembers[i].first, wholeMembers[i].first);
        // Compared inside EXPECT_TRUE so that a failure prints the member's name and not its
        // bytes.
        EXPECT_TRUE(piecesMembers[i].second == wholeMembers[i].second) << wholeMembers[i].first.toStdString();
    }
}
