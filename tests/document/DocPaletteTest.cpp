/*
 * Checks how a document's colour table takes in, refuses, replaces and removes fills, and which
 * change hints the document gives out as a result. The tests build a DornelDoc, take its table
 * from GetColourTable, attach an OpeningHintRecorder to the document and compare the recorded hint
 * numbers in order. The recorder has to exist before the change being checked, and set-up changes
 * come before it or are made untold. One test also alters the application's table, which outlives
 * the test, so it takes its entry out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DocumentFileTestSupport.h"
#include "support/TempDir.h"
#include "document/DocFillTableSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRefColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppFillTables.h"
#include "settings/SchemeColour.h"

namespace {

// Gives null when the entry is not a solid fill, so callers assert the result before reading its
// colour. The pointer belongs to the table.
const VorelGDI::CFillSolid* SolidAt(FillTable& table, int index)
{
    return dynamic_cast<const VorelGDI::CFillSolid*>(table.GetFill(index));
}

} // namespace

// A scheme colour joins the palette as the plain colour it denotes now, so
// the palette keeps its colour when the scheme changes.
TEST(DocPalette, AReferenceColourIsAddedAsThePlainColourItDenotesNow)
{
    DornelDoc document;
    DocFillTableSolid& palette = *document.GetColourTable();
    ASSERT_EQ(palette.GetDocument(), &document);
    // New entries go to the end, so the old count is also the index of the added one.
    const int before = palette.GetCount();
    const SchemeColour reference(2, document.GetColourScheme());
    const DWORD denoted = reference.GetRGB();
    OpeningHintRecorder hints(document);
    EXPECT_TRUE(palette.AddColour(VorelGDI::CFillSolid(reference), true));
    ASSERT_EQ(palette.GetCount(), before + 1);
    const VorelGDI::CFillSolid* added = SolidAt(palette, before);
    ASSERT_TRUE(added);
    // The cast yields null for a plain colour. Comparing RGB values alone would not do, since a
    // stored reference would give the same value until the scheme changes.
    EXPECT_FALSE(dynamic_cast<const VorelGDI::CRefColour*>(&added->GetColour()));
    EXPECT_EQ(added->GetColour().GetRGB(), denoted);
    EXPECT_EQ(hints.Hints(), std::vector<LONG>{19});
}

TEST(DocPalette, AnEqualEntryIsRefusedWithItsMessageAndOtherFillsAreIgnored)
{
    DornelDoc document;
    DocFillTableSolid& palette = *document.GetColourTable();
    const VorelGDI::CFillSolid leaf(VorelGDI::CRGBColour(0x00AA00u, u"Leaf"));
    // Added untold and before the recorder exists, so the hint list below must stay empty.
    ASSERT_TRUE(palette.AddColour(leaf, false));
    const int count = palette.GetCount();
    RecordedPrompts prompts;
    OpeningHintRecorder hints(document);
    EXPECT_FALSE(palette.AddColour(leaf, true));
    ASSERT_EQ(prompts.Ids(), std::vector<UINT>{6002});
    EXPECT_EQ(prompts.shown[0].text, CString(u"Unable to add color. Color already in palette."));
    EXPECT_EQ(prompts.shown[0].type, UINT(MB_OK | MB_ICONINFORMATION));
    // A linear fill is turned away without a prompt, so the count of prompts stays at the one from
    // the duplicate.
    EXPECT_FALSE(palette.AddColour(VorelGDI::CFillLinear(), true));
    EXPECT_EQ(palette.GetCount(), count);
    EXPECT_TRUE(hints.Hints().empty());
    EXPECT_EQ(prompts.shown.size(), 1u);
}

// A new document's palette is the application's, its reference colours
// made plain.
TEST(DocPalette, ANewDocumentsPaletteIsTheApplicationsWithPlainColours)
{
    AppFillTableSolid& application = GetAppFillTableSolid();
    DornelDoc schemeSource;
    // The reference has to be in the application's table before the document below is constructed,
    // as that is when its palette is filled.
    application.Add(VorelGDI::CFillSolid(SchemeColour(3, schemeSource.GetColourScheme())));
    const int last = application.GetCount() - 1;
    const DWORD denoted = SolidAt(application, last)->GetColour().GetRGB();
    {
        DornelDoc document;
        DocFillTableSolid& palette = *document.GetColourTable();
        ASSERT_EQ(palette.GetCount(), application.GetCount());
        const VorelGDI::CFillSolid* made = SolidAt(palette, last);
        ASSERT_TRUE(made);
        EXPECT_FALSE(dynamic_cast<const VorelGDI::CRefColour*>(&made->GetColour()));
        EXPECT_EQ(made->GetColour().GetRGB(), denoted);
        // Stops before the last entry, which is a reference on one side and a plain colour on the
        // other and was compared by value above.
        for (int i = 0; i < last; ++i)
            EXPECT_TRUE(*palette.GetFill(i) == *application.GetFill(i)) << i;
    }
    // The table is shared with other tests, so the extra entry must go, and it goes before
    // schemeSource is destroyed.
    application.RemoveAt(last);
}

// The palette's own changes reach its document's views only, and an
// untold change says nothing but the old entry of a replacement.
TEST(DocPalette, ChangesAreToldToTheirDocumentAsAsked)
{
    DornelDoc document;
    DornelDoc other;
    DocFillTableSolid& palette = *document.GetColourTable();
    OpeningHintRecorder hints(document);
    OpeningHintRecorder otherHints(other);
    const VorelGDI::CFillSolid sky(VorelGDI::CRGBColour(0x3366FFu, u"Sky"));
    ASSERT_TRUE(palette.AddColour(sky, true));
    const int at = palette.GetCount() - 1;
    palette.ReplaceAt(at, VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x112233u)), false);
    EXPECT_EQ(SolidAt(palette, at)->GetColour().GetRGB(), 0x112233u);
    palette.ReplaceAt(at, sky, true);
    palette.RemoveAt(at, false);
    EXPECT_EQ(palette.GetCount(), at);
    // Accepted because the equal entry was just removed. It lands at index at again, so the next
    // removal hits it.
    ASSERT_TRUE(palette.AddColour(sky, false));
    palette.RemoveAt(at, true);
    // 19 is the told addition, the first 26 the untold replacement, 26 and 27 the told one, and 23
    // the told removal. The untold removal and untold addition leave no number.
    EXPECT_EQ(hints.Hints(), (std::vector<LONG>{19, 26, 26, 27, 23}));
    EXPECT_TRUE(otherHints.Hints().empty());
    // The table now holds at entries, so at + 5 lies past the end and must throw.
    EXPECT_THROW(palette.ReplaceAt(at + 5, sky, true), CInvalidArgException);
}

// A document opened from its file keeps a palette that tells that document,
// not the one the file was read into on the way.
TEST(DocPalette, AnOpenedDocumentsPaletteTellsThatDocument)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("site.tsy"));
    {
        DornelDoc saved;
        ASSERT_TRUE(saved.OnSaveDocument(CString(path)));
    }
    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OnOpenDocument(CString(path)));
    DocFillTableSolid& palette = *opened.GetColourTable();
    EXPECT_EQ(palette.GetDocument(), &opened);
    // Attached after the load, so the list holds just the hint of the addition below.
    OpeningHintRecorder hints(opened);
    ASSERT_TRUE(palette.AddColour(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x123456u, u"Opened")), true));
    EXPECT_EQ(hints.Hints(), std::vector<LONG>{19});
}
