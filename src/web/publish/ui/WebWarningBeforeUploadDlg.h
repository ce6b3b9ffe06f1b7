#pragma once

#include "web/publish/ui/WebWarningBaseDlg.h"

class QCheckBox;
class VUITimedButton;

// Before the upload, when the export warned: Upload, Publish Again (while
// the local export is no longer current) or Cancel. Unattended, Upload
// presses itself after 60 seconds unless the timer is paused.
class WebWarningBeforeUploadDlg : public WebWarningBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20719,
        IDS_NOT_UPLOADED = 51091,
        IDC_PUBLISH_AGAIN = 26302,
        IDC_PAUSE_TIMER = 27064,
        IDC_UPLOAD = 27239,
        // What the timed button sends when the time is up.
        WM_UPLOAD_TIMER = 1125,
        kUploadSeconds = 60,
    };

    WebWarningBeforeUploadDlg(StoryNavigator* navigator, HTMLExport* exporter, bool unattended,
                              QWidget* parent = nullptr);
    ~WebWarningBeforeUploadDlg() override;

    void UpdateButtons() override;
    VUITimedButton* GetUploadButton() const { return m_pUpload; }
    bool IsUnattended() const { return m_bUnattended; }
    // Holds the count-down (Display and Edit do too).
    void SetTimerPaused(bool paused);

protected:
    BOOL OnInitDialog() override;
    // Looking at a warning holds the upload.
    void OnDisplay() override;
    void OnEdit() override;
    void OnTimerMessage(UINT message);

private:
    VUITimedButton* m_pUpload;
    QCheckBox* m_pPause;
    bool m_bUnattended;
};

// Shows the warnings before the upload: IDC_UPLOAD, IDC_PUBLISH_AGAIN or
// IDCANCEL; IDCANCEL without a main window.
int ShowBeforeUploadWarnings(HTMLExport* exporter, bool unattended, QWidget* parent = nullptr);
