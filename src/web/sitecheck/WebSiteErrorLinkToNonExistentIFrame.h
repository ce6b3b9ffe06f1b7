/*
 * Declares the problem of a link aimed at a missing inline frame, with a fix and an edit command
 * that work for object links and text links alike.
 */
#pragma once

#include "web/sitecheck/WebSiteDrawObjAndParagraphError.h"

// A link set to open in an inline frame that no page shows.
class WebSiteErrorLinkToNonExistentIFrame : public WebSiteDrawObjAndParagraphError
{
public:
    WebSiteErrorLinkToNonExistentIFrame(DornelDoc* document, bool active, Spread* spread, DrawObject* object, int messageIndex);
    WebSiteErrorLinkToNonExistentIFrame(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start, const Story::CLogPos& end);

    int GetKind() const override { return 6; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    // The batch flag has no effect on this fix.
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    CString LinkText() const;

private:
    // The marquee message that holds the link, from 0 up; -1 means the object's own link or a text
    // link.
    int m_nMessageIndex = -1;
};
