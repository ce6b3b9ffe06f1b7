/*
 * Builds the page for the album screen's colours and text size, and runs the album settings
 * dialog. The constructor ties its controls to named player parameters through the base class and
 * keeps pointers to those whose state can change. That state hangs on whether the gallery object
 * has albums enabled, which the dialog can alter, so OnAlbumSettings refreshes the states before
 * it writes the preview files.
 */
#include "gallery/ui/slideshow/CGallerySlideAlbum1Tab.h"

#include <QCheckBox>
#include <QPushButton>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryAlbumDlg.h"
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "gallery/ui/slideshow/GalleryColourButton.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

// Plain pointers to what the base class's Add functions return. Destroying this struct frees none
// of the widgets.
struct CGallerySlideAlbum1Tab::Controls
{
    QPushButton* settings = nullptr;
    // The buttons that need nothing but albums. The stroke colour is kept apart because it also
    // waits for its check box.
    std::vector<GalleryColourButton*> colours;
    QCheckBox* stroke = nullptr;
    GalleryColourButton* strokeColour = nullptr;
    NumberField* textSize = nullptr;
};

CGallerySlideAlbum1Tab::CGallerySlideAlbum1Tab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                               CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideAlbum1Tab"));
    Controls& c = *m_pControls;
    c.settings = AddButton(QStringLiteral("Album Settings..."), 24199);
    connect(c.settings, &QPushButton::clicked, this, &CGallerySlideAlbum1Tab::OnAlbumSettings);
    c.colours.push_back(AddColour(QStringLiteral("Background color"), 24130, u"GALLERY_BKGRNDCOL"));
    c.colours.push_back(AddColour(QStringLiteral("Cell color"), 24356, u"ALBUMCELL_BKGRNDCOL"));
    c.colours.push_back(AddColour(QStringLiteral("Cell rollover color"), 24358, u"ALBUMCELL_ROLLCOL"));
    c.stroke = AddVisibility(QStringLiteral(" Cell stroke color"), 24361, u"ALBUMCELL_STROKEVIS", false, true);
    c.strokeColour = AddColour(QString(), 24360, u"ALBUMCELL_STROKECOL");
    c.colours.push_back(AddColour(QStringLiteral("Title color"), 27076, u"ALBM_TITLECOL"));
    c.colours.push_back(AddColour(QStringLiteral("Description color"), 24635, u"ALBM_DESCCOL"));
    c.textSize = &AddNumber(QStringLiteral("Text size"), 27040, u"ALBM_TEXTSIZE", 6, 20, 8);
    // Titles are always a point larger than descriptions.
    NumberField* size = c.textSize;
    // The title size has no control of its own, so nothing is bound for loading and its value is
    // worked out from the text size when stored: a text size of 8 gives 9.
    Bind(CString(u"ALBM_TITLETEXTSIZE"), nullptr,
         [size] { return CString(QString::number(ReadInt(CString(size->edit->text())) + 1)); });
}

CGallerySlideAlbum1Tab::~CGallerySlideAlbum1Tab() = default;

// With albums off all the page's parameter controls are closed, but the settings button stays
// open, since it is the way to the albums. With albums on and the stroke unticked, the stroke
// colour alone stays closed.
void CGallerySlideAlbum1Tab::UpdateControlStates()
{
    Controls& c = *m_pControls;
    const bool albums = m_pGallery->GetGalleryObject()->AreAlbumsEnabled();
    for (GalleryColourButton* button : c.colours)
        button->setEnabled(albums);
    c.stroke->setEnabled(albums);
    c.strokeColour->setEnabled(albums && c.stroke->isChecked());
    Enable(*c.textSize, albums);
}

// Cancelling returns before ApplyTo, so nothing is refreshed or written.
void CGallerySlideAlbum1Tab::OnAlbumSettings()
{
    CGalleryObject& images = *m_pGallery->GetGalleryObject();
    CGalleryAlbumDlg dialog(images, this);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.ApplyTo(images);
    if (m_pPage) {
        // The audio pages follow the albums' music.
        m_pPage->RefreshTabSet();
        m_pPage->UpdateTabStates();
    } else {
        // Without an owning page there are no other tabs to bring up to date, so this one
        // refreshes itself.
        UpdateControlStates();
    }
    // The files are written after ApplyTo so that they carry the new album settings, and the
    // preview is cleared once they are written.
    m_pGallery->WritePreviewFiles(m_pDocument, true, true);
    if (m_pPage)
        m_pPage->ClearPreview();
}
