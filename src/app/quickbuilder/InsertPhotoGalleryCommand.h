#pragma once

#include "app/quickbuilder/ZodavOvederaCommand.h"

// The photo gallery tile: a gallery made in the gallery editor, placed at the drop.
class InsertPhotoGalleryCommand : public ZodavOvederaCommand
{
public:
    void Execute(const CPoint& point) override;
};
