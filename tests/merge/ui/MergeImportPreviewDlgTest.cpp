#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "merge/CADOFilter.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADOSort.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/ui/MergeFilterPage.h"
#include "merge/ui/MergeImportPreviewDlg.h"
#include "merge/ui/MergeSortPage.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"

using namespace DatabaseFixtures;

namespace {

class Answers : public CWinApp
{
public:
    int DoMessageBox(const CString& text, UINT, UINT promptId) override
    {
        asked.push_back(promptId);
        texts.push_back(text.ToQString().toStdString());
        return IDOK;
    }
    std::vector<UINT> asked;
    std::vector<std::string> texts;
};

// "People": Name, Age (a number), Photo (binary); four rows.
bool MakePeople(const QString& path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("people"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("CREATE TABLE People (Name TEXT, Age INTEGER, Photo BLOB)")) &&
                 query.exec(QStringLiteral(
                     "INSERT INTO People VALUES ('Cat', 41, NULL), ('Ann', 34, x'0102'), ('Dan', 30, NULL), ('Bob', 28, NULL)"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("people"));
    return ok;
}

// Column 1 of the list (the names), top to bottom.
std::vector<std::string> ListNames(const MergeImportPreviewDlg& dialog)
{
    std::vector<std::string> names;
    for (int row = 0; row < dialog.GetList()->topLevelItemCount(); ++row)
        names.push_back(dialog.GetList()->topLevelItem(row)->text(1).toStdString());
    return names;
}

std::vector<bool> Ticks(const MergeImportPreviewDlg& dialog)
{
    std::vector<bool> ticks;
    for (int row = 0; row < dialog.GetList()->topLevelItemCount(); ++row)
        ticks.push_back(dialog.GetList()->topLevelItem(row)->checkState(0) == Qt::Checked);
    return ticks;
}

class MergeImportPreviewDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.File(QStringLiteral("people.db"));
        ASSERT_TRUE(MakePeople(path));
        provider = std::make_unique<CADO_MM_Provider>(CString(SqliteConnection(path)), CString(path), CString(u"People"));
        ASSERT_TRUE(provider->Open());
        dialog.SetProvider(provider.get());
    }

    Answers answers;
    TempDir dir;
    QString path;
    std::unique_ptr<CADO_MM_Provider> provider;
    MergeImportPreviewDlg dialog;
};

} // namespace

// Every record is a row ticked unless left out, after a check-box column
// with no heading; unticking leaves the record out of the provider's
// merge, and the buttons tick all, none or the others. OK needs a record
// left in.
TEST_F(MergeImportPreviewDlgTest, TicksLeaveRecordsOutAndOkNeedsOneLeftIn)
{
    provider->GetRecordset()->Exclude(2);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Merge List - people.db");
    QTreeWidget* list = dialog.GetList();
    ASSERT_EQ(list->columnCount(), 4);
    EXPECT_EQ(list->headerItem()->text(0).toStdString(), "");
    EXPECT_EQ(list->headerItem()->text(1).toStdString(), "Name");
    EXPECT_EQ(list->headerItem()->text(3).toStdString(), "Photo");
    EXPECT_EQ(ListNames(dialog), (std::vector<std::string>{"Cat", "Ann", "Dan", "Bob"}));
    EXPECT_EQ(list->topLevelItem(1)->text(3).toStdString(), "<Binary Data>");
    EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, true, false, true}));
    EXPECT_FALSE(dialog.GetButton(MergeImportPreviewDlg::IDC_EDIT)->isEnabled()) << "not an own database";

    list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(provider->GetRecordCount(), 2);
    provider->MoveToRecord(0);
    EXPECT_EQ(provider->GetFieldText(CString(u"Name")).ToQString().toStdString(), "Ann");

    dialog.GetButton(MergeImportPreviewDlg::IDC_TOGGLE)->click();
    EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(provider->GetRecordCount(), 2);
    dialog.GetButton(MergeImportPreviewDlg::IDC_SELECT_NONE)->click();
    EXPECT_EQ(provider->GetRecordCount(), 0);
    dialog.accept();
    EXPECT_FALSE(dialog.IsEnded()) << "nothing left in";
    EXPECT_EQ(answers.asked, std::vector<UINT>{5413});
    dialog.GetButton(MergeImportPreviewDlg::IDC_SELECT_ALL)->click();
    EXPECT_EQ(provider->GetRecordCount(), 4);
    dialog.accept();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetEndResult(), IDOK);
}

