#pragma once

// What the storage library asks of a document beside its storage: its page
// count for the summary and the refresh of its page thumbnails before a
// write.
class VCFFDocBase
{
public:
    virtual ~VCFFDocBase() = default;

    virtual int GetNumPages() = 0;
    // Nothing to refresh unless the document keeps thumbnails.
    virtual void UpdateThumbnails() {}
};
