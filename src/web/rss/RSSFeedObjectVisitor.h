#pragma once

#include <vector>

#include "model/visitors/Visitor.h"

class RSSFeedObject;

// Every subscribe button of the walk, in the order met. The buttons stay
// owned by their pages.
class RSSFeedObjectVisitor : public Visitor
{
public:
    ~RSSFeedObjectVisitor() override;

    // Every class's visit falls back to this one, so every object is seen.
    int VisitDrawObject(DrawObject* object) override;

    const std::vector<RSSFeedObject*>& GetButtons() const { return m_Buttons; }

private:
    std::vector<RSSFeedObject*> m_Buttons;
};
