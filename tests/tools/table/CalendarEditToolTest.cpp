#include <gtest/gtest.h>

#include <vector>

#include <QComboBox>
#include <QWidget>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "support/view/ViewHarness.h"
#include "tools/table/CalendarEditTool.h"

namespace {

class Answers : public CWinApp
{
public:
    int DoMessageBox(const CString&, UINT, UINT promptId) override
    {
        asked.push_back(promptId);
        return IDNO;
    }
    std::vector<UINT> asked;
};

// February 2024 as a 7 by 7 table on the first page, selected.
CalendarTableObject* PlaceCalendar(ViewHarness& harness)
{
    auto* calendar = new CalendarTableObject;
    calendar->SetYear(2024);
    calendar->SetMonth(1);
    calendar->SetSize(calendar->GetDefaultSize());
    calendar->InitTable(&harness.Document(), 7, 7, false);
    harness.Document().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
    harness.View().SelectObject(calendar, true);
    return calendar;
}

} // namespace

// The month and year boxes: the calendar's own value changes nothing; a
// year of 1 is refused; another month or year is one step that asks about
// the format once, and Undo takes it back.
TEST(CalendarEditToolTest, MonthAndYearBoxesChangeTheCalendar)
{
    ViewHarness harness;
    CalendarTableObject* calendar = PlaceCalendar(harness);
    auto* tool = dynamic_cast<CalendarEditTool*>(harness.UseTool(RUNTIME_CLASS(CalendarEditTool)));
    ASSERT_TRUE(tool);
    ASSERT_EQ(tool->GetCalendar(), calendar);
    Answers answers;
    VCCmdStack& stack = *harness.Document().GetCmdStack();
    const int steps = stack.UndoSize();

    tool->ChangeMonth(1);
    tool->ChangeYear(2024);
    tool->ChangeYear(CalendarEditTool::kRefusedYear);
    EXPECT_EQ(stack.UndoSize(), steps) << "nothing changes";
    EXPECT_TRUE(answers.asked.empty()) << "and nothing is asked";

    tool->ChangeMonth(3);
    EXPECT_EQ(calendar->GetMonth(), 3);
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(answers.asked, std::vector<UINT>{4822});
    tool->ChangeYear(2030);
    EXPECT_EQ(calendar->GetYear(), 2030);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(calendar->GetYear(), 2024);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(calendar->GetMonth(), 1);
}

