#pragma once

#include "web/export/visitors/GlyphObjectListVisitor.h"

// Lists every object of a walk with where it stands, for the HTML id
// checks; in text only the stories of HTML text are looked into.
class ObjectIdCheckVisitor : public GlyphObjectListVisitor
{
protected:
    bool WalksTextOf(TextObject* object) const override;
};
