#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DrawObject;
class QComboBox;
class QLineEdit;

namespace WebFormStdObjectHelper {

// "Standard Web Object Name": the name and type an object is saved under.
class CGetNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20737,
        IDC_NAME = 27488,
        IDC_TYPE = 27530,
    };

    CGetNameDlg(int proposedType, QWidget* parent = nullptr);

    const CString& GetName() const { return m_strName; }
    int GetType() const { return m_nType; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QComboBox* GetTypeList() const { return m_pType; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strName;
    int m_nType;
    QLineEdit* m_pName = nullptr;
    QComboBox* m_pType = nullptr;
};

// The save of an object into the library: its name and type, then the
// file, written beside and put in place. False when cancelled or the
// write failed (the user is told).
bool SaveStandardObject(DrawObject* object, QWidget* parent);

} // namespace WebFormStdObjectHelper
