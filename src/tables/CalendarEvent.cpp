/*
 * Stores one calendar note and answers on which days and in which regions it falls. Dates are kept
 * as day counts and split into QDate parts for the recurrence tests in OccursOn and
 * GetNextOccurrence. The region list and the display text are derived from stored strings, and are
 * brought up to date by the setters and, after a read, by TakeReadValues. One attribute table
 * drives both the archive and the property form.
 */
#include "tables/CalendarEvent.h"

#include <QDateTime>

#include <cmath>
#include <limits>

#include "model/tables/CalendarDates.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(CalendarEvent, VCObject, 1)

namespace {

// These names are written into the property form, so a changed spelling would make stored events
// read back as Registry, the fallback for an unknown name.
constexpr Kernel::EnumName kSourceNames[] = {
    {CalendarEvent::Registry, u"Registry"},
    {CalendarEvent::Document, u"Document"},
};

const QDate& Epoch()
{
    // Day zero of the OLE date format: 1 January 1900 is day 2.
    static const QDate epoch(1899, 12, 30);
    return epoch;
}

// Bounds the year-by-year searches, so a date that never comes round again ends in false.
constexpr int kLastYear = 9999;

// The parts a calendar reads from a date; -1 each for an invalid one.
struct DateParts
{
    int year = -1;
    int month = -1; // 1 to 12
    int day = -1;
    // Qt's numbering, 1 for Monday to 7 for Sunday; it is compared only with other Qt weekdays.
    int weekday = -1;
    // The same weekday once more in the month would fall after its end.
    bool IsLastOfMonth() const { return day + 7 > CalendarDates::GetDaysInMonth(year, month - 1); }
    // Counts from zero: the 1st to 7th give 0, the 8th to 14th give 1.
    int WeekOfMonth() const { return (day - 1) / 7; }
};

DateParts PartsOf(const COleDateTime& date)
{
    DateParts parts;
    const QDate d = CalendarEvent::ToQDate(date);
    if (!d.isValid())
        return parts;
    parts.year = d.year();
    parts.month = d.month();
    parts.day = d.day();
    parts.weekday = d.dayOfWeek();
    return parts;
}

QDateTime Now()
{
    return COleDateTime::GetCurrentDateTime().toLocalTime();
}

QDateTime AtMidnight(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

} // namespace

CalendarEvent::CalendarEvent() : m_date(MakeDate(Now().date())) {}

CalendarEvent::CalendarEvent(const CalendarEvent& other)
    : VCObject(), m_date(other.m_date), m_strText(other.m_strText), m_bYearly(other.m_bYearly),
      m_nLiteral(other.m_nLiteral), m_strCountryCodes(other.m_strCountryCodes), m_source(other.m_source)
{
}

CalendarEvent::~CalendarEvent() = default;

void CalendarEvent::CopyFrom(const CalendarEvent& other)
{
    m_date = other.m_date;
    m_strText = other.m_strText;
    m_bYearly = other.m_bYearly;
    m_nLiteral = other.m_nLiteral;
    m_strCountryCodes = other.m_strCountryCodes;
    m_source = other.m_source;
}

bool CalendarEvent::IsEqual(const CalendarEvent& other) const
{
    // Compares the stored fields only; the region list and the display text are derived and do not
    // count.
    return DatesEqual(m_date, other.m_date) && m_strText == other.m_strText && m_bYearly == other.m_bYearly &&
           m_nLiteral == other.m_nLiteral && m_strCountryCodes == other.m_strCountryCodes &&
           m_source == other.m_source;
}

void CalendarEvent::SetText(const CString& text)
{
    m_strText = text;
    // Drops the cached form, so that the next GetDisplayText builds it from the new text.
    m_strDisplayText.Empty();
}

const CString& CalendarEvent::GetDisplayText() const
{
    // An empty cache means not built yet. Only CR LF pairs become blanks; a lone line feed stays
    // in the text.
    if (m_strDisplayText.IsEmpty()) {
        m_strDisplayText = m_strText;
        m_strDisplayText.Replace(CString(u"\r\n"), CString(u" "));
    }
    return m_strDisplayText;
}

void CalendarEvent::SetCountryCodes(const CString& codes)
{
    m_strCountryCodes = codes;
    ParseCountryCodes();
}

void CalendarEvent::ParseCountryCodes()
{
    // Rebuilds the list from the comma-separated codes. "1033,,2057" gives 1033 and 2057; a piece
    // that does not start with a number, such as "x12", gives 0.
    m_regions.clear();
    for (const QString& piece : m_strCountryCodes.ToQString().split(QLatin1Char(','))) {
        if (piece.isEmpty())
            continue;
        // Leading digits only, as the installation's table was always read.
        int value = 0;
        int i = 0;
        const QString trimmed = piece.trimmed();
        bool negative = false;
        if (i < trimmed.size() && (trimmed[i] == QLatin1Char('-') || trimmed[i] == QLatin1Char('+')))
            negative = trimmed[i++] == QLatin1Char('-');
        for (; i < trimmed.size() && trimmed[i].isDigit() && trimmed[i].unicode() < 128; ++i)
            value = value > (std::numeric_limits<int>::max() - 9) / 10 ? value : value * 10 + (trimmed[i].unicode() - '0');
        m_regions.push_back(negative ? -value : value);
    }
}

bool CalendarEvent::AppliesToRegion(int code) const
{
    // An event without parsed regions belongs everywhere.
    if (m_regions.empty())
        return true;
    for (int region : m_regions)
        if (region == code)
            return true;
    return false;
}

bool CalendarEvent::EventOnDateInRegion(const COleDateTime& date, int code) const
{
    if (!m_strCountryCodes.IsEmpty() && !AppliesToRegion(code))
        return false;
    return OccursOn(date);
}

bool CalendarEvent::EventInRegion(int code) const
{
    return m_strCountryCodes.IsEmpty() || AppliesToRegion(code);
}

bool CalendarEvent::OccursOn(const COleDateTime& date) const
{
    // The tests run from the narrowest match to the widest: the very same date, then for yearly
    // events the same month, then either the day of month or the weekday rule. Years are not
    // compared, so a yearly event also falls in years before its own date.
    const DateParts e = PartsOf(m_date);
    const DateParts d = PartsOf(date);
    // An impossible date falls on no day.
    if (e.year < 0 || d.year < 0)
        return false;
    if (DatesEqual(m_date, date))
        return true;
    if (!m_bYearly || e.month != d.month)
        return false;
    // A non-zero literal repeats on the day of month, so a 29 February falls on no day of a common
    // year.
    if (m_nLiteral != 0)
        return e.day == d.day;
    if (e.weekday != d.weekday)
        return false;
    // The last-weekday rule comes before the week number because the two can differ. Monday 25 May
    // 2026 is the last Monday, in week 3 counted from zero; the last Monday of May 2027 is the
    // 31st, in week 4, and still matches.
    if (e.IsLastOfMonth())
        return d.IsLastOfMonth();
    return e.WeekOfMonth() == d.WeekOfMonth();
}

bool CalendarEvent::GetNextOccurrence(COleDateTime& next) const
{
    // Tries one candidate per year, starting from the event's own year, and takes the first that
    // has not passed. Candidates stand at midnight and are compared with the current moment, so
    // later in the day today's occurrence already counts as past.
    const DateParts e = PartsOf(m_date);
    // Also keeps the weekday loops below finite: an invalid date has weekday -1, which no valid
    // candidate could ever reach.
    if (e.year < 0)
        return false;
    const QDateTime now = Now();
    if (m_nLiteral != 0) {
        if (!m_bYearly) {
            if (AtMidnight(ToQDate(m_date)) <= now)
                return false;
            next = m_date;
            return true;
        }
        // Year by year; a 29 February waits for the next leap year.
        for (int year = e.year; year <= kLastYear; ++year) {
            const QDate candidate(year, e.month, e.day);
            if (candidate.isValid() && AtMidnight(candidate) >= now) {
                next = MakeDate(candidate);
                return true;
            }
        }
        return false;
    }
    const bool last = e.IsLastOfMonth();
    const int week = e.WeekOfMonth();
    for (int year = e.year; year <= kLastYear; ++year) {
        QDate candidate;
        if (last) {
            // Goes to the last day of the month and steps back at most six days to the weekday.
            candidate = QDate(year, e.month, 1).addMonths(1).addDays(-1);
            while (candidate.dayOfWeek() != e.weekday)
                candidate = candidate.addDays(-1);
            if (AtMidnight(candidate) < now)
                continue;
        } else {
            // Starts at the first day of the wanted week and steps forward at most six days: for
            // week 1 it starts on the 8th and lands between the 8th and the 14th.
            candidate = QDate(year, e.month, 1).addDays(7 * week);
            while (candidate.dayOfWeek() != e.weekday)
                candidate = candidate.addDays(1);
            if (AtMidnight(candidate) <= now)
                continue;
        }
        next = MakeDate(candidate);
        return true;
    }
    return false;
}

COleDateTime CalendarEvent::MakeDate(int year, int month, int day)
{
    return MakeDate(QDate(year, month, day));
}

COleDateTime CalendarEvent::MakeDate(const QDate& date)
{
    COleDateTime result;
    // An impossible date is marked by its status, which ToQDate and DatesEqual test before they
    // look at the day number.
    if (!date.isValid()) {
        result.SetStatus(COleDateTime::invalid);
        return result;
    }
    result.m_dt = double(Epoch().daysTo(date));
    return result;
}

QDate CalendarEvent::ToQDate(const COleDateTime& date)
{
    // The limits come before the conversion to an integer, which is undefined for a NaN or a
    // number out of range. Three million days is roughly eight thousand years either way.
    if (date.GetStatus() != COleDateTime::valid || !std::isfinite(date.m_dt) || std::fabs(date.m_dt) > 3.0e6)
        return QDate();
    // The whole days; before the epoch the fraction counts away from zero.
    const qint64 days = qint64(date.m_dt >= 0 ? std::floor(date.m_dt) : std::ceil(date.m_dt));
    return Epoch().addDays(days);
}

bool CalendarEvent::DatesEqual(const COleDateTime& a, const COleDateTime& b)
{
    // Dates that are not valid carry no day to compare: only their status.
    if (a.GetStatus() != COleDateTime::valid || b.GetStatus() != COleDateTime::valid)
        return a.GetStatus() == b.GetStatus();
    // The time of day counts too: 2.0 and 2.5 lie on the same day but are not equal.
    return a.m_dt == b.m_dt;
}

namespace {

// The date as its day number, always in the property form; a read takes
// a finite number as a valid date and leaves the date otherwise.
struct EventDate : Attr::PlainValue<COleDateTime>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, COleDateTime& value, const COleDateTime&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            node->SetValue(CString(key), CVariant(value.m_dt));
            return true;
        }
        // Starts from the present value, so a read that fails or gives no finite number changes
        // neither the day nor the status.
        double date = value.m_dt;
        if (Kernel::Props::ReadDouble(node, key, date, 0.0) && std::isfinite(date)) {
            value.m_dt = date;
            value.SetStatus(COleDateTime::valid);
        }
        return true;
    }
    void Serialize(CArchive& ar, COleDateTime& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    bool Equal(const COleDateTime& a, const COleDateTime& b) const { return CalendarEvent::DatesEqual(a, b); }
    COleDateTime Other(const COleDateTime&, int seed) const
    {
        return CalendarEvent::MakeDate(2031, 1 + seed % 12, 9);
    }
};

