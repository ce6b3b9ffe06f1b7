/*
 * Turns a gallery entry into a bitmap fill or a bitmap transparency. Both loaders go through
 * ResourceFor, which checks that the file is there, finds or imports the document's resource for
 * it and tests that its bitmap can be read. The bitmap is then brought to a depth that can be
 * painted, and the new object gets the same starting tile in either case. A wait cursor covers the
 * work and is taken down on every way out.
 */
#include "dialogs/object/FillsCmdHelper.h"

#include <QCursor>
#include <QGuiApplication>

#include "document/DornelDoc.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/FillBitmap.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr UINT IDS_UNABLE_TO_OPEN = 1438;
constexpr UINT IDS_FAILED_TO_OPEN = 5676;

// The tile the gallery's pictures start as.
const CPoint kTileStart(500, 500);
// The end point lies 500 units from the start along x and the third point 500 units along y, so a
// tile starts as an upright square.
const CPoint kTileEnd(1000, 500);
const CPoint kTileThird(500, 0);

// The wait cursor while the file is read; gone before any message.
class WaitCursor
{
public:
    WaitCursor()
    {
        // Override cursors need a QGuiApplication; in a program with only a core application, or
        // none, the cursor is left alone.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_bShown = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    }
    ~WaitCursor() { End(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    void End()
    {
        // Qt keeps override cursors on a stack. The flag makes a second End, such as the
        // destructor's after an explicit call, do nothing instead of removing someone else's
        // cursor.
        if (m_bShown)
            QGuiApplication::restoreOverrideCursor();
        m_bShown = false;
    }

private:
    bool m_bShown = false;
};

// The document's bitmap resource of the entry's file, made and listed when
// the document has none; null after the failure message.
Kernel::CPtr<VorelGDI::BitmapResource> ResourceFor(DornelDoc* document, const CFillBitmapThumbnail* thumbnail,
                                                  WaitCursor& wait)
{
    VCFileName name;
    thumbnail->GetFileName(name);
    const CString& path = name.GetFullPath();
    // EnsureFileAvailable has already told the user about a missing file, so no second message
    // follows.
    if (!FillsCmdHelper::EnsureFileAvailable(path))
        return nullptr;
    ResourceManager* manager = document ? document->GetResourceManager() : nullptr;
    if (!manager)
        return nullptr;
    Kernel::CPtr<VorelGDI::DocResource> found =
        manager->FindOrImportResource(path, true, RUNTIME_CLASS(VorelGDI::BitmapResource));
    auto* resource = dynamic_cast<VorelGDI::BitmapResource*>(found.get());
    // Finding the resource is not enough: its bitmap is asked for here so that an unreadable
    // picture is reported now and not when the fill is painted.
    if (!resource || !resource->GetBitmap(true)) {
        // The wait cursor goes first, since the message box waits for the user.
        wait.End();
        MessageBoxService::ShowText(IDS_FAILED_TO_OPEN, LoadResString(IDS_FAILED_TO_OPEN) + u"\n\n" + path, MB_OK);
        return nullptr;
    }
    return Kernel::CPtr<VorelGDI::BitmapResource>(resource);
}

// Depths a fill paints as they are; others become 24 or 8 bits.
void NormaliseDepth(VorelGDI::CBitmap* bitmap)
{
    // Null and bitmaps of other classes fail this cast and are left unchanged.
    auto* picture = dynamic_cast<VorelGDI::CLtBitmap*>(bitmap);
    if (!picture || !picture->IsValid())
        return;
    const int depth = picture->GetBitsPerPixel();
    if (depth == 8 || depth == 24 || depth == 32)
        return;
    // Depths of 7 bits or less go to 8 and the rest to 24: 1 and 4 become 8, while 16 and 48
    // become 24. The second argument is true only for the low depths.
    picture->SetColourDepth(depth > 7 ? 24 : 8, depth <= 7);
}

} // namespace

FillsCmdHelper::~FillsCmdHelper() = default;

bool FillsCmdHelper::EnsureFileAvailable(const CString& fileName)
{
    if (VCFileName::Exists(fileName))
        return true;
    CString message;
    message.Format(LoadResString(IDS_UNABLE_TO_OPEN), fileName);
    MessageBoxService::ShowText(IDS_UNABLE_TO_OPEN, message, MB_OK | MB_ICONWARNING);
    return false;
}

bool FillsCmdHelper::PromptForCd(const CString& fileName, UINT)
{
    // Nothing is shown to the user here, unlike in EnsureFileAvailable, and the string id is not
    // used.
    return VCFileName::Exists(fileName);
}

FillBitmap* FillsCmdHelper::LoadBitmapFill(DornelDoc* document, const CFillBitmapThumbnail* thumbnail)
{
    if (!thumbnail)
        return nullptr;
    WaitCursor wait;
    // The cursor is passed along so that ResourceFor can end it before its failure message.
    const Kernel::CPtr<VorelGDI::BitmapResource> resource = ResourceFor(document, thumbnail, wait);
    if (!resource)
        return nullptr;
    NormaliseDepth(resource->GetBitmap(true).get());
    // The fill is created only after each step that can answer null, so the early returns have
    // nothing to release.
    auto* fill = new FillBitmap;
    fill->SetControlsForTiling(kTileStart, kTileEnd, kTileThird);
    fill->SetResource(resource.get());
    fill->SetShade(thumbnail->GetShade());
    return fill;
}

VorelGDI::CTransparencyBitmap* FillsCmdHelper::LoadBitmapTransparency(DornelDoc* document,
                                                                     const CFillBitmapThumbnail* thumbnail,
                                                                     bool whiteTransparent)
{
    if (!thumbnail)
        return nullptr;
    WaitCursor wait;
    const Kernel::CPtr<VorelGDI::BitmapResource> resource = ResourceFor(document, thumbnail, wait);
    if (!resource)
        return nullptr;
    // The transparency is made from the display bitmap and holds that bitmap, while a fill is
    // given the resource itself.
    Kernel::CPtr<VorelGDI::CBitmap> display = resource->GetDisplayBitmap();
    NormaliseDepth(display.get());
    auto* transparency = new VorelGDI::CTransparencyBitmap;
    transparency->SetControlsForTiling(kTileStart, kTileEnd, kTileThird);
    transparency->SetBitmap(display);
    transparency->SetWhiteTransparent(whiteTransparent);
    return transparency;
}
