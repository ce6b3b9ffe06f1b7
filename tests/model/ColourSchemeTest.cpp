// Colour schemes: indexes and flags, the copy rules, the page background
// exchange, and the archive and property forms with the completion of the
// colours older data lacks.

#include <gtest/gtest.h>

#include <QVector>

#include <memory>
#include <vector>

#include "model/ColourScheme.h"
#include "model/NeighbourTestSupport.h"
#include "model/PropertyFunctions.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/PropertyTable.h"

using namespace NeighbourTest;

namespace {

using VorelGDI::CRGBColour;

// The step changes all three channels, so two indexes never share a word. With base 0x102030,
// index 2 gives 0x122436, and index 10 gives 0x1A344E, still without a carry between channels.
DWORD WordOf(UINT index, DWORD base)
{
    return base + index * 0x010203;
}

// Every colour set (index i a distinct word), a name, a picture record
// away from its defaults, both transparencies away from theirs.
std::unique_ptr<ColourScheme> FullScheme(const char16_t* name = u"Harbour", DWORD base = 0x102030)
{
    auto scheme = std::make_unique<ColourScheme>();
    scheme->SetName(name);
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        // The colour lives for one pass of the loop. That is enough because SetColour stores a
        // clone and not the address.
        const CRGBColour colour(WordOf(i, base));
        scheme->SetColour(i, &colour);
    }
    scheme->GetPictureBackgroundInfo().SetRepeat(WebBackgroundImageInfo::RepeatX);
    // A new scheme has a transparent page and an opaque surround; both are reversed here so that a
    // value that was not carried over is noticed.
    scheme->SetTransparentPageBackground(false);
    scheme->SetTransparentBackground(true);
    return scheme;
}

// An empty slot gives 0xFFFFFFFF, which lies above the 24-bit colour words, so it cannot be
// mistaken for white, 0xFFFFFF.
DWORD RgbAt(const ColourScheme& scheme, UINT index)
{
    const VorelGDI::CColour* colour = scheme.GetColour(index);
    return colour ? colour->GetRGB() : 0xFFFFFFFFu;
}

// Two empty slots match and one empty slot never does. Otherwise the colours are compared by
// value, since two schemes hold separate objects.
bool SameColourAt(const ColourScheme& a, const ColourScheme& b, UINT index)
{
    const VorelGDI::CColour* x = a.GetColour(index);
    const VorelGDI::CColour* y = b.GetColour(index);
    return (!x && !y) || (x && y && *x == *y);
}

// The archive form of an older schema, written field by field.
QByteArray OlderArchive(int schema, const std::vector<DWORD>& colours, bool withCount = true)
{
    return ArchiveBytes([&](CArchive& ar) {
        ar << LONG(schema);
        ar << CString(u"Old");
        // Data without a count holds exactly eight colours, so a caller that passes false must
        // also supply eight.
        if (withCount)
            ar << DWORD(colours.size());
        // Distinct objects: the archive writes a reused address as a reference.
        std::vector<CRGBColour> objects(colours.begin(), colours.end());
        // The loop variable is a reference. A copy would sit at one address on each pass, and the
        // archive would write the later colours as references to the first.
        for (const CRGBColour& colour : objects)
            ar.WriteObject(&colour);
        // The fields grew with the schema: the picture from 2, the web flags from 3, the page
        // transparency from 6 and the surround's from 7. The two transparencies written here are
        // the reverse of the defaults, so reading them makes a visible difference.
        if (schema >= 2)
            ar.WriteObject(nullptr);
        if (schema >= 3)
            ar << DWORD(0x40);
        if (schema >= 6)
            ar << false;
        if (schema >= 7)
            ar << true;
    });
}

// A failed load is recorded without stopping the test, so the caller still gets a scheme and never
// a null pointer.
std::unique_ptr<ColourScheme> ReadScheme(const QByteArray& bytes)
{
    auto scheme = std::make_unique<ColourScheme>();
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { scheme->Serialize(ar); }), 0);
    return scheme;
}

