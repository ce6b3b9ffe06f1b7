#pragma once

#include "app/dialogs/LayerOptionsDlg.h"

// The layer dialog of the object browser: the same dialog under its own
// name.
class LayerPropertiesDlg : public LayerOptionsDlg
{
    Q_OBJECT

public:
    using LayerOptionsDlg::LayerOptionsDlg;
};
