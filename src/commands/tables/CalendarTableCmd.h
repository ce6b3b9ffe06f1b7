#pragma once

#include <array>
#include <memory>

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"

class CalendarTableObject;
class CmdTransaction;
class DornelDoc;
namespace Table {
class TableFormat;
}

// "Edit Calendar": new settings for a selected table calendar, only those
// that change. Each setter lowers the rebuild stage to what its setting
// needs; after the command the calendar is rebuilt from that stage on.
class CalendarTableCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(CalendarTableCmd)

public:
    // Settings in their slot order.
    enum Setting
    {
        Lcid,
        PublicHolidays,
        PersonalEvents,
        CalendarType,
        Year,
        Month,
        StartDay,
        DayLen,
        RoomForText,
        ShowMonthName,
        ShowYear,
        ShowOrdinals,
        LimitToFiveWeeks,
        SettingCount
    };
    // Stages: 2 the grid, 3 the designations, 4 the format and text.
    static constexpr int kGridStage = 2;
    static constexpr int kDesignationStage = 3;
    static constexpr int kTextStage = 4;

    explicit CalendarTableCmd(DornelDoc* document);
    ~CalendarTableCmd() override;

    void SetLcid(DWORD lcid) { Set(Lcid, int(lcid)); }
    void SetPublicHolidays(bool on) { Set(PublicHolidays, on ? 1 : 0); }
    void SetPersonalEvents(bool on) { Set(PersonalEvents, on ? 1 : 0); }
    void SetCalendarType(int type) { Set(CalendarType, type); }
    void SetYear(int year) { Set(Year, year); }
    void SetMonth(int month) { Set(Month, month); }
    void SetStartDay(int day) { Set(StartDay, day); }
    void SetDayLen(int length) { Set(DayLen, length); }
    void SetRoomForText(bool room) { Set(RoomForText, room ? 1 : 0); }
    void SetShowMonthName(bool show) { Set(ShowMonthName, show ? 1 : 0); }
    void SetShowYear(bool show) { Set(ShowYear, show ? 1 : 0); }
    void SetShowOrdinals(bool show) { Set(ShowOrdinals, show ? 1 : 0); }
    void SetLimitToFiveWeeks(bool limit) { Set(LimitToFiveWeeks, limit ? 1 : 0); }
    // Keeps a clone.
    void SetAutoFormat(const Table::TableFormat* format);
    const Table::TableFormat* GetAutoFormat() const { return m_format.get(); }
    // Signed: an untouched command (-1) rebuilds everything.
    int GetStage() const { return int(m_nStage); }
    bool Changes(Setting setting) const { return m_newValues[setting] != -1; }

    // Asks whether the format is to be applied again when asked to, runs the
    // command in the transaction, rebuilds the single selected calendar
    // from the command's stage and answers the re-apply choice.
    static bool ExecuteAndRebuild(Kernel::CPtr<CalendarTableCmd> command, Selection* selection,
                                  CmdTransaction& transaction, bool ask, bool reapply);

    // Edit Calendar: the options sheet on the single selected calendar, and
    // after OK the settings that differ in one "Edit Calendar" step.
    static bool EditWithOptionsSheet(DornelDoc* document, Selection* selection);

    CString GetDescription(int maxLength) const override;
    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Set(Setting setting, int value);
    CalendarTableObject* GetCalendar() const;
    static int Read(const CalendarTableObject& calendar, Setting setting);
    static void Write(CalendarTableObject& calendar, Setting setting, int value);
    void Apply(const std::array<int, SettingCount>& values);

    DornelDoc* m_pDocument;
    unsigned m_nStage = ~0u;
    std::array<int, SettingCount> m_newValues;
    std::array<int, SettingCount> m_oldValues;
    std::unique_ptr<Table::TableFormat> m_format;
};
