#pragma once

#include "platform/ui/commandbars/CXTPControl.h"

// A caption on a bar that names the control after it; it runs nothing.
class CXTPControlLabel : public CXTPControl
{
public:
    using CXTPControl::CXTPControl;
    QWidget* CreateWidget(QWidget* parent) override;
};
