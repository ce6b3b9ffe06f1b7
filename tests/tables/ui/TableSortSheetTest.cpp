#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <string>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/tables/TableSortCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/table/CCell.h"
#include "platform/table/CSelection.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/SortOptionsDlg.h"
#include "tables/ui/SortTableDlg.h"
#include "tables/ui/TableSortSheet.h"

void RegisterTablesUiClasses();

namespace {

// Four columns, four rows: a header row "Name|Fruit|Count|Note", then
// three rows out of order by their count.
struct SortTable : DocumentFixture
{
    SortTable()
    {
        object = new TableObject;
        object->SetSize(CSize(4 * 72000, 4 * 36000));
        object->InitTable(&GetDocument(), 4, 4, false);
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(object, true);
        const char16_t* texts[4][4] = {{u"Name", u"Fruit", u"Count", u"Note"},
                                       {u"r1", u"pear", u"3", u"x"},
                                       {u"r2", u"apple", u"1", u"y"},
                                       {u"r3", u"fig", u"2", u"z"}};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                Table().GetCell(x, y)->SetText(CString(texts[y][x]));
        object->Recompose();
    }
    CTableProxy& Table() const { return *object->GetTable(); }
    std::string Column(int x) const
    {
        std::string texts;
        for (int y = 0; y < Table().GetRowCount(); ++y)
            texts += Table().GetCell(x, y)->GetText().ToQString().toStdString() + (y + 1 < 4 ? "," : "");
        return texts;
    }
    std::vector<std::string> Items(QComboBox* combo) const
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(combo->itemText(i).toStdString());
        return items;
    }
    TableObject* object = nullptr;
};

} // namespace

// The key lists name the range's lines: letters for columns, the table's
// row numbers for rows, the header line's texts with a header; both "Then
// by" lists start with "<none>".
TEST(TableSortSheetTest, TheKeyListsNameTheLinesOfTheRange)
{
    SortTable t;
    SortTableDlg page(t.Table(), Table::CRange(1, 0, 3, 4), CPoint(2, 1));
    page.InitDialog();
    using Items = std::vector<std::string>;
    EXPECT_EQ(t.Items(page.GetKeyCombo(0)), (Items{"Column B", "Column C"}));
    EXPECT_EQ(t.Items(page.GetKeyCombo(1)), (Items{"<none>", "Column B", "Column C"}));
    EXPECT_EQ(page.GetKeyCombo(0)->currentIndex(), 1) << "the current cell's column is the first key";
    EXPECT_FALSE(page.GetKeyCombo(2)->isEnabled());

    page.GetHeaderButton(true)->click();
    EXPECT_EQ(t.Items(page.GetKeyCombo(0)), (Items{"Fruit", "Count"}));
    EXPECT_EQ(page.GetKeyCombo(0)->currentIndex(), 1) << "a header keeps the chosen key";

    page.GetHeaderButton(false)->click();
    page.GetSortByCombo()->setCurrentIndex(1);
    emit page.GetSortByCombo()->activated(1);
    EXPECT_EQ(t.Items(page.GetKeyCombo(0)), (Items{"Row 0", "Row 1", "Row 2", "Row 3"}));
    EXPECT_EQ(page.GetKeyCombo(0)->currentIndex(), 0) << "a new direction starts at the first line";
    EXPECT_EQ(page.GetKeyCombo(1)->currentIndex(), -1);
    page.GetHeaderButton(true)->click();
    EXPECT_EQ(t.Items(page.GetKeyCombo(0)), (Items{"Name", "r1", "r2", "r3"}));
}

// "<none>" as the first "Then by" clears both and disables the third;
// a key there enables it again.
TEST(TableSortSheetTest, NoSecondKeyLeavesNoThird)
{
    SortTable t;
    SortTableDlg page(t.Table(), t.Table().GetCellRange(), CPoint(0, 0));
    page.InitDialog();
    QComboBox* second = page.GetKeyCombo(1);
    QComboBox* third = page.GetKeyCombo(2);
    second->setCurrentIndex(2);
    emit second->activated(2);
    EXPECT_TRUE(third->isEnabled());
    EXPECT_TRUE(page.GetDirectionButton(2, false)->isEnabled());
    third->setCurrentIndex(3);
    emit third->activated(3);
    second->setCurrentIndex(0);
    emit second->activated(0);
    EXPECT_EQ(second->currentIndex(), -1);
    EXPECT_EQ(third->currentIndex(), -1);
    EXPECT_FALSE(third->isEnabled());
    EXPECT_FALSE(page.GetDirectionButton(2, true)->isEnabled());
}

