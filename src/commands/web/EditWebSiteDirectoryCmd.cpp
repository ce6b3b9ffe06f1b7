/*
 * Edits the folder tree of a web site: adds, deletes, renames or moves a folder, chooses the
 * picture or script folder, or flips a folder's search flag. A setter checks the request and
 * returns false without storing anything if it is refused; Do relies on one having succeeded.
 * Addition and deletion work through TakeOut and PutBack, the other operations through Exchange,
 * which undoes itself when called again. m_bOwnsFolder tells whether the folder is out of the tree
 * and so has to be deleted with the command.
 */
#include "commands/web/EditWebSiteDirectoryCmd.h"

#include "document/DornelDoc.h"
#include "document/web/WebFileDirUpdateVisitor.h"
#include "model/commands/TreeConnection.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_FILE_STRUCTURE = 2284;
constexpr UINT IDS_HIDE_FOLDER = 2285;

// A folder counts as holding itself; a null on either side gives false.
bool Holds(const WebSiteDirectory* outer, const WebSiteDirectory* inner)
{
    return outer && inner && (outer == inner || inner->HasAncestor(outer));
}
} // namespace

EditWebSiteDirectoryCmd::EditWebSiteDirectoryCmd(DornelDoc& document) : m_Document(document)
{
}

EditWebSiteDirectoryCmd::~EditWebSiteDirectoryCmd()
{
    if (m_bOwnsFolder)
        delete m_pFolder;
}

// Names are compared without regard to case, so "Img" clashes with "img". The folder itself is
// passed over, which lets a rename change only the case of its own name.
bool EditWebSiteDirectoryCmd::NameTaken(const WebSiteDirectory* parent, const CString& name,
                                        const WebSiteDirectory* folder)
{
    for (const WebSiteDirectory* child : parent->GetChildren())
        if (child != folder && child->GetName().CompareNoCase(name) == 0)
            return true;
    return false;
}

bool EditWebSiteDirectoryCmd::HoldsSiteFolder(const WebSiteDirectory* folder) const
{
    return Holds(folder, m_Document.GetWebGeneratedDir()) || Holds(folder, m_Document.GetWebScriptsDir());
}

bool EditWebSiteDirectoryCmd::SetAdd(WebSiteDirectory* parent, const CString& name)
{
    if (!parent || !IsWebNameComponent(name) || NameTaken(parent, name, nullptr))
        return false;
    m_nOperation = Add;
    m_pOther = parent;
    m_strName = name;
    return true;
}

// The root has no parent and cannot go, nor can a folder that is, or contains, the picture or
// script folder.
bool EditWebSiteDirectoryCmd::SetDelete(WebSiteDirectory* folder)
{
    if (!folder || !folder->GetParentDirectory() || HoldsSiteFolder(folder))
        return false;
    m_nOperation = Delete;
    m_pFolder = folder;
    m_pOther = folder->GetParentDirectory();
    return true;
}

bool EditWebSiteDirectoryCmd::SetRename(WebSiteDirectory* folder, const CString& name)
{
    WebSiteDirectory* parent = folder ? folder->GetParentDirectory() : nullptr;
    if (!parent || !IsWebNameComponent(name) || NameTaken(parent, name, folder))
        return false;
    m_nOperation = Rename;
    m_pFolder = folder;
    m_strName = name;
    return true;
}

bool EditWebSiteDirectoryCmd::SetMove(WebSiteDirectory* folder, WebSiteDirectory* newParent)
{
    // Refusing a new parent inside the folder keeps the tree free of loops.
    if (!folder || !folder->GetParentDirectory() || !newParent || Holds(folder, newParent) ||
        NameTaken(newParent, folder->GetName(), folder))
        return false;
    // The picture and script folders never come to hold one another.
    WebSiteDirectory* pictures = m_Document.GetWebGeneratedDir();
    WebSiteDirectory* scripts = m_Document.GetWebScriptsDir();
    // If folder "a" contains the picture folder, it may not move to the script folder or below it,
    // and the same holds with the two exchanged.
    if ((Holds(folder, pictures) && Holds(scripts, newParent)) || (Holds(folder, scripts) && Holds(pictures, newParent)))
        return false;
    m_nOperation = Move;
    m_pFolder = folder;
    m_pOther = newParent;
    return true;
}

bool EditWebSiteDirectoryCmd::SetImageFolder(WebSiteDirectory* folder)
{
    return SetSiteFolder(ImageFolder, folder, m_Document.GetWebScriptsDir());
}

