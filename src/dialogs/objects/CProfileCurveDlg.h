#pragma once

#include "platform/geom/V2DDblCurve.h"
#include "platform/mfc/CString.h"
#include "platform/threed/Parameters.h"
#include "platform/ui/services/VCResourceDialog.h"

class CPressureProfileWnd;
class DornelDoc;
class QLabel;
class QPushButton;
class Selection;

// "Bevel Profile": edits the custom bevel or lathe curve of a 3-D effect in
// the curve editor. OK and Apply give the curve to the selection, each
// time as one undoable 3-D change; Cancel keeps what Apply gave.
class CProfileCurveDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20384,
        IDC_FRAME = 26197,
        IDC_EDITOR = 26198,
        IDC_APPLY = 24097,
        IDC_TOP = 27106,
        IDC_BOTTOM = 24188,
        IDC_LEFT = 25386,
        IDC_RIGHT = 26414,
        IDS_BACK = 4695,
        IDS_FRONT = 4696,
        IDS_INNER = 4697,
        IDS_OUTER = 4698,
        IDS_CUSTOM_BEVEL = 4699,
        IDS_CUSTOM_LATHE = 4700,
    };
    enum ProfileKind
    {
        Bevel = 0,
        Lathe = 1,
    };

    // The parameters are copied; the change goes to the selection of the
    // document (neither is owned).
    CProfileCurveDlg(const V3dApplet::Parameters& parameters, int profileKind, DornelDoc* document,
                     Selection* selection, QWidget* parent = nullptr);
    ~CProfileCurveDlg() override;

    // The caption and the curve to edit; an empty curve keeps the straight
    // line from (0, 0) to (1, 1).
    void SetCurve(const CString& title, const V2DDblCurve& curve);
    void SetLabels(const CString& top, const CString& bottom, const CString& left, const CString& right);
    // The bevel's or the lathe's title and labels, as the 3-D bar opens it.
    void SetStandardTexts();

    // The curve last given to the selection (or the one first set).
    const V2DDblCurve& GetCurve() const { return m_curve; }
    const V3dApplet::Parameters& GetParameters() const { return m_parameters; }
    CPressureProfileWnd* GetEditor() const { return m_pEditor; }
    QPushButton* GetApplyButton() const { return m_pApply; }
    QLabel* GetLabel(UINT id) const;

    // The Apply button's work.
    void OnApply();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EditorCurveDiffers() const;
    void TakeEditorCurve();
    void ApplyCurve();
    void RefreshApply();

    CString m_strTitle;
    V2DDblCurve m_curve;
    CString m_strTop;
    CString m_strBottom;
    CString m_strLeft;
    CString m_strRight;
    V3dApplet::Parameters m_parameters;
    int m_nProfileKind;
    DornelDoc* m_pDocument;
    Selection* m_pSelection;
    CPressureProfileWnd* m_pEditor;
    QPushButton* m_pApply;
    QLabel* m_pTop;
    QLabel* m_pBottom;
    QLabel* m_pLeft;
    QLabel* m_pRight;
};
