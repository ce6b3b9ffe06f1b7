#pragma once

#include "pdf/ui/forms/FormOptionsItemsPage.h"

// The items of list box fields, several selectable when the field allows
// it; the default is the rows selected.
class FormOptionsListBoxPage : public FormOptionsItemsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20125,
        IDC_MULTIPLE = 25642,
    };

    FormOptionsListBoxPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection);

protected:
    void AddOwnChecks() override;
    void ApplyListModes() override;
    void SelectDefaults() override;
    bool CanUseDefault(int selected) const override { return selected >= 1; }
    void WriteOwn(FormPropertyCmd& command) override;

private:
    QCheckBox* m_pMultiple = nullptr;
    int m_nMultiple = kMixed;
};
