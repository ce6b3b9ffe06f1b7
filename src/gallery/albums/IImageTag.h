#pragma once

#include "platform/mfc/CString.h"

// One metadata item of a picture: a key ("Exif.Image.XPTitle", "xmp") and
// its value.
class IImageTag
{
public:
    virtual CString GetKey() const = 0;
    virtual CString GetValue() const = 0;
    virtual void SetKey(const CString& key) = 0;
    virtual void SetValue(const CString& value) = 0;

protected:
    ~IImageTag() = default;
};
