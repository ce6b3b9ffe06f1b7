/*
 * Asks for a picture file whenever the tool is activated and turns it into the decoration that the
 * base placement tool then places. An import that is already tiled is used directly; a plain
 * bitmap is first converted into a tiled resource and added to the document's resources. Each way
 * of failing yields null, which leaves the placement object cleared.
 */
#include "tools/place/DecorationTool.h"

#include "app/view/DornelView.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/DecorationObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"

IMPLEMENT_DYNCREATE(DecorationTool, PlacementTool)

namespace {
constexpr UINT kImportPicture = 3417;
constexpr int kTileGrid = 3;
} // namespace

void DecorationTool::Activate()
{
    PlacementTool::Activate();
    // The object from an earlier activation is cleared before the dialog opens, so a cancelled
    // choice cannot leave the old art ready to place.
    SetPlacementObject(nullptr);
    if (DecorationObject* decoration = ImportDecoration())
        SetPlacementObject(decoration);
}

DecorationObject* DecorationTool::ImportDecoration()
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    DNFilterManager* filters = GetFilterManager();
    ResourceManager* resources = document ? document->GetResourceManager() : nullptr;
    // Checked before the dialog, so the user is not asked for a file that could not be imported.
    if (!resources || !filters)
        return nullptr;
    PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, 0, CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(kImportPicture));
    if (dialog.DoModal() != IDOK)
        return nullptr;
    const Kernel::CPtr<VorelGDI::DocResource> imported =
        filters->ImportResource(dialog.GetPathName(), resources, dialog.GetEmbed());
    if (!imported)
        return nullptr;
    // Tiled art already is what a decoration draws.
    if (auto* tiled = dynamic_cast<VorelGDI::VOZBitmapResource*>(imported.get()))
        return new DecorationObject(tiled);
    auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(imported.get());
    if (!bitmap)
        return nullptr;
    const Kernel::CPtr<VorelGDI::CBitmap> pixels = bitmap->GetBitmap(true);
    Kernel::CPtr<VorelGDI::VOZBitmapResource> art(new VorelGDI::VOZBitmapResource(resources));
    // The embedding choice and file name carry over from the imported bitmap. The flag must be set
    // before the IsEmbedded test below, which decides whether PNG data is stored.
    art->SetEmbedding(bitmap->IsEmbedded());
    art->SetFileName(bitmap->GetFileName());
    if (!pixels || !art->CreateFromBitmap(pixels, kTileGrid, kTileGrid))
        return nullptr;
    // Embedded art also needs its picture data stored as PNG, and a failure there abandons the
    // import; art that is not embedded skips this step.
    if (art->IsEmbedded() && !DecorationObject::StorePngData(*art, *pixels))
        return nullptr;
    // Registered only once it holds its picture: a failed conversion leaves
    // nothing behind in the document.
    resources->AddResource(art.get());
    return new DecorationObject(art.get());
}