// The Options page starts on "Normal" and returns the chosen order's text
// as it stands, trailing comma and all.
TEST(TableSortSheetTest, TheOptionsPageReturnsTheOrderText)
{
    SortOptionsDlg page;
    page.InitDialog();
    ASSERT_EQ(page.GetOrderCombo()->count(), 5);
    EXPECT_EQ(page.GetOrderCombo()->currentText().toStdString(), "Normal");
    page.GetOrderCombo()->setCurrentIndex(4);
    page.OnApply();
    EXPECT_EQ(page.GetOrder().ToQString().toStdString(),
              "January,February,March,April,May,June,July,August,September,October,November,December,");
    EXPECT_FALSE(page.IsCaseSensitive());
}

// Sort through the real sheet on a selection of the second to fourth
// columns: the key chosen in the list is the table's column it names (the
// list starts at the selection's first column), only the selected columns
// move, a header row stays, and Undo gives the typed order back. Cancel
// changes nothing.
TEST(TableSortSheetTest, TheSheetSortsByTheColumnItNames)
{
    RegisterTablesUiClasses();
    struct Row
    {
        const char* name;
        int firstKey;
        bool descending;
        const char* fruit;
        const char* count;
    };
    const Row rows[] = {
        {"by Count", 1, false, "Fruit,apple,fig,pear", "Count,1,2,3"},
        {"by Fruit descending", 0, true, "Fruit,pear,fig,apple", "Count,3,2,1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SortTable t;
        const std::string fruit = t.Column(1);
        const std::string count = t.Column(2);
        Selection selection(&t.GetDocument(), t.object);
        selection.EnsureTableSelection();
        selection.GetTableSelection()->SetRange(Table::CRange(1, 0, 4, 4));
        selection.GetTableSelection()->SetCurrent(CPoint(1, 0));
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget& window) {
            auto* sheet = qobject_cast<CPropertySheet*>(&window);
            ASSERT_TRUE(sheet);
            auto* order = dynamic_cast<SortTableDlg*>(sheet->GetActivePage());
            ASSERT_TRUE(order);
            order->GetHeaderButton(true)->click();
            order->GetKeyCombo(0)->setCurrentIndex(row.firstKey);
            if (row.descending)
                order->GetDirectionButton(0, false)->click();
        });
        {
            CmdTransaction transaction(&t.GetDocument(), CString());
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableSortCmd), &selection);
        }
        EXPECT_EQ(scripted.GetRemaining(), 0);
        EXPECT_EQ(t.Column(1), row.fruit);
        EXPECT_EQ(t.Column(2), row.count);
        EXPECT_EQ(t.Column(0), "Name,r1,r2,r3") << "the column left out of the selection stays";
        t.GetDocument().GetCmdStack()->Undo();
        EXPECT_EQ(t.Column(1), fruit);
        EXPECT_EQ(t.Column(2), count);
    }

    SortTable t;
    const std::string before = t.Column(1);
    Selection selection(&t.GetDocument(), t.object);
    selection.EnsureTableSelection();
    selection.GetTableSelection()->SetRange(t.Table().GetCellRange());
    ScriptedDialogs scripted;
    scripted.AnswerCancel();
    {
        CmdTransaction transaction(&t.GetDocument(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableSortCmd), &selection);
    }
    EXPECT_EQ(t.Column(1), before) << "Cancel sorts nothing";
}

// Each label that names a key for its list goes to that list, so the
// letter after '&' is underlined and reaches it, not shown as "&Sort by:".
TEST(TableSortSheetTest, TheKeyLabelsLeadToTheirLists)
{
    SortTable f;
    SortTableDlg page(f.Table(), Table::CRange(0, 0, 4, 4), CPoint(0, 0));
    int mnemonics = 0;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        const QString text = QString(label->text()).remove(QStringLiteral("&&"));
        if (!text.contains(QLatin1Char('&')))
            continue;
        ++mnemonics;
        EXPECT_NE(qobject_cast<QComboBox*>(label->buddy()), nullptr) << label->text().toStdString();
    }
    EXPECT_EQ(mnemonics, 4);
}