// The base differs from that of FullScheme, so colours read from an archive cannot be confused
// with ones a target already had.
std::vector<DWORD> Words(UINT count)
{
    std::vector<DWORD> words;
    for (UINT i = 0; i < count; ++i)
        words.push_back(WordOf(i, 0x0A0B0C));
    return words;
}

} // namespace

TEST(ColourSchemeTest, IndexesPastTheLastHoldNothing)
{
    auto scheme = FullScheme();
    // Clone starts with zero web flags, and so does this scheme, which is why the two can be
    // compared with IsEqual below.
    const auto before = std::unique_ptr<ColourScheme>(scheme->Clone());
    EXPECT_EQ(scheme->GetColour(ColourScheme::kColourCount), nullptr);
    // The cast gives the largest UINT, which checks that a huge index is refused and does not wrap
    // round to a valid slot.
    EXPECT_EQ(scheme->GetColour(static_cast<UINT>(-1)), nullptr);
    const CRGBColour red(0x0000FF);
    scheme->SetColour(ColourScheme::kColourCount, &red);
    scheme->SetColour(static_cast<UINT>(-1), &red);
    EXPECT_TRUE(scheme->IsEqual(*before));

    // A stored colour is the scheme's own clone.
    scheme->SetColour(ColourScheme::PageBackground, &red);
    ASSERT_NE(scheme->GetColour(ColourScheme::PageBackground), nullptr);
    EXPECT_NE(scheme->GetColour(ColourScheme::PageBackground), &red);
    EXPECT_TRUE(*scheme->GetColour(ColourScheme::PageBackground) == red);
    // Setting null empties the slot; it does not restore a default colour.
    scheme->SetColour(ColourScheme::Main, nullptr);
    EXPECT_EQ(scheme->GetColour(ColourScheme::Main), nullptr);

    EXPECT_EQ(Str(ColourScheme::GetColourName(0)), "Main");
    EXPECT_EQ(Str(ColourScheme::GetColourName(6)), "FollowedHyperlink");
    EXPECT_EQ(Str(ColourScheme::GetColourName(10)), "PageBackground");
    EXPECT_TRUE(ColourScheme::GetColourName(11).IsEmpty());
}

// The result is (flags & ~mask) | bits. For flags 0x5, mask 0x1 and bits 0x10 that is 0x4 | 0x10 =
// 0x14. The bits need not lie inside the mask, as the last case shows with a mask of 0.
TEST(ColourSchemeTest, WebFlagsClearTheMaskThenSetTheBits)
{
    struct Case
    {
        DWORD flags, mask, bits, result;
    };
    const Case cases[] = {
        {1, 1, 2, 2},
        {0xF, 0x3, 0, 0xC},
        {0x5, 0x1, 0x10, 0x14},
        {0, 0, 0x80000000u, 0x80000000u},
    };
    for (const Case& c : cases) {
        ColourScheme scheme;
        // A full mask clears all old bits, which turns the call into a plain assignment of the
        // starting flags.
        scheme.SetWebFlags(0xFFFFFFFFu, c.flags);
        scheme.SetWebFlags(c.mask, c.bits);
        EXPECT_EQ(scheme.GetWebFlags(), c.result) << c.flags << " " << c.mask << " " << c.bits;
    }
}

