#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// "Save Options Settings": the name a wizard page's current set is saved
// under in one of the site's saved-set lists. OK holds only for a name that
// is new while the list has room, or one whose every holder the user agrees
// to overwrite.
class ECommSaveNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20072,
        IDC_NAME = 24735,
        IDS_ENTER_NAME = 2249,
        IDS_OVERWRITE = 2251,
        IDS_LIST_FULL = 2253,
    };
    static constexpr int kMaxSets = 100;

    // The save names the list holds now, in its order.
    ECommSaveNameDlg(std::vector<CString> savedNames, const CString& initialName, QWidget* parent);

    const CString& GetName() const { return m_strName; }
    QLineEdit* GetNameEdit() const { return m_pName; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<CString> m_SavedNames;
    CString m_strName;
    QLineEdit* m_pName = nullptr;
};
