#include <gtest/gtest.h>

#include "platform/kernel/Hash.h"

// Fixed values: the hash is written into published pages, so it must not
// change between runs, machines or versions.
TEST(KernelHash, IsFnv1aOverUtf16LowByteFirst)
{
    struct Case
    {
        const char16_t* text;
        std::uint32_t hash;
    };
    const Case cases[] = {
        {u"", 0x811c9dc5u},
        {u"a", 0x2b24d044u},
        {u"feed", 0x7711253fu},
        {u"http://example.com/rss", 0xbe75e8d5u},
        {u"\u03a9\U0001F600", 0xf4972deau},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kernel::GetHash(CString(c.text)), c.hash) << CString(c.text).ToUtf8().constData();
}
