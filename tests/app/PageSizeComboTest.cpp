/*
 * Checks the page-size combo box of the command bar: which rows it lists, what size each row
 * stands for and which row a given size selects. Every test installs its own printer through
 * PrinterScope before it builds the bar and the combo, so the rows don't depend on the desktop's
 * printers. The standard sizes are there from construction; opening the popup adds the printer's
 * papers behind them. Sizes are in units of 72000 to the inch, and (-1, -1) marks the custom
 * entry. The last test takes the control from the command table and compares its drop-down widget
 * with it row by row.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

#include <memory>

#include "app/CommandBarControlTable.h"
#include "app/DNXTPPageSizeComboBox.h"
#include "app/DNXTPPageSizeComboBoxList.h"
#include "platform/common/printing/VCPaperSize.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/services/VCSystemPrinters.h"

namespace {

// A printer of the test's own in place of the desktop's.
class PrinterScope
{
public:
    // An empty optional stands for a desktop that has no printer.
    explicit PrinterScope(std::optional<VCSystemPrinters::Printer> printer)
    {
        // The lambda holds its own copy of the printer, so the source stays valid after the
        // argument is gone.
        VCSystemPrinters::SetSource([printer] { return printer; });
    }
    // Runs also when a failed ASSERT leaves the test early, so the printer doesn't stay on for the
    // next test.
    ~PrinterScope() { VCSystemPrinters::SetSource({}); }
};

VCSystemPrinters::Printer Plotter()
{
    VCSystemPrinters::Printer printer;
    printer.name = CString(u"Plotter");
    // Letter is listed already; the roll is the printer's own.
    printer.papers.push_back({CString(u"Letter"), 1, 8.5, 11});
    // Paper sizes are in inches here: 3.9370 x 5.8268 is 100 x 148 mm.
    printer.papers.push_back({CString(u"Postcard"), 43, 3.9370, 5.8268});
    printer.papers.push_back({CString(u"Roll 24in"), 260, 24, 36});
    return printer;
}

// Taken from the paper table, so the tests don't depend on the entry's wording.
QString CustomName()
{
    return VCPaperSize::GetPaperNameFor(VCPaperSize::kCustomPaper).ToQString();
}

} // namespace

TEST(PageSizeCombo, ListsTheStandardSizesOnceWithTheCustomSizeAsMinusOne)
{
    PrinterScope none(std::nullopt);
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
    DNXTPPageSizeComboBox combo(34360, &bar);
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(combo.GetCount(), 5);
    // A repeated name would be found at its first row, so the later row would get an index other
    // than its own.
    for (int i = 0; i < combo.GetCount(); ++i)
        EXPECT_EQ(combo.FindStringExact(combo.GetLBText(i)), i) << "listed once: " << combo.GetLBText(i).toStdString();
    const int custom = combo.FindStringExact(CustomName());
    ASSERT_GE(custom, 0);
    EXPECT_EQ(combo.GetItemSize(custom), CSize(-1, -1));
    const int letter = combo.FindStringExact(QStringLiteral("Letter"));
    ASSERT_GE(letter, 0);
    // 8.5 x 11 inches: 8.5 * 72000 = 612000 and 11 * 72000 = 792000.
    EXPECT_EQ(combo.GetItemSize(letter), CSize(612000, 792000));

    struct Row
    {
        LONG width, height;
        QString shown;
    };
    const Row rows[] = {
        {612000, 792000, QStringLiteral("Letter")},
        // Turned, or a unit off, it is no listed size: the custom entry.
        {792000, 612000, CustomName()},
        {612001, 792000, CustomName()},
    };
    for (const Row& row : rows) {
        const int index = combo.SelectSize(row.width, row.height);
        EXPECT_EQ(combo.GetLBText(index), row.shown);
        CSize chosen;
        QString text;
        ASSERT_TRUE(combo.GetChosenSize(chosen, text));
        EXPECT_EQ(text, row.shown);
    }
}

TEST(PageSizeCombo, ThePrintersPapersComeOnceEachTimeTheListOpens)
{
    PrinterScope plotter(Plotter());
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
    DNXTPPageSizeComboBox combo(34360, &bar);
    // The baseline before any opening. Of the plotter's three papers Letter is a duplicate, so two
    // rows are expected on top of it.
    const int standard = combo.GetCount();
    EXPECT_EQ(combo.GetFirstPrinterItem(), -1) << "no printer papers before the list opens";

    QWidget host;
    QWidget* widget = combo.CreateWidget(&host);
    auto* box = qobject_cast<QComboBox*>(widget);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), DNXTPPageSizeComboBox::kWidth);
    // The second opening must replace the printer's rows; appending them again would give standard
    // + 4.
    for (int open = 0; open < 2; ++open) {
        box->showPopup();
        box->hidePopup();
        EXPECT_EQ(combo.GetCount(), standard + 2) << "after opening " << open + 1 << " times";
        EXPECT_EQ(box->count(), combo.GetCount());
    }
    // The printer's papers follow the standard ones, so the first has the old count as its index.
    EXPECT_EQ(combo.GetFirstPrinterItem(), standard);
    EXPECT_EQ(combo.GetLBText(standard), QStringLiteral("Postcard"));
    EXPECT_EQ(combo.GetLBText(standard + 1), QStringLiteral("Roll 24in (From printer)"));
    EXPECT_EQ(combo.GetItemSize(standard + 1), CSize(24 * 72000, 36 * 72000));

    // A size only the printer has is found among its papers.
    EXPECT_EQ(combo.SelectSize(24 * 72000, 36 * 72000), standard + 1);
}

TEST(PageSizeCombo, ASizeNoneHasSelectsTheCustomEntryAndThePrinterPapersStayOnce)
{
    PrinterScope plotter(Plotter());
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
    DNXTPPageSizeComboBox combo(34360, &bar);
    const int index = combo.SelectSize(1000, 1000);
    EXPECT_EQ(combo.GetLBText(index), CustomName());
    // Counted after the first selection, so only rows added by the second one would show as a
    // difference.
    const int count = combo.GetCount();
    combo.SelectSize(1000, 2000);
    EXPECT_EQ(combo.GetCount(), count);
}

// The page-size rows keep the size they stand for as the printer's
// papers are listed again on each opening, so the row chosen is the size
// the control reports.
TEST(PageSizeComboBoxList, RowsCarryTheirSizesThroughReopeningAndAChoiceGivesThatSize)
{
    PrinterScope plotter(Plotter());
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
    const CommandBarControlTable::ControlRecord* record = CommandBarControlTable::FindControlRecord(34360);
    ASSERT_NE(record, nullptr);
    // Created from the table's record, so the cast below also proves that this command id yields a
    // page-size combo.
    std::unique_ptr<CXTPControl> control = CommandBarControlTable::CreateControl(*record, bar, true);
    auto* combo = dynamic_cast<DNXTPPageSizeComboBox*>(control.get());
    ASSERT_NE(combo, nullptr);
    QWidget host;
    auto* list = dynamic_cast<DNXTPPageSizeComboBoxList*>(combo->CreateWidget(&host));
    ASSERT_NE(list, nullptr);
    for (int open = 0; open < 2; ++open) {
        list->showPopup();
        list->hidePopup();
    }
    // Must hold before the loop, which uses one row index for both the widget and the control.
    ASSERT_EQ(list->count(), combo->GetCount());
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->GetRowSize(row), combo->GetItemSize(row)) << list->itemText(row).toStdString();
    const int custom = list->findText(CustomName());
    ASSERT_GE(custom, 0);
    EXPECT_EQ(list->GetRowSize(custom), CSize(-1, -1));

    const int postcard = list->findText(QStringLiteral("Postcard"));
    ASSERT_GE(postcard, 0);
    const CSize postcardSize = combo->GetItemSize(postcard);
    // A positive width tells a real paper from the custom entry's -1.
    EXPECT_GT(postcardSize.cx, 0);
    EXPECT_EQ(list->GetRowSize(postcard), postcardSize);
    list->setCurrentIndex(postcard);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // to make the control take the row.
    emit list->activated(postcard);
    CSize size;
    QString text;
    ASSERT_TRUE(combo->GetChosenSize(size, text));
    EXPECT_EQ(size, postcardSize);
    EXPECT_EQ(text, QStringLiteral("Postcard"));
}
