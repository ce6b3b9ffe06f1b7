#pragma once

#include "platform/mfc/CString.h"

class IImageTag;

// A picture's metadata items in the order they were added; keys may
// repeat.
class IImageTagList
{
public:
    virtual unsigned GetCount() const = 0;
    // Null when the index is not below the count; valid until the list
    // changes.
    virtual IImageTag* GetAt(unsigned index) = 0;
    virtual IImageTag* GetFirst() = 0;
    // Null past the end, and again on every later call.
    virtual IImageTag* GetNext() = 0;
    virtual void Add(const CString& key, const CString& value) = 0;
    // The first item whose key equals the text, ignoring case.
    virtual IImageTag* Find(const CString& key) = 0;
    virtual void Clear() = 0;

protected:
    ~IImageTagList() = default;
};
