/*
 * Moves an object out of the text flow onto a spread's primary layer by deleting its character and
 * attaching it to the layer with a matching transform. DetachInPlace is the zero-offset case of
 * DetachIntoSpread. All checks and all geometry come before the transaction opens, so a false
 * return means that no command has run.
 */
#include "app/view/AttachedObjectDetacher.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/text/DetachFromTextCmd.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr UINT kEditAttachedObject = 6912;
constexpr UINT kLayerLockedOrHidden = 3571;

} // namespace

Story::CSelection AttachedObjectDetacher::GlyphCharacter(GlyphObject& glyph)
{
    const Story::CLogPos at = glyph.GetLogPos();
    Story::CStory* story = at.GetStory();
    // The range runs from the glyph's offset to the next one: a glyph at offset 12 is selected
    // from 12 to 13.
    return Story::CSelection(at, story->ToLogPos(story->ToOffset(at) + 1));
}

bool AttachedObjectDetacher::RefusesDrops(const Layer* layer)
{
    const LayerInfo* info = layer ? layer->GetInfo() : nullptr;
    // A missing layer or missing info counts as accepting drops, so callers must test for a null
    // layer themselves.
    if (!info || (info->m_Visible && !info->m_Locked))
        return false;
    // Stays 0, meaning the layer's own state decides, when there is no attribute manager.
    int editAllLayers = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Edit All Layers"), editAllLayers);
    return editAllLayers == 0;
}

bool AttachedObjectDetacher::DetachIntoSpread(DornelView& view, DornelDoc& document, GlyphObject& glyph,
                                              Spread* spread, const CPoint& offset)
{
    TileEngine* engine = view.GetTileEngine();
    DrawObject* object = glyph.GetDrawObject();
    Layer* layer = spread ? view.GetPrimaryLayer(spread) : nullptr;
    if (!layer || !engine || !object)
        return false;
    if (RefusesDrops(layer)) {
        MessageBoxService::Show(kLayerLockedOrHidden, MB_ICONWARNING);
        return false;
    }
    for (int i = 0; i < engine->GetSpreadCount(); ++i)
        if (engine->GetSpread(i) == spread)
            engine->SetCurrentSpread(i);
    // The object's own coordinates go to the paper as now, then by the
    // offset, then onto the layer of the spread it lands on.
    V2DLtGeneral placed = engine->GetObjectTransform(object, false);
    placed += V2DLtTranslate(offset.x, offset.y);
    placed += engine->GetInverseSpreadTransform(spread);
    // A layer transform that can't be inverted is left out, and the object is then placed in the
    // spread's coordinates.
    if (const V2DLtGeneral layerToSpread = layer->GetWorldTransform(); layerToSpread.IsInvertible())
        placed += layerToSpread.GetInverse();
    const V2DLtGeneral local = object->GetLocalTransform();
    if (!local.IsInvertible())
        return false;
    // The move is applied on top of the object's local transform, so that is undone first. With
    // plain shifts, a local shift of 30 and a target of 100 give a move of 70, and 30 + 70 lands
    // on 100.
    V2DLtGeneral move = local.GetInverse();
    move += placed;
    // Taken while the character is still in the story, because its position comes from the glyph.
    Story::CSelection character = GlyphCharacter(glyph);
    CmdTransaction transaction(&document, LoadResString(kEditAttachedObject));
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText(1)), &character);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new DetachFromTextCmd(&glyph, layer, move)));
    transaction.FastUpdate();
    return true;
}

bool AttachedObjectDetacher::DetachInPlace(DornelView& view, DornelDoc& document, GlyphObject& glyph)
{
    DrawObject* object = glyph.GetDrawObject();
    // If the object's spread is null or of another type, the cast gives null and DetachIntoSpread
    // returns false.
    return object && DetachIntoSpread(view, document, glyph, dynamic_cast<Spread*>(object->GetSpread()), CPoint(0, 0));
}
