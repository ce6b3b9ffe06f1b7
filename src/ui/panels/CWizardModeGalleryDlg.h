#pragma once

#include <QRect>
#include <QTimer>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class GalleryCategory;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace VorelUiGdi {
class CGridCtrl;
}

// Wizard mode's look at a gallery file being normalised: one preview cell
// a design, and the Flash designs' previews drawn again after they have
// played for the interval, as their movies need time to show anything.
class CWizardModeGalleryDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20779,
        IDC_FILE = 27882,
        IDC_PREVIEWS = 27883,
        IDC_INTERVAL = 27884,
        IDC_GENERATE = 27885,
    };
    static constexpr int kCellSize = 100;
    static constexpr int kDefaultInterval = 2000;

    // The category is the file's, read by the caller, who keeps it.
    CWizardModeGalleryDlg(DornelDoc* document, const CString& fileName, GalleryCategory* category,
                          QWidget* parent = nullptr);
    ~CWizardModeGalleryDlg() override;

    // Generate Previews: the controls wait while the Flash designs play.
    void OnGenerate();
    // The interval is over: the Flash designs' previews are drawn again.
    void OnTimer();

    int GetInterval() const { return m_nInterval; }
    const QTimer& GetTimer() const { return m_timer; }
    VorelUiGdi::CGridCtrl* GetGrid() const { return m_pGrid; }
    QLabel* GetFileLabel() const { return m_pFile; }
    QLineEdit* GetIntervalEdit() const { return m_pInterval; }
    QPushButton* GetGenerateButton() const { return m_pGenerate; }
    QPushButton* GetOkButton() const { return m_pOk; }

protected:
    BOOL OnInitDialog() override;

private:
    // The place of the dialog last closed, for the program's run.
    static QRect& SavedRect();
    void EnableControls(bool enable);

    DornelDoc* m_pDocument;
    CString m_strFileName;
    GalleryCategory* m_pCategory;
    int m_nInterval = kDefaultInterval;
    QTimer m_timer;
    QLabel* m_pFile;
    QGroupBox* m_pPreviews;
    VorelUiGdi::CGridCtrl* m_pGrid;
    QLineEdit* m_pInterval;
    QPushButton* m_pGenerate;
    QPushButton* m_pOk;
};
