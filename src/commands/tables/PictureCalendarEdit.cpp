/*
 * Fills the calendar wizard's answers from the selected calendar, runs the wizard, and turns the
 * answers into an edited clone. The original object isn't touched while the wizard is open. Only a
 * finished wizard leads to the clone, which one transaction then exchanges for the original.
 */
#include "commands/tables/PictureCalendarEdit.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/tables/ICalendarWizard.h"
#include "model/Selection.h"
#include "model/pictures/CalendarObject.h"
#include "platform/common/ResourceStrings.h"
#include "settings/CalendarMgr.h"

namespace {
constexpr UINT kDescription = 1583;
constexpr int kSunday = 6;
// What a finished wizard answers.
constexpr int kWizardFinished = 0x3025;
} // namespace

bool PictureCalendarEdit::EditWithWizard(DornelDoc* document, Selection* selection)
{
    auto* calendar = selection ? dynamic_cast<CalendarObject*>(selection->GetSingleObject()) : nullptr;
    if (!document || !calendar)
        return false;
    std::unique_ptr<ICalendarWizard> wizard(CreateDialogByName<ICalendarWizard>("CalendarWizardRequest"));
    if (!wizard)
        return false;
    wizard->SetDocument(document);
    // A reference into the wizard, so the values read after Run are the ones it holds by then; the
    // wizard must outlive their use.
    ICalendarWizard::Answers& answers = wizard->GetAnswers();
    answers.year = calendar->GetYear();
    answers.month = calendar->GetMonth();
    // Calendar day 6 (Sunday) becomes answer 0, other days answer 1; on the way back 0 gives 6 and
    // 1 gives day 0.
    answers.weekStart = calendar->GetStartDay() == kSunday ? 0 : 1;
    const int length = calendar->GetDayLength();
    // Only 0 to 2 are valid answers; a stored length of 5 or -1 starts as 2.
    answers.dayNames = length >= 0 && length <= 2 ? length : 2;
    answers.roomToWrite = calendar->GetRoomForText() ? 0 : 1;
    answers.styleName = calendar->GetStyle().GetStyleName();
    wizard->SetPreviewStyle(calendar->GetStyle());
    if (wizard->Run() != kWizardFinished)
        return false;

    std::unique_ptr<CalendarObject> copy(static_cast<CalendarObject*>(calendar->Clone()));
    copy->SetYear(answers.year);
    copy->SetMonth(answers.month);
    copy->SetStartDay(answers.weekStart == 0 ? kSunday : 0);
    copy->SetDayLength(answers.dayNames);
    copy->SetRoomForText(answers.roomToWrite == 0);
    // A style name that isn't found leaves the clone with the style it was copied with.
    if (const CalendarData* style = GetCalendarStyles().Find(answers.styleName))
        copy->ApplyStyle(*style);
    CmdTransaction transaction(document, LoadResString(kDescription));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new EditObjectCmd(copy.release(), calendar, kDescription)),
                               selection);
    return true;
}