// A heading click sorts by its column, ascending and then descending; a
// click on another replaces the key. Unticked records stay unticked. A
// query the source refuses is told and runs again without filters.
TEST_F(MergeImportPreviewDlgTest, HeadingClicksSortAndARefusedQueryFallsBack)
{
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetList()->topLevelItem(0)->setCheckState(0, Qt::Unchecked); // Cat
    const struct
    {
        int column;
        std::vector<std::string> names;
    } clicks[] = {
        {1, {"Ann", "Bob", "Cat", "Dan"}},
        {1, {"Dan", "Cat", "Bob", "Ann"}},
        {2, {"Bob", "Dan", "Ann", "Cat"}},
    };
    for (const auto& click : clicks) {
        emit dialog.GetList()->header()->sectionClicked(click.column);
        EXPECT_EQ(ListNames(dialog), click.names) << click.column;
        ASSERT_EQ(provider->GetRecordset()->GetSorts().size(), 1u);
        const std::vector<std::string>& names = click.names;
        const auto cat = std::find(names.begin(), names.end(), "Cat") - names.begin();
        EXPECT_FALSE(Ticks(dialog)[size_t(cat)]) << "Cat stays left out";
    }
    emit dialog.GetList()->header()->sectionClicked(0);
    EXPECT_EQ(provider->GetRecordset()->GetSorts().front()->m_nField, 1) << "the check-box column sorts nothing";

    provider->GetRecordset()->AddFilter(CADOFilter(0, 1, CADOFilter::EqualTo, CString(u"not a number"), false));
    emit dialog.GetList()->header()->sectionClicked(1);
    EXPECT_EQ(answers.asked, std::vector<UINT>{3521});
    EXPECT_TRUE(provider->GetRecordset()->GetFilters().empty());
    EXPECT_TRUE(provider->GetRecordset()->GetSorts().empty());
    EXPECT_EQ(ListNames(dialog), (std::vector<std::string>{"Cat", "Ann", "Dan", "Bob"}));
}

