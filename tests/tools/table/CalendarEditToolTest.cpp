#include <gtest/gtest.h>

#include <vector>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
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

} // namespace

// The month and year boxes: the calendar's own value changes nothing; a
// year of 1 is refused; another month or year is one step that asks about
// the format once, and Undo takes it back.
TEST(CalendarEditToolTest, MonthAndYearBoxesChangeTheCalendar)
{
    ViewHarness harness;
    auto* calendar = new CalendarTableObject;
    calendar->SetYear(2024);
    calendar->SetMonth(1);
    calendar->SetSize(calendar->GetDefaultSize());
    calendar->InitTable(&harness.Document(), 7, 7, false);
    harness.Document().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
    harness.View().SelectObject(calendar, true);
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
