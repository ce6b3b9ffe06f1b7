/*
 * Shows the colour mapper dialog for a metafile picture and applies the accepted mapping through
 * one transaction. Both entry points use the same type check, so a command enabled by the one is
 * not refused by the other over the object's type.
 */
#include "app/cmdtargets/ColourMapperCommand.h"

#include "colour/ui/ColourMapperDlg.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/ColourMapperCmd.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"

namespace {

PictureObject* MappedPicture(DrawObject* object)
{
    // A null object fails both casts, so callers may pass null and get null back.
    if (dynamic_cast<MetaFileObject*>(object) || dynamic_cast<SMetaFileObject*>(object))
        return static_cast<PictureObject*>(object);
    return nullptr;
}

} // namespace

bool CanMapColours(const DrawObject* object)
{
    return MappedPicture(const_cast<DrawObject*>(object)) != nullptr;
}

bool RunColourMapper(DornelDoc* document, Selection* selection, DrawObject* object, QWidget* parent)
{
    PictureObject* picture = MappedPicture(object);
    if (!document || !selection || !picture)
        return false;
    VorelGDI::CGDIMetafile* metafile = picture->GetMetafile();
    if (!metafile)
        return false;
    std::unique_ptr<VorelGDI::CColourMapper> mapper;
    {
        ColourMapperDlg dialog(document, metafile, parent);
        dialog.SetColourMapper(picture->GetColourMapper());
        // The clone outlives the dialog, which is destroyed at the end of this block.
        if (dialog.DoModal() == IDOK)
            mapper.reset(dialog.GetColourMapper().Clone());
    }
    // Reached after OK and after cancel, so each metafile obtained above is released once.
    picture->ReleaseMetafile(metafile);
    if (!mapper)
        return false;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ColourMapperCmd(mapper.get())), selection);
    return true;
}