TEST(ColourSchemeTest, CopyPartsFollowsTheMask)
{
    struct Case
    {
        UINT parts;
        bool name, mainColours, otherColours;
    };
    // Bit 1 brings the name and the main colours, bit 2 the main colours alone. The remaining
    // colours, the picture record and the transparencies come only when both bits are set, so 6
    // copies less than 3. Bit 4 by itself copies nothing.
    const Case cases[] = {
        {1, true, true, false},   {2, false, true, false}, {3, true, true, true},
        {4, false, false, false}, {7, true, true, true},   {6, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        auto source = FullScheme(u"Source", 0x111111);
        source->SetWebFlags(0xFFFFFFFFu, 0x30);
        // An empty slot in the source shows that a missing colour is copied as missing and does
        // not leave the target's old colour in place.
        source->SetColour(ColourScheme::Accent4, nullptr);
        auto target = std::make_unique<ColourScheme>();
        target->SetName(u"Target");
        target->SetWebFlags(0xFFFFFFFFu, 0x4);
        const CRGBColour keep(0x00FF00);
        for (UINT i = 0; i < ColourScheme::kColourCount; ++i)
            target->SetColour(i, &keep);
        // CopyParts changes the target in place, so its earlier state is cloned to have something
        // to compare the uncopied parts with.
        const auto original = std::unique_ptr<ColourScheme>(target->Clone());

        target->CopyParts(*source, c.parts);
        EXPECT_EQ(Str(target->GetName()), c.name ? "Source" : "Target");
        for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
            const bool copied = i < ColourScheme::kMainColourCount ? c.mainColours : c.otherColours;
            EXPECT_TRUE(SameColourAt(*target, copied ? *source : *original, i)) << i;
        }
        const ColourScheme& pictureFrom = c.otherColours ? *source : *original;
        EXPECT_TRUE(
            target->GetPictureBackgroundInfo().EqualImageSettings(pictureFrom.GetPictureBackgroundInfo()));
        EXPECT_EQ(target->GetTransparentBackground(), pictureFrom.GetTransparentBackground());
        EXPECT_EQ(target->GetTransparentPageBackground(), pictureFrom.GetTransparentPageBackground());
        // The source has flags 0x30 and the target 0x4. The target's value must survive every mask
        // in the table, as the web flags do not belong to any part.
        EXPECT_EQ(target->GetWebFlags(), 0x4u);
    }
}

TEST(ColourSchemeTest, CopiesAndClonesLeaveTheWebFlags)
{
    auto scheme = FullScheme();
    scheme->SetWebFlags(0xFFFFFFFFu, 1);
    const std::unique_ptr<ColourScheme> clone(scheme->Clone());
    EXPECT_EQ(clone->GetWebFlags(), 0u);
    // The flags take part in equality although Clone does not copy them. A clone of a scheme with
    // flags set is therefore unequal until the same flags are set on it.
    EXPECT_FALSE(clone->IsEqual(*scheme));
    clone->SetWebFlags(0xFFFFFFFFu, 1);
    EXPECT_TRUE(clone->IsEqual(*scheme));
    // The clone holds its own colours and picture record.
    EXPECT_NE(clone->GetColour(0), scheme->GetColour(0));
    EXPECT_NE(&clone->GetPictureBackgroundInfo(), &scheme->GetPictureBackgroundInfo());

    ColourScheme assigned;
    assigned.SetWebFlags(0xFFFFFFFFu, 8);
    assigned = *scheme;
    // Assignment keeps the target's own flags, 8 here, neither copying the source's 1 nor clearing
    // them.
    EXPECT_EQ(assigned.GetWebFlags(), 8u);
    assigned.SetWebFlags(0xFFFFFFFFu, 1);
    EXPECT_TRUE(assigned.IsEqual(*scheme));
}

