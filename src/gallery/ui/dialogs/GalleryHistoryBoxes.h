#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QComboBox;
class QWidget;

// The drop-down boxes with remembered entries of the gallery dialogs,
// kept under the "Web" section (string 4880).
namespace GalleryHistoryBoxes {

// An editable box named by its control id that adds nothing by itself.
QComboBox* Make(QWidget* parent, UINT id);
// The box's entries, up to the limit, stored so that its first stays first.
void Save(const QComboBox& box, const CString& nameFormat, int limit);
// Fills the box from the stored entries.
void Fill(QComboBox& box, const CString& nameFormat, int limit);

} // namespace GalleryHistoryBoxes
