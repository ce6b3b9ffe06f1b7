/*
 * Turns catalogue queries and SELECTs on a borrowed connection into lists of names and filled
 * rowsets. OpenRowset looks the wanted name up among the listed tables, quotes the listed spelling
 * and hands the statement to RunQuery, which copies the columns and then the rows. Each call makes
 * its own OdbcStatement for the time it runs. The methods that fill a rowset clear it at the start
 * and, when reading fails, leave it empty and put the report on the connection; on a closed
 * session they return false without a report.
 */
#include "platform/data/DataSession.h"

#include <map>

#include "platform/data/DataConnection.h"
#include "platform/data/DataRowset.h"
#include "platform/data/OdbcStatement.h"

namespace {

SQLHDBC Handle(const DataConnection* connection)
{
    return static_cast<SQLHDBC>(connection->GetHandle());
}

// The third column (the name) of the tables of one type; drivers that
// list every type whatever was asked are held to the type.
void AppendTables(SQLHDBC connection, const QString& type, QStringList& names)
{
    OdbcStatement statement(connection);
    if (!statement.Tables(type))
        return;
    const QMetaType text(QMetaType::QString);
    while (statement.Fetch()) {
        const QString name = statement.GetValue(2, text).toString();
        const QString listedType = statement.GetValue(3, text).toString();
        // A row without a listed type is kept, since there is nothing to hold against it; when
        // "VIEW" was asked for, a row listed as "TABLE" is skipped.
        if (name.isEmpty() || (!listedType.isEmpty() && listedType.compare(type, Qt::CaseInsensitive) != 0))
            continue;
        // A name already gathered, perhaps in the pass for the other type, is not listed twice.
        if (!names.contains(name))
            names.append(name);
    }
}

} // namespace

DataSession::DataSession(DataConnection* connection) : m_pConnection(connection) {}

bool DataSession::IsOpen() const
{
    return m_pConnection && m_pConnection->IsOpen();
}

QStringList DataSession::GetTableNames() const
{
    if (!IsOpen())
        return {};
    QStringList names;
    AppendTables(Handle(m_pConnection), QStringLiteral("TABLE"), names);
    AppendTables(Handle(m_pConnection), QStringLiteral("VIEW"), names);
    return names;
}

QString DataSession::FindTable(const QString& name) const
{
    const QStringList names = GetTableNames();
    // The exact match goes first so that, where both "Club" and "CLUB" are listed, asking for
    // "CLUB" does not give "Club".
    if (names.contains(name))
        return name;
    for (const QString& listed : names)
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            return listed;
    return {};
}

QString DataSession::QuoteIdentifier(const QString& identifier) const
{
    // The driver's own quote character, or the standard one.
    QString quote = QStringLiteral("\"");
    if (IsOpen()) {
        const QString& said = m_pConnection->GetIdentifierQuote();
        // ODBC drivers answer with a space when they have no identifier quotes; that, an empty
        // answer or a longer one leaves the standard quote in place.
        if (said.size() == 1 && !said.at(0).isLetterOrNumber() && !said.at(0).isSpace())
            quote = said;
    }
    QString inner = identifier;
    // Doubling keeps a quote inside the name from ending it: with the standard quote, a"b becomes
    // "a""b".
    inner.replace(quote, quote + quote);
    return quote + inner + quote;
}

QStringList DataSession::GetPrimaryKeys(const QString& table) const
{
    if (!IsOpen())
        return {};
    OdbcStatement statement(Handle(m_pConnection));
    if (!statement.PrimaryKeys(table))
        return {};
    // Columns 4 and 5: the column's name and its place in the key.
    std::map<int, QString> ordered;
    const QMetaType text(QMetaType::QString);
    const QMetaType number(QMetaType::Int);
    while (statement.Fetch()) {
        const QString name = statement.GetValue(3, text).toString();
        const QVariant place = statement.GetValue(4, number);
        // The map sorts by place, so rows arriving as 2 "Year", 1 "Id" come out as Id, Year. A
        // column without a place goes by arrival: with two stored already, it gets 3.
        if (!name.isEmpty())
            ordered.emplace(place.isNull() ? int(ordered.size()) + 1 : place.toInt(), name);
    }
    // Part of a key could match several records, so a broken read counts as no key at all.
    if (statement.FetchFailed())
        return {};
    QStringList names;
    for (const auto& [place, name] : ordered)
        names.append(name);
    return names;
}

