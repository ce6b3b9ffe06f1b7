#include "tools/table/CalendarEditTool.h"

#include "app/view/DornelView.h"
#include "commands/tables/CalendarTableCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/tables/CalendarDates.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "platform/ui/commandbars/CXTPNumericEdit.h"

IMPLEMENT_DYNCREATE(CalendarEditTool, TableEditTool)

namespace {

constexpr int kChosen = 100;

CXTPControl* ControlOf(CCmdUI* ui)
{
    auto* control = dynamic_cast<CXTPControlCmdUI*>(ui);
    return control ? control->GetControl() : nullptr;
}

} // namespace

CalendarEditTool::CalendarEditTool()
{
    CMessageMap& map = GetMessageMap();
    map.OnUpdate(ID_MONTH, [this](CCmdUI* ui) {
        CalendarTableObject* calendar = GetCalendar();
        ui->Enable(calendar != nullptr);
        auto* box = dynamic_cast<CXTPControlComboBox*>(ControlOf(ui));
        if (!box)
            return;
        if (box->GetCount() != CalendarDates::GetMonthCount()) {
            box->ResetContent();
            for (int month = 0; month < CalendarDates::GetMonthCount(); ++month)
                box->AddString(CalendarDates::GetMonthName(month).ToQString());
        }
        if (calendar && !box->IsDroppedDown() && box->GetCurSel() != calendar->GetMonth())
            box->SetCurSel(calendar->GetMonth());
    });
    // A row chosen with the pointer comes as the control's execution.
    for (const int code : {kChosen, int(CXTPControl::kNotifyExecuted)})
        map.OnNotify(ID_MONTH, code, [this](CmdNotifyInfo& info) {
            const auto* box = dynamic_cast<const CXTPControlComboBox*>(static_cast<CXTPControl*>(info.m_pData));
            if (box && box->GetShownSel() >= 0)
                ChangeMonth(box->GetShownSel());
            info.m_lResult = 1;
        });
    map.OnUpdate(ID_YEAR, [this](CCmdUI* ui) {
        CalendarTableObject* calendar = GetCalendar();
        ui->Enable(calendar != nullptr);
        auto* edit = dynamic_cast<CXTPNumericEdit*>(ControlOf(ui));
        double shown = 0;
        if (edit && calendar && !edit->HasFocus() && (!edit->GetValue(shown) || int(shown) != calendar->GetYear()))
            edit->SetValue(calendar->GetYear());
    });
    map.OnNotify(ID_YEAR, kChosen, [this](CmdNotifyInfo& info) {
        auto* edit = dynamic_cast<CXTPNumericEdit*>(static_cast<CXTPControl*>(info.m_pData));
        CalendarTableObject* calendar = GetCalendar();
        double value = 0;
        if (edit && calendar && edit->GetValue(value)) {
            if (int(value) == kRefusedYear)
                edit->SetValue(calendar->GetYear());
            else
                ChangeYear(int(value));
        }
        info.m_lResult = 1;
    });
}

void CalendarEditTool::BuildContextToolbar()
{
    if (!IsObjectLevel()) {
        for (UINT id : {35112u, 35108u, 35111u, 0u, 34224u, 34259u, 34307u, 0u, 34222u, 34219u, 34223u, 34221u, 0u,
                        34289u, 0u, 34539u, 34540u, 0u, 35103u, 35095u, 0u, 35069u, 0u, UINT(ID_EDIT_CALENDAR)})
            AddContextControl(id);
        return;
    }
    for (UINT id : {UINT(ID_MONTH_LABEL), UINT(ID_MONTH), 0u, UINT(ID_YEAR_LABEL), UINT(ID_YEAR), 0u,
                    UINT(ID_EDIT_CALENDAR), 0u, UINT(ID_CALENDAR_EVENTS)})
        AddContextControl(id);
}

CalendarTableObject* CalendarEditTool::GetCalendar() const
{
    return dynamic_cast<CalendarTableObject*>(GetTableObject());
}

void CalendarEditTool::ChangeMonth(int month)
{
    CalendarTableObject* calendar = GetCalendar();
    if (calendar && month != calendar->GetMonth() && month >= 0 && month < CalendarDates::GetMonthCount())
        Change(month, -1);
}

void CalendarEditTool::ChangeYear(int year)
{
    CalendarTableObject* calendar = GetCalendar();
    if (calendar && year != calendar->GetYear() && year != kRefusedYear)
        Change(-1, year);
}

void CalendarEditTool::Change(int month, int year)
{
    auto* document = dynamic_cast<DornelDoc*>(GetCalendar()->GetDocument());
    Selection* selection = const_cast<CalendarEditTool*>(this)->GetSelection();
    if (!document || !selection)
        return;
    Kernel::CPtr<CalendarTableCmd> command(new CalendarTableCmd(document));
    if (month >= 0)
        command->SetMonth(month);
    if (year >= 0)
        command->SetYear(year);
    CmdTransaction transaction(document, CString());
    CalendarTableCmd::ExecuteAndRebuild(command, selection, transaction, true, true);
}
