#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class WebSiteDirectory;

// Splits a site path at its last '\' or '/': the folder part keeps that
// separator, the file name is the rest (the whole path when there is no
// separator, with an empty folder part). Answers the site folder the
// folder part names in the document's folder tree, or null.
WebSiteDirectory* SplitOutputPath(const DornelDoc* document, const CString& path, CString& folder, CString& fileName);
