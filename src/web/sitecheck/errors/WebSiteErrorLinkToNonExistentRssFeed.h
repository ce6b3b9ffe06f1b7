/*
 * Declares a problem for a feed link found on an object or in text, with a removable fault handled
 * through PrimaryFix, an editor and a retest.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjAndParagraphError.h"

// A link to an RSS feed that the document no longer has.
class WebSiteErrorLinkToNonExistentRssFeed : public WebSiteDrawObjAndParagraphError
{
public:
    WebSiteErrorLinkToNonExistentRssFeed(DornelDoc* document, bool active, Spread* spread, DrawObject* object, int messageIndex);
    WebSiteErrorLinkToNonExistentRssFeed(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start, const Story::CLogPos& end);

    int GetKind() const override { return 7; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    int Retest() override;
    CString LinkText() const;

private:
    // The paragraph constructor takes no message index, so -1 is the default for links in text.
    int m_nMessageIndex = -1;
};
