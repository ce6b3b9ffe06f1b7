#include "ui/FillSwatchFlyout.h"

#include "platform/gdi/CColour.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CFillSolid.h"
#include "settings/AppFillTables.h"

FillSwatchFlyout::FillSwatchFlyout(DornelDoc* owner, int, int, int showScheme, int showNone, int)
    : CFillSwatchFlyoutBase(false), m_pDocument(owner), m_bShowScheme(showScheme != 0), m_bShowNone(showNone != 0)
{
    connect(this, &CFillSwatchFlyoutBase::Chosen, this, &FillSwatchFlyout::OnChosen);
}

FillSwatchFlyout::~FillSwatchFlyout() = default;

void FillSwatchFlyout::Init(UINT id, const CRect& size, QWidget* notify, const VorelGDI::CColour* initial)
{
    CFillSwatchFlyoutBase::Init(id, size, notify, nullptr);
    m_pChosenColour.reset(initial ? initial->Clone() : nullptr);
}

int FillSwatchFlyout::AddCells(int first)
{
    int position = first;
    if (m_bShowNone)
        AddCell(position++, new VorelGDI::CFillNone);
    // Documents keep no palette or colour scheme of their own yet; the
    // palette is the application's, which new documents start from.
    FillTable& palette = GetAppFillTableSolid();
    for (int i = 0; i < palette.GetCount(); ++i)
        AddCell(position++, palette.GetFill(i)->Clone());
    return position;
}

void FillSwatchFlyout::OnChosen()
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(GetChosenFill());
    m_pChosenColour.reset(solid ? solid->GetColour().Clone() : nullptr);
}
