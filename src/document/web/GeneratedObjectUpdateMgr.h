#pragma once

class DornelDoc;
class IDornelView;
class Spread;

// What rebuilds generated objects; the web objects' library provides it,
// since the document cannot reach the bars' classes itself.
class IGeneratedObjectRefresher
{
public:
    virtual ~IGeneratedObjectRefresher() = default;
    // Rebuilds the stale generated objects of the spread (script bars left
    // out when asked).
    virtual void RefreshSpread(DornelDoc* document, Spread* spread, bool skipScriptBars,
                               bool interactive) = 0;
    // Rebuilds every stale generated object of the document.
    virtual void RefreshGeneratedObjects(DornelDoc* document) = 0;
};

// Counts the document changes that generated objects (navigation bars,
// site maps) depend on, and has stale ones rebuilt: after site changes,
// before a view draws and before a page is published.
class GeneratedObjectUpdateMgr
{
public:
    explicit GeneratedObjectUpdateMgr(DornelDoc* document) : m_pDocument(document) {}

    DornelDoc* GetDocument() const { return m_pDocument; }

    // Site-structure changes (pages added, deleted, moved, their data).
    int GetSiteCount() const { return m_nSiteCount; }
    // Anchor changes.
    int GetAnchorCount() const { return m_nAnchorCount; }
    // General refreshes asked for.
    int GetRefreshCount() const { return m_nRefreshCount; }

    // Counts the hints the bars depend on. Hint 21 also rebuilds the
    // document's generated objects at once and is not passed on (0);
    // every other hint comes back unchanged.
    int OnHint(int hint, void* object);

    // The spread's stale objects rebuilt, unless a guarded refresh is
    // already running.
    void RefreshSpreadGuarded(Spread* spread, bool skipScriptBars, bool interactive);
    // The spread, then each master its layers show, for the spread's page.
    void RefreshSpreadWithMasters(Spread* spread, bool skipScriptBars, bool interactive);
    // Before a view draws: its spread with masters, then the pasteboard.
    void RefreshView(IDornelView* view);
    void RefreshSpread(Spread* spread, bool skipScriptBars, bool interactive);
    void RefreshGeneratedObjects();

    // Installed once by the library that rebuilds the objects.
    static void SetRefresher(IGeneratedObjectRefresher* refresher);
    static IGeneratedObjectRefresher* GetRefresher();

private:
    DornelDoc* m_pDocument;
    int m_nSiteCount = 0;
    int m_nAnchorCount = 0;
    int m_nRefreshCount = 0;
};
