#pragma once

#include "model/webinfo/WebPathHelpers.h"

class DornelDoc;

// The document's rules for the default names of published resource files.
WebFileNameOptions WebFileNamingOptions(const DornelDoc* document);
