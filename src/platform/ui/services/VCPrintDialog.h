#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/common/printing/VCPrintChoices.h"

class QWidget;
class VCPrinter;

// The print dialog: the printer, its paper, the pages, copies and their
// order, printing to a file. DoModal runs the runner a test installs, else
// the desktop's print dialog.
class VCPrintDialog
{
public:
    struct Request
    {
        int pageCount = 0;
        // 1-based; 0 for none.
        int currentPage = 0;
        bool hasSelection = false;
        // Names the file Qt's PDF printer proposes.
        CString documentName;
        QWidget* parent = nullptr;
        // A book's chosen chapters as runs of page numbers; with any, the
        // dialog offers them as the range (RangeChosen).
        std::vector<std::pair<int, int>> bookRanges;
        // Pages shown among the dialog's options (the Duplex page); the
        // dialog gives them back when it closes.
        std::vector<QWidget*> optionTabs;
        // Told the printer the dialog shows, by its device name ("PDF" for
        // Qt's PDF printer), when it opens and when the user picks another.
        std::function<void(const CString& deviceName)> printerShown;
        // After OK: the option pages add what they chose.
        std::function<void(VCPrintChoices& choices)> applyOptions;
    };
    // IDOK with the choices set, or IDCANCEL.
    using Runner = std::function<int(VCPrintChoices& choices, const Request& request)>;

    static int DoModal(VCPrintChoices& choices, const Request& request);
    // An empty runner puts the desktop's dialog back.
    static void SetRunner(Runner runner);
    // The printer the choices name, with the paper the dialog set (the
    // current printer's when it set none). Qt's PDF printer prints only to
    // a file, so a print to it becomes one.
    static std::unique_ptr<VCPrinter> CreateChosenPrinter(VCPrintChoices& choices);
};
