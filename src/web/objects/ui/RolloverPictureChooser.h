#pragma once

#include <QStringList>

#include "platform/mfc/CString.h"

class QComboBox;

// What the rollover dialogs share: the picture chooser with its embed box
// preset, and the sorted face names of the installed fonts.
namespace RolloverPictureChooser {

// "Import Picture" with the picture filters; on OK the chosen path and
// the embed box's state.
bool Choose(bool& embed, CString& path);

// Each installed face once, sorted without regard to case.
QStringList InstalledFaceNames();

// Selects the first face of the list that begins with the face (any case).
// A face this machine lacks is put first and selected, so that a stored
// font is kept rather than silently replaced; no face selects the first.
void SelectFace(QComboBox& faces, const QString& face);

} // namespace RolloverPictureChooser
