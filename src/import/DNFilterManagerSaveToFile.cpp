/*
 * Writes one drawing object to a picture file, with or without asking for the name.
 * ExportWithDialog asks, remembers the folder, puts the filter's extension on the name and hands
 * over to SaveToFile, whose ExportResult it turns into a message or silence. SaveToFile chooses
 * the filter by the path's extension alone. A program filter draws the object into the file
 * itself; for other filters a bitmap is found or drawn first and then saved.
 */
#include <QFileInfo>

#include "import/DNFilterManager.h"
#include "import/DNFilter.h"
#include "model/DrawObject.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/DialogResults.h"

namespace {

constexpr UINT kExportTitle = 2355;       // "Export as Picture"
constexpr UINT kInsufficientMemory = 2335;
constexpr UINT kExportFailed = 51700;     // "Failed to Export File."
constexpr DWORD kExportDialogFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
const char16_t kDirectories[] = u"Directories";
const char16_t kPicturesFolder[] = u"Pictures (Save)";

// The name with the filter's own extension in place of the one typed.
CString WithFilterExtension(const CString& path, const VorelGDI::ImportFilter& filter)
{
    // Works whether or not the typed extension counts its dot: the stem is made to end in a dot
    // before the new one is added. With a filter whose first extension is JPG, both "Pic.jpeg" and
    // "Pic" become "Pic.jpg".
    QString stem = path.ToQString();
    const CString typed = VCFileName::GetExtension(path);
    if (!typed.IsEmpty())
        stem.chop(typed.GetLength());
    if (!stem.endsWith(QLatin1Char('.')))
        stem += QLatin1Char('.');
    return CString(stem + filter.GetExtensions().value(0).toLower());
}

} // namespace

DNFilterManager::ExportResult DNFilterManager::SaveToFile(DornelDoc* document, DrawObject* object, const CString& path)
{
    // The filter is checked before the object, so an unknown extension gives NoFilter even when
    // there is no object.
    const VorelGDI::ImportFilter* filter = ExportFilterFromExtension(VCFileName::GetExtension(path));
    if (!filter)
        return ExportResult::NoFilter;
    if (!object)
        return ExportResult::NoPicture;
    // Remembered before anything is written, so the format stays current after a cancelled or
    // failed export.
    m_strCurrentFilter = CString(filter->GetExtensions().value(0));
    // A filter without a writing object in m_programFilters falls through to the bitmap road
    // below.
    if (DNFilter* program = filter->IsProgramFilter() ? GetProgramFilter(filter->GetGuid()) : nullptr) {
        // The options accepted serve this export alone.
        VorelGDI::tagExportInfo info = filter->GetExportInfo();
        if (!AskSaveOptions(*filter, info))
            return ExportResult::Cancelled;
        return program->ExportObject(document, object, path, info) ? ExportResult::Written
                                                                   : ExportResult::WriteFailed;
    }
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
    auto* picture = dynamic_cast<BitmapObject*>(object);
    // A picture with a bitmap resource uses that resource's bitmap; any other object is drawn over
    // its world bounds at the filter's resolution.
    if (VorelGDI::BitmapResource* resource = picture ? picture->GetBitmapResource() : nullptr) {
        bitmap = resource->GetBitmap(true);
    } else if (Kernel::CPtr<VorelGDI::CLtBitmap> drawn =
                   DrawObjects({object}, object->GetWorldBBox(), filter->GetExportInfo().nResolution)) {
        // Records the resolution the object was drawn at, so that pixels and stated size agree.
        drawn->SetResolution(filter->GetExportInfo().nResolution, filter->GetExportInfo().nResolution);
        bitmap = Kernel::CPtr<VorelGDI::CBitmap>(drawn.get());
    }
    if (!bitmap)
        return ExportResult::NoPicture;
    // Only a CLtBitmap can go through SaveExport with the filter; other bitmaps are written by the
    // filter's first extension.
    const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get());
    if (!(pixels ? SaveExport(*pixels, *filter, path) : WriteBitmapFile(*bitmap, filter->GetExtensions().value(0), path)))
        return ExportResult::WriteFailed;
    return ExportResult::Written;
}

bool DNFilterManager::ExportWithDialog(DornelDoc* document, DrawObject* object, const CString& proposed)
{
    VCFileDialog dialog(false, VCFileName::GetExtension(proposed), proposed, kExportDialogFlags,
                        GetExportFilterString());
    dialog.SetTitle(LoadResString(kExportTitle));
    // Without a user registry the dialog still works, but no folder is proposed or remembered.
    VCRegistry* user = VCAppRegistry::Instance() ? VCAppRegistry::Instance()->GetRegistry(0) : nullptr;
    const CString folder = user ? user->GetString(CString(kDirectories), CString(kPicturesFolder)) : CString();
    if (!folder.IsEmpty())
        dialog.SetInitialDir(folder);
    if (dialog.DoModal() != IDOK)
        return false;
    CString path = dialog.GetPathName();
    // Stored as soon as the dialog is accepted, so the folder is kept even if the export then
    // fails.
    if (user)
        user->Set(CString(kDirectories), CString(kPicturesFolder), CString(QFileInfo(path.ToQString()).absolutePath()));
    // SaveToFile looks the filter up again from the new name. A name no filter claims is left
    // alone and ends as NoFilter.
    if (const VorelGDI::ImportFilter* filter = ExportFilterFromExtension(VCFileName::GetExtension(path)))
        path = WithFilterExtension(path, *filter);
    switch (SaveToFile(document, object, path)) {
    case ExportResult::Written:
        return true;
    case ExportResult::NoPicture:
        IResourcePrompts::Show(kInsufficientMemory, LoadResString(kInsufficientMemory), MB_OK);
        return false;
    case ExportResult::WriteFailed:
        // A file that was not written says so, as Export as Picture does.
        IResourcePrompts::Show(kExportFailed, LoadResString(kExportFailed), MB_OK | MB_ICONWARNING);
        return false;
    case ExportResult::NoFilter:
    case ExportResult::Cancelled:
        return false;
    }
    return false;
}
