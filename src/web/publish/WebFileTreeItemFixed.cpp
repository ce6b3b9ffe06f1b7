/*
 * Stores the name given at construction, which the row then reports unchanged.
 */
#include "web/publish/WebFileTreeItemFixed.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemFixed, WebFileTreeItem)

WebFileTreeItemFixed::WebFileTreeItemFixed(DornelDoc* document, const CString& name)
    : WebFileTreeItem(document), m_strName(name)
{
}
