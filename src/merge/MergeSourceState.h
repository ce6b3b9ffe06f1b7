#pragma once

namespace Story {
class CMailMergeProvider;
}

// What a merge changes on a data source and gives back at its end: the
// source opened and made ready to merge, the current record, and the page
// of the records.
struct MergeSourceState
{
    bool wasOpen = false;
    bool wasEnabled = false;
    int current = -1;

    // Opens the source for merging and notes how it was.
    static MergeSourceState Open(Story::CMailMergeProvider* provider);
    // The noted record current again, no page, the source closed again
    // when it was closed.
    void Restore(Story::CMailMergeProvider* provider) const;
};
