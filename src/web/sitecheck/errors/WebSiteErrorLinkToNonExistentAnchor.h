/*
 * Declares the one problem here with a secondary fix, next to the primary fix and the editor. Two
 * constructors cover a link on an object and a link in text.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjAndParagraphError.h"

// A link to an anchor that no longer exists.
class WebSiteErrorLinkToNonExistentAnchor : public WebSiteDrawObjAndParagraphError
{
public:
    WebSiteErrorLinkToNonExistentAnchor(DornelDoc* document, bool active, Spread* spread, DrawObject* object, int messageIndex);
    WebSiteErrorLinkToNonExistentAnchor(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start, const Story::CLogPos& end);

    int GetKind() const override { return 5; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    // Offered until the problem is marked as fixed.
    bool HasSecondaryFix() const override { return !IsFixed(); }
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool SecondaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    int Retest() override;
    CString LinkText() const;

private:
    // Set only by the object constructor.
    int m_nMessageIndex = -1;
};