TEST(ColourSchemeTest, EqualityComparesEveryPart)
{
    struct Case
    {
        const char* what;
        // The lambdas in the table capture nothing, so they convert to plain function pointers.
        void (*change)(ColourScheme&);
    };
    const Case cases[] = {
        {"name case", [](ColourScheme& s) { s.SetName(u"harbour"); }},
        {"a colour",
         [](ColourScheme& s) {
             const CRGBColour c(0x010101);
             s.SetColour(9, &c);
         }},
        {"a colour of another kind",
         [](ColourScheme& s) {
             const VorelGDI::CMonoColour c(BYTE(0x20));
             s.SetColour(0, &c);
         }},
        {"a colour removed", [](ColourScheme& s) { s.SetColour(10, nullptr); }},
        {"picture record", [](ColourScheme& s) { s.GetPictureBackgroundInfo().SetPosition(4); }},
        {"picture", [](ColourScheme& s) { s.SetPictureBackground(new VorelGDI::BitmapResource); }},
        {"web flags", [](ColourScheme& s) { s.SetWebFlags(0, 2); }},
        {"transparent page", [](ColourScheme& s) { s.SetTransparentPageBackground(true); }},
        {"transparent surround", [](ColourScheme& s) { s.SetTransparentBackground(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both schemes are built anew for each case, so that exactly one change separates them.
        auto a = FullScheme();
        auto b = FullScheme();
        // Without this check a difference present from the start would make the later inequality
        // meaningless.
        ASSERT_TRUE(a->IsEqual(*b));
        c.change(*b);
        EXPECT_FALSE(a->IsEqual(*b));
        // Asked in both directions, because a comparison that looks at just one side's empty slots
        // or null picture could answer differently when turned round.
        EXPECT_FALSE(b->IsEqual(*a));
    }
    ColourScheme empty;
    EXPECT_TRUE(empty.IsEqual(ColourScheme()));
}

TEST(ColourSchemeTest, PageBackgroundGoesBothWays)
{
    WebBackgroundInfo background;
    background.SetUseColour(true);
    background.SetUsePageColour(false);
    background.SetColour(0x336699);
    background.SetOnPageColour(0xDDEEFF);
    background.SetRepeat(WebBackgroundImageInfo::RepeatNone);
    background.SetPosition(WebBackgroundImageInfo::Custom);
    background.SetPositionX(VCUnit(3000, VCUnit::DocumentUnits));
    background.SetImage(new VorelGDI::BitmapResource);

    auto scheme = FullScheme();
    scheme->ApplyPageBackground(background);
    // The flags have opposite senses: using a colour means not transparent. UseColour true gives
    // an opaque surround, and UsePageColour false gives a transparent page.
    EXPECT_FALSE(scheme->GetTransparentBackground());
    EXPECT_TRUE(scheme->GetTransparentPageBackground());
    EXPECT_EQ(RgbAt(*scheme, ColourScheme::Background), 0x336699u);
    EXPECT_EQ(RgbAt(*scheme, ColourScheme::PageBackground), 0xDDEEFFu);
    EXPECT_TRUE(scheme->GetColour(ColourScheme::Background)->IsKindOf(RUNTIME_CLASS(CRGBColour)));
    EXPECT_TRUE(scheme->GetPictureBackgroundInfo().EqualImageSettings(background));
    // The scheme refers to the same picture object as the background record; the image is not
    // duplicated.
    EXPECT_EQ(scheme->GetPictureBackground(), background.GetImage().get());

    WebBackgroundInfo exported;
    // The receiver starts with both flags opposite to the expected result, so a flag that the
    // export forgot to write would make the comparison fail.
    exported.SetUseColour(false);
    exported.SetUsePageColour(true);
    scheme->ExportPageBackground(exported);
    EXPECT_TRUE(exported.IsEqual(background));

    // The other way round for the two flags.
    scheme->SetTransparentBackground(true);
    scheme->SetTransparentPageBackground(false);
    scheme->ExportPageBackground(exported);
    EXPECT_FALSE(exported.GetUseColour());
    EXPECT_TRUE(exported.GetUsePageColour());
}

TEST(ColourSchemeTest, PictureBackgroundIsKeptByTheRecord)
{
    ColourScheme scheme;
    EXPECT_EQ(scheme.GetPictureBackground(), nullptr);
    Kernel::CPtr<VorelGDI::DocResource> picture(new VorelGDI::BitmapResource);
    scheme.SetPictureBackground(picture.get());
    // One reference is held by the local pointer and one by the scheme. The getter returns a plain
    // pointer and adds none, so the count is still 2 after it.
    EXPECT_EQ(picture->GetRefCount(), 2);
    EXPECT_EQ(scheme.GetPictureBackground(), picture.get());
    EXPECT_EQ(picture->GetRefCount(), 2);
    EXPECT_EQ(scheme.GetPictureBackgroundInfo().GetImage().get(), picture.get());
}

TEST(ColourSchemeTest, ArchiveRoundTrips)
{
    std::vector<std::unique_ptr<ColourScheme>> schemes;
    schemes.push_back(FullScheme());
    schemes.push_back(std::make_unique<ColourScheme>());
    schemes.push_back(FullScheme(u"Gaps"));
    schemes.back()->SetColour(ColourScheme::Accent2, nullptr);
    schemes.back()->SetColour(ColourScheme::PageBackground, nullptr);
    // Sets the highest and the lowest bit together, so a loss at either end of the 32-bit word
    // would show.
    schemes.back()->SetWebFlags(0, 0x80000001u);
    for (const auto& scheme : schemes) {
        SCOPED_TRACE(Str(scheme->GetName()));
        // The picture record itself is not in this form.
        scheme->GetPictureBackgroundInfo().SetRepeat(WebBackgroundImageInfo::RepeatXY);
        // The scheme read back has a default picture record. FullScheme's RepeatX would make it
        // unequal, hence the change to RepeatXY just before.
        const auto back = ArchiveObjectRoundTrip<ColourScheme>(*scheme);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->IsEqual(*scheme));
    }

    // Schema 7, then the count 11.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { schemes[1]->Serialize(ar); });
    // Only the beginning is fixed here: the schema, the empty name and the count. An empty scheme
    // still writes a count of 11, as its slots are stored even when they hold nothing.
    const QByteArray start = ArchiveBytes([](CArchive& ar) { ar << LONG(7) << CString() << DWORD(11); });
    EXPECT_TRUE(bytes.startsWith(start));
}

TEST(ColourSchemeTest, OlderArchivesCompleteTheLaterColours)
{
    // Schema 3: eight colours without a count, no transparencies.
    auto old = ReadScheme(OlderArchive(3, Words(8), false));
    for (UINT i = 0; i < 8; ++i)
        EXPECT_EQ(RgbAt(*old, i), WordOf(i, 0x0A0B0C)) << i;
    // The two later link colours are filled from Hyperlink, index 5, and the page background from
    // Background, index 7.
    EXPECT_EQ(RgbAt(*old, ColourScheme::HoverColour), RgbAt(*old, ColourScheme::Hyperlink));
    EXPECT_EQ(RgbAt(*old, ColourScheme::RolloverHyperlink), RgbAt(*old, ColourScheme::Hyperlink));
    EXPECT_EQ(RgbAt(*old, ColourScheme::PageBackground), RgbAt(*old, ColourScheme::Background));
    // The completed colour is a separate object, so changing or deleting one slot leaves the other
    // intact.
    EXPECT_NE(old->GetColour(ColourScheme::HoverColour), old->GetColour(ColourScheme::Hyperlink));
    // Schema 3 has no transparency fields, so these are the values of a new scheme.
    EXPECT_TRUE(old->GetTransparentPageBackground());
    EXPECT_FALSE(old->GetTransparentBackground());
    EXPECT_EQ(old->GetWebFlags(), 0x40u);
    EXPECT_EQ(Str(old->GetName()), "Old");

    // Counted colours: only those the data lacks are completed.
    struct Case
    {
        UINT count;
        DWORD colour8, colour9, colour10;
    };
    // With nine colours stored, index 8 is read, 9 is taken from index 5 and 10 from index 7. With
    // ten, only index 10 is filled in, and with eleven nothing is.
    const Case cases[] = {
        {9, WordOf(8, 0x0A0B0C), WordOf(5, 0x0A0B0C), WordOf(7, 0x0A0B0C)},
        {10, WordOf(8, 0x0A0B0C), WordOf(9, 0x0A0B0C), WordOf(7, 0x0A0B0C)},
        {11, WordOf(8, 0x0A0B0C), WordOf(9, 0x0A0B0C), WordOf(10, 0x0A0B0C)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto scheme = ReadScheme(OlderArchive(7, Words(c.count)));
        EXPECT_EQ(RgbAt(*scheme, 8), c.colour8);
        EXPECT_EQ(RgbAt(*scheme, 9), c.colour9);
        EXPECT_EQ(RgbAt(*scheme, 10), c.colour10);
        EXPECT_FALSE(scheme->GetTransparentPageBackground());
        EXPECT_TRUE(scheme->GetTransparentBackground());
    }

    // A missing source leaves its targets empty.
    const QByteArray gaps = ArchiveBytes([](CArchive& ar) {
        ar << LONG(5);
        ar << CString(u"Gaps") << DWORD(8);
        std::vector<CRGBColour> objects(8);
        // Slots 5 and 7 are written as null. These are the sources for completion, so 8, 9 and 10
        // have nothing to copy.
        for (UINT i = 0; i < 8; ++i)
            ar.WriteObject(i == 5 || i == 7 ? nullptr : &objects[i]);
        ar.WriteObject(nullptr);
        ar << DWORD(0);
    });
    // The target starts with all its colours set. The empty slots checked below therefore show
    // that loading clears old colours and does not merely leave them unread.
    auto target = FullScheme();
    EXPECT_EQ(ArchiveLoad(gaps, [&](CArchive& ar) { target->Serialize(ar); }), 0);
    for (UINT i : {5u, 7u, 8u, 9u, 10u})
        EXPECT_EQ(target->GetColour(i), nullptr) << i;
}

TEST(ColourSchemeTest, ArchiveRefusesWhatCannotBeRead)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int cause;
    };
    // Twelve is one more than a scheme can hold, so this is the smallest count that must be
    // refused.
    const QByteArray tooMany = OlderArchive(7, Words(12));
    // Eleven colours claimed, with the stream ending after the count.
    const QByteArray claimed = ArchiveBytes([](CArchive& ar) {
        ar << LONG(7);
        // Two bytes are left for eleven colours. The expected cause is a bad index and not an end
        // of file, so the count has to be checked against the remaining input before any colour is
        // read.
        ar << CString(u"Short") << DWORD(11) << WORD(0);
    });
    const QByteArray huge = ArchiveBytes([](CArchive& ar) {
        ar << LONG(7);
        // A count this large must be refused before it is used for a loop or for reserving memory.
        ar << CString() << DWORD(0xFFFFFFFFu);
    });
    const QByteArray newer = ArchiveBytes([](CArchive& ar) {
        // Schema 8 is one past the newest one known here, and its layout cannot be guessed, so
        // loading stops with badSchema.
        ar << LONG(8);
        ar << CString();
    });
    // A colour that is the same object as the one before it.
    const QByteArray shared = ArchiveBytes([](CArchive& ar) {
        ar << LONG(7);
        ar << CString() << DWORD(2);
        const CRGBColour colour(0x123456);
        ar.WriteObject(&colour);
        // The second write of the same address is stored as a reference to the first object. Read
        // back, two slots would point at a single colour although each slot has to own its own.
        ar.WriteObject(&colour);
    });
    const QByteArray notColour = ArchiveBytes([](CArchive& ar) {
        ar << LONG(7);
        ar << CString() << DWORD(1);
        // This object can be archived but is not a colour, so it is the type check that has to
        // reject it, with badClass.
        WebBackgroundInfo info;
        ar.WriteObject(&info);
    });
    const Case cases[] = {
        {"twelve colours", tooMany, CArchiveException::badIndex},
        {"count past the input", claimed, CArchiveException::badIndex},
        {"huge count", huge, CArchiveException::badIndex},
        {"newer schema", newer, CArchiveException::badSchema},
        {"shared colour", shared, CArchiveException::badIndex},
        {"not a colour", notColour, CArchiveException::badClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads into a new scheme, so what a failed load leaves behind cannot influence
        // the next one.
        ColourScheme scheme;
        EXPECT_EQ(ArchiveLoadCause(c.bytes, [&](CArchive& ar) { scheme.Serialize(ar); }), c.cause);
    }
}

TEST(ColourSchemeTest, ArchivedPictureAndTranslatedName)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        ar << LONG(7);
        // A count of 0 is valid, and the picture follows directly after it.
        ar << CString(u"Ocean") << DWORD(0);
        VorelGDI::BitmapResource picture;
        ar.WriteObject(&picture);
        ar << DWORD(0) << true << false;
    });
    VCTranslate::SetTranslator([](const CString& text, int type) {
        // Only scheme names are changed, so a text passed to the hook with a different type would
        // come back without the prefix.
        return type == VCTranslate::ColourSchemeName ? CString(u"Mer ") + text : text;
    });
    auto scheme = ReadScheme(bytes);
    // Removed before the first fatal assertion; otherwise an early return would leave the hook
    // active for other tests.
    VCTranslate::SetTranslator({});
    EXPECT_EQ(Str(scheme->GetName()), "Mer Ocean");
    ASSERT_NE(scheme->GetPictureBackground(), nullptr);
    EXPECT_TRUE(scheme->GetPictureBackground()->IsKindOf(RUNTIME_CLASS(VorelGDI::BitmapResource)));
}

