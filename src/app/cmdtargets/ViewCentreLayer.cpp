/*
 * Takes the middle of the visible paper, finds the spread there, or else the current one, and
 * converts the point with the inverse of that spread's transform.
 */
#include "app/cmdtargets/ViewCentreLayer.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"

Layer* FindLayerAtViewCentre(DornelView& view, CPoint& centre)
{
    // The middle of what is seen, beside the rulers.
    centre = view.GetVisiblePaperRect().CenterPoint();
    TileEngine* engine = view.GetTileEngine();
    Spread* spread = engine ? engine->GetSpreadAtPoint(centre) : nullptr;
    if (!spread)
        spread = view.GetCurrentSpread();
    Layer* layer = spread ? view.GetPrimaryLayer(spread) : nullptr;
    // Without a layer, centre is still overwritten, with the unconverted point.
    if (layer && engine)
        engine->GetSpreadTransform(spread).GetInverse().ApplyTo(centre);
    return layer;
}
