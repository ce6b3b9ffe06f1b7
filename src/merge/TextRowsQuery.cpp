/*
 * Filters and sorts the rows of a text source in memory. Apply checks the field indexes, copies
 * each row that Passes lets through, sorts the copies and fills result from them. Matches decides
 * one filter on one row and relies on those index checks.
 */
#include "merge/TextRowsQuery.h"

#include <algorithm>

#include <QString>
#include <QVariant>

#include "merge/CADOFilter.h"
#include "merge/CADOSort.h"
#include "platform/data/DataRowset.h"

namespace {

using Row = std::vector<QVariant>;

bool Matches(const Row& row, const CADOFilter& filter)
{
    const QString field = row[size_t(filter.m_nField)].toString();
    if (filter.m_nOperator == CADOFilter::IsBlank)
        return field.isEmpty();
    if (filter.m_nOperator == CADOFilter::IsNotBlank)
        return !field.isEmpty();
    // A null field passes only the negative tests.
    if (field.isEmpty())
        return filter.m_nOperator == CADOFilter::NotEqualTo || filter.m_nOperator == CADOFilter::DoesNotContain;
    const bool ignoreCase = filter.m_nIgnoreCase != 0;
    const QString subject = ignoreCase ? field.toUpper() : field;
    const QString value = ignoreCase ? filter.m_strValue.ToQString().toUpper() : filter.m_strValue.ToQString();
    // Numbers are compared as text too: 10 comes before 9, so a LessThan filter with 9 lets 10
    // through.
    const int order = subject.compare(value);
    switch (filter.m_nOperator) {
    case CADOFilter::EqualTo:
        return order == 0;
    case CADOFilter::NotEqualTo:
        return order != 0;
    case CADOFilter::LessThan:
        return order < 0;
    case CADOFilter::GreaterThan:
        return order > 0;
    case CADOFilter::LessThanOrEqual:
        return order <= 0;
    case CADOFilter::GreaterThanOrEqual:
        return order >= 0;
    case CADOFilter::Contains:
        return subject.contains(value);
    case CADOFilter::DoesNotContain:
        return !subject.contains(value);
    default:
        return false;
    }
}

// Terms joined by AND form groups, and the groups are joined by OR.
bool Passes(const Row& row, const std::vector<std::unique_ptr<CADOFilter>>& filters)
{
    if (filters.empty())
        return true;
    // With A AND B OR C and A false, group is false when C arrives; the OR starts a new group at
    // true and C alone decides. The first filter's conjunction is ignored.
    bool group = true;
    for (size_t i = 0; i < filters.size(); ++i) {
        const CADOFilter& filter = *filters[i];
        if (i > 0 && filter.m_nConjunction == CADOFilter::ConjunctionOr) {
            if (group)
                return true;
            group = true;
        }
        group = group && Matches(row, filter);
    }
    return group;
}

} // namespace

bool TextRowsQuery::Apply(DataRowset source, const std::vector<std::unique_ptr<CADOFilter>>& filters,
                          const std::vector<std::unique_ptr<CADOSort>>& sorts, DataRowset& result)
{
    const int columns = source.GetColumnCount();
    // Checked before result is touched, so on false it keeps its former rows.
    for (const auto& filter : filters)
        if (filter->m_nField < 0 || filter->m_nField >= columns)
            return false;
    for (const auto& sort : sorts)
        if (sort->m_nField < 0 || sort->m_nField >= columns)
            return false;
    std::vector<Row> rows;
    // MoveTo turning false ends the loop.
    for (int r = 0; source.MoveTo(r); ++r) {
        Row row;
        for (int c = 0; c < columns; ++c)
            row.push_back(source.GetValue(c));
        if (Passes(row, filters))
            rows.push_back(std::move(row));
    }
    // The first key that differs decides. Empty text compares lowest, so it comes first when
    // ascending and last when descending. Rows equal in all keys give false both ways, which
    // std::stable_sort needs and which keeps their source order.
    std::stable_sort(rows.begin(), rows.end(), [&sorts](const Row& a, const Row& b) {
        for (const auto& sort : sorts) {
            const int order = a[size_t(sort->m_nField)].toString().compare(b[size_t(sort->m_nField)].toString());
            if (order != 0)
                return sort->m_nAscending ? order < 0 : order > 0;
        }
        return false;
    });
    result.Clear();
    result.SetTable(source.GetTable());
    // Column order stays that of source, so the same field indexes fit the result as well.
    for (int c = 0; c < columns; ++c)
        result.AddColumn(source.GetColumnName(c), QMetaType::fromType<QString>());
    for (Row& row : rows)
        result.AddRow(std::move(row));
    return true;
}
