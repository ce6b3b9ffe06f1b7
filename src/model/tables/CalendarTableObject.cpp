/*
 * Presents a month as a table object: it keeps the calendar's settings, hands the work on the grid
 * to a builder and maps days to cells and back. Settings come from the constructor, a copy, an
 * archive or properties. GetBuilder turns the current type into a builder through one factory
 * shared by all calendars; Build, Restructure, WriteText and their like pass through it and do
 * nothing while there is none. CreateContent shows the order of steps for a new calendar. Both
 * readers keep month and start day in range, and the day and cell mappings count days from 0.
 */
#include "model/tables/CalendarTableObject.h"

#include <QDate>

#include "model/IDornelDoc.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ToolClasses.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarAutoFormat.h"
#include "model/tables/CalendarDates.h"
#include "model/tables/ICalendarBuilder.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsFlat.h"

IMPLEMENT_SERIAL(CalendarTableObject, TableObject, VERSIONABLE_SCHEMA | 8)
TESSARY_KIND_CAPABILITIES(CalendarTableObject, .ExportPrefixId = 3220);
TESSARY_VISIT_ACCEPT(CalendarTableObject)

namespace {

constexpr UINT kTypeName = 3851;
constexpr int kStyleNameTranslation = 12;
// The region the events fall back on, also the locale of a new calendar.
constexpr DWORD kDefaultLcid = 2057;
// Older schemas kept six formats under the keys 0 to 5.
constexpr int kOlderFormatCount = 6;
constexpr int kRightSide = 3;

CalendarTableObject::BuilderFactory g_builderFactory = nullptr;

// A value written whatever its default (the writer leaves out only its
// default, so it is handed one the value cannot equal).
void WriteAlways(IClassProperty* node, const char16_t* key, int value)
{
    // Zero is handed 1 as its default and other values 0, so the two differ in either case.
    Kernel::Props::WriteInt(node, key, value, value == 0 ? 1 : 0);
}

} // namespace

void CalendarTableObject::SetBuilderFactory(BuilderFactory factory)
{
    g_builderFactory = factory;
}

CalendarTableObject::CalendarTableObject()
{
    const QDate today = QDate::currentDate();
    // QDate counts months from 1, the calendar from 0.
    m_nMonth = today.month() - 1;
    m_nYear = today.year();
    m_nLcid = kDefaultLcid;
}

CalendarTableObject::CalendarTableObject(const CalendarTableObject& other)
    : IPropHandler(), TableObject(other)
{
    // The builder is not copied: it is made for one object, and GetBuilder makes the copy its own
    // when first needed.
    CopyCalendarSettings(other);
}

CalendarTableObject::~CalendarTableObject() = default;

void CalendarTableObject::CopyCalendarSettings(const CalendarTableObject& other)
{
    m_nLcid = other.m_nLcid;
    m_bPublicHolidays = other.m_bPublicHolidays;
    m_bPersonalEvents = other.m_bPersonalEvents;
    m_bLimitToFiveWeeks = other.m_bLimitToFiveWeeks;
    m_nCalendarType = other.m_nCalendarType;
    m_nYear = other.m_nYear;
    m_nMonth = other.m_nMonth;
    m_nStartDay = other.m_nStartDay;
    m_nDayLen = other.m_nDayLen;
    m_bRoomForText = other.m_bRoomForText;
    m_bShowMonthName = other.m_bShowMonthName;
    m_bShowYear = other.m_bShowYear;
    m_bShowOrdinals = other.m_bShowOrdinals;
    m_strAutoFormat = other.m_strAutoFormat;
}

ICalendarBuilder* CalendarTableObject::GetBuilder()
{
    // Without a factory, or with a type outside the known range, the present builder stays, which
    // may be null; callers therefore test the result.
    if (!g_builderFactory || m_nCalendarType < 0 || m_nCalendarType >= kTypeCount)
        return m_builder.get();
    // The multi-column builders differ by their group count: always new.
    if (m_builder && m_nCalendarType <= SingleColumn && m_builder->GetCalendarType() == m_nCalendarType)
        return m_builder.get();
    // The old builder is destroyed before the factory makes the next, so a pointer from an earlier
    // GetBuilder call must not be kept across another.
    m_builder.reset();
    m_builder = g_builderFactory(*this, m_nCalendarType);
    return m_builder.get();
}

