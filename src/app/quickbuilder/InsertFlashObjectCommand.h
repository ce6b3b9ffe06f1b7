#pragma once

#include "app/quickbuilder/ZodavOvederaCommand.h"

// The Flash tile: the movie chosen in the Flash dialog, as large as its stage, at the drop.
class InsertFlashObjectCommand : public ZodavOvederaCommand
{
public:
    void Execute(const CPoint& point) override;
};
