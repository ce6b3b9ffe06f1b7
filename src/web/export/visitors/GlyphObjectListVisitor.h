#pragma once

#include "web/export/visitors/GlyphObjectVisitor.h"

// Keeps every object its walk meets, on pages and in text, with where it
// stands.
class GlyphObjectListVisitor : public GlyphObjectVisitor
{
public:
    GlyphObjectListVisitor() : GlyphObjectVisitor(0) {}

    const ObjectLocationArray& GetLocations() const { return m_Locations; }

protected:
    int OnObject(DrawObject* object, const ObjectLocation& location) override;

private:
    ObjectLocationArray m_Locations;
};
