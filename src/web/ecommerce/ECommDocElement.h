#pragma once

#include <memory>
#include <utility>

#include "model/text/TextLink.h"
#include "platform/story/atts/CHyperLinkAtt.h"

class DrawObject;
class Hyperlink;
class WebTreeExternalLink;

// One e-commerce item of a site, as the document walk finds it: a form or
// repeating form, an object or off-site page with an e-commerce link, or a
// run of linked text with where it stands.
//
// A site lists thousands of objects and few text links, so an element stays
// a few words and the text's place is kept apart, shared by the element's
// copies (its anchors follow the story's edits for all of them).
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

    ECommDocElement() = default;
    // Made in place by the walk's lists.
    ECommDocElement(int kind, DrawObject* object, Hyperlink* hyperlink = nullptr,
                    WebTreeExternalLink* siteLink = nullptr, std::shared_ptr<const ::TextLink> text = nullptr)
        : m_nKind(kind), m_pObject(object), m_pHyperlink(hyperlink), m_pSiteLink(siteLink), m_pText(std::move(text))
    {
    }

    int m_nKind = Form;
    // The form, button or linked object; for text, the frame that shows it.
    DrawObject* m_pObject = nullptr;
    Hyperlink* m_pHyperlink = nullptr;
    WebTreeExternalLink* m_pSiteLink = nullptr;
    // The linked run of a text element, as the walk found it; null for
    // every other kind.
    std::shared_ptr<const ::TextLink> m_pText;
};
