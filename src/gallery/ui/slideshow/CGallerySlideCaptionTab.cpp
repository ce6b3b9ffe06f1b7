/*
 * Builds the captions page and keeps its controls in step with two of its own choices. The
 * constructor ties each control to a player parameter and stores the returned fields in Controls.
 * UpdateControlStates then reads the Appearance and Contents boxes: the first can close the rest
 * of the page, and the second decides between the header's settings and the caption's.
 */
#include "gallery/ui/slideshow/CGallerySlideCaptionTab.h"

#include <QComboBox>

#include "gallery/ui/slideshow/GalleryColourButton.h"

namespace Lists = SlideOptionLists;

namespace {

// A position in the Appearance list, so it has to follow the order of Lists::CaptionAppearance.
constexpr int kHidden = 0;
// This and kCaptionOnly are positions in the Contents list, not the Appearance list, and have to
// follow the order of Lists::CaptionElements. Other positions count as showing both parts.
constexpr int kHeaderOnly = 1;
constexpr int kCaptionOnly = 2;

} // namespace

// The constructor fills all of these pointers, and UpdateControlStates uses them without a null
// test, so a new entry must be set there too.
struct CGallerySlideCaptionTab::Controls
{
    OptionField* appearance = nullptr;
    OptionField* contents = nullptr;
    OptionField* header = nullptr;
    OptionField* position = nullptr;
    OptionField* alignment = nullptr;
    GalleryColourButton* background = nullptr;
    GalleryColourButton* text = nullptr;
    NumberField* textSize = nullptr;
    NumberField* headerTransparency = nullptr;
    NumberField* captionTransparency = nullptr;
};

CGallerySlideCaptionTab::CGallerySlideCaptionTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                                 CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideCaptionTab"));
    Controls& c = *m_pControls;
    c.appearance = &AddOption(QStringLiteral("Appearance"), 24318, u"CAPTION_APPEARANCE", Lists::CaptionAppearance(),
                              3, 3, true, true);
    c.contents = &AddOption(QStringLiteral("Contents"), 24322, u"CAPTION_ELEMENTS", Lists::CaptionElements(), 2, 2,
                            false, true);
    c.header = &AddOption(QStringLiteral("Header text"), 24324, u"CAPTION_HEADER", Lists::CaptionHeader(), 3, 3, true,
                          true);
    c.position = &AddOption(QStringLiteral("Position"), 24326, u"CAPTION_POSITION", Lists::CaptionPosition(), 0, 0,
                            false, true);
    c.alignment = &AddOption(QStringLiteral("Alignment"), 24316, u"CAPTION_ALIGNMENT", Lists::CaptionAlignment(), 0,
                             0, false, true);
    c.background = AddColour(QStringLiteral("Background color"), 24320, u"CAPTION_BKGRNDCOL");
    c.text = AddColour(QStringLiteral("Text color"), 24328, u"CAPTION_TEXTCOL");
    c.textSize = &AddNumber(QStringLiteral("Text size"), 24330, u"CAPTION_TEXTSIZE", 6, 30, 9);
    c.headerTransparency = &AddNumber(QStringLiteral("Header transparency"), 25110, u"HEADER_TRANSPARENCY", 0, 100,
                                      75, Scale::Hundredths);
    c.captionTransparency = &AddNumber(QStringLiteral("Caption transparency"), 24333, u"CAPTION_TRANSPARENCY", 0, 100,
                                       100, Scale::Hundredths);
}

CGallerySlideCaptionTab::~CGallerySlideCaptionTab() = default;

// Appearance itself is not touched here, so hidden captions can be turned on again. With captions
// shown and Contents at header only, the header text and header transparency are open and the
// caption transparency is closed; at caption only it is the other way round.
void CGallerySlideCaptionTab::UpdateControlStates()
{
    Controls& c = *m_pControls;
    // A box with no selection has index -1, which counts as shown.
    const bool shown = c.appearance->combo->currentIndex() != kHidden;
    const int contents = c.contents->combo->currentIndex();
    Enable(*c.contents, shown);
    Enable(*c.position, shown);
    Enable(*c.alignment, shown);
    c.background->setEnabled(shown);
    c.text->setEnabled(shown);
    // Text size, colours, position and alignment serve whichever part is shown, so they do not
    // depend on Contents.
    Enable(*c.textSize, shown);
    Enable(*c.header, shown && contents != kCaptionOnly);
    Enable(*c.headerTransparency, shown && contents != kCaptionOnly);
    Enable(*c.captionTransparency, shown && contents != kHeaderOnly);
}
