/*
 * Makes a row for the file that one entry of a navigation bar's own links points to. The entry
 * supplies the link, while the bar supplies the description and the target of the edit command.
 * The two pointers are checked separately, so either may be null without affecting the other's
 * result.
 */
#include "web/publish/WebFileTreeItemCustomNavBarHyperlinkedFile.h"

#include "model/Hyperlink.h"
#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/NavBarObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemCustomNavBarHyperlinkedFile, WebFileTreeItemHyperlink)

WebFileTreeItemCustomNavBarHyperlinkedFile::WebFileTreeItemCustomNavBarHyperlinkedFile(DornelDoc* document,
                                                                                       NavBarObject* bar,
                                                                                       HyperlinkTree* entry)
    : WebFileTreeItemHyperlink(document), m_pBar(bar), m_pEntry(entry)
{
    // The command gets the whole bar; the entry is not passed on.
    SetEditAction(new WebEditCommandDrawObject(bar));
}

Hyperlink* WebFileTreeItemCustomNavBarHyperlinkedFile::GetHyperlink() const
{
    return m_pEntry ? &m_pEntry->GetHyperlink() : nullptr;
}

CString WebFileTreeItemCustomNavBarHyperlinkedFile::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pBar ? m_pBar->GetDescription() : CString());
    return text;
}
