#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QListWidget;

// Picks the fields of a simple calculation from the document's other
// fields; on OK the picked names are those selected, top to bottom.
class FormPickFieldsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20126,
        IDC_FIELDS = 24952,
    };

    FormPickFieldsDlg(const std::vector<CString>& all, const std::vector<CString>& picked, QWidget* parent = nullptr);

    const std::vector<CString>& GetPicked() const { return m_Picked; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<CString> m_All;
    std::vector<CString> m_Picked;
    QListWidget* m_pList = nullptr;
};
