#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// Names a gallery category or subcategory. The name becomes a folder, so
// it must be a name the file system takes for one of its own.
class CategoryNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20371;
    static constexpr int IDC_NAME = 24767;
    static constexpr UINT kInvalidNameMessage = 3791;
    static constexpr UINT kSubcategoryCaption = 5543;

    CategoryNameDlg(const CString& name, QWidget* parent = nullptr, bool subcategory = false);
    ~CategoryNameDlg() override;

    const CString& GetName() const { return m_strName; }
    QLineEdit* GetEdit() const { return m_pEdit; }

    // Whether the trimmed name may name a folder: not empty, none of
    // " < > ? * | \ / : nor a control character, not "." or "..", and
    // not ending in a dot or a space.
    static bool IsValidName(const CString& name);
    // The name trimmed; the message and false when it is not valid.
    static bool ValidateName(CString& name, QWidget* parent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strName;
    bool m_bSubcategory;
    QLineEdit* m_pEdit;
};
