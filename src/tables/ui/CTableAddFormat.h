#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QComboBox;
class QLineEdit;

// "Add New Format": the name of a new table format or cell style and the
// existing entry it starts from.
class CTableAddFormat : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20002,
        IDC_NAME = 24767,
        IDC_COPY_FROM = 25029,
        IDS_FORMAT_EXISTS = 2693,
    };

    // The names are the caller's and must outlive the dialog.
    CTableAddFormat(const std::vector<CString>& names, int selected, QWidget* parent = nullptr);

    // The typed name, after OK.
    CString m_strName;
    // The base entry: the proposed index until OK takes the combo's.
    int m_nSelected;

    QLineEdit* GetNameEdit() const { return m_pName; }
    QComboBox* GetCopyFrom() const { return m_pCopyFrom; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const std::vector<CString>& m_names;
    QLineEdit* m_pName;
    QComboBox* m_pCopyFrom;
};
