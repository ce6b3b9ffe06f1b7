#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class WebEditCommand;
class WebSiteDirectory;
class WebSiteDirectoryConnection;

// One row of the tree of published files: a site folder or a file the
// site publishes. It names the file, tells what it is and which icon it
// shows, whether it may be moved, renamed or deleted and which extensions
// its name may carry, and carries out a move or a new name as one undoable
// step. It points into the document without owning anything there.
class WebFileTreeItem : public CObject
{
    DECLARE_DYNAMIC(WebFileTreeItem)

public:
    // Whether another row under the same folder shows the name (ignoring
    // case); the tree answers it.
    using NameTaken = std::function<bool(const CString& name)>;
    // Shows the warning of that string number, its %s filled with the
    // argument; the tree's windows answer it
    // (a null one shows nothing).
    using Warn = std::function<void(UINT stringId, const CString& argument)>;

    // Refusals of a typed name.
    static constexpr UINT IdsInvalidName = 6213;
    static constexpr UINT IdsNameExists = 6214;

    explicit WebFileTreeItem(DornelDoc* document);
    ~WebFileTreeItem() override;
    WebFileTreeItem(const WebFileTreeItem&) = delete;
    WebFileTreeItem& operator=(const WebFileTreeItem&) = delete;

    // Same class and the same shown name.
    virtual bool IsSameKind(const WebFileTreeItem& other) const;
    // The two items stand for the same file.
    virtual bool IsSame(const WebFileTreeItem&) const { return false; }
    virtual bool CanMove() const { return true; }
    virtual bool MoveTo(WebSiteDirectory*, const Warn&) { return false; }
    virtual bool CanRename() const { return false; }
    virtual bool Rename(const CString&, const NameTaken&, const Warn&) { return false; }
    virtual CString GetName() const = 0;
    // hasFixedContent: some row below this one is a file or one of the
    // site's own folders.
    virtual bool CanDelete(bool) const { return false; }
    virtual CString GetDescription() const { return CString(); }
    virtual bool IsFolder() const { return false; }
    virtual bool CanChangeExtension() const { return true; }
    // Allowed extensions separated by ',' or ';' (empty: any) and the one
    // a name without them takes.
    virtual void GetAllowedExtensions(CString& list, CString& defaultExtension) const;
    virtual int GetImage() const { return 2; }

    DornelDoc* GetDocument() const { return m_pDocument; }
    WebEditCommand* GetEditAction() const { return m_pEditAction.get(); }

    // A typed name may become a path part when the site is published: it
    // must be one plain name (no "/", "\", ":", "." or "..", no control
    // characters). Warns with 6213 when it is not.
    static bool CheckPublishedName(const CString& name, const Warn& warn);

protected:
    void SetEditAction(WebEditCommand* action);
    // The text of the string, its %s the name of the page or object.
    static CString DescriptionOf(UINT stringId, const CString& name);
    // Moves the file or page of the connection into the folder as one
    // step; false without a connection or a document.
    bool MoveConnection(WebSiteDirectoryConnection* connection, WebSiteDirectory* folder);

private:
    DornelDoc* m_pDocument;
    std::unique_ptr<WebEditCommand> m_pEditAction;
};