// A text; one that does not read leaves the text as it was.
struct EventText : Attr::CheckedText
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        Kernel::Props::Exchange(ex, key, value);
        return true;
    }
};

// Yearly or not: a bool property, a byte in the archive.
struct Yearly : Attr::PlainValue<bool>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        Kernel::Props::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, bool& value) const
    {
        // Goes through a byte to keep the archive's width independent of bool; when loading, any
        // non-zero byte means yearly.
        BYTE yearly = value ? 1 : 0;
        VCFF::Serialize(ar, yearly);
        value = yearly != 0;
    }
    bool Other(const bool& def, int) const { return !def; }
};

// An int property, a long in the archive.
struct Literal : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        Kernel::Props::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        // The archive holds a LONG, so the value passes through one in both directions.
        LONG literal = value;
        VCFF::Serialize(ar, literal);
        value = literal;
    }
    int Other(const int& def, int seed) const { return def + 2 + seed; }
};

// The source by name, left out for the table's own (a read without the
// key is one of the table's own); a long in the archive, any other number
// read as the table's own.
struct EventSource : Attr::PlainValue<CalendarEvent::Source>
{
    using Source = CalendarEvent::Source;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Source& value, const Source&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // The table's own source is the default on reading, so it is written only where the
            // node asks for all values.
            if (value != CalendarEvent::Registry || node->WritesAllValues())
                node->SetValue(CString(key), CVariant(Kernel::GetEnumName(kSourceNames, int(value))));
            return true;
        }
        CString source;
        Kernel::Props::ReadString(node, key, source);
        value = Source(Kernel::GetEnumFromName(kSourceNames, source, CalendarEvent::Registry));
        return true;
    }
    void Serialize(CArchive& ar, Source& value) const
    {
        LONG source = value;
        VCFF::Serialize(ar, source);
        value = source == CalendarEvent::Document ? CalendarEvent::Document : CalendarEvent::Registry;
    }
    Source Other(const Source& def, int) const
    {
        return def == CalendarEvent::Document ? CalendarEvent::Registry : CalendarEvent::Document;
    }
};

