#include "settings/AppStoredTable.h"

#include "platform/common/files/VCAppUserFile.h"
#include "settings/SettingsArchive.h"

template <typename Table> CString AppStoredTable<Table>::GetConfigFile() const
{
    const CString name(GetValueName());
    return VCAppUserFile::GetUserRegFile(CString(u"Directories"), name, CString(u"Program\\") + name);
}

template <typename Table> void AppStoredTable<Table>::SetDefaults()
{
    BuildDefaults();
}

template <typename Table> bool AppStoredTable<Table>::SaveConfiguration(const CString& path)
{
    // A table nobody touched in this run leaves the user's file as it is.
    if (!this->IsLoaded())
        return false;
    return VCConfigurableFile::SaveConfiguration(path);
}

template <typename Table> bool AppStoredTable<Table>::LoadConfiguration(const CString& path)
{
    if (VCConfigurableFile::LoadConfiguration(path))
        return true;
    // The built-in contents reach the file at once, so the next run reads
    // the same entries (the gradients are drawn at random).
    this->SetLoaded();
    SaveConfiguration(path);
    return false;
}

template <typename Table> void AppStoredTable<Table>::Load()
{
    LoadDefaultConfiguration();
}

template <typename Table> bool AppStoredTable<Table>::ReadConfigFile(const CString& path)
{
    // A file of this table's class counts as read even when one of its fills
    // could not be: the others are the user's and stay.
    SettingsArchive::Load(path, *this);
    return this->IsLoaded();
}

template <typename Table> bool AppStoredTable<Table>::WriteConfigFile(const CString& path)
{
    return SettingsArchive::Save(path, *this);
}

template class AppStoredTable<FillTable>;
template class AppStoredTable<TransTable>;
