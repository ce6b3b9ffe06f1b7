#pragma once

#include "platform/ui/VUIFittedCombo.h"

#include <unordered_map>
#include <vector>

class DornelDoc;
class Spread;
class WebPageProperties;
class WebTree;

// A drop-down list of the site tree: optionally the master pages first (by
// name), then every node of the site tree in site order, indented by depth
// and shown by title or, as the setting asks, by output file name.
class SiteTreeCombo : public VUIFittedCombo
{
    Q_OBJECT

public:
    explicit SiteTreeCombo(QWidget* parent = nullptr);

    // Fills the list; "All Pages" first when given a text for it.
    void Fill(DornelDoc* document, bool withMasters, const QString& allPagesText = QString());

    // The node of the selected entry (null for a master or "All Pages").
    WebTree* GetSelectedNode() const;
    // The master spread of the selected entry, or null.
    Spread* GetSelectedMaster() const;
    // The page spread of the selected entry, or null.
    Spread* GetSelectedPage() const;
    bool IsAllPagesSelected() const;
    // False when the node is not listed.
    bool SelectNode(const WebTree* node);
    bool SelectMaster(const Spread* master);

    static bool ShowsFileNames();

private:
    struct Entry
    {
        WebTree* node = nullptr;
        Spread* master = nullptr;
        Spread* page = nullptr;
        bool allPages = false;
    };
    // The spread of each page's properties, found in one walk of the
    // spreads: asked node by node, every look-up walks them all again.
    using SpreadsOfPages = std::unordered_map<const WebPageProperties*, Spread*>;
    void AddNodes(WebTree* first, int depth, bool fileNames, const SpreadsOfPages& spreads, QStringList& texts);
    const Entry* Selected() const;

    DornelDoc* m_pDocument = nullptr;
    std::vector<Entry> m_Entries;
};
