/*
 * Fills the cells a grown target range adds to a source block, or clears those a smaller one
 * leaves out. FillTo takes each column, or each row when the growth is sideways, as one list of
 * texts, has Extend make the new texts, and writes them outward from the block. Extend tries four
 * series readers in a fixed order and takes the first that succeeds; when none does, it repeats
 * the given texts. The results run from the cell nearest the block outward, in both directions,
 * and FillTo relies on that order.
 */
#include "platform/table/CAutoFill.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"
#include "platform/table/CTableFormatter.h"

namespace Table {

namespace {

// The day and month names the series know, short and long.
const QStringList& NameLists(int which)
{
    // Each short list stands before its long one and the first full match wins, so a lone "May"
    // goes on as "Jun", while "May", "June" fails the short list and goes on as "July".
    static const QStringList lists[4] = {
        {u"Mon"_qs, u"Tue"_qs, u"Wed"_qs, u"Thu"_qs, u"Fri"_qs, u"Sat"_qs, u"Sun"_qs},
        {u"Monday"_qs, u"Tuesday"_qs, u"Wednesday"_qs, u"Thursday"_qs, u"Friday"_qs, u"Saturday"_qs, u"Sunday"_qs},
        {u"Jan"_qs, u"Feb"_qs, u"Mar"_qs, u"Apr"_qs, u"May"_qs, u"Jun"_qs, u"Jul"_qs, u"Aug"_qs, u"Sep"_qs,
         u"Oct"_qs, u"Nov"_qs, u"Dec"_qs},
        {u"January"_qs, u"February"_qs, u"March"_qs, u"April"_qs, u"May"_qs, u"June"_qs, u"July"_qs, u"August"_qs,
         u"September"_qs, u"October"_qs, u"November"_qs, u"December"_qs},
    };
    return lists[which];
}

// Written as the first given name is: all capitals, all small or as listed.
QString InCaseOf(const QString& name, const QString& model)
{
    if (model == model.toUpper() && model != model.toLower())
        return name.toUpper();
    if (model == model.toLower())
        return name.toLower();
    return name;
}

// The step between the last two, or 1 for one value.
template <typename T> T StepOf(const std::vector<T>& values)
{
    // Only the last two values count: 1, 2, 4 gives a step of 2, also when the series runs
    // backwards.
    return values.size() < 2 ? T(1) : values.back() - values[values.size() - 2];
}

// Day and month names run round their list, so the step is taken modulo its length n. "Fri", "Mon"
// stand at 4 and 0: (-4 % 7 + 7) % 7 gives 3, and the next name is "Thu".
std::optional<std::vector<QString>> NameSeries(const std::vector<QString>& given, int count, bool backwards)
{
    for (int which = 0; which < 4; ++which) {
        const QStringList& names = NameLists(which);
        std::vector<int> at;
        for (const QString& text : given) {
            int index = -1;
            for (int i = 0; i < names.size() && index < 0; ++i)
                if (names[i].compare(text.trimmed(), Qt::CaseInsensitive) == 0)
                    index = i;
            if (index < 0)
                break;
            at.push_back(index);
        }
        if (at.size() != given.size())
            continue;
        const int n = int(names.size());
        const int step = at.size() < 2 ? 1 : ((at.back() - at[at.size() - 2]) % n + n) % n;
        std::vector<QString> out;
        int current = backwards ? at.front() : at.back();
        for (int i = 0; i < count; ++i) {
            current = ((current + (backwards ? -step : step)) % n + n) % n;
            out.push_back(InCaseOf(names[current], given.front().trimmed()));
        }
        return out;
    }
    return std::nullopt;
}

std::optional<std::vector<QString>> NumberSeries(const std::vector<QString>& given, int count, bool backwards)
{
    std::vector<double> values;
    for (const QString& text : given) {
        double value = 0;
        if (!CTableFormatter::ParseInput(CString(text), value))
            return std::nullopt;
        values.push_back(value);
    }
    const double step = StepOf(values);
    // As many places as the given numbers show, no more.
    int places = 0;
    for (double value : values)
        places = std::max(places, CTableFormatter::GetAutoDecimalPlaces(value, 10));
    places = std::max(places, CTableFormatter::GetAutoDecimalPlaces(step, 10));
    std::vector<QString> out;
    const double start = backwards ? values.front() : values.back();
    for (int i = 1; i <= count; ++i) {
        // From the start each time: no error piles up along the series.
        const double current = start + (backwards ? -step : step) * i;
        out.push_back(CTableFormatter::Format(current, 0, places, false, 1).ToQString());
    }
    return out;
}

// All texts must parse in one and the same format, which also writes the results. Days are counted
// as Julian day numbers, so a step crosses month ends: 2024-01-31 goes on as 2024-02-01. A day
// count that gives no valid QDate ends the attempt.
std::optional<std::vector<QString>> DateSeries(const std::vector<QString>& given, int count, bool backwards)
{
    const QString formats[] = {u"yyyy-MM-dd"_qs, QLocale().dateFormat(QLocale::ShortFormat), u"d/M/yyyy"_qs};
    for (const QString& format : formats) {
        std::vector<long long> days;
        for (const QString& text : given) {
            const QDate date = QDate::fromString(text.trimmed(), format);
            if (!date.isValid())
                break;
            days.push_back(date.toJulianDay());
        }
        if (days.size() != given.size())
            continue;
        const long long step = StepOf(days);
        std::vector<QString> out;
        long long current = backwards ? days.front() : days.back();
        for (int i = 0; i < count; ++i) {
            current += backwards ? -step : step;
            const QDate date = QDate::fromJulianDay(current);
            if (!date.isValid())
                return std::nullopt;
            out.push_back(date.toString(format));
        }
        return out;
    }
    return std::nullopt;
}

// The text is split into a stem and up to nine final digits, and the stems must all be the same.
// The stem has to end in a non-digit, so a bare number or a longer run of digits is not matched.
// "Row 08", "Row 09" gives step 1, width 2 and then "Row 10".
std::optional<std::vector<QString>> TrailingNumberSeries(const std::vector<QString>& given, int count, bool backwards)
{
    static const QRegularExpression trailing(u"^(.*\\D)(\\d{1,9})$"_qs);
    QString stem;
    std::vector<long long> numbers;
    int width = 0;
    for (const QString& text : given) {
        const QRegularExpressionMatch match = trailing.match(text);
        if (!match.hasMatch() || (!numbers.empty() && match.captured(1) != stem))
            return std::nullopt;
        stem = match.captured(1);
        numbers.push_back(match.captured(2).toLongLong());
        width = int(match.captured(2).size());
    }
    const long long step = StepOf(numbers);
    std::vector<QString> out;
    long long current = backwards ? numbers.front() : numbers.back();
    for (int i = 0; i < count; ++i) {
        current += backwards ? -step : step;
        // Leading zeros kept as typed; below zero the number stays at 0.
        out.push_back(stem + QString::number(std::max(current, 0LL)).rightJustified(width, u'0'));
    }
    return out;
}

} // namespace

std::vector<QString> CAutoFill::Extend(const std::vector<QString>& given, int count, bool series, bool backwards)
{
    std::vector<QString> out;
    // An empty list would leave the code below with no first value and a modulo by zero.
    if (given.empty() || count <= 0)
        return out;
    const bool allEmpty = std::all_of(given.begin(), given.end(), [](const QString& s) { return s.isEmpty(); });
    if (series && !allEmpty) {
        // The order matters: the last reader would also take 2024-01-31 as stem "2024-01-" and
        // number 31, and go on with 2024-01-32, so dates are tried before it.
        for (auto kind : {NumberSeries, DateSeries, NameSeries, TrailingNumberSeries})
            if (auto found = kind(given, count, backwards))
                return *found;
    }
    // A copy: the given values over and over.
    const int n = int(given.size());
    // Backwards starts from the last value, so the pattern joins on before the first: A, B gives
    // B, A, B going outward.
    for (int i = 0; i < count; ++i)
        out.push_back(backwards ? given[size_t(((n - 1 - i) % n + n) % n)] : given[size_t(i % n)]);
    return out;
}

CRange CAutoFill::GetAffectedRange(const CRange& source, const CRange& target) const
{
    // The box round both ranges, X2 and Y2 exclusive, so the source itself is included.
    CRange affected(std::min(source.GetX1(), target.GetX1()), std::min(source.GetY1(), target.GetY1()),
                    std::max(source.GetX2(), target.GetX2()), std::max(source.GetY2(), target.GetY2()));
    affected.Clip(m_table.GetCellRange());
    return affected;
}

void CAutoFill::FillTo(const CRange& sourceIn, const CRange& targetIn, bool series)
{
    CRange source = sourceIn, target = targetIn;
    source.Clip(m_table.GetCellRange());
    target.Clip(m_table.GetCellRange());
    if (source.IsEmpty())
        return;
    // Smaller: the cells left out are cleared.
    if (source.Contains(target)) {
        for (int y = source.GetY1(); y < source.GetY2(); ++y)
            for (int x = source.GetX1(); x < source.GetX2(); ++x)
                if (!target.Contains(x, y))
                    m_table.GetCell(x, y)->SetText(CString());
        return;
    }
    // A formula cell hands over its formula, not its shown value, so that SetText can make a
    // formula of it again.
    const auto textOf = [&](int x, int y) {
        const CCell* cell = m_table.GetCell(x, y);
        return cell->ContainsExpression() ? cell->GetFormula().ToQString() : cell->GetText().ToQString();
    };
    // Growth in rows is dealt with first; columns are extended only when the rows do not grow.
    const bool down = target.GetY2() > source.GetY2(), up = target.GetY1() < source.GetY1();
    const bool right = target.GetX2() > source.GetX2(), left = target.GetX1() < source.GetX1();
    if (down || up) {
        for (int x = source.GetX1(); x < source.GetX2(); ++x) {
            std::vector<QString> given;
            for (int y = source.GetY1(); y < source.GetY2(); ++y)
                given.push_back(textOf(x, y));
            const int count = up ? source.GetY1() - target.GetY1() : target.GetY2() - source.GetY2();
            const std::vector<QString> made = Extend(given, count, series, up);
            for (int i = 0; i < count; ++i) {
                // Going up, item 0 lands just above the block and later items farther up, the
                // order Extend returns.
                const int y = up ? source.GetY1() - 1 - i : source.GetY2() + i;
                CCell* cell = m_table.GetCell(x, y);
                // The format comes from the block's edge cell nearest the new ones, for all of
                // them, though the values may alternate.
                cell->Paste(m_table.GetCell(x, up ? source.GetY1() : source.GetY2() - 1), CCell::PasteFormat);
                cell->SetText(CString(made[size_t(i)]));
            }
        }
    } else if (right || left) {
        for (int y = source.GetY1(); y < source.GetY2(); ++y) {
            std::vector<QString> given;
            for (int x = source.GetX1(); x < source.GetX2(); ++x)
                given.push_back(textOf(x, y));
            const int count = left ? source.GetX1() - target.GetX1() : target.GetX2() - source.GetX2();
            const std::vector<QString> made = Extend(given, count, series, left);
            for (int i = 0; i < count; ++i) {
                // The same outward order sideways: with the block in columns 2 to 3 (X2 is 4),
                // item 0 goes to column 1 or 4.
                const int x = left ? source.GetX1() - 1 - i : source.GetX2() + i;
                CCell* cell = m_table.GetCell(x, y);
                cell->Paste(m_table.GetCell(left ? source.GetX1() : source.GetX2() - 1, y), CCell::PasteFormat);
                cell->SetText(CString(made[size_t(i)]));
            }
        }
    }
}

} // namespace Table
