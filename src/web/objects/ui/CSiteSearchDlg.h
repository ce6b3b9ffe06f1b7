#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CFontPreviewCombo;
class DornelDoc;
class QCheckBox;
class QLineEdit;
class SiteSearchObject;
class VUIColourButton;
class VUIUnitCombo;

// "Site Search Results": the font, size and colour of the results text and
// of the result links, scheme colours, links in a new window and the text
// that heads the results. It changes no document data; after OK,
// CreateObject builds the results object.
class CSiteSearchDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20443,
        IDC_FONT = 24518,
        IDC_SCHEME = 24374,
        IDC_COLOUR = 24210,
        IDC_SIZE = 24519,
        IDC_LINK_FONT = 24520,
        IDC_LINK_SCHEME = 24375,
        IDC_LINK_COLOUR = 24211,
        IDC_LINK_SIZE = 24521,
        IDC_NEW_WINDOW = 24373,
        IDC_USE_CUSTOM = 24398,
        IDC_CUSTOM_TEXT = 24784,
    };

    CSiteSearchDlg(DornelDoc* document, SiteSearchObject* object, QWidget* parent = nullptr);
    ~CSiteSearchDlg() override;

    // After OK: a copy of the edited object, or a new one, with the choices.
    SiteSearchObject* CreateObject() const;

    CFontPreviewCombo* GetFontCombo(bool links) const { return links ? m_pLinkFont : m_pFont; }
    VUIUnitCombo* GetSizeCombo(bool links) const { return links ? m_pLinkSize : m_pSize; }
    VUIColourButton* GetColourButton(bool links) const { return links ? m_pLinkColour : m_pColour; }
    QCheckBox* GetSchemeCheck(bool links) const { return links ? m_pLinkScheme : m_pScheme; }
    QCheckBox* GetNewWindowCheck() const { return m_pNewWindow; }
    QCheckBox* GetCustomCheck() const { return m_pUseCustom; }
    QLineEdit* GetCustomEdit() const { return m_pCustomText; }

    // The fill-colour flyout under the button; a chosen colour is kept.
    void OnColour(bool links);

    // The custom text while its box is ticked (else none); a ticked box
    // with an empty edit shows the message and answers false.
    static bool ReadCustomText(QCheckBox& check, QLineEdit& edit, UINT messageId, QWidget* parent, bool& use,
                               CString& text);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateControls();

    DornelDoc* m_pDocument;
    SiteSearchObject* m_pObject;
    CString m_strFont;
    double m_dSize = 10.0;
    DWORD m_Colour = 0;
    CString m_strLinkFont;
    double m_dLinkSize = 10.0;
    DWORD m_LinkColour = 0;
    bool m_bScheme = true;
    bool m_bLinkScheme = true;
    bool m_bNewWindow = true;
    bool m_bUseCustom = false;
    CString m_strCustom;

    CFontPreviewCombo* m_pFont = nullptr;
    CFontPreviewCombo* m_pLinkFont = nullptr;
    VUIUnitCombo* m_pSize = nullptr;
    VUIUnitCombo* m_pLinkSize = nullptr;
    VUIColourButton* m_pColour = nullptr;
    VUIColourButton* m_pLinkColour = nullptr;
    QCheckBox* m_pScheme = nullptr;
    QCheckBox* m_pLinkScheme = nullptr;
    QCheckBox* m_pNewWindow = nullptr;
    QCheckBox* m_pUseCustom = nullptr;
    QLineEdit* m_pCustomText = nullptr;
};
