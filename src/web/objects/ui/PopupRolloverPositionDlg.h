#pragma once

#include <array>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CPositionEdit;
class DornelDoc;
class IDornelView;
class PopupRolloverObject;
class PopupRolloverPreviewWnd;
class QCheckBox;
class QComboBox;
class QPushButton;
class SelectionComboBox;
class Spread;

// Places a pop-up rollover's Normal picture, Over picture and caption by
// hand over a picture of the page. It works on the rollover it is given;
// the caller keeps a copy to put back on Cancel.
class PopupRolloverPositionDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20673,
        IDS_NO = 4609,
        IDS_NORMAL = 4614,
        IDS_OVER = 4615,
        IDS_SELECTION = 4624,
        IDS_CAPTION = 4628,
        IDS_ZOOM_IN = 1394,
        IDS_ZOOM_OUT = 1395,
        IDS_HIGHLIGHT = 4622,
        IDC_PREVIEW = 31175,
    };
    static constexpr int kHistoryEntries = 3;

    PopupRolloverPositionDlg(DornelDoc* document, IDornelView* view, Spread* spread, PopupRolloverObject* rollover,
                             QWidget* parent = nullptr);
    ~PopupRolloverPositionDlg() override;

    // The preview calls these with the selected part's values in pixels.
    void ShowPartValues(int top, int left, int width, int height, int part);
    void EnablePartFields(bool selected, bool caption);

    // A stored history entry (from 1) of a field, in pixels; 0 when none.
    static int GetHistoryEntry(int field, int number);

    // "Maintain aspect ratio", for the program run.
    static bool GetMaintainAspectRatio();

    PopupRolloverPreviewWnd* GetPreview() const { return m_pPreview; }
    SelectionComboBox* GetPartSelector() const { return m_pPartSelector; }
    QComboBox* GetTopCombo() const { return m_Combos[Top]; }
    QComboBox* GetLeftCombo() const { return m_Combos[Left]; }
    QComboBox* GetWidthCombo() const { return m_Combos[Width]; }
    QComboBox* GetHeightCombo() const { return m_Combos[Height]; }
    CPositionEdit* GetEdit(int field) const { return m_Edits[static_cast<std::size_t>(field)]; }
    QCheckBox* GetRelativeCheck() const { return m_pRelative; }
    QCheckBox* GetAspectCheck() const { return m_pAspect; }
    QPushButton* GetZoomInButton() const { return m_pZoomIn; }
    QPushButton* GetZoomOutButton() const { return m_pZoomOut; }
    QPushButton* GetHighlightButton() const { return m_pHighlight; }
    void SetOriginal(PopupRolloverObject* original);

    enum Field
    {
        Top,
        Left,
        Width,
        Height,
        FieldCount
    };

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFieldEdited(int field);
    void SaveHistories();
    void SaveGeometry();

    DornelDoc* m_pDocument;
    IDornelView* m_pView;
    Spread* m_pSpread;
    PopupRolloverObject* m_pRollover;
    PopupRolloverObject* m_pOriginal = nullptr;
    PopupRolloverPreviewWnd* m_pPreview = nullptr;
    bool m_bShowingValues = false;
    int m_nEditingField = -1;
    std::array<QComboBox*, FieldCount> m_Combos{};
    std::array<CPositionEdit*, FieldCount> m_Edits{};
    SelectionComboBox* m_pPartSelector = nullptr;
    QCheckBox* m_pRelative = nullptr;
    QCheckBox* m_pAspect = nullptr;
    QPushButton* m_pZoomIn = nullptr;
    QPushButton* m_pZoomOut = nullptr;
    QPushButton* m_pHighlight = nullptr;
};
