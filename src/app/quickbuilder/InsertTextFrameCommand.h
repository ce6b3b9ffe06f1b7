#pragma once

#include "app/quickbuilder/ZodavOvederaCommand.h"

// The text frame tile: a new text frame with its top-left corner at the drop, in front of everything on its layer.
class InsertTextFrameCommand : public ZodavOvederaCommand
{
public:
    void Execute(const CPoint& point) override;
};
