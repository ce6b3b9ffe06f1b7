#pragma once

#include <QString>

// What the program answers through its automation service: the metadata of
// a site file read without a window, and the end of the server.
class IAutomationObject
{
public:
    struct Metadata
    {
        bool ok = false;
        // The metadata text when ok, else why there is none.
        QString text;
    };

    virtual ~IAutomationObject() = default;
    virtual Metadata GetMetadata(const QString& path) = 0;
    // Kept for the clients that call it; it has nothing to give.
    virtual void ExtractPreviewBitmap() = 0;
    // Ends the server.
    virtual void Close() = 0;
};
