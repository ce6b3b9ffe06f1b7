/*
 * Looks up application settings by key, preferring the attributes manager installed in the model
 * services over the program's own.
 */
#include "app/tile/TileSettings.h"

#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/mfc/CString.h"
#include "settings/AppAttributesMgr.h"

VCAttributesMgr* GetTileSettings()
{
    if (VCAttributesMgr* installed = ModelServices::GetAppAttributes())
        return installed;
    return GetAppAttributes();
}

bool ReadTileSetting(const char16_t* key, bool fallback)
{
    // Starting from the fallback makes it the answer when there is no manager to ask.
    bool value = fallback;
    if (VCAttributesMgr* settings = GetTileSettings())
        settings->Get(CString(key), value);
    return value;
}

DWORD ReadTileSetting(const char16_t* key, DWORD fallback)
{
    DWORD value = fallback;
    if (VCAttributesMgr* settings = GetTileSettings())
        settings->Get(CString(key), value);
    return value;
}
