// The colours the print dialog finds on the sheets, for its separations.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../model/shapes/ShapeTestSupport.h"
#include "../../print/PrintTestSupport.h"
#include "dialogs/print/DNColourCounter.h"
#include "model/Layer.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/printing/VCPrintChoices.h"
#include "print/PaginateFull.h"

namespace {

bool Has(const std::vector<DWORD>& colours, DWORD colour)
{
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

} // namespace

TEST(ColourCounter, EverySheetsFlatColoursAreFoundOnceWithTheDarkest)
{
    // Two pages: a red and a blue square, then the red one again and a
    // near-black one (0x00BBGGRR).
    PagedDocument paged(2, 297638, 420945);
    const DWORD colours[2][2] = {{0x0000FF, 0xFF0000}, {0x0000FF, 0x101010}};
    for (int page = 0; page < 2; ++page)
        for (int i = 0; i < 2; ++i) {
            auto* square = new PolyCurveObject;
            square->SetCurve(ShapeTest::Curves({ShapeTest::Square(36000 + i * 100000, 36000, 72000)}));
            ShapeTest::SetSolidBrush(*square, colours[page][i]);
            ShapeTest::SetNoLine(*square);
            paged.doc.GetSpread(page)->GetNextLayer()->AddObject(square, true);
        }
    VCPrinter printer = Printer(595.2756, 841.8898);
    PaginateFull paginator(&paged.doc, paged.doc.GetPrintInfo(), &printer);
    paginator.PaginateAll(true);
    ASSERT_EQ(paginator.GetSheetCount(), 2);

    DNColourCounter counter;
    const int count = counter.CountColours(paginator, &paged.doc, true);
    EXPECT_EQ(count, counter.GetCount());
    for (DWORD colour : {0x0000FFu, 0xFF0000u, 0x101010u})
        EXPECT_TRUE(Has(counter.GetColours(), colour)) << std::hex << colour;
    // Each colour once, however many sheets use it.
    EXPECT_EQ(std::count(counter.GetColours().begin(), counter.GetColours().end(), 0x0000FFu), 1);
    EXPECT_TRUE(counter.HasDarkest());
    EXPECT_EQ(counter.GetDarkest(), 0x101010u);
    // The paper is white, and nothing prints as black that is not drawn so
    // (the pasteboard's shadow is the screen's).
    EXPECT_FALSE(Has(counter.GetColours(), 0x000000u));

    // Counted again, the list starts afresh.
    EXPECT_EQ(counter.CountColours(paginator, &paged.doc, false), count);
    EXPECT_FALSE(counter.HasDarkest());
}
