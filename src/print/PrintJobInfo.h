#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// One print job: the document's name, the file the output goes to (empty
// for the printer), and the destination the progress names with its
// message (61504 a printer, 61513 a file).
struct PrintJobInfo
{
    static constexpr UINT kIdsOnPrinter = 61504;
    static constexpr UINT kIdsToFile = 61513;

    CString documentName;
    CString outputFile;
    CString outputName;
    CString destination;
    UINT destinationMessage = kIdsOnPrinter;
};
