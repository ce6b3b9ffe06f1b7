/*
 * Runs the gallery editor as a three-page wizard: kind of gallery, images, preview. The pages
 * share one image set, m_pImageSet, held by the working gallery objects; OnNext and OnBack move
 * between pages through ShowPage, and UpdateButtons derives the buttons' state from m_nPage. The
 * last Next loads what is pending, settles embedding, builds the full output and ends with OK. The
 * caller then gets the gallery from TakeResult; if it is not called, the destructor frees the
 * working objects.
 */
#include "gallery/ui/dialogs/CGalleryDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "gallery/albums/CImageTagList.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "gallery/ui/dialogs/CGalleryAdvancedDlg.h"
#include "gallery/ui/dialogs/CGalleryFindDlg.h"
#include "gallery/ui/dialogs/CGalleryImportDlg.h"
#include "gallery/ui/dialogs/CGalleryLinkExportDlg.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/CGalleryMoveToDlg.h"
#include "gallery/ui/dialogs/CGalleryPreviewFlashDlg.h"
#include "gallery/ui/dialogs/CGalleryPreviewPhotoDlg.h"
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "gallery/ui/dialogs/CGallerySelectDlg.h"
#include "gallery/ui/dialogs/CGalleryTagDlg.h"
#include "gallery/ui/dialogs/CGalleryWaitOnEmbedDlg.h"
#include "gallery/ui/dialogs/CGalleryWaitOnLoadDlg.h"
#include "gallery/ui/dialogs/CGalleryWaitOnPreview.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCSWFHeader.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

using VorelUiGdi::FlexiDlgButton;

namespace {

constexpr int kUnitsPerPixel = 750;
// The most images that may be embedded: 20 still are, 21 are linked instead.
constexpr int kLargeGallery = 20;
constexpr UINT kHelpContext = 1;
// These two markers are stored in the image set's unembed folder in place of a real path.
const CString kDoNotExport(u"TZ_DONOTEXPORT");
const CString kExportToOriginal(u"TZ_EXPORTTOORIGINALDIR");

// One small button of the images page: its control id, its 16-pixel picture in the strip and its
// tooltip string.
struct ImageButton
{
    UINT id;
    int picture;
    UINT tooltip;
};

// The order counts: m_imageButtons is filled in this order, and OnInitDialog connects the buttons
// by index.
constexpr ImageButton kImageButtons[] = {
    {CGalleryDlg::IDC_MOVE_TO, 0, 3834}, {CGalleryDlg::IDC_UP, 1, 5922},     {CGalleryDlg::IDC_DOWN, 2, 2088},
    {CGalleryDlg::IDC_ROTATE, 3, 4555},  {CGalleryDlg::IDC_FORMAT, 4, 1088}, {CGalleryDlg::IDC_FIND, 5, 2527},
};

// The drawable's rectangle on its page, in document units.
CRect PageBounds(DrawObject& object)
{
    RECT world = CRect(object.GetVisibleBBox(true));
    object.GetWorldTransform().ApplyTo(world);
    CRect box(world);
    // A transform can mirror the box and leave left greater than right; this puts the edges in
    // order.
    box.NormalizeRect();
    return box;
}

} // namespace

// Shared by all editors of one run. It is empty until the first one has been hidden, which
// OnInitDialog takes as a sign to use the minimum size.
QRect& CGalleryDlg::SavedRect()
{
    static QRect saved;
    return saved;
}

