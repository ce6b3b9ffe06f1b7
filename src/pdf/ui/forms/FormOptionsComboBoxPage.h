#pragma once

#include "pdf/ui/forms/FormOptionsItemsPage.h"

// The items of combo box fields, whether the reader may type a value and
// have it spell-checked; the default is the one row selected.
class FormOptionsComboBoxPage : public FormOptionsItemsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20115,
        IDC_EDITABLE = 24835,
        IDC_SPELL_CHECK = 26781,
    };

    FormOptionsComboBoxPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection);

protected:
    void AddOwnChecks() override;
    void SelectDefaults() override;
    bool CanUseDefault(int selected) const override { return selected == 1; }
    void WriteOwn(FormPropertyCmd& command) override;

private:
    QCheckBox* m_pEditable = nullptr;
    QCheckBox* m_pSpellCheck = nullptr;
    int m_nEditable = kMixed;
    int m_nSpellCheck = kMixed;
};
