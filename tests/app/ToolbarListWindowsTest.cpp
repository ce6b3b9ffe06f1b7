/*
 * Checks the zoom list at both ends: as a control built from the control table without a program,
 * and as the one on the View bar of a started program. The control keeps the rows and their codes,
 * and each list window made from it shows them. A percentage row's code is 9.6 times its
 * percentage, so 50% is 480 and 500% is 4800.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include <QWidget>

#include <memory>

#include "app/CMainFrame.h"
#include "app/CommandBarControlTable.h"
#include "app/DNXTPZoomComboBox.h"
#include "app/DNXTPZoomComboBoxList.h"
#include "app/view/DornelView.h"
#include "cmdtargets/RunningProgram.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

constexpr UINT kZoomCombo = 34614;

// Gives null for an id the table does not have; the caller's dynamic_cast passes the null on to
// its ASSERT.
std::unique_ptr<CXTPControl> FromTable(UINT id, CXTPCommandBar& bar)
{
    const CommandBarControlTable::ControlRecord* record = CommandBarControlTable::FindControlRecord(id);
    return record ? CommandBarControlTable::CreateControl(*record, bar, true) : nullptr;
}

} // namespace

// Every row of the zoom list stands for its zoom, and a window made again
// after the first went shows the same rows: the list frees nothing of the
// control's when it goes.
TEST(ZoomComboBoxList, RowsCarryTheirZoomCodesAndOutliveTheWindow)
{
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
    std::unique_ptr<CXTPControl> control = FromTable(kZoomCombo, bar);
    auto* combo = dynamic_cast<DNXTPZoomComboBox*>(control.get());
    ASSERT_NE(combo, nullptr);
    // Full Page and Page Width carry the same code as 100%, so the code alone does not tell these
    // rows apart.
    const struct
    {
        const char* text;
        int code;
    } rows[] = {{"500%", 4800}, {"150%", 1440}, {"100%", 960}, {"10%", 96}, {"Full Page", 960}, {"Page Width", 960}};
    for (int pass = 0; pass < 2; ++pass) {
        // A new host for each pass: it takes its list with it at the end of the pass, while the
        // control stays for the next.
        auto host = std::make_unique<QWidget>();
        auto* list = dynamic_cast<DNXTPZoomComboBoxList*>(combo->CreateWidget(host.get()));
        ASSERT_NE(list, nullptr) << "window " << pass + 1;
        EXPECT_EQ(list->count(), combo->GetCount());
        for (const auto& row : rows) {
            const int index = list->findText(QString::fromLatin1(row.text));
            ASSERT_GE(index, 0) << row.text;
            EXPECT_EQ(list->GetRowCode(index), row.code) << row.text << " in window " << pass + 1;
            EXPECT_EQ(combo->GetItemData(index), row.code) << row.text;
        }
        // An index one past the last row is answered with 0.
        EXPECT_EQ(list->GetRowCode(list->count()), 0);
    }
}

// The program as started: a row chosen from the View bar's zoom list
// reaches the view's zoom command.
TEST(ZoomComboBoxList, ARowChosenOnTheViewBarZoomsTheView)
{
    RunningProgram program;
    ASSERT_TRUE(program.IsStarted());
    VUICommandBars* bars = program.Frame()->GetCommandBars();
    QToolBar* bar = bars->GetToolBar(CMainFrame::kViewBar);
    ASSERT_NE(bar, nullptr);
    auto* combo = dynamic_cast<DNXTPZoomComboBox*>(bars->GetCommandBar(*bar)->FindControl(kZoomCombo));
    ASSERT_NE(combo, nullptr);
    auto* list = dynamic_cast<DNXTPZoomComboBoxList*>(combo->GetComboBox());
    ASSERT_NE(list, nullptr);
    const int row = list->findText(QStringLiteral("50%"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(list->GetRowCode(row), 480);
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is emitted by hand.
    list->setCurrentIndex(row);
    emit list->activated(row);
    EXPECT_EQ(program.View()->GetZoom(), 50);
}
