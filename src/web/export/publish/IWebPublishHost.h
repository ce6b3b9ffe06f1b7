#pragma once

#include "platform/inet/IInetUploadHost.h"
#include "platform/mfc/CString.h"

class HTMLExport;

// What publishing to the web asks of the windows around it: the warnings
// before the upload and the summary after it (the publish dialogs' own
// windows), and the upload's questions.
class IWebPublishHost : public IInetUploadHost
{
public:
    enum : int
    {
        // The answers before the upload besides IDCANCEL.
        Upload = 1,
        ExportAgain = 26302,
    };
    // Shown only when the export produced warnings; IDCANCEL ends the
    // publish, ExportAgain repeats the export, Upload goes on.
    virtual int ShowBeforeUploadWarnings(HTMLExport& exporter, bool unattended) = 0;
    virtual void ShowAfterUploadDialog(HTMLExport& exporter, const CString& siteUrl) = 0;
    // An upload that failed, with its reason.
    virtual void ShowUploadFailure(const QString& reason) = 0;
};
