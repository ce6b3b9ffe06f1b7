#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupControl.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The settings of an inline frame whose contents the dialog chooses. The
// callers read and write the fields before and after the dialog.
class WebHyperlinkSetupIFrameControls : public WebHyperlinkSetupControl
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20570,
        IDC_FRAME_ID = 27879,
        IDC_ACTIVE_FRAME = 24020,
        IDC_BORDER = 24172,
        IDC_TRANSPARENT = 27131,
        IDC_SCROLL_BARS = 26612,
        IDS_INVALID_ID = 6322,
    };

    WebHyperlinkSetupIFrameControls(DornelDoc* document, WebHyperlinkSetup* dialog);

    bool Validate() override;

    CString m_strFrameId;
    bool m_bActiveFrame = false;
    bool m_bShowBorder = false;
    bool m_bTransparent = false;
    // 0 "Auto", 1 "Yes", 2 "No".
    int m_nScrollBars = 0;

    QLineEdit* GetIdEdit() const { return m_pId; }

protected:
    void OnInitPanel() override;

private:
    QLineEdit* m_pId = nullptr;
    QCheckBox* m_pActive = nullptr;
    QCheckBox* m_pBorder = nullptr;
    QCheckBox* m_pTransparent = nullptr;
    QComboBox* m_pScrollBars = nullptr;
};
