#pragma once

#include "platform/mfc/CString.h"

// Told that the thumbnail of a picture it asked for is ready; it then asks
// again. An album cache calls it on its own thread, so it only marks what
// needs redrawing.
class IImageCallback
{
public:
    virtual void OnImageReady(const CString& path) = 0;

protected:
    ~IImageCallback() = default;
};
