#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"

class ObStyle;
class IDornelDoc;
class Selection;

// Makes independent copies of objects as a paste would, with their styles
// and embedded files, for documents the layer above knows. Selections reach
// it through DuplicateInto; without one installed (or for a document it
// does not take) the copies come from a plain property pass.
class IObjectDuplicator
{
public:
    virtual ~IObjectDuplicator() = default;

    virtual bool Handles(const IDornelDoc* document) const = 0;
    // The copies go into target (whose document they are made for); true
    // when as many arrived as the source holds. With newStyles the styles
    // the copies need and the target lacks are handed back there, for the
    // caller to add in its undo step, instead of joining the sheet at once.
    virtual bool DuplicateObjects(Selection& target, const Selection& source, IDornelDoc* sourceDocument,
                                  std::vector<Kernel::CPtr<ObStyle>>* newStyles = nullptr) = 0;

    // Not owned; null removes it.
    static void Install(IObjectDuplicator* duplicator);
    static IObjectDuplicator* Get();
};
