#pragma once

#include <vector>

#include "merge/ui/CVDBFieldListDlg.h"

// The field names of a new database, in a list only: the result names
// after OK. A name already listed (in any case) is refused, and with a
// required-field test those fields cannot be deleted or renamed.
class CVDBChooseFieldsDlg : public CVDBFieldListDlg
{
    Q_OBJECT

public:
    CVDBChooseFieldsDlg(std::vector<CString> names, IsRequired isRequired, QWidget* parent = nullptr,
                        UINT templateId = IDD);

    const std::vector<CString>& GetNames() const { return m_names; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool InsertName(int, const CString&) override { return true; }
    void DeleteName(int) override {}
    void RenameName(int, const CString&) override {}
    void MoveName(int, int) override {}
    bool IsRequiredName(const CString& name) const override;
    bool RefusesDuplicates() const override { return true; }

private:
    std::vector<CString> m_names;
    IsRequired m_isRequired;
};
