/*
 * Builds the page from the base class's rows and adds two behaviours of its own. The appearance
 * choice is passed on to the owning page, so that the tab with the link settings can follow it.
 * Four check boxes share the single key NAVBTNS_APPEARANCE, which is taken apart on loading and
 * put together again on storing. UpdateControlStates then enables the controls from the
 * appearance, the master check box and the gallery's album setting.
 */
#include "gallery/ui/slideshow/CGallerySlideNavBar1Tab.h"

#include <QCheckBox>
#include <QComboBox>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "gallery/ui/slideshow/GalleryColourButton.h"

namespace Lists = SlideOptionLists;

namespace {

// Position of the hiding entry in Lists::NavAppearance(). It differs from the media bar page,
// where that entry is at 0.
constexpr int kHidden = 1;

// The keyword of the buttons shown, play, album and maximize, with the bar's
// buttons on.
const char16_t* ButtonSetKeyword(bool play, bool album, bool maximize)
{
    // Ordered as a three-bit number, with play worth 4, album 2 and maximize 1. Play and maximize
    // without album give 4 + 1 = 5, "Hide Gallery Button". Moving an entry breaks that sum, and
    // the words display, gallery and full must stay in the texts because loading looks for them.
    static const char16_t* const kSets[8] = {u"Hide Display Mode and Gallery and Full Screen Buttons",
                                             u"Hide Display Mode and Gallery Button",
                                             u"Hide Display Mode and Full Screen Buttons",
                                             u"Hide Display Mode Button",
                                             u"Hide Gallery and Full Screen Buttons",
                                             u"Hide Gallery Button",
                                             u"Hide Full Screen Button",
                                             u"All Visible"};
    return kSets[(play ? 4 : 0) + (album ? 2 : 0) + (maximize ? 1 : 0)];
}

} // namespace

struct CGallerySlideNavBar1Tab::Controls
{
    OptionField* appearance = nullptr;
    OptionField* position = nullptr;
    OptionField* gradient = nullptr;
    GalleryColourButton* background = nullptr;
    GalleryColourButton* linkBackground = nullptr;
    GalleryColourButton* buttonColour = nullptr;
    QCheckBox* buttons = nullptr;
    QCheckBox* play = nullptr;
    QCheckBox* album = nullptr;
    QCheckBox* maximize = nullptr;
};

