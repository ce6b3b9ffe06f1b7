/*
 * Makes a row for the files named by the database link on one marquee line. GetDatabaseLink finds
 * the link again at each call, and the base class uses it for the description and for moving the
 * files.
 */
#include "web/publish/WebFileTreeItemAnimMarqueeLinkedDbFile.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "web/objects/AnimatedMarqueeObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemAnimMarqueeLinkedDbFile, WebFileTreeItemDatabaseFiles)

WebFileTreeItemAnimMarqueeLinkedDbFile::WebFileTreeItemAnimMarqueeLinkedDbFile(DornelDoc* document,
                                                                               AnimatedMarqueeObject* marquee,
                                                                               int line)
    : WebFileTreeItemDatabaseFiles(document), m_pMarquee(marquee), m_nLine(line)
{
    SetEditAction(new WebEditCommandDrawObject(marquee));
}

Hyperlink* WebFileTreeItemAnimMarqueeLinkedDbFile::GetDatabaseLink() const
{
    return m_pMarquee ? m_pMarquee->GetIndexedHyperlink(m_nLine) : nullptr;
}

bool WebFileTreeItemAnimMarqueeLinkedDbFile::IsSame(const WebFileTreeItem& other) const
{
    const auto* line = dynamic_cast<const WebFileTreeItemAnimMarqueeLinkedDbFile*>(&other);
    return line && IsSameKind(other) && line->m_pMarquee == m_pMarquee && line->m_nLine == m_nLine;
}
