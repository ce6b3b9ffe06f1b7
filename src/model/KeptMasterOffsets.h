#pragma once

#include <utility>
#include <vector>

class DrawObject;
class IDornelDoc;

// The bottom offsets of the master pages' objects as they are now, given
// back when it goes: drawing or publishing one page moves the masters to
// its height, while the page view keeps drawing them for its own page.
class KeptMasterOffsets
{
public:
    explicit KeptMasterOffsets(IDornelDoc* document);
    ~KeptMasterOffsets();
    KeptMasterOffsets(const KeptMasterOffsets&) = delete;
    KeptMasterOffsets& operator=(const KeptMasterOffsets&) = delete;

private:
    std::vector<std::pair<DrawObject*, int>> m_Kept;
};
