#pragma once

#include <QString>

#include "settings/PhotoCDLibrary.h"

// Writes the open Photo CD image (the rectangle given, or the whole image
// when null) into a Windows bitmap file, decoded in bands the toolkit's
// memory allowance sizes. The toolkit's transform is turned to its partner
// for the write and set back after. Answers 0 on success; 2 (or the system's
// error number) when the file cannot be made, 5 when a write falls short,
// 12 when no band fits in memory, otherwise the toolkit's status. The
// extension argument is not used.
PhotoCDLibrary::Status WritePhotoCDBitmap(PhotoCDLibrary& library, PhotoCDLibrary::Handle image,
                                          const int16_t* rect, const QString& extension, const QString& path);
