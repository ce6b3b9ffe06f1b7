#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class CmdTransaction;
class DornelDoc;
class QCheckBox;
class QLineEdit;
class QPushButton;
class WebSitePropertiesCmd;

// "Features": the map service's key, whether smart objects take the
// site's colour scheme, and the file the navigation tree is published in.
class WebSiteFeaturesDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20775,
        IDC_ADVANCED_MAPS = 24379,
        IDC_MAPS_KEY = 24792,
        IDC_GET_MAPS_KEY = 24257,
        IDC_SCHEME_MATCH = 27691,
        IDC_NAV_TREE_FILE = 27384,
        IDC_CHANGE_NAV_TREE_FILE = 27385,
        IDS_MAPS_KEY_ADDRESS = 2840,
        IDS_NO_BROWSER = 1437,
        IDS_NAV_TREE_FILE = 6301,
        IDS_NAV_TREE_PROMPT = 6302,
        IDS_NAV_TREE_TITLE = 6303,
        IDS_INVALID_CHARACTERS = 6213,
        IDS_NAME_MISSING = 6317,
        IDS_CREATE_FOLDER = 53000,
        IDS_MAPS_KEY_NEEDED = 6665,
        IDS_MAP_HAS_MANY_MARKERS = 5998,
    };

    explicit WebSiteFeaturesDlg(DornelDoc* document);

    BOOL OnKillActive() override;
    // Creates the navigation tree's new folders in the transaction.
    void Apply(CmdTransaction& transaction, WebSitePropertiesCmd& command);

    QCheckBox* GetAdvancedMapsBox() const { return m_pAdvancedMaps; }
    QLineEdit* GetMapsKeyEdit() const { return m_pMapsKey; }
    QPushButton* GetMapsKeyButton() const { return m_pGetMapsKey; }
    QCheckBox* GetSchemeMatchBox() const { return m_pSchemeMatch; }
    QLineEdit* GetNavTreeFileEdit() const { return m_pNavTreeFile; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnAdvancedMaps();
    void OnGetMapsKey();
    void OnChangeNavTreeFile();
    // The navigation tree's path in the site ("scripts/tree.js").
    CString CurrentNavTreePath() const;

    DornelDoc* m_pDocument;
    bool m_bAdvancedMaps = false;
    CString m_strMapsKey;
    bool m_bSchemeMatch = false;
    // The path as stored, with '/'.
    CString m_strNavTreePath;
    CString m_strConfirmedFolder;

    QCheckBox* m_pAdvancedMaps = nullptr;
    QLineEdit* m_pMapsKey = nullptr;
    QPushButton* m_pGetMapsKey = nullptr;
    QCheckBox* m_pSchemeMatch = nullptr;
    QLineEdit* m_pNavTreeFile = nullptr;
    QPushButton* m_pChangeNavTreeFile = nullptr;
};
