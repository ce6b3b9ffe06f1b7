#pragma once

#include <vector>

#include "web/export/GlyphObjectVisitor.h"

using ObjectLocationArray = std::vector<ObjectLocation>;

// Lists every object of a walk with where it stands, for the HTML id
// checks; in text only the stories of HTML text are looked into.
class ObjectIdCheckVisitor : public GlyphObjectVisitor
{
public:
    ObjectIdCheckVisitor() : GlyphObjectVisitor(0) {}

    const ObjectLocationArray& GetLocations() const { return m_Locations; }

protected:
    int OnObject(DrawObject* object, const ObjectLocation& location) override;
    bool WalksTextOf(TextObject* object) const override;

private:
    ObjectLocationArray m_Locations;
};