void CalendarTableObject::Build(IDornelDoc* document)
{
    if (ICalendarBuilder* builder = GetBuilder())
        builder->Build(document);
}

void CalendarTableObject::Restructure(bool resetColumnWidths)
{
    if (ICalendarBuilder* builder = GetBuilder())
        builder->Restructure(resetColumnWidths);
}

void CalendarTableObject::ApplyDesignations()
{
    if (ICalendarBuilder* builder = GetBuilder())
        builder->ApplyDesignations();
}

void CalendarTableObject::WriteText(bool fitSizes)
{
    ICalendarBuilder* builder = GetBuilder();
    if (!builder)
        return;
    builder->WriteText();
    if (fitSizes)
        builder->FitText();
}

void CalendarTableObject::WriteEvents()
{
    if (ICalendarBuilder* builder = GetBuilder())
        builder->WriteEvents(m_bPublicHolidays, m_bPersonalEvents, int(m_nLcid));
}

void CalendarTableObject::ApplyTableFormat(const Table::TableFormat* format, bool reapply)
{
    // Null with reapply means the format the table has now; null without it leaves the table as it
    // is.
    if (!format && reapply)
        format = GetTableFormat();
    if (!format)
        return;
    if (ICalendarBuilder* builder = GetBuilder())
        builder->ApplyTableFormat(format, reapply);
}

void CalendarTableObject::CreateContent(IDornelDoc* document)
{
    // The order matters: structure, designations and format come first, the object's size is then
    // taken from the resulting table box, and the text is written and fitted after that size is
    // set.
    Build(document);
    Restructure(true);
    ApplyDesignations();
    SetTableFormat(GetTableFormat(), true);
    const CRect box = GetTable()->GetBBox();
    SetSize(CSize(box.Width(), box.Height()));
    WriteText(true);
    Recompose();
}

bool CalendarTableObject::HasTitleRow() const
{
    const CTableProxy* table = GetTable();
    if (!table || table->IsEmpty())
        return false;
    int end = 0;
    // The answer is read off the grid rather than the name and year settings, so it follows the
    // table as built: cell 0, 0 is asked about the break on its right side.
    return table->GetBreakEnd(end, 0, 0, kRightSide);
}

bool CalendarTableObject::GetCellOfDay(int day, int& column, int& row) const
{
    // t shifts rows down past a title, and f is the offset of the 1st within its week. December
    // 2024 from Monday has f = 6, so day 30 gives q = 5 and r = 1: column 1, row 6 + t with days
    // on top. Limited to five weeks, the sixth week folds into the first, row 1 + t, in front of
    // the 1st.
    const int t = HasTitleRow() ? 1 : 0;
    const int f = CalendarDates::GetFirstWeekday(m_nYear, m_nMonth, m_nStartDay);
    const int q = (day + f) / 7;
    const int r = (day + f) % 7;
    const bool folded = m_bLimitToFiveWeeks && q == 5;
    switch (m_nCalendarType) {
    case SquareDaysTop:
        column = r;
        row = folded ? 1 + t : q + 1 + t;
        return true;
    case SquareDaysLeft:
        column = folded ? 1 : q + 1;
        row = r + t;
        return true;
    case SingleColumn:
        column = 2;
        row = day + t;
        return true;
    case TwoColumns:
    case ThreeColumns:
    case FourColumns: {
        // Rows per group are 31 days shared out and rounded up: 16, 11 or 8. Each group is four
        // columns wide with its day at offset 2, so day 20 in two columns gives 20 / 16 = 1,
        // column 6, row 4 + t.
        const int k = m_nCalendarType == TwoColumns ? 16 : m_nCalendarType == ThreeColumns ? 11 : 8;
        column = (day / k) * 4 + 2;
        row = day % k + t;
        return true;
    }
    default:
        return false;
    }
}