// A string kept in the archive's place before the source, always empty.
void Reserved(CArchive& ar, CalendarEvent&, int)
{
    CString reserved;
    // Runs when storing and when loading. Without this step the reader would take the reserved
    // string's bytes for the source and lose its place.
    VCFF::Serialize(ar, reserved);
}

} // namespace

// Schema 1: the date, the text, yearly, literal, a reserved empty string,
// the source; from 1 the country codes. The regions and the display text
// follow from the codes and the text.
const AttributeTable<CalendarEvent>& CalendarEvent::GetAttributeTable()
{
    using namespace Attr;
    using Self = CalendarEvent;
    // The order here is the order of the bytes in the archive, and the quoted names are the keys
    // of the property form, so changing either breaks the reading of stored events. The text is
    // kept under the key "Test". Country codes carry Stored(1) because schema 0 archives do not
    // have them.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CalendarEvent), nullptr, Field(&Self::m_date, u"DT", EventDate{}, COleDateTime(), Stored),
        Field(&Self::m_strText, u"Test", EventText{}, CString(), Stored),
        Field(&Self::m_bYearly, u"RecurYearly", Yearly{}, false, Stored),
        Field(&Self::m_nLiteral, u"Literal", Literal{}, 1, Stored), Step<Self>(u"Reserved", 0, &Reserved),
        Field(&Self::m_source, u"Source", EventSource{}, Registry, Stored),
        Field(&Self::m_strCountryCodes, u"CountryCodes", EventText{}, CString(), Stored).Stored(1));
    return table;
}

void CalendarEvent::TakeReadValues()
{
    // The read writes straight into the members and bypasses SetText and SetCountryCodes, so their
    // follow-up work is done here.
    m_strDisplayText.Empty();
    ParseCountryCodes();
}

void CalendarEvent::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // The schema found in the archive is passed on, so that fields newer than it are not read.
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading())
        TakeReadValues();
}

bool CalendarEvent::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading())
        TakeReadValues();
    return true;
}
