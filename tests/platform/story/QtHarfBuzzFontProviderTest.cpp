/*
 * Checks the provider that measures and shapes text with real fonts, against known font tables,
 * Qt's raw fonts and the GDI font used for drawing. Requests become handles, and a handle then
 * gives metrics, the family really used and shaped glyphs. Composition and drawing share the faces
 * found by VCFontFace, so both must agree on glyph numbers, and a face must work on several
 * threads and outlive the thread that made it. The tests expect the DejaVu fonts to be installed,
 * and the last one adds a font to the process and removes it again.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

#include <climits>
#include <thread>

#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/fonts/VCFontFace.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/gdi/FontFiles.h"
#include "platform/story/FontRequests.h"

using namespace Story;

namespace {

// Reduces a run to its clusters in drawing order, so that order and ligatures can be compared in
// one step.
std::vector<int> Clusters(const ShapedRun& run)
{
    std::vector<int> clusters;
    for (const ShapedGlyph& g : run.glyphs)
        clusters.push_back(g.cluster);
    return clusters;
}

} // namespace

TEST(QtHarfBuzzFontProviderTest, MetricsComeFromTheFontTablesAtTheSize)
{
    // DejaVu Sans and Serif: 2048 units to the em, winAscent 1901, winDescent
    // 483, underline at -40 (90 thick), strike-out at 530 (102 thick).
    struct Case
    {
        const char* face;
        const char* family;
        int size;
        FontMetrics metrics;
    };
    // Each table value is scaled by size / 2048 and rounded: at 12000 the ascent is 1901 * 12000 /
    // 2048 = 11138.67, so 11139. The internal leading is what ascent and descent have beyond the
    // em, 1901 + 483 - 2048 = 336. At size 2048 the table values come out unchanged.
    const Case cases[] = {
        {"DejaVu Sans", "DejaVu Sans", 12000, {12000, 11139, 2830, 1969, -234, 527, 3105, 598}},
        {"DejaVu Serif", "DejaVu Serif", 2048, {2048, 1901, 483, 336, -40, 90, 530, 102}},
        // A face this machine lacks is drawn with its free stand-in.
        {"Times New Roman", "DejaVu Serif", 2048, {2048, 1901, 483, 336, -40, 90, 530, 102}},
        {"No Such Face At All", "DejaVu Sans", 24000, {24000, 22277, 5660, 3937, -469, 1055, 6211, 1195}},
    };
    QtHarfBuzzFontProvider provider;
    for (const Case& c : cases)
    {
        const FontHandle font = provider.ResolveRequest(Request(c.face, c.size));
        ASSERT_TRUE(font.IsValid()) << c.face;
        EXPECT_EQ(provider.GetFamily(font), QString::fromUtf8(c.family)) << c.face;
        EXPECT_EQ(provider.GetMetrics(font), c.metrics) << c.face;
    }
}

TEST(QtHarfBuzzFontProviderTest, AnAbsurdStoredSizeGivesSaturatedMetrics)
{
    // A stored document can ask for any size; the metrics must not overflow.
    QtHarfBuzzFontProvider provider;
    for (const int size : {INT_MAX, 2000000000, 1340000000})
    {
        const FontHandle font = provider.ResolveRequest(Request("DejaVu Sans", size));
        ASSERT_TRUE(font.IsValid()) << size;
        const FontMetrics metrics = provider.GetMetrics(font);
        EXPECT_EQ(metrics.emSize, size);
        // Ascent and descent together are 2384/2048 of the size, so at INT_MAX their sum passes
        // the int range although each fits alone. A wrapped value would typically turn negative,
        // which is why the signs are checked.
        EXPECT_GT(metrics.ascent, 0) << size;
        EXPECT_GT(metrics.descent, 0) << size;
        EXPECT_GE(metrics.internalLeading, 0) << size;
    }
}

TEST(QtHarfBuzzFontProviderTest, KerningAndLigaturesFollowTheOptions)
{
    QtHarfBuzzFontProvider provider;
    const FontHandle font = provider.ResolveRequest(Request("DejaVu Sans"));

    // Default options have kerning and ligatures on, so the plain run needs both switched off.
    ShapeOptions plain;
    plain.kerning = false;
    plain.ligatures = false;
    const ShapedRun kerned = provider.Shape(u"AV", font, {});
    const ShapedRun unkerned = provider.Shape(u"AV", font, plain);
    ASSERT_EQ(kerned.glyphs.size(), 2u);
    ASSERT_EQ(unkerned.glyphs.size(), 2u);
    // Kerning shows in the advance of the A, the glyph before the gap, and so in the total as
    // well.
    EXPECT_LT(kerned.glyphs[0].advance, unkerned.glyphs[0].advance);
    EXPECT_LT(kerned.advance, unkerned.advance);

    // The ligature is a single glyph for both letters and carries the cluster of the first one.
    const ShapedRun ligature = provider.Shape(u"fi", font, {});
    ASSERT_EQ(ligature.glyphs.size(), 1u);
    EXPECT_EQ(ligature.glyphs[0].cluster, 0);
    EXPECT_EQ(Clusters(provider.Shape(u"fi", font, plain)), (std::vector<int>{0, 1}));
}

TEST(QtHarfBuzzFontProviderTest, GlyphIdsAreTheOnesQtDrawsWith)
{
    QtHarfBuzzFontProvider provider;
    for (const char* face : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"})
    {
        const FontHandle font = provider.ResolveRequest(Request(face, 12000, 700, true));
        QFont qfont(QString::fromUtf8(face));
        qfont.setBold(true);
        qfont.setItalic(true);
        const QString text = QStringLiteral("Quartz 0123");
        // This call maps characters to glyphs without shaping them, so the provider's run must
        // have kerning and ligatures off to match one to one. Glyph numbers mean something only
        // within one font: a different bold italic file chosen here would make the drawn letters
        // wrong.
        const QList<quint32> expected = QRawFont::fromFont(qfont).glyphIndexesForString(text);
        ShapeOptions plain;
        plain.kerning = false;
        plain.ligatures = false;
        const ShapedRun run = provider.Shape(text, font, plain);
        ASSERT_EQ(run.glyphs.size(), size_t(expected.size())) << face;
        for (size_t i = 0; i < run.glyphs.size(); ++i)
            EXPECT_EQ(run.glyphs[i].glyphId, expected[qsizetype(i)]) << face << " glyph " << i;
    }
}

TEST(QtHarfBuzzFontProviderTest, RightToLeftRunsComeInVisualOrder)
{
    QtHarfBuzzFontProvider provider;
    const FontHandle font = provider.ResolveRequest(Request("DejaVu Sans"));
    ShapeOptions rtl;
    rtl.direction = TextDirection::RightToLeft;
    rtl.script = QStringLiteral("Hebr");
    // Shalom: four letters, the first logical one drawn rightmost.
    const ShapedRun run = provider.Shape(u"\u05E9\u05DC\u05D5\u05DD", font, rtl);
    // Glyphs run from left to right, so the last letter of the text comes first and the clusters
    // fall.
    EXPECT_EQ(Clusters(run), (std::vector<int>{3, 2, 1, 0}));
    // Glyph 0 is the font's mark for a missing character.
    for (const ShapedGlyph& g : run.glyphs)
        EXPECT_NE(g.glyphId, 0u) << "DejaVu Sans has the Hebrew letters";
}

TEST(QtHarfBuzzFontProviderTest, AdvancesDoNotGatherRoundingAlongARun)
{
    QtHarfBuzzFontProvider provider;
    // 1000 units to the point at 7 points: design advances scale to
    // fractions of a unit.
    const FontHandle font = provider.ResolveRequest(Request("DejaVu Sans", 7000));
    // At a size equal to the font's 2048 units per em the advances are whole design units, which
    // gives an exact base for comparison.
    const FontHandle design = provider.ResolveRequest(Request("DejaVu Sans", 2048));
    const QString text(200, QLatin1Char('i'));
    const ShapedRun run = provider.Shape(text, font, {});
    const ShapedRun exact = provider.Shape(text, design, {});
    int sum = 0;
    for (const ShapedGlyph& g : run.glyphs)
        sum += g.advance;
    // The rounded glyph advances must add up to the run's own total, so a caller that places
    // glyphs one by one ends where the run ends.
    EXPECT_EQ(sum, run.advance);
    // The total is scaled and rounded once. Rounding each of the 200 glyphs by itself could move
    // the end by up to 100 units.
    EXPECT_EQ(run.advance, int(std::lround(exact.advance * 7000.0 / 2048)));
}

TEST(QtHarfBuzzFontProviderTest, AForeignHandleGivesNothing)
{
    QtHarfBuzzFontProvider provider;
    // Nothing has been resolved yet, so even handle 0 is foreign here and gives an empty family.
    EXPECT_EQ(provider.GetMetrics(FontHandle(3)), FontMetrics());
    EXPECT_TRUE(provider.Shape(u"abc", FontHandle(), {}).glyphs.empty());
    EXPECT_TRUE(provider.GetFamily(FontHandle(0)).isEmpty());
}

TEST(QtHarfBuzzFontProviderTest, CompositionAndDrawingAgreeOnFontsAndGlyphs)
{
    struct Case
    {
        const char* face;
        int size, weight;
        bool italic;
    };
    // Arial and the empty name make both sides choose a face for themselves, and they must choose
    // the same one.
    const Case cases[] = {{"DejaVu Sans", 12000, 400, false}, {"DejaVu Serif", 9500, 700, true},
                          {"Arial", 30000, 400, true}, {"", 7000, 400, false}};
    QtHarfBuzzFontProvider provider;
    for (const Case& c : cases)
    {
        const FontHandle font = provider.ResolveRequest(Request(c.face, c.size, c.weight, c.italic));
        LOGFONT lf;
        lf.lfFaceName = CString(QString::fromUtf8(c.face));
        // A negative height asks GDI for the em size, while a positive one would mean the whole
        // cell with its internal leading. Only the em size can be compared with the provider's
        // size.
        lf.lfHeight = -c.size;
        lf.lfWeight = c.weight;
        lf.lfItalic = c.italic;
        const VorelGDI::CGDIFont drawn(lf);
        EXPECT_EQ(drawn.GetFace().GetFamily(), provider.GetFamily(font)) << c.face;
        const FontMetrics m = provider.GetMetrics(font);
        const VorelGDI::CGDIFontMetrics& d = drawn.GetMetrics();
        EXPECT_EQ(std::make_tuple(m.emSize, m.ascent, m.descent, m.internalLeading, m.underlinePosition,
                                  m.underlineThickness, m.strikeoutPosition, m.strikeoutThickness),
                  std::make_tuple(d.height, d.ascent, d.descent, d.internalLeading, d.underlinePosition,
                                  d.underlineThickness, d.strikeoutPosition, d.strikeoutThickness))
            << c.face;
        // The text holds letters that can form ligatures and pairs that are kerned, so different
        // shaping options on the two sides would show in the glyphs or their clusters.
        const ShapedRun run = provider.Shape(u"Office AVAVA", font, {});
        const auto glyphs = drawn.Shape(u"Office AVAVA");
        ASSERT_EQ(run.glyphs.size(), glyphs->size()) << c.face;
        for (size_t i = 0; i < glyphs->size(); ++i)
        {
            EXPECT_EQ(run.glyphs[i].glyphId, (*glyphs)[i].glyph);
            EXPECT_EQ(run.glyphs[i].cluster, (*glyphs)[i].cluster);
        }
    }
}

TEST(QtHarfBuzzFontProviderTest, FacesServeSeveralThreadsAtOnce)
{
    // Previews draw on worker threads while the UI thread composes: both go
    // through the same faces and shaping cache.
    const auto face = VorelGDI::VCFontFace::Find(CString(u"DejaVu Sans"), 400, false);
    std::vector<std::thread> threads;
    // Each thread adds only to its own slot, and the slots are read after the joins, so the counts
    // need no lock.
    std::vector<int> glyphCounts(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
            {
                // Each thread goes through 17 different texts in 200 rounds, so new texts and
                // repeated ones meet in the cache at the same time.
                const QString text = QStringLiteral("thread %1 run %2 AVfi").arg(t).arg(i % 17);
                const auto glyphs = face->Shape(text, {});
                // A space has an empty outline and is not counted, so a count above zero means
                // that real outlines were found.
                for (const VorelGDI::VCShapedGlyph& g : *glyphs)
                    glyphCounts[size_t(t)] += face->GetGlyphPath(g.glyph).isEmpty() ? 0 : 1;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const int count : glyphCounts)
        EXPECT_GT(count, 0);
}

// A face first asked for on a worker (a page of a published site composing
// its text) is used by other threads after that worker has ended, and
// draws the outlines Qt's own raw font of the face gives.
TEST(QtHarfBuzzFontProviderTest, AFaceMadeOnAThreadThatEndedStillShapesAndDraws)
{
    struct Case
    {
        const char16_t* family;
        int weight;
        bool italic;
    };
    // Weights no other test asks for, so each face is made on the worker;
    // the family without an italic is slanted as Qt slants it.
    const Case cases[] = {{u"DejaVu Serif", 690, true}, {u"DejaVu Sans Mono", 410, false},
                          {u"DejaVu Math TeX Gyre", 420, true}};
    for (const Case& c : cases) {
        std::shared_ptr<const VorelGDI::VCFontFace> face;
        // The join comes straight after the start, so the worker has ended before the face is
        // used. It also makes the pointer written by the worker visible here.
        std::thread([&] { face = VorelGDI::VCFontFace::Find(CString(c.family), c.weight, c.italic); }).join();
        ASSERT_TRUE(face);

        QFont query(QString::fromUtf16(c.family));
        // One pixel per design unit gives Qt's outlines in the units that GetGlyphPath uses, so
        // the boxes compare without scaling.
        query.setPixelSize(face->GetMetrics().unitsPerEm);
        query.setWeight(QFont::Weight(c.weight));
        query.setItalic(c.italic);
        // Hinting would move the outlines to the pixel grid, and font merging could take glyphs
        // from another family; either would spoil the comparison.
        query.setHintingPreference(QFont::PreferNoHinting);
        query.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
        const QRawFont raw = QRawFont::fromFont(query);
        // Qt may choose a substitute of its own, and then the boxes would belong to two different
        // fonts.
        ASSERT_EQ(raw.familyName(), face->GetFamily());

        const QString text = QStringLiteral("Quay & tog @ 42");
        std::vector<std::thread> users;
        // There is one list for each thread, all made before the threads start, so no thread moves
        // another's list.
        std::vector<std::vector<QRectF>> boxes(3);
        for (size_t t = 0; t < boxes.size(); ++t)
            users.emplace_back([&, t] {
                for (const VorelGDI::VCShapedGlyph& g : *face->Shape(text, {}))
                    boxes[t].push_back(face->GetGlyphPath(g.glyph).boundingRect());
            });
        for (std::thread& user : users)
            user.join();
        const QList<quint32> glyphs = raw.glyphIndexesForString(text);
        // Qt's list has one glyph for each character, so the shaped text must not form a ligature
        // for the two to line up by index.
        ASSERT_EQ(boxes[0].size(), size_t(glyphs.size())) << QString::fromUtf16(c.family).toStdString();
        for (size_t i = 0; i < boxes[0].size(); ++i) {
            const QRectF expected = raw.pathForGlyph(glyphs[qsizetype(i)]).boundingRect();
            // Every thread's boxes are held against Qt's, so a face that works on only some of the
            // threads is found. The slanted case covers the italic that has no file of its own.
            for (const auto& box : boxes) {
                EXPECT_NEAR(box[i].left(), expected.left(), 0.1) << i;
                EXPECT_NEAR(box[i].right(), expected.right(), 0.1) << i;
                EXPECT_NEAR(box[i].top(), expected.top(), 0.1) << i;
                EXPECT_NEAR(box[i].bottom(), expected.bottom(), 0.1) << i;
            }
        }
    }
}

TEST(QtHarfBuzzFontProviderTest, AFaceInstalledLaterReplacesItsStandIn)
{
    // DejaVu Sans Mono under a family name of the same length, installed
    // after text has asked for that name.
    const QString family = QStringLiteral("Tessary Late Mon");
    QByteArray font = ReadAll(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    ASSERT_FALSE(font.isEmpty());
    const QString original = QStringLiteral("DejaVu Sans Mono");
    // The names are replaced inside the font's bytes, so a different length would shift the tables
    // behind them and break their offsets.
    ASSERT_EQ(family.size(), original.size());
    // Font files keep names in big-endian UTF-16 and sometimes in single bytes as well, so the
    // name is replaced in both forms.
    auto utf16be = [](const QString& s) {
        QByteArray bytes;
        for (const QChar c : s)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        return bytes;
    };
    font.replace(utf16be(original), utf16be(family));
    font.replace(original.toLatin1(), family.toLatin1());

    QtHarfBuzzFontProvider provider;
    const FontHandle handle = provider.ResolveRequest(Request("Tessary Late Mon", 10000));
    EXPECT_EQ(provider.GetFamily(handle), QStringLiteral("DejaVu Sans"));
    const int proportional = provider.Shape(u"iiii", handle, {}).advance;

    const int id = QFontDatabase::addApplicationFontFromData(font);
    // Qt returns -1 when it cannot load the font data.
    ASSERT_GE(id, 0);
    // The handle stays the same while the face behind it changes, so text that already holds the
    // handle gets the new font without a new request.
    EXPECT_EQ(provider.ResolveRequest(Request("Tessary Late Mon", 10000)), handle);
    EXPECT_EQ(provider.GetFamily(handle), family);
    // The shared face lookup used for drawing must see the new font too, or it would differ from
    // composition.
    EXPECT_EQ(VorelGDI::VCFontFace::Find(CString(family), 400, false)->GetFamily(), family);
    // Monospaced now: four narrow letters take four full cells.
    EXPECT_GT(provider.Shape(u"iiii", handle, {}).advance, proportional);
    // The font is registered for the whole process, so it is taken out here, which also sets up
    // the last check.
    QFontDatabase::removeApplicationFont(id);
    // Removed again, the name falls back as before.
    EXPECT_EQ(VorelGDI::VCFontFace::Find(CString(family), 400, false)->GetFamily(), QStringLiteral("DejaVu Sans"));
}
