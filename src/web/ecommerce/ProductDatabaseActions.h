#pragma once

#include "platform/mfc/CString.h"

class IDornelDoc;

namespace Story {
class CMailMergeProvider;
}

// The "&Edit..." and "&New..." actions of the wizards' database pages.

// Edits the source by its kind: a product database in the product editor,
// an external source with a cart in the e-commerce list, or without cart
// in its own editor, any other source in its preview. False without
// source, on Cancel, or for a source nothing edits.
bool EditProductDatabase(IDornelDoc* document, int providerNumber, Story::CMailMergeProvider* provider);
// The field chooser, starting from the cart's full list with its required
// fields kept; on OK a new database at the path holding only the header.
// "Unable to create file %s" when it cannot be written; false then and on
// Cancel.
bool CreateProductDatabase(int providerNumber, const CString& path);
