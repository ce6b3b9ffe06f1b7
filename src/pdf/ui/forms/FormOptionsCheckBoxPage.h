#pragma once

#include "pdf/ui/forms/FormOptionsCheckStylePage.h"

// The check style and default state of the selected check boxes.
class FormOptionsCheckBoxPage : public FormOptionsCheckStylePage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20114,
    };

    FormOptionsCheckBoxPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection);
};
