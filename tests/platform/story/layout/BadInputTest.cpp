/*
 * Feeds the layout extreme geometry, very long words and cut archives, and checks that composition
 * stays within a bound and that a failed load changes nothing. Bounded composes one text in one
 * column, so that the layout's step count can be held against the size of the input. The archive
 * test loads each strict prefix of a good archive into objects that already hold something.
 */
#include <gtest/gtest.h>

#include <climits>

#include "LayoutFixture.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/layout/CWrapShape.h"
#include "support/RoundTrip.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// Composition work stays within this many steps for each glyph, band and
// shape point of the input.
constexpr long long kStepsPerInput = 4;

struct Bounded
{
    Bounded(const QString& text, const CRect& box, CWrapShapes shapes = {}, bool hyphenate = false)
    {
        story = MakeStory({text});
        if (hyphenate)
            story->GetParagraph(0)->SetAtts(ParaAtts([](CParaAttsDelta& d) { d.Add(ParaBool::Hyphenate, true); }));
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        column = MakeColumn(&frame, box);
        column->SetWrapShapes(shapes);
        layout.ClientAppend(column.get());
        layout.FullUpdate();
    }
    long long Input() const
    {
        long long points = 0;
        for (const auto& s : column->GetWrapShapes())
            points += (long long)s->GetPoints().size();
        // The bound grows with the input: the 4000 points of the dense zigzag alone allow 16000
        // steps, and its 720 characters another 2880. The 1 keeps the bound above zero when
        // nothing else counts.
        return story->size() + points + 1;
    }

    // The layout is given the addresses of fonts and story, so it is declared after them and
    // destroyed before them.
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    Kernel::CPtr<CStory> story;
    CLayout layout;
    Kernel::CPtr<CColumn> column;
};

Kernel::CPtr<CWrapShape> ColumnShape(const std::vector<CPoint>& points)
{
    Kernel::CPtr<CWrapShape> s(new CWrapShape);
    s->SetPolygon(points, {int(points.size())});
    s->SetWrapStyle(WrapStyle::Column);
    return s;
}

} // namespace

TEST(LayoutBadInput, CompositionEndsWithinAWorkBound)
{
    const QString words = QStringLiteral("some words to set ").repeated(40);
    std::vector<CPoint> dense;
    // Even points lie on the right edge and odd ones on the left, each 100 units further down, so
    // the edges cross the full width all the way from 0 to 399900.
    for (int i = 0; i < 4000; ++i)
        dense.emplace_back(i % 2 ? 0 : 300000, i * 100);
    struct Case
    {
        const char* name;
        QString text;
        CRect box;
        CWrapShapes shapes;
        bool hyphenate;
    } cases[] = {
        {"self-intersecting", words, CRect(0, 0, 300000, 300000),
         {ColumnShape({{0, 0}, {300000, 300000}, {300000, 0}, {0, 300000}})}, false},
        {"zero area", words, CRect(0, 0, 300000, 300000), {ColumnShape({{0, 0}, {100, 100}, {200, 200}})}, false},
        {"huge", words, CRect(0, 0, 300000, 300000),
         {ColumnShape({{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}})}, false},
        {"dense zigzag", words, CRect(0, 0, 300000, 400000), {ColumnShape(dense)}, false},
        {"zero-width column", words, CRect(0, 0, 0, 300000), {}, false},
        {"zero-height column", words, CRect(0, 0, 300000, 0), {}, false},
        {"million-glyph word", QString(1000000, u'm'), CRect(0, 0, 300000, 300000), {}, true},
        // Each line's piece of a joined word is shaped as cut there.
        {"million-letter joined word", QString(1000000, QChar(0x0628)), CRect(0, 0, 300000, 300000), {}, false},
    };
    // The huge square is wider than an int can hold, as INT_MAX - INT_MIN overflows, and the
    // zero-area shape has its three points on one line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bounded b(c.text, c.box, c.shapes, c.hyphenate);
        EXPECT_LE(b.layout.GetComposeSteps(), kStepsPerInput * b.Input());
        ExpectWholeStoryInOrder(b.layout);
    }
}

TEST(LayoutBadInput, TruncatedArchivesFailWithNothingHalfAttached)
{
    TestFrame frame;
    CLayout layout;
    for (int i = 0; i < 2; ++i) {
        auto column = MakeColumn(&frame, CRect(0, 0, 100000 + i, 200000));
        Kernel::CPtr<CWrapShape> shape(new CWrapShape);
        shape->SetPolygon({{0, 0}, {10, 0}, {5, 9}}, {3});
        column->SetWrapShapes({shape});
        layout.ClientAppend(column.get());
    }
    layout.SetComposeTarget(ComposeTarget::Screen, 750);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { layout.Serialize(ar); });

    CLayout whole;
    // The whole archive must load first; otherwise the failures below could come from bad data and
    // not from the cut.
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { whole.Serialize(ar); }), 0);
    ASSERT_EQ(whole.GetColumnCount(), 2);
    EXPECT_EQ(whole.GetColumn(1)->GetFlowBox(), CRect(0, 0, 100001, 200000));
    EXPECT_EQ(whole.GetColumn(0)->GetWrapShapes().size(), 1u);
    EXPECT_EQ(whole.GetComposeTarget(), ComposeTarget::Screen);
    EXPECT_EQ(whole.GetColumn(0)->GetLayout(), &whole);

    for (int cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        CLayout partial;
        // In place before the load: a failed one must neither drop this column nor add any from
        // the archive. The target must stay Print as well, although the archive holds Screen.
        auto kept = MakeColumn(&frame, CRect(1, 2, 3, 4));
        partial.ClientAppend(kept.get());
        EXPECT_NE(ArchiveLoadCause(bytes.left(cut), [&](CArchive& ar) { partial.Serialize(ar); }),
                  CArchiveException::none);
        ASSERT_EQ(partial.GetColumnCount(), 1);
        EXPECT_EQ(partial.GetColumn(0), kept.get());
        EXPECT_EQ(partial.GetComposeTarget(), ComposeTarget::Print);
    }

    const QByteArray columnBytes = ArchiveBytes([&](CArchive& ar) { layout.GetColumn(0)->Serialize(ar); });
    for (int cut = 0; cut < columnBytes.size(); ++cut) {
        // The archived column has another box and a wrap shape. Neither may show here after a
        // failed load, however late the cut comes.
        auto column = MakeColumn(&frame, CRect(1, 2, 3, 4));
        EXPECT_NE(ArchiveLoadCause(columnBytes.left(cut), [&](CArchive& ar) { column->Serialize(ar); }),
                  CArchiveException::none)
            << cut;
        EXPECT_EQ(column->GetFlowBox(), CRect(1, 2, 3, 4)) << cut;
        EXPECT_TRUE(column->GetWrapShapes().empty()) << cut;
    }
}

// A column has to leave its layout through Remove, which clears its GetLayout, before another
// layout takes it. The refused append leaves it with a, where Remove still finds it.
TEST(LayoutBadInput, ColumnsStandInOneLayoutOnly)
{
    TestFrame frame;
    CLayout a, b;
    auto column = MakeColumn(&frame, CRect(0, 0, 10, 10));
    a.ClientAppend(column.get());
    EXPECT_THROW(b.ClientAppend(column.get()), std::invalid_argument);
    EXPECT_THROW(a.Insert(5, MakeColumn(&frame, CRect()).get()), std::out_of_range);
    EXPECT_TRUE(a.Remove(column.get()));
    EXPECT_EQ(column->GetLayout(), nullptr);
    b.ClientAppend(column.get());
    EXPECT_EQ(b.Find(column.get()), 0);
}
