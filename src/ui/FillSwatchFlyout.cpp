/*
 * Fills a swatch flyout with solid colours and keeps the result as a colour beside the base
 * class's chosen fill. The base asks AddCells for the swatches and signals a pick through Chosen,
 * which OnChosen turns into the chosen colour. OnMore takes the other path: it runs a colour
 * selector found by class name, hands the answer to the base as a fill and closes the flyout. Init
 * must come before tracking, because it seeds both stored colours.
 */
#include "ui/FillSwatchFlyout.h"

#include <memory>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppFillTables.h"
#include "ui/IColourSelectorDlg.h"

namespace {

constexpr UINT IDS_MORE_COLORS = 1802;

} // namespace

FillSwatchFlyout::FillSwatchFlyout(DornelDoc* owner, int, int, int showScheme, int showNone, int)
    : CFillSwatchFlyoutBase(true), m_pDocument(owner), m_bShowScheme(showScheme != 0), m_bShowNone(showNone != 0)
{
    connect(this, &CFillSwatchFlyoutBase::Chosen, this, &FillSwatchFlyout::OnChosen);
}

FillSwatchFlyout::~FillSwatchFlyout() = default;

bool FillSwatchFlyout::PickColour(DornelDoc* owner, UINT id, COLORREF& colour, const QPoint& screen, QWidget* parent)
{
    FillSwatchFlyout flyout(owner, 1, 1, 0, 0, 0);
    const VorelGDI::CRGBColour current(colour, CString(), 0, 255);
    flyout.Init(id, CRect(0, 0, 136, 136), parent, &current);
    flyout.TrackFlyout(screen.x(), screen.y(), parent);
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    if (!chosen)
        return false;
    colour = chosen->GetRGB();
    return true;
}

void FillSwatchFlyout::Init(UINT id, const CRect& size, QWidget* notify, const VorelGDI::CColour* initial)
{
    CFillSwatchFlyoutBase::Init(id, size, notify, nullptr);
    // Two separate copies: picks replace the chosen one, while the initial one stays as the colour
    // selector's starting point.
    m_pChosenColour.reset(initial ? initial->Clone() : nullptr);
    m_pInitialColour.reset(initial ? initial->Clone() : nullptr);
}

// Returns the next free position: with first 0, the none swatch and three palette entries, the
// cells take 0 to 3 and the result is 4.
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
    // A pick that is not a solid fill, such as the none swatch, leaves a null colour.
    m_pChosenColour.reset(solid ? solid->GetColour().Clone() : nullptr);
}

QString FillSwatchFlyout::GetMoreText() const
{
    return LoadResString(IDS_MORE_COLORS).ToQString();
}

void FillSwatchFlyout::OnMore()
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(IColourSelectorDlg::kClassName);
    // An unregistered class gives a null object, and the action then ends with the flyout still
    // open.
    std::unique_ptr<CObject> object(cls ? cls->CreateObject() : nullptr);
    // The interface does not derive from CObject, so this is a cross-cast; the object itself stays
    // owned by the smart pointer above.
    auto* selector = dynamic_cast<IColourSelectorDlg*>(object.get());
    if (!selector)
        return;
    selector->SetUp(m_pDocument, m_pInitialColour.get());
    if (selector->Run(this) != IDOK || !selector->GetNewColour())
        return;
    // The chosen fill tells the notify window; OnChosen takes its colour.
    SetChosenFill(new VorelGDI::CFillSolid(*selector->GetNewColour()));
    EndFlyout(true);
}
