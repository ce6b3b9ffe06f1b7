/*
 * Carries a picture drag from the media bar to the page view. Each move and the final drop search
 * afresh for an object and its handler; moves shift the highlight between objects, and the drop
 * either hands the picture to the handler or places a new object. The highlighted object and its
 * handler are set and cleared together, and the handlers live in a list this class owns and lends
 * to the finder.
 */
#include "app/view/MediaBarPageDrag.h"

#include <QWidget>

#include <cmath>
#include <memory>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/FlashGalleryDropTarget.h"
#include "app/view/MediaBarDropFinder.h"
#include "app/view/MediaBarDropTarget.h"
#include "app/view/PictureFrameDropTarget.h"
#include "app/view/TableDropTarget.h"
#include "app/view/WarpDropTarget.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "gallery/albums/CAlbumImage.h"
#include "gallery/ui/CMediaBar.h"
#include "model/DrawObject.h"
#include "model/IFilterManager.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "settings/AppAttributesMgr.h"

namespace {

const char16_t kUseResolution[] = u"Picture Use Resolution";

// a × b ÷ c to the nearest integer, halves up.
int ScaleRounded(int a, int b, int c)
{
    // The product is taken in double, so it cannot overflow an int. 5 × 1 ÷ 2 gives 2.5 and rounds
    // to 3. The divisor must not be zero; FitToPage makes sure of that.
    return int(std::floor(double(a) * double(b) / double(c) + 0.5));
}

DornelView* PageViewOf(CView* view)
{
    // Null for any view that is not a page view; a drag over it is then ignored and a drop returns
    // false.
    return dynamic_cast<DornelView*>(view);
}

CPoint ClientPoint(DornelView& view, const QPoint& screen)
{
    const QPoint client = view.viewport()->mapFromGlobal(screen);
    return CPoint(client.x(), client.y());
}

} // namespace

// The order counts: for each object the finder asks the handlers in this sequence and stops at the
// first that accepts.
MediaBarPageDrag::MediaBarPageDrag(CMediaBar& bar) : m_bar(bar)
{
    AddDropTarget(std::make_unique<PictureFrameDropTarget>());
    AddDropTarget(std::make_unique<TableDropTarget>());
    AddDropTarget(std::make_unique<WarpDropTarget>());
    AddDropTarget(std::make_unique<FlashGalleryDropTarget>());
}

MediaBarPageDrag::~MediaBarPageDrag() = default;

void MediaBarPageDrag::AddDropTarget(std::unique_ptr<MediaBarDropTarget> target)
{
    if (!target)
        return;
    for (const std::unique_ptr<MediaBarDropTarget>& held : m_targets)
        if (held == target)
            return;
    target->SetOwner(this);
    m_targets.push_back(std::move(target));
}

IAlbum* MediaBarPageDrag::GetCurrentAlbum() const
{
    return m_bar.GetCurrentAlbum();
}

void MediaBarPageDrag::RefillGrid()
{
    m_bar.RefillGrid();
}

// Tells the handler to clear the highlight, passing the last point it was shown at, and then drops
// both pointers. The object must still exist; ForgetHighlight is the way out when it may not.
void MediaBarPageDrag::SwitchHighlightOff()
{
    if (m_pHighlighted && m_pHighlightTarget)
        m_pHighlightTarget->ShowFeedback(m_pHighlighted, m_highlightPoint.x, m_highlightPoint.y, false);
    m_pHighlighted = nullptr;
    m_pHighlightTarget = nullptr;
}

// Clears the pointers without touching the object, whose highlight flag stays as it is.
void MediaBarPageDrag::ForgetHighlight()
{
    m_pHighlighted = nullptr;
    m_pHighlightTarget = nullptr;
}

void MediaBarPageDrag::DragOver(CView* target, const QPoint& screen)
{
    DornelView* view = PageViewOf(target);
    if (!view)
        return;
    const MediaBarDropFinder::Found found = MediaBarDropFinder::FindDropObject(*view, *this, ClientPoint(*view, screen));
    const CPoint point(screen.x(), screen.y());
    // The finder fills in object and handler together or leaves both null, so a non-null object is
    // enough to know that the handler can be called.
    if (found.object != m_pHighlighted) {
        SwitchHighlightOff();
        m_pHighlighted = found.object;
        m_pHighlightTarget = found.target;
        m_highlightPoint = point;
        if (m_pHighlighted)
            m_pHighlightTarget->ShowFeedback(m_pHighlighted, point.x, point.y, true);
        return;
    }
    if (m_pHighlighted) {
        m_highlightPoint = point;
        // Repeated on the same object so that a handler whose feedback depends on the position
        // gets the new point. The handler remains the one chosen when the object was entered.
        m_pHighlightTarget->ShowFeedback(m_pHighlighted, point.x, point.y, true);
    }
}

