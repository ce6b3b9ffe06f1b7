#pragma once

#include "model/webinfo/WebEditCommandDrawObject.h"

// Leads to a line of a marquee: shown and edited as any object, while the
// file tree opens the marquee's property sheet with the line chosen. A
// copy chooses no line.
class WebEditCommandAnimatedMarqueeObject : public WebEditCommandDrawObject
{
public:
    WebEditCommandAnimatedMarqueeObject(DrawObject* marquee, int line);

    WebEditCommandAnimatedMarqueeObject* Clone() const override;
    bool CanEditFromFileTree() const override;
    void EditFromFileTree(StoryNavigator* navigator) override;

    int GetLine() const { return m_nLine; }

protected:
    WebEditCommandAnimatedMarqueeObject(const WebEditCommandAnimatedMarqueeObject&) = default;

private:
    int m_nLine;
};
