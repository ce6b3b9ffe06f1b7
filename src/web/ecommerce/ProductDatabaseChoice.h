#pragma once

#include <memory>

#include "platform/mfc/CString.h"

class EComm_MM_Provider;

// The "&Browse..." and "&New..." actions of the places that choose a cart's
// product database (the Site Manager's data-source dialog, the wizards'
// item pages). Each gives a closed product database that holds the cart's
// required fields, or null.

// The database at the path, opened to read its fields and closed again.
// Null when it does not open (silently), and null after the warning "The
// database %s does not include the necessary fields" (with the name) when
// a required field is missing.
std::unique_ptr<EComm_MM_Provider> OpenCheckedProductDatabase(int providerNumber, const CString& path,
                                                              const CString& name);
// The data-source file dialog; null on Cancel, for a choice that formed no
// connection, or as above.
std::unique_ptr<EComm_MM_Provider> BrowseForProductDatabase(int providerNumber);
// "Create New Data Source" ("Database1.vdb"), then the new database with the
// fields chosen for the cart; null on Cancel or when it cannot be made (the
// making reports that itself).
std::unique_ptr<EComm_MM_Provider> MakeNewProductDatabase(int providerNumber);