// Chooses the starting kind and page from the edited object and works on a clone of it, so
// abandoning the editor drops only the clone. With no object, or one of another class, it starts a
// new Flash gallery on page 0. A slide show gets just its own gallery object; the other kinds get
// a Flash and a photo gallery over the same set.
CGalleryDlg::CGalleryDlg(DornelDoc* document, DrawObject* edited, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document)
{
    setObjectName(QStringLiteral("CGalleryDlg"));
    setWindowTitle(DialogText(IDD));
    int startPage = 0;
    if (auto* slides = dynamic_cast<FlashSlideGalleryObject*>(edited)) {
        m_pSlideGallery = dynamic_cast<FlashSlideGalleryObject*>(slides->Clone());
        m_pSlideGallery->LoadTemplate(m_pSlideGallery->GetTemplateName(), document, false);
        m_pImageSet = m_pSlideGallery->GetGalleryObject();
        m_pImageSet->SetSupportsAlbums(true);
        m_nGalleryType = SlideShowKind;
        startPage = 1;
    } else if (auto* flash = dynamic_cast<FlashPhotoGalleryObject*>(edited)) {
        m_pFlashGallery = dynamic_cast<FlashPhotoGalleryObject*>(flash->Clone());
        m_pFlashGallery->LoadTemplate(m_pFlashGallery->GetTemplateName(), document, false);
        m_pImageSet = m_pFlashGallery->GetGalleryObject();
        m_pImageSet->SetSupportsAlbums(false);
        // The other kind is prepared at once on the same image set, so ApplyGalleryType can switch
        // kinds without loading the images again.
        m_pPhotoGallery = new PhotoGalleryObject;
        m_pPhotoGallery->SetImageSet(m_pImageSet);
        m_pPhotoGallery->FitToRect(PageBounds(*flash), false);
        m_pPhotoGallery->SyncStyleToBounds();
        m_pPhotoGallery->SetGalleryType(0);
        m_nGalleryType = FlashKind;
        // A gallery converted from the legacy form opens on the kind page, others directly on
        // their images.
        startPage = flash->IsConvertedFromLegacy() ? 0 : 1;
    } else if (auto* photo = dynamic_cast<PhotoGalleryObject*>(edited)) {
        photo->SyncStyleToBounds();
        m_pPhotoGallery = dynamic_cast<PhotoGalleryObject*>(photo->Clone());
        m_pImageSet = m_pPhotoGallery->GetImageSet();
        m_pImageSet->SetSupportsAlbums(false);
        m_pFlashGallery = new FlashPhotoGalleryObject;
        m_pFlashGallery->SetGallery(m_pImageSet);
        m_pFlashGallery->LoadTemplate(GetFirstGalleryStyle(0), document, true);
        m_nGalleryType = JavaScriptKind;
        startPage = photo->IsLoadedFromArchive() ? 0 : 1;
    } else {
        m_pFlashGallery = new FlashPhotoGalleryObject;
        m_pFlashGallery->LoadTemplate(GetFirstGalleryStyle(0), document, true);
        m_pImageSet = m_pFlashGallery->GetGalleryObject();
        m_pPhotoGallery = new PhotoGalleryObject;
        m_pPhotoGallery->SetImageSet(m_pImageSet);
        m_pImageSet->Init(document);
        m_nGalleryType = FlashKind;
    }
    // Runs after the branches, since each of them sets m_pImageSet in its own way.
    m_pImageSet->OpenCache();
    if (m_nGalleryType == SlideShowKind)
        m_pPreviewPage = new CGalleryPreviewSlideShowDlg(document, m_pSlideGallery, this);
    else if (m_nGalleryType == FlashKind)
        m_pPreviewPage = new CGalleryPreviewFlashDlg(document, m_pFlashGallery, this);
    else
        m_pPreviewPage = new CGalleryPreviewPhotoDlg(document, m_pPhotoGallery, this);
    m_nPage = startPage;
    m_pTypePage = new CGallerySelectDlg(document, m_pImageSet, this);
    m_pImagesPage = new CGalleryImportDlg(document, m_pImageSet, this);
    // The page may call this at any time; UpdateButtons returns early until the Next button
    // exists.
    m_pImagesPage->SetEditorNotify([this] { UpdateButtons(); });
    // The tick box is created later, in OnInitDialog, hence the null test. While it is ticked, a
    // request from the page goes through the image limit again.
    m_pImagesPage->SetEmbedRequest([this] {
        if (m_pEmbedBox && m_pEmbedBox->isChecked())
            RequestEmbed();
    });
    m_buttonStrip = QPixmap(QStringLiteral(":/pictures/%1.png").arg(IDB_BUTTONS));
    m_finishTimer.setSingleShot(true);
    m_finishTimer.setInterval(kFinishLockMs);
    connect(&m_finishTimer, &QTimer::timeout, this, &CGalleryDlg::OnFinishTimer);
}

// The pages go first because they point into the galleries. Once TakeResult has run, the result
// belongs to its caller and nothing more is freed here.
CGalleryDlg::~CGalleryDlg()
{
    m_finishTimer.stop();
    DestroyPages();
    if (m_bResultTaken)
        return;
    ReleaseWorkingGalleries();
}

void CGalleryDlg::DestroyPages()
{
    // The pages use the image set until they go.
    delete m_pFindDialog;
    delete m_pPreviewPage;
    delete m_pImagesPage;
    delete m_pTypePage;
    // TakeResult calls this method too, so the destructor comes here a second time; the null
    // pointers make that pass do nothing.
    m_pFindDialog = nullptr;
    m_pPreviewPage = nullptr;
    m_pImagesPage = nullptr;
    m_pTypePage = nullptr;
}

