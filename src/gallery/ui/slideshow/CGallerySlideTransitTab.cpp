/*
 * Edits the transition style, its direction and length, and the pause between images. The base
 * class helpers create the fields under their template keys, and UpdateControlStates then enables
 * length and direction to suit the chosen style.
 */
#include "gallery/ui/slideshow/CGallerySlideTransitTab.h"

#include <QComboBox>

namespace Lists = SlideOptionLists;

namespace {

constexpr int kNone = 0;
// The styles that move in a direction: Dissolve, Push, Wipe and Wipe to
// Background.
bool HasDirection(int style)
{
    // These are positions in Lists::TransitStyle(), so reordering that list means changing them.
    // Entry 11, Wipe and Fade to Background, has no direction.
    return style == 4 || style == 8 || style == 9 || style == 10;
}

} // namespace

struct CGallerySlideTransitTab::Controls
{
    OptionField* style = nullptr;
    OptionField* direction = nullptr;
    NumberField* length = nullptr;
};

CGallerySlideTransitTab::CGallerySlideTransitTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                                 CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideTransitTab"));
    Controls& c = *m_pControls;
    c.style = &AddOption(QStringLiteral("Style"), 27127, u"TRANSIT_STYLE", Lists::TransitStyle(), 2, 2, false, true);
    c.direction = &AddOption(QStringLiteral("Direction"), 27118, u"TRANSIT_DIRECTION", Lists::TransitDirection(), 0,
                             0, false, true);
    c.length = &AddNumber(QStringLiteral("Length (seconds)"), 27124, u"TRANSIT_LENGTH", 0, 10, 2);
    // Not kept in Controls, because its enabled state does not depend on the style.
    AddNumber(QStringLiteral("Pause (seconds)"), 27121, u"TRANSIT_PAUSE", 1, 60, 4);
}

CGallerySlideTransitTab::~CGallerySlideTransitTab() = default;

void CGallerySlideTransitTab::UpdateControlStates()
{
    Controls& c = *m_pControls;
    const int style = c.style->combo->currentIndex();
    // None (0) disables both fields, Cross Fade (2) enables the length only, and Push (8) enables
    // both.
    Enable(*c.length, style != kNone);
    Enable(*c.direction, HasDirection(style));
}
