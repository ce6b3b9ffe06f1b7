#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Fills the form from a data file.
class CFormImportDataAction : public CFormAction
{
    DECLARE_SERIAL(CFormImportDataAction)

public:
    CFormImportDataAction();
    CFormImportDataAction(const CFormImportDataAction& other) = default;
    ~CFormImportDataAction() override = default;

    static const AttributeTable<CFormImportDataAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
