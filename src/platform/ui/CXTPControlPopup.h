#pragma once

#include "platform/ui/CXTPControl.h"

// A drop-down control; its items sit on a popup bar of its own.
class CXTPControlPopup : public CXTPControl
{
public:
    using CXTPControl::CXTPControl;
};
