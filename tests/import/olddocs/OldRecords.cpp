/*
 * Builds the records that the importer tests start from and compares an imported document with its
 * saved copy. The builders write fields at fixed byte offsets, so a changed offset alters what the
 * importer reads in each test using that record.
 */
#include "OldRecords.h"

#include <gtest/gtest.h>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "support/document/DocumentDump.h"

namespace OldRecords {

OldRecord Document(int width, int height)
{
    OldRecord record;
    record.Reserve(1214);
    record.SetInt32(4, width).SetInt32(8, height).SetInt32(12, 14).SetInt32(16, 1);
    record.SetInt32(1210, 1);
    return record;
}

OldRecord Pages(int count, int left, int top, int right, int bottom, int columns, int gap)
{
    OldRecord record;
    record.SetInt32(0, count).SetInt32(4, left).SetInt32(8, top).SetInt32(12, right).SetInt32(16, bottom);
    record.SetInt32(20, columns).SetInt32(24, gap);
    return record;
}

OldRecord Palette(const std::vector<PaletteColour>& colours)
{
    OldRecord entries;
    int at = 0;
    for (const PaletteColour& colour : colours) {
        // An entry takes 46 bytes. For a spot colour the first two values fill bytes 34 to 37, and
        // the third goes to 40, behind the model at 38.
        entries.SetChars(at, 30, colour.name);
        entries.SetInt32(at + 30, std::int32_t(colour.key));
        // A spot colour's three values share the place of the CMYK value.
        if (colour.model == 4) {
            entries.SetInt16(at + 34, std::int16_t(colour.cmyk));
            entries.SetInt16(at + 36, colour.pantone1);
            entries.SetInt16(at + 40, colour.pantone3);
        } else {
            entries.SetInt32(at + 34, std::int32_t(colour.cmyk));
        }
        entries.SetInt16(at + 38, colour.model);
        entries.SetInt16(at + 42, 0).SetInt16(at + 44, 0);
        at += 46;
    }
    OldRecord palette;
    palette.SetInt16(0, std::int16_t(colours.size()));
    palette.SetBlock(2, entries);
    return palette;
}

OldRecord PageInfo()
{
    OldRecord record;
    record.Reserve(496);
    // The slots form two runs of 50 and one of 19, and each gets the no-guide marker.
    for (int i = 0; i < 50; ++i) {
        record.SetInt32(16 + 4 * i, kNoGuide);
        record.SetInt32(216 + 4 * i, kNoGuide);
    }
    for (int i = 0; i < 19; ++i)
        record.SetInt32(416 + 4 * i, kNoGuide);
    return record;
}

OldRecord WebSettings(int flags)
{
    OldRecord record;
    record.Reserve(1300);
    record.SetInt32(0, flags);
    return record;
}

std::string SpreadDump(const Spread& spread)
{
    std::string text = DocumentDump::DumpTree(spread);
    // Cuts from "ColGap=" to the end of its line and keeps the newline. On a last line without
    // one, erase stops at the end of the text.
    for (std::size_t at; (at = text.find("ColGap=")) != std::string::npos;)
        text.erase(at, text.find('\n', at) - at);
    return text;
}

std::string ReopenedFirstSpread(DornelDoc& document, const QString& folder)
{
    const QString saved = folder + QStringLiteral("/imported.tsy");
    // EXPECT is used because the ASSERT macros need a function returning void. The document must
    // have at least one spread.
    EXPECT_TRUE(document.SavePackageFile(CString(saved)));
    DornelDoc reopened;
    reopened.SetQuiet(true);
    if (!reopened.OnOpenDocument(CString(saved)) || reopened.GetSpreadCount() == 0) {
        ADD_FAILURE() << "the saved site does not open";
        return {};
    }
    const std::string dump = SpreadDump(*reopened.GetSpread(0));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, SpreadDump(*document.GetSpread(0)), dump);
    return dump;
}

} // namespace OldRecords
