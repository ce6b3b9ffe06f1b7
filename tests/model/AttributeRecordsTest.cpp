/*
 * Drives borders and hyperlinks through comparison, copying, and their archive and property forms,
 * using IsEqual to tell whether a record came back whole. The equality test matters to the rest,
 * because a round trip proves only as much as IsEqual can notice. Streams written field by field
 * cover what a plain round trip can't produce: a schema 0 border, and a border whose picture field
 * holds something else. Each test builds its own objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Border.h"
#include "model/Hyperlink.h"
#include "model/NeighbourTestSupport.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// Returns a new, equal border on each call, so a test can change one and compare it with another.
// The corner name "Celtic" and side name "Rope" differ on purpose: the property form leaves out a
// side name that matches.
Border FilledBorder()
{
    Border border(u"Celtic", 9000);
    border.SetSideName(u"Rope");
    border.SetStyle(Border::CornerMirror | Border::SimpleTiling | Border::TopHidden);
    border.SetDesignWidth(80);
    border.SetScalable(true);
    border.SetDrawnBeforeFill(true);
    border.SetAlign(2);
    return border;
}

TEST(BorderTest, EqualityComparesEverySetting)
{
    const Border base = FilledBorder();
    struct Case
    {
        const char* what;
        void (*change)(Border&);
    };
    // Each case moves one setting off FilledBorder's value, such as width 9000 to 9001. "celtic"
    // differs from "Celtic" only in case, so names must compare case-sensitively.
    const Case cases[] = {
        {"width", [](Border& b) { b.SetWidth(9001); }},
        {"corner name case", [](Border& b) { b.SetCornerName(u"celtic"); }},
        {"side name", [](Border& b) { b.SetSideName(u"Celtic"); }},
        {"style", [](Border& b) { b.SetStyle(b.GetStyle() | Border::LeftHidden); }},
        {"design width", [](Border& b) { b.SetDesignWidth(100); }},
        {"scalable", [](Border& b) { b.SetScalable(false); }},
        {"drawn before fill", [](Border& b) { b.SetDrawnBeforeFill(false); }},
        {"align", [](Border& b) { b.SetAlign(1); }},
    };
    for (const Case& c : cases) {
        Border changed(base);
        // Checking the copy before the change pins the later inequality on that one setter, not on
        // something the copy lost.
        EXPECT_TRUE(changed.IsEqual(base)) << c.what;
        c.change(changed);
        EXPECT_FALSE(changed.IsEqual(base)) << c.what;
    }
    std::unique_ptr<Border> clone(base.Clone());
    // IsEqual alone would not show that the clone has the right runtime class, so that is checked
    // separately.
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(Border));
    EXPECT_TRUE(clone->IsEqual(base));
}

TEST(BorderTest, VisibleWhenTheBandHasAWidthAndAnEdgeShows)
{
    struct Case
    {
        int width;
        DWORD style;
        bool visible;
    };
    // A border shows if its width is above zero and at least one edge is not hidden: three hidden
    // edges still leave it visible, and a negative width counts like zero.
    const Case cases[] = {
        {18000, 0, true},
        {0, 0, false},
        {-10, 0, false},
        {18000, Border::AllEdgesHidden, false},
        {18000, Border::LeftHidden | Border::TopHidden | Border::RightHidden, true},
        {1, Border::CornerMirror | Border::SideRotate, true},
    };
    for (const Case& c : cases) {
        Border border;
        border.SetWidth(c.width);
        border.SetStyle(c.style);
        EXPECT_EQ(border.IsVisible(), c.visible) << c.width << " " << c.style;
    }
    EXPECT_EQ(Border().GetWidth(), 18000);
}

TEST(BorderTest, ArchiveRoundTripAndSchemaZeroEdgeBits)
{
    const Border source = FilledBorder();
    // Serialize serves both reading and writing, so the const source is written through a
    // temporary copy.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { Border(source).Serialize(ar); });
    Border target;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { target.Serialize(ar); }), 0);
    EXPECT_TRUE(target.IsEqual(source));

    struct Case
    {
        DWORD stored;
        DWORD read;
    };
    // In schema 0 one bit hid a pair of edges: 0x20 reads as left and right, 0x40 as top and
    // bottom. Other bits, as in 0x13, pass through unchanged.
    const Case cases[] = {
        {0x20, Border::LeftHidden | Border::RightHidden},
        {0x40, Border::TopHidden | Border::BottomHidden},
        {0x13, 0x13},
    };
    for (const Case& c : cases) {
        const QByteArray old = ArchiveBytes([&](CArchive& ar) {
            int schema = 0;
            VCFF::SerializeSchema(ar, schema);
            // The order and types must match what Serialize reads, since the stream carries no
            // field names; the style under test comes second.
            ar << LONG(500) << c.stored << LONG(100) << CString(u"A") << CString(u"A") << WORD(0) << false
               << false;
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
        });
        Border read;
        ArchiveLoad(old, [&](CArchive& ar) { read.Serialize(ar); });
        EXPECT_EQ(read.GetStyle(), c.read) << c.stored;
    }
}

TEST(BorderTest, AStoredPictureThatIsNoPictureOfItsOwnIsRefusedAndChangesNothing)
{
    struct Case
    {
        const char* what;
        bool asReference;
        int cause;
    };
    const Case cases[] = {
        {"an object of another class", false, CArchiveException::badClass},
        {"a reference to an object read before", true, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        Border other;
        const auto write = [&](CArchive& ar) {
            // Mapping the object first makes WriteObject store a reference to it instead of the
            // object itself. The reading side must map it at the same point, or the reference
            // would not resolve.
            if (c.asReference)
                ar.MapObject(&other);
            int schema = 1;
            VCFF::SerializeSchema(ar, schema);
            ar << LONG(500) << DWORD(0) << LONG(100) << CString(u"A") << CString(u"A") << WORD(0) << false
               << false;
            ar.WriteObject(&other);
            ar.WriteObject(nullptr);
        };
        const QByteArray bytes = ArchiveBytes(write);
        Border target = FilledBorder();
        try {
            ArchiveLoad(bytes, [&](CArchive& ar) {
                if (c.asReference)
                    ar.MapObject(&other);
                target.Serialize(ar);
            });
            ADD_FAILURE() << c.what << " was taken for a picture";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
        }
        // The stream's first field is 500, while the target's width is 9000. The picture comes
        // after the plain fields, so those must not reach the target until the picture has been
        // accepted.
        EXPECT_TRUE(target.IsEqual(FilledBorder())) << c.what;
    }
}

TEST(BorderTest, PropertiesWriteTheSideNameOnlyWhenItDiffers)
{
    Border same(u"Celtic", 9000);
    Pass pass;
    same.GetProperties(pass.Root());
    EXPECT_FALSE(HasValue(pass.Root(), u"sideName"));
    EXPECT_TRUE(HasValue(pass.Root(), u"width"));
    Border readSame;
    // A missing sideName means "same as the corner", so reading must overwrite "Stale" rather than
    // leave the old value standing.
    readSame.SetSideName(u"Stale");
    ASSERT_TRUE(readSame.SetProperties(pass.Root()));
    EXPECT_TRUE(readSame.IsEqual(same));

    const Border source = FilledBorder();
    Pass filled;
    Border(source).GetProperties(filled.Root());
    Border target;
    ASSERT_TRUE(target.SetProperties(filled.Root()));
    EXPECT_TRUE(target.IsEqual(source));
}

TEST(HyperlinkTest, CopiesKeepTheKindAndBothStoredFormsReadBack)
{
    Hyperlink link;
    EXPECT_EQ(link.GetType(), Hyperlink::NoLink);
    // Even with two null arguments the link stops being NoLink, which gives the copies below a
    // kind to keep.
    link.SetECommAction(nullptr, nullptr);
    std::unique_ptr<Hyperlink> clone(link.Clone());
    EXPECT_EQ(clone->GetType(), 8);
    EXPECT_TRUE(clone->IsEqual(link));
    Hyperlink other;
    // A new link must differ at first, otherwise the equality after the assignment would prove
    // nothing.
    EXPECT_FALSE(other.IsEqual(link));
    other = link;
    EXPECT_TRUE(other.IsEqual(link));

    Hyperlink archived;
    ArchiveRoundTrip([&](CArchive& ar) { link.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    EXPECT_TRUE(archived.IsEqual(link));
    Pass pass;
    EXPECT_TRUE(link.GetProperties(pass.Root()));
    Hyperlink read;
    EXPECT_TRUE(read.SetProperties(pass.Root()));
    EXPECT_TRUE(read.IsEqual(link));
}

} // namespace
