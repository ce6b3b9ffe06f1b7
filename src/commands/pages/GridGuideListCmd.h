#pragma once

#include <utility>
#include <vector>

#include "commands/DocumentCmd.h"
#include "model/settings/Layout.h"

class DornelDoc;
class Page;

// Replaces the grid guides of the page layout, on the page model and on
// every page, by a new list. Only the guides change: Undo gives each page
// its own guides back and leaves its margins as they are then.
class GridGuideListCmd : public DocumentCmd
{
public:
    GridGuideListCmd(DornelDoc* document, CGridGuidesArray guides);
    ~GridGuideListCmd() override;

    CString GetDescription(int maxLength) const override;
    bool CanRepeat(CObject*) const override { return false; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    using PageGuides = std::vector<std::pair<Page*, CGridGuidesArray>>;
    PageGuides Collect() const;
    void PutBack(const CGridGuidesArray& model, const PageGuides& pages);

    DornelDoc* m_pDocument;
    CGridGuidesArray m_NewModel;
    CGridGuidesArray m_OldModel;
    PageGuides m_NewPages;
    PageGuides m_OldPages;
};
