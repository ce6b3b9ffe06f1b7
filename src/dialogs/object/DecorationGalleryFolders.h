#pragma once

#include <QString>
#include <QStringList>

#include "platform/mfc/CString.h"

// Where border-art gallery files live: the installation's folder and the
// user's, both named by the value "Frames" of the section "Misc", and the
// rules for the name of a category the user saves into.
namespace DecorationGalleryFolders {

// The installed designs' folder; empty when the installation names none.
QString InstalledFolder();
// The user's folder (not created here). Never the installed folder: the
// user's registry reads the installation's value when it has none.
QString UserFolder();
// The ".gallery" files of a folder, sorted by name.
QStringList GalleryFiles(const QString& folder);
// The gallery files of both folders, the user's first.
QStringList AllGalleryFiles();
// The category names of both folders, sorted case-insensitively, each once.
std::vector<CString> CategoryNames();

// Whether the typed category can name a file of its own in the folder:
// a gallery category name (one name component, no separator, not "." or
// ".."), as typed.
bool IsCategoryName(const CString& category);
// The category's file in the user's folder; empty when the name is not a
// category name or the path would leave the folder.
QString CategoryFile(const QString& folder, const CString& category);

} // namespace DecorationGalleryFolders
