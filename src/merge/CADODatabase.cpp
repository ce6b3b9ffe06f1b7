/*
 * Opens a data connection and then a session on it, and turns failures into messages. Open first
 * closes what was there and records which step failed; the text methods later read that record and
 * the connection's own report. The connection object therefore outlives both a failed Open and a
 * Close, and IsOpen asks the session instead.
 */
#include "merge/CADODatabase.h"

#include "platform/common/ResourceStrings.h"
#include "platform/data/DataConnection.h"
#include "platform/data/DataSession.h"
#include "platform/mfc/StringFormat.h"

namespace {
constexpr UINT IDS_OPEN_FAILED = 1886;
constexpr UINT IDS_SESSION_FAILED = 1889;
constexpr UINT IDS_NO_ERROR_INFO = 3964;
constexpr UINT IDS_ERROR_SOURCE = 4285;
constexpr UINT IDS_ERROR_DESCRIPTION = 4284;
} // namespace

CADODatabase::CADODatabase() = default;

CADODatabase::~CADODatabase()
{
    Close();
}

bool CADODatabase::Open(const CString& connectionString)
{
    // The old session must go before the assignments below replace the connection it was built on.
    Close();
    m_strConnection = connectionString;
    m_nFailure = FailureNone;
    m_nResult = ResultOk;
    auto source = std::make_unique<DataConnection>();
    if (!source->Open(connectionString)) {
        m_nFailure = FailureOpen;
        m_nResult = ResultFailed;
        // Kept for its report; nothing of it is open.
        m_pDataSource = std::move(source);
        return false;
    }
    auto session = std::make_unique<DataSession>(source.get());
    if (!session->IsOpen()) {
        m_nFailure = FailureSession;
        m_nResult = ResultFailed;
        // The closed connection is still kept, because GetErrorInfoText reads the error source and
        // description from it.
        source->Close();
        m_pDataSource = std::move(source);
        return false;
    }
    m_pDataSource = std::move(source);
    m_pSession = std::move(session);
    return true;
}

bool CADODatabase::Close()
{
    // The session was built on a raw pointer to the connection, so it is destroyed while that
    // object still exists.
    m_pSession.reset();
    if (m_pDataSource)
        m_pDataSource->Close();
    return true;
}

bool CADODatabase::IsOpen() const
{
    return m_pSession && m_pSession->IsOpen();
}

bool CADODatabase::IsJetProvider() const
{
    // Tests the string last given to Open, even if that failed. A match at position 0 counts too;
    // -1 means none.
    return m_strConnection.Find(CString(u"Microsoft.Jet.OLEDB")) >= 0;
}

CString CADODatabase::GetOpenErrorText() const
{
    switch (m_nFailure) {
    case FailureOpen:
        return LoadResString(IDS_OPEN_FAILED);
    case FailureSession:
        return LoadResString(IDS_SESSION_FAILED);
    default:
        return CString();
    }
}

CString CADODatabase::GetErrorInfoText() const
{
    if (!m_pDataSource)
        return LoadResString(IDS_NO_ERROR_INFO);
    const CString& source = m_pDataSource->GetErrorSource();
    const CString& description = m_pDataSource->GetErrorDescription();
    // One empty part still gives a report, with both labels.
    if (source.IsEmpty() && description.IsEmpty())
        return LoadResString(IDS_NO_ERROR_INFO);
    CString text;
    text.Format(u"%s %s\r\n%s %s", LoadResString(IDS_ERROR_SOURCE), source, LoadResString(IDS_ERROR_DESCRIPTION),
                description);
    return text;
}
