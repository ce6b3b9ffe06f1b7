#pragma once

#include "platform/ui/services/VCResourceDialog.h"

// The hint that no design templates are installed, with one Close button.
class NoDesignCD : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20290,
        kMessage = 3969
    };

    explicit NoDesignCD(QWidget* parent = nullptr);
};
