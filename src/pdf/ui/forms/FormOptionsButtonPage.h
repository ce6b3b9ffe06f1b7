#pragma once

#include "pdf/ui/forms/FormOptionsPage.h"

class QButtonGroup;
class VUISCFFPreviewWnd;

// A push button's highlight mode, the arrangement of caption and icon, and
// the caption and icon of its up, down and rollover appearances.
class FormOptionsButtonPage : public FormOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20112,
        IDC_HIGHLIGHT = 25130,
        IDC_LAYOUT = 24286,
        IDC_UP = 27234,
        IDC_DOWN = 24663,
        IDC_ROLLOVER = 26417,
        IDC_CAPTION = 24315,
        IDC_ICON = 25175,
        IDC_PREVIEW = 26147,
        IDC_BROWSE = 26014,
        IDC_CLEAR = 24445,
        IDS_UP_CAPTION_NEEDED = 2704,
        IDS_CAPTION_OR_ICON = 2705,
        IDS_UP_ICON_NEEDED = 2706,
        IDS_PICTURE_FILTER = 1396,
    };
    // The highlight mode that has down and rollover appearances.
    static constexpr int kPushHighlight = 3;

    FormOptionsButtonPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection);

    BOOL CheckPage() override;
    void OnOK() override;
    // The icon of the appearance shown becomes the path (as Browse does).
    void TakeIcon(const CString& path);

protected:
    BOOL OnInitDialog() override;

private:
    enum Text
    {
        Caption,
        CaptionDown,
        CaptionRollover,
        Icon,
        IconDown,
        IconRollover,
        kTexts
    };
    // The edits into the texts of the appearance shown so far, then the
    // appearance buttons read.
    void ReadControls();
    // The appearance buttons, then the edits of the new appearance.
    void ShowControls();
    void UpdateHighlight();
    void UpdateLayoutList();
    void RefreshPreview();

    QComboBox* m_pHighlight = nullptr;
    QComboBox* m_pLayout = nullptr;
    QButtonGroup* m_pAppearance = nullptr;
    QLineEdit* m_pCaption = nullptr;
    QLineEdit* m_pIcon = nullptr;
    VUISCFFPreviewWnd* m_pPreview = nullptr;
    int m_nHighlight = -1;
    int m_nLayout = -1;
    int m_nShown = 0;
    CString m_Texts[kTexts];
    CString m_Kept[kTexts];
    bool m_bShowing = false;
};
