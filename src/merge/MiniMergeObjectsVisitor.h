#pragma once

#include "web/export/visitors/GlyphObjectVisitor.h"

// Expands every repeating HTML fragment it meets, on pages and in text,
// for all the records of the fragment's own data source.
class MiniMergeObjectsVisitor : public GlyphObjectVisitor
{
public:
    MiniMergeObjectsVisitor();
    ~MiniMergeObjectsVisitor() override;

protected:
    int OnObject(DrawObject* object, const ObjectLocation& location) override;
};
