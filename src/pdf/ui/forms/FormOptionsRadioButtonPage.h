#pragma once

#include "pdf/ui/forms/FormOptionsCheckStylePage.h"

// The check style and default state of the selected radio buttons.
class FormOptionsRadioButtonPage : public FormOptionsCheckStylePage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20127,
    };

    FormOptionsRadioButtonPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection);
};
