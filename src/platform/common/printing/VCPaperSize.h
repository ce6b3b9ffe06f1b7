#pragma once

#include "platform/mfc/CString.h"

// The printer paper sizes by their paper code (the codes printer drivers
// use: 1 Letter, 9 A4, ...); code -1 is the custom paper, which has no size
// of its own.
class VCPaperSize
{
public:
    static constexpr int kCustomPaper = -1;

    // One known paper: its code, name, size in tenths of a millimetre (exact
    // for metric papers) or thousandths of an inch, and the unit kind
    // (VCUnit) it is shown in.
    struct Paper
    {
        int code;
        const char16_t* name;
        int width;
        int height;
        int unitType;
    };

    // The paper of that code; null for a code the table does not know.
    static const Paper* Find(int code);
    // The paper's name; the custom paper's for an unknown code.
    static CString GetPaperNameFor(int code);
};
