#pragma once

#include "merge/MergeCmd.h"

// The merge into a new document spread by spread: every spread of the
// document is copied whole, and a spread that holds a repeating area is
// repeated for each group of records of the document's own data source.
class MergeBySpreadCmd : public MergeCmd
{
public:
    MergeBySpreadCmd(DornelDoc* document, CmdTransaction* transaction);
    ~MergeBySpreadCmd() override;

    void Do() override;

private:
    void MergeAllSpreads(DornelDoc& from, DornelDoc& to);
    // The first page of the new document after the spread's last copy.
    int MergeSpread(DornelDoc& from, DornelDoc& to, int spreadIndex, int target);
    // Every page of the spread from the target on, each with the given
    // objects of its page (all of them when none are given).
    void CopySpread(DornelDoc& from, DornelDoc& to, int spreadIndex, int target,
                    const std::vector<Selection>* objects);
};
