#pragma once

#include "app/quickbuilder/ZodavOvederaCommand.h"

// The image tile: pictures chosen in the import dialog, placed at the drop.
class InsertImageCommand : public ZodavOvederaCommand
{
public:
    void Execute(const CPoint& point) override;
};