bool CalendarTableObject::GetDayOfCell(int column, int row, int& day) const
{
    const int t = HasTitleRow() ? 1 : 0;
    const int f = CalendarDates::GetFirstWeekday(m_nYear, m_nMonth, m_nStartDay);
    const int n = CalendarDates::GetDaysInMonth(m_nYear, m_nMonth);
    // Takes a day counted straight from the cell. When it lies outside the month and weeks are
    // limited, the cell may hold a folded day: for December 2024 from Monday, column 1, row 1
    // without a title gives -5, and -5 + 7 * 5 = 30.
    auto inSquare = [&](int d) {
        if (d >= 0 && d < n) {
            day = d;
            return true;
        }
        if (!m_bLimitToFiveWeeks)
            return false;
        const int weeks = CalendarDates::GetWeekCount(m_nYear, m_nMonth, m_nStartDay, true, 7);
        const int folded = d + 7 * weeks;
        if (folded < 0 || folded >= n)
            return false;
        day = folded;
        return true;
    };
    switch (m_nCalendarType) {
    case SquareDaysTop:
        return inSquare((row - t - 1) * 7 + column - f);
    case SquareDaysLeft:
        return inSquare((column - 1) * 7 + (row - t) - f);
    case SingleColumn:
        if (column != 2)
            return false;
        day = row - t;
        return true;
    case TwoColumns:
    case ThreeColumns:
    case FourColumns: {
        // Relies on TwoColumns, ThreeColumns and FourColumns being consecutive. The group sizes
        // must match those in GetCellOfDay, or the two mappings no longer agree.
        const int groups = m_nCalendarType - TwoColumns + 2;
        const int k = groups == 2 ? 16 : groups == 3 ? 11 : 8;
        if (column % 4 != 2 || column / 4 >= groups)
            return false;
        day = row - t + (column / 4) * k;
        return true;
    }
    default:
        return false;
    }
}

CSize CalendarTableObject::GetDefaultSize() const
{
    const VCRect box = const_cast<CalendarTableObject*>(this)->GetBBox(true);
    if (!box.IsRectEmpty())
        return CSize(box.Width(), box.Height());
    switch (m_nCalendarType) {
    case SingleColumn:
        return CSize(216000, 720000);
    case TwoColumns:
        return CSize(504000, 360000);
    case ThreeColumns:
        return CSize(504000, 216000);
    case FourColumns:
        return CSize(504000, 144000);
    default:
        return CSize(216000, 180000);
    }
}

CString CalendarTableObject::GetTypeName() const
{
    return LoadResString(kTypeName);
}

const CRuntimeClass* CalendarTableObject::GetEditToolClass() const
{
    return ToolClasses::Find("CalendarEditTool");
}

void CalendarTableObject::CopyFrom(const DrawObject* other)
{
    TableObject::CopyFrom(other);
    // Another kind of object hands over only its base part; the calendar settings then stay.
    if (auto* calendar = dynamic_cast<const CalendarTableObject*>(other))
        CopyCalendarSettings(*calendar);
}

DrawObject* CalendarTableObject::Clone() const
{
    return new CalendarTableObject(*this);
}

void CalendarTableObject::SerializeAutoFormats(CArchive& ar, int schema)
{
    // Schemas 0 and 1 hold no formats, 2 and 3 hold six without a count, and later ones a count
    // followed by pairs of key and object. A load clears the map first, so formats from an earlier
    // state do not remain.
    if (ar.IsStoring()) {
        ar << int(m_autoFormats.size());
        for (const auto& [key, format] : m_autoFormats) {
            int stored = key;
            VCFF::SerializeAsDWord(ar, stored);
            ar.WriteObject(format.get());
        }
        return;
    }
    m_autoFormats.clear();
    if (schema == 2 || schema == 3) {
        for (int key = 0; key < kOlderFormatCount; ++key) {
            auto format = std::make_unique<CalendarAutoFormat>();
            // The four objects are read in archive order. The setters copy them, so these
            // originals are freed at the end of each pass.
            std::unique_ptr<CObject> fill(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CFill)));
            std::unique_ptr<CObject> trans(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CFill)));
            std::unique_ptr<CObject> glyphs(ar.ReadNewObject(RUNTIME_CLASS(Story::CGlyphAttsFlat)));
            std::unique_ptr<CObject> paras(ar.ReadNewObject(RUNTIME_CLASS(Story::CParaAttsFlat)));
            format->SetFill(static_cast<VorelGDI::CFill*>(fill.get()));
            format->SetTrans(static_cast<VorelGDI::CFill*>(trans.get()));
            format->SetGlyphAtts(static_cast<Story::CGlyphAttsFlat*>(glyphs.get()));
            format->SetParaAtts(static_cast<Story::CParaAttsFlat*>(paras.get()));
            m_autoFormats[key] = std::move(format);
        }
        // Schema 3 puts its six alignments after the last format, so they need a second pass over
        // the entries already made.
        if (schema == 3)
            for (int key = 0; key < kOlderFormatCount; ++key) {
                int align = 1;
                VCFF::SerializeAsDWord(ar, align);
                m_autoFormats[key]->SetStoredVAlign(&align);
            }
        return;
    }
    if (schema < 4)
        return;
    int count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < count; ++i) {
        int key = 0;
        VCFF::SerializeAsDWord(ar, key);
        std::unique_ptr<CalendarAutoFormat> format(
            static_cast<CalendarAutoFormat*>(ar.ReadNewObject(RUNTIME_CLASS(CalendarAutoFormat))));
        // A null object uses up its key but gets no entry. A repeated key replaces the earlier
        // format.
        if (format)
            m_autoFormats[key] = std::move(format);
    }
}

void CalendarTableObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    TableObject::Serialize(ar);
    // Values go through locals that start from the members. On a load, a field the schema lacks
    // keeps its present setting, and a month or start day out of range throws before these members
    // change. The order below is the archive layout: a new field belongs at the end, behind its
    // own schema number.
    int month = m_nMonth, year = m_nYear, startDay = m_nStartDay, dayLen = m_nDayLen;
    bool room = m_bRoomForText, monthName = m_bShowMonthName;
    CString autoFormat = m_strAutoFormat;
    int type = m_nCalendarType;
    bool ordinals = m_bShowOrdinals, showYear = m_bShowYear, holidays = m_bPublicHolidays,
         personal = m_bPersonalEvents, limit = m_bLimitToFiveWeeks;
    int lcid = int(m_nLcid);
    VCFF::SerializeAsDWord(ar, month);
    VCFF::SerializeAsDWord(ar, year);
    VCFF::SerializeAsDWord(ar, startDay);
    VCFF::SerializeAsDWord(ar, dayLen);
    VCFF::SerializeAsBool(ar, room);
    VCFF::SerializeAsBool(ar, monthName);
    VCFF::Serialize(ar, autoFormat);
    if (schema >= 1) {
        VCFF::SerializeAsDWord(ar, type);
        VCFF::SerializeAsBool(ar, ordinals);
    }
    SerializeAutoFormats(ar, schema);
    if (schema >= 5)
        VCFF::SerializeAsBool(ar, showYear);
    if (schema >= 6) {
        VCFF::SerializeAsBool(ar, holidays);
        VCFF::SerializeAsBool(ar, personal);
    }
    if (schema >= 7)
        VCFF::SerializeAsBool(ar, limit);
    if (schema >= 8)
        VCFF::SerializeAsDWord(ar, lcid);
    // Translation comes after the name has passed the archive, so storing writes the name as held.
    VCTranslate::Translate(autoFormat, kStyleNameTranslation);
    if (ar.IsStoring())
        return;
    // Months and weekdays index the name and day tables.
    if (month < 0 || month >= CalendarDates::kMonthCount || startDay < 0 ||
        startDay >= CalendarDates::kWeekdayCount)
        throw CArchiveException(CArchiveException::badIndex);
    m_nMonth = month;
    m_nYear = year;
    m_nStartDay = startDay;
    m_nDayLen = dayLen;
    m_bRoomForText = room;
    m_bShowMonthName = monthName;
    m_strAutoFormat = autoFormat;
    m_nCalendarType = type;
    m_bShowOrdinals = ordinals;
    m_bShowYear = showYear;
    m_bPublicHolidays = holidays;
    m_bPersonalEvents = personal;
    m_bLimitToFiveWeeks = limit;
    m_nLcid = DWORD(lcid);
    // Comes last because the builder is chosen by the type just loaded.
    ApplyDesignations();
}

void CalendarTableObject::WriteAutoFormatsProperty(IClassProperty* node, bool all)
{
    // With all set, an empty map still writes its node, and ReadAutoFormatsProperty clears the map
    // when it finds one.
    if (m_autoFormats.empty() && !all)
        return;
    IClassProperty* formats = node->AddChild(CString(u"AutoFormats"));
    for (const auto& [key, format] : m_autoFormats) {
        // Entries can be null after a format failed to read; they are not written.
        if (!format)
            continue;
        IClassProperty* item = formats->AddChild(CString(u"_item"));
        Kernel::Props::WriteInt(item->AddChild(CString(u"_first")), u"_value", key, key == 0 ? 1 : 0);
        format->GetProperties(item->AddChild(CString(u"_second")));
    }
}