void CGalleryDlg::ReleaseWorkingGalleries()
{
    // Both galleries hold the one set: each lets it go before the set goes.
    if (m_pFlashGallery) {
        m_pFlashGallery->ReleaseFiles();
        m_pFlashGallery->DetachGallery();
    }
    if (m_pPhotoGallery) {
        m_pPhotoGallery->ReleaseCacheFiles();
        m_pPhotoGallery->DetachImageSet();
    }
    if (m_pSlideGallery) {
        m_pSlideGallery->ReleaseFiles();
        m_pSlideGallery->DetachGallery();
    }
    // After the detaching above, this is the one place where the set is deleted. Leaving out a
    // detach would let a gallery still refer to it.
    delete m_pImageSet;
    delete m_pSlideGallery;
    m_pSlideGallery = nullptr;
    delete m_pFlashGallery;
    delete m_pPhotoGallery;
    m_pImageSet = nullptr;
    m_pFlashGallery = nullptr;
    m_pPhotoGallery = nullptr;
}

// Builds the controls, then the pages, then the resize rules. UpdateButtons comes near the end
// because it touches controls from all of these steps.
BOOL CGalleryDlg::OnInitDialog()
{
    setMinimumSize(kMinWidth, kMinHeight);
    if (SavedRect().isEmpty())
        resize(kMinWidth, kMinHeight);
    auto* layout = new QVBoxLayout(this);
    m_pPageFrame = new QWidget(this);
    m_pPageFrame->setObjectName(QString::number(IDC_PAGE_FRAME));
    auto* frameLayout = new QVBoxLayout(m_pPageFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPageFrame, 1);

    auto* bottom = new QHBoxLayout;
    for (const ImageButton& entry : kImageButtons) {
        auto* button = new FlexiDlgButton(FlexiDlgButton::StylePlain, this);
        button->setObjectName(QString::number(entry.id));
        button->setFixedSize(16, 16);
        button->SetVCImage(m_buttonStrip, entry.picture, 16);
        button->SetTooltips(entry.tooltip);
        // The distance from the start of the table is the index: the IDC_FORMAT entry gives 4.
        m_imageButtons[std::size_t(&entry - kImageButtons)] = button;
        bottom->addWidget(button);
    }
    connect(m_imageButtons[0], &QAbstractButton::clicked, this, &CGalleryDlg::OnMoveTo);
    connect(m_imageButtons[1], &QAbstractButton::clicked, this, &CGalleryDlg::OnUp);
    connect(m_imageButtons[2], &QAbstractButton::clicked, this, &CGalleryDlg::OnDown);
    connect(m_imageButtons[3], &QAbstractButton::clicked, this, &CGalleryDlg::OnRotate);
    connect(m_imageButtons[4], &QAbstractButton::clicked, this, &CGalleryDlg::OnFormat);
    connect(m_imageButtons[5], &QAbstractButton::clicked, this, &CGalleryDlg::OnFind);
    m_pEmbedBox = new QCheckBox(QStringLiteral("Embed Images"), this);
    m_pEmbedBox->setObjectName(QString::number(IDC_EMBED));
    m_pEmbedBox->setChecked(m_pImageSet->IsEmbedded());
    connect(m_pEmbedBox, &QCheckBox::clicked, this, &CGalleryDlg::OnEmbed);
    bottom->addWidget(m_pEmbedBox);
    m_pShowAdvancedBox = new QCheckBox(QStringLiteral("Show Advanced Options"), this);
    m_pShowAdvancedBox->setObjectName(QString::number(IDC_SHOW_ADVANCED));
    // Stays hidden until UpdateButtons finds the slide show preview on page 2.
    m_pShowAdvancedBox->hide();
    m_pShowAdvancedBox->setChecked(CGalleryPreviewSlideShowDlg::GetShowAdvancedSlideOptions());
    connect(m_pShowAdvancedBox, &QCheckBox::clicked, this, &CGalleryDlg::OnShowAdvanced);
    bottom->addWidget(m_pShowAdvancedBox);
    const auto makeButton = [this, bottom](UINT id, const QString& text) {
        auto* button = new QPushButton(text, this);
        // The id as object name is what GetButton searches for.
        button->setObjectName(QString::number(id));
        button->setAutoDefault(false);
        bottom->addWidget(button);
        return button;
    };
    m_pAdvancedButton = makeButton(IDC_ADVANCED, QStringLiteral("Advanced"));
    bottom->addStretch(1);
    m_pHelpButton = makeButton(IDC_HELP, QStringLiteral("Help"));
    m_pBackButton = makeButton(IDC_BACK, QStringLiteral("< Back"));
    m_pNextButton = makeButton(IDC_NEXT, LoadResString(IDS_NEXT).ToQString());
    m_pNextButton->setDefault(true);
    m_pCancelButton = makeButton(IDC_CANCEL, QStringLiteral("Cancel"));
    layout->addLayout(bottom);
    connect(m_pAdvancedButton, &QPushButton::clicked, this, &CGalleryDlg::OnAdvanced);
    connect(m_pHelpButton, &QPushButton::clicked, this, &CGalleryDlg::OnHelp);
    connect(m_pBackButton, &QPushButton::clicked, this, &CGalleryDlg::OnBack);
    connect(m_pNextButton, &QPushButton::clicked, this, &CGalleryDlg::OnNext);
    connect(m_pCancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });

    // All three pages sit in the same frame layout, and only the current one is visible.
    PlacePage(m_pTypePage, m_nPage == 0);
    PlacePage(m_pImagesPage, m_nPage == 1);
    PlacePage(m_pPreviewPage, m_nPage == 2);
    m_pTypePage->SetGalleryType(m_nGalleryType);

    // The resize rules are set up once the controls exist: the page frame grows with the dialog,
    // the left group follows the bottom edge, and Help to Cancel also follow the right edge. The
    // saved position is applied after that.
    RzInit(this, true);
    for (FlexiDlgButton* button : m_imageButtons)
        RzAddControl(button, FollowBottom);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pAdvancedButton, m_pEmbedBox, m_pShowAdvancedBox})
        RzAddControl(control, FollowBottom);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_pHelpButton, m_pBackButton, m_pNextButton, m_pCancelButton})
        RzAddControl(control, FollowBottom | FollowRight);
    RzAddControl(m_pPageFrame, StretchWidth | StretchHeight);
    RzLoadPosition(this, SavedRect());
    UpdateButtons();
    m_bInitialised = true;
    return TRUE;
}

