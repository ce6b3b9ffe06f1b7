#pragma once

#include "platform/story/text/CLogPos.h"
#include "web/sitecheck/errors/WebSiteSpreadError.h"

// A problem of a hyperlink, on an object or on a range of text.
class WebSiteDrawObjAndParagraphError : public WebSiteSpreadError
{
public:
    // A link on an object.
    WebSiteDrawObjAndParagraphError(DornelDoc* document, bool active, Spread* spread, DrawObject* object);
    // A link in text, from start to end.
    WebSiteDrawObjAndParagraphError(DornelDoc* document, bool active, Spread* spread,
                                    Story::CParagraph* paragraph, const Story::CLogPos& start,
                                    const Story::CLogPos& end);

    bool IsSameError(const WebSiteError& other) const override;
    DrawObject* GetObject() const override { return m_pObject; }
    Story::CParagraph* GetParagraph() const override { return m_pParagraph; }
    void Display(StoryNavigator& navigator) override;
    Story::CLogPos GetStart() const { return m_Start; }
    Story::CLogPos GetEnd() const { return m_End; }

protected:
    DrawObject* m_pObject = nullptr;
    Story::CParagraph* m_pParagraph = nullptr;
    Story::CLogPos m_Start;
    Story::CLogPos m_End;
};
