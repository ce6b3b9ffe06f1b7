#pragma once

#include <memory>

#include "platform/mfc/CString.h"

class DataConnection;
class DataSession;

// One open connection to an external data source and one session on it;
// the provider over external sources owns one, its rowsets read through the
// session. Failures are kept as a state and a result, and turned into the
// texts the provider shows.
class CADODatabase
{
public:
    // The result of the last open step.
    enum : long
    {
        ResultOk = 0,
        ResultFailed = long(0x80004005),
    };
    enum FailureState
    {
        FailureNone = 0,
        FailureOpen = 1,
        FailureSession = 2,
    };

    CADODatabase();
    virtual ~CADODatabase();
    CADODatabase(const CADODatabase&) = delete;
    CADODatabase& operator=(const CADODatabase&) = delete;

    // The connection string is an ODBC one; the user is never asked to
    // complete it.
    bool Open(const CString& connectionString);
    // Session first, then the connection; safe when closed.
    bool Close();
    bool IsOpen() const;
    bool IsJetProvider() const;

    CString GetOpenErrorText() const;
    // "Source: ...\r\nDescription: ..." from the driver's report of the
    // last failure, or that there is none.
    CString GetErrorInfoText() const;
    long GetResult() const { return m_nResult; }
    int GetFailureState() const { return m_nFailure; }
    const CString& GetConnectionString() const { return m_strConnection; }

    DataSession* GetSession() const { return m_pSession.get(); }

private:
    std::unique_ptr<DataConnection> m_pDataSource;
    std::unique_ptr<DataSession> m_pSession;
    CString m_strConnection;
    int m_nFailure = FailureNone;
    long m_nResult = ResultOk;
};
