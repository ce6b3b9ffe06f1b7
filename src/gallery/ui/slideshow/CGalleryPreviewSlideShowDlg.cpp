/*
 * Runs the slide show page of the gallery preview: a strip of styles, a set of settings tabs and a
 * notice in place of the movie. Choosing a style loads its template into the gallery object,
 * writes the preview files and then reloads the tabs from the object. The controls are made hidden
 * in the constructor and filled in OnInitDialog, and m_bReady holds back any layout until that is
 * done. Two program-wide flags are shared by all instances.
 */
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/ui/dialogs/CGalleryPreviewGridCell.h"
#include "gallery/ui/slideshow/CGallerySlideTabCtrl.h"
#include "platform/ui/grids/CGridCtrl.h"

namespace {

struct ProgramFlags
{
    bool showAdvanced = false;
    bool hasAudio = false;
};

// Made on first use and kept for the program run; both flags are false until SetProgramFlags is
// called.
ProgramFlags& Flags()
{
    static ProgramFlags flags;
    return flags;
}

} // namespace

bool CGalleryPreviewSlideShowDlg::GetShowAdvancedSlideOptions()
{
    return Flags().showAdvanced;
}

bool CGalleryPreviewSlideShowDlg::HasAudio()
{
    return Flags().hasAudio;
}

void CGalleryPreviewSlideShowDlg::SetProgramFlags(bool showAdvanced, bool hasAudio)
{
    Flags().showAdvanced = showAdvanced;
    Flags().hasAudio = hasAudio;
}

// The tab control receives this dialog both as its parent and as the page it works with;
// OnInitDialog later moves it into the settings frame.
CGalleryPreviewSlideShowDlg::CGalleryPreviewSlideShowDlg(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                                         QWidget* parent)
    : CGalleryPreviewDlg(IDD, gallery, parent), m_pDocument(document), m_pGallery(gallery),
      m_pStyleGrid(new VorelUiGdi::CGridCtrl(this)), m_pTabCtrl(new CGallerySlideTabCtrl(document, gallery, this, this)),
      m_pNoFlash(new QLabel(QStringLiteral("This gallery requires Flash version 9 to be installed within Internet "
                                           "Explorer for it to work. Please upgrade your version of Flash."),
                            this))
{
    setObjectName(QStringLiteral("CGalleryPreviewSlideShowDlg"));
    m_pNoFlash->setObjectName(QString::number(IDC_NO_FLASH));
    m_pNoFlash->setWordWrap(true);
    m_pNoFlash->setAlignment(Qt::AlignCenter);
    m_pNoFlash->hide();
    m_pStyleGrid->hide();
    m_pTabCtrl->hide();
}

CGalleryPreviewSlideShowDlg::~CGalleryPreviewSlideShowDlg() = default;

BOOL CGalleryPreviewSlideShowDlg::OnInitDialog()
{
    CGalleryPreviewDlg::OnInitDialog();
    const CString first = FillStyleStrip(*m_pStyleGrid, FlashSlideGalleryObject::kTemplateFolder, m_pGallery->GetTemplateName());
    // An empty name means there is no template to load, and the gallery stays as it is.
    if (!first.IsEmpty())
        m_pGallery->LoadTemplate(first, m_pDocument, true);
    // Set only after the strip is filled and the first template loaded, so that a selection made
    // while filling does not start OnStyleChosen before the tabs exist.
    m_pStyleGrid->SetNotifyHandler([this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) {
        if (notify.code == VorelUiGdi::CGridCtrl::GN_SELCHANGE)
            OnStyleChosen();
        return 0L;
    });
    m_pStyleGrid->show();
    // This program hosts no Flash player.
    m_bNoFlash = true;
    // Qt hides a widget when its parent changes, so show has to come after setParent.
    m_pTabCtrl->setParent(GetSettingsFrame());
    m_pTabCtrl->setObjectName(QString::number(IDC_SETTINGS_FRAME));
    m_pTabCtrl->show();
    m_pTabCtrl->CreateTabs();
    GetSettingsFrame()->setTitle(QString());
    GetSettingsFrame()->setMinimumSize(430, 430);
    // From here on resizeEvent may lay the page out; the call below makes up for any resize
    // skipped before.
    m_bReady = true;
    LayoutPage();
    return TRUE;
}

