#pragma once

#include "web/export/ObjectLocation.h"
#include "web/export/visitors/GlyphObjectVisitor.h"

class DornelDoc;

namespace Story {
class CMailMergeProvider;
}

// Finds the objects of one record's copy whose picture comes from a data
// field, then gives each the record's picture. Finding comes first so that
// the walk never meets an object it replaced.
class MergeObjectsVisitor : public GlyphObjectVisitor
{
public:
    MergeObjectsVisitor(DornelDoc* document, Story::CMailMergeProvider* provider);
    ~MergeObjectsVisitor() override;

    // A picture whose field names no file keeps its placeholder and flag.
    void ReplacePictures();
    const ObjectLocationArray& GetLocations() const { return m_Locations; }

protected:
    int OnObject(DrawObject* object, const ObjectLocation& location) override;

private:
    DornelDoc* m_pDocument;
    Story::CMailMergeProvider* m_pProvider;
    ObjectLocationArray m_Locations;
};
