#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class LayerInfo;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Edits one layer's settings, or the common settings of several layers
// (their names then stay as they are). Nothing is changed here: the caller
// applies the values the dialog holds after OK.
class LayerOptionsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20229,
        IDC_APPLY_TO_SAME_NAME = 25350,
        IDC_COLOUR = 25351,
        IDC_LOCKED = 25353,
        IDC_NAME = 25354,
        IDC_PRINTABLE = 25355,
        IDC_VISIBLE = 25356,
        IDS_NO_NAME = 3565,
        IDS_NAME_TAKEN = 3570,
    };

    // The checks and the colour come from the first edited layer; with
    // several, a setting they do not share shows as Visible and Printable
    // checked, Locked unchecked and a white colour. spreadLayers are all
    // the current spread's layers, against which a new name is checked.
    LayerOptionsDlg(DornelDoc* document, const std::vector<LayerInfo*>& spreadLayers,
                    const std::vector<LayerInfo*>& edited, const CString& caption, QWidget* parent = nullptr);
    ~LayerOptionsDlg() override;

    // The values after OK (before it, those the dialog opened with).
    const CString& GetName() const { return m_strName; }
    bool GetVisible() const { return m_bVisible; }
    bool GetPrintable() const { return m_bPrintable; }
    bool GetLocked() const { return m_bLocked; }
    bool GetApplyToSameName() const { return m_bApplyToSameName; }
    COLORREF GetColour() const { return m_Colour; }
    const CString& GetCaption() const { return m_strCaption; }
    bool IsSingle() const { return m_bSingle; }

    // The dialog's values on a copy of a layer's settings: the name only
    // when one layer was edited, then the three switches and the colour.
    void ApplyTo(LayerInfo& info) const;

    // Opens the colour flyout under the colour button; a pick becomes the
    // dialog's colour.
    void OnColour();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowColour();
    // The refusals of a single layer's name; true when it may be kept.
    bool CheckName();

    DornelDoc* m_pDocument;
    std::vector<LayerInfo*> m_spreadLayers;
    std::vector<LayerInfo*> m_edited;
    CString m_strName;
    bool m_bVisible = true;
    bool m_bPrintable = true;
    bool m_bLocked = false;
    bool m_bApplyToSameName = false;
    COLORREF m_Colour = 0;
    CString m_strCaption;
    bool m_bSingle = true;

    QLineEdit* m_pName;
    QCheckBox* m_pVisible;
    QCheckBox* m_pPrintable;
    QCheckBox* m_pLocked;
    QCheckBox* m_pApplyToSameName;
    QPushButton* m_pColour;
};
