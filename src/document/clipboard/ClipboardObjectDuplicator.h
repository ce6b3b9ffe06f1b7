#pragma once

#include "model/IObjectDuplicator.h"

// Duplicates objects of site documents the way a paste reads them.
class ClipboardObjectDuplicator : public IObjectDuplicator
{
public:
    bool Handles(const IDornelDoc* document) const override;
    bool DuplicateObjects(Selection& target, const Selection& source, IDornelDoc* sourceDocument) override;

    // The one the program installs at start-up.
    static ClipboardObjectDuplicator& Instance();
};