// The sheet shows the recordset's first five filters and three keys; on OK
// the filters and keys are made anew from its rows and the list shows the
// records they give; Cancel keeps them.
TEST_F(MergeImportPreviewDlgTest, TheFilterSheetReplacesTheFiltersAndKeys)
{
    CADOMappedRecordset* recordset = provider->GetRecordset();
    for (int i = 0; i < 6; ++i)
        recordset->AddFilter(CADOFilter(i == 0 ? 0 : CADOFilter::ConjunctionOr, 1, CADOFilter::GreaterThan,
                                        CString(QString::number(20 + i)), false));
    recordset->AddSort(CADOSort(0, false));
    ASSERT_TRUE(recordset->BuildQuery());
    ASSERT_TRUE(recordset->Requery());
    ASSERT_TRUE(dialog.InitDialog());
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& sheet = dynamic_cast<CPropertySheet&>(window);
            EXPECT_EQ(sheet.windowTitle().toStdString(), "Filter and Sort");
            auto* filters = dynamic_cast<MergeFilterPage*>(sheet.GetPage(0));
            ASSERT_NE(filters, nullptr);
            EXPECT_EQ(filters->GetRowCount(), 5) << "five rows of six filters";
            EXPECT_EQ(filters->GetValueEdit(4)->text().toStdString(), "24");
            // Row 1: Age less than 35; row 2 cleared, which clears the rest.
            filters->GetOperatorCombo(0)->setCurrentIndex(CADOFilter::LessThan);
            filters->GetValueEdit(0)->setText(QStringLiteral("35"));
            filters->GetConjunctionCombo(1)->setCurrentIndex(0);
            EXPECT_FALSE(filters->GetFieldCombo(2)->isEnabled());
            EXPECT_EQ(filters->GetRowCount(), 1);
            sheet.SetActivePage(1);
            auto* sorts = dynamic_cast<MergeSortPage*>(sheet.GetPage(1));
            ASSERT_NE(sorts, nullptr);
            EXPECT_TRUE(sorts->GetDescendingRadio(0)->isChecked());
            sorts->GetFieldCombo(0)->setCurrentIndex(2); // Age
            sorts->GetAscendingRadio(0)->setChecked(true);
        });
        dialog.OnFilter();
        EXPECT_EQ(script.GetRemaining(), 0);
    }
    ASSERT_EQ(recordset->GetFilters().size(), 1u);
    EXPECT_TRUE(*recordset->GetFilters()[0] == CADOFilter(0, 1, CADOFilter::LessThan, CString(u"35"), false));
    ASSERT_EQ(recordset->GetSorts().size(), 1u);
    EXPECT_TRUE(*recordset->GetSorts()[0] == CADOSort(1, true));
    EXPECT_EQ(ListNames(dialog), (std::vector<std::string>{"Bob", "Dan", "Ann"}));

    {
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            auto& sheet = dynamic_cast<CPropertySheet&>(window);
            dynamic_cast<MergeFilterPage*>(sheet.GetPage(0))->GetFieldCombo(0)->setCurrentIndex(0);
        });
        dialog.OnFilter();
    }
    EXPECT_EQ(recordset->GetFilters().size(), 1u) << "a cancelled sheet changes nothing";
    EXPECT_EQ(ListNames(dialog).size(), 3u);
    EXPECT_TRUE(answers.asked.empty()) << "no message after the sheet";
}

// The filter page: a row without a field (or, after the first, without a
// conjunction) clears and disables what follows; blank tests take no
// value; the row count reaches the last complete row; leaving the page
// checks each value against its column's type, row by row.
TEST(MergeFilterPageTest, RowsClearOnwardsAndValuesMustFitTheirColumns)
{
    Answers answers;
    MergeFilterPage page;
    page.AddField(QStringLiteral("Name"), 130);
    page.AddField(QStringLiteral("Age"), 3);
    page.SetRow(-1, 2, CADOFilter::GreaterThan, CString(u"30"), false);
    page.SetRow(CADOFilter::ConjunctionAnd, 1, CADOFilter::IsBlank, CString(), false);
    page.SetRow(CADOFilter::ConjunctionOr, -1, -1, CString(), false);
    page.SetRow(CADOFilter::ConjunctionOr, 1, CADOFilter::Contains, CString(u"a"), true);
    ASSERT_TRUE(page.InitDialog());
    EXPECT_EQ(page.GetRowCount(), 4) << "an incomplete row before the last complete one counts";
    EXPECT_FALSE(page.GetValueEdit(1)->isEnabled()) << "Is blank takes no value";
    EXPECT_FALSE(page.GetIgnoreCaseBox(1)->isEnabled());
    EXPECT_TRUE(page.GetConjunctionCombo(4)->isEnabled());
    const CADOFilter third = page.GetRow(2);
    EXPECT_EQ(third.m_nField, -2);
    EXPECT_EQ(third.m_nOperator, -1);
    EXPECT_TRUE(page.GetRow(3) == CADOFilter(CADOFilter::ConjunctionOr, 0, CADOFilter::Contains, CString(u"a"), true));
    EXPECT_TRUE(page.OnKillActive());

    page.GetValueEdit(0)->setText(QStringLiteral("thirty"));
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(answers.texts, std::vector<std::string>{"Invalid Expression Type at Row 1"});
    page.GetValueEdit(0)->setText(QStringLiteral("30"));

    page.GetFieldCombo(0)->setCurrentIndex(0);
    for (int row = 1; row < MergeFilterPage::kRows; ++row) {
        EXPECT_FALSE(page.GetConjunctionCombo(row)->isEnabled()) << row;
        EXPECT_EQ(page.GetConjunctionCombo(row)->currentIndex(), 0) << row;
        EXPECT_FALSE(page.GetOperatorCombo(row)->isEnabled()) << row;
        EXPECT_TRUE(page.GetValueEdit(row)->text().isEmpty()) << row;
    }
    EXPECT_EQ(page.GetRowCount(), 0);
    EXPECT_TRUE(page.OnKillActive()) << "an operator without a field is not tested";
}

