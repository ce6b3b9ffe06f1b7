/*
 * Maps a category id to a file name and a string resource through one table indexed by the id.
 */
#include "web/navbars/ui/NavBarCatalogueCategories.h"

#include "platform/common/ResourceStrings.h"

namespace {

struct Category
{
    const char16_t* fileName;
    UINT nameId;
};

// The order is the id, so entries must stay in step with kFirst and kLast: 5 gives
// particleFlash.tnb, while 6 falls back to BasicJavascript.tnb.
constexpr Category kCategories[] = {
    {u"BasicJavascript.tnb", 7136},    {u"DesignerJavascript.tnb", 7137}, {u"MiscellaneousJavascript.tnb", 7138},
    {u"BasicFlash.tnb", 7139},         {u"DesignerFlash.tnb", 7140},      {u"particleFlash.tnb", 7142},
};

const Category& Find(int id)
{
    return kCategories[NavBarCatalogueCategories::IsKnown(id) ? id : 0];
}

} // namespace

CString NavBarCatalogueCategories::GetCategoryFileName(int id)
{
    return CString(Find(id).fileName);
}

CString NavBarCatalogueCategories::GetCategoryName(int id)
{
    return LoadResString(Find(id).nameId);
}
