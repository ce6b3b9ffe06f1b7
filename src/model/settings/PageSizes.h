#pragma once

#include <vector>

#include "model/settings/PageSize.h"

// The page sizes the page set-up, the page-size list and the importers
// choose from and match against.
class PageSizes
{
public:
    int GetSize() const { return static_cast<int>(m_Sizes.size()); }
    // CInvalidArgException outside the list.
    const PageSize& GetAt(int index) const;
    PageSize& GetAt(int index);
    int Add(const PageSize& size);

    // The printer papers, then the web page sizes.
    void AddStandardSizes();
    // The first entry within a hundredth of an inch of both sides whose
    // name does not begin with the custom paper's; the last custom one when
    // only such entries match; -1 when none does.
    int FindBySize(LONG width, LONG height) const;
    int FindBySize(const PageSize& size) const { return FindBySize(size.GetWidth(), size.GetHeight()); }
    // Names compare ignoring case; -1 when none matches.
    int FindByName(const CString& name) const;
    int FindByNameId(UINT nameId) const;
    // The entry of that size, else the entry of the size turned (as it
    // stands), else a custom size of that size.
    PageSize Make(LONG width, LONG height) const;

private:
    std::vector<PageSize> m_Sizes;
};
