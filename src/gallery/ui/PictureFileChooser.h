#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// "Import Picture": the pictures the user picks for an album, several at
// once, with the dialog's embed and 96-dpi choices as album flags; no
// paths when the dialog is cancelled.
class PictureFileChooser
{
public:
    struct Chosen
    {
        std::vector<CString> paths;
        // Embed (1) and place at 96 dpi (2).
        unsigned flags = 0;
    };
    // The dialog opens in the folder given, when one is.
    static Chosen Choose(const CString& startFolder = CString());
};
