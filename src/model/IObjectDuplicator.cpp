/*
 * Keeps one shared pointer to the installed duplicator and routes copying: DuplicateFor uses it
 * when it handles the source document, and falls back to Selection::DuplicateInto otherwise.
 */
#include "model/IObjectDuplicator.h"

#include "model/Selection.h"

namespace {

IObjectDuplicator* g_pDuplicator = nullptr;

} // namespace

void IObjectDuplicator::Install(IObjectDuplicator* duplicator)
{
    g_pDuplicator = duplicator;
}

IObjectDuplicator* IObjectDuplicator::Get()
{
    return g_pDuplicator;
}

bool IObjectDuplicator::DuplicateFor(Selection& target, const Selection& source, IDornelDoc* sourceDocument)
{
    // Handles is asked about the source's document, not the target's.
    if (g_pDuplicator && g_pDuplicator->Handles(sourceDocument))
        return g_pDuplicator->DuplicateObjects(target, source, sourceDocument);
    return source.DuplicateInto(target);
}
