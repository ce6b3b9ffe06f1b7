/*
 * Turns a table name, filters and sort keys into rows with a current position, either by a query
 * sent to the database's session or by filtering rows held in memory. Open settles the table,
 * reads its columns, builds the clause texts and bound values from them, and ends in Requery, as
 * OpenRows does after copying its rows. Requery sends the texts as last built, so with a session a
 * change to filters or keys needs BuildQuery first, while rows in memory are filtered from the
 * lists directly. A failed open or query leaves the recordset closed, with a state for
 * GetErrorText.
 */
#include "merge/CADORecordset.h"

#include <QDateTime>
#include <QLocale>

#include "commands/DialogByName.h"
#include "merge/CADODatabase.h"
#include "merge/CADOFilter.h"
#include "merge/CADOSort.h"
#include "merge/IMergeTableChooser.h"
#include "merge/TextRowsQuery.h"
#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/data/DataSession.h"

IMPLEMENT_SERIAL(CADORecordset, VCObject, 10 | VERSIONABLE_SCHEMA)

namespace {

constexpr UINT IDS_BINARY_DATA = 1322;
constexpr UINT IDS_RECORDSET_OPEN_FAILED = 4831;
constexpr UINT IDS_RECORDSET_NO_TABLES = 4832;
constexpr UINT IDS_RECORDSET_NO_TABLES_OR_VIEWS = 4833;
constexpr long kResultFailed = long(0x80004005);

bool IsDateType(unsigned type)
{
    return type == 7 || (type >= 133 && type <= 135);
}

bool IsIntegerType(unsigned type)
{
    return type == 2 || type == 3 || (type >= 16 && type <= 21);
}

// A number as typed, in the C form or the user's own.
bool ReadNumber(const QString& text, bool integer, QVariant& result)
{
    const QString trimmed = text.trimmed();
    // The C form is tried first, so a typed 1.5 is one and a half even for a user whose decimal
    // sign is a comma. In a locale that groups with points, 1.234 stays 1.234 for a fractional
    // column but is 1234 for an integer one, which the C form cannot read.
    for (const QLocale& locale : {QLocale::c(), QLocale()}) {
        bool ok = false;
        if (integer) {
            const qlonglong value = locale.toLongLong(trimmed, &ok);
            if (ok) {
                result = value;
                return true;
            }
        } else {
            const double value = locale.toDouble(trimmed, &ok);
            if (ok) {
                result = value;
                return true;
            }
        }
    }
    return false;
}

// A date and time as the user's locale writes it, or in ISO form.
QDateTime ReadDateTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QLocale locale;
    // Each format is tried with a time and then as a bare date, which becomes midnight; the ISO
    // form comes last, so a text that the locale can read is taken the locale's way.
    for (QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        QDateTime time = locale.toDateTime(trimmed, format);
        if (time.isValid())
            return time;
        const QDate date = locale.toDate(trimmed, format);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    QDateTime time = QDateTime::fromString(trimmed, Qt::ISODate);
    if (time.isValid())
        return time;
    const QDate date = QDate::fromString(trimmed, Qt::ISODate);
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

} // namespace

CADORecordset::CADORecordset() = default;

CADORecordset::CADORecordset(CADODatabase* database) : m_pDatabase(database) {}

CADORecordset::~CADORecordset()
{
    Close();
}

// Columns, filters, sort keys and clause texts outlive a close, which is what lets Requery close
// first and then query again. Both end flags together mean that there is no current record.
void CADORecordset::Close()
{
    m_rows.Clear();
    m_bOpen = false;
    m_bAtStart = true;
    m_bAtEnd = true;
}

bool CADORecordset::OpenRows(const DataRowset& rows)
{
    Close();
    m_bOwnRows = true;
    m_ownRows = rows;
    m_columns.Clear();
    m_columns.SetTable(rows.GetTable());
    for (int i = 0; i < rows.GetColumnCount(); ++i)
        m_columns.AddColumn(rows.GetColumnName(i), QMetaType::fromType<QString>());
    m_strOpened = rows.GetTable();
    m_strSelect = QStringLiteral("SELECT * FROM ") + QuoteName(m_strOpened) + u' ';
    return Requery();
}

bool CADORecordset::Open(const CString& table)
{
    Close();
    m_bOwnRows = false;
    m_nFailure = FailureNone;
    m_nResult = 0;
    DataSession* session = m_pDatabase ? m_pDatabase->GetSession() : nullptr;
    if (!session || !session->IsOpen()) {
        m_nFailure = FailureNoTables;
        m_nResult = kResultFailed;
        return false;
    }
    QString name = table.ToQString();
    // Keeps what follows the last backslash: in db\Customers it is at index 2, so the name starts
    // at 3. Without one the index is -1 and the whole name stays.
    name = name.mid(name.lastIndexOf(u'\\') + 1);
    QString listed;
    if (name.isEmpty()) {
        const QStringList names = session->GetTableNames();
        if (names.isEmpty()) {
            m_nFailure = FailureNoTablesOrViews;
            m_nResult = kResultFailed;
            return false;
        }
        // One table is no choice; of several the user picks one.
        listed = names.first();
        if (names.size() > 1) {
            std::unique_ptr<IMergeTableChooser> chooser(
                CreateDialogByName<IMergeTableChooser>("MergeSelectTableRequest"));
            CString chosen;
            // A cancelled choice leaves the failure state none, as does a dialog that could not be
            // created; callers must test the result and not only the state.
            if (!chooser || !chooser->Run(names, chosen))
                return false;
            listed = session->FindTable(chosen.ToQString());
            if (listed.isEmpty()) {
                m_nFailure = FailureQuery;
                m_nResult = kResultFailed;
                return false;
            }
        }
        m_strTableName = CString(listed);
    } else {
        // Only a table the source lists is ever named in a query.
        listed = session->FindTable(name);
        if (listed.isEmpty()) {
            m_nFailure = FailureQuery;
            m_nResult = kResultFailed;
            return false;
        }
    }
    m_strOpened = listed;
    m_strSelect = QStringLiteral("SELECT * FROM ") + QuoteName(listed) + u' ';
    // The columns first: the filters name them by index and their types
    // decide how each value is read.
    if (!session->ReadColumns(listed, m_columns)) {
        m_nFailure = FailureQuery;
        m_nResult = kResultFailed;
        return false;
    }
    if (!BuildQuery()) {
        m_nFailure = FailureQuery;
        m_nResult = kResultFailed;
        return false;
    }
    return Requery();
}

bool CADORecordset::Requery()
{
    Close();
    DataSession* session = m_pDatabase ? m_pDatabase->GetSession() : nullptr;
    if (m_bOwnRows) {
        if (!TextRowsQuery::Apply(m_ownRows, m_filters, m_sorts, m_rows)) {
            m_nFailure = FailureQuery;
            m_nResult = kResultFailed;
            return false;
        }
    } else if (!session || m_strSelect.isEmpty() || !session->RunQuery(GetQueryText(), m_filterValues, m_columns.GetTable(), m_rows)) {
        m_nFailure = FailureQuery;
        m_nResult = kResultFailed;
        return false;
    }
    m_nFailure = FailureNone;
    m_nResult = 0;
    m_bOpen = true;
    // An empty result still counts as open, with both end flags set; otherwise the first record is
    // current and both are clear.
    m_bAtEnd = !m_rows.MoveTo(0);
    m_bAtStart = m_bAtEnd;
    return true;
}

CString CADORecordset::GetTableName() const
{
    return m_strTableName.IsEmpty() ? CString(m_strOpened) : m_strTableName;
}

int CADORecordset::GetRecordCount() const
{
    return m_bOpen ? m_rows.GetRowCount() : 0;
}

int CADORecordset::GetCurrentRecord() const
{
    return m_bOpen ? std::max(0, m_rows.GetCurrentRow()) : 0;
}

bool CADORecordset::MoveFirst()
{
    if (!m_bOpen)
        return false;
    if (!m_rows.MoveTo(0)) {
        m_bAtStart = m_bAtEnd = true;
        return false;
    }
    m_bAtStart = m_bAtEnd = false;
    return true;
}

bool CADORecordset::MoveNext()
{
    if (!m_bOpen || m_bAtEnd)
        return false;
    if (!m_rows.MoveTo(m_rows.GetCurrentRow() + 1)) {
        m_bAtEnd = true;
        return false;
    }
    m_bAtStart = m_bAtEnd = false;
    return true;
}

bool CADORecordset::MovePrevious()
{
    if (!m_bOpen)
        return false;
    if (!m_rows.MoveTo(m_rows.GetCurrentRow() - 1)) {
        m_bAtStart = true;
        return false;
    }
    m_bAtStart = m_bAtEnd = false;
    return true;
}

bool CADORecordset::MoveLast()
{
    if (!m_bOpen)
        return false;
    if (!m_rows.MoveTo(m_rows.GetRowCount() - 1)) {
        m_bAtStart = m_bAtEnd = true;
        return false;
    }
    m_bAtStart = m_bAtEnd = false;
    return true;
}

bool CADORecordset::MoveTo(int record)
{
    if (!m_bOpen || !m_rows.MoveTo(record))
        return false;
    m_bAtStart = m_bAtEnd = false;
    return true;
}

QString CADORecordset::GetColumnText(int column) const
{
    if (GetColumnType(column) == DataRowset::TypeBinary && !m_rows.GetValue(column).isNull())
        return LoadResString(IDS_BINARY_DATA).ToQString();
    return m_rows.GetText(column);
}

CString CADORecordset::GetErrorText() const
{
    switch (m_nFailure) {
    case FailureNoTables:
        return LoadResString(IDS_RECORDSET_NO_TABLES);
    case FailureNoTablesOrViews:
        return LoadResString(IDS_RECORDSET_NO_TABLES_OR_VIEWS);
    case FailureQuery:
        return LoadResString(IDS_RECORDSET_OPEN_FAILED);
    default:
        return {};
    }
}

void CADORecordset::AddFilter(const CADOFilter& filter)
{
    m_filters.push_back(std::make_unique<CADOFilter>(filter));
}

void CADORecordset::AddSort(const CADOSort& sort)
{
    m_sorts.push_back(std::make_unique<CADOSort>(sort));
}

void CADORecordset::RemoveAllFilters()
{
    m_filters.clear();
}

void CADORecordset::RemoveAllSorts()
{
    m_sorts.clear();
}

void CADORecordset::ToggleSort(int column)
{
    // Only the key list changes here; the query runs later. A key with m_nAscending 1 gives false
    // and so becomes descending, the next click gives true again, and a column without a key keeps
    // the initial true.
    bool ascending = true;
    for (const auto& sort : m_sorts)
        if (sort->m_nField == column) {
            ascending = sort->m_nAscending == 0;
            break;
        }
    m_sorts.clear();
    m_sorts.push_back(std::make_unique<CADOSort>(column, ascending));
}

QString CADORecordset::QuoteName(const QString& name) const
{
    DataSession* session = m_pDatabase ? m_pDatabase->GetSession() : nullptr;
    // Without a session, as with rows from a file, a temporary session object built on a null
    // pointer supplies the quoting.
    return session ? session->QuoteIdentifier(name) : DataSession(nullptr).QuoteIdentifier(name);
}

// The sign also sorts the types into three kinds for FormatFilterValue: dates, numbers and text.
// It is not put into the query, whose values are bound.
QString CADORecordset::GetSqlQuoteForType(unsigned type)
{
    if ((type >= 2 && type <= 6) || type == 11 || type == 14 || (type >= 16 && type <= 21) || type == 131)
        return {};
    if (IsDateType(type))
        return QStringLiteral("#");
    return QStringLiteral("'");
}

bool CADORecordset::FormatFilterValue(unsigned type, const QString& value, QVariant& result)
{
    const QString quote = GetSqlQuoteForType(type);
    if (quote == u"#") {
        // Only the reformatted date: what does not read as one fails.
        const QDateTime time = ReadDateTime(value);
        if (!time.isValid())
            return false;
        // Bound in one fixed form whatever the user typed: the ISO date 2024-03-05 becomes
        // 2024-03-05 00:00:00.
        result = time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return true;
    }
    if (quote.isEmpty()) {
        // Flags accept the words true and false in any case, or a whole number of which anything
        // but 0 counts as 1, so 5 binds 1 and yes fails.
        if (type == 11) {
            const QString flag = value.trimmed().toLower();
            if (flag == u"true" || flag == u"false") {
                result = flag == u"true" ? 1 : 0;
                return true;
            }
            QVariant number;
            if (!ReadNumber(value, true, number))
                return false;
            result = number.toLongLong() != 0 ? 1 : 0;
            return true;
        }
        // Types outside the integer test, such as 4 to 6 and 131, are read as double, so they
        // accept fractions.
        return ReadNumber(value, IsIntegerType(type), result);
    }
    result = value;
    return true;
}

bool CADORecordset::IsSortableType(unsigned type)
{
    return (type >= 2 && type <= 8) || type == 11 || (type >= 16 && type <= 21) || (type >= 129 && type <= 131) ||
           (type >= 133 && type <= 135);
}

// Works through the filters in order, each adding its conjunction, its condition and, where it has
// a ? mark, one value. The member texts are emptied first and filled only at the end, so a filter
// that fails leaves no half-built condition. For example an equality on City followed by an AND
// with Qty greater than 5 gives, apart from spacing and quotes, WHERE City = ? AND Qty > ? with
// the two values bound in that order.
bool CADORecordset::BuildWhereClause()
{
    m_strFilter.clear();
    m_filterValues.clear();
    const QString function =
        m_pDatabase && m_pDatabase->IsJetProvider() ? QStringLiteral("UCASE") : QStringLiteral("UPPER");
    QString text;
    QVariantList values;
    for (const auto& filter : m_filters) {
        const QString conjunction = filter->m_nConjunction == CADOFilter::ConjunctionAnd  ? QStringLiteral("AND ")
                                    : filter->m_nConjunction == CADOFilter::ConjunctionOr ? QStringLiteral("OR ")
                                                                                          : QString();
        // A row of the filter page left without an operator adds nothing.
        if (filter->m_nOperator < 0)
            continue;
        if (filter->m_nField < 0 || filter->m_nField >= GetColumnCount())
            return false;
        const QString column = QuoteName(GetColumnName(filter->m_nField));
        const int op = filter->m_nOperator;
        if (op == CADOFilter::IsBlank) {
            // One arg call with several values fills the marks in a single pass; chained calls
            // could also expand a %2 or %3 that is part of a column's name. The null tests carry
            // no ? mark, so they continue before a value is appended.
            text += QStringLiteral("%1 %2 IS NULL ").arg(conjunction, column);
            continue;
        }
        if (op == CADOFilter::IsNotBlank) {
            // NOT binds more loosely than IS NULL in SQL, so this negates the whole null test.
            text += QStringLiteral("%1 NOT (%2) IS NULL ").arg(conjunction, column);
            continue;
        }
        const bool ignoreCase = filter->m_nIgnoreCase != 0;
        const QString subject = ignoreCase ? function + u'(' + column + u')' : column;
        const QString typed = filter->m_strValue.ToQString();
        QVariant value;
        if (op == CADOFilter::Contains || op == CADOFilter::DoesNotContain) {
            // A contained text is not checked against the column's type, so part of a number can
            // be searched for: 12 becomes %12%.
            value = u'%' + (ignoreCase ? typed.toUpper() : typed) + u'%';
        } else {
            if (!FormatFilterValue(GetColumnType(filter->m_nField), typed, value))
                return false;
            // The column side is now text from the case function, so the value becomes text too,
            // even for a number.
            if (ignoreCase)
                value = value.toString().toUpper();
        }
        switch (op) {
        case CADOFilter::EqualTo:
        case CADOFilter::LessThan:
        case CADOFilter::GreaterThan:
        case CADOFilter::LessThanOrEqual:
        case CADOFilter::GreaterThanOrEqual: {
            // Indexed by the operator's own number, so the order must follow the enum: 4 is
            // LessThanOrEqual and gives <=. Entry 1 stays empty because NotEqualTo has its own
            // case.
            static const char16_t* const kSymbols[] = {u"=", u"", u"<", u">", u"<=", u">="};
            text += QStringLiteral("%1 %2 %3 ? ").arg(conjunction, subject, QString::fromUtf16(kSymbols[op]));
            break;
        }
        // In SQL a comparison with null is neither true nor false, so without the null test blank
        // cells would drop out of a not-equal filter.
        case CADOFilter::NotEqualTo:
            // One pair of parentheses round the whole condition, so that
            // the null test cannot escape the conditions before it.
            text += QStringLiteral("%1 ((%2 <> ?) OR (%3 IS NULL)) ").arg(conjunction, subject, column);
            break;
        case CADOFilter::Contains:
            text += QStringLiteral("%1 %2 LIKE ? ").arg(conjunction, subject);
            break;
        case CADOFilter::DoesNotContain:
            text += QStringLiteral("%1 (NOT (%2 LIKE ?) OR (%3 IS NULL)) ").arg(conjunction, subject, column);
            break;
        default:
            return false;
        }
        values.append(value);
    }
    if (!text.isEmpty())
        m_strFilter = QStringLiteral("WHERE ") + text;
    m_filterValues = values;
    return true;
}

bool CADORecordset::BuildOrderByClause()
{
    m_strOrder.clear();
    QString text;
    for (size_t i = 0; i < m_sorts.size(); ++i) {
        const CADOSort& sort = *m_sorts[i];
        if (sort.m_nField < 0 || sort.m_nField >= GetColumnCount())
            return false;
        // The space after the name separates DESC, and the comma is left off the last key: Name
        // descending, then City, gives ORDER BY Name DESC, City.
        text += QuoteName(GetColumnName(sort.m_nField)) + u' ';
        if (sort.m_nAscending == 0)
            text += QStringLiteral("DESC");
        if (i + 1 < m_sorts.size())
            text += QStringLiteral(", ");
    }
    if (!text.isEmpty())
        m_strOrder = QStringLiteral("ORDER BY ") + text;
    return true;
}

bool CADORecordset::BuildQuery()
{
    // Both run before the results are joined, so a bad filter does not leave the order text from
    // an earlier build in place.
    const bool where = BuildWhereClause();
    const bool order = BuildOrderByClause();
    return where && order;
}

QString CADORecordset::GetQueryText() const
{
    // The select and filter texts end in a space, so the parts join without a separator, and an
    // empty clause simply vanishes.
    return m_strSelect + m_strFilter + m_strOrder + u';';
}

bool CADORecordset::GetProperties(IClassProperty* node)
{
    if (!m_filters.empty()) {
        IClassProperty* filters = node->AddChild(CString(u"Filters"));
        for (const auto& filter : m_filters)
            filter->GetProperties(filters->AddChild(CString(u"_item")));
    }
    if (!m_sorts.empty()) {
        IClassProperty* sorts = node->AddChild(CString(u"Sorts"));
        for (const auto& sort : m_sorts)
            sort->GetProperties(sorts->AddChild(CString(u"_item")));
    }
    WriteStringProperty(node, u"TableName", m_strTableName);
    // The select text in the stored form that names the table; the source's
    // own quoting is applied again when it opens.
    const QString select = m_strOpened.isEmpty() ? QString() : QStringLiteral("SELECT * FROM [") + m_strOpened + QStringLiteral("] ");
    WriteStringProperty(node, u"Select", CString(select));
    WriteStringProperty(node, u"Filter", CString(m_strFilter));
    WriteStringProperty(node, u"OrderBy", CString(m_strOrder));
    return true;
}

bool CADORecordset::SetProperties(IClassProperty* node)
{
    m_filters.clear();
    m_sorts.clear();
    QVector<IClassProperty*> items;
    if (IClassProperty* filters = node->FindChild(CString(u"Filters"))) {
        filters->GetChildren(u"_item", items);
        for (IClassProperty* item : items) {
            auto filter = std::make_unique<CADOFilter>();
            if (filter->SetProperties(item))
                m_filters.push_back(std::move(filter));
        }
    }
    items.clear();
    if (IClassProperty* sorts = node->FindChild(CString(u"Sorts"))) {
        sorts->GetChildren(u"_item", items);
        for (IClassProperty* item : items) {
            auto sort = std::make_unique<CADOSort>();
            if (sort->SetProperties(item))
                m_sorts.push_back(std::move(sort));
        }
    }
    // The stored query texts are not read back: a file could carry any SQL
    // there. They are built again from the filters and keys at Open.
    ReadStringProperty(node, u"TableName", m_strTableName);
    // Only the table's name is taken from a stored select text.
    CString select;
    ReadStringProperty(node, u"Select", select);
    const QString stored = select.ToQString();
    const QString head = QStringLiteral("SELECT * FROM [");
    m_strOpened.clear();
    // Undoes the form GetProperties writes: the head has 15 characters and the tail 2, so the
    // 26-character text for Customers yields the 9 from index 15. A text of another shape leaves
    // the name empty.
    if (stored.startsWith(head) && stored.endsWith(QStringLiteral("] ")))
        m_strOpened = stored.mid(head.size(), stored.size() - head.size() - 2);
    // With no select text Requery fails for a session source until Open has built one from the
    // listed tables.
    m_strSelect.clear();
    m_strFilter.clear();
    m_strOrder.clear();
    m_filterValues.clear();
    return true;
}
