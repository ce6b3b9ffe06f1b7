/*
 * Changes the settings of one selected table calendar, with Undo, and rebuilds the calendar as far
 * as the change needs. New and old values sit in two arrays indexed by Setting, where -1 marks a
 * slot that is not part of the change. The setters must fill the new values before the command
 * runs; Do then records the matching old ones, and Redo and Undo write one array or the other.
 * ExecuteAndRebuild adds the rebuild, and EditWithOptionsSheet puts the options sheet in front of
 * that.
 */
#include "commands/tables/CalendarTableCmd.h"

#include <memory>

#include "commands/tables/CalendarOptions.h"
#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/tables/ICalendarOptionsSheet.h"
#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/table/TableFormat.h"

IMPLEMENT_DYNAMIC(CalendarTableCmd, SelectionCmd)

namespace {

constexpr UINT kDescription = 1583;
constexpr UINT kReapplyQuestion = 4822;

// One entry per Setting, in the enum's order; a setting inserted there needs its stage at the same
// place here. Year, for instance, is slot 4 and needs the grid.
constexpr int kStages[CalendarTableCmd::SettingCount] = {
    CalendarTableCmd::kTextStage, CalendarTableCmd::kTextStage, CalendarTableCmd::kTextStage,
    CalendarTableCmd::kGridStage, CalendarTableCmd::kGridStage, CalendarTableCmd::kGridStage,
    CalendarTableCmd::kGridStage, CalendarTableCmd::kTextStage, CalendarTableCmd::kTextStage,
    CalendarTableCmd::kGridStage, CalendarTableCmd::kGridStage, CalendarTableCmd::kTextStage,
    CalendarTableCmd::kGridStage,
};

bool AskToReapply()
{
    CWinApp* app = CWinApp::Get();
    // Without an application object nobody can be asked, and that counts as Yes.
    return !app || app->DoMessageBox(LoadResString(kReapplyQuestion), MB_YESNO | MB_ICONQUESTION,
                                     kReapplyQuestion) == IDYES;
}

} // namespace

CalendarTableCmd::CalendarTableCmd(DornelDoc* document) : m_pDocument(document)
{
    m_newValues.fill(-1);
    m_oldValues.fill(-1);
}

CalendarTableCmd::~CalendarTableCmd() = default;

// The stage only goes down: from ~0u, SetLcid gives 4, a later SetYear 2, and SetDayLen after that
// leaves 2. A value of -1 would read as untouched, so no setting can be given it.
void CalendarTableCmd::Set(Setting setting, int value)
{
    m_newValues[setting] = value;
    m_nStage = std::min(m_nStage, unsigned(kStages[setting]));
}

void CalendarTableCmd::SetAutoFormat(const Table::TableFormat* format)
{
    m_format.reset(format ? format->Clone() : nullptr);
    m_nStage = std::min(m_nStage, unsigned(kDesignationStage));
}

CString CalendarTableCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

CalendarTableObject* CalendarTableCmd::GetCalendar() const
{
    // Null when there is no single selected object or it is of another kind; Do and Apply test for
    // that.
    return dynamic_cast<CalendarTableObject*>(GetSingleObject());
}

int CalendarTableCmd::Read(const CalendarTableObject& calendar, Setting setting)
{
    switch (setting) {
    case Lcid:
        return int(calendar.GetLcid());
    case PublicHolidays:
        return calendar.GetPublicHolidays() ? 1 : 0;
    case PersonalEvents:
        return calendar.GetPersonalEvents() ? 1 : 0;
    case CalendarType:
        return calendar.GetCalendarType();
    case Year:
        return calendar.GetYear();
    case Month:
        return calendar.GetMonth();
    case StartDay:
        return calendar.GetStartDay();
    case DayLen:
        return calendar.GetDayLen();
    case RoomForText:
        return calendar.GetRoomForText() ? 1 : 0;
    case ShowMonthName:
        return calendar.GetShowMonthName() ? 1 : 0;
    case ShowYear:
        return calendar.GetShowYear() ? 1 : 0;
    case ShowOrdinals:
        return calendar.GetShowOrdinals() ? 1 : 0;
    case LimitToFiveWeeks:
        return calendar.GetLimitToFiveWeeks() ? 1 : 0;
    default:
        return -1;
    }
}

