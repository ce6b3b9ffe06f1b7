#pragma once

#include <vector>

#include "document/web/GeneratedObjectUpdateMgr.h"

class DornelDoc;
class DrawObject;
class Selection;
class Spread;

// Rebuilds the objects in order, inside the busy state and between the
// begin and end hints of a regeneration (6 and 7); nothing for an empty
// selection. Interactive: script bars make their pictures before it ends.
void RefreshObjects(Selection& objects, bool interactive);
// The spread's stale generated objects; the page writer calls it for every
// page before writing it.
void RefreshSpread(DornelDoc* document, Spread* spread, bool skipScriptBars, bool interactive);
// Every stale generated object of the document.
void RefreshGeneratedObjects(DornelDoc* document);
// The given objects, stale or not.
void RefreshSelection(DornelDoc* document, const std::vector<DrawObject*>& objects);

// The document's way to these refreshes, installed when the library's
// classes are registered.
class GeneratedObjectRefresher : public IGeneratedObjectRefresher
{
public:
    void RefreshSpread(DornelDoc* document, Spread* spread, bool skipScriptBars, bool interactive) override;
    void RefreshGeneratedObjects(DornelDoc* document) override;

    static void Install();
};