CGallerySlideNavBar1Tab::CGallerySlideNavBar1Tab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                                 CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideNavBar1Tab"));
    Controls& c = *m_pControls;
    // This must come before the second binding of the same key below. Bindings of one key run in
    // the order they were added, so the combo already holds the loaded entry when the second one
    // reads its index.
    c.appearance = &AddOption(QStringLiteral("Appearance"), 25771, u"NAV_APPEARANCE", Lists::NavAppearance(), 0, 0,
                              true, false);
    // The second page follows the bar's visibility, loaded or chosen.
    Bind(
        CString(u"NAV_APPEARANCE"),
        [this](const CString&) {
            if (m_pPage)
                m_pPage->SetNavBarVisible(m_pControls->appearance->combo->currentIndex() != kHidden);
        },
        nullptr);
    // Removes the handler AddOption connected. It would run first and update the remembered index,
    // so the handler below would see no change and never pass the visibility on. The disconnect
    // also has to precede the new connect, since it drops every link from this signal to this
    // object.
    disconnect(c.appearance->combo, &QComboBox::activated, this, nullptr);
    connect(c.appearance->combo, &QComboBox::activated, this, [this] {
        OptionField& appearance = *m_pControls->appearance;
        if (IsReady() && appearance.combo->currentIndex() != appearance.remembered) {
            appearance.remembered = appearance.combo->currentIndex();
            // The visibility is set before the store and the state update, so both run with the
            // new value in place.
            if (m_pPage)
                m_pPage->SetNavBarVisible(appearance.combo->currentIndex() != kHidden);
            StoreToParameters();
        }
        // The choice affects more than this tab, so the update goes through the page when there is
        // one. Without a page only this tab's controls are refreshed.
        if (m_pPage)
            m_pPage->UpdateTabStates();
        else
            UpdateControlStates();
    });
    c.position = &AddOption(QStringLiteral("Position"), 25769, u"NAV_POSITION", Lists::NavPosition(), 0, 0, false,
                            true);
    // The two numbers differ: entry 3 is taken when a stored keyword matches nothing, entry 1 is
    // merely selected until a value is loaded.
    c.gradient = &AddOption(QStringLiteral("Fill gradient"), 25768, u"NAV_GRADIENT", Lists::NavGradient(), 3, 1,
                            false, true);
    c.background = AddColour(QStringLiteral("Background color"), 25763, u"NAVBAR_BKGRNDCOL");
    c.linkBackground = AddColour(QStringLiteral("Link background color"), 25778, u"NAVBAR_LNKBKGRNDCOL");
    c.buttonColour = AddColour(QStringLiteral("Color"), 25766, u"NAVBAR_BTNCOL");
    c.buttons = AddCheck(QStringLiteral("Show buttons"), 25728);
    c.play = AddCheck(QStringLiteral("Show play button"), 25730);
    c.album = AddCheck(QStringLiteral("Show album button"), 25727);
    c.maximize = AddCheck(QStringLiteral("Show maximize button"), 25729);
    for (QCheckBox* box : {c.buttons, c.play, c.album, c.maximize}) {
        // Checked until the template says otherwise. Qt emits clicked for user actions but not for
        // setChecked, so neither this nor loading causes a store.
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, [this] {
            if (!IsReady())
                return;
            StoreToParameters();
            UpdateControlStates();
        });
    }
    Bind(
        CString(u"NAVBTNS_APPEARANCE"),
        [this](const CString& value) {
            const QString text = value.ToQString();
            const QString lower = text.toLower();
            const bool all = text.compare(u"All Visible", Qt::CaseInsensitive) == 0;
            Controls& c = *m_pControls;
            // Everything except "Hidden" counts as buttons on. "Hidden" names no single button, so
            // loading it clears this box and leaves the other three checked.
            c.buttons->setChecked(all || text.compare(u"Hidden", Qt::CaseInsensitive) != 0);
            // Each button is on unless its word occurs in the value. "Hide Gallery Button" holds
            // only gallery, so album is cleared while play and maximize stay checked.
            c.play->setChecked(all || !lower.contains(u"display"));
            c.album->setChecked(all || !lower.contains(u"gallery"));
            c.maximize->setChecked(all || !lower.contains(u"full"));
        },
        [this] {
            const Controls& c = *m_pControls;
            // With the master box off the three single choices are not written; they last only as
            // long as the check boxes do.
            if (!c.buttons->isChecked())
                return CString(u"Hidden");
            return CString(ButtonSetKeyword(c.play->isChecked(), c.album->isChecked(), c.maximize->isChecked()));
        });
}

CGallerySlideNavBar1Tab::~CGallerySlideNavBar1Tab() = default;

void CGallerySlideNavBar1Tab::UpdateControlStates()
{
    Controls& c = *m_pControls;
    const bool shown = c.appearance->combo->currentIndex() != kHidden;
    const bool albums = m_pGallery->GetGalleryObject()->AreAlbumsEnabled();
    Enable(*c.position, shown);
    Enable(*c.gradient, shown);
    c.background->setEnabled(shown);
    c.linkBackground->setEnabled(shown);
    c.buttons->setEnabled(shown);
    // The single buttons need both the bar and the master box. Disabling leaves their check marks
    // alone, so the earlier choice returns when the bar is shown again.
    const bool buttons = shown && c.buttons->isChecked();
    c.buttonColour->setEnabled(buttons);
    c.play->setEnabled(buttons);
    c.maximize->setEnabled(buttons);
    // The album button additionally needs albums enabled in the gallery, which is asked on each
    // update because the setting is not kept here.
    c.album->setEnabled(buttons && albums);
}
