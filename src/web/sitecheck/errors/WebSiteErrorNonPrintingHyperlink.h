/*
 * Declares the blank link problem, kind 25 in group 2. Editing is turned off, so the primary fix
 * is the one way this class offers to change the link.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjAndParagraphError.h"

// A text link on blank text, which shows nothing to click.
class WebSiteErrorNonPrintingHyperlink : public WebSiteDrawObjAndParagraphError
{
public:
    WebSiteErrorNonPrintingHyperlink(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start, const Story::CLogPos& end);

    int GetKind() const override { return 25; }
    int GetGroup() const override { return 2; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool CanEdit() const override { return false; }
};
