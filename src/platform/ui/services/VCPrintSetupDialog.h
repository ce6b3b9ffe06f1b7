#pragma once

#include <functional>

#include "platform/ui/services/VCSystemPrinters.h"

class QWidget;

// The desktop's print setup: the paper and orientation of a printer. Run
// shows the runner a test installs, else Qt's page setup dialog on that
// printer, and on OK gives the printer back with the paper chosen (its
// size turned for landscape) and the margins the device cannot print on.
class VCPrintSetupDialog
{
public:
    // True for OK, with the printer and its paper's name updated.
    using Runner = std::function<bool(VCSystemPrinters::Printer& printer, CString& paperName)>;

    static bool Run(VCSystemPrinters::Printer& printer, CString& paperName, QWidget* parent);
    // An empty runner puts the desktop's dialog back.
    static void SetRunner(Runner runner);
};
