#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// "Import Picture": the pictures the user picks for an album, several at
// once; none when the dialog is cancelled.
class PictureFileChooser
{
public:
    static std::vector<CString> Choose();
};
