#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>

#include "merge/CADO_MM_Provider.h"
#include "model/forms/NameValueList.h"
#include "platform/mfc/DialogResults.h"
#include "support/DatabaseFixtures.h"
#include "support/MessageBoxAnswers.h"
#include "support/TempDir.h"
#include "web/ecommerce/ui/ECommMergePreviewDlg.h"

namespace {

void Exec(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
}

// The products as a direct query sees them, in the table's order.
std::vector<std::string> Products(const QString& path)
{
    std::vector<std::string> rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        database.setDatabaseName(path);
        EXPECT_TRUE(database.open());
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT ItemName, ItemID, Price FROM Products")));
        while (query.next())
            rows.push_back((query.value(0).toString() + u'|' + query.value(1).toString() + u'|' +
                            query.value(2).toString())
                               .toStdString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

class ECommMergePreviewDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.File(QStringLiteral("shop.db"));
        Exec(path, {QStringLiteral("CREATE TABLE Products (ItemName TEXT, ItemID TEXT, Price TEXT)"),
                    QStringLiteral("INSERT INTO Products VALUES ('Mug', 'M1', '9.99')"),
                    QStringLiteral("INSERT INTO Products VALUES ('Cap', 'C1', '5.00')")});
        provider = std::make_unique<CADO_MM_Provider>(CString(DatabaseFixtures::SqliteConnection(path)),
                                                      CString(path), CString(u"Products"));
        ASSERT_TRUE(provider->Open());
        dialog.SetProvider(provider.get());
        dialog.SetWizardRunner([this](NameValueList& record, bool isNew) {
            ++runs;
            if (!finish)
                return false;
            if (isNew) {
                record.SetValue(u"ItemName", u"Hat");
                record.SetValue(u"ItemID", u"H1");
                record.SetValue(u"Price", u"7.00");
                record.SetValue(u"Colour", u"red");
            } else {
                seen = record.GetValue(u"ItemName").ToQString().toStdString();
                record.SetValue(u"ItemName", u"Big " + record.GetValue(u"ItemName"));
            }
            return true;
        });
        ASSERT_TRUE(dialog.InitDialog());
    }

    void Select(int row)
    {
        dialog.GetList()->clearSelection();
        dialog.GetList()->topLevelItem(row)->setSelected(true);
    }
    QPushButton* Button(UINT id) { return dialog.GetButton(id); }

    TempDir dir;
    QString path;
    std::unique_ptr<CADO_MM_Provider> provider;
    ECommMergePreviewDlg dialog{nullptr, 1};
    int runs = 0;
    bool finish = true;
    std::string seen;
};

} // namespace

// A product added through the wizard keeps only the list's columns and is
// the ticked, selected last row; an edit goes back to its row; a deletion
// takes the row out of the source.
TEST_F(ECommMergePreviewDlgTest, AddEditAndDeleteChangeTheSource)
{
    EXPECT_EQ(dialog.windowTitle().toStdString(), "E-Commerce Merge List");
    ASSERT_EQ(dialog.GetList()->topLevelItemCount(), 2);

    Button(ECommMergePreviewDlg::IDC_ADD)->click();
    EXPECT_EQ(Products(path), (std::vector<std::string>{"Mug|M1|9.99", "Cap|C1|5.00", "Hat|H1|7.00"}));
    ASSERT_EQ(dialog.GetList()->topLevelItemCount(), 3);
    QTreeWidgetItem* added = dialog.GetList()->topLevelItem(2);
    EXPECT_EQ(added->text(1).toStdString(), "Hat");
    EXPECT_EQ(added->checkState(0), Qt::Checked);
    EXPECT_TRUE(added->isSelected());

    Select(0);
    Button(ECommMergePreviewDlg::IDC_EDIT_RECORD)->click();
    EXPECT_EQ(seen, "Mug") << "the wizard gets the row's record";
    EXPECT_EQ(dialog.GetList()->topLevelItem(0)->text(1).toStdString(), "Big Mug");
    EXPECT_EQ(Products(path), (std::vector<std::string>{"Big Mug|M1|9.99", "Cap|C1|5.00", "Hat|H1|7.00"}));

    Select(1);
    Button(ECommMergePreviewDlg::IDC_DELETE)->click();
    EXPECT_EQ(Products(path), (std::vector<std::string>{"Big Mug|M1|9.99", "Hat|H1|7.00"}));
    EXPECT_EQ(dialog.GetList()->topLevelItemCount(), 2);
}