bool EditWebSiteDirectoryCmd::SetScriptFolder(WebSiteDirectory* folder)
{
    return SetSiteFolder(ScriptFolder, folder, m_Document.GetWebGeneratedDir());
}

bool EditWebSiteDirectoryCmd::SetSiteFolder(int operation, WebSiteDirectory* folder, const WebSiteDirectory* other)
{
    // The document owns its picture and script folders: one inside the
    // other would be deleted twice.
    if (!folder || !folder->GetParentDirectory() || Holds(folder, other) || Holds(other, folder))
        return false;
    m_nOperation = operation;
    m_pFolder = folder;
    return true;
}

bool EditWebSiteDirectoryCmd::SetSearchExclusion(WebSiteDirectory* folder)
{
    if (!folder)
        return false;
    m_nOperation = SearchExclusion;
    m_pFolder = folder;
    return true;
}

CString EditWebSiteDirectoryCmd::GetDescription(int) const
{
    return LoadResString(m_nOperation == SearchExclusion ? IDS_HIDE_FOLDER : IDS_EDIT_FILE_STRUCTURE);
}

void EditWebSiteDirectoryCmd::Do()
{
    if (m_nOperation == Add) {
        m_pFolder = new WebSiteDirectory(WebSiteDirectory::User, m_strName);
        // Owned until AddChild has returned, so that the destructor frees the folder if the call
        // throws.
        m_bOwnsFolder = true;
        m_pOther->AddChild(m_pFolder);
        m_bOwnsFolder = false;
    } else if (m_nOperation == Delete) {
        TakeOut();
    } else {
        Exchange();
    }
    m_bUndone = false;
}

void EditWebSiteDirectoryCmd::Undo()
{
    if (m_nOperation == Add)
        TakeOut();
    else if (m_nOperation == Delete)
        PutBack();
    else
        Exchange();
    m_bUndone = true;
}

void EditWebSiteDirectoryCmd::Redo()
{
    if (m_nOperation == Add)
        PutBack();
    else if (m_nOperation == Delete)
        TakeOut();
    else
        Exchange();
    m_bUndone = false;
}

// Records the folder's place for PutBack and takes over ownership. A folder already owned is out
// of the tree, so a second call does nothing.
void EditWebSiteDirectoryCmd::TakeOut()
{
    if (!m_pFolder || m_bOwnsFolder)
        return;
    m_pPlace = std::make_unique<TreeConnection>(m_pFolder, true);
    m_bOwnsFolder = true;
}

void EditWebSiteDirectoryCmd::PutBack()
{
    if (!m_pPlace || !m_bOwnsFolder)
        return;
    m_pPlace->Reconnect();
    m_bOwnsFolder = false;
}

void EditWebSiteDirectoryCmd::Exchange()
{
    if (!m_pFolder)
        return;
    switch (m_nOperation) {
    case Rename: {
        // The path has to be read before the name changes, since MoveOutputFiles compares it with
        // the path afterwards.
        const CString oldPath = m_pFolder->GetWebPath();
        const CString former = m_pFolder->GetName();
        m_pFolder->SetName(m_strName);
        m_strName = former;
        MoveOutputFiles(oldPath);
        break;
    }
    case Move: {
        const CString oldPath = m_pFolder->GetWebPath();
        // The place it leaves is where the next exchange puts it back.
        auto here = std::make_unique<TreeConnection>(m_pFolder, false);
        // The first exchange has no recorded place and adds the folder under the new parent. Undo
        // reconnects it at the place it left, and by then here has recorded the spot under the new
        // parent for Redo.
        if (m_pPlace)
            m_pPlace->Reconnect();
        else
            m_pOther->AddChild(m_pFolder);
        m_pPlace = std::move(here);
        MoveOutputFiles(oldPath);
        break;
    }
    // The document returns the folder it used until now, and keeping that one makes the next
    // exchange set it back.
    case ImageFolder:
        m_pFolder = m_Document.ExchangeWebGeneratedDir(m_pFolder);
        break;
    case ScriptFolder:
        m_pFolder = m_Document.ExchangeWebScriptsDir(m_pFolder);
        break;
    case SearchExclusion:
        m_pFolder->SetAddToRobot(!m_pFolder->GetAddToRobot());
        break;
    default:
        break;
    }
}

// Runs the visitor over the document with the folder's old and new path. A move within the same
// parent leaves the path as it was and needs no run.
void EditWebSiteDirectoryCmd::MoveOutputFiles(const CString& oldPath)
{
    const CString newPath = m_pFolder->GetWebPath();
    if (oldPath == newPath)
        return;
    WebFileDirUpdateVisitor visitor(m_Document, oldPath, newPath);
    visitor.Run();
}
