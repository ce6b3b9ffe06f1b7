/*
 * Collects generated objects and rebuilds the navigation bars among them. Spread and document
 * refreshes gather their objects with a RefreshVisitor, a selection refresh takes the list it is
 * given, and all three end in RefreshObjects. The refresher class only forwards to these
 * functions, so that the update manager can reach them through its interface.
 */
#include "web/objects/GeneratedObjectRefresh.h"

#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "web/objects/NavBarObject.h"
#include "web/objects/RefreshBusyState.h"
#include "web/objects/RefreshVisitor.h"

namespace {

constexpr LONG kHintRegenerationBegins = 6;
constexpr LONG kHintRegenerationEnds = 7;

} // namespace

void RefreshObjects(Selection& objects, bool interactive)
{
    if (objects.GetCount() == 0)
        return;
    // Null when the selection's document is of another kind; the rebuild then goes on without the
    // view hints.
    auto* document = dynamic_cast<DornelDoc*>(objects.GetDocument());
    // Held until the function returns, so the end hint is sent while still busy.
    const RefreshBusyState busy;
    if (document)
        document->UpdateAllViews(nullptr, kHintRegenerationBegins, nullptr);
    // A refresh may regenerate objects the selection still names: each is
    // taken from a copy of the list.
    std::vector<DrawObject*> list;
    for (int i = 0; i < objects.GetCount(); ++i)
        list.push_back(objects.GetAt(i));
    for (DrawObject* object : list) {
        // Objects that are not navigation bars are passed over.
        if (auto* bar = dynamic_cast<NavBarObject*>(object)) {
            if (interactive)
                bar->RegenerateNow();
            else
                bar->Regenerate();
        }
    }
    if (document)
        document->UpdateAllViews(nullptr, kHintRegenerationEnds, nullptr);
}

void RefreshSpread(DornelDoc* document, Spread* spread, bool skipScriptBars, bool interactive)
{
    if (!spread)
        return;
    RefreshVisitor visitor(document, skipScriptBars);
    visitor.VisitSpread(spread);
    RefreshObjects(visitor.GetObjects(), interactive);
}

void RefreshGeneratedObjects(DornelDoc* document)
{
    if (!document)
        return;
    RefreshVisitor visitor(document, false);
    visitor.VisitDocument(document);
    RefreshObjects(visitor.GetObjects(), false);
}

void RefreshSelection(DornelDoc* document, const std::vector<DrawObject*>& objects)
{
    Selection selection(document);
    for (DrawObject* object : objects)
        selection.AddObject(object);
    RefreshObjects(selection, false);
}

void GeneratedObjectRefresher::RefreshSpread(DornelDoc* document, Spread* spread, bool skipScriptBars,
                                             bool interactive)
{
    ::RefreshSpread(document, spread, skipScriptBars, interactive);
}

void GeneratedObjectRefresher::RefreshGeneratedObjects(DornelDoc* document)
{
    ::RefreshGeneratedObjects(document);
}

void GeneratedObjectRefresher::Install()
{
    // A static object, since the manager is given its address and may call it long after Install
    // returns.
    static GeneratedObjectRefresher refresher;
    GeneratedObjectUpdateMgr::SetRefresher(&refresher);
}
