#pragma once

#include "commands/tables/INumberFormatDlg.h"
#include "platform/mfc/CObject.h"

// The custom number-format dialog as the table edit tool asks for it by
// name.
class NumberFormatRequest : public CObject, public INumberFormatDlg
{
    DECLARE_DYNCREATE(NumberFormatRequest)

public:
    bool Run(const CString& pattern, int limit) override;
    CString GetFormat() const override { return m_strFormat; }

private:
    CString m_strFormat;
};
