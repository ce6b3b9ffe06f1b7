/*
 * Edits the look and place of the timer and of the downloader. Most settings are plain options
 * made by the base class helpers, but the downloader style is picked from a flyout of pictures and
 * needs its own path. Loading goes through SelectPreloaderStyle, which turns a keyword into an
 * index on the button; a user's pick comes back as the button's CurrentChanged signal, which
 * stores the settings and refreshes the enabled states. The button's index and the order of the
 * Preloader list must agree throughout.
 */
#include "gallery/ui/slideshow/CGallerySlideTimerTab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "gallery/ui/dialogs/CGalleryFlyout.h"
#include "gallery/ui/dialogs/CGalleryFlyoutButton.h"
#include "platform/common/ResourceStrings.h"

namespace Lists = SlideOptionLists;

namespace {

// Handed to the button in Setup and compared when CurrentChanged arrives, so both places must use
// this one string.
const QString kPreloaderMessage = QStringLiteral("VorelTzGallery_ChangeSSPPreloaderMsg");
constexpr int kVisible = 0;

} // namespace

struct CGallerySlideTimerTab::Controls
{
    OptionField* visibility = nullptr;
    OptionField* position = nullptr;
    OptionField* alignment = nullptr;
    CGalleryFlyoutButton* preloader = nullptr;
    NumberField* textSize = nullptr;
};

CGallerySlideTimerTab::CGallerySlideTimerTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                             CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideTimerTab"));
    Controls& c = *m_pControls;
    AddColour(QStringLiteral("Timer color"), 24937, u"FEEDBACK_ACTIVECOL");
    c.visibility = &AddOption(QStringLiteral("Timer visibility"), 24925, u"FEEDBACK_TIMERAPPRNCE", Lists::Visibility(),
                              0, 0, false, true);
    c.position = &AddOption(QStringLiteral("Timer position"), 24927, u"FEEDBACK_TIMERPOS", Lists::FeedbackPosition(),
                            0, 0, false, false);
    c.alignment = &AddOption(QStringLiteral("Timer alignment"), 24923, u"FEEDBACK_TIMERALIGN", Lists::ContentAlign(),
                             0, 0, true, false);
    c.preloader = new CGalleryFlyoutButton(this);
    c.preloader->setObjectName(QString::number(IDC_PRELOADER));
    c.preloader->setAutoDefault(false);
    QStringList names;
    // Names are added in list order, which makes the button's index an index into
    // Lists::Preloader().
    for (const Lists::Entry& entry : Lists::Preloader())
        names.append(LoadResString(entry.text).ToQString());
    c.preloader->Setup(names, IDB_PRELOADERS, 80, int(names.size()), kPreloaderMessage);
    {
        // The starting choice is not a user's change, so it must not raise CurrentChanged.
        const QSignalBlocker quiet(c.preloader);
        c.preloader->SetCurrent(kBeam);
    }
    GetForm()->addRow(QStringLiteral("Downloader"), c.preloader);
    // The choice arrives as a posted notice, whether or not the page is
    // still filling its controls.
    connect(
        c.preloader, &CGalleryFlyoutButton::CurrentChanged, this,
        [this](const QString& message) {
            // Notices carrying another message are not about the downloader style.
            if (message != kPreloaderMessage)
                return;
            // Queued, so this runs from the event loop after the code that changed the selection
            // has returned. It reads the button's state at that time.
            StoreToParameters();
            UpdateControlStates();
        },
        Qt::QueuedConnection);
    connect(c.preloader, &QPushButton::clicked, this, &CGallerySlideTimerTab::OnPreloader);
    // A plain pointer for the store function to capture by value, as c is only a local reference.
    CGalleryFlyoutButton* preloader = c.preloader;
    Bind(
        CString(u"FEEDBACK_PRELOADAPPRNCE"), [this](const CString& value) { SelectPreloaderStyle(value); },
        [preloader] {
            const Lists::List list = Lists::Preloader();
            const int index = preloader->GetCurrent();
            // An index outside the list falls back to Beam: 4 stores "Pie", while -1 or 7 stores
            // "Beam".
            return CString(list[std::size_t(index >= 0 && index < int(list.size()) ? index : kBeam)].keyword);
        });
    c.textSize = &AddNumber(QStringLiteral("Downloader text size"), 24920, u"FEEDBACK_TEXTSIZE", 6, 30, 12);
    AddOption(QStringLiteral("Downloader position"), 24918, u"FEEDBACK_PRELOADPOS", Lists::FeedbackPosition(), 0, 0,
              false, false);
    AddOption(QStringLiteral("Downloader alignment"), 24913, u"FEEDBACK_PRELOADALIGN", Lists::ContentAlign(), 0, 0,
              true, false);
    auto* note = new QLabel(QStringLiteral("Note: Timer is the main icon displayed when a gallery plays. Downloader is "
                                           "the icon displayed when images are downloading from web."),
                            this);
    note->setWordWrap(true);
    GetForm()->addRow(note);
}

// Controls is an incomplete type in the header, so the destructor has to be defined here.
CGallerySlideTimerTab::~CGallerySlideTimerTab() = default;

CGalleryFlyoutButton* CGallerySlideTimerTab::GetPreloaderButton() const
{
    return m_pControls->preloader;
}

// Compares whole keywords, so "pie" selects entry 4 and is not confused with "Pie Spinner" at 5.
// An empty or unknown value keeps Beam.
void CGallerySlideTimerTab::SelectPreloaderStyle(const CString& value)
{
    int index = kBeam;
    const Lists::List list = Lists::Preloader();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (value.ToQString().compare(QString::fromUtf16(list[i].keyword), Qt::CaseInsensitive) == 0) {
            index = int(i);
            break;
        }
    m_pControls->preloader->SetCurrent(index);
}

void CGallerySlideTimerTab::OnPreloader()
{
    CGalleryFlyoutButton* button = m_pControls->preloader;
    CGalleryFlyout flyout(button);
    // Starts from the button's lower left corner in screen coordinates and moves 120 left and 140
    // up: a corner at (500, 400) opens the flyout at (380, 260).
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height())) - QPoint(120, 140);
    // Nothing is read back here; the pick reaches the page through the CurrentChanged handler.
    flyout.TrackFlyout(corner.x(), corner.y(), this);
}

void CGallerySlideTimerTab::UpdateControlStates()
{
    Controls& c = *m_pControls;
    const bool timer = c.visibility->combo->currentIndex() == kVisible;
    // Position and alignment of the timer mean nothing while it is hidden. The downloader's own
    // position and alignment are not tied to this choice.
    Enable(*c.position, timer);
    Enable(*c.alignment, timer);
    // The text size can be edited for the Beam style alone.
    Enable(*c.textSize, c.preloader->GetCurrent() == kBeam);
}
