#pragma once

#include <memory>

#include "dialogs/object/ColCallBack.h"
#include "platform/kernel/CPtr.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/ui/services/VCResourceDialog.h"

class ColTrackerPreviewWnd;
class PictureObject;
class QCheckBox;
class QLabel;
class Selection;
class VUIUnitEdit;

namespace VorelGDI {
class CBitmap;
}

// "Picture Transparency": one colour of a bitmap or metafile picture made
// transparent, typed or clicked in the preview. The picture shows each
// change at once; Cancel puts it back, OK puts it back and applies the
// new setting as one undo step.
class PhotoTransDlg : public VCResourceDialog, public ColCallBack
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20362,
        IDC_USE_TRANSPARENCY = 24414,
        IDC_RED = 24841,
        IDC_GREEN = 24839,
        IDC_BLUE = 24837,
        IDC_CYAN = 24838,
        IDC_MAGENTA = 24840,
        IDC_YELLOW = 24844,
        IDC_BLACK = 24836,
        IDC_HINT = 25132,
    };

    PhotoTransDlg(PictureObject* picture, Selection* selection, QWidget* parent = nullptr);
    ~PhotoTransDlg() override;

    bool IsCmykMode() const { return m_bCmyk; }
    bool IsMetafileMode() const { return m_bMetafile; }
    bool GetUseTransparency() const { return m_bUseTransparency; }
    void SetUseTransparency(bool use);
    // The colour the edits make (red, or cyan, in the low byte).
    DWORD GetColour() const;
    // The texts of the value labels (the colour under the mouse).
    QString GetTrackedText() const;
    const VorelGDI::CTransparencyAttributes& GetWorkingAttributes() const { return m_Working; }
    // An edit of the mode's set: 0 red or cyan, 1 green or magenta, 2 blue
    // or yellow, 3 black.
    VUIUnitEdit* GetChannelEdit(int channel) const;

    // ColCallBack
    void OnColourTracked(DWORD colour, bool overPicture) override;
    void OnColourPicked(DWORD colour) override;

    ColTrackerPreviewWnd* GetPreview() const { return m_pPreview; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void UpdateTransparency();
    void ShowColour(DWORD colour);
    void ShowTracked(DWORD colour);
    void PutInitialBack();

    PictureObject* m_pPicture;
    Selection* m_pSelection;
    bool m_bMetafile = false;
    bool m_bCmyk = false;
    bool m_bUseTransparency = false;
    bool m_bReady = false;
    bool m_bHadAttributes = false;
    VorelGDI::CTransparencyAttributes m_Working;
    VorelGDI::CTransparencyAttributes m_Initial;
    Kernel::CPtr<VorelGDI::CBitmap> m_pBitmap;
    ColTrackerPreviewWnd* m_pPreview;
    QCheckBox* m_pUse = nullptr;
    VUIUnitEdit* m_pRgb[3] = {};
    VUIUnitEdit* m_pCmyk[4] = {};
    QLabel* m_pTracked[4] = {};
    QString m_strTracked;
};
