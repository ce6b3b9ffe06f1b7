#include <gtest/gtest.h>

#include <vector>

#include "document/print/DNDocPrintInfo.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"

namespace {

QByteArray Longs(const std::vector<LONG>& values)
{
    return ArchiveBytes([&](CArchive& ar) {
        for (LONG v : values)
            ar << v;
    });
}

} // namespace

TEST(DNDocPrintInfo, StoredRecordsAndTheirRefusals)
{
    constexpr int kPages = 7;
    struct Case
    {
        const char* name;
        std::vector<LONG> stored;
        int cause;
        int from, to, copies; // what is held afterwards
    };
    const Case cases[] = {
        {"nothing stored: the whole document once", {0}, CArchiveException::none, 1, kPages, 1},
        {"a range and copies", {1, 1, 2, 3, 4}, CArchiveException::none, 2, 3, 4},
        {"an empty range", {1, 1, 4, 3, 1}, CArchiveException::none, 4, 3, 1},
        {"a range from page 0", {1, 1, 0, 3, 1}, CArchiveException::badIndex, 5, 6, 2},
        {"a range ending before it starts", {1, 1, 4, 2, 1}, CArchiveException::badIndex, 5, 6, 2},
        {"no copies", {1, 1, 1, 3, 0}, CArchiveException::badIndex, 5, 6, 2},
        {"too many copies", {1, 1, 1, 3, DNDocPrintInfo::kMaxCopies + 1}, CArchiveException::badIndex, 5, 6, 2},
        {"another schema", {2, 1, 1, 3, 1}, CArchiveException::badSchema, 5, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DNDocPrintInfo info;
        ASSERT_TRUE(info.Set(5, 6, 2));
        EXPECT_EQ(ArchiveLoadCause(Longs(c.stored), [&](CArchive& ar) { info.Serialize(ar, kPages); }), c.cause);
        EXPECT_EQ(info.GetFromPage(), c.from);
        EXPECT_EQ(info.GetToPage(), c.to);
        EXPECT_EQ(info.GetCopies(), c.copies);
    }
    // Cut short anywhere: refused, nothing changed.
    const QByteArray whole = Longs({1, 1, 2, 3, 4});
    for (qsizetype length = 0; length < whole.size(); ++length) {
        DNDocPrintInfo info;
        info.Reinit(kPages);
        EXPECT_NE(ArchiveLoadCause(whole.left(length), [&](CArchive& ar) { info.Serialize(ar, kPages); }),
                  CArchiveException::none);
        EXPECT_EQ(info.GetToPage(), kPages);
    }
}

TEST(DNDocPrintInfo, WritesNothingButAZeroForTheWholeDocumentOnce)
{
    DNDocPrintInfo info;
    info.Reinit(3);
    EXPECT_EQ(ArchiveBytes([&](CArchive& ar) { info.Serialize(ar, 3); }), Longs({0}));
    ASSERT_TRUE(info.Set(2, 3, 5));
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { info.Serialize(ar, 3); });
    EXPECT_EQ(bytes, Longs({1, 1, 2, 3, 5}));
    DNDocPrintInfo read;
    ArchiveRoundTrip([&](CArchive& ar) { info.Serialize(ar, 3); }, [&](CArchive& ar) { read.Serialize(ar, 3); });
    EXPECT_EQ(read.GetFromPage(), 2);
    EXPECT_EQ(read.GetCopies(), 5);
    EXPECT_FALSE(read.Set(1, 2, 0));
    EXPECT_EQ(read.GetCopies(), 5);
}
