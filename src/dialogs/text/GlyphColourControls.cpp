/*
 * Keeps a colour button, a tint list and a held colour in step with one character colour
 * attribute. Show splits the attribute into an untinted colour and its tint, Pick and Choose
 * replace the colour, and Store joins the two again. The methods can be const because they change
 * only what the struct's pointers lead to, and those must be set before a call.
 */
#include "dialogs/text/GlyphColourControls.h"

#include <QSignalBlocker>

#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {
constexpr int kFlyoutLeftOfRight = 34; // pixels
constexpr int kFlyoutSide = 136;       // pixels
} // namespace

void GlyphColourControls::Show(const Story::CGlyphAttsDelta& changes) const
{
    Story::CAttValue value;
    const QSignalBlocker quiet(tint);
    if (!changes.Get(Story::CAttKey(type), value)) {
        // No determinate colour: the button shows none and the tint waits.
        button->setProperty("indeterminate", true);
        tint->SetNoTint();
        tint->setEnabled(false);
        return;
    }
    button->setProperty("indeterminate", false);
    std::unique_ptr<VorelGDI::CColour> colour(GetAttRGBColour(value.GetAtt()));
    if (!colour) {
        button->SetColourNone();
        tint->SetTint(0);
        tint->setEnabled(false);
        held->reset();
        return;
    }
    // The tint has to be read before it is cleared on the colour; the other way round the list
    // would show 0 for every colour.
    tint->SetTint(colour->GetTint());
    colour->SetTint(0);
    button->SetColour(colour->GetRGB());
    tint->setEnabled(true);
    *held = std::move(colour);
}

void GlyphColourControls::Store(Story::CGlyphAttsDelta& changes) const
{
    std::unique_ptr<VorelGDI::CColour> colour;
    // A copy takes the tint below, so the held colour stays untinted for the next Store.
    if (*held)
        colour.reset((*held)->Clone());
    else if (!IsHighlight())
        colour = std::make_unique<VorelGDI::CRGBColour>(button->GetColour());
    if (!colour) {
        // The entry is added with a null attribute rather than left out: Show reads that as no
        // colour, a missing entry as indeterminate.
        changes.Add(type, Kernel::CPtr<const Story::CAtt>());
        return;
    }
    colour->SetTint(short(tint->GetTint()));
    changes.Add(type, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*colour)));
}

bool GlyphColourControls::Pick(DornelDoc* document, QWidget* owner, UINT flyoutId) const
{
    FillSwatchFlyout flyout(document, 1, 1, 1, IsHighlight() ? 1 : 0);
    flyout.Init(flyoutId, CRect(0, 0, kFlyoutSide, kFlyoutSide), owner, held->get());
    // A button 100 pixels wide anchors the flyout 66 pixels from its left edge, at its lower
    // border.
    const QPoint at = button->mapToGlobal(QPoint(button->width() - kFlyoutLeftOfRight, button->height()));
    if (!flyout.TrackFlyout(at.x(), at.y(), owner))
        return false;
    Choose(flyout.GetChosenColour());
    return true;
}

void GlyphColourControls::Choose(const VorelGDI::CColour* chosen) const
{
    button->setProperty("indeterminate", false);
    if (chosen)
        button->SetColour(chosen->GetRGB());
    else
        button->SetColourNone();
    tint->setEnabled(chosen != nullptr);
    // The flyout that chosen comes from ends with Pick, so a clone is held.
    held->reset(chosen ? chosen->Clone() : nullptr);
}
