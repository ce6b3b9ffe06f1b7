#pragma once

#include <map>
#include <memory>

#include "model/tables/TableObject.h"

class CalendarAutoFormat;
class ICalendarBuilder;

// A table that shows one month: its grid, texts, designations and sizes
// come from a few settings through the builder of its layout. Dates are
// field glyphs so that the cells stay editable text.
class CalendarTableObject : public TableObject
{
    DECLARE_SERIAL(CalendarTableObject)
public:
    static constexpr int kSchema = 8;
    static constexpr int kTypeCount = 6;
    // Layouts (the "CalendarType" setting).
    enum Type
    {
        SquareDaysTop = 0,
        SquareDaysLeft = 1,
        SingleColumn = 2,
        TwoColumns = 3,
        ThreeColumns = 4,
        FourColumns = 5,
    };

    // Makes the builder of a layout; installed by the library that has them.
    using BuilderFactory = std::unique_ptr<ICalendarBuilder> (*)(CalendarTableObject& calendar, int type);
    static void SetBuilderFactory(BuilderFactory factory);

    CalendarTableObject();
    CalendarTableObject(const CalendarTableObject& other);
    ~CalendarTableObject() override;

    int GetMonth() const { return m_nMonth; }
    void SetMonth(int month) { m_nMonth = month; }
    int GetYear() const { return m_nYear; }
    void SetYear(int year) { m_nYear = year; }
    int GetStartDay() const { return m_nStartDay; }
    void SetStartDay(int day) { m_nStartDay = day; }
    int GetDayLen() const { return m_nDayLen; }
    void SetDayLen(int length) { m_nDayLen = length; }
    bool GetRoomForText() const { return m_bRoomForText; }
    void SetRoomForText(bool room) { m_bRoomForText = room; }
    bool GetShowMonthName() const { return m_bShowMonthName; }
    void SetShowMonthName(bool show) { m_bShowMonthName = show; }
    bool GetShowYear() const { return m_bShowYear; }
    void SetShowYear(bool show) { m_bShowYear = show; }
    int GetCalendarType() const { return m_nCalendarType; }
    void SetCalendarType(int type) { m_nCalendarType = type; }
    bool GetShowOrdinals() const { return m_bShowOrdinals; }
    void SetShowOrdinals(bool show) { m_bShowOrdinals = show; }
    bool GetPublicHolidays() const { return m_bPublicHolidays; }
    void SetPublicHolidays(bool on) { m_bPublicHolidays = on; }
    bool GetPersonalEvents() const { return m_bPersonalEvents; }
    void SetPersonalEvents(bool on) { m_bPersonalEvents = on; }
    bool GetLimitToFiveWeeks() const { return m_bLimitToFiveWeeks; }
    void SetLimitToFiveWeeks(bool limit) { m_bLimitToFiveWeeks = limit; }
    DWORD GetLcid() const { return m_nLcid; }
    void SetLcid(DWORD lcid) { m_nLcid = lcid; }
    const CString& GetAutoFormatName() const { return m_strAutoFormat; }
    void SetAutoFormatName(const CString& name) { m_strAutoFormat = name; }
    const std::map<int, std::unique_ptr<CalendarAutoFormat>>& GetAutoFormats() const { return m_autoFormats; }
    void CopyCalendarSettings(const CalendarTableObject& other);

    // The builder of the current type, made or replaced as the type asks;
    // null when no builder library is installed.
    ICalendarBuilder* GetBuilder();
    void Build(IDornelDoc* document);
    void Restructure(bool resetColumnWidths);
    void ApplyDesignations();
    void WriteText(bool fitSizes);
    void ApplyTableFormat(const Table::TableFormat* format, bool reapply);
    // The events its settings ask for, from the program's event store.
    void WriteEvents();
    // The order of a new calendar: grid, designations, format, size, texts.
    void CreateContent(IDornelDoc* document);

    // Days and cells.
    bool HasTitleRow() const;
    bool GetCellOfDay(int day, int& column, int& row) const;
    bool GetDayOfCell(int column, int row, int& day) const;

    // The drawable.
    int Accept(VisitorObject* visitor) override;
    CSize GetDefaultSize() const override;
    CString GetTypeName() const override;
    CString GetDescription() const override { return CString(); }
    const CRuntimeClass* GetEditToolClass() const override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    bool IsCalendar() const override { return true; }

    // Schema 8; reads 0 to 8. A month or start day out of range is refused.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void SerializeAutoFormats(CArchive& ar, int schema);
    void ReadAutoFormatsProperty(IClassProperty* node);
    void WriteAutoFormatsProperty(IClassProperty* node, bool all);

    int m_nMonth = 0;
    int m_nYear = 2000;
    int m_nStartDay = 0;
    int m_nDayLen = 1;
    bool m_bRoomForText = true;
    bool m_bShowMonthName = true;
    bool m_bShowYear = true;
    int m_nCalendarType = SquareDaysTop;
    bool m_bShowOrdinals = false;
    bool m_bPublicHolidays = false;
    bool m_bPersonalEvents = false;
    bool m_bLimitToFiveWeeks = false;
    DWORD m_nLcid = 0;
    CString m_strAutoFormat;
    std::map<int, std::unique_ptr<CalendarAutoFormat>> m_autoFormats;
    std::unique_ptr<ICalendarBuilder> m_builder;
};
