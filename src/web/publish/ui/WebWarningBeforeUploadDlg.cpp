/*
 * Asks whether to upload, publish again or cancel after an export, and can answer for itself when
 * unattended. The buttons end the dialog with their own id, which DoModal hands back through
 * ShowBeforeUploadWarnings. In unattended mode OnInitDialog starts the timed button, whose expiry
 * goes through OnTimerMessage and counts as Upload. Display and Edit pause the countdown before
 * the base class runs the warning's command.
 */
#include "web/publish/ui/WebWarningBeforeUploadDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QVBoxLayout>

#include "document/text/StoryNavigator.h"
#include "document/web/HtmlTempExportData.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/VUITimedButton.h"
#include "web/export/HTMLExport.h"

namespace {

// Separate from the rectangle of the same name in the dialog shown after the upload, as each lives
// in its own unnamed namespace.
QRect g_SavedRect;

} // namespace

WebWarningBeforeUploadDlg::WebWarningBeforeUploadDlg(StoryNavigator* navigator, HTMLExport* exporter,
                                                     bool unattended, QWidget* parent)
    : WebWarningBaseDlg(IDD, navigator, exporter, parent),
      m_pUpload(new VUITimedButton(kUploadSeconds, DialogText(IDC_UPLOAD), this)),
      m_pPause(new QCheckBox(DialogText(IDC_PAUSE_TIMER), this)), m_bUnattended(unattended)
{
    auto* notice = new QLabel(DialogText(IDS_NOT_UPLOADED), this);
    notice->setObjectName(QString::number(IDS_NOT_UPLOADED));
    GetTopLayout()->addWidget(notice);

    auto* row = new QHBoxLayout;
    auto* again = new QPushButton(DialogText(IDC_PUBLISH_AGAIN), this);
    again->setObjectName(QString::number(IDC_PUBLISH_AGAIN));
    m_pPause->setObjectName(QString::number(IDC_PAUSE_TIMER));
    m_pUpload->setObjectName(QString::number(IDC_UPLOAD));
    m_pUpload->setDefault(true);
    auto* cancel = new QPushButton(DialogText(IDS_BUTTON_CANCEL), this);
    cancel->setObjectName(QString::number(IDCANCEL));
    row->addWidget(again);
    row->addStretch(1);
    row->addWidget(m_pPause);
    row->addWidget(m_pUpload);
    row->addWidget(cancel);
    // The cast relies on the base constructor having installed a QVBoxLayout. Adding to that outer
    // layout puts the row below the lower separator.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);

    connect(again, &QPushButton::clicked, this, [this] { EndDialog(IDC_PUBLISH_AGAIN); });
    connect(m_pUpload, &QPushButton::clicked, this, [this] { EndDialog(IDC_UPLOAD); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pPause, &QCheckBox::toggled, this, [this](bool on) { m_pUpload->SetPause(on); });

    for (QWidget* button :
         {static_cast<QWidget*>(m_pPause), static_cast<QWidget*>(m_pUpload), static_cast<QWidget*>(cancel)})
        RzAddControl(button, FollowRight | FollowBottom);
    // Stays at the left edge, so unlike the other three it follows only the bottom.
    RzAddControl(again, FollowBottom);
}

WebWarningBeforeUploadDlg::~WebWarningBeforeUploadDlg()
{
    if (IsInitialised())
        g_SavedRect = RzSavePosition(this);
}

void WebWarningBeforeUploadDlg::SetTimerPaused(bool paused)
{
    m_pPause->setChecked(paused);
    // setChecked emits toggled only when the state changes, so the button is also told directly.
    // When the box does change, SetPause simply runs twice with the same value.
    m_pUpload->SetPause(paused);
}

BOOL WebWarningBeforeUploadDlg::OnInitDialog()
{
    WebWarningBaseDlg::OnInitDialog();
    RzLoadPosition(this, g_SavedRect);
    UpdateButtons();
    m_pPause->setVisible(m_bUnattended);
    if (m_bUnattended)
        m_pUpload->Start([this] { OnTimerMessage(WM_UPLOAD_TIMER); });
    return TRUE;
}

void WebWarningBeforeUploadDlg::OnDisplay()
{
    // Pausing comes first so that the time cannot run out while the command is at work. Nothing
    // here resumes it afterwards; the count goes on when the box is cleared.
    SetTimerPaused(true);
    WebWarningBaseDlg::OnDisplay();
}

void WebWarningBeforeUploadDlg::OnEdit()
{
    SetTimerPaused(true);
    WebWarningBaseDlg::OnEdit();
}

void WebWarningBeforeUploadDlg::OnTimerMessage(UINT message)
{
    // The time can run out after a button has already ended the dialog; the IsEnded test keeps
    // that earlier answer from being replaced by Upload.
    if (message == WM_UPLOAD_TIMER && !IsEnded())
        EndDialog(IDC_UPLOAD);
}

void WebWarningBeforeUploadDlg::UpdateButtons()
{
    WebWarningBaseDlg::UpdateButtons();
    HTMLExport* exporter = GetExporter();
    // The base OnEdit ends by calling UpdateButtons, so an edit that leaves the local export out
    // of date enables Publish Again at once.
    const bool current = exporter && exporter->IsLocalExportCurrent();
    if (QWidget* again = GetControl(IDC_PUBLISH_AGAIN))
        again->setEnabled(!current);
}

int ShowBeforeUploadWarnings(HTMLExport* exporter, bool unattended, QWidget* parent)
{
    const CWinApp* app = CWinApp::Get();
    if (!app || !app->GetMainWnd())
        return IDCANCEL;
    // The navigator is declared first so that it outlives the dialog, which keeps only a plain
    // pointer to it.
    const std::unique_ptr<StoryNavigator> navigator = WebWarningBaseDlg::MakeNavigator(exporter);
    WebWarningBeforeUploadDlg dialog(navigator.get(), exporter, unattended, parent);
    return int(dialog.DoModal());
}
