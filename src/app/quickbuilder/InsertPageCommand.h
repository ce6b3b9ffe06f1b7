#pragma once

#include "app/quickbuilder/ZodavOvederaCommand.h"

// The page tile: the new-page sheet for a page after the current one (the drop point is not used).
class InsertPageCommand : public ZodavOvederaCommand
{
public:
    void Execute(const CPoint& point) override;
};
