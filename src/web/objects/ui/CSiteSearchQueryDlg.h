#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;
class SiteSearchQueryObject;

// "Site Search Object": the results object the box sends its queries to,
// from those placed on the site's pages, the Search button's alignment and
// its own text. It changes no document data; after OK, CreateObject builds
// the query box.
class CSiteSearchQueryDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20087,
        IDC_RESULTS = 24518,
        IDC_ALIGNMENT = 24529,
        IDC_USE_CUSTOM = 24398,
        IDC_CUSTOM_TEXT = 24784,
    };

    // One results object: its HTML id and the page it is on.
    struct Target
    {
        CString FrameName;
        int PageIndex = 0;
    };

    CSiteSearchQueryDlg(SiteSearchQueryObject* object, DornelDoc* document, QWidget* parent = nullptr);
    ~CSiteSearchQueryDlg() override;

    // After OK: a copy of the edited box, or a new one, with the choices.
    SiteSearchQueryObject* CreateObject() const;
    const Target& GetTarget() const { return m_Target; }

    QComboBox* GetResultsCombo() const { return m_pResults; }
    QComboBox* GetAlignmentCombo() const { return m_pAlignment; }
    QCheckBox* GetCustomCheck() const { return m_pUseCustom; }
    QLineEdit* GetCustomEdit() const { return m_pCustomText; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    SiteSearchQueryObject* m_pObject;
    DornelDoc* m_pDocument;
    Target m_Target;
    std::vector<Target> m_Entries;
    int m_nAlignment = 0;
    bool m_bUseCustom = false;
    CString m_strCustom;

    QComboBox* m_pResults = nullptr;
    QComboBox* m_pAlignment = nullptr;
    QCheckBox* m_pUseCustom = nullptr;
    QLineEdit* m_pCustomText = nullptr;
};