// A wizard ended with Cancel adds and changes nothing; Edit without a
// selected row asks nothing.
TEST_F(ECommMergePreviewDlgTest, CancelChangesNothing)
{
    finish = false;
    Button(ECommMergePreviewDlg::IDC_ADD)->click();
    Select(1);
    Button(ECommMergePreviewDlg::IDC_EDIT_RECORD)->click();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Products(path), (std::vector<std::string>{"Mug|M1|9.99", "Cap|C1|5.00"}));
    dialog.GetList()->clearSelection();
    Button(ECommMergePreviewDlg::IDC_EDIT_RECORD)->click();
    EXPECT_EQ(runs, 2);
}

namespace {

// The rows of the mdb file as mdbtools' own export reads them.
std::vector<std::string> ExportedProducts(const QString& path)
{
    QProcess exporter;
    exporter.start(QStringLiteral("mdb-export"), {path, QStringLiteral("Products")});
    EXPECT_TRUE(exporter.waitForFinished(30000));
    std::vector<std::string> rows;
    for (const QByteArray& line : exporter.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            rows.push_back(line.toStdString());
    return rows;
}

// A source that refuses writes, with its products as the list shows them
// (tick, then cells) and as a direct read of the file gives them.
struct ReadOnlySource
{
    const char* name;
    // Makes the source at the path; its connection string.
    QString (*make)(const QString& path);
    std::vector<std::string> listed;
    std::vector<std::string> (*stored)(const QString& path);
    std::vector<std::string> rows;
};

QString MakeSqliteView(const QString& path)
{
    Exec(path, {QStringLiteral("CREATE TABLE Stock (ItemName TEXT, ItemID TEXT, Price TEXT)"),
                QStringLiteral("INSERT INTO Stock VALUES ('Mug', 'M1', '9.99')"),
                QStringLiteral("INSERT INTO Stock VALUES ('Cap', 'C1', '5.00')"),
                QStringLiteral("INSERT INTO Stock VALUES ('Tea towel', 'T1', '3.50')"),
                QStringLiteral("CREATE VIEW Products AS SELECT ItemName, ItemID, Price FROM Stock")});
    return DatabaseFixtures::SqliteConnection(path);
}

QString MakeAccessFile(const QString& path)
{
    EXPECT_TRUE(DatabaseFixtures::CopyProductsMdb(path));
    return DatabaseFixtures::MdbConnection(path);
}

const ReadOnlySource kReadOnlySources[] = {
    // A view SQLite cannot change, over a table of the products.
    {"SqliteView", MakeSqliteView, {"x|Mug|M1|9.99", "x|Cap|C1|5.00", "x|Tea towel|T1|3.50"}, Products,
     {"Mug|M1|9.99", "Cap|C1|5.00", "Tea towel|T1|3.50"}},
    // An Access file through the mdbtools driver, which only reads.
    {"AccessFile", MakeAccessFile, {"x|Mug|M1|9.99|12", "x|Cap|C1|5|40", "x|Tea towel|T1|3.5|7"},
     ExportedProducts,
     {"ItemName,ItemID,Price,Stock", "\"Mug\",\"M1\",9.99,12", "\"Cap\",\"C1\",5,40", "\"Tea towel\",\"T1\",3.5,7"}},
};

// The merge list on a source that refuses writes.
class ECommMergePreviewReadOnlyTest : public ::testing::TestWithParam<ReadOnlySource>
{
protected:
    void SetUp() override
    {
        path = dir.File(QString::fromLatin1(GetParam().name == std::string("AccessFile") ? "shop.mdb" : "shop.db"));
        const QString connection = GetParam().make(path);
        bytes = ReadAll(path);
        provider = std::make_unique<CADO_MM_Provider>(CString(connection), CString(path), CString(u"Products"));
        ASSERT_TRUE(provider->Open());
        dialog.SetProvider(provider.get());
        dialog.SetWizardRunner([this](NameValueList& record, bool) {
            ++runs;
            record.SetValue(u"ItemName", u"Jug");
            record.SetValue(u"ItemID", u"J1");
            record.SetValue(u"Price", u"4.25");
            return true;
        });
        ASSERT_TRUE(dialog.InitDialog());
    }

    // Each row as the list shows it: the tick, then the cells.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        QTreeWidget* list = dialog.GetList();
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            QStringList cells{item->checkState(0) == Qt::Checked ? QStringLiteral("x") : QStringLiteral("-")};
            for (int column = 1; column < list->columnCount(); ++column)
                cells.append(item->text(column));
            rows.push_back(cells.join(u'|').toStdString());
        }
        return rows;
    }

