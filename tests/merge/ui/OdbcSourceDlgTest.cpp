#include <gtest/gtest.h>

#include <QListWidget>

#include "merge/ui/OdbcSourceDlg.h"

// A double click picks the source under the pointer, wherever the current
// row stood; OK picks the current one.
TEST(OdbcSourceDlgTest, ADoubleClickPicksTheClickedSource)
{
    const std::vector<OdbcSources::Source> sources = {
        {QStringLiteral("Members"), QStringLiteral("SQLite3")},
        {QStringLiteral("Orders"), QStringLiteral("PostgreSQL")},
        {QStringLiteral("Stock"), QStringLiteral("MariaDB")},
    };
    OdbcSourceDlg clicked(sources);
    ASSERT_TRUE(clicked.InitDialog());
    ASSERT_EQ(clicked.GetList()->currentRow(), 0);
    emit clicked.GetList()->itemDoubleClicked(clicked.GetList()->item(2));
    EXPECT_TRUE(clicked.IsEnded());
    EXPECT_EQ(clicked.GetSourceName().toStdString(), "Stock");

    OdbcSourceDlg chosen(sources);
    ASSERT_TRUE(chosen.InitDialog());
    chosen.GetList()->setCurrentRow(1);
    chosen.accept();
    EXPECT_TRUE(chosen.IsEnded());
    EXPECT_EQ(chosen.GetSourceName().toStdString(), "Orders");
}
