#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/LinePaint.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// Typed patterns: whole non-negative numbers between spaces, commas or
// semicolons; anything else is refused and leaves the pattern alone.
TEST(LineStyleDashed, PatternsAreReadFromTextOrRefused)
{
    struct Row
    {
        const char16_t* text;
        bool good;
        std::vector<int> segments;
    };
    const Row rows[] = {
        {u"100 100", true, {100, 100}},
        {u" 200,100 ;50  50 ", true, {200, 100, 50, 50}},
        {u"", true, {}},
        {u"100 -5", false, {7}},
        {u"100 x", false, {7}},
        {u"1.5 2", false, {7}},
        {u"99999999999 1", false, {7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.text).ToQString().toStdString());
        std::vector<int> segments{7};
        EXPECT_EQ(CLineStyleDashed::ParseSegments(CString(row.text), segments), row.good);
        EXPECT_EQ(segments, row.segments);
    }
    std::vector<int> many(CLineStyleDashed::kMaxSegments + 1, 1);
    std::vector<int> kept{7};
    EXPECT_FALSE(CLineStyleDashed::ParseSegments(CLineStyleDashed::FormatSegments(many), kept));
    EXPECT_EQ(CLineStyleDashed::FormatSegments({100, 0, 25}), CString(u"100 0 25"));
}

// The stroke alternates dash and gap in widths of the line; a pattern that
// cannot alternate draws the line whole.
TEST(LineStyleDashed, TheStrokeAlternatesOnlyForAPatternThatCan)
{
    struct Row
    {
        std::vector<int> segments;
        std::vector<double> dashes;
    };
    const Row rows[] = {
        {{100, 100}, {1, 1}},
        {{200, 50, 0, 50}, {2, 0.5, 0.01, 0.5}},
        {{100, 100, 100}, {}},
        {{0, 0}, {}},
        {{}, {}},
    };
    for (const Row& row : rows) {
        CLineStyleDashed style(3000);
        style.SetSegmentSpacing(row.segments);
        LinePaint paint;
        style.GetLinePaint(paint);
        EXPECT_EQ(paint.dashes, row.dashes);
        EXPECT_EQ(paint.style, row.dashes.empty() ? Qt::SolidLine : Qt::CustomDashLine);
        EXPECT_EQ(paint.width, 3000);
    }
    CLineStyleDashed negative;
    negative.SetSegmentSpacing({-4, 10});
    EXPECT_EQ(negative.GetSegmentSpacing(), (std::vector<int>{0, 10}));
}

// A stored pattern with a count out of range or a negative length is a
// damaged archive, not a pattern.
TEST(LineStyleDashed, DamagedArchivesAreRefused)
{
    // The base's record of a plain style, then a pattern's count and lengths.
    const CLineStyleSolid base(3000);
    for (const std::vector<int>& tail : {std::vector<int>{-1}, std::vector<int>{CLineStyleDashed::kMaxSegments + 1},
                                         std::vector<int>{2, 100, -3}}) {
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            const_cast<CLineStyleSolid&>(base).Serialize(ar);
            for (const int value : tail)
                ar << value;
        });
        CLineStyleDashed read;
        EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { read.Serialize(ar); }),
                  CArchiveException::genericException);
        EXPECT_TRUE(read.GetSegmentSpacing().empty());
    }
}

} // namespace
