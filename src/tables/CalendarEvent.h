#pragma once

#include <QDate>

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/COleDateTime.h"

template <typename Owner> class AttributeTable;

// One day note of a calendar: a public holiday from the installation's table
// or one of the user's own events. It falls on its date, or, repeating
// yearly, on the same day of month or on the same weekday rule ("the second
// Monday", "the last Monday") of the same month.
class CalendarEvent : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CalendarEvent)
public:
    enum Source
    {
        Registry = 0,
        Document = 1
    };
    static constexpr int kSchema = 1;

    // Dated today at midnight.
    CalendarEvent();
    // The region list and display text start empty.
    CalendarEvent(const CalendarEvent& other);
    CalendarEvent& operator=(const CalendarEvent&) = delete;
    ~CalendarEvent() override;

    // Copies the stored fields; the region list and display text stay.
    void CopyFrom(const CalendarEvent& other);
    bool IsEqual(const CalendarEvent& other) const;

    const COleDateTime& GetDate() const { return m_date; }
    void SetDate(const COleDateTime& date) { m_date = date; }
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text);
    // The text with its line breaks as blanks.
    const CString& GetDisplayText() const;
    bool IsYearly() const { return m_bYearly; }
    void SetYearly(bool yearly) { m_bYearly = yearly; }
    int GetLiteral() const { return m_nLiteral; }
    void SetLiteral(int literal) { m_nLiteral = literal; }
    const CString& GetCountryCodes() const { return m_strCountryCodes; }
    // Sets the text and parses the region list from it.
    void SetCountryCodes(const CString& codes);
    const std::vector<int>& GetRegions() const { return m_regions; }
    Source GetSource() const { return m_source; }
    void SetSource(Source source) { m_source = source; }

    // True when the region list is empty or holds the code.
    bool AppliesToRegion(int code) const;
    bool OccursOn(const COleDateTime& date) const;
    // The next day, from now on, on which the event falls; false for none.
    bool GetNextOccurrence(COleDateTime& next) const;
    // The manager's searches: a region check, then the day.
    bool EventOnDateInRegion(const COleDateTime& date, int code) const;
    bool EventInRegion(int code) const;

    // The date, text, recurrence, literal, source and country codes.
    static const AttributeTable<CalendarEvent>& GetAttributeTable();

    // Schema 1; reads 0 and 1.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // Dates at midnight: an impossible one (31 April) is invalid.
    static COleDateTime MakeDate(int year, int month, int day);
    static COleDateTime MakeDate(const QDate& date);
    // An invalid date gives a null QDate.
    static QDate ToQDate(const COleDateTime& date);
    static bool DatesEqual(const COleDateTime& a, const COleDateTime& b);

private:
    void ParseCountryCodes();
    // What a read's text and codes bring with them: the display text made
    // again, the regions parsed.
    void TakeReadValues();

    COleDateTime m_date;
    CString m_strText;
    bool m_bYearly = false;
    int m_nLiteral = 1;
    CString m_strCountryCodes;
    Source m_source = Registry;
    std::vector<int> m_regions;
    mutable CString m_strDisplayText;
};
