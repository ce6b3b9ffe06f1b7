#pragma once

#include "platform/ui/CPropertyPage.h"
#include "web/export/navbars/WebNavMenuProperties.h"

class DornelDoc;
class MenuPreviewWnd;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;
class VUIColourButton;

// "Popup Menu Properties": the look of a legacy bar's pop-up menus (or,
// text-only, of its text menus) with a picture of the menu that follows
// every change.
class WebNavMenuPropDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20769,
        IDC_HAS_MENUS = 27809,
        IDC_PREVIEW = 27810,
        IDC_FONT = 24474,
        IDC_SIZE = 24475,
        IDC_TEXT_COLOUR = 24210,
        IDC_TEXT_HIGHLIGHT = 27811,
        IDC_ALIGNMENT = 27812,
        IDC_BOLD = 27813,
        IDC_ITALIC = 27840,
        IDC_UNDERLINE = 27841,
        IDC_MENU_COLOUR = 27819,
        IDC_MENU_HIGHLIGHT = 27820,
        IDC_BORDER_COLOUR = 24201,
        IDC_BORDER_SIZE = 27830,
        IDC_LINES = 27821,
        IDC_AUTO_WIDTH = 27814,
        IDC_FIXED_WIDTH = 27815,
        IDC_WIDTH = 27831,
        IDC_POPUP_VERTICAL = 27826,
        IDC_POPUP_HORIZONTAL = 27824,
        IDC_TRANSPARENCY = 27825,
        IDC_GAP = 27823,
        IDC_FIRST_POPUP = 27822,
        kCustomType = 10,
    };
    enum Style : DWORD
    {
        Bold = 1,
        Italic = 2,
        Underline = 4,
    };

    // The page works on its own copy of the properties.
    WebNavMenuPropDlg(DornelDoc* document, const WebNavMenuProperties& properties, bool textOnly);
    ~WebNavMenuPropDlg() override;

    // Whether the bar's kind has menus of this page's sort, and the bar's
    // navigation type (whose capability decides whether menus are offered).
    void SetMenusAvailable(bool available);
    void SetType(int type, bool typeHasMenus);

    // A generic family name stands for the font shown in its place.
    static CString MapGenericFont(const CString& name);
    // The typed transparency as it is stored: an opacity of 0 to 100.
    static int OpacityOfTransparency(const QString& typed);

    void OnOK() override;

    const WebNavMenuProperties& GetProperties() const { return m_Properties; }
    bool IsTextOnly() const { return m_bTextOnly; }

    QCheckBox* GetMenusBox() const { return m_pHasMenus; }
    MenuPreviewWnd* GetPreview() const { return m_pPreview; }
    QComboBox* GetFontList() const { return m_pFont; }
    QComboBox* GetSizeCombo() const { return m_pSize; }
    QComboBox* GetAlignmentList() const { return m_pAlignment; }
    QToolButton* GetStyleButton(Style style) const;
    VUIColourButton* GetColourButton(UINT id) const;
    QSpinBox* GetBorderSize() const { return m_pBorderSize; }
    QCheckBox* GetLinesBox() const { return m_pLines; }
    QRadioButton* GetAutoWidthRadio() const { return m_pAutoWidth; }
    QRadioButton* GetFixedWidthRadio() const { return m_pFixedWidth; }
    QSpinBox* GetWidthEdit() const { return m_pWidth; }
    QComboBox* GetVerticalPosition() const { return m_pPopupVertical; }
    QComboBox* GetHorizontalPosition() const { return m_pPopupHorizontal; }
    QComboBox* GetTransparencyCombo() const { return m_pTransparency; }
    QComboBox* GetGapCombo() const { return m_pGap; }
    QComboBox* GetFirstPopupList() const { return m_pFirstPopup; }

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();
    // The controls' values into the properties (all but the menus flag).
    void ReadControls(WebNavMenuProperties& into) const;
    void UpdatePreview();
    void OnColourButton(VUIColourButton* button, bool noneAllowed);

    DornelDoc* m_pDocument;
    WebNavMenuProperties m_Properties;
    // The properties as the controls first showed them.
    WebNavMenuProperties m_Shown;
    bool m_bTextOnly;
    bool m_bMenusAvailable = true;
    bool m_bTypeHasMenus = true;
    int m_nType = 0;

    QCheckBox* m_pHasMenus = nullptr;
    MenuPreviewWnd* m_pPreview = nullptr;
    QComboBox* m_pFont = nullptr;
    QComboBox* m_pSize = nullptr;
    VUIColourButton* m_pTextColour = nullptr;
    VUIColourButton* m_pTextHighlight = nullptr;
    QComboBox* m_pAlignment = nullptr;
    QToolButton* m_pBold = nullptr;
    QToolButton* m_pItalic = nullptr;
    QToolButton* m_pUnderline = nullptr;
    VUIColourButton* m_pMenuColour = nullptr;
    VUIColourButton* m_pMenuHighlight = nullptr;
    VUIColourButton* m_pBorderColour = nullptr;
    QSpinBox* m_pBorderSize = nullptr;
    QCheckBox* m_pLines = nullptr;
    QRadioButton* m_pAutoWidth = nullptr;
    QRadioButton* m_pFixedWidth = nullptr;
    QSpinBox* m_pWidth = nullptr;
    QComboBox* m_pPopupVertical = nullptr;
    QComboBox* m_pPopupHorizontal = nullptr;
    QComboBox* m_pTransparency = nullptr;
    QComboBox* m_pGap = nullptr;
    QComboBox* m_pFirstPopup = nullptr;
    QList<QWidget*> m_MenuControls;
    QList<QWidget*> m_PopupOnly;
};
