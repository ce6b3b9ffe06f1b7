/*
 * Records new publishing choices and exchanges them with the ones stored in the document. The
 * setters only fill the command and mark a bit; the document changes when Do runs. Each run swaps
 * the marked values, so the command holds the old values after Do and the new ones after Undo, and
 * the setters have to be called before Do.
 */
#include "web/export/publish/WebPublishOptionsCmd.h"

#include <utility>

#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_SET_WEB_PUBLISHING_OPTIONS = 1746;
} // namespace

WebPublishOptionsCmd::WebPublishOptionsCmd(DornelDoc& document) : m_Document(document)
{
}

WebPublishOptionsCmd::~WebPublishOptionsCmd() = default;

void WebPublishOptionsCmd::SetLastPublishFolder(const CString& folder)
{
    m_dwChanges |= LastPublishFolder;
    m_strLastPublishFolder = folder;
}

void WebPublishOptionsCmd::SetLastFTPAccount(const CString& account)
{
    m_dwChanges |= LastFTPAccount;
    m_strLastFTPAccount = account;
}

void WebPublishOptionsCmd::SetBackupDocument(bool backup)
{
    m_dwChanges |= BackupDocument;
    m_bBackupDocument = backup;
}

CString WebPublishOptionsCmd::GetDescription(int) const
{
    return LoadResString(IDS_SET_WEB_PUBLISHING_OPTIONS);
}

void WebPublishOptionsCmd::Do()
{
    DocumentKeyValues& values = m_Document.GetKeyValues();
    // With bits 0x1 and 0x4 set, the folder and the back-up flag change places and the account
    // stays as it is.
    if (m_dwChanges & LastPublishFolder)
        std::swap(values.m_strLastPublishFolder, m_strLastPublishFolder);
    if (m_dwChanges & LastFTPAccount)
        std::swap(values.m_strLastFTPAccount, m_strLastFTPAccount);
    if (m_dwChanges & BackupDocument)
        std::swap(values.m_bBackupDocument, m_bBackupDocument);
}

void WebPublishOptionsCmd::Undo()
{
    Do();
}

void WebPublishOptionsCmd::Redo()
{
    Do();
}