    MessageBoxAnswers answers;
    TempDir dir;
    QString path;
    QByteArray bytes;
    std::unique_ptr<CADO_MM_Provider> provider;
    ECommMergePreviewDlg dialog{nullptr, 1};
    int runs = 0;
};

} // namespace

// Adding, editing and deleting a product are each refused with the saving
// failure naming the file; the list keeps every row, cell and tick, the
// source its rows and the file its bytes.
TEST_P(ECommMergePreviewReadOnlyTest, EveryChangeIsRefusedAndTheListStays)
{
    const std::vector<std::string> listed = Rows();
    ASSERT_EQ(listed, GetParam().listed);
    struct Case
    {
        const char* what;
        UINT button;
        int row;
    };
    const Case cases[] = {
        {"add", ECommMergePreviewDlg::IDC_ADD, -1},
        {"edit", ECommMergePreviewDlg::IDC_EDIT_RECORD, 0},
        {"delete", ECommMergePreviewDlg::IDC_DELETE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.asked.clear();
        answers.texts.clear();
        answers.types.clear();
        dialog.GetList()->clearSelection();
        if (c.row >= 0)
            dialog.GetList()->topLevelItem(c.row)->setSelected(true);
        {
#if defined(__SANITIZE_ADDRESS__)
            // The mdbtools driver's SQL parser keeps the pieces of every
            // statement it refuses until the process ends: its leaks, not
            // ours (the same clicks on the SQLite view run fully checked).
            // This program's leak hook is the browser's, so they are let
            // pass here, for the refused clicks on the Access file only.
            std::optional<__lsan::ScopedDisabler> driverLeaks;
            if (GetParam().name == std::string("AccessFile"))
                driverLeaks.emplace();
#endif
            dialog.GetButton(c.button)->click();
        }
        EXPECT_EQ(answers.asked, (std::vector<UINT>{ECommMergePreviewDlg::IDS_SAVE_FAILED}));
        for (size_t i = 0; i < answers.texts.size(); ++i) {
            const QString& text = answers.texts[i];
            EXPECT_TRUE(text.startsWith(path)) << text.toStdString();
            EXPECT_TRUE(text.endsWith(QStringLiteral("There was an error saving this database file.")))
                << text.toStdString();
            EXPECT_EQ(answers.types[i], UINT(MB_OK | MB_ICONWARNING));
        }
        EXPECT_EQ(Rows(), listed);
        EXPECT_EQ(ReadAll(path), bytes);
    }
    EXPECT_EQ(runs, 2) << "the wizard runs for the add and the edit";
    EXPECT_EQ(GetParam().stored(path), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Sources, ECommMergePreviewReadOnlyTest, ::testing::ValuesIn(kReadOnlySources),
                         [](const ::testing::TestParamInfo<ReadOnlySource>& info) { return info.param.name; });
