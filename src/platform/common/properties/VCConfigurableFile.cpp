/*
 * Puts path checks around the derived class's reader and writer.
 */
#include "platform/common/properties/VCConfigurableFile.h"

#include <QDir>
#include <QFileInfo>

bool VCConfigurableFile::LoadConfiguration(const CString& path)
{
    if (!path.IsEmpty() && QFileInfo(path.ToQString()).isFile() && ReadConfigFile(path))
        return true;
    // Also replaces whatever a reader that failed midway left in the object.
    SetDefaults();
    return false;
}

bool VCConfigurableFile::SaveConfiguration(const CString& path)
{
    if (path.IsEmpty())
        return false;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path.ToQString()).absolutePath()))
        return false;
    return WriteConfigFile(path);
}
