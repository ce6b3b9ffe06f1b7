/*
 * Fills and reads the controls that the border dialogs share, keeping a style's number as item
 * data so that selection does not depend on row order.
 */
#include "web/navbars/ui/NavBarBorderControls.h"

#include <QComboBox>

#include "platform/gdi/colour/CColour.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/navbars/values/NavBarValueEnums.h"

namespace {
constexpr int kStyleCount = 9;
constexpr int kFlyoutSize = 136;
} // namespace

void FillNavBarBorderStyles(QComboBox& box)
{
    // Clearing first lets the box be filled again without doubled rows.
    box.clear();
    for (int style = 0; style < kStyleCount; ++style)
        box.addItem(GetBorderStyleDisplayName(style).ToQString(), style);
}

void SelectNavBarBorderStyle(QComboBox& box, int style)
{
    // A style with no row makes findData return -1, which leaves the box with no selection.
    box.setCurrentIndex(box.findData(style));
}

void ShowNavBarColour(VUIColourButton& button, const VorelGDI::CColour* colour)
{
    if (colour)
        button.SetColour(colour->GetRGB());
    else
        button.SetColourNone();
}

std::unique_ptr<VorelGDI::CColour> PickNavBarColour(DornelDoc* document, VUIColourButton& button,
                                                    const VorelGDI::CColour* current, QWidget* parent)
{
    FillSwatchFlyout flyout(document, 1, 1, 1, 0, 1);
    flyout.Init(0, CRect(0, 0, kFlyoutSize, kFlyoutSize), parent, current);
    const QPoint corner = button.mapToGlobal(QPoint(0, button.height()));
    if (!flyout.TrackFlyout(corner.x(), corner.y(), parent) || !flyout.GetChosenColour())
        return nullptr;
    // The flyout owns its colour and dies on return, so the caller gets a clone of its own.
    return std::unique_ptr<VorelGDI::CColour>(flyout.GetChosenColour()->Clone());
}
