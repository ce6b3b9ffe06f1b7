#include "tools/picture/ColourPicker.h"

#include <QApplication>
#include <QWidget>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/gdi/render/CColourRC.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/swatches/ColourPickerZoomWnd.h"

namespace {

constexpr int kTargetSize = 3;
constexpr UINT kSchemeBackground = 7;
constexpr int kWebMode = 1;
// The magnifier shows 11 by 11 pixels round the point, 30 pixels to its right.
constexpr int kSourceHalf = 5;
constexpr int kMagnifierOffset = 30;
// The colour under the pointer while a pick runs, sent to the view and on
// from there.
constexpr LONG kHintLiveColour = 52;

// The page view whose client area holds the screen point, else null.
DornelView* ViewAt(const QPoint& screen, CPoint& client)
{
    for (QWidget* widget = QApplication::widgetAt(screen); widget; widget = widget->parentWidget()) {
        auto* view = dynamic_cast<DornelView*>(widget);
        if (!view)
            continue;
        const QPoint local = view->viewport()->mapFromGlobal(screen);
        if (!view->viewport()->rect().contains(local))
            return nullptr;
        client = CPoint(local.x(), local.y());
        return view;
    }
    return nullptr;
}

// What shows behind transparent areas: a site's background colour (else
// white); in print, white paper in ink levels unless the palette starts
// with a screen colour.
std::unique_ptr<VorelGDI::CColour> Background(DornelDoc& document)
{
    if (document.GetDocMode() == kWebMode) {
        if (ColourScheme* scheme = document.GetColourScheme())
            if (VorelGDI::CColour* colour = scheme->GetColour(kSchemeBackground))
                return std::make_unique<VorelGDI::CRGBColour>(colour->GetTintedRGB());
        return std::make_unique<VorelGDI::CRGBColour>(255, 255, 255);
    }
    FillTable* palette = document.GetColourTable();
    const auto* first = palette && palette->GetCount() > 0
                            ? dynamic_cast<const VorelGDI::CFillSolid*>(palette->GetFill(0))
                            : nullptr;
    if (first && !first->GetColour().IsCMYKPreferred())
        return std::make_unique<VorelGDI::CRGBColour>(255, 255, 255);
    return std::make_unique<VorelGDI::CCMYKColour>();
}

} // namespace

ColourPicker::ColourPicker() = default;

ColourPicker::~ColourPicker()
{
    End();
}

void ColourPicker::Begin(QWidget* magnifierOwner)
{
    End();
    if (magnifierOwner)
        m_pMagnifier = std::make_unique<ColourPickerZoomWnd>(magnifierOwner->window());
    m_pContext = std::make_unique<VorelGDI::CColourRC>(kTargetSize, kTargetSize);
}

VorelGDI::CColour* ColourPicker::PickInView(DornelView& view, const CPoint& client, VorelGDI::CColourRC& context)
{
    DornelDoc* document = view.GetDornelDoc();
    TileEngine* engine = view.GetTileEngine();
    if (!document || !engine || !context.IsValid())
        return nullptr;
    // The point falls on the middle pixel of the target.
    V2DLtGeneral transform = view.GetPaperToClient();
    transform += V2DLtGeneral(1, 0, 0, 1, 1 - client.x, 1 - client.y);
    context.SetFontMap(document->GetFontMap());
    context.SetMapMode(true);
    context.SetIsForCurrentScreen(true);
    context.SetViewTransform(transform);
    context.GetPickedColourStack().SetTarget(CPoint(1, 1));
    const CPoint paper = view.ClientToPaper(client);
    context.AddInvalidRegion(CRect(paper.x, paper.y, paper.x + 1, paper.y + 1), true, false, false);
    // A fresh transparent target: what the last pick drew must not show.
    if (VorelGDI::CLtBitmap* bitmap = context.GetBitmap())
        bitmap->GetImage().fill(Qt::transparent);
    engine->DrawBackground(context, document);
    engine->Draw(context, document);
    context.GetPickedColourStack().SetBackgroundColour(*Background(*document));
    VorelGDI::CColour* picked = context.GetBlended();
    context.RemoveInvalidRegions(false);
    return picked;
}

void ColourPicker::SampleAt(const QPoint& screen)
{
    m_pPicked.reset();
    m_lastScreen = screen;
    // The magnifier follows first: left where the last point put it, it
    // could stand over this one, and what is under the pointer would be
    // the magnifier.
    if (m_pMagnifier && m_pMagnifier->isVisible())
        m_pMagnifier->move(screen.x() + kMagnifierOffset, screen.y());
    CPoint client;
    if (DornelView* view = m_pContext ? ViewAt(screen, client) : nullptr) {
        m_pPicked.reset(PickInView(*view, client, *m_pContext));
    } else if (QRgb pixel = 0; ReadScreenPixel(screen, pixel)) {
        m_pPicked = std::make_unique<VorelGDI::CRGBColour>(BYTE(qRed(pixel)), BYTE(qGreen(pixel)),
                                                           BYTE(qBlue(pixel)));
    } else if (m_pMagnifier) {
        // No screen pixels to show either.
        m_pMagnifier->hide();
        return;
    }
    if (m_pMagnifier) {
        m_pMagnifier->SetSourceRect(CRect(screen.x() - kSourceHalf, screen.y() - kSourceHalf,
                                          screen.x() + kSourceHalf + 1, screen.y() + kSourceHalf + 1));
        m_pMagnifier->ShowAt(QPoint(screen.x() + kMagnifierOffset, screen.y()));
    }
}

bool ColourPicker::SampleForView(const QPoint& screen, DornelView* view)
{
    if (!IsRunning())
        return false;
    SampleAt(screen);
    if (!m_pPicked)
        return false;
    if (view)
        view->OnUpdate(nullptr, kHintLiveColour, m_pPicked.get());
    return true;
}

void ColourPicker::End()
{
    m_pContext.reset();
    if (m_pMagnifier) {
        m_pMagnifier->hide();
        m_pMagnifier.reset();
    }
    m_pPicked.reset();
}
