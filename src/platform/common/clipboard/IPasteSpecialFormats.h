#pragma once

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// What a Paste Special list is offered: a format described by a string
// whose text reads "name\nresult", or one with a name and result of its
// own. The list shows only formats the data it was given holds.
class IPasteSpecialFormats
{
public:
    virtual ~IPasteSpecialFormats() = default;
    virtual void AddStandardFormat(CLIPFORMAT format, UINT descriptionId) = 0;
    virtual void AddFormat(CLIPFORMAT format, const CString& name, const CString& result) = 0;
};
