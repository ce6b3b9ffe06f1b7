/*
 * Checks the bytes CArchive stores for values, strings, counts, objects and classes, that loading
 * gives them back, and that damaged or mismatched input is refused with a specific cause.
 * StoredBytes runs a lambda on a storing archive and hands back the bytes; a test compares these
 * with hex or gives them to LoadBytes, which runs a second lambda on a loading archive. CauseOf
 * turns a thrown archive exception into a number to compare. Small serializable classes supply the
 * object graphs, and their static counters reveal what a load created or leaked. The fixture
 * registers these classes and zeroes the shape counter before a test, then expects no shape alive
 * afterwards, so a test must free the shapes it makes or loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "MfcTestSupport.h"
#include "support/ArchiveBytes.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/CObArray.h"
#include "support/TempDir.h"

namespace {

// A shape with a label and an optional, not owned, link to another shape.
class ArchShape : public CObject
{
    DECLARE_SERIAL(ArchShape)

public:
    ArchShape() { ++s_live; }
    // A generated copy constructor would skip the increment while the destructor still
    // decremented, and s_live would drift below the true number.
    ArchShape(const ArchShape&) = delete;
    ~ArchShape() override { --s_live; }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_id << m_label;
            // The pointer goes through the archive's object map, so a null link, a new shape and a
            // shape already stored each get their own form of tag. Loading must read the fields in
            // this same order, as nothing in the bytes names them.
            ar << m_link;
        } else {
            ar >> m_id >> m_label;
            ar >> m_link;
        }
    }

    LONG m_id = 0;
    CString m_label;
    // The destructor leaves this alone, so whoever holds the linked shape must delete it. ArchPair
    // can therefore free two shapes that are linked to each other without a double delete.
    ArchShape* m_link = nullptr;
    // Live instances, to see what a refused read created.
    static int s_live;
};
int ArchShape::s_live = 0;
// Schema 2 without the versionable flag: an archive that names ArchShape with another schema is
// refused, which the schema 1 writer below relies on.
IMPLEMENT_SERIAL(ArchShape, CObject, 2)

class ArchCircle : public ArchShape
{
    DECLARE_SERIAL(ArchCircle)

public:
    void Serialize(CArchive& ar) override
    {
        // The base part comes first in both directions, so a circle is laid out as id, label, link
        // and then radius.
        ArchShape::Serialize(ar);
        if (ar.IsStoring())
            ar << m_radius;
        else
            ar >> m_radius;
    }
    double m_radius = 0;
};
IMPLEMENT_SERIAL(ArchCircle, ArchShape, 1)

// Unrelated to the shapes.
class ArchColour : public CObject
{
    DECLARE_SERIAL(ArchColour)

public:
    // Counts constructions only and is not lowered on destruction, so it still shows an object
    // that was created and then deleted again during a refused load.
    ArchColour() { ++s_created; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_rgb;
        else
            ar >> m_rgb;
    }
    DWORD m_rgb = 0;
    static int s_created;
};
int ArchColour::s_created = 0;
IMPLEMENT_SERIAL(ArchColour, CObject, 1)

// Versionable: schema 1 stored one LONG, schema 3 stores a LONG and a string.
class ArchVersioned : public CObject
{
    DECLARE_SERIAL(ArchVersioned)

public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_value << m_note;
            return;
        }
        // The first call takes the stored schema and resets it, so it has to be kept in a member
        // before it is used. The second call exists to record the reset value, which the test
        // expects to be -1 cast to UINT.
        m_schema = ar.GetObjectSchema();
        m_schemaAfterRead = ar.GetObjectSchema();
        ar >> m_value;
        // A schema 1 object ends after its LONG. Reading a note there would consume bytes that
        // belong to whatever follows the object.
        if (m_schema >= 3)
            ar >> m_note;
    }
    LONG m_value = 0;
    CString m_note;
    UINT m_schema = 0;
    UINT m_schemaAfterRead = 0;
};
IMPLEMENT_SERIAL(ArchVersioned, CObject, VERSIONABLE_SCHEMA | 3)

// Objects that write themselves under another class name or schema, to make
// archives an older (or a foreign) program would have written.
template <const CRuntimeClass* Class> class Writer : public CObject
{
public:
    explicit Writer(LONG value) : m_value(value) {}
    // The archive takes name and schema from this class, so the bytes claim to be, say,
    // ArchVersioned schema 1 while the body is just one LONG. On loading, the name leads to the
    // real registered class, not to Writer.
    const CRuntimeClass* GetRuntimeClass() const override { return Class; }
    void Serialize(CArchive& ar) override { ar << m_value; }
    LONG m_value;
};
// These descriptors live at namespace scope because their addresses serve as template arguments of
// Writer, which needs static storage. They are not passed to Register, so they affect only what is
// written.
const CRuntimeClass kVersionedSchema1 = {"ArchVersioned", 1, 1, nullptr, &CObject::GetThisClass};
const CRuntimeClass kShapeSchema1 = {"ArchShape", 1, 1, nullptr, &CObject::GetThisClass};
const CRuntimeClass kUnknownClass = {"ArchNoSuchClass", 1, 1, nullptr, &CObject::GetThisClass};

// A holder of two shape references and a null one.
class ArchPair : public CObject
{
    DECLARE_SERIAL(ArchPair)

public:
    ~ArchPair() override
    {
        // Both pointers may name one shape, as after loading a shared reference, so the second is
        // deleted only when it differs. Deleting null is harmless, which covers a pair whose
        // loading stopped early.
        delete m_first;
        if (m_second != m_first)
            delete m_second;
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_first << m_second << m_none;
        else
            ar >> m_first >> m_second >> m_none;
    }
    ArchShape* m_first = nullptr;
    ArchShape* m_second = nullptr;
    // Stays null on the storing side, so the last tag of a pair is the null tag. The destructor
    // ignores it.
    ArchShape* m_none = nullptr;
};
IMPLEMENT_SERIAL(ArchPair, CObject, 1)

class CArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loading finds a class by the name in the archive, so a class has to be registered before
        // its objects can be read. This runs before each test, so the same classes are registered
        // again and again.
        CRuntimeClass::Register(RUNTIME_CLASS(ArchShape));
        CRuntimeClass::Register(RUNTIME_CLASS(ArchCircle));
        CRuntimeClass::Register(RUNTIME_CLASS(ArchColour));
        CRuntimeClass::Register(RUNTIME_CLASS(ArchVersioned));
        CRuntimeClass::Register(RUNTIME_CLASS(ArchPair));
        ArchShape::s_live = 0;
    }
    // Runs after the test body has returned, when its local shapes and smart pointers are already
    // gone. A positive count means a leak, a negative one a double delete.
    void TearDown() override { EXPECT_EQ(ArchShape::s_live, 0) << "shapes leaked or were deleted twice"; }

    // The cause of the archive exception the function throws, or -1.
    template <typename F> static int CauseOf(F f)
    {
        // Only archive exceptions are turned into a cause; another type passes through and fails
        // the test. Tests use -1 to assert that nothing was thrown.
        try {
            f();
        } catch (const CArchiveException& e) {
            return e.m_cause;
        }
        return -1;
    }
};

TEST_F(CArchiveTest, ValuesAreLittleEndianWithFixedSizes)
{
    const QByteArray bytes = StoredBytes([](CArchive& ar) {
        // The final 7 is a plain int and is expected to take four bytes like a LONG.
        ar << BYTE(0xAB) << WORD(0x1234) << LONG(-2) << DWORD(0xDEADBEEF) << true << false << 1.0f << -2.0
           << LONGLONG(-3) << ULONGLONG(0x0102030405060708ull) << 7;
    });
    // One row per value, in the order written. LONG(-2) is 0xFFFFFFFE and gives fe ff ff ff; 1.0f
    // is 0x3F800000 and gives 00 00 80 3f; a bool takes one byte. Any change to these rows means
    // that existing archives no longer load.
    const QByteArray expected = QByteArray::fromHex("ab"
                                                    "3412"
                                                    "feffffff"
                                                    "efbeadde"
                                                    "01"
                                                    "00"
                                                    "0000803f"
                                                    "00000000000000c0"
                                                    "fdffffffffffffff"
                                                    "0807060504030201"
                                                    "07000000");
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST_F(CArchiveTest, EveryValueTypeRoundTrips)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QByteArray bytes = StoredBytes([&](CArchive& ar) {
        ar << BYTE(0) << BYTE(255) << WORD(65535) << LONG(std::numeric_limits<LONG>::min())
           << LONG(std::numeric_limits<LONG>::max()) << DWORD(0xFFFFFFFFu) << true << false
           << std::numeric_limits<float>::denorm_min() << -0.0 << nan
           << std::numeric_limits<double>::infinity() << std::numeric_limits<LONGLONG>::min()
           << std::numeric_limits<ULONGLONG>::max() << CPoint(-1, 2) << CSize(3, -4) << CRect(5, 6, -7, 8);
    });
    LoadBytes(bytes, [&](CArchive& ar) {
        BYTE b0, b1;
        WORD w;
        LONG lmin, lmax;
        DWORD d;
        bool t, f;
        float denorm;
        double negZero, n, inf;
        LONGLONG llmin;
        ULONGLONG ullmax;
        CPoint p;
        CSize s;
        CRect r;
        ar >> b0 >> b1 >> w >> lmin >> lmax >> d >> t >> f >> denorm >> negZero >> n >> inf >> llmin >>
            ullmax >> p >> s >> r;
        EXPECT_EQ(b0, 0);
        EXPECT_EQ(b1, 255);
        EXPECT_EQ(w, 65535);
        EXPECT_EQ(lmin, std::numeric_limits<LONG>::min());
        EXPECT_EQ(lmax, std::numeric_limits<LONG>::max());
        EXPECT_EQ(d, 0xFFFFFFFFu);
        EXPECT_TRUE(t);
        EXPECT_FALSE(f);
        EXPECT_EQ(denorm, std::numeric_limits<float>::denorm_min());
        // Negative zero compares equal to zero, so only the sign bit shows that it survived.
        EXPECT_TRUE(negZero == 0 && std::signbit(negZero));
        // NaN is unequal to itself, so an equality check would fail even on a correct round trip.
        EXPECT_TRUE(std::isnan(n));
        EXPECT_EQ(inf, std::numeric_limits<double>::infinity());
        EXPECT_EQ(llmin, std::numeric_limits<LONGLONG>::min());
        EXPECT_EQ(ullmax, std::numeric_limits<ULONGLONG>::max());
        EXPECT_EQ(p, CPoint(-1, 2));
        EXPECT_EQ(s, CSize(3, -4));
        EXPECT_TRUE(EqualRect(r, CRect(5, 6, -7, 8)));
        // Nothing left over shows that loading consumed exactly as many bytes as storing produced,
        // which the value checks alone would not prove for the last field.
        EXPECT_EQ(ar.GetRemaining(), 0u);
    });
}

TEST_F(CArchiveTest, StringsRoundTripAtEveryLengthForm)
{
    // Has a NUL inside and one at the end, so the length must be passed explicitly and must come
    // from the archive rather than from a terminator.
    const char16_t withNuls[] = {u'a', 0, u'b', 0};
    std::vector<CString> strings = {CString(), CString(u"A"), CString(withNuls, 4),
                                    CString(u"\U0001F600 and \u00e9\u4e2d"), CString(u'\uFFFF', 3)};
    // Lengths on both sides of the points where the length field grows: 254 is the last to fit one
    // byte, 255 to 0xFFFD use a word after an ff, and from 0xFFFE on a DWORD follows ff ffff.
    for (int length : {254, 255, 256, 0xFFFD, 0xFFFE, 0xFFFF, 70000})
        strings.push_back(CString(u'x', length));
    for (const CString& s : strings) {
        const QByteArray bytes = StoredBytes([&](CArchive& ar) { ar << s; });
        LoadBytes(bytes, [&](CArchive& ar) {
            // Starts non-empty so that loading an empty string must really clear the target.
            CString back(u"garbage");
            ar >> back;
            EXPECT_EQ(back.GetLength(), s.GetLength());
            EXPECT_TRUE(back == s) << "length " << s.GetLength();
            EXPECT_EQ(ar.GetRemaining(), 0u);
        });
    }
    // The stored form: the UTF-16 mark, the length, the code units.
    EXPECT_EQ(StoredBytes([](CArchive& ar) { ar << CString(u"A\U0001F600"); }).toHex(), QByteArray("fffeff03"
                                                                                             "4100"
                                                                                             "3dd8"
                                                                                             "00de"));
    // After the mark ff fe ff comes the escape ff and the word ff 00, which is 255. A single
    // length byte of ff could not mean 255, since it announces the word.
    EXPECT_EQ(StoredBytes([](CArchive& ar) { ar << CString(u'x', 255); }).left(6).toHex(),
              QByteArray("fffeffffff00"));
    // After the mark come ff, ff ff and then the DWORD fe ff 00 00. The word 0xFFFE is not
    // available as a length, because ff followed by that word is the UTF-16 mark itself.
    EXPECT_EQ(StoredBytes([](CArchive& ar) { ar << CString(u'x', 0xFFFE); }).left(10).toHex(),
              QByteArray("fffeffffffff"
                         "feff0000"));
}

TEST_F(CArchiveTest, NarrowStringsAreReadAsWindows1252)
{
    // Without the mark, the first byte 04 is the length in bytes. Byte 80 tells the code pages
    // apart: it is the euro sign in Windows-1252 but a control character in Latin-1.
    LoadBytes(QByteArray::fromHex("04"
                             "61"
                             "80"
                             "e9"
                             "62"),
         [](CArchive& ar) {
             CString s;
             ar >> s;
             EXPECT_EQ(s, CString(u"a\u20ac\u00e9b"));
         });
}

TEST_F(CArchiveTest, CountsUseTheEscapesAtTheirBoundaries)
{
    struct Case
    {
        ULONGLONG count;
        const char* hex;
    };
    // A count up to 0xFFFE is a word; ffff announces a DWORD, and ffffffff in that announces eight
    // bytes. So 0xFFFF and 0xFFFFFFFF cannot stand for themselves and move to the next wider form.
    const std::vector<Case> cases = {
        {0, "0000"},
        {0xFFFE, "feff"},
        {0xFFFF, "ffff"
                 "ffff0000"},
        {0x10000, "ffff"
                  "00000100"},
        {0xFFFFFFFEull, "ffff"
                        "feffffff"},
        {0xFFFFFFFFull, "ffff"
                        "ffffffff"
                        "ffffffff00000000"},
        {0x123456789ull, "ffff"
                         "ffffffff"
                         "8967452301000000"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = StoredBytes([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes.toHex(), QByteArray(c.hex)) << c.count;
        // ReadCount compares the count with the bytes that are left, so a successful read needs
        // real padding. The limit of 0x10000 keeps the test from building gigabytes of it for the
        // larger counts.
        if (c.count <= 0x10000) {
            // Read back with as many one-byte elements as the count says.
            LoadBytes(bytes + QByteArray(static_cast<qsizetype>(c.count), 'e'),
                 [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(1), c.count); });
        }
        // One byte short of what the count needs is refused.
        if (c.count > 0) {
            // Small counts get exactly one byte too few, so 0x10000 is padded with 65535 bytes.
            // The larger ones get 0x10000 bytes, which is far short of what they claim. Zero is
            // skipped above because it needs no bytes and count - 1 would wrap.
            const qsizetype pad = c.count <= 0x10000 ? static_cast<qsizetype>(c.count - 1) : 0x10000;
            EXPECT_EQ(
                CauseOf([&] { LoadBytes(bytes + QByteArray(pad, 'e'), [](CArchive& ar) { ar.ReadCount(1); }); }),
                CArchiveException::badIndex)
                << c.count;
        }
    }
    // The element size counts: 4 elements of 4 bytes need 16 bytes.
    const QByteArray four = StoredBytes([](CArchive& ar) { ar.WriteCount(4); });
    // With 15 bytes left the count of 4 would pass if it were compared without the element size; 4
    // times 4 is 16, one more than there is.
    EXPECT_EQ(CauseOf([&] { LoadBytes(four + QByteArray(15, 0), [](CArchive& ar) { ar.ReadCount(4); }); }),
              CArchiveException::badIndex);
    EXPECT_EQ(CauseOf([&] { LoadBytes(four + QByteArray(16, 0), [](CArchive& ar) { ar.ReadCount(4); }); }), -1);
}

TEST_F(CArchiveTest, HostileLengthsAreRefusedWithoutAllocating)
{
    const std::vector<QByteArray> hostile = {
        QByteArray::fromHex("ffff"
                            "ffffffff"
                            "ffffffffffffff7f"), // count near 2^63
        QByteArray::fromHex("ffff"
                            "ffffffff"
                            "ffffffffffffffff"), // count 2^64 - 1
        QByteArray::fromHex("ffff"
                            "00000080"), // count 2^31
    };
    for (const QByteArray& bytes : hostile) {
        // No data follows the count, so none of these can be satisfied. With elements of 8 bytes,
        // the first two counts also give a size in bytes that does not fit in 64 bits, so a
        // wrapped product must not let them through.
        EXPECT_EQ(CauseOf([&] { LoadBytes(bytes, [](CArchive& ar) { ar.ReadCount(8); }); }),
                  CArchiveException::badIndex);
        EXPECT_EQ(CauseOf([&] {
                      LoadBytes(bytes, [](CArchive& ar) {
                          CObArray array;
                          // The array reads its own count from the same bytes, and it has to
                          // refuse it before sizing its storage.
                          array.Serialize(ar);
                      });
                  }),
                  CArchiveException::badIndex);
    }
    const std::vector<QByteArray> strings = {
        QByteArray::fromHex("fffeff"
                            "ffffff"
                            "ffffffff"
                            "ffffffffffffffff"), // wide, 2^64 - 1 units
        QByteArray::fromHex("fffeff"
                            "ffffff"
                            "00000080"
                            "4100"), // wide, 2^31 units
        QByteArray::fromHex("ff"
                            "ffff"
                            "ffffff7f"
                            "41"), // narrow, 2^31 - 1 bytes
        QByteArray::fromHex("fffeff"
                            "fffeff"
                            "01"
                            "4100"), // the mark twice
        QByteArray::fromHex("fffeff"
                            "05"
                            "41004200"), // two units of five
    };
    // The expected cause is badIndex and not endOfFile: the length itself is refused against what
    // is left, before characters are read. The last entry claims five units, or ten bytes, with
    // four bytes present.
    for (const QByteArray& bytes : strings)
        EXPECT_EQ(CauseOf([&] {
                      LoadBytes(bytes, [](CArchive& ar) {
                          CString s;
                          ar >> s;
                      });
                  }),
                  CArchiveException::badIndex)
            << bytes.toHex().constData();
}

TEST_F(CArchiveTest, ReadingPastTheEndAndWrongDirections)
{
    // A LONG needs four bytes and only three are there.
    EXPECT_EQ(CauseOf([] {
                  LoadBytes(QByteArray::fromHex("010203"), [](CArchive& ar) {
                      LONG v;
                      ar >> v;
                  });
              }),
              CArchiveException::endOfFile);
    // Even the tag in front of an object is missing here, so the end is reported before any class
    // is looked up.
    EXPECT_EQ(
        CauseOf([] { LoadBytes(QByteArray(), [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CObject)); }); }),
        CArchiveException::endOfFile);
    // The cause names the direction the archive is limited to: storing into a loading archive
    // gives readOnly, and loading from a storing one gives writeOnly.
    EXPECT_EQ(CauseOf([] { LoadBytes(QByteArray(4, 0), [](CArchive& ar) { ar << LONG(1); }); }),
              CArchiveException::readOnly);
    EXPECT_EQ(CauseOf([] {
                  StoredBytes([](CArchive& ar) {
                      LONG v;
                      ar >> v;
                  });
              }),
              CArchiveException::writeOnly);
}

TEST_F(CArchiveTest, SharedObjectsComeBackSharedAndNullStaysNull)
{
    ArchPair pair;
    pair.m_first = new ArchShape;
    pair.m_first->m_id = 7;
    pair.m_first->m_label = CString(u"shared \U0001F600");
    // Both members name one shape, so the second is stored as a reference to the first. The pair's
    // destructor deletes it once.
    pair.m_second = pair.m_first;
    const QByteArray bytes = StoredBytes([&](CArchive& ar) { ar.WriteObject(&pair); });

    LoadBytes(bytes, [](CArchive& ar) {
        // Owning the pair is enough to free the loaded shape, through the destructor of ArchPair.
        // Asking for CObject accepts any registered class, so the dynamic_cast below does the type
        // check.
        std::unique_ptr<CObject> object(ar.ReadObject(RUNTIME_CLASS(CObject)));
        auto* back = dynamic_cast<ArchPair*>(object.get());
        // An ASSERT leaves only this lambda, not the test; it is here to protect the dereferences
        // that follow.
        ASSERT_NE(back, nullptr);
        ASSERT_NE(back->m_first, nullptr);
        EXPECT_EQ(back->m_first, back->m_second);
        EXPECT_EQ(back->m_first->m_link, nullptr);
        EXPECT_EQ(back->m_none, nullptr);
        EXPECT_EQ(back->m_first->m_id, 7);
        EXPECT_EQ(back->m_first->m_label, CString(u"shared \U0001F600"));
        EXPECT_EQ(ar.GetRemaining(), 0u);
    });
}

TEST_F(CArchiveTest, AClassIsNamedOnceAndThenByIndex)
{
    ArchShape a, b;
    a.m_id = 1;
    b.m_id = 2;
    ArchCircle c;
    c.m_radius = 2.5;
    const QByteArray bytes = StoredBytes([&](CArchive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&c);
        ar.WriteObject(&b);
    });
    // Two plain shapes are stored but the name appears once, as the second refers to the class by
    // its index.
    EXPECT_EQ(bytes.count("ArchShape"), 1);
    EXPECT_EQ(bytes.count("ArchCircle"), 1);
    // Map: 1 class ArchShape, 2 a, (null link), 3 b, 4 class ArchCircle, 5 c; b again is index 3.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("ffff"
                                                     "0200"
                                                     "0900") +
                                 "ArchShape"));
    // The word is 0x8001: the high bit marks a class reference and the rest is index 1, ArchShape.
    // It stands in front of the body of b.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("0180")));
    // The repeated b is two bytes, object index 3, with no class tag and no body.
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("0300")));

    LoadBytes(bytes, [](CArchive& ar) {
        std::unique_ptr<ArchShape> a(static_cast<ArchShape*>(ar.ReadObject(RUNTIME_CLASS(ArchShape))));
        std::unique_ptr<ArchShape> b(static_cast<ArchShape*>(ar.ReadObject(RUNTIME_CLASS(ArchShape))));
        // Requesting ArchShape accepts the stored ArchCircle, since a derived class will do.
        std::unique_ptr<CObject> c(ar.ReadObject(RUNTIME_CLASS(ArchShape)));
        // This is the object b already owns, so it stays a raw pointer; a second unique_ptr would
        // delete it twice.
        CObject* bAgain = ar.ReadObject(RUNTIME_CLASS(ArchShape));
        EXPECT_EQ(a->m_id, 1);
        EXPECT_EQ(b->m_id, 2);
        EXPECT_EQ(bAgain, b.get());
        auto* circle = dynamic_cast<ArchCircle*>(c.get());
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->m_radius, 2.5);
    });
}

TEST_F(CArchiveTest, LongIndexFormBeyond32766Entries)
{
    CObArray array;
    std::vector<std::unique_ptr<ArchColour>> colours;
    // The class takes index 1 and colour i takes i + 2, so the last colour has index 33001. That
    // is above 32766, the largest index the short form holds, while the first colour keeps the
    // short index 2.
    for (int i = 0; i < 33000; ++i) {
        colours.push_back(std::make_unique<ArchColour>());
        colours.back()->m_rgb = static_cast<DWORD>(i);
        array.Add(colours.back().get());
    }
    const QByteArray bytes = StoredBytes([&](CArchive& ar) {
        array.Serialize(ar);
        ar.WriteObject(colours.back().get());
        ar.WriteObject(colours.front().get());
        ArchShape late;
        ar.WriteObject(&late); // a new class with a long index
        // Declared while late is still alive, so the two have different addresses. Objects are
        // recognised by address when stored, and a reused address would be written as a back
        // reference to late.
        ArchShape late2;
        ar.WriteObject(&late2); // and its class by long index
    });
    LoadBytes(bytes, [](CArchive& ar) {
        CObArray back;
        back.Serialize(ar);
        ASSERT_EQ(back.GetSize(), 33000);
        EXPECT_EQ(static_cast<ArchColour*>(back[32999])->m_rgb, 32999u);
        // These two calls give back pointers the array already holds, so they are not deleted
        // separately.
        EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(ArchColour)), back[32999]);
        EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(ArchColour)), back[0]);
        std::unique_ptr<CObject> late(ar.ReadObject(RUNTIME_CLASS(ArchShape)));
        std::unique_ptr<CObject> late2(ar.ReadObject(RUNTIME_CLASS(ArchShape)));
        EXPECT_NE(late, nullptr);
        EXPECT_NE(late2, nullptr);
        // The array does not own its elements here, so the loaded colours are freed by hand, after
        // the last comparison that uses them.
        for (INT_PTR i = 0; i < back.GetSize(); ++i)
            delete back[i];
    });
}

TEST_F(CArchiveTest, VersionableClassTakesAnOlderSchema)
{
    // Stores the name ArchVersioned with schema 1 and the single LONG 41, so loading goes through
    // the branch that leaves out the note.
    Writer<&kVersionedSchema1> old(41);
    const QByteArray bytes = StoredBytes([&](CArchive& ar) { ar.WriteObject(&old); });
    LoadBytes(bytes, [](CArchive& ar) {
        std::unique_ptr<CObject> object(ar.ReadObject(RUNTIME_CLASS(ArchVersioned)));
        auto* v = dynamic_cast<ArchVersioned*>(object.get());
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->m_schema, 1u);
        EXPECT_EQ(v->m_schemaAfterRead, static_cast<UINT>(-1)) << "reading the schema resets it";
        EXPECT_EQ(v->m_value, 41);
        // Outside an object's Serialize there is no schema to report either.
        EXPECT_EQ(ar.GetObjectSchema(), static_cast<UINT>(-1));
    });

    ArchVersioned current;
    current.m_value = 5;
    current.m_note = CString(u"note");
    LoadBytes(StoredBytes([&](CArchive& ar) { ar.WriteObject(&current); }), [](CArchive& ar) {
        std::unique_ptr<ArchVersioned> v(
            static_cast<ArchVersioned*>(ar.ReadObject(RUNTIME_CLASS(ArchVersioned))));
        // The schema comes back as 3, without the VERSIONABLE_SCHEMA flag that was combined with
        // it in the class declaration.
        EXPECT_EQ(v->m_schema, 3u);
        EXPECT_EQ(v->m_note, CString(u"note"));
    });
}

TEST_F(CArchiveTest, RefusedClassesAreRefusedBeforeCreation)
{
    ArchColour colour;
    Writer<&kShapeSchema1> oldShape(1);
    Writer<&kUnknownClass> unknown(1);
    const QByteArray colourBytes = StoredBytes([&](CArchive& ar) { ar.WriteObject(&colour); });
    struct Case
    {
        QByteArray bytes;
        const CRuntimeClass* requested;
        int cause;
        const char* what;
    };
    // The store lambdas run while the table is being built. The raw index cases are read into an
    // empty map, so object 5, class 3 (the word 0x8003) and the long index 0x7FFFFFFF refer to
    // nothing.
    const std::vector<Case> cases = {
        {colourBytes, RUNTIME_CLASS(ArchShape), CArchiveException::badClass, "another class"},
        {colourBytes, RUNTIME_CLASS(ArchCircle), CArchiveException::badClass, "a class not derived"},
        {StoredBytes([&](CArchive& ar) { ar.WriteObject(&oldShape); }), RUNTIME_CLASS(ArchShape),
         CArchiveException::badSchema, "another schema of a non-versionable class"},
        {StoredBytes([&](CArchive& ar) { ar.WriteObject(&unknown); }), RUNTIME_CLASS(CObject),
         CArchiveException::badClass, "an unknown class"},
        {QByteArray::fromHex("ffff"
                             "0100"
                             "0800") +
             "CDocument",
         RUNTIME_CLASS(CObject), CArchiveException::badClass, "a class that cannot be created"},
        {QByteArray::fromHex("ffff"
                             "0100"
                             "4100") +
             QByteArray(65, 'A'),
         RUNTIME_CLASS(CObject), CArchiveException::badClass, "a name too long"},
        {QByteArray::fromHex("0500"), RUNTIME_CLASS(CObject), CArchiveException::badIndex,
         "an unknown object"},
        {QByteArray::fromHex("0380"), RUNTIME_CLASS(CObject), CArchiveException::badIndex,
         "an unknown class index"},
        {QByteArray::fromHex("ff7f"
                             "ffffff7f"),
         RUNTIME_CLASS(CObject), CArchiveException::badIndex, "an unknown long object index"},
    };
    for (const Case& c : cases) {
        // The colour stored above and those of earlier tests were counted too, so the counter is
        // cleared for each case; a nonzero value afterwards can only come from the refused load.
        ArchColour::s_created = 0;
        EXPECT_EQ(CauseOf([&] { LoadBytes(c.bytes, [&](CArchive& ar) { ar.ReadObject(c.requested); }); }), c.cause)
            << c.what;
        EXPECT_EQ(ArchColour::s_created, 0) << c.what;
        // The Writer objects are not shapes, so zero is the right number although oldShape stores
        // itself under that name.
        EXPECT_EQ(ArchShape::s_live, 0) << c.what;
    }
}

TEST_F(CArchiveTest, ABackReferenceMustBeOfTheRequestedClass)
{
    ArchColour colour;
    const QByteArray bytes = StoredBytes([&](CArchive& ar) {
        ar.WriteObject(&colour);
        // The second write of the same colour gives the reference 02 00: the class has index 1 and
        // the object index 2.
        ar.WriteObject(&colour);
    });
    LoadBytes(bytes, [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(ArchColour)));
        // The index is valid, but it leads to a colour. A caller casts the result to the class it
        // asked for, so the class has to be checked on references as well as on new objects.
        EXPECT_EQ(CauseOf([&] { ar.ReadObject(RUNTIME_CLASS(ArchShape)); }), CArchiveException::badClass);
    });
    // A class index where an object is referenced, and the other way round.
    LoadBytes(bytes + QByteArray::fromHex("0100"), [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(ArchColour)));
        EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(ArchColour)), first.get());
        EXPECT_EQ(CauseOf([&] { ar.ReadObject(RUNTIME_CLASS(CObject)); }), CArchiveException::badIndex);
    });
    // The word 0x8002 is a class reference, but index 2 holds the colour object. Classes and
    // objects share one numbering, so the kind of an entry must be checked and not only its range.
    LoadBytes(bytes + QByteArray::fromHex("0280"), [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(ArchColour)));
        // The result is the object first already owns, so dropping it leaks nothing.
        ar.ReadObject(RUNTIME_CLASS(ArchColour));
        EXPECT_EQ(CauseOf([&] { ar.ReadObject(RUNTIME_CLASS(CObject)); }), CArchiveException::badIndex);
    });
}

// A field that points at an owner read earlier takes only a back reference:
// a new object or class tag there is refused before anything is created.
TEST_F(CArchiveTest, ABackReferenceFieldRefusesNewObjectsAndClasses)
{
    ArchShape shape;
    const QByteArray twice = StoredBytes([&](CArchive& ar) {
        ar.WriteObject(&shape);
        ar.WriteObject(&shape);
    });
    LoadBytes(twice, [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(ArchShape)));
        EXPECT_EQ(ar.ReadBackReference(RUNTIME_CLASS(ArchShape)), first.get());
    });
    LoadBytes(twice, [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(ArchShape)));
        // The index is good, but the stored object is a plain ArchShape and not the derived
        // ArchCircle that is requested.
        EXPECT_EQ(CauseOf([&] { ar.ReadBackReference(RUNTIME_CLASS(ArchCircle)); }),
                  CArchiveException::badClass);
    });
    // A new object (new class, then a known class), where a reference belongs.
    ArchShape other;
    const QByteArray fresh = StoredBytes([&](CArchive& ar) {
        ar.WriteObject(&shape);
        ar.WriteObject(&other);
    });
    // The first tag is ffff, which introduces a new class.
    LoadBytes(fresh, [](CArchive& ar) {
        EXPECT_EQ(CauseOf([&] { ar.ReadBackReference(RUNTIME_CLASS(ArchShape)); }),
                  CArchiveException::badIndex);
    });
    // Once the first shape is read, the next tag is 0x8001, a known class followed by a new
    // object, and it is refused too.
    LoadBytes(fresh, [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(ArchShape)));
        EXPECT_EQ(CauseOf([&] { ar.ReadBackReference(RUNTIME_CLASS(ArchShape)); }),
                  CArchiveException::badIndex);
    });
    // The two are the local shape and other. Loaded shapes were deleted with their lambdas, so a
    // third would be one that a refused tag had created.
    EXPECT_EQ(ArchShape::s_live, 2) << "a refused tag created an object";
    // The null tag, where the field may be empty and where it may not.
    LoadBytes(QByteArray::fromHex("00000000"), [](CArchive& ar) {
        // The four zero bytes are two null tags, one for each call. Passing false as the second
        // argument makes null an error.
        EXPECT_EQ(ar.ReadBackReference(RUNTIME_CLASS(ArchShape)), nullptr);
        EXPECT_EQ(CauseOf([&] { ar.ReadBackReference(RUNTIME_CLASS(ArchShape), false); }),
                  CArchiveException::badIndex);
    });
    // A reference to nothing read yet.
    LoadBytes(QByteArray::fromHex("0100"), [](CArchive& ar) {
        EXPECT_EQ(CauseOf([&] { ar.ReadBackReference(RUNTIME_CLASS(CObject)); }),
                  CArchiveException::badIndex);
    });
}

TEST_F(CArchiveTest, EveryTruncationFailsCleanly)
{
    ArchPair pair;
    pair.m_first = new ArchCircle;
    pair.m_first->m_label = CString(u'y', 300);
    pair.m_second = new ArchShape;
    // Makes the second shape end in a back reference to the first, so the prefixes also cut
    // through that kind of tag.
    pair.m_second->m_link = pair.m_first;
    const QByteArray bytes = StoredBytes([&](CArchive& ar) { ar.WriteObject(&pair); });
    // Loads each proper prefix, from no bytes to one byte short of the whole, so a cut falls
    // inside every tag, length, character and number of the graph.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        const int cause = CauseOf([&] {
            LoadBytes(bytes.left(length), [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(ArchPair)); });
        });
        // Both causes are legitimate: a cut number or tag runs into the end, while a cut inside
        // the label leaves its length of 300 larger than the rest and is refused as a length.
        EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badIndex)
            << "length " << length << " cause " << cause;
        // The two are the shapes of the local pair. To get back to that number, a shape whose own
        // loading failed must be deleted as well as those the loaded pair already held. ASSERT
        // stops at the first bad length, as later counts would be off too.
        ASSERT_EQ(ArchShape::s_live, 2) << "half-read objects are deleted; length " << length;
    }
}

TEST_F(CArchiveTest, MappedObjectsAreReferencedByIndex)
{
    ArchColour external;
    ArchColour loadSide;
    const QByteArray bytes = StoredBytes([&](CArchive& ar) {
        // Mapping takes the next index and writes nothing, so the WriteObject after it produces
        // just the reference 01 00, without a class name or a body.
        ar.MapObject(&external);
        ar.WriteObject(&external);
    });
    EXPECT_EQ(bytes.toHex(), QByteArray("0100"));
    LoadBytes(bytes, [&](CArchive& ar) {
        // The loading side must map its own objects at the same points and in the same order, or
        // the indexes lead elsewhere. Here index 1 resolves to loadSide, a local that must not be
        // deleted.
        ar.MapObject(&loadSide);
        EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(ArchColour)), &loadSide);
    });
}

TEST_F(CArchiveTest, ClassesAloneRoundTrip)
{
    const QByteArray bytes = StoredBytes([](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(ArchCircle));
        // The second write refers to the class by index, so the reads below cover both the named
        // and the indexed form.
        ar.WriteClass(RUNTIME_CLASS(ArchCircle));
        ar.WriteObject(nullptr);
    });
    LoadBytes(bytes, [](CArchive& ar) {
        UINT schema = 0;
        EXPECT_EQ(ar.ReadClass(RUNTIME_CLASS(ArchShape), &schema), RUNTIME_CLASS(ArchCircle));
        EXPECT_EQ(schema, 1u);
        // The check against the requested class applies to the indexed form as well: ArchCircle is
        // not derived from ArchColour.
        EXPECT_EQ(CauseOf([&] { ar.ReadClass(RUNTIME_CLASS(ArchColour)); }), CArchiveException::badClass);
    });
    LoadBytes(bytes, [](CArchive& ar) {
        // Without a requested class any stored class is accepted. The third read meets the null
        // object tag, which yields null instead of a class.
        ar.ReadClass();
        ar.ReadClass();
        EXPECT_EQ(ar.ReadClass(), nullptr);
    });
    // The refusal comes when storing, so an archive that could not be loaded again is not
    // produced.
    EXPECT_EQ(CauseOf([] { StoredBytes([](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(CDocument)); }); }),
              CArchiveException::badClass)
        << "a class that is not serializable cannot be stored";
}

TEST_F(CArchiveTest, RoundTripThroughAFileOnDisk)
{
    TempDir dir;
    const CString path(dir.File(QStringLiteral("archive.bin")));
    CDocument document;
    ArchPair pair;
    pair.m_first = new ArchShape;
    pair.m_first->m_label = CString(u"on disk");
    pair.m_second = pair.m_first;
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, &document);
        EXPECT_EQ(dynamic_cast<CDocument*>(ar.m_pDocument), &document);
        // 5000 UTF-16 units are 10000 bytes, so the archive has to write to the file in the middle
        // of the string.
        ar << CString(u'z', 5000); // more than one buffer
        ar.WriteObject(&pair);
        ar << LONG(99);
        // The archive is closed first because it still holds buffered bytes that go into the file.
        // Both must be closed before the path is opened again for reading.
        ar.Close();
        file.Close();
    }
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CString big;
    ar >> big;
    EXPECT_EQ(big, CString(u'z', 5000));
    std::unique_ptr<CObject> object(ar.ReadObject(RUNTIME_CLASS(ArchPair)));
    auto* back = static_cast<ArchPair*>(object.get());
    EXPECT_EQ(back->m_first, back->m_second);
    EXPECT_EQ(back->m_first->m_label, CString(u"on disk"));
    LONG tail = 0;
    ar >> tail;
    EXPECT_EQ(tail, 99);
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST_F(CArchiveTest, ClosingALoadingArchiveLeavesTheFileAtTheNextUnreadByte)
{
    CMemFile file(QByteArray::fromHex("0100000002000000"));
    {
        // The inner scope matters: the archive reads ahead of the LONG it returns, and its
        // destructor moves the file back to byte 4.
        CArchive ar(&file, CArchive::load);
        LONG first;
        ar >> first;
        EXPECT_EQ(first, 1);
    }
    EXPECT_EQ(file.GetPosition(), 4u);
}

TEST_F(CArchiveTest, AnArchiveLeftOpenFlushesUnlessAnExceptionPropagates)
{
    CMemFile file;
    {
        // There is no call to Close, so the LONG reaches the file only through the destructor at
        // the end of the scope.
        CArchive ar(&file, CArchive::store);
        ar << LONG(5);
    }
    EXPECT_EQ(file.GetBuffer().toHex(), QByteArray("05000000"));

    CMemFile abandoned;
    try {
        CArchive ar(&abandoned, CArchive::store);
        ar << LONG(5);
        // Unwinding destroys the archive before the handler runs. Its four bytes are still in the
        // buffer at that point and are dropped, which leaves the file empty.
        throw std::runtime_error("failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(abandoned.GetLength(), 0u) << "a failed store writes nothing more";
}

TEST_F(CArchiveTest, ExceptionMessagesNameTheCauseAndFile)
{
    CString message;
    // The message should carry both a word for the cause and the file name given to the exception;
    // Find returns -1 for text that is not there.
    CArchiveException(CArchiveException::badClass, CString(u"doc.bin")).GetErrorMessage(message);
    EXPECT_NE(message.Find(CString(u"class")), -1);
    EXPECT_NE(message.Find(CString(u"doc.bin")), -1);
    CArchiveException(CArchiveException::endOfFile).GetErrorMessage(message);
    EXPECT_NE(message.Find(CString(u"end")), -1);
}

} // namespace

TEST_F(CArchiveTest, UnreadBytesComeBackInOrderAcrossBufferRefills)
{
    // The bytes step by 7 modulo 256, so neighbours differ and a byte lost, repeated or out of
    // order shows up. 9000 bytes span three reads of 4096.
    QByteArray bytes;
    for (int i = 0; i < 9000; ++i)
        bytes.append(char(i * 7));
    // Where the unread value starts: inside the first buffer, and across
    // the buffer's end (the archive reads 4096 bytes at a time).
    for (int at : {0, 10, 4094, 4096}) {
        // Names the start offset in a failure. At 4094 the four bytes of the value lie on both
        // sides of the buffer's end; at 4096 the value is the first thing after a refill.
        SCOPED_TRACE(at);
        CMemFile file(bytes);
        CArchive in(&file, CArchive::load);
        QByteArray skipped(at, 0);
        if (at > 0)
            in.Read(skipped.data(), UINT(at));
        LONG value = 0;
        in >> value;
        // Gives back the value's bytes as they lie in memory, which on a little-endian machine is
        // also their order in the archive.
        in.Unread(&value, sizeof(value));
        // Bytes given back count as remaining again: for 4094 that is 9000 - 4094 = 4906, as if
        // the value had not been read.
        EXPECT_EQ(in.GetRemaining(), ULONGLONG(bytes.size() - at));
        QByteArray rest(bytes.size() - at, 0);
        EXPECT_EQ(in.Read(rest.data(), UINT(rest.size())), UINT(rest.size()));
        // The first four bytes come from the unread value and the others from the buffer and the
        // file, so this shows that they join without a gap or a repeat.
        EXPECT_EQ(rest, bytes.mid(at));
    }
    // Flushing after an unread leaves the file at the first byte unread.
    CMemFile file(bytes);
    CArchive in(&file, CArchive::load);
    LONG value = 0;
    in >> value;
    in.Unread(&value, sizeof(value));
    in.Flush();
    // The file itself had been read further ahead, so the flush has to move it back over both the
    // unused buffer and the four bytes given back.
    EXPECT_EQ(file.GetPosition(), 0u);
}
