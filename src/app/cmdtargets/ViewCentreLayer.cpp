#include "app/cmdtargets/ViewCentreLayer.h"

#include <QRect>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"

Layer* FindLayerAtViewCentre(DornelView& view, CPoint& centre)
{
    const QRect client = view.viewport()->rect();
    centre = view.ClientToPaper(CPoint(client.width() / 2, client.height() / 2));
    TileEngine* engine = view.GetTileEngine();
    Spread* spread = engine ? engine->GetSpreadAtPoint(centre) : nullptr;
    if (!spread)
        spread = view.GetCurrentSpread();
    Layer* layer = spread ? view.GetPrimaryLayer(spread) : nullptr;
    if (layer && engine)
        engine->GetSpreadTransform(spread).GetInverse().ApplyTo(centre);
    return layer;
}
