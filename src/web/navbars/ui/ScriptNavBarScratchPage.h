#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

class DornelDoc;
class ScriptNavBarObject;

// A private document in which bars are laid out and published as preview
// pages, so that neither a worker thread nor a preview ever builds in the
// user's document. Its first spread has one page and one layer.
std::unique_ptr<DornelDoc> MakeNavBarScratchDocument();

// A copy that shares nothing with the user's bar, read from the bar's
// stored form into the scratch document: its assets, scripts and the
// pictures of its options are its own (publishing may embed them anew).
ScriptNavBarObject* CopyNavBarInto(ScriptNavBarObject& bar, DornelDoc* into);

// Publishes the scratch document's first page as a preview page into a
// new temporary folder (added to folders, which the caller removes); the
// page's path, empty when nothing was written.
CString ExportNavBarScratchPage(DornelDoc* document, std::vector<CString>& folders);