TEST(ColourSchemeTest, PropertyForm)
{
    ColourScheme plain;
    PropertyWritten written(plain);
    // An empty name and zero web flags are left out, whereas the transparencies and the picture
    // record are written even when they have their default values.
    EXPECT_FALSE(written.Holds(u"Name"));
    EXPECT_FALSE(written.Holds(u"WebFlags"));
    EXPECT_TRUE(written.Holds(u"TransparentPageBackground"));
    EXPECT_TRUE(written.Holds(u"TransparentBackground"));
    EXPECT_TRUE(written.Holds(u"ImageInfo"));
    IClassProperty* colours = written.Root().FindChild(u"Colours");
    ASSERT_NE(colours, nullptr);
    QVector<IClassProperty*> items;
    colours->GetChildren(u"_item", items);
    // Empty slots are written as items without an object. An item's position is its colour index,
    // so leaving one out would shift all the colours after it.
    ASSERT_EQ(items.size(), 11);
    EXPECT_FALSE(static_cast<VCClassProperty*>(items[0])->HasObject());

    auto full = FullScheme();
    full->SetWebFlags(0, 0x21);
    // An empty slot between filled ones checks that the positions survive the round trip.
    full->SetColour(ColourScheme::Accent3, nullptr);
    std::vector<ColourScheme*> schemes = {&plain, full.get()};
    for (ColourScheme* scheme : schemes) {
        // The flag decides whether the writer also stores default values; reading must give an
        // equal scheme in both cases.
        for (bool writesAll : {false, true}) {
            SCOPED_TRACE(Str(scheme->GetName()) + (writesAll ? " all" : ""));
            const auto back = PropertyRoundTrip<ColourScheme>(*scheme, writesAll);
            ASSERT_TRUE(back);
            EXPECT_TRUE(back->IsEqual(*scheme));
        }
    }
}

