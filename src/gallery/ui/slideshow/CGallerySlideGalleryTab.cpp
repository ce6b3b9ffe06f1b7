/*
 * Builds the page for the slide show's own area, tying each control to a player parameter through
 * the base class. The stroke colour is the one control whose state follows another, so only it and
 * its check box are remembered after construction. UpdateControlStates applies that single rule.
 */
#include "gallery/ui/slideshow/CGallerySlideGalleryTab.h"

#include <QCheckBox>

#include "gallery/ui/slideshow/GalleryColourButton.h"

namespace Lists = SlideOptionLists;

struct CGallerySlideGalleryTab::Controls
{
    QCheckBox* stroke = nullptr;
    GalleryColourButton* strokeColour = nullptr;
};

CGallerySlideGalleryTab::CGallerySlideGalleryTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                                 CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideGalleryTab"));
    AddOption(QStringLiteral("At startup"), 26810, u"STARTUP", Lists::StartUp(), 0, 0, false, false);
    AddOption(QStringLiteral("Alignment"), 26590, u"CONTENT_ALIGN", Lists::ContentAlign(), 0, 0, true, false);
    AddOption(QStringLiteral("Image order"), 26602, u"CONTENT_SEQUENCE", Lists::ContentSequence(), 0, 0, false,
              false);
    AddOption(QStringLiteral("Scale"), 26600, u"CONTENT_SCALE", Lists::ContentScale(), 4, 4, true, false);
    AddColour(QStringLiteral("Background color"), 26592, u"CONTENT_BKGRNDCOL");
    // Visibility and colour are separate parameters, CONTENT_SHOWSTROKE and CONTENT_STROKECOL. The
    // colour button has no label because the check box's text names both.
    m_pControls->stroke = AddVisibility(QStringLiteral("  Stroke color"), 26605, u"CONTENT_SHOWSTROKE", false, true);
    m_pControls->strokeColour = AddColour(QString(), 26604, u"CONTENT_STROKECOL");
    AddColour(QStringLiteral("Frame color"), 26594, u"CONTENT_FRAMECOL");
    AddNumber(QStringLiteral("Frame Padding"), 26596, u"CONTENT_FRAMEPAD", 0, 50, 0);
}

CGallerySlideGalleryTab::~CGallerySlideGalleryTab() = default;

// Nothing here depends on the gallery's albums. Both pointers are set in the constructor, so this
// must not run before it has finished.
void CGallerySlideGalleryTab::UpdateControlStates()
{
    m_pControls->strokeColour->setEnabled(m_pControls->stroke->isChecked());
}
