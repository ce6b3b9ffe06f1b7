#pragma once

#include "platform/mfc/Types.h"

class CmdTransaction;
class DornelDoc;
class Layer;
class ObjectPositions;
class Spread;
class CPoint;

// Copies of captured objects inserted into the layer as undoable steps of
// the transaction, each moved by the offset from where it was captured.
void InsertObjectCopies(CmdTransaction& transaction, DornelDoc& document, const ObjectPositions& objects,
                        Layer* layer, const CPoint& offset);

// The objects on the source spread's page copied onto the target spread's
// page, in the transaction; with the source's attached HTML code when
// asked. False when either spread has no page.
bool CopyPageObjects(CmdTransaction& transaction, DornelDoc& document, Spread* source, Spread* target,
                     bool copyHtml);
