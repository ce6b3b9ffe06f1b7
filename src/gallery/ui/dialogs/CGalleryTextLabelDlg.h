#pragma once

#include <array>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class VUIEditableListCtrl;

// Edits a gallery's fixed set of short texts, one row per text beside the
// place where it shows: the labels or tooltip labels kept as one
// comma-separated text, or the JavaScript gallery's eight tooltips.
class CGalleryTextLabelDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20174,
        IDC_INTRO = 26898,
        IDC_LIST = 25442,
    };
    enum Mode
    {
        GalleryLabels = 0,
        TooltipLabels = 1,
        PhotoTooltips = 2,
    };
    static constexpr int kPhotoTooltips = 8;
    using Tooltips = std::array<CString, kPhotoTooltips>;

    // Modes 0 and 1.
    CGalleryTextLabelDlg(const CString& text, int mode, QWidget* parent = nullptr);
    // Mode 2: the array is read and, after OK, written.
    CGalleryTextLabelDlg(Tooltips* labels, QWidget* parent = nullptr);
    ~CGalleryTextLabelDlg() override;

    const CString& GetText() const { return m_strText; }
    void FillList();
    VUIEditableListCtrl* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void Build();

    CString m_strText;
    Tooltips* m_pLabels = nullptr;
    int m_nMode;
    VUIEditableListCtrl* m_pList = nullptr;
};
