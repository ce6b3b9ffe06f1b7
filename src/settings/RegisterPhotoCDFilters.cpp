/*
 * Looks the filter up by its GUID before building one, so a second call for the same manager and
 * type adds no second entry.
 */
#include "settings/RegisterPhotoCDFilters.h"

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/FilterManager.h"

namespace {

constexpr unsigned kDescription = 2498;

} // namespace

void RegisterPhotoCDFilters(VorelGDI::FilterManager& manager, int type)
{
    const CString guid = CString::FromUtf8(kPhotoCDFilterGuid);
    if (manager.FindFilter(type, guid))
        return;
    manager.AddFilter(type, VorelGDI::ImportFilter::ProgramFilter(LoadResString(kDescription), guid, CString(u"pcd")));
}
