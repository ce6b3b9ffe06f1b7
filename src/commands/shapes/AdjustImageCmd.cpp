/*
 * Sets filter parameters on the bitmaps in the stored selection and puts back what each had
 * before. Do saves one clone per bitmap and then calls Redo; Redo and Undo share GiveParams and
 * differ only in where the parameters come from. Saved entries are matched to bitmaps by position,
 * so Bitmaps must give the same order on every call, which relies on the stored selection staying
 * the same.
 */
#include "commands/shapes/AdjustImageCmd.h"

#include "model/BackgroundWorkHold.h"

#include "commands/SelectionHints.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/raster/CFilterParams.h"

IMPLEMENT_DYNAMIC(AdjustImageCmd, SelectionCmd)

namespace {
constexpr UINT IDS_IMAGE_ADJUSTMENT = 1517;
constexpr LONG kHintPreviews = 39;

CFilterParams* CloneOf(const CFilterParams* params)
{
    return params ? params->Clone() : nullptr;
}

} // namespace

AdjustImageCmd::AdjustImageCmd(const CFilterParams* params, VorelGDI::BitmapResource* filtered)
    : m_pParams(CloneOf(params)), m_pFiltered(filtered)
{
}

AdjustImageCmd::~AdjustImageCmd() = default;

CString AdjustImageCmd::GetDescription(int) const
{
    return LoadResString(IDS_IMAGE_ADJUSTMENT);
}

std::vector<BitmapObject*> AdjustImageCmd::Bitmaps() const
{
    std::vector<BitmapObject*> bitmaps;
    Selection* selection = GetSelection();
    if (!selection)
        return bitmaps;
    for (Spread* spread = selection->GetFirstSpread(); spread; spread = selection->GetNextSpread(spread))
        for (DrawObject* object = selection->GetFirstObjectOnSpread(spread); object;
             object = selection->GetNextObjectOnSpread(object))
            if (auto* bitmap = dynamic_cast<BitmapObject*>(object))
                bitmaps.push_back(bitmap);
    return bitmaps;
}

// A null selection leaves the stored one in use. The old parameters must be saved before Redo
// overwrites them.
void AdjustImageCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    m_Saved.clear();
    // A bitmap without parameters still gets a null entry, which keeps the positions in m_Saved in
    // step with those in Bitmaps.
    for (BitmapObject* bitmap : Bitmaps())
        m_Saved.emplace_back(CloneOf(bitmap->GetFilterParams()));
    Redo();
}

template <typename ParamsOf>
void AdjustImageCmd::GiveParams(ParamsOf paramsOf, VorelGDI::BitmapResource* filtered)
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    {
        // The hold covers only this inner block, so it has ended by the time the preview and
        // after-change hints go out.
        BackgroundWorkHold held(selection->GetDocument(), false, false, true);
        const std::vector<BitmapObject*> bitmaps = Bitmaps();
        for (std::size_t k = 0; k < bitmaps.size(); ++k)
            bitmaps[k]->SetFilterParams(paramsOf(k), filtered, false);
    }
    UpdateViews(kHintPreviews);
    UpdateViews(SelectionHint::AfterChange);
}

void AdjustImageCmd::Redo()
{
    GiveParams([this](std::size_t) { return m_pParams.get(); }, m_pFiltered.get());
}

// No filtered picture is passed, since the one held belongs to the new parameters and not to the
// saved ones.
void AdjustImageCmd::Undo()
{
    GiveParams([this](std::size_t k) { return k < m_Saved.size() ? m_Saved[k].get() : nullptr; }, nullptr);
}
