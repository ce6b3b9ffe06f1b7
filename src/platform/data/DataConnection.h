#pragma once

#include <QString>

#include "platform/mfc/CString.h"

class QSqlDatabase;

// One open connection to an ODBC data source through Qt SQL's ODBC driver
// on unixODBC: a data-source name ("DSN=Club;") or a driver's own string
// ("Driver={SQLite3};Database=/data/club.db;"). Each connection has a name
// of its own in Qt's connection list, so several may be open at once. The
// driver manager never prompts the user.
class DataConnection
{
public:
    DataConnection();
    ~DataConnection();
    DataConnection(const DataConnection&) = delete;
    DataConnection& operator=(const DataConnection&) = delete;

    // False, with the driver's report kept, when it cannot be opened; an
    // open connection is closed first.
    bool Open(const CString& connectionString);
    void Close();
    bool IsOpen() const;
    const CString& GetConnectionString() const { return m_strConnection; }

    // What the driver said about the last failure, empty when nothing
    // failed: the driver's text and the driver manager's.
    const CString& GetErrorSource() const { return m_strErrorSource; }
    const CString& GetErrorDescription() const { return m_strErrorDescription; }
    void SetError(const CString& source, const CString& description);
    void ClearError();

    // The connection as Qt holds it; invalid while closed.
    QSqlDatabase GetDatabase() const;

private:
    QString m_strName;
    CString m_strConnection;
    CString m_strErrorSource;
    CString m_strErrorDescription;
    bool m_bOpen = false;
};