void CGalleryPreviewSlideShowDlg::BuildPreview(bool forPreview)
{
    m_pGallery->WritePreviewFiles(m_pDocument, forPreview, false);
}

void CGalleryPreviewSlideShowDlg::ClearPreview()
{
    // The movie is restarted only in a Flash window, which this program
    // never has.
}

void CGalleryPreviewSlideShowDlg::Activate()
{
    CGalleryPreviewDlg::Activate();
    UpdateTabStates();
}

void CGalleryPreviewSlideShowDlg::ReloadTabs()
{
    m_pTabCtrl->LoadAllTabs();
}

void CGalleryPreviewSlideShowDlg::UpdateTabStates()
{
    m_pTabCtrl->UpdateAllTabStates();
}

// The second argument is true when the gallery uses at least one album, the third when the
// advanced options are to be shown.
void CGalleryPreviewSlideShowDlg::RefreshTabSet()
{
    m_pTabCtrl->RebuildTabs(false, m_pGallery->GetGalleryObject()->CountUsedAlbums() > 0,
                            GetShowAdvancedSlideOptions());
}

// The choice passed in counts for this rebuild; the program-wide flag is left alone.
void CGalleryPreviewSlideShowDlg::SetShowAdvanced(bool show)
{
    m_pTabCtrl->RebuildTabs(false, m_pGallery->GetGalleryObject()->CountUsedAlbums() > 0, show);
}

void CGalleryPreviewSlideShowDlg::ClearStyleSelection()
{
    m_pStyleGrid->ClearSelection();
    // With -1 remembered, choosing the same style again counts as a change in OnStyleChosen.
    m_nLastStyleIndex = -1;
}

void CGalleryPreviewSlideShowDlg::OnStyleChosen()
{
    const int index = m_pStyleGrid->GetCurrentItem();
    // A repeated notification for the current style stops here; otherwise it would load the
    // template and clear the colour slots again.
    if (index < 0 || index == m_nLastStyleIndex)
        return;
    auto* cell = dynamic_cast<CGalleryPreviewGridCell*>(m_pStyleGrid->CellFromIndex(index));
    if (!cell)
        return;
    m_nLastStyleIndex = index;
    m_pGallery->LoadTemplate(cell->GetName(), m_pDocument, true);
    // A new style brings its own colours: none follows the scheme.
    m_pGallery->ClearColourSlots();
    // The files are written after the slots are cleared, so that they show the new style's
    // colours. The tabs come last, as they read the changed gallery.
    BuildPreview(true);
    ClearPreview();
    ReloadTabs();
    UpdateTabStates();
}

void CGalleryPreviewSlideShowDlg::LayoutPage()
{
    if (!m_bReady)
        return;
    m_pStyleGrid->setGeometry(GetStyleFrame()->rect().adjusted(5, 15, -5, -5));
    m_pStyleGrid->SetRowsCols(1, m_pStyleGrid->GetItemCount());
    // The tab control is a child of the settings frame and is placed within its rect. The notice
    // stayed a child of the dialog, so it is placed by the preview frame's geometry instead.
    m_pTabCtrl->setGeometry(GetSettingsFrame()->rect().adjusted(5, 12, -4, -5));
    if (m_bNoFlash) {
        const QRect preview = GetPreviewFrame()->geometry().adjusted(8, 15, -8, -8);
        // The notice takes at most 340 by 60 pixels, centred: in an area of 600 by 400 it starts
        // 130 from the left and 170 from the top. In a smaller area it shrinks to fit.
        const QSize size(std::min(preview.width(), 340), std::min(preview.height(), 60));
        m_pNoFlash->setGeometry(QRect(preview.left() + (preview.width() - size.width()) / 2,
                                      preview.top() + (preview.height() - size.height()) / 2, size.width(),
                                      size.height()));
        m_pNoFlash->raise();
        m_pNoFlash->show();
    }
}

void CGalleryPreviewSlideShowDlg::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first, as LayoutPage works from the frames' present
    // rectangles.
    CGalleryPreviewDlg::resizeEvent(event);
    LayoutPage();
}
