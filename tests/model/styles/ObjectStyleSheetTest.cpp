/*
 * Checks that ObjectStyle and ObjectStyleSheet read schemas 1 to 3, refuse records they cannot
 * read, and come back equal from a round trip. Records for the schema tests are written by hand,
 * field by field, and handed to Serialize, with a marker value behind them to show where reading
 * stopped. Sheets built in memory are sent through the archive and property forms instead. The
 * category test installs a shared translator while it reads and has to remove it again, because
 * reading a sheet anywhere else would use it too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QImage>

#include "model/Border.h"
#include "model/NeighbourTestSupport.h"
#include "model/styles/ObjectStyle.h"
#include "model/styles/ObjectStyleSheet.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

namespace {

// Written straight after a record and read back after it. A reader that takes one field too many
// or too few picks up other bytes here.
constexpr LONG kSentinel = 0x5EED;

// One older style as an old document holds it, in the form of its schema:
// a brush fill and no other object.
void WriteOldStyle(CArchive& ar, LONG schema, const char16_t* name, const VorelGDI::CLtBitmap* bitmap = nullptr)
{
    const VorelGDI::CFillSolid fill(0x00102030);
    ar << schema << CString(name) << CString(u"Base") << WORD(0x85);
    ar.WriteObject(&fill);
    // With the brush fill this makes seven object slots. An absent object still fills its slot as
    // a null, because the reader takes the slots in order; leaving one out would shift the
    // typeface and all that follows.
    for (int i = 0; i < 6; ++i)
        ar.WriteObject(nullptr);
    ar << CString(u"Serif");
    // The later fields come at the end, so a schema 1 record stops after the typeface. A null
    // bitmap still takes its slot in schema 3.
    if (schema >= 2)
        ar << CString(u"Boxes");
    if (schema >= 3)
        ar.WriteObject(bitmap);
}

// Each call makes a new bitmap, so styles meant to share one must be given the same pointer.
Kernel::CPtr<VorelGDI::CLtBitmap> SmallBitmap()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgb(200, 10, 10));
    return Kernel::CPtr<VorelGDI::CLtBitmap>(new VorelGDI::CLtBitmap(image));
}

// Installs a translator for as long as the object lives; it logs the type of each request and puts
// the text in brackets. The lambda keeps a reference to the caller's vector, which must therefore
// outlive this object.
struct Translations
{
    explicit Translations(std::vector<int>& types)
    {
        VCTranslate::SetTranslator([&types](const CString& text, int type) {
            types.push_back(type);
            return CString(u"[") + text + CString(u"]");
        });
    }
    // Without this the shared translator would keep referring to a vector that is gone, and later
    // reads would go on getting bracketed names.
    ~Translations() { VCTranslate::SetTranslator({}); }
};

} // namespace

TEST(ObjectStyle, EachSchemaReadsTheFieldsItHoldsAndNoMore)
{
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = SmallBitmap();
    for (LONG schema : {1, 2, 3}) {
        SCOPED_TRACE(schema);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            WriteOldStyle(ar, schema, u"Red box", bitmap.get());
            ar << kSentinel;
        });
        ObjectStyle style;
        LONG after = 0;
        EXPECT_EQ(ArchiveLoad(bytes,
                              [&](CArchive& ar) {
                                  style.Serialize(ar);
                                  ar >> after;
                              }),
                  0);
        EXPECT_EQ(after, kSentinel) << "the reader lost its place";
        EXPECT_EQ(style.m_strName, CString(u"Red box"));
        EXPECT_EQ(style.m_strBaseName, CString(u"Base"));
        EXPECT_EQ(style.m_nSetFields, 0x85);
        ASSERT_TRUE(style.m_pBrushFill);
        EXPECT_TRUE(*style.m_pBrushFill == VorelGDI::CFillSolid(0x00102030));
        EXPECT_FALSE(style.m_pPenFill || style.m_pBrushTransparency || style.m_pPenTransparency ||
                     style.m_pLineStyle || style.m_pBorder || style.m_pLayerEffects);
        EXPECT_EQ(style.m_strTypeface, CString(u"Serif"));
        EXPECT_EQ(style.m_strCategory, CString(schema >= 2 ? u"Boxes" : u""));
        EXPECT_EQ(bool(style.m_pBitmap), schema >= 3);
    }
}

TEST(ObjectStyle, SchemasItCannotReadAreRefused)
{
    for (LONG schema : {0, 4, -1}) {
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { WriteOldStyle(ar, 3, u"A"); });
        QByteArray changed = bytes;
        // The schema is the first 4 bytes. Overwriting only those leaves a valid schema 3 body
        // behind them, so the refusal can come only from the number: 0 and -1 lie below the
        // readable range, 4 above it.
        std::memcpy(changed.data(), &schema, sizeof schema);
        ObjectStyle style;
        EXPECT_EQ(ArchiveLoadCause(changed, [&](CArchive& ar) { style.Serialize(ar); }),
                  CArchiveException::badSchema)
            << schema;
    }
}

TEST(ObjectStyleSheet, EachSchemaReadsTheFieldsItHolds)
{
    for (LONG schema : {1, 2, 3}) {
        SCOPED_TRACE(schema);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            ar << schema;
            // A sheet record is the schema, a counted list of styles, from schema 2 a counted list
            // of category names, and from schema 3 the read-only flag. Schema 1 thus ends after
            // the second style and leaves the categories empty and the flag false.
            ar.WriteCount(2);
            ObjectStyle first, second;
            first.m_strName = u"One";
            second.m_strName = u"Two";
            ar.WriteObject(&first);
            ar.WriteObject(&second);
            if (schema >= 2) {
                ar.WriteCount(2);
                ar << CString(u"Boxes") << CString(u"Lines");
            }
            if (schema >= 3)
                ar << true;
            ar << kSentinel;
        });
        ObjectStyleSheet sheet;
        LONG after = 0;
        EXPECT_EQ(ArchiveLoad(bytes,
                              [&](CArchive& ar) {
                                  sheet.Serialize(ar);
                                  ar >> after;
                              }),
                  0);
        EXPECT_EQ(after, kSentinel);
        ASSERT_EQ(sheet.m_Styles.size(), 2u);
        EXPECT_EQ(sheet.m_Styles[1]->m_strName, CString(u"Two"));
        EXPECT_EQ(sheet.m_Categories.size(), schema >= 2 ? 2u : 0u);
        EXPECT_EQ(sheet.m_bReadOnly, schema >= 3);
    }
}

// A damaged count would otherwise size the list by whatever it claims.
TEST(ObjectStyleSheet, CountsTheRestOfTheFileCannotHoldAreRefused)
{
    const struct
    {
        const char* name;
        ULONGLONG styles, categories;
        int cause;
    } cases[] = {
        {"style count", 0x40000000u, 0, CArchiveException::badIndex},
        {"category count", 0, 0x7FFFFFFFu, CArchiveException::badIndex},
        {"one style more than held", 2, 0, CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            ar << LONG(3);
            ar.WriteCount(c.styles);
            // This record claims 2 styles and ends after one. A count that small is not refused as
            // badIndex like the two huge ones, so the failure comes as endOfFile when the second
            // style is read.
            if (c.styles == 2) {
                const ObjectStyle style;
                ar.WriteObject(&style);
                return;
            }
            ar.WriteCount(c.categories);
            ar << CString(u"Only");
        });
        ObjectStyleSheet sheet;
        EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { sheet.Serialize(ar); }), c.cause) << c.name;
    }
}

TEST(ObjectStyleSheet, StylesSharingAPictureReadBackSharingIt)
{
    ObjectStyleSheet sheet;
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = SmallBitmap();
    for (const char16_t* name : {u"One", u"Two"}) {
        auto* style = new ObjectStyle;
        style->m_strName = name;
        style->m_pBitmap = bitmap;
        style->m_pBorder = std::make_unique<Border>();
        // The sheet takes ownership of the raw pointer. The bitmap is held by both styles, while
        // each has a Border of its own.
        sheet.m_Styles.emplace_back(style);
    }
    sheet.m_Categories = {u"Boxes", u"Lines"};
    std::unique_ptr<ObjectStyleSheet> read = ArchiveObjectRoundTrip<ObjectStyleSheet>(sheet);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsEqual(sheet));
    ASSERT_EQ(read->m_Styles.size(), 2u);
    // Comparing addresses shows that the picture came back as one object; two bitmaps with equal
    // pixels would not be enough.
    EXPECT_EQ(read->m_Styles[0]->m_pBitmap.get(), read->m_Styles[1]->m_pBitmap.get());
}

TEST(ObjectStyleSheet, CategoryNamesAreTranslatedAfterEitherRead)
{
    ObjectStyleSheet sheet;
    sheet.m_Categories = {u"Boxes"};
    std::vector<int> types;
    std::unique_ptr<ObjectStyleSheet> archived, property;
    {
        Translations translate(types);
        archived = ArchiveObjectRoundTrip<ObjectStyleSheet>(sheet);
        property = PropertyRoundTrip<ObjectStyleSheet>(sheet, false);
    }
    ASSERT_TRUE(archived && property);
    EXPECT_EQ(archived->m_Categories, std::vector<CString>{CString(u"[Boxes]")});
    EXPECT_EQ(property->m_Categories, std::vector<CString>{CString(u"[Boxes]")});
    // One request for each of the two reads, both of type 4. Storing makes none, although it runs
    // under the same translator, and a name translated twice would show double brackets.
    EXPECT_EQ(types, (std::vector<int>{4, 4}));
}

namespace {

// The two sheets the fuzz target's seeds hold: two styles with every kind
// of field between them in two categories, and an empty sheet.
ObjectStyleSheet SeedSheet()
{
    ObjectStyleSheet sheet;
    auto* box = new ObjectStyle;
    box->m_strName = u"Blue box";
    box->m_strBaseName = u"Box";
    box->m_strCategory = u"Boxes";
    box->m_nSetFields = ObjectStyle::FillField | ObjectStyle::BorderField | ObjectStyle::FontField;
    box->m_pBrushFill = std::make_unique<VorelGDI::CFillSolid>(0x00C08030u);
    box->m_pBrushTransparency = std::make_unique<VorelGDI::CFillSolid>(0x00808080u);
    box->m_pBorder = std::make_unique<Border>();
    box->m_strTypeface = u"Serif";
    auto* line = new ObjectStyle;
    line->m_strName = u"Thick line";
    line->m_strCategory = u"Lines";
    // The mask names the fields this style sets, and together with the first style's mask it
    // covers fills, borders, fonts, lines and effects.
    line->m_nSetFields = ObjectStyle::LineColourField | ObjectStyle::LineStyleField | ObjectStyle::FilterEffectsField;
    line->m_pPenFill = std::make_unique<VorelGDI::CFillSolid>(0x00102030u);
    line->m_pPenTransparency = std::make_unique<VorelGDI::CFillSolid>(0x00404040u);
    line->m_pLineStyle = std::make_unique<VorelGDI::CLineStyleSolid>(4000);
    line->m_pLayerEffects = std::make_unique<CLayerEffects>();
    line->m_pBitmap = SmallBitmap();
    sheet.m_Styles.emplace_back(box);
    sheet.m_Styles.emplace_back(line);
    sheet.m_Categories = {u"Boxes", u"Lines"};
    return sheet;
}

} // namespace

// The fuzz target's seeds and every cut of them, replayed as the target
// runs them: a sheet is read whole or refused with an archive exception;
// what is read is stored again in both forms, and a copy equals it.
TEST(ObjectStyleSheet, TheFuzzSeedsAndTheirCutsReadOrAreRefused)
{
    const QByteArray seeds[] = {
        ArchiveBytes([](CArchive& ar) { SeedSheet().Serialize(ar); }),
        ArchiveBytes([](CArchive& ar) { ObjectStyleSheet().Serialize(ar); }),
    };
    for (const QByteArray& seed : seeds) {
        ObjectStyleSheet whole;
        ASSERT_EQ(ArchiveLoad(seed, [&](CArchive& ar) { whole.Serialize(ar); }), 0);
        // Reading translates the category names, so the bytes can match only while no translator
        // changes them. One left behind by another test would alter the stored names.
        const QByteArray again = ArchiveBytes([&](CArchive& ar) { whole.Serialize(ar); });
        EXPECT_EQ(again, seed) << "stored again, the same bytes";
        NeighbourTest::Pass pass;
        EXPECT_TRUE(whole.GetProperties(pass.Root()));
        const ObjectStyleSheet copy(whole);
        EXPECT_TRUE(copy.IsEqual(whole));

        // Cuts run from 0 bytes to one short of the full length, so each lacks at least the last
        // byte and must give a nonzero cause. A fresh sheet for each cut keeps the remains of one
        // failed read out of the next.
        for (int cut = 0; cut < seed.size(); ++cut) {
            ObjectStyleSheet part;
            const int cause = ArchiveLoadCause(seed.left(cut), [&](CArchive& ar) { part.Serialize(ar); });
            EXPECT_NE(cause, 0) << "a sheet cut after " << cut << " bytes is not whole";
        }
    }
}
