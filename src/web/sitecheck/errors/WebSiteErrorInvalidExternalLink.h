#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjAndParagraphError.h"

// A link to an internet address that does not answer (Full Scan). An
// address that does not parse is wrong and its fix removes the link; one
// that parses but gave no answer is only unreachable (offline, a server
// down): nothing proves it wrong, so it offers no fix, only Edit.
class WebSiteErrorInvalidExternalLink : public WebSiteDrawObjAndParagraphError
{
public:
    WebSiteErrorInvalidExternalLink(DornelDoc* document, bool active, Spread* spread, DrawObject* object, const CString& url, int messageIndex);
    WebSiteErrorInvalidExternalLink(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start, const Story::CLogPos& end, const CString& url);

    int GetKind() const override { return 0; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool HasPrimaryFix() const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
    const CString& GetURL() const { return m_strURL; }
    int GetMessageIndex() const { return m_nMessageIndex; }
    bool IsUnreachable() const { return m_bUnreachable; }
protected:
    int Retest() override;

private:
    CString m_strURL;
    int m_nMessageIndex = -1;
    bool m_bUnreachable = false;
};
