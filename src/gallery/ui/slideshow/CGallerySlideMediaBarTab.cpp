/*
 * Registers the page's rows with the base class, which then loads, stores and refreshes the
 * preview through the bindings made by each Add call. The one rule added here is that the
 * appearance choice enables or disables the rest of the page. UpdateControlStates applies it after
 * loading and again after a choice in either option list.
 */
#include "gallery/ui/slideshow/CGallerySlideMediaBarTab.h"

#include <QComboBox>
#include <QLabel>

#include "gallery/ui/slideshow/GalleryColourButton.h"

namespace Lists = SlideOptionLists;

namespace {

// The appearance entry at this index disables the page, so the number has to follow any reordering
// of Lists::MediaBarAppearance().
constexpr int kHidden = 0;

} // namespace

struct CGallerySlideMediaBarTab::Controls
{
    // Points to a field owned by the base class, whose address stays put for the life of the page.
    OptionField* appearance = nullptr;
};

CGallerySlideMediaBarTab::CGallerySlideMediaBarTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                                   CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideMediaBarTab"));
    m_pControls->appearance = &AddOption(QStringLiteral("Appearance"), 25577, u"MEDBAR_APPRNCE",
                                         Lists::MediaBarAppearance(), 2, 2, false, true);
    AddOption(QStringLiteral("Position"), 25589, u"MEDBAR_POSITION", Lists::MediaBarPosition(), 1, 1, false, true);
    AddNumber(QStringLiteral("Transparency"), 25574, u"MEDBAR_TRANPRNCY", 0, 100, 25, Scale::Hundredths);
    // The edit works in tenths but stores two decimals: 8 is written as 0.80, and 0.80 loads as 8
    // again.
    AddNumber(QStringLiteral("Scale"), 25593, u"MEDBAR_SCALE", 2, 10, 8, Scale::TenthsTwoPlaces);
    AddNumber(QStringLiteral("Text size"), 25598, u"MEDBAR_TEXTSIZE", 6, 30, 9);
    AddColour(QStringLiteral("Background color"), 25579, u"MEDBAR_BKGRND_COL");
    AddColour(QStringLiteral("Button color"), 25583, u"MEDBAR_BUTTN_COL");
    AddColour(QStringLiteral("Progress color"), 25591, u"MEDBAR_PROG_COL");
    AddColour(QStringLiteral("Buffer color"), 25581, u"MEDBAR_BUFFR_COL");
    AddColour(QStringLiteral("Volume color"), 25601, u"MEDBAR_VOLBKGRND_COL");
    AddColour(QStringLiteral("Active color"), 25603, u"MEDBAR_VOLHIGH_COL");
    AddColour(QStringLiteral("Elapse color"), 25585, u"MEDBAR_ELPSEBKGRND_COL");
    AddColour(QStringLiteral("Elapse text color"), 25587, u"MEDBAR_ELPSETEXT_COL");
    AddColour(QStringLiteral("Text color"), 25596, u"MEDBAR_TEXT_COL");
}

CGallerySlideMediaBarTab::~CGallerySlideMediaBarTab() = default;

void CGallerySlideMediaBarTab::UpdateControlStates()
{
    const OptionField& appearance = *m_pControls->appearance;
    const bool shown = appearance.combo->currentIndex() != kHidden;
    // Labels and controls are direct children of the page, so one pass reaches them all without
    // touching the inner widgets of a combo or spin edit. The appearance row is left out, or a
    // hidden bar could not be switched back on.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != appearance.combo && control != appearance.label)
            control->setEnabled(shown);
}