TEST(ColourSchemeTest, PropertyColoursCompleteFromTheirCount)
{
    auto source = FullScheme();
    const CRGBColour mark(0xABCDEF);
    // Fills the receiving scheme with one known colour, so that a slot the reader did not touch
    // can be recognised by 0xABCDEF.
    const auto marked = [&] {
        auto scheme = std::make_unique<ColourScheme>();
        for (UINT i = 0; i < ColourScheme::kColourCount; ++i)
            scheme->SetColour(i, &mark);
        return scheme;
    };
    for (int kept : {0, 8, 9, 10}) {
        SCOPED_TRACE(kept);
        PropertyWritten written(*source);
        auto* colours = static_cast<VCClassProperty*>(written.Root().FindChild(u"Colours"));
        ASSERT_NE(colours, nullptr);
        // Drops the eleven written items and puts back the first few, which imitates data that was
        // saved with fewer colours.
        colours->Clear();
        for (int i = 0; i < kept; ++i)
            WriteObjectProperty(colours, u"_item", source->GetColour(i), kWriteObjectAlways);

        auto read = marked();
        ASSERT_TRUE(PropertyReread(written, false).Into(*read));
        for (int i = 0; i < kept; ++i)
            EXPECT_EQ(RgbAt(*read, i), RgbAt(*source, i)) << i;
        // The first eight slots have no substitute. Those beyond the stored items keep the
        // receiver's colour, unlike in the archive form, where old colours are cleared.
        for (int i = kept; i < 8; ++i)
            EXPECT_EQ(RgbAt(*read, i), 0xABCDEFu) << i;
        // Completion copies from the receiver after reading. With eight items slot 5 already holds
        // the source's colour, and with none it still holds the mark, so slot 8 follows in either
        // case.
        EXPECT_EQ(RgbAt(*read, 8), kept >= 9 ? RgbAt(*source, 8) : RgbAt(*read, 5));
        EXPECT_EQ(RgbAt(*read, 9), kept >= 10 ? RgbAt(*source, 9) : RgbAt(*read, 5));
        // At most ten items are kept in this loop, so slot 10 is filled from slot 7 each time.
        EXPECT_EQ(RgbAt(*read, 10), RgbAt(*read, 7));
        EXPECT_NE(read->GetColour(10), read->GetColour(7));
    }

    // No "Colours" at all counts as none read.
    Pass bare;
    bare.Root()->SetValue(u"Name", CVariant(u"Bare"));
    const CRGBColour hyperlink(0x0000EE);
    auto read = marked();
    // Gives slot 5 a colour other than the mark. Slots 8 and 9 must change to it, which shows that
    // completion runs even when there is no colour list at all.
    read->SetColour(ColourScheme::Hyperlink, &hyperlink);
    ASSERT_TRUE(read->SetProperties(bare.Root()));
    EXPECT_EQ(RgbAt(*read, 8), 0x0000EEu);
    EXPECT_EQ(RgbAt(*read, 9), 0x0000EEu);
    EXPECT_EQ(Str(read->GetName()), "Bare");
}

