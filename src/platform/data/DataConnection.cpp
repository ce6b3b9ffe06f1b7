#include "platform/data/DataConnection.h"

#include <atomic>

#include <QSqlDatabase>
#include <QSqlError>

namespace {

constexpr auto kDriver = "QODBC";

QString NextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("tessary-data-%1").arg(++counter);
}

// Qt's ODBC driver takes a string naming a driver or server as it stands
// and puts "DSN=" before anything else: a data-source string hands it the
// name alone.
QString ForQtOdbc(const QString& connection)
{
    if (connection.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) ||
        connection.contains(QLatin1String("SERVER="), Qt::CaseInsensitive))
        return connection;
    QString rest = connection.trimmed();
    if (rest.startsWith(QLatin1String("DSN="), Qt::CaseInsensitive))
        rest = rest.mid(4);
    return rest;
}

} // namespace

DataConnection::DataConnection() : m_strName(NextConnectionName()) {}

DataConnection::~DataConnection()
{
    Close();
}

bool DataConnection::Open(const CString& connectionString)
{
    Close();
    ClearError();
    m_strConnection = connectionString;
    if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(kDriver))) {
        SetError(CString(QString::fromLatin1(kDriver)), CString(QStringLiteral("The ODBC driver of Qt SQL is not installed.")));
        return false;
    }
    bool opened = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), m_strName);
        database.setDatabaseName(ForQtOdbc(connectionString.ToQString()));
        opened = database.open();
        if (!opened) {
            const QSqlError error = database.lastError();
            SetError(CString(error.driverText()), CString(error.databaseText()));
        }
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(m_strName);
        return false;
    }
    m_bOpen = true;
    return true;
}

void DataConnection::Close()
{
    if (!m_bOpen)
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(m_strName, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_strName);
    m_bOpen = false;
}

bool DataConnection::IsOpen() const
{
    return m_bOpen;
}

void DataConnection::SetError(const CString& source, const CString& description)
{
    m_strErrorSource = source;
    m_strErrorDescription = description;
}

void DataConnection::ClearError()
{
    m_strErrorSource.Empty();
    m_strErrorDescription.Empty();
}

QSqlDatabase DataConnection::GetDatabase() const
{
    if (!m_bOpen)
        return QSqlDatabase();
    return QSqlDatabase::database(m_strName, false);
}
