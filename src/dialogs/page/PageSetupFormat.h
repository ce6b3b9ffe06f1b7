#pragma once

#include "model/settings/PageSize.h"
#include "platform/mfc/CString.h"

class DocFormat;

// One publication format as the desktop page setup works with it: the
// registry's publication type read into named values, which the dialog
// then edits as the current format. Lengths are document units.
class PageSetupFormat
{
public:
    // Publication kinds (the format's category).
    enum Kind : int
    {
        Regular = 0,
        Small = 1,
        Large = 2,
        Folded = 3,
    };

    PageSetupFormat() = default;
    // The type's model and fold codes, its category as the kind, flag A as
    // the use-printer-margins flag and flag B as the small flag; the first
    // pair gives the left and top margins (right and bottom from the first
    // two extra lengths when given, else the same), the second pair the
    // gaps and a large type's third length the tile overlap.
    explicit PageSetupFormat(const DocFormat& format);

    // The values a small sheet or a poster is matched on.
    bool SameSmallLayout(const PageSetupFormat& other) const;
    bool SameLargeLayout(const PageSetupFormat& other) const;

    CString m_strName;
    PageSize m_PageSize;
    int m_nModelType = 2;
    int m_nFoldType = 0;
    int m_nKind = Regular;
    bool m_bSmall = false;
    bool m_bUsePrinterMargins = true;
    int m_nMargins[4] = {0, 0, 0, 0};
    int m_nGaps[2] = {0, 0};
    int m_nTileOverlap = 0;
    // The registry's types give none: their sizes are as shown.
    bool m_bLandscape = false;
};
