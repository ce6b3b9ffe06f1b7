#pragma once

#include <QComboBox>

#include <vector>

class DornelDoc;
class Spread;
class Tree;

// The page filter of the Site Manager's site-wide lists: "All Pages", the
// master pages by name, the site's pages in site-tree order (indented by
// depth), then "Pasteboard".
class WebTreeComboEx : public QComboBox
{
    Q_OBJECT

public:
    static constexpr unsigned IdsPasteboard = 4401;

    explicit WebTreeComboEx(QWidget* parent = nullptr);

    // Fills the combo for the document (the master pages when asked; the
    // pages by output file name under "Web UI Show Pages As Filenames");
    // the remembered selection comes back when the entry count is the
    // remembered one, else "All Pages".
    void Fill(DornelDoc* document, int& rememberedCount, int& rememberedSelection, bool includeMasters = true);
    // Null for "All Pages" or no selection; the master, page or pasteboard
    // spread otherwise.
    Spread* GetSelectedSpread() const;

    // The entries of the site tree alone, found in one walk: every page and
    // HTML page in site-tree order, indented by depth, named by title or by
    // file name as the setting "Web UI Show Pages As Filenames" says, then
    // the pages the tree does not hold. The pages' names, in index order,
    // may come from the caller, who has read them already.
    struct SiteEntries
    {
        QStringList texts;
        std::vector<Spread*> spreads;
        std::vector<Tree*> nodes;
        std::vector<int> pageIndexes;
    };
    static SiteEntries ReadSiteEntries(DornelDoc& document, const QStringList* pageNames = nullptr);
    // Fills the combo with the site tree's entries; the first is selected.
    void Populate(DornelDoc* document);
    // The same with entries read before from that document: a sheet of
    // several such combos walks the tree once.
    void Populate(DornelDoc* document, const SiteEntries& entries);
    // The site-tree node of the selection (a page or an HTML page), else null.
    Tree* GetSelectedNode() const;
    // Selects the entry of that node, else the first entry.
    void SelectItemByData(const Tree* node);
    // Selects the entry of the document page with that index; false when
    // no entry shows it.
    bool SelectPageIndex(int pageIndex);
    // The page index of the selected page, -1 for no selection, -2 for
    // "All Pages", -4 for an HTML page; a master entry gives its index with
    // the flag set.
    int GetSelectedPage(bool* master = nullptr) const;
    // The document page index an entry shows, -1 when it shows none.
    int GetPageIndexOfEntry(int entry) const;

private:
    DornelDoc* m_pDocument = nullptr;
    // The spread of each entry (null for "All Pages").
    std::vector<Spread*> m_Spreads;
    // The site-tree node of each entry (null for fixed entries).
    std::vector<Tree*> m_Nodes;
    // The page index each entry of the site tree shows, as filled; -1 for
    // none (Fill's entries are looked up when asked).
    std::vector<int> m_PageIndexes;
};
