/*
 * Checks a 128-bit id made of a high and a low half in each form it can take: generated value, hex
 * text, archive bytes and property node. Most tests write an id out and read it back, then feed
 * the reader a null or unsuitable value. The null id has a form of its own throughout: empty text,
 * a node without values, and false in a condition.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCryptoID.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "support/ArchiveBytes.h"

TEST(VCCryptoID, GeneratedIdsAreUniqueAndNeverNull)
{
    std::set<VCCryptoID> seen;
    for (int i = 0; i < 2000; ++i) {
        const VCCryptoID id = VCCryptoID::GenerateId();
        EXPECT_TRUE(id);
        // The 32-bit form loads with a high half of 0, so a nonzero upper part here keeps a
        // generated id from equalling one read from old data.
        EXPECT_NE(id.High() >> 32, 0u) << "never in the range of the 32-bit form";
        EXPECT_TRUE(seen.insert(id).second);
    }
    EXPECT_FALSE(VCCryptoID());
    EXPECT_TRUE(VCCryptoID().IsNull());
}

TEST(VCCryptoID, TextForm)
{
    const VCCryptoID id(0x0123456789ABCDEFull, 0xFEDCBA9876543210ull);
    EXPECT_TRUE(id.AsString() == u"0123456789abcdeffedcba9876543210");
    VCCryptoID back;
    ASSERT_TRUE(back.FromString(id.AsString()));
    EXPECT_EQ(back, id);
    ASSERT_TRUE(back.FromString(u"0123456789ABCDEFFEDCBA9876543210"));
    EXPECT_EQ(back, id);
    EXPECT_TRUE(VCCryptoID().AsString().IsEmpty());
    ASSERT_TRUE(back.FromString(u""));
    EXPECT_TRUE(back.IsNull());

    // A refused text must leave the target as it was. The four texts are too short, end in a
    // non-hex g, have 33 digits, and carry braces.
    VCCryptoID kept(1, 2);
    for (const char16_t* bad :
         {u"0123", u"0123456789abcdeffedcba987654321g", u"0123456789abcdeffedcba98765432100",
          u"{0123456789abcdeffedcba9876543210}"}) {
        EXPECT_FALSE(kept.FromString(bad)) << CString(bad).ToUtf8().constData();
        EXPECT_EQ(kept, VCCryptoID(1, 2));
    }
    EXPECT_LT(VCCryptoID(0, 5), VCCryptoID(1, 0));
}

TEST(VCCryptoID, ArchiveForms)
{
    const VCCryptoID id = VCCryptoID::GenerateId();
    const QByteArray bytes = StoredBytes([&](CArchive& ar) {
        VCCryptoID copy = id;
        copy.Serialize(ar);
        VCCryptoID().Serialize(ar);
        ar << DWORD(42) << DWORD(0);
    });
    // Both ids take 16 bytes, the null one included, and the two DWORDs add 4 each: 40 in all.
    EXPECT_EQ(bytes.size(), 16 + 16 + 8);
    EXPECT_EQ(LoadBytes(bytes,
                        [&](CArchive& ar) {
                            VCCryptoID read;
                            read.Serialize(ar);
                            EXPECT_EQ(read, id);
                            read.Serialize(ar);
                            EXPECT_TRUE(read.IsNull());
                            // Starting from a full id shows that the short form replaces both
                            // halves: 42 gives (0, 42), not 42 beside the old high half.
                            VCCryptoID old = id;
                            old.SerializeFromDWORD(ar);
                            EXPECT_EQ(old, VCCryptoID(0, 42));
                            EXPECT_NE(old, id);
                            old.SerializeFromDWORD(ar);
                            EXPECT_TRUE(old.IsNull());
                        }),
              0);
}

TEST(VCCryptoID, OldFormRefusesIdsThatDoNotFit)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    VCCryptoID id = VCCryptoID::GenerateId();
    // Storing throws instead of cutting the id down to 32 bits; (0, 7) below fits and passes.
    EXPECT_THROW(id.SerializeFromDWORD(ar), CInvalidArgException);
    VCCryptoID small(0, 7);
    EXPECT_NO_THROW(small.SerializeFromDWORD(ar));
}

TEST(VCCryptoID, PropertyForm)
{
    VCCryptoID id = VCCryptoID::GenerateId();
    VCClassProperty node;
    ASSERT_TRUE(id.GetProperties(&node));
    VCCryptoID read;
    ASSERT_TRUE(read.SetProperties(&node));
    EXPECT_EQ(read, id);

    VCClassProperty empty;
    VCCryptoID().GetProperties(&empty);
    EXPECT_EQ(empty.GetValueCount(), 0) << "an empty id is a default value";

    VCClassProperty bad;
    bad.SetValue(u"Id", CVariant(u"not an id"));
    EXPECT_FALSE(read.SetProperties(&bad));
    EXPECT_EQ(read, id);

    // No Id value is put into this node, yet the call succeeds and read, which still held id,
    // becomes null.
    VCClassPropertySession filling(nullptr, false, true);
    EXPECT_TRUE(read.SetProperties(filling.GetRoot()));
    EXPECT_TRUE(read.IsNull());
}
