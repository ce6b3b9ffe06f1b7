/*
 * Stores fills, line styles and margins in an archive and reads them back, then feeds the same
 * readers damaged records. Good objects must return as the same class with equal values. Bad ones
 * must raise a particular archive exception, and where a target already holds something it must be
 * left unchanged. The helpers do the writing and loading, so each test supplies only lambdas that
 * write to or read from a CArchive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

TEST(ArchiveForm, FillsComeBackAsTheirOwnClassWithTheirParameters)
{
    // The name mixes an accented letter with a character outside the basic plane, which takes two
    // UTF-16 units, so a store that narrows text or counts characters instead of units would
    // damage it.
    CFillSolid named(CRGBColour(0x336699, CString(u"Sky \u00e9\U0001F600"), -40, 200));
    named.SetShade(-100);
    CFillNone shadedNone;
    shadedNone.SetShade(35);
    CFillSolid grey{CMonoColour(128)};
    grey.SetShade(100);
    const CTransparencyNone noTransparency;
    const CTransparencyFlat flat(75);
    // The casts give the braced list a single element type. Transparencies are stored through the
    // same base class as fills, so they go through the same loop.
    for (const CFill* fill : {static_cast<const CFill*>(&shadedNone), static_cast<const CFill*>(&named),
                              static_cast<const CFill*>(&grey), static_cast<const CFill*>(&noTransparency),
                              static_cast<const CFill*>(&flat)}) {
        SCOPED_TRACE(fill->GetRuntimeClass()->m_lpszClassName);
        // Only the base class is named here, so the stored record itself has to say which class to
        // create.
        const auto read = ArchiveObjectRoundTrip<CFill>(*fill);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRuntimeClass(), fill->GetRuntimeClass());
        EXPECT_TRUE(*read == *fill);
    }
}

TEST(ArchiveForm, LineStylesAndMarginsRoundTrip)
{
    const CLineStyleSolid wide(12345);
    const CLineStyleNone none;
    CLineStyleSolid shaped(900);
    shaped.SetCorner(2, 3.5);
    shaped.SetCap(1);
    shaped.SetStartLineEnd(4);
    shaped.SetIsInternalEnds(true);
    shaped.SetInnerWidthScalar(1);
    shaped.SetOuterWidthScalar(0);
    CLineStyleCalligraphic nib(2500, 0.6);
    nib.SetLineEndScale(2);
    nib.SetBehindContents(1);
    nib.SetScaleWithObject(1);
    nib.SetFinishLineEnd(3);
    CLineStyleDashed dashed(4000);
    // The segment list has its own length, so it has to be stored along with the fields of fixed
    // size.
    dashed.SetSegmentSpacing({100, 100, 400, 0});
    dashed.SetCap(2);
    for (const CLineStyle* style :
         {static_cast<const CLineStyle*>(&wide), static_cast<const CLineStyle*>(&none),
          static_cast<const CLineStyle*>(&shaped), static_cast<const CLineStyle*>(&nib),
          static_cast<const CLineStyle*>(&dashed)}) {
        const auto read = ArchiveObjectRoundTrip<CLineStyle>(*style);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(*read == *style);
    }
    const CMargins margins(-1, 2, 300000, -400000);
    const auto read = ArchiveObjectRoundTrip<CMargins>(margins);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == margins);
}

TEST(ArchiveForm, DamagedMarginsLeaveTheMarginsAsTheyWere)
{
    const CMargins stored(10, 20, 30, 40);
    const CMargins before(1, 2, 3, 4);
    VCClassProperty damaged;
    ASSERT_TRUE(CMargins(stored).GetProperties(&damaged));
    // Only one of the four distances is spoilt. A reader that assigned each one as it went could
    // have changed others before failing, which the comparison with the old margins would show.
    damaged.SetValue(u"Right", CVariant(u"wide"));
    CMargins target = before;
    EXPECT_FALSE(target.SetProperties(&damaged));
    EXPECT_TRUE(target == before);
    // A record cut short after its first two distances.
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { CMargins(stored).Serialize(ar); });
    // The last two distances take four bytes each. All four must be read before any is assigned,
    // or the target would end up with 10 and 20 next to its old 3 and 4.
    bytes.chop(8);
    CMargins cut = before;
    EXPECT_NE(ArchiveLoadCause(bytes, [&](CArchive& ar) { cut.Serialize(ar); }), int(CArchiveException::none));
    EXPECT_TRUE(cut == before);
}

TEST(ArchiveForm, TwoFillsNeverShareAColour)
{
    // Each solid fill writes its colour inline, so a file cannot hand one
    // colour to two fills through a back reference.
    const CFillSolid a(DWORD(0x0000FF));
    // The same colour as the first fill on purpose: equal values must still come back as two
    // separate colour objects.
    const CFillSolid b(DWORD(0x0000FF));
    CFill* first = nullptr;
    CFill* second = nullptr;
    ArchiveRoundTrip([&](CArchive& ar) { ar << &a << &b; }, [&](CArchive& ar) { ar >> first >> second; });
    // Reading through a plain pointer creates the object and leaves the caller to delete it.
    std::unique_ptr<CFill> own1(first), own2(second);
    ASSERT_NE(first, second);
    EXPECT_NE(&static_cast<CFillSolid*>(first)->GetColour(), &static_cast<CFillSolid*>(second)->GetColour());
    EXPECT_TRUE(*first == a);
    EXPECT_TRUE(*second == b);
}

TEST(ArchiveForm, BadStoredValuesAreRefused)
{
    // Records open with a one-byte version. The typed constants matter throughout these rows,
    // since the type picks how many bytes << writes.
    const BYTE v1 = 1;
    struct Row
    {
        const char* name;
        std::function<void(CArchive&)> write;
        std::function<void(CArchive&)> read;
        // The exact cause is compared, so a record refused for a different reason fails the row
        // too.
        int cause;
    };
    // The readers load into temporaries because only the exception is of interest.
    const auto readNone = [](CArchive& ar) { CFillNone().Serialize(ar); };
    const auto readSolid = [](CArchive& ar) { CFillSolid().Serialize(ar); };
    const auto readLine = [](CArchive& ar) { CLineStyleSolid().Serialize(ar); };
    const auto readRGB = [](CArchive& ar) { CRGBColour().Serialize(ar); };
    // Writes the start of a colour record and stops before the colour word. The row with tint 101
    // adds nothing more, so the tint must be refused before the next read, which would otherwise
    // report endOfFile.
    const auto colourPart = [=](CArchive& ar, LONG tint) { ar << v1 << CString(u"n") << tint << BYTE(255); };
    // Most records stop right after the bad value, so the order of checks counts: a class name is
    // judged before any colour fields are read, and a line width before the rest of the style.
    const Row rows[] = {
        {"fill of a later version", [](CArchive& ar) { ar << BYTE(2) << LONG(0); }, readNone,
         CArchiveException::badSchema},
        {"shade beyond 100", [=](CArchive& ar) { ar << v1 << LONG(101); }, readNone,
         CArchiveException::genericException},
        {"shade below -100", [=](CArchive& ar) { ar << v1 << LONG(-101); }, readNone,
         CArchiveException::genericException},
        {"fill cut short", [=](CArchive& ar) { ar << v1; }, readNone, CArchiveException::endOfFile},
        {"colour of no registered class",
         [=](CArchive& ar) { ar << v1 << LONG(0) << v1 << CString(u"CNoSuchColour"); }, readSolid,
         CArchiveException::badClass},
        {"colour that is a fill", [=](CArchive& ar) { ar << v1 << LONG(0) << v1 << CString(u"CFillSolid"); },
         readSolid, CArchiveException::badClass},
        {"colour of the abstract base",
         [=](CArchive& ar) { ar << v1 << LONG(0) << v1 << CString(u"CColour"); }, readSolid,
         CArchiveException::badClass},
        {"negative line width", [=](CArchive& ar) { ar << v1 << LONG(-1); }, readLine,
         CArchiveException::genericException},
        {"tint beyond 100", [=](CArchive& ar) { colourPart(ar, 101); }, readRGB,
         CArchiveException::genericException},
        {"colour word with a high byte",
         [=](CArchive& ar) {
             // A valid tint lets the load get as far as the colour word, whose bit 24 lies above
             // the three colour bytes.
             colourPart(ar, 0);
             ar << v1 << DWORD(0x01000000);
         },
         readRGB, CArchiveException::genericException},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ArchiveLoadCause(ArchiveBytes(row.write), row.read), row.cause);
    }
}

TEST(ArchiveForm, FillPointerReadRefusesALineStyle)
{
    const CLineStyleSolid style;
    CFill* fill = nullptr;
    EXPECT_EQ(ArchiveLoadCause(ArchiveBytes([&](CArchive& ar) { ar << &style; }),
                               [&](CArchive& ar) { ar >> fill; }),
              CArchiveException::badClass);
    // The pointer must not be left aimed at an object of the wrong class.
    EXPECT_EQ(fill, nullptr);
}
