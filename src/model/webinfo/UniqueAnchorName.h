#pragma once

#include "platform/mfc/CString.h"

class IDornelDoc;

// "Anchor_1", "Anchor_2" ...: the first that no anchor of the document
// uses, neither on an object nor in text. Empty without a document.
CString MakeUniqueAnchorName(IDornelDoc* document);
