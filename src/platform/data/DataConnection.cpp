/*
 * Opens an ODBC connection in the order the standard asks for: environment, its version,
 * connection handle, then the driver's connect. The handles stay local to Open until the connect
 * succeeds and are members from then on, so a failed Open frees them itself and Close frees them
 * after a successful one. Failures leave their text in the error pair, which the next Open clears
 * first.
 */
#include "platform/data/DataConnection.h"

#include <cstring>

#include <sql.h>
#include <sqlext.h>

#include "platform/data/OdbcStatement.h"

namespace {

// A string without any attribute is a data-source name.
QString ForDriverManager(const QString& connection)
{
    const QString trimmed = connection.trimmed();
    // "Club" becomes "DSN=Club;", while "DSN=Club;" already holds an equals sign and passes
    // through, trimmed.
    if (!trimmed.contains(u'='))
        return QStringLiteral("DSN=") + trimmed + u';';
    return trimmed;
}

// The identifier quote, asked into a zeroed buffer of our own: a driver
// that leaves its answer unterminated (the mdbtools one does) cannot make
// us read past it.
QString DriverQuote(SQLHDBC connection)
{
    char quote[16] = {};
    SQLSMALLINT length = 0;
    // The driver is told of 15 bytes, so the sixteenth stays zero if it keeps to that size.
    if (!SQL_SUCCEEDED(SQLGetInfo(connection, SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof(quote) - 1, &length)))
        return {};
    // The reported length is used only as an index inside the buffer: a length of 1 cuts the text
    // after one character, one of 16 or more is ignored.
    if (length >= 0 && size_t(length) < sizeof(quote))
        quote[length] = '\0';
    return QString::fromLatin1(quote, qsizetype(strnlen(quote, sizeof(quote))));
}

} // namespace

DataConnection::DataConnection() = default;

DataConnection::~DataConnection()
{
    Close();
}

bool DataConnection::Open(const CString& connectionString)
{
    // Closing first keeps the handles of an earlier connection from being overwritten and lost.
    Close();
    ClearError();
    m_strConnection = connectionString;
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment))) {
        SetError(CString(QStringLiteral("ODBC")), CString(QStringLiteral("The ODBC driver manager is not available.")));
        return false;
    }
    // The version must be set before a connection handle is allocated from the environment; ODBC
    // refuses the allocation otherwise.
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC connection = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection))) {
        SetError(CString(QStringLiteral("Unable to connect")),
                 CString(OdbcStatement::Diagnostics(SQL_HANDLE_ENV, environment)));
        SQLFreeHandle(SQL_HANDLE_ENV, environment);
        return false;
    }
    QByteArray text = ForDriverManager(connectionString.ToQString()).toUtf8();
    // The completed string comes back into a zeroed buffer of our own: a
    // driver that leaves it unwritten still hands the driver manager a
    // terminated text.
    SQLCHAR completed[1024] = {};
    SQLSMALLINT completedLength = 0;
    const SQLRETURN result =
        SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, completed,
                         sizeof(completed) - 1, &completedLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(result)) {
        // Read before the handle is freed, because the diagnostics belong to it.
        QString said = OdbcStatement::Diagnostics(SQL_HANDLE_DBC, connection);
        if (said.isEmpty())
            said = QStringLiteral("The data source could not be opened.");
        SetError(CString(QStringLiteral("Unable to connect")), CString(said));
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        SQLFreeHandle(SQL_HANDLE_ENV, environment);
        return false;
    }
    m_hEnvironment = environment;
    m_hConnection = connection;
    m_strQuote = DriverQuote(connection);
    m_bOpen = true;
    return true;
}

void DataConnection::Close()
{
    // The flag is set only after a complete Open, so a second Close, or one after a failed Open,
    // does nothing.
    if (!m_bOpen)
        return;
    SQLDisconnect(static_cast<SQLHDBC>(m_hConnection));
    SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(m_hConnection));
    SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(m_hEnvironment));
    m_hConnection = nullptr;
    m_hEnvironment = nullptr;
    m_strQuote.clear();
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
