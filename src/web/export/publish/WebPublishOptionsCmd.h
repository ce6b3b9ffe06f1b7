#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/Types.h"

class DornelDoc;

// Keeps the last publishing choices in the document: the folder, the FTP
// account and the back-up flag, each only when its setter was called. Do,
// Undo and Redo all exchange the chosen values with the document's.
class WebPublishOptionsCmd : public DocumentCmd
{
public:
    enum ChangeBit
    {
        LastPublishFolder = 0x1,
        LastFTPAccount = 0x2,
        BackupDocument = 0x4
    };

    explicit WebPublishOptionsCmd(DornelDoc& document);
    ~WebPublishOptionsCmd() override;

    void SetLastPublishFolder(const CString& folder);
    void SetLastFTPAccount(const CString& account);
    void SetBackupDocument(bool backup);
    DWORD GetChanges() const { return m_dwChanges; }

    // "Set web publishing options".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    DornelDoc& m_Document;
    DWORD m_dwChanges = 0;
    CString m_strLastPublishFolder;
    CString m_strLastFTPAccount;
    bool m_bBackupDocument = false;
};
