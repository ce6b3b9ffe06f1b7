/*
 * Builds the music page from three switches and a volume, each tied to a player parameter through
 * the base class, with no handlers of its own.
 */
#include "gallery/ui/slideshow/CGallerySlideAudioTab.h"

CGallerySlideAudioTab::CGallerySlideAudioTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                             CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent)
{
    setObjectName(QStringLiteral("CGallerySlideAudioTab"));
    AddOnOff(QStringLiteral(" Automatically play audio on load"), 24105, u"AUDIO_AUTOSTART");
    AddOnOff(QStringLiteral(" Pause audio when gallery paused"), 24107, u"AUDIO_PAUSE");
    AddOnOff(QStringLiteral(" Play audio on loop"), 24106, u"AUDIO_LOOP");
    AddNumber(QStringLiteral("Volume"), 24108, u"VOLUME", 0, 10, 3, Scale::Tenths);
}

CGallerySlideAudioTab::~CGallerySlideAudioTab() = default;

// No control here depends on another, so the constructor keeps no pointers to them.
void CGallerySlideAudioTab::UpdateControlStates()
{
    // Every control of the page is always open.
}
