/*
 * Checks that a WebGlyphAnchor keeps its settings through the two ways of storing it, the archive
 * and the property tree written as XML, and that equality takes the settings into account. The
 * archive carries fewer settings than the properties, so the first two tests expect different
 * results from the same starting anchor. Xml and ReadXml are the two halves of the property round
 * trip.
 */
#include <gtest/gtest.h>

#include "model/text/WebGlyphAnchor.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "support/RoundTrip.h"

namespace {

// The flags are all on and both texts are filled, so a setting that is dropped on the way shows up
// as a default in the anchor read back.
AnchorInfo Listed()
{
    return AnchorInfo(true, CString(u"Top of page"), true, true, CString(u"Back to the start"));
}

// The anchor is stored as a child object of the session's root. The tree belongs to the session,
// so the XML is written before the session ends.
QByteArray Xml(WebGlyphAnchor& anchor, bool all)
{
    VCClassPropertySession session(nullptr, all, false);
    session.GetRoot()->PutObject("WebGlyphAnchor", &anchor);
    return VCPropertyXml::Write(*session.GetRoot());
}

// Gives an empty pointer when the tree yields no object of the class, which the caller must check
// before use.
Kernel::CPtr<WebGlyphAnchor> ReadXml(const QByteArray& xml)
{
    VCClassPropertySession session(nullptr, false, false);
    VCPropertyXml::Read(xml, *session.GetRoot());
    IPropHandler* handler = nullptr;
    if (!session.GetRoot()->TakeObject(handler, RUNTIME_CLASS(WebGlyphAnchor)))
        return {};
    return Kernel::CPtr<WebGlyphAnchor>(dynamic_cast<WebGlyphAnchor*>(handler));
}

} // namespace

// The archive keeps the name, the identity, the listing flag and the
// title; separators and description come back at their defaults.
TEST(WebGlyphAnchorTest, TheArchiveKeepsTheListingFlagAndTitleOnly)
{
    Kernel::CPtr<WebGlyphAnchor> anchor(new WebGlyphAnchor(u"top", Listed()));
    // The identity is not a constructor argument. A value set by hand shows that it comes from the
    // stream.
    anchor->SetAnchorID(7);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { anchor->Serialize(ar); });
    Kernel::CPtr<WebGlyphAnchor> read(new WebGlyphAnchor);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read->Serialize(ar); }), 0);
    EXPECT_EQ(read->GetAnchorName(), CString(u"top"));
    EXPECT_EQ(read->GetAnchorID(), 7);
    EXPECT_TRUE(read->GetInfo().GetIncludeAnchorInNav());
    EXPECT_EQ(read->GetInfo().GetAnchorTitle(), CString(u"Top of page"));
    EXPECT_FALSE(read->GetInfo().GetSeparatorBefore());
    EXPECT_TRUE(read->GetInfo().GetNavDescription().IsEmpty());
}

TEST(WebGlyphAnchorTest, PropertiesKeepEverySetting)
{
    // The anchor must come back equal whichever way the session's second argument is set.
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all);
        Kernel::CPtr<WebGlyphAnchor> anchor(new WebGlyphAnchor(u"top", Listed()));
        Kernel::CPtr<WebGlyphAnchor> read = ReadXml(Xml(*anchor, all));
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == *anchor);
        EXPECT_EQ(read->GetInfo().GetNavDescription(), CString(u"Back to the start"));
        EXPECT_TRUE(read->GetInfo().GetSeparatorAfter());
    }
}

// Older streams keep the two settings beside the anchor's own keys.
TEST(WebGlyphAnchorTest, AnOlderStreamWithoutTheGroupGivesTheTwoSettings)
{
    // The node is built by hand with the two settings directly beside the name, so SetProperties
    // has to find them without a group of their own.
    VCClassPropertySession session(nullptr, false, false);
    VCClassProperty* node = session.GetRoot()->AddChildNode(u"anchor");
    node->SetValue(u"Name", CVariant(u"top"));
    node->SetValue(u"IncludeAnchorInNav", CVariant(true));
    node->SetValue(u"AnchorTitle", CVariant(u"Old title"));
    Kernel::CPtr<WebGlyphAnchor> read(new WebGlyphAnchor);
    ASSERT_TRUE(read->SetProperties(node));
    EXPECT_EQ(read->GetAnchorName(), CString(u"top"));
    EXPECT_EQ(read->GetInfo().GetAnchorTitle(), CString(u"Old title"));
    EXPECT_TRUE(read->GetInfo().GetIncludeAnchorInNav());
}

// The name alone doesn't make two anchors equal. A copy must be equal and, as equal objects must,
// give the same hash. A plain Story::CGlyphAnchor of the same name is still a different anchor.
TEST(WebGlyphAnchorTest, AnchorsOfOneNameWithOtherTitlesDiffer)
{
    AnchorInfo other;
    other.SetAnchorTitle(u"Elsewhere");
    const WebGlyphAnchor a(u"top", AnchorInfo());
    const WebGlyphAnchor b(u"top", other);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == WebGlyphAnchor(a));
    EXPECT_EQ(a.GetHash(), WebGlyphAnchor(a).GetHash());
    EXPECT_FALSE(a == Story::CGlyphAnchor(u"top", 0));
}
