/*
 * Ties a problem to either an object or a range of text, depending on the constructor used. A
 * non-null m_pObject selects the object branch in both comparison and display.
 */
#include "web/sitecheck/errors/WebSiteDrawObjAndParagraphError.h"

#include "document/text/StoryNavigator.h"
#include "model/webinfo/IWebEditHost.h"

WebSiteDrawObjAndParagraphError::WebSiteDrawObjAndParagraphError(DornelDoc* document, bool active, Spread* spread,
                                                                 DrawObject* object)
    : WebSiteSpreadError(document, active, spread), m_pObject(object)
{
}

WebSiteDrawObjAndParagraphError::WebSiteDrawObjAndParagraphError(DornelDoc* document, bool active, Spread* spread,
                                                                 Story::CParagraph* paragraph,
                                                                 const Story::CLogPos& start,
                                                                 const Story::CLogPos& end)
    : WebSiteSpreadError(document, active, spread), m_pParagraph(paragraph), m_Start(start), m_End(end)
{
}

bool WebSiteDrawObjAndParagraphError::IsSameError(const WebSiteError& other) const
{
    if (!WebSiteSpreadError::IsSameError(other))
        return false;
    if (m_pObject)
        return other.GetObject() == m_pObject;
    // The start and end positions play no part here: on the same spread match, two text problems
    // are equal when their paragraph pointers are equal.
    return other.GetParagraph() == m_pParagraph;
}

void WebSiteDrawObjAndParagraphError::Display(StoryNavigator& navigator)
{
    if (m_pObject)
    {
        if (IWebEditHost* host = IWebEditHost::Get())
            host->ShowObject(&navigator, m_pObject);
        // Return even when there is no host, because an object problem has only default text
        // positions and must not reach SelectRange.
        return;
    }
    navigator.SelectRange(m_Start, m_End);
}
