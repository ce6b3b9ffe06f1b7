/*
 * Checks the folder tree against real folders in a temporary directory and the machine's own root.
 * The model fills a folder while events are processed, so ChildNames starts the reading and waits
 * before it compares names. The rest looks at the shape of the tree: a single top item, the root
 * below it, and parent links that lead from a deep folder back to the top.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "platform/ui/grids/VUIExplorerTreeCtrl.h"
#include "support/TempDir.h"

namespace {

// The names under the folder's item once the tree has read the folder.
QStringList ChildNames(VUIExplorerTreeCtrl& tree, const QModelIndex& folder, int expected)
{
    QAbstractItemModel& model = *tree.model();
    if (model.canFetchMore(folder))
        model.fetchMore(folder);
    // Rows can arrive while events run, so the loop waits for the expected number or ten seconds.
    // After the deadline it returns what is there, and the caller's comparison reports the lack.
    QDeadlineTimer deadline(10000);
    while (model.rowCount(folder) < expected && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QStringList names;
    for (int row = 0; row < model.rowCount(folder); ++row)
        names.append(model.index(row, 0, folder).data().toString());
    // Sorting makes the result independent of the order in which the model lists the folders.
    names.sort();
    return names;
}

} // namespace

// One "Computer" item without a path holds the file system's root; a
// folder is found under it through its parents, and only folders show.
TEST(VUIExplorerTreeCtrl, FoldersOnlyUnderAComputerItemWithoutAPath)
{
    TempDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.File(QStringLiteral("sites/old"))));
    ASSERT_TRUE(QDir().mkpath(dir.File(QStringLiteral("sites/new"))));
    // A file beside the two folders gives the folders-only rule something to leave out.
    QFile file(dir.File(QStringLiteral("sites/site.tsy")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    VUIExplorerTreeCtrl tree;
    QAbstractItemModel& model = *tree.model();
    ASSERT_EQ(model.rowCount(QModelIndex()), 1);
    const QModelIndex computer = model.index(0, 0, QModelIndex());
    EXPECT_EQ(computer, tree.GetComputerIndex());
    EXPECT_EQ(computer.data().toString(), QStringLiteral("Computer"));
    EXPECT_TRUE(tree.GetPath(computer).isEmpty()) << "a virtual folder";
    EXPECT_FALSE(computer.parent().isValid());
    EXPECT_FALSE(model.index(1, 0, QModelIndex()).isValid());
    // Asks for one row at least, as the root must be loaded before its index and parent are
    // checked.
    ASSERT_FALSE(ChildNames(tree, computer, 1).isEmpty());
    EXPECT_EQ(tree.GetPath(model.index(0, 0, computer)), QStringLiteral("/"));
    EXPECT_EQ(model.index(0, 0, computer).parent(), computer);

    const QString sites = QDir(dir.File(QStringLiteral("sites"))).absolutePath();
    const QModelIndex found = tree.IndexOf(sites);
    ASSERT_TRUE(found.isValid());
    EXPECT_EQ(tree.GetPath(found), sites);
    QModelIndex top = found;
    while (top.parent().isValid())
        top = top.parent();
    EXPECT_EQ(top, computer) << "every folder lies under the computer";
    // Three entries exist in the folder, but site.tsy must be missing from the names.
    EXPECT_EQ(ChildNames(tree, found, 2), (QStringList{QStringLiteral("new"), QStringLiteral("old")}));
    // Row 5 is past the folder's siblings, so the model must answer with an invalid index.
    EXPECT_FALSE(model.sibling(5, 0, found).isValid());

    // A missing folder and an empty path both give an invalid index, not the computer item.
    EXPECT_FALSE(tree.IndexOf(dir.File(QStringLiteral("gone"))).isValid());
    EXPECT_FALSE(tree.IndexOf(QString()).isValid());
}
