#pragma once

#include <memory>

#include "web/sitecheck/errors/WebSiteDrawObjAndParagraphError.h"

class Hyperlink;
class HyperLinkAttProxy;
namespace Story {
class CHyperLinkAtt;
} // namespace Story

// A link set to open in an inline frame that no page shows. It keeps the
// link as found, which its fix applies again without the frame.
class WebSiteErrorLinkToNonExistentIFrame : public WebSiteDrawObjAndParagraphError
{
public:
    WebSiteErrorLinkToNonExistentIFrame(DornelDoc* document, bool active, Spread* spread, DrawObject* object,
                                        const Hyperlink& link, int messageIndex);
    WebSiteErrorLinkToNonExistentIFrame(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph,
                                        const Story::CLogPos& start, const Story::CLogPos& end,
                                        const Story::CHyperLinkAtt& link);
    ~WebSiteErrorLinkToNonExistentIFrame() override;

    int GetKind() const override { return 6; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    int Retest() override;
    CString LinkText() const;

private:
    int m_nMessageIndex = -1;
    std::unique_ptr<Hyperlink> m_pLink;
    std::unique_ptr<HyperLinkAttProxy> m_pTextLink;
};
