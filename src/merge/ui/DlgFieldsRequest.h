#pragma once

#include <vector>

#include "merge/IDlgFields.h"
#include "platform/mfc/CObject.h"

// "Select Fields" as the database table tool asks for it by name.
class DlgFieldsRequest : public CObject, public IDlgFields
{
    DECLARE_DYNCREATE(DlgFieldsRequest)

public:
    void SetFields(const CStringArray& names) override;
    bool Run() override;
    bool IsFieldSelected(int index) const override;

private:
    std::vector<CString> m_fields;
    std::vector<bool> m_selected;
};
