#include <gtest/gtest.h>

#include <QListWidget>

#include "merge/ui/MergeSelectTableDlg.h"
#include "platform/mfc/DialogResults.h"

namespace {

QStringList Items(const MergeSelectTableDlg& dialog)
{
    QStringList items;
    for (int i = 0; i < dialog.GetList()->count(); ++i)
        items.append(dialog.GetList()->item(i)->text());
    return items;
}

} // namespace

// The names in the order given with the first selected; OK gives the
// selected name, a double click acts as OK, and OK without a selection
// keeps the dialog open.
TEST(MergeSelectTableDlgTest, TheChosenNameIsTheSelectedOne)
{
    MergeSelectTableDlg dialog;
    for (const char* name : {"Members", "Orders", "Leeds View"})
        dialog.AddName(QString::fromUtf8(name));
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Select Table");
    EXPECT_EQ(Items(dialog), (QStringList{"Members", "Orders", "Leeds View"}));
    EXPECT_EQ(dialog.GetList()->currentRow(), 0);
    dialog.GetList()->setCurrentRow(2);
    dialog.accept();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetEndResult(), IDOK);
    EXPECT_EQ(dialog.GetName().toStdString(), "Leeds View");

    MergeSelectTableDlg clicked;
    clicked.AddName(QStringLiteral("Members"));
    clicked.AddName(QStringLiteral("Orders"));
    ASSERT_TRUE(clicked.InitDialog());
    emit clicked.GetList()->itemDoubleClicked(clicked.GetList()->item(1));
    EXPECT_TRUE(clicked.IsEnded());
    EXPECT_EQ(clicked.GetName().toStdString(), "Orders");

    MergeSelectTableDlg empty;
    ASSERT_TRUE(empty.InitDialog());
    empty.accept();
    EXPECT_FALSE(empty.IsEnded()) << "nothing to choose";
    EXPECT_TRUE(empty.GetName().isEmpty());
}
