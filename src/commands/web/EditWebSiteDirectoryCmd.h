#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class TreeConnection;
class WebSiteDirectory;

// Edits the site's folder tree: adds, deletes, renames or moves a folder,
// makes one the folder of generated pictures or of scripts, or switches its
// exclusion from search engines. A renamed or moved folder takes the
// output files published into it along. While a folder is out of the tree
// (added and undone, deleted and done) the command owns it.
class EditWebSiteDirectoryCmd : public DocumentCmd
{
public:
    enum Operation
    {
        NoOperation = 0,
        Add = 1,
        Delete = 2,
        Rename = 3,
        Move = 4,
        ImageFolder = 5,
        ScriptFolder = 6,
        SearchExclusion = 7
    };

    explicit EditWebSiteDirectoryCmd(DornelDoc& document);
    ~EditWebSiteDirectoryCmd() override;

    // Each answers false, and sets nothing, for a change the site cannot
    // take: a name that is not one published name or that a sibling
    // already has (ignoring case, as two such folders would publish into
    // one), the root, or a change that would put the picture and script
    // folders inside one another (or delete one).
    bool SetAdd(WebSiteDirectory* parent, const CString& name);
    bool SetDelete(WebSiteDirectory* folder);
    bool SetRename(WebSiteDirectory* folder, const CString& name);
    bool SetMove(WebSiteDirectory* folder, WebSiteDirectory* newParent);
    bool SetImageFolder(WebSiteDirectory* folder);
    bool SetScriptFolder(WebSiteDirectory* folder);
    bool SetSearchExclusion(WebSiteDirectory* folder);

    // "Edit file structure"; "Hide Folder From Search Engines" for 7.
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

    int GetOperation() const { return m_nOperation; }
    WebSiteDirectory* GetFolder() const { return m_pFolder; }

private:
    // Whether a sibling under the parent, other than the folder, has the
    // name ignoring case.
    static bool NameTaken(const WebSiteDirectory* parent, const CString& name, const WebSiteDirectory* folder);
    // Operation 5 or 6 on the folder, the other of the two site folders
    // being other.
    bool SetSiteFolder(int operation, WebSiteDirectory* folder, const WebSiteDirectory* other);
    // Whether the picture or script folder is the folder or lies in it.
    bool HoldsSiteFolder(const WebSiteDirectory* folder) const;
    void TakeOut();
    void PutBack();
    void Exchange();
    // The output files of the old path now go to the folder's path.
    void MoveOutputFiles(const CString& oldPath);

    DornelDoc& m_Document;
    int m_nOperation = NoOperation;
    CString m_strName;
    WebSiteDirectory* m_pFolder = nullptr;
    WebSiteDirectory* m_pOther = nullptr;
    // Where the folder goes back in: its place before a delete, an undone
    // add or a move.
    std::unique_ptr<TreeConnection> m_pPlace;
    bool m_bOwnsFolder = false;
    bool m_bUndone = false;
};
