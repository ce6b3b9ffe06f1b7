#pragma once

#include "app/quickbuilder/ZodavOvederaCommand.h"

// The navigation bar tile: a bar made in its property sheet, placed at the middle of what the view shows (the drop point is not used).
class InsertNavigationBarCommand : public ZodavOvederaCommand
{
public:
    void Execute(const CPoint& point) override;
};
