#pragma once

#include <memory>

#include "platform/mfc/Types.h"
#include "platform/story/atts/AttTypes.h"

class CTintComboCtrl;
class DornelDoc;
class QWidget;
class VUIColourButton;
namespace Story {
class CGlyphAttsDelta;
}
namespace VorelGDI {
class CColour;
}

// A text or highlight colour of a set of character changes as the font
// pages show it: a colour button, its tint list and the colour held.
struct GlyphColourControls
{
    VUIColourButton* button = nullptr;
    CTintComboCtrl* tint = nullptr;
    std::unique_ptr<VorelGDI::CColour>* held = nullptr;
    Story::GlyphAtt::Type type = Story::GlyphAtt::Colour;

    bool IsHighlight() const { return type == Story::GlyphAtt::Highlight; }
    // A colour shows without its tint, which the list shows; a present
    // attribute without a colour shows none; an absent one shows neither
    // and leaves the tint list off.
    void Show(const Story::CGlyphAttsDelta& changes) const;
    // The colour held (for the text colour with none held, the button's)
    // with the list's tint; without a colour the attribute is set empty.
    void Store(Story::CGlyphAttsDelta& changes) const;
    // The colour flyout under the button's right end; false when it closed
    // without a choice. A choice shows on the button and is held.
    bool Pick(DornelDoc* document, QWidget* owner, UINT flyoutId) const;
    // The colour shows on the button (none for null) and is held; the tint
    // list is on only for a colour.
    void Choose(const VorelGDI::CColour* chosen) const;
};
