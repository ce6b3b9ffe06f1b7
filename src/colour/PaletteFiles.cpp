/*
 * Passes palette reads and writes on to PaletteFile, and builds palette paths on a folder found
 * through the user's registry settings, whose names come from string resources.
 */
#include "colour/PaletteFiles.h"

#include <QDir>

#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "settings/PaletteFile.h"

namespace {

constexpr UINT kDirectoriesSection = 4865;
constexpr UINT kPalettesDirValue = 4912;

} // namespace

bool LoadPaletteFile(const CString& path, FillTable& table)
{
    return PaletteFile::Read(path, table);
}

bool SavePaletteFile(const CString& path, FillTable& table)
{
    return PaletteFile::Write(path, table, false);
}

CString GetPaletteFolder()
{
    return VCAppUserFile::GetUserRegFolder(LoadResString(kDirectoriesSection), LoadResString(kPalettesDirValue),
                                           CString(u"Palettes"));
}

CString GetPalettePath(const CString& name)
{
    // filePath only joins the two and checks nothing on disk; an absolute name comes back without
    // the folder.
    return CString(QDir(GetPaletteFolder().ToQString()).filePath(name.ToQString()));
}
