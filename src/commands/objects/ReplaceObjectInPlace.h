#pragma once

class CmdTransaction;
class DornelDoc;
class DrawObject;

// Within the transaction, deletes the object and inserts its replacement
// where it stood: after its previous sibling, first in its container, or
// on its layer.
void ReplaceObjectInPlace(CmdTransaction& transaction, DornelDoc& document, DrawObject& old, DrawObject* replacement);
