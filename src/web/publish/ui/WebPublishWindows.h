#pragma once

#include "platform/ui/VUIInetUploadHost.h"
#include "web/export/publish/IWebPublishHost.h"

class QWidget;

// Publishing's windows: the summaries before and after the upload, the
// upload's failure and its questions, owned by the main window.
class WebPublishWindows : public IWebPublishHost
{
public:
    enum : UINT
    {
        IDS_UPLOAD_FAILED = 51094,
    };

    explicit WebPublishWindows(QWidget* parent = nullptr) : m_pParent(parent), m_questions(parent) {}

    int ShowBeforeUploadWarnings(HTMLExport& exporter, bool unattended) override;
    void ShowAfterUploadDialog(HTMLExport& exporter, const CString& siteUrl) override;
    void ShowUploadFailure(const QString& reason) override;
    bool AskHostKey(const QString& host, const QString& key) override;
    bool Progress(int done, int total, const QString& path) override;

private:
    QWidget* m_pParent;
    VUIInetUploadHost m_questions;
};
