#include "platform/data/DataSession.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/data/DataConnection.h"
#include "platform/data/DataRowset.h"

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
    // The driver's own quote character, as its escaping puts it round a
    // plain name; its escaping itself leaves names that begin or end with
    // a quote unquoted, so the quoting is done here.
    QString quote = QStringLiteral("\"");
    if (IsOpen()) {
        const QSqlDatabase database = m_pConnection->GetDatabase();
        const QString probe = database.driver()->escapeIdentifier(QStringLiteral("a"), QSqlDriver::TableName);
        if (probe.size() == 3 && probe.at(1) == u'a' && probe.at(0) != u'a')
            quote = probe.left(1);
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
