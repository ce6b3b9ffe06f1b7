#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"

// The printers the desktop offers, as far as page sizes need them: the
// current (default) printer and the papers it takes.
class VCSystemPrinters
{
public:
    struct Paper
    {
        CString name;
        // The paper code printer drivers use (1 Letter, 9 A4, ...); codes
        // above 118 are the printer's own papers, 0 one without a code.
        int code = 0;
        // The paper's own size, in inches.
        double widthInches = 0;
        double heightInches = 0;

        // The size at that many units per inch, rounded.
        CSize GetPaperSizeGenuine(double unitsPerInch) const;
    };
    struct Printer
    {
        CString name;
        std::vector<Paper> papers;
    };
    using Source = std::function<std::optional<Printer>()>;

    // None when the desktop has no printer.
    static std::optional<Printer> GetCurrentPrinter();
    // Where the printers come from: the desktop's printing system, unless a
    // test gives its own (an empty source puts the desktop's back).
    static void SetSource(Source source);

    static constexpr int kLastStandardPaper = 118;
};
