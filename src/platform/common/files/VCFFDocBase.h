#pragma once

class VCFFBitmapPreview;
class VCFFStorage;
class VCFFSummaryInfo;

// What the storage library asks of a document beside its storage: its page
// count for the summary and the refresh of its page thumbnails before a
// write; and the summary and preview streams every compound document
// carries. Mode bit 0 set reads; a missing or unreadable stream reads as
// nothing and leaves the values as they were.
class VCFFDocBase
{
public:
    virtual ~VCFFDocBase() = default;

    virtual int GetNumPages() = 0;
    // Nothing to refresh unless the document keeps thumbnails.
    virtual void UpdateThumbnails() {}

    // The standard summary property set.
    static void StorageSummaryInfo(VCFFStorage& storage, int mode, VCFFSummaryInfo& summary);
    // The preview picture as PNG.
    static void StoragePreview(VCFFStorage& storage, int mode, VCFFBitmapPreview& preview);
};