// Counterpart of Read: a new setting needs a case in both, or its change would be dropped silently
// and its old value read as -1.
void CalendarTableCmd::Write(CalendarTableObject& calendar, Setting setting, int value)
{
    switch (setting) {
    case Lcid:
        calendar.SetLcid(DWORD(value));
        break;
    case PublicHolidays:
        calendar.SetPublicHolidays(value != 0);
        break;
    case PersonalEvents:
        calendar.SetPersonalEvents(value != 0);
        break;
    case CalendarType:
        calendar.SetCalendarType(value);
        break;
    case Year:
        calendar.SetYear(value);
        break;
    case Month:
        calendar.SetMonth(value);
        break;
    case StartDay:
        calendar.SetStartDay(value);
        break;
    case DayLen:
        calendar.SetDayLen(value);
        break;
    case RoomForText:
        calendar.SetRoomForText(value != 0);
        break;
    case ShowMonthName:
        calendar.SetShowMonthName(value == 1);
        break;
    case ShowYear:
        calendar.SetShowYear(value == 1);
        break;
    case ShowOrdinals:
        calendar.SetShowOrdinals(value == 1);
        break;
    case LimitToFiveWeeks:
        calendar.SetLimitToFiveWeeks(value != 0);
        break;
    default:
        break;
    }
}

void CalendarTableCmd::Apply(const std::array<int, SettingCount>& values)
{
    CalendarTableObject* calendar = GetCalendar();
    if (!calendar)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Skipping -1 leaves the other settings as they are, so Undo writes back just the ones Do
    // recorded.
    for (int s = 0; s < SettingCount; ++s)
        if (values[s] != -1)
            Write(*calendar, Setting(s), values[s]);
    UpdateViews(SelectionHint::AfterChange);
}

void CalendarTableCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    // The old values are read before Redo overwrites them, and only for the slots being changed.
    if (CalendarTableObject* calendar = GetCalendar())
        for (int s = 0; s < SettingCount; ++s)
            if (m_newValues[s] != -1)
                m_oldValues[s] = Read(*calendar, Setting(s));
    Redo();
}

void CalendarTableCmd::Redo()
{
    Apply(m_newValues);
}

void CalendarTableCmd::Undo()
{
    Apply(m_oldValues);
}

bool CalendarTableCmd::ExecuteAndRebuild(Kernel::CPtr<CalendarTableCmd> command, Selection* selection,
                                         CmdTransaction& transaction, bool ask, bool reapply)
{
    auto* calendar = selection ? dynamic_cast<CalendarTableObject*>(selection->GetSingleObject()) : nullptr;
    if (!calendar || !command)
        return reapply;
    if (ask)
        reapply = AskToReapply();
    // The settings go in first, since the rebuild below is not passed them and works on the
    // calendar itself.
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), selection);
    const int stage = command->GetStage();
    // The stages cascade: 2 runs all three steps, 3 skips the grid, 4 does just the format and
    // text, and an untouched command's -1 runs everything.
    if (stage <= kGridStage)
        calendar->Restructure(false);
    if (stage <= kDesignationStage)
        calendar->ApplyDesignations();
    if (stage <= kTextStage) {
        calendar->ApplyTableFormat(command->GetAutoFormat(), reapply);
        calendar->WriteText(reapply);
    }
    // Events are written whatever the stage, after the text.
    calendar->WriteEvents();
    return reapply;
}

bool CalendarTableCmd::EditWithOptionsSheet(DornelDoc* document, Selection* selection)
{
    auto* calendar = selection ? dynamic_cast<CalendarTableObject*>(selection->GetSingleObject()) : nullptr;
    if (!document || !calendar)
        return false;
    std::unique_ptr<ICalendarOptionsSheet> sheet(
        CreateDialogByName<ICalendarOptionsSheet>("CalendarOptionsRequest"));
    if (!sheet)
        return false;
    sheet->SetDocument(document, false);
    sheet->SetOptions(CalendarOptions::ReadFrom(*calendar));
    sheet->SetTableFormat(calendar->GetTableFormat());
    // Any answer but OK leaves before a command or transaction exists, so cancelling adds no undo
    // step.
    if (sheet->Run() != IDOK)
        return false;
    Kernel::CPtr<CalendarTableCmd> command =
        sheet->GetOptions().MakeEditCommand(*calendar, sheet->GetTableFormat(), document);
    CmdTransaction transaction(document, LoadResString(kDescription));
    // The question is asked here each time, so its answer replaces the last argument.
    ExecuteAndRebuild(command, selection, transaction, true, true);
    return true;
}
