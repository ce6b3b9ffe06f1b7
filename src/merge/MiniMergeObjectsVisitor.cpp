/*
 * Asks each visited object through dynamic_cast whether it is repeating code marked for merging,
 * runs its MergeCode if so, and returns 0 either way.
 */
#include "merge/MiniMergeObjectsVisitor.h"

#include "merge/IRepeatingCode.h"
#include "model/DrawObject.h"

MiniMergeObjectsVisitor::MiniMergeObjectsVisitor() : GlyphObjectVisitor(1)
{
}

MiniMergeObjectsVisitor::~MiniMergeObjectsVisitor() = default;

int MiniMergeObjectsVisitor::OnObject(DrawObject* object, const ObjectLocation&)
{
    if (auto* fragment = dynamic_cast<IRepeatingCode*>(object); fragment && fragment->IsMergeObject())
        fragment->MergeCode();
    return 0;
}
