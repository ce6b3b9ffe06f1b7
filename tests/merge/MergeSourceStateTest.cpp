#include <gtest/gtest.h>

#include <QLocale>

#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeSourceState.h"
#include "support/TempDir.h"

// A merge gives its source back as it found it: closed to merging again,
// or open on the record that was current; no page either way.
TEST(MergeSourceStateTest, TheSourceComesBackAsItWas)
{
    TempDir dir;
    QLocale::setDefault(QLocale::c());
    const QString path = dir.File(QStringLiteral("names.vdb"));
    WriteAll(path, "\"name\"\r\n\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n");
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        CVDB_MM_Provider provider{CString(path)};
        if (open) {
            ASSERT_TRUE(provider.Open());
            ASSERT_TRUE(provider.EnableMerge());
            ASSERT_TRUE(provider.MoveToRecord(2));
        }
        const MergeSourceState state = MergeSourceState::Open(&provider);
        EXPECT_TRUE(provider.IsMergeEnabled());
        EXPECT_EQ(provider.GetRecordCount(), 3);
        ASSERT_TRUE(provider.MoveToRecord(0));
        provider.SetPageIndex(4);
        provider.SetRecordOnPage(1);
        state.Restore(&provider);
        EXPECT_EQ(provider.IsMergeEnabled(), open);
        if (open) {
            EXPECT_EQ(provider.GetCurrentRecord(), 2);
        }
        EXPECT_EQ(provider.GetPageIndex(), -1);
        EXPECT_EQ(provider.GetRecordOnPage(), -1);
    }
}
