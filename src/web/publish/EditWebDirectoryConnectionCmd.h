#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/CString.h"

class WebSiteDirectory;
class WebSiteDirectoryConnection;

// Moves an output file to another site folder. Do, Undo and Redo each swap
// the connection's saved path with the one kept, so each run undoes the
// one before.
class EditWebDirectoryConnectionCmd : public DocumentCmd
{
public:
    enum : unsigned
    {
        IDS_CHANGE_WEB_FILE_DIRECTORY = 2273,
    };

    // The folder's web path is kept.
    EditWebDirectoryConnectionCmd(WebSiteDirectoryConnection* connection, const WebSiteDirectory* folder);
    EditWebDirectoryConnectionCmd(WebSiteDirectoryConnection* connection, const CString& savedPath);
    ~EditWebDirectoryConnectionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    WebSiteDirectoryConnection* m_pConnection;
    CString m_strSavedPath;
};