TEST(ColourSchemeTest, PropertyColourItemsInPlaceAndAtMostEleven)
{
    // An item that yields no colour keeps the colour at its place; items
    // past the eleventh are not read.
    auto source = FullScheme();
    PropertyWritten written(*source);
    auto* colours = static_cast<VCClassProperty*>(written.Root().FindChild(u"Colours"));
    ASSERT_NE(colours, nullptr);
    colours->Clear();
    // An item with no object inside it takes up position 0.
    colours->AddChild(u"_item");
    // Twelve more items follow, making thirteen in all. Index 10 receives 0x000A00, and the items
    // numbered 11 and 12 are past the limit.
    for (UINT i = 1; i < 13; ++i) {
        CRGBColour colour(0x000100 * i);
        WriteObjectProperty(colours, u"_item", &colour, kWriteObjectAlways);
    }
    auto read = FullScheme(u"Other", 0x203040);
    // Noted before reading, because this is the colour that the empty first item must leave in
    // place.
    const DWORD first = RgbAt(*read, 0);
    ASSERT_TRUE(PropertyReread(written, false).Into(*read));
    EXPECT_EQ(RgbAt(*read, 0), first);
    EXPECT_EQ(RgbAt(*read, 1), 0x000100u);
    EXPECT_EQ(RgbAt(*read, 10), 0x000A00u);
}

