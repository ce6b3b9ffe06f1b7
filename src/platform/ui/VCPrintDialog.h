#pragma once

#include <functional>

#include "platform/common/VCPrintChoices.h"

class QWidget;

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
    };
    // IDOK with the choices set, or IDCANCEL.
    using Runner = std::function<int(VCPrintChoices& choices, const Request& request)>;

    static int DoModal(VCPrintChoices& choices, const Request& request);
    // An empty runner puts the desktop's dialog back.
    static void SetRunner(Runner runner);
};
