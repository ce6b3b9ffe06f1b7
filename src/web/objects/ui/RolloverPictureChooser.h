#pragma once

#include <QStringList>

#include "platform/mfc/CString.h"

// What the rollover dialogs share: the picture chooser with its embed box
// preset, and the sorted face names of the installed fonts.
namespace RolloverPictureChooser {

// "Import Picture" with the picture filters; on OK the chosen path and
// the embed box's state.
bool Choose(bool& embed, CString& path);

// Each installed face once, sorted without regard to case.
QStringList InstalledFaceNames();

} // namespace RolloverPictureChooser
