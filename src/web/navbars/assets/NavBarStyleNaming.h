#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class NavBarStyleDocAsset;

using NavBarStyleAssets = std::vector<Kernel::CPtr<NavBarStyleDocAsset>>;

// Appends the document's style assets of the type (but the excluded one),
// in list order; the list is not emptied first.
void CollectStylesOfType(DornelDoc* document, const CString& type, NavBarStyleAssets& styles,
                         const NavBarStyleDocAsset* excluded);
// The document's style assets that have a style, in list order.
void ListStyleAssets(DornelDoc* document, NavBarStyleAssets& styles);
// "<base>-<n>" with the first n no other style of the list is named; the
// base is the name up to its last "-", or the type when that is empty.
void MakeUniqueStyleName(const NavBarStyleAssets& styles, NavBarStyleDocAsset* asset);
// "<type><n>" with the first n from 1 to 1000 no other style has as its id.
void MakeUniqueStyleId(const NavBarStyleAssets& styles, NavBarStyleDocAsset* asset);
// MakeUniqueStyleId among the document's styles of the type.
void MakeUniqueStyleIdInDocument(DornelDoc* document, const CString& type, NavBarStyleDocAsset* asset);
