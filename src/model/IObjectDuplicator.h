#pragma once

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
    // when as many arrived as the source holds.
    virtual bool DuplicateObjects(Selection& target, const Selection& source, IDornelDoc* sourceDocument) = 0;

    // Copies of another document's objects made for the target's document
    // by the installed duplicator; without one that takes the source, a
    // plain DuplicateInto (the copies then stay the source's).
    static bool DuplicateFor(Selection& target, const Selection& source, IDornelDoc* sourceDocument);

    // Not owned; null removes it.
    static void Install(IObjectDuplicator* duplicator);
    static IObjectDuplicator* Get();
};
