/*
 * Runs the colour selector, created by its class name, and hands the choice back as a tinted
 * colour that the caller owns.
 */
#include "dialogs/object/PickColourAtTint.h"

#include "commands/DialogByName.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/DialogResults.h"
#include "ui/IColourSelectorDlg.h"

std::unique_ptr<VorelGDI::CColour> PickColourAtTint(DornelDoc* document, const VorelGDI::CColour* start,
                                                    int tint, QWidget* parent)
{
    std::unique_ptr<IColourSelectorDlg> selector(
        CreateDialogByName<IColourSelectorDlg>(IColourSelectorDlg::kClassName));
    if (!selector)
        return nullptr;
    selector->SetUp(document, start);
    if (selector->Run(parent) != IDOK || !selector->GetNewColour())
        return nullptr;
    // Cloned while the selector still exists; the tint goes on the copy and not on the selector's
    // colour.
    std::unique_ptr<VorelGDI::CColour> colour(selector->GetNewColour()->Clone());
    colour->SetTint(short(tint));
    return colour;
}
