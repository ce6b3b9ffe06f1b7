/*
 * Fits the duplicator interface onto ClipboardManager, which does the copying.
 */
#include "document/clipboard/ClipboardObjectDuplicator.h"

#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardManager.h"
#include "model/Selection.h"

bool ClipboardObjectDuplicator::Handles(const IDornelDoc* document) const
{
    return dynamic_cast<const DornelDoc*>(document) != nullptr;
}

bool ClipboardObjectDuplicator::DuplicateObjects(Selection& target, const Selection& source,
                                                 IDornelDoc* sourceDocument)
{
    // The cast gives null for a document that Handles refuses. Flags of 0 leave kKeepAnchorNames
    // off, so duplicates do not keep their anchor names.
    return ClipboardManager(0).DuplicateObjects(target, source, dynamic_cast<DornelDoc*>(sourceDocument));
}

ClipboardObjectDuplicator& ClipboardObjectDuplicator::Instance()
{
    static ClipboardObjectDuplicator duplicator;
    return duplicator;
}
