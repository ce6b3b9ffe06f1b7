// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "model/tables/TableObject.h"
#include "platform/mfc/CObject.h"
#include "settings/AppAttributesMgr.h"
#include "settings/AppColourSchemeTable.h"
#include "settings/AppLineStyleTable.h"
#include "settings/ColourSchemeTable.h"
#include "settings/DocAttributesMgr.h"
#include "settings/KeyFontMap.h"
#include "settings/KeyStory.h"
#include "settings/RecentFileItem.h"
#include "settings/SchemeColour.h"
#include "settings/RecentFileList.h"

void RegisterSettingsClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(AppAttributesMgr));
    CRuntimeClass::Register(RUNTIME_CLASS(AppColourSchemeTable));
    AppColourSchemeTable::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(AppLineStyleTable));
    AppLineStyleTable::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ColourSchemeTable));
    ColourSchemeTable::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(DocAttributesMgr));
    CRuntimeClass::Register(RUNTIME_CLASS(KeyFontMap));
    CRuntimeClass::Register(RUNTIME_CLASS(SchemeColour));
    SchemeColour::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(KeyStory));
    KeyStory::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(RecentFileItem));
    CRuntimeClass::Register(RUNTIME_CLASS(RecentFileList));
    // Tables keep their text defaults in this layer's story keys.
    TableObject::SetTextDefaultsAccess(&AppAttributesMgr::GetStoryDefaults,
                                       &AppAttributesMgr::SetStoryDefaultsFromPosition);
}
