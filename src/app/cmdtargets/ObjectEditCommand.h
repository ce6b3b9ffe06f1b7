#pragma once

#include "platform/mfc/Types.h"

class DrawObject;

// The command that edits an object of that class (a double click on it
// sends it); 0 for a class that has none, or for no object.
UINT GetObjectEditCommand(const DrawObject* object);
