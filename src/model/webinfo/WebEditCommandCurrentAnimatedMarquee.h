#pragma once

#include "model/webinfo/WebEditCommand.h"

class DornelDoc;

// Leads to a marquee: shows and selects it and opens its property sheet
// with no line chosen.
class WebEditCommandCurrentAnimatedMarquee : public WebEditCommand
{
public:
    WebEditCommandCurrentAnimatedMarquee(DornelDoc* document, DrawObject* marquee, int line);

    WebEditCommandCurrentAnimatedMarquee* Clone() const override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    DrawObject* GetMarquee() const { return m_pMarquee; }
    int GetLine() const { return m_nLine; }

protected:
    WebEditCommandCurrentAnimatedMarquee(const WebEditCommandCurrentAnimatedMarquee&) = default;

private:
    DornelDoc* m_pDocument;
    DrawObject* m_pMarquee;
    int m_nLine;
};