bool DataSession::ReadColumns(const QString& table, DataRowset& rowset) const
{
    rowset.Clear();
    if (!IsOpen())
        return false;
    OdbcStatement statement(Handle(m_pConnection));
    if (!statement.Columns(table)) {
        m_pConnection->SetError(CString(QStringLiteral("Unable to read the columns")), CString(statement.GetError()));
        return false;
    }
    // Columns 3 to 5: the table's name, the column's and its SQL type. The
    // name is a pattern to the driver, so other tables may answer too.
    const QMetaType text(QMetaType::QString);
    const QMetaType number(QMetaType::Int);
    rowset.SetTable(table);
    while (statement.Fetch()) {
        // The comparison is exact, case included, so the caller passes the spelling that FindTable
        // returns.
        if (statement.GetValue(2, text).toString() != table)
            continue;
        const QString name = statement.GetValue(3, text).toString();
        const QVariant type = statement.GetValue(4, number);
        rowset.AddColumn(name, OdbcStatement::TypeOf(SQLSMALLINT(type.toInt())));
    }
    // The fetch loop ends alike at the last row and on an error; only this test tells them apart.
    // No columns at all is also a failure here.
    if (statement.FetchFailed() || rowset.GetColumnCount() == 0) {
        m_pConnection->SetError(CString(QStringLiteral("Unable to read the columns")),
                                CString(statement.FetchFailed()
                                            ? statement.GetError()
                                            : QStringLiteral("The data source gives no columns for \"%1\".").arg(table)));
        // Also takes back the table name set before the loop, without which the rowset would count
        // as open.
        rowset.Clear();
        return false;
    }
    return true;
}

bool DataSession::OpenRowset(const QString& table, DataRowset& rowset) const
{
    rowset.Clear();
    if (!IsOpen())
        return false;
    const QString listed = FindTable(table);
    if (listed.isEmpty()) {
        m_pConnection->SetError(CString(QStringLiteral("ODBC")),
                                CString(QStringLiteral("The data source has no table \"%1\".").arg(table)));
        return false;
    }
    // The listed spelling is used, since a quoted identifier may be case-sensitive to the
    // database: asked for "club" and listed as "Club", the statement names "Club".
    return RunQuery(QStringLiteral("SELECT * FROM ") + QuoteIdentifier(listed), {}, listed, rowset);
}

bool DataSession::RunQuery(const QString& statement, const QVariantList& values, const QString& table,
                           DataRowset& rowset) const
{
    rowset.Clear();
    if (!IsOpen())
        return false;
    OdbcStatement query(Handle(m_pConnection));
    if (!query.Run(statement, values)) {
        m_pConnection->SetError(CString(QStringLiteral("Unable to execute statement")), CString(query.GetError()));
        return false;
    }
    rowset.SetTable(table);
    const int count = query.GetColumnCount();
    // The types are kept beside the rowset because every cell below is fetched by its column's
    // type; text is what each starts as before DescribeColumn.
    std::vector<QMetaType> types(static_cast<size_t>(count), QMetaType(QMetaType::QString));
    for (int i = 0; i < count; ++i) {
        QString name;
        query.DescribeColumn(i, name, types[size_t(i)]);
        rowset.AddColumn(name, types[size_t(i)]);
    }
    // A statement that gives no result set has succeeded, with nothing to fetch.
    if (count == 0)
        return true;
    while (query.Fetch()) {
        std::vector<QVariant> row;
        row.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            row.push_back(query.GetValue(i, types[size_t(i)]));
        rowset.AddRow(std::move(row));
    }
    // Rows read before the error are dropped, so a caller never takes part of a table for the
    // whole.
    if (query.FetchFailed()) {
        m_pConnection->SetError(CString(QStringLiteral("Unable to fetch rows")), CString(query.GetError()));
        rowset.Clear();
        return false;
    }
    return true;
}
