/*
 * Lays out the link and hover preview settings and lets the base class load and store them.
 * Visibility of the whole bar comes from the owning page, not from a control here, so
 * UpdateControlStates has to run again whenever that changes. Within the page the link type
 * decides which size rows are seen, and the hover box and scale decide which preview rows are
 * enabled.
 */
#include "gallery/ui/slideshow/CGallerySlideNavBar2Tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "gallery/ui/slideshow/GalleryColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace Lists = SlideOptionLists;

namespace {

// Both constants are list positions, in Lists::NavLinkType() and Lists::NavPreviewScale(), and
// must move with their entries.
constexpr int kThumbnails = 0;
constexpr int kNoScale = 0;

} // namespace

struct CGallerySlideNavBar2Tab::Controls
{
    OptionField* linkType = nullptr;
    GalleryColourButton* link = nullptr;
    GalleryColourButton* active = nullptr;
    NumberField* thumbWidth = nullptr;
    NumberField* thumbHeight = nullptr;
    NumberField* numberSize = nullptr;
    NumberField* spacing = nullptr;
    QCheckBox* hover = nullptr;
    OptionField* scale = nullptr;
    NumberField* previewWidth = nullptr;
    NumberField* previewHeight = nullptr;
    GalleryColourButton* border = nullptr;
};

CGallerySlideNavBar2Tab::CGallerySlideNavBar2Tab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                                 CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideNavBar2Tab"));
    Controls& c = *m_pControls;
    c.linkType =
        &AddOption(QStringLiteral("Link type"), 25776, u"NAV_LINKTYPE", Lists::NavLinkType(), 0, 0, false, true);
    c.link = AddColour(QStringLiteral("Link color"), 25407, u"NAVBAR_LNKCOL");
    c.active = AddColour(QStringLiteral("Link active color"), 25780, u"NAVBAR_LINKCURRNTCOL");
    // The two edits bind no key themselves, because width and height travel as one value such as
    // "20,20". AddSizePair makes the binding once both exist.
    c.thumbWidth = &AddNumberEdit(QStringLiteral("Thumb width"), 25420, 10, 50, 20);
    c.thumbHeight = &AddNumberEdit(QStringLiteral("Height"), 25417, 10, 50, 20);
    AddSizePair(u"NAV_THUMBSIZE", *c.thumbWidth, *c.thumbHeight);
    c.numberSize = &AddNumber(QStringLiteral("Link number text size"), 25409, u"NAV_NUMLINKSIZE", 6, 30, 9);
    c.spacing = &AddNumber(QStringLiteral("Link spacing"), 25414, u"NAV_LINKSPACING", 1, 50, 10);
    // The match is exact apart from case, so only "visible" checks the box. A click also refreshes
    // the states, as the preview rows depend on it.
    c.hover = AddVisibility(QStringLiteral("Show hover preview"), 26158, u"NAV_PREVAPPERANCE", true, true);
    c.hover->setChecked(true);
    c.scale = &AddOption(QStringLiteral("Scale"), 26175, u"NAV_PREVSCALE", Lists::NavPreviewScale(), 1, 1, false, true);
    c.previewWidth = &AddNumberEdit(QStringLiteral("Width"), 26182, 10, 200, 80);
    c.previewHeight = &AddNumberEdit(QStringLiteral("Height"), 26171, 10, 200, 60);
    AddSizePair(u"NAV_PREVIEWSIZE", *c.previewWidth, *c.previewHeight);
    c.border = AddColour(QStringLiteral("Border color"), 26168, u"NAV_PREVIEWCOL");
}

CGallerySlideNavBar2Tab::~CGallerySlideNavBar2Tab() = default;

void CGallerySlideNavBar2Tab::UpdateControlStates()
{
    Controls& c = *m_pControls;
    // Without an owning page there is nobody to hide the bar, so it counts as visible.
    const bool bar = !m_pPage || m_pPage->IsNavBarVisible();
    const bool thumbnails = c.linkType->combo->currentIndex() == kThumbnails;
    // The thumbnail size and the number size share one place.
    for (NumberField* field : {c.thumbWidth, c.thumbHeight}) {
        // The labels are used without a null check here; that holds because these rows are created
        // with label text, and only an empty text yields no label.
        field->edit->setVisible(thumbnails);
        field->label->setVisible(thumbnails);
    }
    c.numberSize->edit->setVisible(!thumbnails);
    c.numberSize->label->setVisible(!thumbnails);
    Enable(*c.linkType, bar);
    c.link->setEnabled(bar);
    c.active->setEnabled(bar);
    Enable(*c.thumbWidth, bar);
    Enable(*c.thumbHeight, bar);
    // Hidden rows are enabled and disabled too, so a row is already in the right state when the
    // link type brings it into view.
    Enable(*c.numberSize, bar);
    Enable(*c.spacing, bar);
    c.hover->setEnabled(bar);
    // The conditions build on each other: scale and border need the bar and the hover box, and the
    // preview size also needs a scale entry other than the first. With hover checked and scale at
    // 0, the border can be chosen but width and height cannot.
    const bool hover = bar && c.hover->isChecked();
    Enable(*c.scale, hover);
    c.border->setEnabled(hover);
    const bool sized = hover && c.scale->combo->currentIndex() != kNoScale;
    Enable(*c.previewWidth, sized);
    Enable(*c.previewHeight, sized);
}
