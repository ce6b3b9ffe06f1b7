#include "platform/data/DataSession.h"

#include <sql.h>
#include <sqlext.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/data/DataConnection.h"
#include "platform/data/DataRowset.h"

namespace {

// The driver's identifier quote, asked through the narrow call into a
// zeroed buffer of our own. Qt's escaping asks through the wide call into
// four characters; a driver that leaves its answer unterminated (the
// mdbtools one does) then has the driver manager convert whatever follows
// it into those four, past their end. Empty when the driver does not say.
QString DriverQuote(const QSqlDatabase& database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return {};
    const SQLHDBC connection = *static_cast<const SQLHANDLE*>(handle.constData());
    char quote[16] = {};
    SQLSMALLINT length = 0;
    if (!connection ||
        !SQL_SUCCEEDED(SQLGetInfo(connection, SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof(quote) - 1, &length)))
        return {};
    if (length >= 0 && size_t(length) < sizeof(quote))
        quote[length] = '\0';
    return QString::fromLatin1(quote, int(qstrnlen(quote, sizeof(quote))));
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
    const QSqlDatabase database = m_pConnection->GetDatabase();
    QStringList names = database.tables(QSql::Tables);
    for (const QString& view : database.tables(QSql::Views))
        if (!names.contains(view))
            names.append(view);
    return names;
}

QString DataSession::FindTable(const QString& name) const
{
    const QStringList names = GetTableNames();
    if (names.contains(name))
        return name;
    for (const QString& listed : names)
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            return listed;
    return {};
}

QString DataSession::QuoteIdentifier(const QString& identifier) const
{
    // The driver's own quote character; Qt's escaping leaves names that
    // begin or end with a quote unquoted, so the quoting is done here.
    QString quote = QStringLiteral("\"");
    if (IsOpen()) {
        const QString said = DriverQuote(m_pConnection->GetDatabase());
        if (said.size() == 1 && !said.at(0).isLetterOrNumber() && !said.at(0).isSpace())
            quote = said;
    }
    QString inner = identifier;
    inner.replace(quote, quote + quote);
    return quote + inner + quote;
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
    return RunQuery(QStringLiteral("SELECT * FROM ") + QuoteIdentifier(listed), {}, listed, rowset);
}

bool DataSession::RunQuery(const QString& statement, const QVariantList& values, const QString& table,
                           DataRowset& rowset) const
{
    rowset.Clear();
    if (!IsOpen())
        return false;
    QSqlQuery query(m_pConnection->GetDatabase());
    query.setForwardOnly(true);
    bool ran = false;
    if (values.isEmpty()) {
        ran = query.exec(statement);
    } else if (query.prepare(statement)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        ran = query.exec();
    }
    if (!ran) {
        const QSqlError error = query.lastError();
        m_pConnection->SetError(CString(error.driverText()), CString(error.databaseText()));
        return false;
    }
    rowset.SetTable(table);
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        rowset.AddColumn(record.fieldName(i), record.field(i).metaType());
    while (query.next()) {
        std::vector<QVariant> row;
        row.reserve(size_t(record.count()));
        for (int i = 0; i < record.count(); ++i)
            row.push_back(query.value(i));
        rowset.AddRow(std::move(row));
    }
    if (query.lastError().isValid()) {
        const QSqlError error = query.lastError();
        m_pConnection->SetError(CString(error.driverText()), CString(error.databaseText()));
        rowset.Clear();
        return false;
    }
    return true;
}
