#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QComboBox;

// Chooses a gallery subcategory from a sorted list, or names a new one
// in the list's edit field; the name must suit a folder.
class CategoryNameSelectDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20374;
    static constexpr int IDC_NAMES = 24518;

    CategoryNameSelectDlg(const std::vector<CString>& names, QWidget* parent = nullptr);
    ~CategoryNameSelectDlg() override;

    // The chosen name; false, leaving the output alone, when it is empty.
    bool GetName(CString& name) const;
    QComboBox* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<CString> m_names;
    CString m_strName;
    QComboBox* m_pList;
};
