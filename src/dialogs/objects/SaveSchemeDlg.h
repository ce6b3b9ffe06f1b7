#pragma once

#include "platform/ui/services/VCResourceDialog.h"

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class ColourScheme;
class DornelDoc;
class QLineEdit;
class QPushButton;

// "Save Scheme": stores a copy of a colour scheme under a name, in the
// program's scheme table, or in the document when the document has a
// scheme of that name; a table scheme of the name is replaced in its place
// after a question.
class SaveSchemeDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20433,
        IDC_NAME = 25647,
        IDS_REPLACE_QUESTION = 4803,
        IDS_CUSTOM_NAME = 5357,
        IDS_NAME_TAKEN = 6003,
    };

    // The scheme is copied; its name is the first name offered. The
    // document may be null.
    SaveSchemeDlg(const ColourScheme& scheme, DornelDoc* document, QWidget* parent = nullptr);
    ~SaveSchemeDlg() override;

    const CString& GetName() const { return m_strName; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QPushButton* GetOkButton() const { return m_pOk; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void SelectName();
    // The stored copy, named.
    Kernel::CPtr<ColourScheme> NamedCopy() const;

    QLineEdit* m_pName;
    QPushButton* m_pOk = nullptr;
    CString m_strName;
    Kernel::CPtr<ColourScheme> m_pScheme;
    DornelDoc* m_pDocument;
};
