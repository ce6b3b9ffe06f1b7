#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/text/CAnchorPos.h"

class DrawObject;
class Hyperlink;
class WebTreeExternalLink;
namespace Story {
class CColumn;
class CLayout;
} // namespace Story

// One e-commerce item of a site, as the document walk finds it: a form or
// repeating form, an object or off-site page with an e-commerce link, or a
// run of linked text with where it stands.
struct ECommDocElement
{
    enum Kind : int
    {
        Form = 0,
        Button = 1,
        Link = 2,
        OffsitePage = 3,
        TextLink = 4,
        RepeatingForm = 5,
    };

    int m_nKind = Form;
    // The form, button or linked object; for text, the frame that shows it.
    DrawObject* m_pObject = nullptr;
    Hyperlink* m_pHyperlink = nullptr;
    WebTreeExternalLink* m_pSiteLink = nullptr;
    Kernel::CPtr<const Story::CHyperLinkAtt> m_pTextLink;
    Story::CAnchorPos m_Start;
    Story::CAnchorPos m_End;
    Story::CLayout* m_pLayout = nullptr;
    Story::CColumn* m_pColumn = nullptr;
};
