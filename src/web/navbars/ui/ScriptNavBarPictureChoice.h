#pragma once

#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class QComboBox;
class QWidget;

// What the picture dialogs of the image and sliding-doors options share:
// the picture-name rule, the import of a chosen file, and the file dialog.

// Accepted when empty, when the file exists, or when embedding is chosen
// and the name is the file of the embedded starting picture.
bool IsAcceptedNavBarPictureName(const CString& name, bool embed, const VorelGDI::DocResource* start);
// The starting picture when its file and embedding are those asked for;
// else the file imported into the document; null when it cannot be.
Kernel::CPtr<VorelGDI::DocResource> ChooseNavBarPicture(DornelDoc* document, const CString& name, bool embed,
                                                        VorelGDI::DocResource* start);
// The picture-import dialog on the combo's text; on OK the path becomes
// the combo's chosen entry (added when not listed) and embed takes the
// dialog's choice. False when cancelled.
bool BrowseNavBarPicture(QComboBox& combo, bool& embed, QWidget* parent);
// The registry section of the picture histories.
CString NavBarPictureHistorySection();
