#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class PublishPDF;
class PublishPDFSettings;
class QWidget;

// The windows every PDF publishing command shows around a run: the file
// to write, the offer to try a busy file again, and afterwards the
// warnings and the finished file.
class PublishPDFWindows
{
public:
    static constexpr UINT kIdsExtension = 4489;
    static constexpr UINT kIdsFilterName = 4491;
    static constexpr UINT kIdsTitle = 4786;
    static constexpr UINT kIdsFailedToOpen = 2389;

    // The save dialog for a PDF file proposing the name, starting in the
    // folder (when not empty); false when cancelled.
    static bool ChooseFile(const CString& proposedName, const CString& folder, CString& path,
                           QWidget* parent = nullptr);
    // Message 2389 with Retry and Cancel; true for Retry.
    static bool AskRetry(const CString& path, QWidget* parent = nullptr);
    // After a run: the warnings, when the settings ask for them and there
    // are any, then a finished file opened, when they ask for that. A file
    // that could not be finished always shows why.
    static void ShowResult(const PublishPDF& publish, const PublishPDFSettings& settings, const CString& path,
                           bool finished, QWidget* parent = nullptr);
};