bool MediaBarPageDrag::Drop(CView* target, CAlbumImage& image, const QPoint& screen)
{
    DornelView* view = PageViewOf(target);
    if (!view)
        return false;
    const MediaBarDropFinder::Found found = MediaBarDropFinder::FindDropObject(*view, *this, ClientPoint(*view, screen));
    // Must come before the handler runs: a drop can replace the object, and the highlight pointers
    // would then refer to something no longer on the page.
    SwitchHighlightOff();
    if (!found.target)
        return PlaceNewPicture(*view, image, screen);
    found.target->Drop(found.object, image, screen.x(), screen.y());
    // A replaced frame or gallery has left the page, and the handler
    // selected what took its place; only an object still there is
    // selected.
    if (found.object->GetSpread())
        view->SelectObject(found.object, true);
    return true;
}

// Only ever shrinks. A 4000 × 3000 picture on a 1000 × 600 page first becomes 1000 × 750, then 800
// × 600. The second step reduces the width further, so the first limit still holds. An empty page
// or a size that is not positive returns the natural size unchanged, which also keeps zero out of
// the divisions.
CSize MediaBarPageDrag::FitToPage(const CSize& natural, const CRect& page)
{
    CSize size = natural;
    if (page.IsRectEmpty() || size.cx <= 0 || size.cy <= 0)
        return size;
    if (size.cx > page.Width()) {
        size.cy = ScaleRounded(size.cy, page.Width(), size.cx);
        size.cx = page.Width();
    }
    if (size.cy > page.Height()) {
        size.cx = ScaleRounded(size.cx, page.Height(), size.cy);
        size.cy = page.Height();
    }
    return size;
}

// Each check that can give up comes before the command is run, so a false return inserts nothing
// in the document, and the unique_ptr frees a picture already made.
bool MediaBarPageDrag::PlaceNewPicture(DornelView& view, CAlbumImage& image, const QPoint& screen)
{
    DornelDoc* document = view.GetDornelDoc();
    TileEngine* engine = view.GetTileEngine();
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!document || !engine || !filters)
        return false;
    Kernel::CPtr<VorelGDI::DocResource> resource =
        filters->ImportResource(image.GetPath(), document->GetResourceManager(), image.IsEmbedded());
    if (!resource)
        return false;
    // A bitmap whose loading was put off is loaded now, before an object is built on it and asked
    // for its size.
    if (auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(resource.get()); bitmap && bitmap->GetDelayLoad()) {
        const VorelGDI::tagImportInfo info{};
        bitmap->DelayLoad(&info);
    }
    std::unique_ptr<DrawObject> picture(DrawObject::CreatePictureObjectForResource(resource.get()));
    if (!picture)
        return false;
    const CPoint paper = view.ClientToPaper(ClientPoint(view, screen));

    // The natural size at 96 dpi or at the picture's own resolution, as
    // the drop's flags say.
    CSize natural;
    {
        // GetNaturalSize takes no resolution, so the application-wide attribute is changed just
        // around the call and then put back. The stored value must be read first, or the user's
        // setting would be lost.
        VCAttributesMgr* attributes = GetAppAttributes();
        int stored = 96;
        if (attributes)
            attributes->Get(CString(kUseResolution), stored);
        if (attributes)
            attributes->Set(CString(kUseResolution), (image.GetFlags() & IAlbumImage::PlaceAt96Dpi) ? 96 : 0);
        natural = picture->GetNaturalSize();
        if (attributes)
            attributes->Set(CString(kUseResolution), stored);
    }

    Spread* spread = engine->GetSpreadAtPoint(paper);
    if (!spread)
        return false;
    // The drop point is moved from the view's paper units into the spread's own coordinates, where
    // the page rectangles and the new object are measured.
    POINT centre{paper.x, paper.y};
    engine->GetInverseSpreadTransform(spread).ApplyTo(centre);
    // The first page sets the size limit when the point is on the spread but outside its pages.
    // The picture is still centred on the point.
    CRect page = spread->GetPageRectChecked(0);
    for (int i = 0; i < spread->GetPageCount(); ++i)
        if (spread->GetPageRect(i).PtInRect(CPoint(centre.x, centre.y))) {
            page = spread->GetPageRect(i);
            break;
        }
    const CSize size = FitToPage(natural, page);
    // Right and bottom are the left and top plus the full size, so odd sizes survive the integer
    // halving: width 5 at centre 100 runs from 98 to 103, where adding half again would end at 102
    // and lose a unit.
    const CRect place(centre.x - size.cx / 2, centre.y - size.cy / 2, centre.x - size.cx / 2 + size.cx,
                      centre.y - size.cy / 2 + size.cy);
    picture->FitToRect(place, false);
    picture->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect());

    Layer* layer = view.GetPrimaryLayer(spread);
    if (!layer)
        return false;
    // Released only once a layer is known; the raw pointer goes to the insert command and is kept
    // for the selection below.
    DrawObject* placed = picture.release();
    {
        // The inner block closes the transaction before the new object is selected.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(placed, layer, false)));
    }
    view.SelectObject(placed, true);
    return true;
}
