#pragma once

#include <memory>

#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class NavBarStyleDocAsset;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class ScriptNavBarObject;
class ScriptNavBarOptionTreeRoot;

// The navigation-bar type designer (wizard mode): one bar's type name,
// description, category and priority, its script and no-script files with
// their entry points, its option tree and its style. Nothing reaches the
// document before OK but a style designed through "Edit Style"; the caller
// then takes the designed bar from CreateNavBar.
class ScriptNavBarWizardDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20623,
        IDC_TYPE_NAME = 25726,
        IDC_DESCRIPTION = 25692,
        IDC_CATEGORY_ID = 25697,
        IDC_CATEGORY_PRIORITY = 25696,
        IDC_SCRIPT_FILE = 25725,
        IDC_ENTRY_POINT = 25724,
        IDC_NOSCRIPT_FILE = 25716,
        IDC_NOSCRIPT_ENTRY_POINT = 25715,
        IDC_OTHER_LABEL = 27868,
        IDC_OTHER_LIST = 25719,
        IDC_OTHER_EDIT = 25720,
        IDC_OTHER_ADD = 25717,
        IDC_OTHER_DELETE = 25718,
        IDC_USES_OPTIONS = 25722,
        IDC_EDIT_OPTIONS = 25693,
        IDC_USES_STYLE = 25723,
        IDC_EDIT_STYLE = 25694,
        IDS_FILE_MISSING = 2469,
    };

    // The bar to design may be none (a new type from nothing).
    ScriptNavBarWizardDlg(DornelDoc* document, ScriptNavBarObject* bar, QWidget* parent = nullptr);
    ~ScriptNavBarWizardDlg() override;

    // After OK: a copy of the designed bar with the dialog's type.
    ScriptNavBarObject* CreateNavBar() const;

    QLineEdit* GetEdit(UINT id) const;
    QCheckBox* GetUsesOptions() const { return m_pUsesOptions; }
    QCheckBox* GetUsesStyle() const { return m_pUsesStyle; }
    QPushButton* GetButton(UINT id) const;
    ScriptNavBarOptionTreeRoot* GetOptionTree() const { return m_pOptionTree.get(); }
    NavBarStyleDocAsset* GetStyleAsset() const { return m_pStyleAsset.get(); }
    // A name a script can call: a letter or "_" first, then letters,
    // digits and "_".
    static bool IsScriptIdentifier(const CString& name);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ReadControls();
    void WriteControls();
    void UpdateControls();
    void OnEditOptions();
    void OnEditStyle();
    bool Ask(const CString& question);

    DornelDoc* m_pDocument;
    ScriptNavBarObject* m_pBar;
    CString m_strTypeName;
    CString m_strDescription;
    CString m_strCategoryId;
    CString m_strCategoryPriority;
    CString m_strScriptFile;
    CString m_strEntryPoint;
    CString m_strNoScriptFile;
    CString m_strNoScriptEntryPoint;
    Kernel::CPtr<VorelGDI::DocResource> m_pScript;
    Kernel::CPtr<VorelGDI::DocResource> m_pNoScriptScript;
    CStringArray m_OtherResources;
    bool m_bUsesOptions = false;
    std::unique_ptr<ScriptNavBarOptionTreeRoot> m_pOptionTree;
    bool m_bUsesStyle = false;
    Kernel::CPtr<NavBarStyleDocAsset> m_pStyleAsset;

    QLineEdit* m_pTypeName = nullptr;
    QLineEdit* m_pDescription = nullptr;
    QLineEdit* m_pCategoryId = nullptr;
    QLineEdit* m_pCategoryPriority = nullptr;
    QLineEdit* m_pScriptFile = nullptr;
    QLineEdit* m_pEntryPoint = nullptr;
    QLineEdit* m_pNoScriptFile = nullptr;
    QLineEdit* m_pNoScriptEntryPoint = nullptr;
    QListWidget* m_pOtherList = nullptr;
    QLineEdit* m_pOtherEdit = nullptr;
    QPushButton* m_pOtherAdd = nullptr;
    QPushButton* m_pOtherDelete = nullptr;
    QCheckBox* m_pUsesOptions = nullptr;
    QPushButton* m_pEditOptions = nullptr;
    QCheckBox* m_pUsesStyle = nullptr;
    QPushButton* m_pEditStyle = nullptr;
};
