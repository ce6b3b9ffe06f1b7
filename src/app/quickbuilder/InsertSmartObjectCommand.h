#pragma once

#include "app/quickbuilder/ZodavOvederaCommand.h"

// The smart object tile: a web-service object chosen on the service's page, at the drop; nothing while smart objects are switched off.
class InsertSmartObjectCommand : public ZodavOvederaCommand
{
public:
    void Execute(const CPoint& point) override;
};
