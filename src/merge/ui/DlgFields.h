#pragma once

#include <vector>

#include "platform/mfc/CStringArray.h"
#include "platform/ui/services/VCResourceDialog.h"

class QListWidget;

// "Select Fields": one checked row for each field of a data source; the
// fields left checked become the columns of a database table.
class DlgFields : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20281,
        IDC_LIST = 24952,
        IDC_SELECT_ALL = 26620,
        IDC_SELECT_NONE = 26621,
        IDC_TOGGLE = 26622,
        IDS_COLUMN = 2402,
        IDS_SELECT_ONE = 5412,
    };

    explicit DlgFields(QWidget* parent = nullptr);

    void SetFields(const CStringArray& names);
    // Throws CInvalidArgException outside the fields.
    bool IsFieldSelected(int index) const;

    QListWidget* GetList() const { return m_pList; }
    void OnSelectAll();
    void OnSelectNone();
    void OnToggleSelect();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<CString> m_fields;
    std::vector<bool> m_selected;
    QListWidget* m_pList;
};
