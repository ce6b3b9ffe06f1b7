#pragma once

#include <vector>

#include "web/export/visitors/GlyphObjectVisitor.h"

class WebFormObject;

// The controls of one web form and whether any of them submits it. Objects
// placed in the form's text count only as a way to submit: an image button
// in HTML text is written as one, while the text it sits in is the
// control the page lists.
class WebSiteErrorFormVisitor : public GlyphObjectVisitor
{
public:
    WebSiteErrorFormVisitor() = default;
    explicit WebSiteErrorFormVisitor(WebFormObject* form) { WalkForm(form); }

    // Walks everything the form holds; the lists add up over several forms.
    void WalkForm(WebFormObject* form);

    const std::vector<DrawObject*>& GetControls() const { return m_Controls; }
    bool HasSubmit() const { return m_bHasSubmit; }

protected:
    int OnObject(DrawObject* object, const ObjectLocation& location) override;

private:
    std::vector<DrawObject*> m_Controls;
    bool m_bHasSubmit = false;
};
