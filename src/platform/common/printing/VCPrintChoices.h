#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// What the user chose in the print dialog, as printing reads it: the
// printer, where the output goes, copies and their order, and the pages.
struct VCPrintChoices
{
    // Where the output goes.
    enum PrintTo
    {
        ToPrinter = 0,
        ToFile = 1,             // one file
        ToFilePerSheet = 2,     // one file per sheet
        ToFilePerSeparation = 3 // one file per sheet and separation
    };
    // Which pages: all, the selection, or the page numbers in range
    // (1-based, counted from the first page of a book).
    enum RangeType
    {
        RangeAll = 0,
        RangePages = 1,
        RangeCurrent = 2,
        RangeSelection = 3,
        RangeChosen = 4
    };
    // Which sheets of the order print.
    enum Parity
    {
        AllSheets = 0,
        OddSheets = 1,
        EvenSheets = 2
    };

    // The desktop printer's name; empty for Qt's PDF printer, which prints
    // to a file.
    CString printerName;
    // The paper the dialog set and the margins its printer cannot print
    // on, in points; a paper of 0 x 0 is the printer's own.
    double paperWidth = 0;
    double paperHeight = 0;
    double margins[4] = {0, 0, 0, 0};
    int printTo = ToPrinter;
    // The file the dialog named already; empty to ask.
    CString outputFile;
    int copies = 1;
    bool collate = false;
    bool reverse = false;
    int parity = AllSheets;
    int rangeType = RangeAll;
    std::vector<int> range;

    // How the stack is turned for a second pass on a printer that prints
    // one side: the fronts print, the user turns the stack, the backs print.
    struct ManualDuplex
    {
        int face = 1;  // 0 face up, 1 face down
        int order = 0; // 0 normal, 1 reverse
    };
    // The sides the dialog asked for.
    enum Duplex
    {
        DuplexNone = 0,
        // The fronts, then the backs once the user has turned the stack.
        DuplexManual = 1,
        DuplexShortEdge = 2, // bound on the short edge
        DuplexLongEdge = 3
    };
    int duplexMode = DuplexNone;

    // A printing plate: each sheet prints once per plate, its colours as
    // the grey of the plate's ink. Kinds 0 to 3 are cyan, magenta, yellow
    // and black; 4 a spot colour (the colour word, 0x00BBGGRR).
    static constexpr int kSpotPlate = 4;
    struct Plate
    {
        CString name;
        int kind = 0;
        DWORD colour = 0;
    };
    // No plate prints the composite.
    std::vector<Plate> separations;
    // The render context's flags: separations on (2), pictures left out (4).
    bool separateOn = false;
    bool suppressOn = false;
};
