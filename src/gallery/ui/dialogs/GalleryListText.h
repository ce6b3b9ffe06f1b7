#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The texts the gallery list and its pages read and write.
namespace GalleryListText {

enum : UINT
{
    IDS_IMPORT_EXPORT_SECTION = 4886,
};
// The folder pictures were last added from, under 4886's section.
inline constexpr const char16_t* kImportDirKey = u"PhotoGalleryImportDir";

// The folder pictures were last added from ("PhotoGalleryImportDir"),
// empty when never set, and storing it.
CString GetImportFolder();
void SetImportFolder(const CString& folder);

// "0°", "90°", "180°" or "270°" for a rotation of 0 to 3 quarter turns.
CString RotationText(int rotation);
// The caption without the tag placeholders' marks "<|" and "|>".
CString WithoutTagMarks(const CString& text);

// A brightness or contrast typed: its value read as a decimal (what is not a
// number reads 0) and whether the text may stay as typed (empty, a lone
// minus sign, or a plain number without a leading zero).
struct Number
{
    int value = 0;
    bool keepsText = true;
};
Number ReadNumber(const CString& text);

} // namespace GalleryListText
