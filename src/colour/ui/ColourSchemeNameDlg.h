/*
 * Declares a prompt that carries one string in and out: SetName before it runs, GetName after.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// Asks for the name of a colour scheme.
class ColourSchemeNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20059;
    static constexpr UINT IDC_NAME = 24782;

    explicit ColourSchemeNameDlg(QWidget* parent = nullptr);

    void SetName(const CString& name) { m_strName = name; }
    const CString& GetName() const { return m_strName; }

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strName;
    // Null until OnInitDialog makes it; the dialog owns it as its parent.
    QLineEdit* m_pEdit = nullptr;
};
