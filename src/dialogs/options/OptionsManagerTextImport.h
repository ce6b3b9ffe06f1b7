#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QComboBox;
class QListWidget;
class TextFilterManager;

// Which converter imports each text format. A choice takes effect at once;
// OK stores the choices, Cancel reads the stored ones back.
class OptionsManagerTextImport : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20315,
        IDC_FORMATS = 25029,
        IDC_CONVERTERS = 24971,
    };

    OptionsManagerTextImport(DornelDoc* document, OptionsManager* dialog);

    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnInitDialog() override;

private:
    void FillConverters();

    TextFilterManager* m_pManager = nullptr;
    QListWidget* m_pFormats;
    QComboBox* m_pConverters;
};
