#pragma once

#include "platform/ui/commandbars/CXTPControl.h"

// A plain button of a bar: its command's icon and text as its style shows.
class CXTPControlButton : public CXTPControl
{
public:
    using CXTPControl::CXTPControl;
};
