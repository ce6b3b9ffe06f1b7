#pragma once

class VCFFBitmapPreview;
class VCFFStorage;
class VCFFSummaryInfo;

// The summary and preview streams every compound document carries. Mode
// bit 0 set reads; a missing or unreadable stream reads as nothing and
// leaves the values as they were.
class VCFFDocBase
{
public:
    // The standard summary property set.
    static void StorageSummaryInfo(VCFFStorage& storage, int mode, VCFFSummaryInfo& summary);
    // The preview picture as PNG.
    static void StoragePreview(VCFFStorage& storage, int mode, VCFFBitmapPreview& preview);
};
