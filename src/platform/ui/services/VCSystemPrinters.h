#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"

class QPageLayout;
class VCPrinter;

// The printers the desktop offers: the current (default) printer, the
// papers it takes, the paper it is set for and what it cannot print on;
// with no printer on the desktop, printing goes to Qt's PDF printer.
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
        // The paper it is set for and its unprintable margins (left, top,
        // right, bottom), in points; a paper of 0 x 0 is Letter.
        double paperWidth = 0;
        double paperHeight = 0;
        double margins[4] = {0, 0, 0, 0};
        bool monochrome = false;
    };
    using Source = std::function<std::optional<Printer>()>;

    // None when the desktop has no printer.
    static std::optional<Printer> GetCurrentPrinter();
    // The printer of that name; none when there is no such printer.
    static std::optional<Printer> FindPrinter(const CString& name);
    // The names of every printer of the desktop (a test's source gives its
    // one printer); Qt's PDF printer, which prints to a file, is not one.
    static std::vector<CString> GetPrinterNames();
    // Qt's PDF printer: the locale's default paper, no margins.
    static Printer GetPdfPrinter();
    // The printer printing and its preview use: the current one, else the
    // PDF printer.
    static std::unique_ptr<VCPrinter> CreateCurrentPrinter();
    // Where the printers come from: the desktop's printing system, unless a
    // test gives its own (an empty source puts the desktop's back).
    static void SetSource(Source source);
    // The paper and margins Print Setup chose for a printer: the current
    // printer (or the PDF printer) of that name is given them from then on.
    // None forgets the choice.
    static void SetChosenSetup(std::optional<Printer> setup);
    static std::optional<Printer> GetChosenSetup();

    // The paper of a device's page layout and the margins it cannot print
    // on, in points, into the printer.
    static void TakePageLayout(const QPageLayout& layout, Printer& printer);

    static constexpr int kLastStandardPaper = 118;
};
