/*
 * Tests a colour that holds an index into a colour scheme instead of a value of its own.
 * MakeScheme fills a scheme with consecutive values, so the value read back shows both which
 * scheme and which index was used. From there the tests follow the colour through naming, lookup,
 * comparison and copying, then through the archive and property forms, where the question is which
 * scheme object it is tied to afterwards. SchemeDocument supplies the current scheme for reading
 * into a document.
 */
#include <gtest/gtest.h>

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/kernel/IDocument.h"
#include "settings/SchemeColour.h"
#include "support/RoundTrip.h"

namespace {

// Entry i gets the value first + i, so with 0x102030 index 2 gives 0x102032. Tests that use two
// schemes can pick bases far apart to tell them apart.
Kernel::CPtr<ColourScheme> MakeScheme(DWORD first)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        const VorelGDI::CRGBColour colour(first + i);
        scheme->SetColour(i, &colour);
    }
    return scheme;
}

// A site document as a property pass sees it: its current scheme.
class SchemeDocument : public IDornelDoc, public IDocument
{
public:
    // Keeps a plain pointer and takes no reference, so the scheme must outlive the document. The
    // test ensures this by declaring its CPtr first.
    explicit SchemeDocument(ColourScheme* scheme) : m_scheme(scheme) {}
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    ColourScheme* GetColourScheme() override { return m_scheme; }
    void* QueryService(int) override { return nullptr; }

private:
    ColourScheme* m_scheme;
};

} // namespace

TEST(SchemeColour, NamesFollowTheIndex)
{
    // Indexes 0 to 4 are numbered from one, so index 3 is "Scheme Color 4"; 5 to 10 have fixed
    // names.
    const struct
    {
        int index;
        const char16_t* name;
    } cases[] = {{0, u"Scheme Color 1"},   {3, u"Scheme Color 4"},     {4, u"Scheme Color 5"},
                 {5, u"Hyperlink"},        {6, u"Followed Hyperlink"}, {7, u"Background Color"},
                 {8, u"Active Hyperlink"}, {9, u"Rollover Hyperlink"}, {10, u"On-page Color"}};
    for (const auto& c : cases) {
        SchemeColour colour(c.index, nullptr);
        EXPECT_EQ(colour.GetDisplayName(), CString(c.name)) << c.index;
        EXPECT_EQ(colour.GetName(), CString(c.name)) << "kept as the colour's name";
    }
}

TEST(SchemeColour, DenotesTheSchemesColourAtItsIndex)
{
    const Kernel::CPtr<ColourScheme> scheme = MakeScheme(0x102030);
    const SchemeColour accent(2, scheme.get());
    ASSERT_NE(accent.GetSchemeColour(), nullptr);
    EXPECT_EQ(accent.GetRGB(), 0x102032u);
    EXPECT_EQ(SchemeColour(2, nullptr).GetSchemeColour(), nullptr);
    EXPECT_EQ(SchemeColour(2, nullptr).GetRGB(), 0u) << "black while it denotes none";
    // Same index, other scheme object: another colour.
    const Kernel::CPtr<ColourScheme> copy = MakeScheme(0x102030);
    // Both schemes hold equal values, so this shows that equality goes by the scheme object and
    // not by the resulting colour.
    EXPECT_FALSE(accent == SchemeColour(2, copy.get()));
    EXPECT_TRUE(accent == SchemeColour(2, scheme.get()));
    EXPECT_FALSE(accent == SchemeColour(3, scheme.get()));
    const std::unique_ptr<VorelGDI::CColour> clone(accent.Clone());
    EXPECT_TRUE(*clone == accent);
    // The cast to the base reference selects the constructor that takes a CRefColour; without it
    // the ordinary copy constructor would be used.
    EXPECT_EQ(SchemeColour(static_cast<const VorelGDI::CRefColour&>(accent)).GetIndex(), 2);
}

// In a fill's archive form the scheme comes back once, shared by the
// colours that name it.
TEST(SchemeColour, TheArchiveSharesTheScheme)
{
    const Kernel::CPtr<ColourScheme> scheme = MakeScheme(0x000100);
    const VorelGDI::CFillSolid first(SchemeColour(1, scheme.get()));
    const VorelGDI::CFillSolid second(SchemeColour(9, scheme.get()));
    VorelGDI::CFill* a = nullptr;
    VorelGDI::CFill* b = nullptr;
    ArchiveRoundTrip([&](CArchive& ar) { ar << &first << &second; }, [&](CArchive& ar) { ar >> a >> b; });
    // Reading creates new fills that the test must delete. They are owned before the first ASSERT,
    // which would otherwise return and leak them.
    std::unique_ptr<VorelGDI::CFill> ownA(a), ownB(b);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const auto* colourA = dynamic_cast<const SchemeColour*>(&static_cast<VorelGDI::CFillSolid*>(a)->GetColour());
    const auto* colourB = dynamic_cast<const SchemeColour*>(&static_cast<VorelGDI::CFillSolid*>(b)->GetColour());
    ASSERT_NE(colourA, nullptr);
    ASSERT_NE(colourB, nullptr);
    EXPECT_EQ(colourA->GetIndex(), 1);
    EXPECT_EQ(colourB->GetIndex(), 9);
    ASSERT_NE(colourA->GetScheme(), nullptr);
    // Compares pointers, not values: two separate schemes with equal colours would fail here.
    EXPECT_EQ(colourA->GetScheme(), colourB->GetScheme());
    EXPECT_EQ(colourA->GetRGB(), 0x000101u);
}

// Read outside a document the stored scheme comes back; read into a site
// document the colour takes that document's scheme instead.
TEST(SchemeColour, PropertiesReadIntoADocumentFollowItsScheme)
{
    const Kernel::CPtr<ColourScheme> saved = MakeScheme(0x000010);
    SchemeColour colour(4, saved.get());
    const Kernel::CPtr<ColourScheme> current = MakeScheme(0x200000);
    SchemeDocument document(current.get());
    // The casts give both list elements one type, which the braced list needs to be deduced.
    for (IDocument* into : {static_cast<IDocument*>(nullptr), static_cast<IDocument*>(&document)}) {
        const std::unique_ptr<SchemeColour> back = PropertyRoundTrip<SchemeColour>(colour, false, into);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetIndex(), 4);
        // Index 4 gives 0x000010 + 4 = 0x000014 from the saved scheme and 0x200000 + 4 = 0x200004
        // from the document's.
        EXPECT_EQ(back->GetRGB(), into ? 0x200004u : 0x000014u) << (into ? "in a document" : "outside");
        if (into)
            EXPECT_EQ(back->GetScheme(), current.get());
    }
}
