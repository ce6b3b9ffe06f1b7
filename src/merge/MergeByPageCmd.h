#pragma once

#include "merge/MergeCmd.h"

// Merges a document into a new one of its page model: every page is
// copied, and a page that holds a repeating area is repeated for each
// group of records of the document's own data source, every record's copy
// of the area's objects at its tile, its merge fields turned into text and
// its pictures taken from the record. The document itself stays as it was.
class MergeByPageCmd : public MergeCmd
{
public:
    MergeByPageCmd(DornelDoc* document, CmdTransaction* transaction);
    ~MergeByPageCmd() override;

    void Do() override;

private:
    void MergeAllPages(DornelDoc& from, DornelDoc& to);
    // The last page of the new document the area's records used.
    int MergePage(DornelDoc& from, DornelDoc& to, int page, int target);
};