// Also used by ApplyGalleryType, which puts in a new preview page hidden.
void CGalleryDlg::PlacePage(VUIPageDlg* page, bool shown)
{
    page->Create(m_pPageFrame);
    m_pPageFrame->layout()->addWidget(page);
    page->setVisible(shown);
}

VUIPageDlg* CGalleryDlg::PageAt(int index) const
{
    switch (index) {
    case 0:
        return m_pTypePage;
    case 1:
        return m_pImagesPage;
    // Any index other than 0 or 1 gives the preview page.
    default:
        return m_pPreviewPage;
    }
}

QPushButton* CGalleryDlg::GetButton(UINT id) const
{
    // Looks only at the dialog's direct children, so a button on a page with the same name is not
    // found. Null when there is none.
    return findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

FlexiDlgButton* CGalleryDlg::GetImageButton(UINT id) const
{
    // The table and the button array run in parallel, so a match in one is the index in the other.
    for (std::size_t i = 0; i < m_imageButtons.size(); ++i)
        if (kImageButtons[i].id == id)
            return m_imageButtons[i];
    return nullptr;
}

// Sets visibility, text and enabled state from m_nPage, the gallery kind and the list. Call it
// after any change to one of these; running it twice does no harm.
void CGalleryDlg::UpdateButtons()
{
    // Calls can come before OnInitDialog has made the buttons, when there is nothing to update.
    if (!m_pNextButton || !m_pImagesPage)
        return;
    const bool images = m_nPage == 1;
    CGalleryListCtrl* list = m_pImagesPage->GetList();
    for (FlexiDlgButton* button : m_imageButtons)
        button->setVisible(images);
    m_pEmbedBox->setVisible(images);
    m_pAdvancedButton->setVisible(m_nPage == 0);
    m_pShowAdvancedBox->setVisible(m_nPage == 2 && dynamic_cast<CGalleryPreviewSlideShowDlg*>(m_pPreviewPage));
    // A slide show keeps its kind: its images page is its first.
    m_pBackButton->setEnabled(m_nPage == 2 || (m_nPage == 1 && m_nGalleryType != SlideShowKind));
    if (m_nPage == 0) {
        m_pNextButton->setText(LoadResString(IDS_NEXT).ToQString());
        m_pNextButton->setEnabled(true);
    } else if (images) {
        // Without a list this is false, and the tests below then stop before they use the null
        // pointer.
        const bool marked = list && list->AnyRowTicked();
        GetImageButton(IDC_MOVE_TO)->setEnabled(marked && list->CanMove(CGalleryListCtrl::MoveToPosition, false));
        GetImageButton(IDC_UP)->setEnabled(marked && list->CanMove(CGalleryListCtrl::MoveUp, false));
        GetImageButton(IDC_DOWN)->setEnabled(marked && list->CanMove(CGalleryListCtrl::MoveDown, false));
        GetImageButton(IDC_ROTATE)->setEnabled(marked);
        GetImageButton(IDC_FORMAT)->setEnabled(marked);
        GetImageButton(IDC_FIND)->setEnabled(true);
        const int rows = list ? list->GetImageRowCount() : 0;
        m_pNextButton->setText(LoadResString(IDS_NEXT).ToQString());
        // A JavaScript gallery needs at least two images, the other kinds one: with a single row
        // Next is enabled for Flash but not for JavaScript.
        m_pNextButton->setEnabled(m_nGalleryType == JavaScriptKind ? rows > 1 : rows > 0);
    } else {
        m_pNextButton->setText(LoadResString(IDS_FINISH).ToQString());
        // Finish stays disabled until OnFinishTimer clears the lock.
        m_pNextButton->setEnabled(!m_bFinishLocked);
    }
    // The search window works on the image list, so it leaves with that page; it is only hidden
    // and can be shown again.
    if (!images && m_pFindDialog)
        m_pFindDialog->hide();
    if (images)
        m_pImagesPage->UpdateButtons();
}

void CGalleryDlg::ShowPage(VUIPageDlg* from, VUIPageDlg* to, int index)
{
    // Set first, because UpdateButtons reads it. The old page is hidden before the new one
    // appears, so the two never share the frame.
    m_nPage = index;
    UpdateButtons();
    if (from)
        from->hide();
    to->show();
}

// Commits the open cell editors. The handlers call it before they move, rotate, caption or search
// images, so that they work on what the user has typed.
void CGalleryDlg::TidyList()
{
    if (CGalleryListCtrl* list = m_pImagesPage->GetList())
        list->CommitEditors();
}

// True at once when nothing is pending, otherwise the answer of the modal wait. On false the
// callers stay on their page.
bool CGalleryDlg::WaitForLoad()
{
    const int pending = m_pImageSet->GetLoadPending();
    if (pending <= 0)
        return true;
    CGalleryWaitOnLoadDlg wait(m_pImageSet, pending, IDS_EXPORTING, nullptr);
    return wait.DoModal() == IDOK;
}

// Advances one page, or finishes on the last. Each wait that does not end in OK returns early,
// which leaves the wizard open where it is.
void CGalleryDlg::OnNext()
{
    // OnOK calls this directly, so a disabled Finish has to be refused here as well.
    if (!m_pNextButton->isEnabled())
        return;
    if (m_nPage == 0) {
        // Comes before the images page is shown, because a change of kind rebuilds the preview
        // page and can change the image sizes.
        ApplyGalleryType();
        ShowPage(m_pTypePage, m_pImagesPage, 1);
        return;
    }
    if (m_nPage == 1) {
        TidyList();
        const int pending = m_pImageSet->GetLoadPending();
        // Cleared on each pass, so a limit set for an earlier preview does not last once
        // everything is loaded.
        m_pImageSet->SetPreviewLimited(false);
        if (pending > 0) {
            // Up to kPreviewAll images are waited for in full; a larger set takes the shorter wait
            // below.
            if (m_pImageSet->GetImageCount() <= kPreviewAll) {
                if (!WaitForLoad())
                    return;
            } else {
                // Only the first ten are waited for: the preview shows those.
                m_pImageSet->StartPreview();
                CGalleryWaitOnPreview wait(m_pImageSet, kPreviewSteps, IDS_EXPORTING_TEN, this);
                if (wait.DoModal() != IDOK)
                    return;
                m_pImageSet->SetPreviewLimited(true);
            }
        }
        // Next turns into Finish in the same place, so the second click of a double click finds it
        // disabled for kFinishLockMs. The lock is set before ShowPage because UpdateButtons reads
        // it there.
        m_bFinishLocked = true;
        m_finishTimer.start();
        m_pPreviewPage->Activate();
        ShowPage(m_pImagesPage, m_pPreviewPage, 2);
        return;
    }
    // The preview may have started with part of the set, so the rest has to be loaded before the
    // final output.
    if (!WaitForLoad())
        return;
    // The Embed box only records the wish; images that do not match it yet are converted here. If
    // this wait is not completed, the user stays on the preview page.
    if (!m_pImageSet->EmbedStateMatches()) {
        m_pImageSet->StartEmbedChange();
        CGalleryWaitOnEmbedDlg wait(m_pImageSet, m_pImageSet->GetImageCount(), nullptr);
        if (wait.DoModal() != IDOK)
            return;
    }
    // The final output holds every image, not the preview's first ten.
    m_pImageSet->SetPreviewLimited(false);
    // Must follow the lifting of the limit, or the output would cover just the preview's images.
    m_pPreviewPage->BuildPreview(false);
    // The preview page and the cache are finished while both still exist; TakeResult destroys the
    // pages later.
    FinishEditing();
    EndDialog(IDOK);
}

void CGalleryDlg::OnFinishTimer()
{
    m_finishTimer.stop();
    // Only this unlocks Finish, and UpdateButtons then shows the change.
    m_bFinishLocked = false;
    UpdateButtons();
}

void CGalleryDlg::OnShowAdvanced()
{
    // The cast fails for the other two kinds of preview, which have no such options.
    if (auto* slides = dynamic_cast<CGalleryPreviewSlideShowDlg*>(m_pPreviewPage))
        slides->SetShowAdvanced(m_pShowAdvancedBox->isChecked());
}

void CGalleryDlg::OnBack()
{
    // A slide show has no kind to choose, so its images page is the first.
    if (m_nPage == 1 && m_nGalleryType == SlideShowKind)
        return;
    if (m_nPage == 1) {
        TidyList();
        ShowPage(m_pImagesPage, m_pTypePage, 0);
    } else if (m_nPage == 2) {
        // The album rows are refreshed and the preview cleared before the images page comes back.
        if (CGalleryListCtrl* list = m_pImagesPage->GetList())
            list->RefreshAlbums();
        m_pPreviewPage->ClearPreview();
        ShowPage(m_pPreviewPage, m_pImagesPage, 1);
    }
}

void CGalleryDlg::FinishEditing()
{
    m_pPreviewPage->OnFinish();
    // True marks a completed edit; closeEvent passes false for an abandoned one.
    m_pImageSet->CloseCache(true);
}

// Switches between Flash and JavaScript: it replaces the preview page and adapts thumbnail and
// image sizes to the new kind. What changed is collected in two flags, so the images are
// regenerated at most once, at the end.
void CGalleryDlg::ApplyGalleryType()
{
    const int newType = m_pTypePage->GetGalleryType();
    // Nothing to do when the kind is the same or none is chosen; a slide show never changes kind.
    if (newType == m_nGalleryType || newType == NoKind || m_nGalleryType == SlideShowKind)
        return;
    // The preview page is tied to the gallery object of the old kind, so it cannot be reused.
    delete m_pPreviewPage;
    m_pPreviewPage = nullptr;
    bool imageChanged = false;
    bool thumbChanged = false;
    // Leaving JavaScript undoes the sizes its style had imposed. Each old value is read before its
    // reset, since the flags come from comparing the two: thumbnails already at the default size
    // and without the aspect setting need no new ones.
    if (m_nGalleryType == JavaScriptKind) {
        thumbChanged = m_pImageSet->GetThumbAspect();
        m_pImageSet->SetThumbAspect(false);
        const CSize thumb = m_pImageSet->GetThumbSize();
        m_pImageSet->ResetThumbSize();
        thumbChanged = thumbChanged || thumb != m_pImageSet->GetThumbSize();
        const CSize before = m_pImageSet->GetEffectiveImageSize();
        // 0 by 0 takes away the style's own size, and the gallery's default size applies again.
        m_pImageSet->SetBespokeImageSize(CSize(0, 0));
        m_pImageSet->SetImageSize(m_pImageSet->GetDefaultImageSize());
        imageChanged = m_pImageSet->GetImageSize() != before;
    }
    m_pImageSet->SetSupportsAlbums(false);
    if (newType == FlashKind) {
        m_pPreviewPage = new CGalleryPreviewFlashDlg(m_pDocument, m_pFlashGallery, this);
    } else {
        m_pPreviewPage = new CGalleryPreviewPhotoDlg(m_pDocument, m_pPhotoGallery, this);
        // A thumbnail grid wants square thumbnails of its own size, the standard style pictures
        // that fill its image area. Any other style leaves the sizes alone.
        if (auto* grid = dynamic_cast<PhotoGallery_ThumbGrid*>(m_pPhotoGallery->GetStyle())) {
            m_pImageSet->SetThumbAspect(true);
            m_pImageSet->SetThumbSize(CSize(grid->GetThumbSize(), grid->GetThumbSize()));
            thumbChanged = true;
        } else if (auto* standard = dynamic_cast<PhotoGallery_Standard*>(m_pPhotoGallery->GetStyle())) {
            const CSize image = standard->GetImageRect().Size();
            m_pImageSet->SetBespokeImageSize(image);
            m_pImageSet->SetImageSize(image);
            imageChanged = true;
        }
    }
    PlacePage(m_pPreviewPage, false);
    if (CGalleryListCtrl* list = m_pImagesPage->GetList())
        list->RefreshAlbums();
    // Set only now, because the branch for leaving JavaScript tests the old kind.
    m_nGalleryType = newType;
    if (imageChanged || thumbChanged)
        m_pImageSet->RegenerateImages(imageChanged, thumbChanged, false);
}

// Hands the finished gallery to the caller, who then owns it together with its image set. Works
// once: a second call returns null. Null also comes back when the Flash player file cannot be
// read. The point, if given, is the top left corner of a Flash gallery; the other kinds do not use
// it.
DrawObject* CGalleryDlg::TakeResult(const QPoint* point)
{
    if (m_bResultTaken)
        return nullptr;
    // From here on the destructor frees no galleries, so each path below must delete or return
    // what is left.
    m_bResultTaken = true;
    // The result may outlive the editor: nothing of the editor keeps its set.
    m_finishTimer.stop();
    DestroyPages();
    // Dropped, not deleted: the returned gallery still holds the set.
    m_pImageSet = nullptr;
    if (m_nGalleryType == SlideShowKind) {
        FlashSlideGalleryObject* slides = m_pSlideGallery;
        m_pSlideGallery = nullptr;
        return slides;
    }
    if (m_nGalleryType == FlashKind) {
        m_pPhotoGallery->ReleaseCacheFiles();
        // Detached first, so that deleting the unused photo gallery leaves the shared set to the
        // Flash gallery.
        m_pPhotoGallery->DetachImageSet();
        delete m_pPhotoGallery;
        m_pPhotoGallery = nullptr;
        FlashPhotoGalleryObject* flash = m_pFlashGallery;
        m_pFlashGallery = nullptr;
        VCSWFHeader header;
        // The player file is checked before the gallery gets its preview window and size.
        if (!header.ParseFile(flash->GetPlayerPath().ToQString())) {
            MessageBoxService::Show(IDS_FLASH_UNREADABLE, MB_OK | MB_ICONWARNING, this);
            // Nothing is handed over: the gallery and its set go here.
            flash->ReleaseFiles();
            delete flash;
            return nullptr;
        }
        flash->CreatePreviewWindow();
        flash->SetDefaultSize(kFlashSize);
        // Without a point the gallery keeps the place it has, as when an existing one was edited.
        if (point)
            flash->FitToRect(CRect(point->x(), point->y(), point->x() + kFlashSize.cx, point->y() + kFlashSize.cy),
                             false);
        return flash;
    }
    // The mirror case: the unused Flash gallery lets the set go before it is deleted.
    m_pFlashGallery->ReleaseFiles();
    m_pFlashGallery->DetachGallery();
    delete m_pFlashGallery;
    m_pFlashGallery = nullptr;
    PhotoGalleryObject* photo = m_pPhotoGallery;
    m_pPhotoGallery = nullptr;
    // The style measures in pixels, the page in document units of 750 to the pixel: a rectangle of
    // 400 by 300 pixels becomes 300000 by 225000.
    const CRect pixels = photo->GetStyle()->GetGalleryRect();
    photo->FitToRect(CRect(pixels.left * kUnitsPerPixel, pixels.top * kUnitsPerPixel, pixels.right * kUnitsPerPixel,
                           pixels.bottom * kUnitsPerPixel),
                     false);
    return photo;
}

void CGalleryDlg::OnAdvanced()
{
    CGalleryAdvancedDlg dialog(*m_pImageSet, this);
    if (dialog.DoModal() != IDOK)
        return;
    CGalleryListCtrl* list = m_pImagesPage->GetList();
    // The question comes only when there are images to regenerate. Declining it drops the values
    // entered in the dialog.
    if (list && list->GetImageRowCount() > 0 &&
        MessageBoxService::Show(IDS_REGENERATE, MB_OKCANCEL | MB_ICONQUESTION, this) != IDOK)
        return;
    bool changed = false;
    const CSize size(dialog.GetWidth(), dialog.GetHeight());
    if (size != m_pImageSet->GetDefaultImageSize()) {
        m_pImageSet->SetDefaultImageSize(size);
        m_pImageSet->SetImageSize(size);
        // A size set here replaces one taken from a style, so the bespoke size is cleared along
        // with it.
        m_pImageSet->SetBespokeImageSize(CSize(0, 0));
        changed = true;
    }
    if (dialog.GetQuality() != m_pImageSet->GetImageQuality()) {
        m_pImageSet->SetImageQuality(dialog.GetQuality());
        changed = true;
    }
    // Size and quality concern the large pictures, so the thumbnails are not rebuilt. Unchanged
    // values cost no regeneration.
    if (changed)
        m_pImageSet->RegenerateImages(true, false, false);
}

// Embeds up to kLargeGallery images. Above that it turns to linking, which unticks the box and
// warns the user.
void CGalleryDlg::RequestEmbed()
{
    if (m_pImageSet->GetImageCount() > kLargeGallery) {
        LinkImages(true);
        return;
    }
    m_pEmbedBox->setChecked(true);
    m_pImageSet->SetEmbed(true);
}

// Sets the gallery to linked images. Originals that are all in place are used where they lie; if
// one is missing, the user is asked about exporting. tooLarge adds the warning about too many
// images.
void CGalleryDlg::LinkImages(bool tooLarge)
{
    m_pEmbedBox->setChecked(false);
    if (tooLarge)
        MessageBoxService::Show(2724, MB_OK | MB_ICONWARNING, this);
    bool missing = false;
    // Stops at the first image without a usable original. A bare name such as "photo.jpg" has the
    // path "." and counts as missing, as does a file that no longer exists.
    for (int i = 0; i < m_pImageSet->GetImageCount() && !missing; ++i) {
        const QFileInfo file(m_pImageSet->GetImage(i)->GetFileName().ToQString());
        missing = file.path().isEmpty() || file.path() == QLatin1String(".") || !file.exists();
    }
    if (!missing) {
        m_pImageSet->SetUnembedFolder(kDoNotExport);
    } else {
        // With an original missing, the no-export marker cannot stay, so it gives way to the
        // original folder marker before the dialog opens. A folder chosen earlier is kept.
        if (m_pImageSet->GetUnembedFolder().Find(kDoNotExport) >= 0)
            m_pImageSet->SetUnembedFolder(kExportToOriginal);
        CGalleryLinkExportDlg dialog(m_pImageSet, this);
        dialog.DoModal();
    }
    m_pImageSet->SetEmbed(false);
}

void CGalleryDlg::OnEmbed()
{
    // Reached by the user's click only: the setChecked calls in RequestEmbed and LinkImages do not
    // emit clicked, so there is no loop.
    if (m_pEmbedBox->isChecked())
        RequestEmbed();
    else
        LinkImages(false);
}

void CGalleryDlg::OnMoveTo()
{
    TidyList();
    CGalleryListCtrl* list = m_pImagesPage->GetList();
    if (!list->CanMove(CGalleryListCtrl::MoveToPosition, true))
        return;
    CGalleryMoveToDlg dialog(list->GetImageRowCount(), list->GetTickedCount(), this);
    if (dialog.DoModal() != IDOK)
        return;
    // Runs only after OK, with the ticked images moving to the position chosen in the dialog.
    list->MoveMarkedTo(dialog.GetTarget());
    UpdateButtons();
}

void CGalleryDlg::OnUp()
{
    TidyList();
    CGalleryListCtrl* list = m_pImagesPage->GetList();
    if (list->CanMove(CGalleryListCtrl::MoveUp, true))
        list->MoveMarkedTo(list->GetFirstMarkedPosition() - 1);
    UpdateButtons();
}

void CGalleryDlg::OnDown()
{
    TidyList();
    CGalleryListCtrl* list = m_pImagesPage->GetList();
    // The same reckoning downwards: a first ticked row at 4 gives the target 5.
    if (list->CanMove(CGalleryListCtrl::MoveDown, true))
        list->MoveMarkedTo(list->GetFirstMarkedPosition() + 1);
    UpdateButtons();
}

void CGalleryDlg::OnRotate()
{
    TidyList();
    CGalleryListCtrl* list = m_pImagesPage->GetList();
    if (list->GetImageRowCount() <= 0 || !list->AnyRowTicked())
        return;
    // Painting is held back while the ticked images turn, so the list is redrawn once at the end.
    list->setUpdatesEnabled(false);
    list->RotateMarked();
    list->setUpdatesEnabled(true);
}

void CGalleryDlg::OnFormat()
{
    TidyList();
    CGalleryListCtrl* list = m_pImagesPage->GetList();
    CImageTagList tags;
    const bool marked = list->GetFirstMarkedTags(tags);
    // Without a ticked image the dialog gets null instead of empty tags. The tag list is declared
    // before the dialog and so outlives it.
    CGalleryTagDlg dialog(marked ? &tags : nullptr, this);
    if (dialog.DoModal() != IDOK)
        return;
    CString format;
    int mode = 0;
    dialog.GetResult(format, mode);
    list->FormatMarkedCaptions(format, mode);
}

void CGalleryDlg::OnFind()
{
    TidyList();
    // Made on first use and kept, so its contents last while the user changes pages. It refers to
    // the list and the image set, which is why DestroyPages deletes it first.
    if (!m_pFindDialog)
        m_pFindDialog = new CGalleryFindDlg(m_pImageSet, m_pImagesPage->GetList(), this);
    m_pFindDialog->Show(true);
}

void CGalleryDlg::OnHelp()
{
    // Does nothing when there is no application object.
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(kHelpTopic, kHelpContext);
}

void CGalleryDlg::OnOK()
{
    // OK counts only on the last page, where it takes the same path as Finish, with its waits and
    // its lock.
    if (m_nPage == 2)
        OnNext();
}

void CGalleryDlg::OnCancel()
{
    VCResourceDialog::OnCancel();
}

void CGalleryDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter never presses Next or Finish.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is used up here, so the base class never sees it and cannot press the default
        // button.
        event->accept();
        return;
    }
    VCResourceDialog::keyPressEvent(event);
}

void CGalleryDlg::closeEvent(QCloseEvent* event)
{
    // Closes the cache of an abandoned edit. After TakeResult the set belongs to the result and
    // m_pImageSet is null.
    if (m_pImageSet && !m_bResultTaken)
        m_pImageSet->CloseCache(false);
    VCResourceDialog::closeEvent(event);
}

void CGalleryDlg::hideEvent(QHideEvent* event)
{
    // Saved whenever the dialog is hidden, so the next editor of this run opens at the same place
    // and size.
    SavedRect() = RzSavePosition(this);
    VCResourceDialog::hideEvent(event);
}