TEST(ColourSchemeTest, OlderPictureBackgroundChild)
{
    auto source = FullScheme();
    PropertyWritten written(*source);
    VorelGDI::BitmapResource picture;
    picture.SetFileName(u"/pictures/old.png");
    // The written form already holds "ImageInfo", so adding the older child makes both present,
    // and the reader has to choose between them.
    WriteObjectProperty(&written.Root(), u"PictureBackground", &picture);

    auto read = std::make_unique<ColourScheme>();
    ASSERT_TRUE(PropertyReread(written, false).Into(*read));
    ASSERT_NE(read->GetPictureBackground(), nullptr);
    EXPECT_TRUE(read->GetPictureBackground()->IsKindOf(RUNTIME_CLASS(VorelGDI::BitmapResource)));
    // The record stays the default one: "ImageInfo" is not read then.
    EXPECT_EQ(read->GetPictureBackgroundInfo().GetRepeat(), WebBackgroundImageInfo::RepeatXY);

    // Without either child the scheme keeps its record.
    Pass bare;
    // BottomLeft is set on the receiver itself, so it can be seen whether reading an empty
    // property set resets the record.
    read->GetPictureBackgroundInfo().SetPosition(WebBackgroundImageInfo::BottomLeft);
    ASSERT_TRUE(read->SetProperties(bare.Root()));
    EXPECT_EQ(read->GetPictureBackgroundInfo().GetPosition(), WebBackgroundImageInfo::BottomLeft);
}
