#pragma once

#include "web/export/visitors/GlyphObjectVisitor.h"

// Finds an image button that submits its form among the objects placed in
// HTML text.
class GlyphObjectSubmitFinder : public GlyphObjectVisitor
{
public:
    bool IsFound() const { return m_bFound; }

protected:
    int OnObject(DrawObject* object, const ObjectLocation& location) override;

private:
    bool m_bFound = false;
};
