#pragma once

#include <QString>

#include "platform/mfc/CString.h"

// One open connection to an ODBC data source through unixODBC's driver
// manager: a data-source name ("DSN=Club;", or the name alone) or a
// driver's own string ("Driver={SQLite3};Database=/data/club.db;"). Each
// connection has an environment of its own, so several may be open at
// once. The driver manager never prompts the user.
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

    // The driver manager's connection handle (an SQLHDBC); null while
    // closed.
    void* GetHandle() const { return m_hConnection; }
    // The driver's identifier quote, asked once at opening; empty when the
    // driver does not say.
    const QString& GetIdentifierQuote() const { return m_strQuote; }

private:
    void* m_hEnvironment = nullptr;
    void* m_hConnection = nullptr;
    QString m_strQuote;
    CString m_strConnection;
    CString m_strErrorSource;
    CString m_strErrorDescription;
    bool m_bOpen = false;
};
