/*
 * Makes a row for the file that the link on one marquee line points to. The row keeps the marquee
 * and the line index, not the link, so GetHyperlink looks the link up anew on each call. The
 * description names the marquee but not the line.
 */
#include "web/publish/WebFileTreeItemAnimMarqueeHyperlinkedFile.h"

#include "model/Hyperlink.h"
#include "model/webinfo/WebEditCommandAnimatedMarqueeObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/AnimatedMarqueeObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemAnimMarqueeHyperlinkedFile, WebFileTreeItemHyperlink)

WebFileTreeItemAnimMarqueeHyperlinkedFile::WebFileTreeItemAnimMarqueeHyperlinkedFile(DornelDoc* document,
                                                                                     AnimatedMarqueeObject* marquee,
                                                                                     int line)
    : WebFileTreeItemHyperlink(document), m_pMarquee(marquee), m_nLine(line)
{
    SetEditAction(new WebEditCommandAnimatedMarqueeObject(marquee, line));
}

Hyperlink* WebFileTreeItemAnimMarqueeHyperlinkedFile::GetHyperlink() const
{
    // A null marquee gives a null link, so callers must check the result before using it.
    return m_pMarquee ? m_pMarquee->GetIndexedHyperlink(m_nLine) : nullptr;
}

CString WebFileTreeItemAnimMarqueeHyperlinkedFile::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pMarquee ? m_pMarquee->GetDescription() : CString());
    return text;
}
