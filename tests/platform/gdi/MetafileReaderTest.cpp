/*
 * Tests the readers that turn WMF, EMF and the program's own stored bytes into display lists, and
 * the playing of those lists. Most cases build bytes with MetafileWriter, read them, play the
 * result onto a small bitmap and check single pixels. Others feed cut, flipped or crafted bytes
 * and expect a refusal with a reason, or a count of skipped records. Frames are stretched to the
 * target, so the sizes given to Finish and to Play together decide which pixel a logical point
 * reaches.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <memory>
#include <random>

#include "model/GoldenImage.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "support/MetafileWriter.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;
using MetafileWriter::Rgb;

namespace {

using MetafileWriter::SampleEmf;
using MetafileWriter::SampleWmf;
using MetafileWriter::TwoByTwo;

// These are colour values as the records store them; pixels read back are compared with qRgb
// instead.
const quint32 kRedRef = Rgb(255, 0, 0);
const quint32 kBlueRef = Rgb(0, 0, 255);
const quint32 kGreenRef = Rgb(0, 160, 0);

// Plays onto a new bitmap with the metafile's frame stretched over the whole of it. Pixel
// positions therefore depend on width and height and not on the metafile's units per inch.
QImage Play(const CGDIMetafile& metafile, int picMode, int width = 200, int height = 100)
{
    CBitmapRC rc(width, height, 32, true, CRenderContextStack::UnitsPerInch);
    rc.SetPicMode(picMode);
    rc.PlayMetaFile(metafile, RECT{0, 0, width, height});
    return rc.GetBitmap()->GetImage();
}

// A failed read is recorded with its reason but does not stop the caller, which gets null and has
// to check before using the result.
std::unique_ptr<CGDIMetafile> Read(const QByteArray& bytes)
{
    QString error;
    std::unique_ptr<CGDIMetafile> metafile = CGDIMetafile::FromBytes(bytes, error);
    EXPECT_NE(metafile, nullptr) << error.toStdString();
    return metafile;
}

TEST(MetafileReaderTest, FixturesReadWithTheirBoundsAndKinds)
{
    const std::unique_ptr<CGDIMetafile> wmf = Read(SampleWmf());
    ASSERT_NE(wmf, nullptr);
    EXPECT_EQ(wmf->GetRuntimeClass(), RUNTIME_CLASS(CMetafile));
    EXPECT_TRUE(EqualRect(wmf->GetFrame(), RECT{0, 0, 200, 100}));
    EXPECT_EQ(wmf->GetUnitsPerInch(), 1000);

    // Without the placeable header the window gives the extent.
    const std::unique_ptr<CGDIMetafile> bare = Read(SampleWmf(false));
    // Only the units per inch differ from the version with a header, 1440 instead of 1000. Both
    // are stretched to the same 200 x 100 target, so the pictures must be equal.
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(EqualRect(bare->GetFrame(), RECT{0, 0, 200, 100}));
    EXPECT_EQ(bare->GetUnitsPerInch(), 1440);
    EXPECT_EQ(Play(*bare, 0), Play(*wmf, 0));

    const std::unique_ptr<CGDIMetafile> emf = Read(SampleEmf());
    ASSERT_NE(emf, nullptr);
    EXPECT_EQ(emf->GetRuntimeClass(), RUNTIME_CLASS(CEnhMetafile));
    // An EMF frame is in hundredths of a millimetre, which is why there are 2540 units to the
    // inch; 2000 x 1000 is 20 x 10 mm.
    EXPECT_TRUE(EqualRect(emf->GetFrame(), RECT{0, 0, 2000, 1000}));
    EXPECT_EQ(emf->GetUnitsPerInch(), 2540);
    EXPECT_EQ(emf->GetDisplayList()->skippedRecords, 0);
}

TEST(MetafileReaderTest, EachPictureModeDrawsItsOwnWay)
{
    // The fill and border points and the hatched area are pixels of the 200 x 100 bitmap that Play
    // makes by default.
    struct Fixture
    {
        const char* name;
        QByteArray bytes;
        QPoint fill, border;
        QRect hatched;
    };
    const Fixture fixtures[] = {{"wmf", SampleWmf(), {50, 50}, {10, 50}, {120, 20, 60, 30}},
                                {"emf", SampleEmf(), {50, 50}, {10, 50}, {94, 62, 12, 32}}};
    for (const Fixture& f : fixtures) {
        const std::unique_ptr<CGDIMetafile> metafile = Read(f.bytes);
        ASSERT_NE(metafile, nullptr) << f.name;
        QImage modes[4];
        for (int mode = 0; mode < 4; ++mode) {
            modes[mode] = Play(*metafile, mode);
            // The temporary byte array lives to the end of this call, so the pointer from
            // constData() stays valid for it. The names come out as metafile-wmf-mode0.png and so
            // on.
            ExpectMatchesGolden(modes[mode], QStringLiteral("metafile-%1-mode%2.png")
                                                 .arg(QLatin1String(f.name))
                                                 .arg(mode)
                                                 .toUtf8()
                                                 .constData());
        }
        // Compares each pair once, six per fixture, so two modes that fell back to the same
        // drawing would show up even if the golden images had been made that way.
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_NE(modes[a], modes[b]) << f.name << " modes " << a << " and " << b;
        // Full colour fills red, and so does the overlay, which leaves out
        // the white between the hatches; the outline leaves the inside
        // empty but keeps the border; the box is the placeholder's grey.
        const auto clear = [&](const QImage& image) {
            int count = 0;
            // QRect's bottom() and right() are the last row and column inside, hence <= in both
            // loops.
            for (int y = f.hatched.top(); y <= f.hatched.bottom(); ++y)
                for (int x = f.hatched.left(); x <= f.hatched.right(); ++x)
                    count += qAlpha(image.pixel(x, y)) == 0;
            return count;
        };
        EXPECT_EQ(modes[0].pixel(f.fill), qRgb(255, 0, 0)) << f.name;
        EXPECT_EQ(modes[1].pixel(f.fill), qRgb(255, 0, 0)) << f.name;
        EXPECT_EQ(clear(modes[0]), 0) << f.name;
        // More than half the area must be clear: over 900 of 1800 pixels for the WMF and over 192
        // of 384 for the EMF.
        EXPECT_GT(clear(modes[1]), f.hatched.width() * f.hatched.height() / 2) << f.name;
        EXPECT_EQ(qAlpha(modes[2].pixel(f.fill)), 0) << f.name;
        EXPECT_EQ(modes[2].pixel(f.border), qRgb(0, 0, 255)) << f.name;
        EXPECT_EQ(modes[3].pixel(f.fill), qRgb(224, 224, 224)) << f.name;
    }
}

TEST(MetafileReaderTest, EnhancedMetafileStateFollowsTransformsPathsAndClips)
{
    const std::unique_ptr<CGDIMetafile> emf = Read(SampleEmf());
    ASSERT_NE(emf, nullptr);
    const QImage image = Play(*emf, 0);
    // The path ellipse, moved by the world transform, filled blue without
    // its pen (the pen was the path's brush's, the fill only fills).
    EXPECT_EQ(image.pixel(150, 20), qRgb(0, 0, 255));
    // After RestoreDC the transform is gone: nothing at the untranslated place.
    EXPECT_EQ(image.pixel(50, 20), qRgb(255, 0, 0));
    // The clip keeps the green rectangle in the top half only.
    EXPECT_EQ(image.pixel(150, 40), qRgb(0, 160, 0));
    EXPECT_EQ(qAlpha(image.pixel(150, 80)), 0);
    // The bitmap's top-left pixel (yellow) lands at the top-left of its place.
    EXPECT_EQ(image.pixel(93, 41), qRgb(255, 255, 0));
    // Checking the opposite corner as well catches a bitmap that came out turned over in either
    // direction.
    EXPECT_EQ(image.pixel(106, 54), qRgb(0, 0, 0));
}

TEST(MetafileReaderTest, PlayModesMapToPictureModes)
{
    // The columns are play mode, current picture mode and result. Modes 2 and 3 change places, and
    // a play mode outside 0 to 3 keeps the current picture mode: {4, 1} gives 1.
    const int expected[][3] = {{0, 2, 0}, {1, 2, 1}, {2, 0, 3}, {3, 0, 2}, {-1, 2, 2}, {4, 1, 1}, {-5, 3, 3}};
    for (const auto& c : expected)
        EXPECT_EQ(CRenderContextStack::PicModeForPlayMode(c[0], c[1]), c[2]) << c[0];
}

TEST(MetafileReaderTest, ColoursAreListedOnceAndCanBeReplaced)
{
    std::unique_ptr<CGDIMetafile> wmf = Read(SampleWmf());
    ASSERT_NE(wmf, nullptr);
    const std::vector<quint32> colours = wmf->GetColours();
    // The vectors are compared in order, so the order in which colours are listed matters as well
    // as each being there once.
    EXPECT_EQ(colours, (std::vector<quint32>{kBlueRef, kRedRef, kGreenRef, 0}));

    // A copy keeps its colours when the original is recoloured.
    const std::unique_ptr<CGDIMetafile> copy(wmf->Clone());
    // The mapping runs over the metafile in place, and returning c unchanged keeps a colour. If
    // the clone shared its records with the original, the last check would find yellow there too.
    wmf->MapColours([](quint32 c) { return c == kRedRef ? Rgb(255, 255, 0) : c; });
    EXPECT_EQ(Play(*wmf, 0).pixel(50, 50), qRgb(255, 255, 0));
    EXPECT_EQ(Play(*copy, 0).pixel(50, 50), qRgb(255, 0, 0));
}

TEST(MetafileReaderTest, VectorsSurviveBothStoredForms)
{
    for (const QByteArray& bytes : {SampleWmf(), SampleEmf()}) {
        const std::unique_ptr<CGDIMetafile> original = Read(bytes);
        ASSERT_NE(original, nullptr);
        const std::unique_ptr<CGDIMetafile> archived = ArchiveObjectRoundTrip<CGDIMetafile>(*original);
        ASSERT_NE(archived, nullptr);
        // The class tells a WMF from an EMF, so it has to survive storing along with the records.
        EXPECT_EQ(archived->GetRuntimeClass(), original->GetRuntimeClass());
        ASSERT_NE(archived->GetDisplayList(), nullptr);
        EXPECT_EQ(Play(*archived, 0), Play(*original, 0));
        const std::unique_ptr<CGDIMetafile> properties = PropertyRoundTrip<CGDIMetafile>(*original, false);
        ASSERT_NE(properties, nullptr);
        EXPECT_EQ(Play(*properties, 0), Play(*original, 0));
    }
}

// Each reader with its fixture.
struct Reader
{
    const char* name;
    QByteArray fixture;
    // Returns false for refused bytes and then leaves the reason in the string.
    std::function<bool(const QByteArray&, QString&)> read;
};

std::vector<Reader> Readers()
{
    const auto list = [](bool (*reader)(const QByteArray&, MetafileDisplayList&, QString&)) {
        // Captures the function pointer by value, as the returned function outlives this call.
        // Each read gets a new list, so nothing from an earlier attempt remains.
        return [reader](const QByteArray& bytes, QString& error) {
            MetafileDisplayList list;
            return reader(bytes, list, error);
        };
    };
    MetafileDisplayList emf;
    QString error;
    // The result is not checked here, but the truncation case first asserts that the same EMF
    // bytes read whole. The list is then stored in two ways, as display list bytes and inside a
    // program metafile.
    ReadEmf(SampleEmf(), emf, error);
    return {
        {"wmf", SampleWmf(), list(&ReadWmf)},
        {"emf", SampleEmf(), list(&ReadEmf)},
        {"display list", emf.ToBytes(), list(&MetafileDisplayList::FromBytes)},
        {"program metafile", SMetaFile::Write(CRect(0, 0, 7200, 3600), &emf, QByteArray()),
         [](const QByteArray& bytes, QString& error) { return SMetaFile().Read(bytes, error); }},
    };
}

TEST(MetafileReaderTest, EveryTruncationIsRefusedWithAReason)
{
    for (const Reader& reader : Readers()) {
        QString error;
        // The whole fixture has to be accepted first; otherwise the refusals below would say
        // nothing about the cuts.
        ASSERT_TRUE(reader.read(reader.fixture, error)) << reader.name << ": " << error.toStdString();
        // Runs from no bytes at all to one byte short, so even the last byte of a form must be
        // needed by its reader.
        for (qsizetype length = 0; length < reader.fixture.size(); ++length) {
            // Clearing the string keeps the previous length's reason from passing for this one's.
            error.clear();
            EXPECT_FALSE(reader.read(reader.fixture.left(length), error)) << reader.name << " cut at " << length;
            EXPECT_FALSE(error.isEmpty()) << reader.name << " cut at " << length;
        }
    }
}

TEST(MetafileReaderTest, FlippedBytesAreRefusedOrPlaySafely)
{
    // With a fixed seed the generator gives the same numbers on each run, so a failure can be
    // repeated.
    std::mt19937 random(20);
    for (const Reader& reader : Readers()) {
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = reader.fixture;
            // One to four single bits are flipped. Two flips may hit the same bit and cancel out,
            // in which case the fixture is simply accepted.
            const int flips = 1 + int(random() % 4);
            for (int i = 0; i < flips; ++i)
                bytes[qsizetype(random() % bytes.size())] ^= char(1 << (random() % 8));
            QString error;
            if (!reader.read(bytes, error)) {
                EXPECT_FALSE(error.isEmpty()) << reader.name;
                continue;
            }
            // What is accepted plays and stores again.
            if (std::unique_ptr<CGDIMetafile> metafile = CGDIMetafile::FromBytes(bytes, error)) {
                // The round picks the picture mode, so the four modes take turns; the small target
                // keeps 300 rounds for each reader quick.
                Play(*metafile, int(round % 4), 40, 20);
                // A metafile may have no display list, and then there is nothing to store again.
                if (const MetafileDisplayList* list = metafile->GetDisplayList()) {
                    MetafileDisplayList again;
                    // A list that was accepted once must write bytes its own reader accepts, or a
                    // damaged file could be opened and saved but not opened again.
                    EXPECT_TRUE(MetafileDisplayList::FromBytes(list->ToBytes(), again, error)) << reader.name;
                }
            }
        }
    }
}

// Wraps the given records in an otherwise valid WMF, so a refusal comes from those records. The
// second argument is the size of the object table: with the default of 2 the indices are 0 and 1.
QByteArray WmfWith(const std::function<void(MetafileWriter::Wmf&)>& records, int objects = 2)
{
    MetafileWriter::Wmf wmf(objects);
    wmf.Window(0, 0, 10, 10);
    records(wmf);
    return wmf.Finish(QRect(0, 0, 10, 10), 96);
}

// A complete 40 byte bitmap header with no pixels after it. At 24 bits, 100000 x 100000 pixels
// would take 30,000,000,000 bytes, so the size must be refused from the header alone.
QByteArray HugeDib()
{
    QByteArray info;
    MetafileWriter::Put32(info, 40);
    MetafileWriter::Put32(info, 100000);
    MetafileWriter::Put32(info, 100000);
    MetafileWriter::Put16(info, 1);
    MetafileWriter::Put16(info, 24);
    info.append(QByteArray(24, '\0'));
    return info;
}

TEST(MetafileReaderTest, CraftedRecordsAreRefusedBeforeAnythingIsAllocated)
{
    // Sizes and counts are in 16-bit words. The polygon case names two polygons of 60000 points,
    // whose sum of 120000 no longer fits 16 bits, and brings no points at all.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"record shorter than its own header", WmfWith([](auto& w) { w.Record(0x041B, {}, {}); })},
        {"points beyond the record", WmfWith([](auto& w) { w.Record(0x0324, {30000, 1, 1}); })},
        {"polygon counts beyond the record", WmfWith([](auto& w) { w.Record(0x0538, {2, 60000, 60000}); })},
        {"object outside the table", WmfWith([](auto& w) { w.Select(7); })},
        {"object never created", WmfWith([](auto& w) { w.Select(1); })},
        {"negative text length", WmfWith([](auto& w) { w.Record(0x0521, {-4, 0, 0}); })},
        {"bitmap larger than the limit",
         WmfWith([](auto& w) { w.Record(0x0F43, {0x20, 0xCC, 0, 10, 10, 0, 0, 10, 10, 0, 0}, HugeDib()); })},
        {"bitmap bits missing", WmfWith([](auto& w) {
             QByteArray dib = MetafileWriter::Dib(TwoByTwo());
             // The header still promises 2 x 2 pixels, but the last 8 bytes of them are gone.
             dib.chop(8);
             w.Record(0x0F43, {0x20, 0xCC, 0, 2, 2, 0, 0, 10, 10, 0, 0}, dib);
         })},
    };
    for (const auto& c : cases) {
        MetafileDisplayList list;
        QString error;
        EXPECT_FALSE(ReadWmf(c.bytes, list, error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }

    // A record size cut to less than three words.
    QByteArray small = WmfWith([](auto& w) { w.Rectangle(0, 0, 5, 5); });
    // Steps over the 22 byte placeable header, the 18 byte file header and 20 bytes of window
    // setup to the low byte of the rectangle record's size. That size counts words and includes
    // three of header, so 2 cannot be right.
    small[18 + 22 + 20] = char(2);
    MetafileDisplayList list;
    QString error;
    EXPECT_FALSE(ReadWmf(small, list, error));

    const auto emfWith = [](const std::function<void(MetafileWriter::Emf&)>& records) {
        MetafileWriter::Emf emf(3);
        records(emf);
        return emf.Finish(QRect(0, 0, 100, 100), QSize(100, 100), QSize(10, 10));
    };
    MetafileWriter::Emf denseDevice(3);
    // A frame of 1,000,000,000 hundredths of a millimetre is 10,000,000 mm. At 2,000,000,000
    // pixels to the millimetre that is 2 x 10^16 pixels, far past a 32-bit coordinate.
    const QByteArray frameTooLarge =
        denseDevice.Finish(QRect(0, 0, 1000000000, 1000000000), QSize(2000000000, 2000000000), QSize(1, 1));
    // Several counts are chosen to overflow if multiplied in 32 bits: 0x40000000 characters of two
    // bytes make 0x80000000, which is negative when signed, and 0x7FFFFFFF points do the same. A
    // length check has to be made without that product.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } enhanced[] = {
        {"points beyond the record", emfWith([](auto& e) { e.Record(3, {0, 0, 0, 0, 0x7FFFFFFF}); })},
        {"counts beyond the points", emfWith([](auto& e) { e.Record(8, {0, 0, 0, 0, 1, 2, 5}); })},
        {"handle outside the table", emfWith([](auto& e) { e.Select(9); })},
        {"handle zero", emfWith([](auto& e) { e.Pen(0, 0, 1, 0); })},
        {"bitmap outside its record",
         emfWith([](auto& e) { e.Record(81, {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 4000, 40, 80, 16, 0, 0, 2, 2}); })},
        {"text outside its record",
         emfWith([](auto& e) { e.Record(84, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0x40000000, 76, 0, 0, 0, 0, 0, 0}); })},
        {"region larger than the record", emfWith([](auto& e) { e.Record(75, {48, 5, 32, 1, 1000000, 0, 0, 0, 0, 0}); })},
        // The frame in device pixels would pass what a display list holds.
        {"frame past the largest coordinate", frameTooLarge},
    };
    for (const auto& c : enhanced) {
        MetafileDisplayList read;
        error.clear();
        EXPECT_FALSE(ReadEmf(c.bytes, read, error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }

    // A bitmap of a kind not read (16 bits) is skipped and counted, the
    // rest of the picture kept.
    QByteArray sixteen = MetafileWriter::Dib(TwoByTwo());
    // Byte 14 of the bitmap header is the low byte of its bit count, after three 4 byte fields and
    // one of 2 bytes.
    sixteen[14] = char(16);
    ASSERT_TRUE(ReadWmf(WmfWith([&](auto& w) {
                            w.Record(0x0F43, {0x20, 0xCC, 0, 2, 2, 0, 0, 10, 10, 0, 0}, sixteen);
                            w.Rectangle(0, 0, 5, 5);
                        }),
                        list, error))
        << error.toStdString();
    EXPECT_EQ(list.skippedRecords, 1);
    // The rectangle follows the skipped bitmap, so finding it last shows that reading went on.
    EXPECT_EQ(list.records.back().op, MetafileDisplayList::Op::Rectangle);

    // Creations beyond a full table are skipped and counted, as the device
    // context would fail them.
    const QByteArray full = WmfWith(
        [](auto& w) {
            w.Brush(0, 0);
            w.Brush(0, 0);
        },
        1);
    ASSERT_TRUE(ReadWmf(full, list, error)) << error.toStdString();
    // The list already held a count of 1 from the read above, so 1 again shows that a read starts
    // the count afresh.
    EXPECT_EQ(list.skippedRecords, 1);
}

} // namespace

namespace {

QByteArray Utf16Record(const QString& text)
{
    // Copies two bytes for each UTF-16 unit with no terminator, so "Sans" becomes 8 bytes. The
    // copy matters because text.utf16() points into the string.
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// Each case draws one kind of record in red on a 200 x 100 pixel frame
// (one logical unit a pixel unless the case maps otherwise); the pixels
// named must be red, the others left empty.
TEST(MetafileReaderTest, EachRecordKindDrawsWhereItSays)
{
    using Emf = MetafileWriter::Emf;
    // An empty inside list marks the text case, which is checked by counting red pixels, since
    // glyph shapes depend on the fonts installed.
    struct Case
    {
        const char* name;
        std::function<void(Emf&)> records;
        std::vector<QPoint> inside, outside;
    };
    // Selects a red brush from slot 1, then an object whose handle has the high bit set. Such
    // handles name stock objects, so no creation record is needed and no table slot is used.
    const auto fill = [](Emf& e) {
        e.Brush(1, 0, kRedRef);
        e.Select(1);
        e.Select(qint32(0x80000008u));
    };
    const std::vector<Case> cases = {
        {"round rectangle", [&](Emf& e) { fill(e); e.Record(44, {10, 10, 90, 90, 40, 40}); }, {{50, 50}, {12, 50}},
         {{11, 11}, {150, 50}}},
        {"pie", [&](Emf& e) { fill(e); e.Record(47, {0, 0, 100, 100, 100, 50, 50, 0}); }, {{80, 30}}, {{20, 70}, {20, 30}}},
        {"chord", [&](Emf& e) { fill(e); e.Record(46, {0, 0, 100, 100, 100, 50, 50, 0}); }, {{80, 20}}, {{60, 40}, {20, 70}}},
        {"poly-polygon with a hole",
         [&](Emf& e) {
             fill(e);
             // Two polygons with 8 points in all, 4 each: a square from 10 to 90 and one from 40
             // to 60. Both run the same way round, so the hole at (50, 50) appears only under the
             // alternate rule; counting windings would fill it.
             e.Record(8, {0, 0, 0, 0, 2, 8, 4, 4, 10, 10, 90, 10, 90, 90, 10, 90, 40, 40, 60, 40, 60, 60, 40, 60});
         },
         {{20, 50}}, {{50, 50}, {150, 50}}},
        {"16-bit polygon", [&](Emf& e) {
             fill(e);
             // The points go in as 16-bit values after the 32-bit fields, four bytes a point
             // instead of eight.
             QByteArray points;
             for (int v : {110, 10, 190, 10, 190, 90})
                 MetafileWriter::Put16(points, v);
             e.Record(86, {0, 0, 0, 0, 3}, points);
         },
         {{180, 20}}, {{120, 80}}},
        {"path closed and filled",
         [&](Emf& e) {
             // The path has to be begun, drawn, closed and ended before it can be filled. It is
             // the triangle (10, 10), (90, 10), (90, 90), so (20, 80) lies outside.
             fill(e);
             e.Record(59, {});
             e.Record(27, {10, 10});
             e.Record(54, {90, 10});
             e.Record(54, {90, 90});
             e.Record(61, {});
             e.Record(60, {});
             e.Record(62, {0, 0, 0, 0});
         },
         {{80, 20}}, {{20, 80}}},
        {"clip path",
         [&](Emf& e) {
             fill(e);
             e.Record(59, {});
             // Between the path's begin and end the ellipse is only collected, not painted. The
             // rectangle drawn afterwards is what shows, and only where the ellipse lets it.
             e.Ellipse(0, 0, 100, 100);
             e.Record(60, {});
             e.Record(67, {5});
             e.Rectangle(0, 0, 200, 100);
         },
         {{50, 50}}, {{5, 5}, {150, 50}}},
        {"clip region",
         [&](Emf& e) {
             fill(e);
             // The 48 bytes of region data are a 32 byte header and one 16 byte rectangle, the
             // right half of the frame.
             e.Record(75, {48, 5, 32, 1, 1, 0, 0, 0, 0, 0, 100, 0, 200, 100});
             e.Rectangle(0, 0, 200, 100);
         },
         {{150, 50}}, {{50, 50}}},
        {"excluded rectangle",
         [&](Emf& e) {
             fill(e);
             e.Record(29, {0, 0, 100, 100});
             e.Rectangle(0, 0, 200, 100);
         },
         {{150, 50}}, {{50, 50}}},
        {"metric map mode, y upwards",
         [&](Emf& e) {
             fill(e);
             // In this mode a unit is 0.01 mm and y grows upwards. At 10 pixels to the millimetre
             // 500 units are 50 pixels, and with the origin at y = 100 the square covers x 0 to 50
             // and y 50 to 100.
             e.Record(17, {3});
             e.Record(12, {0, 100});
             e.Rectangle(0, 0, 500, 500);
         },
         {{25, 75}}, {{25, 25}, {75, 75}}},
        {"world transform multiplied on the right",
         [&](Emf& e) {
             fill(e);
             e.Float(36, {2, 0, 0, 1, 0, 0}, {4});
             // Multiplied on the right, the shift applies after the doubling: x from 0 to 40
             // becomes 100 to 180. The other order would give 200 to 280, outside the frame.
             e.Float(36, {1, 0, 0, 1, 100, 0}, {3});
             e.Rectangle(0, 0, 40, 40);
         },
         {{150, 20}}, {{50, 20}}},
        {"saves beyond the depth limit restore the last kept state",
         [&](Emf& e) {
             fill(e);
             // Goes 50 saves past the limit. The brush must still be selected after the restore,
             // and the common check below also expects no record to count as skipped.
             for (int i = 0; i < MetafileDisplayList::MaxSaveDepth + 50; ++i)
                 e.Record(33, {});
             e.Record(34, {1});
             e.Rectangle(0, 0, 40, 40);
         },
         {{20, 20}}, {{150, 50}}},
        {"bezier polyline",
         [&](Emf& e) {
             e.Pen(1, 0, 6, kRedRef);
             e.Select(1);
             // The start, both control points and the end have y = 50, so the curve is a straight
             // line, and the pen of width 6 covers (100, 50).
             e.Record(2, {0, 0, 0, 0, 4, 10, 50, 60, 50, 140, 50, 190, 50});
         },
         {{100, 50}}, {{100, 20}}},
        {"pattern copy without a bitmap fills with the brush",
         [&](Emf& e) {
             fill(e);
             e.Record(76, {0, 0, 0, 0, 10, 10, 80, 80, 0x00F00021, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         {{50, 50}}, {{150, 50}, {5, 5}}},
        {"stretched bitmap",
         [&](Emf& e) {
             QImage red(1, 1, QImage::Format_RGB32);
             red.fill(Qt::red);
             const QByteArray dib = MetafileWriter::Dib(red);
             // The record's fixed part is 8 + 100 bytes; the bitmap follows.
             e.Record(77, {0, 0, 0, 0, 100, 0, 100, 100, 0x00CC0020, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 108, 40, 148,
                           qint32(dib.size() - 40), 1, 1},
                      dib);
         },
         {{150, 50}}, {{50, 50}}},
        {"text", [&](Emf& e) {
             e.Record(24, {qint32(kRedRef)});
             e.Record(18, {1});
             e.Record(82, {1, -40, 0, 0, 0, 700, 0}, Utf16Record(QStringLiteral("Sans")));
             e.Select(1);
             // The text begins at byte 76, after 8 bytes of record header and 17 fields of 4
             // bytes. Another field would move it.
             e.Record(84, {0, 0, 0, 0, 1, 0, 0, 10, 10, 3, 76, 0, 0, 0, 0, 0, 0}, Utf16Record(QStringLiteral("HHH")));
         },
         {}, {{150, 80}}},
    };
    for (const Case& c : cases) {
        Emf emf(4);
        c.records(emf);
        // 2000 x 1000 hundredths of a millimetre are 20 x 10 mm, and 1000 pixels over 100 mm make
        // 10 to the millimetre. The frame is thus 200 x 100 pixels, the size Play draws.
        const QByteArray bytes = emf.Finish(QRect(0, 0, 2000, 1000), QSize(1000, 1000), QSize(100, 100));
        const std::unique_ptr<CGDIMetafile> metafile = Read(bytes);
        ASSERT_NE(metafile, nullptr) << c.name;
        // Without this check, a record the reader passed over could go unnoticed in cases that
        // look mainly for empty pixels.
        EXPECT_EQ(metafile->GetDisplayList()->skippedRecords, 0) << c.name;
        const QImage image = Play(*metafile, 0);
        for (const QPoint& p : c.inside)
            EXPECT_EQ(image.pixel(p), qRgb(255, 0, 0)) << c.name << " at " << p.x() << "," << p.y();
        for (const QPoint& p : c.outside)
            EXPECT_EQ(qAlpha(image.pixel(p)), 0) << c.name << " at " << p.x() << "," << p.y();
        if (c.inside.empty()) {
            // Text: some red near the reference point, upright (below it).
            int red = 0;
            for (int y = 10; y < 50; ++y)
                for (int x = 10; x < 90; ++x)
                    red += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 60;
            EXPECT_GT(red, 50) << c.name;
        }
    }
}

} // namespace

// The fuzzer's finds among enhanced metafiles: a picture record drawn into
// a small mirrored target made the painter read outside the picture, and a
// text record asked the font engine for a glyph it could not make. Every
// mode plays each without a fault.
TEST(MetafileReaderTest, TheFuzzersEnhancedMetafilesArePlayedSafely)
{
    for (const char* name : {"emf-bitmap-record-mirrored-target", "emf-text-record-glyph-past-what-is-drawn",
                             "emf-text-record-glyph-under-a-skewed-transform", "emf-bitmap-record-mirrored-past-its-edge"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(TESSARY_FUZZ_REGRESSIONS_DIR "/metafile/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The first byte picks the fuzz target's reader.
        const QByteArray emf = file.readAll().mid(1);
        MetafileDisplayList list;
        QString error;
        ASSERT_TRUE(ReadEmf(emf, list, error)) << error.toStdString();
        QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        // Nothing is compared with a picture here; reading must succeed and the plays must run to
        // their end.
        for (int mode = 0; mode < 4; ++mode)
            list.Play(painter, QRectF(0, 0, 40, 40), mode);
        // Negative widths and heights mirror the target: (40, 40, -20, -40) runs from the lower
        // right corner back to (20, 0).
        for (const QRectF& mirrored : {QRectF(40, 40, -20, -40), QRectF(40, 0, -40, 40), QRectF(0, 40, 40, -40)})
            list.Play(painter, mirrored, 0);
    }
}

// A picture drawn into a mirrored target comes out mirrored, pixel for
// pixel as the unmirrored drawing turned over.
TEST(MetafileReaderTest, APictureInAMirroredTargetIsTheUnmirroredOneTurnedOver)
{
    MetafileWriter::Emf emf(1);
    // The bitmap fills the entire frame: 1000 hundredths of a millimetre are 10 mm, or 1000 pixels
    // on this device.
    emf.StretchDib(QRect(0, 0, 1000, 1000), MetafileWriter::TwoByTwo());
    MetafileDisplayList list;
    QString error;
    ASSERT_TRUE(ReadEmf(emf.Finish(QRect(0, 0, 1000, 1000), QSize(1000, 1000), QSize(10, 10)), list, error))
        << error.toStdString();
    const auto play = [&](const QRectF& rect) {
        QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        list.Play(painter, rect, 0);
        return target;
    };
    const QImage upright = play(QRectF(0, 0, 40, 40));
    // Makes sure that something was drawn the right way up, since an empty image would equal its
    // own mirror image.
    ASSERT_EQ(upright.pixel(5, 5), qRgb(255, 255, 0));
    // Starting at x = 40 with width -40 covers the same 40 pixels as the upright target, so the
    // images can be compared whole.
    EXPECT_EQ(play(QRectF(40, 0, -40, 40)), upright.mirrored(true, false));
    EXPECT_EQ(play(QRectF(0, 40, 40, -40)), upright.mirrored(false, true));
    EXPECT_EQ(play(QRectF(40, 40, -40, -40)), upright.mirrored(true, true));
}