// A calendar keeps its grid: its bars offer no knobs and no add buttons,
// while their segments and dividers work as in any table.
TEST(CalendarEditToolTest, TheBarsOfferNoKnobsOrAddButtons)
{
    ViewHarness harness;
    constexpr int kLeft = 120000, kTop = 120000;
    auto* calendar = new CalendarTableObject;
    calendar->SetYear(2024);
    calendar->SetMonth(1);
    calendar->SetSize(calendar->GetDefaultSize());
    calendar->InitTable(&harness.Document(), 7, 7, false);
    calendar->SetTransform(V2DLtGeneral(V2DLtTranslate(kLeft, kTop)));
    harness.Document().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
    calendar->Recompose();
    harness.View().SelectObject(calendar, true);
    auto* tool = dynamic_cast<CalendarEditTool*>(harness.UseTool(RUNTIME_CLASS(CalendarEditTool)));
    ASSERT_TRUE(tool);
    harness.Settle();
    const int px = tool->PixelSize();
    const CTableProxy& table = *calendar->GetTable();
    const auto x = [&](int i) { return table.GetColPosX().Get(i); };
    const auto y = [&](int i) { return table.GetColPosY().Get(i); };
    const auto at = [&](int tx, int ty) { return CPoint(kLeft + tx, kTop + ty); };
    const int barMiddle = -10 * px, rowBar = -5 * px;
    struct Row
    {
        const char* name;
        CPoint before; // crossed first, as a pointer reaches the point
        CPoint point;
        int state;
        bool equal; // the state is (true) or is not (false) the one given
    };
    const Row rows[] = {
        {"column knob", at(x(1) / 2, barMiddle), at(x(1) - 8 * px, barMiddle), TableEditTool::StateSelectColumns, true},
        {"column add button", at(x(7) - px * 20, barMiddle), at(x(7) + 6 * px, barMiddle),
         TableEditTool::StateAddColumns, false},
        {"row knob", at(rowBar, (y(2) + y(3)) / 2), at(px, y(2) + 3 * px), TableEditTool::StateRowMenu, false},
        {"row add button", at(rowBar, (y(6) + y(7)) / 2), at(rowBar, y(7) + 6 * px), TableEditTool::StateAddRows,
         false},
        {"column divider", at(x(1) / 2, barMiddle), at(x(1) + px, barMiddle), TableEditTool::StateResizeColumn, true},
        {"row divider", at(rowBar, y(1) / 2), at(rowBar, y(2) - px), TableEditTool::StateResizeRow, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        harness.MoveTo(row.before);
        harness.Settle();
        harness.MoveTo(row.point);
        harness.Settle();
        if (row.equal)
            EXPECT_EQ(tool->GetHitState(), row.state);
        else
            EXPECT_NE(tool->GetHitState(), row.state);
    }
}

// A calendar's bars carry no tags, where a table's bars of the same grid
// show each column's letter and each row's number.
TEST(CalendarEditToolTest, TheBarsShowNoTags)
{
    constexpr int kLeft = 120000, kTop = 120000;
    const auto darkInBars = [](bool calendar) {
        ViewHarness harness;
        TableObject* object = calendar ? new CalendarTableObject : new TableObject;
        if (auto* month = dynamic_cast<CalendarTableObject*>(object)) {
            month->SetYear(2024);
            month->SetMonth(1);
        }
        object->SetSize(CalendarTableObject().GetDefaultSize());
        object->InitTable(&harness.Document(), 7, 7, false);
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(kLeft, kTop)));
        harness.Document().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(object, true);
        object->Recompose();
        harness.View().SelectObject(object, true);
        auto* tool = dynamic_cast<TableEditTool*>(
            harness.UseTool(calendar ? RUNTIME_CLASS(CalendarEditTool) : RUNTIME_CLASS(TableEditTool)));
        EXPECT_TRUE(tool);
        if (!tool)
            return -1;
        harness.Settle();
        const int px = tool->PixelSize();
        const CTableProxy& table = *object->GetTable();
        const QImage shown = harness.Grab();
        // The column bar above the grid and the row bar left of it, clear
        // of the selection's handles.
        const QRect columns(harness.ToClient(CPoint(kLeft + table.GetColPosX().Get(1), kTop - 14 * px)),
                            harness.ToClient(CPoint(kLeft + table.GetColPosX().Get(6), kTop - 6 * px)));
        const QRect rows(harness.ToClient(CPoint(kLeft - 8 * px, kTop + table.GetColPosY().Get(1))),
                         harness.ToClient(CPoint(kLeft - 4 * px, kTop + table.GetColPosY().Get(6))));
        int dark = 0;
        for (const QRect& bar : {columns, rows})
            for (int y = bar.top(); y <= bar.bottom(); ++y)
                for (int x = bar.left(); x <= bar.right(); ++x)
                    if (shown.rect().contains(x, y))
                        dark += qGray(shown.pixel(x, y)) < 90 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(darkInBars(false), 20) << "a table's bars show their tags";
    EXPECT_EQ(darkInBars(true), 0) << "a calendar's show none";
}

// A month chosen in the bar's box with the pointer arrives as the box's
// execution, after its list has moved to the row: that month is taken.
TEST(CalendarEditToolTest, AMonthChosenInTheBoxIsTaken)
{
    ViewHarness harness;
    CalendarTableObject* calendar = PlaceCalendar(harness);
    auto* tool = dynamic_cast<CalendarEditTool*>(harness.UseTool(RUNTIME_CLASS(CalendarEditTool)));
    ASSERT_TRUE(tool);
    Answers answers;
    QWidget bar;
    CXTPControlComboBox box(CalendarEditTool::ID_MONTH);
    for (int month = 0; month < 12; ++month)
        box.AddString(QString::number(month));
    box.SetCurSel(1);
    auto* list = qobject_cast<QComboBox*>(box.CreateWidget(&bar));
    ASSERT_TRUE(list);
    list->setCurrentIndex(4);
    CmdNotifyInfo info;
    info.m_pData = &box;
    EXPECT_TRUE(tool->OnCmdMsg(CalendarEditTool::ID_MONTH, CXTPControl::kNotifyExecuted, &info));
    EXPECT_EQ(calendar->GetMonth(), 4);
    EXPECT_EQ(answers.asked, std::vector<UINT>{4822});
}