// The sort page keeps three keys (a fourth is dropped), counts up to the
// last row with a field, clears the rows after a cleared one, and refuses a
// column that cannot be sorted.
TEST(MergeSortPageTest, KeysClearOnwardsAndUnsortableColumnsAreRefused)
{
    Answers answers;
    MergeSortPage page;
    page.AddField(QStringLiteral("Name"), 130);
    page.AddField(QStringLiteral("Photo"), 128);
    page.SetRow(1, false);
    page.SetRow(1, true);
    page.SetRow(1, true);
    page.SetRow(2, true);
    ASSERT_TRUE(page.InitDialog());
    EXPECT_EQ(page.GetRowCount(), 3);
    int field = 0;
    bool ascending = true;
    page.GetRow(0, field, ascending);
    EXPECT_EQ(field, 0);
    EXPECT_FALSE(ascending);
    EXPECT_EQ(page.GetFieldCombo(2)->currentIndex(), 1) << "the fourth key was dropped";
    EXPECT_TRUE(page.OnKillActive());

    page.GetFieldCombo(2)->setCurrentIndex(2);
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(answers.texts, std::vector<std::string>{"Can not sort on field 'Photo'"});

    page.GetFieldCombo(1)->setCurrentIndex(0);
    EXPECT_EQ(page.GetRowCount(), 1);
    EXPECT_FALSE(page.GetFieldCombo(2)->isEnabled());
    EXPECT_FALSE(page.GetAscendingRadio(1)->isEnabled());
}

namespace {

// Records the record Edit asks the editor for.
class EditedProvider : public CADO_MM_Provider
{
public:
    using CADO_MM_Provider::CADO_MM_Provider;
    bool EditDataSource(int initialRecord, int mode) override
    {
        asked.push_back({initialRecord, mode});
        return false;
    }
    std::vector<std::pair<int, int>> asked;
};

} // namespace

// Edit names the selected row's record by its place in the unfiltered,
// unsorted table (found by its texts), record 0 without a selection, and
// the same row is selected again afterwards.
TEST(MergePreviewDlgBaseTest, EditFindsTheSelectedRecordByItsTexts)
{
    Answers answers;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("people.db"));
    ASSERT_TRUE(MakePeople(path));
    EditedProvider provider(CString(SqliteConnection(path)), CString(path), CString(u"People"));
    ASSERT_TRUE(provider.Open());
    provider.GetRecordset()->AddSort(CADOSort(0, true));
    ASSERT_TRUE(provider.GetRecordset()->BuildQuery());
    ASSERT_TRUE(provider.GetRecordset()->Requery());
    MergeImportPreviewDlg dialog;
    dialog.SetProvider(&provider);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_EQ(ListNames(dialog), (std::vector<std::string>{"Ann", "Bob", "Cat", "Dan"}));

    dialog.OnEdit();
    dialog.GetList()->setCurrentItem(dialog.GetList()->topLevelItem(3)); // Dan, third in the table
    dialog.OnEdit();
    dialog.GetList()->setCurrentItem(dialog.GetList()->topLevelItem(1)); // Bob, last in the table
    dialog.OnEdit();
    EXPECT_EQ(provider.asked, (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(dialog.GetList()->currentItem(), dialog.GetList()->topLevelItem(1)) << "the row stays selected";
    EXPECT_TRUE(answers.asked.empty());
}
