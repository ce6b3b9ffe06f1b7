/*
 * Connects the database files row to the link of one object, handing that link over through
 * GetDatabaseLink.
 */
#include "web/publish/WebFileTreeItemLinkedDbFile.h"

#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandHyperlink.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemLinkedDbFile, WebFileTreeItemDatabaseFiles)

WebFileTreeItemLinkedDbFile::WebFileTreeItemLinkedDbFile(DornelDoc* document, DrawObject* object)
    : WebFileTreeItemDatabaseFiles(document), m_pObject(object)
{
    SetEditAction(new WebEditCommandHyperlink(object));
}

Hyperlink* WebFileTreeItemLinkedDbFile::GetDatabaseLink() const
{
    return m_pObject ? m_pObject->GetHyperlink() : nullptr;
}

// Compares object pointers, not links, so two objects with equal links remain separate rows,
// unlike in WebFileTreeItemHyperlink. Two rows that both lack an object do match.
bool WebFileTreeItemLinkedDbFile::IsSame(const WebFileTreeItem& other) const
{
    const auto* linked = dynamic_cast<const WebFileTreeItemLinkedDbFile*>(&other);
    return linked && IsSameKind(other) && linked->m_pObject == m_pObject;
}