void CalendarTableObject::ReadAutoFormatsProperty(IClassProperty* node)
{
    IClassProperty* formats = node->FindChild(CString(u"AutoFormats"));
    // Without the node the formats held so far stay.
    if (!formats)
        return;
    m_autoFormats.clear();
    QVector<IClassProperty*> items;
    formats->GetChildren(u"_item", items);
    for (IClassProperty* item : items) {
        IClassProperty* first = item->FindChild(CString(u"_first"));
        CVariant stored;
        int key = 0;
        // The value is looked up first because ReadInt is given 0 as its default, and 0 is a real
        // key: an item without a key must not pass for it.
        if (!first || !first->GetValue(u"_value", stored) ||
            !Kernel::Props::ReadInt(first, u"_value", key, 0))
            continue;
        // The first item with a key wins, even when its format could not be read, since its null
        // entry counts too.
        if (m_autoFormats.count(key))
            continue;
        std::unique_ptr<CalendarAutoFormat> format;
        if (IClassProperty* second = item->FindChild(CString(u"_second"))) {
            format = std::make_unique<CalendarAutoFormat>();
            if (!format->SetProperties(second))
                format.reset();
        }
        m_autoFormats[key] = std::move(format);
    }
}

bool CalendarTableObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!TableObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    const bool storing = ex.IsStoring();
    if (storing) {
        WriteAlways(node, u"Month", m_nMonth);
        WriteAlways(node, u"Year", m_nYear);
        Kernel::Props::Exchange(ex, u"StartDay", m_nStartDay, 0);
    } else {
        // Out of range a month or start day keeps what it had.
        int month = m_nMonth, startDay = m_nStartDay;
        Kernel::Props::Exchange(ex, u"Month", month, 0);
        Kernel::Props::Exchange(ex, u"StartDay", startDay, 0);
        if (month >= 0 && month < CalendarDates::kMonthCount)
            m_nMonth = month;
        if (startDay >= 0 && startDay < CalendarDates::kWeekdayCount)
            m_nStartDay = startDay;
        Kernel::Props::Exchange(ex, u"Year", m_nYear, 0);
    }
    Kernel::Props::Exchange(ex, u"DayLen", m_nDayLen, 1);
    Kernel::Props::Exchange(ex, u"RoomForText", m_bRoomForText, true);
    Kernel::Props::Exchange(ex, u"ShowMonthName", m_bShowMonthName, true);
    Kernel::Props::Exchange(ex, u"CalendarType", m_nCalendarType, 0);
    Kernel::Props::Exchange(ex, u"ShowOrdinals", m_bShowOrdinals, false);
    if (storing)
        WriteAutoFormatsProperty(node, node->WritesAllValues());
    else
        ReadAutoFormatsProperty(node);
    Kernel::Props::Exchange(ex, u"ShowYear", m_bShowYear, true);
    Kernel::Props::Exchange(ex, u"PublicHolidays", m_bPublicHolidays, false);
    Kernel::Props::Exchange(ex, u"PersonalEvents", m_bPersonalEvents, false);
    Kernel::Props::Exchange(ex, u"LimitToFiveWeeks", m_bLimitToFiveWeeks, false);
    if (storing) {
        // Zero gets 1 as its default here too, so a region of 0 is still written.
        Kernel::Props::WriteULong(node, u"Lcid", m_nLcid, m_nLcid == 0 ? 1 : 0);
        return true;
    }
    Kernel::Props::Exchange(ex, u"Lcid", m_nLcid, DWORD(0));
    CVariant named;
    // Storing has returned above, so the name is read but not written here. GetValue tells whether
    // the node has one at all; designations are applied only then, with the settings above already
    // loaded.
    if (node->GetValue(u"AutoFormat", named) && Kernel::Props::Exchange(ex, u"AutoFormat", m_strAutoFormat))
        ApplyDesignations();
    VCTranslate::Translate(m_strAutoFormat, kStyleNameTranslation);
    return true;
}
