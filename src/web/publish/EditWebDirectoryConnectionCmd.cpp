/*
 * Undoable change of the path saved in a web directory connection. The path not in force waits in
 * m_strSavedPath and changes places with the connection's on each run, so the command is right
 * only while its runs alternate.
 */
#include "web/publish/EditWebDirectoryConnectionCmd.h"

#include "model/webinfo/WebSiteDirectory.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"
#include "platform/common/ResourceStrings.h"

// The path is read once, here, and a null folder gives an empty path.
EditWebDirectoryConnectionCmd::EditWebDirectoryConnectionCmd(WebSiteDirectoryConnection* connection,
                                                             const WebSiteDirectory* folder)
    : m_pConnection(connection), m_strSavedPath(folder ? folder->GetWebPath() : CString())
{
}

EditWebDirectoryConnectionCmd::EditWebDirectoryConnectionCmd(WebSiteDirectoryConnection* connection,
                                                             const CString& savedPath)
    : m_pConnection(connection), m_strSavedPath(savedPath)
{
}

EditWebDirectoryConnectionCmd::~EditWebDirectoryConnectionCmd() = default;

CString EditWebDirectoryConnectionCmd::GetDescription(int) const
{
    return LoadResString(IDS_CHANGE_WEB_FILE_DIRECTORY);
}

void EditWebDirectoryConnectionCmd::Swap()
{
    if (!m_pConnection)
        return;
    // Read before it is overwritten: with A saved and B kept, B is saved and A kept.
    const CString previous = m_pConnection->GetSavedPath();
    m_pConnection->SetSavedPath(m_strSavedPath);
    m_strSavedPath = previous;
}

void EditWebDirectoryConnectionCmd::Do()
{
    Swap();
}

void EditWebDirectoryConnectionCmd::Undo()
{
    Swap();
}

void EditWebDirectoryConnectionCmd::Redo()
{
    Swap();
}
