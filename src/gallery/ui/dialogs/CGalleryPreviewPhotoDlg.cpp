/*
 * Runs the page where a JavaScript gallery's type is picked, its settings edited and the result
 * shown in an embedded browser. A pick in the style grid swaps the gallery's style object,
 * switches the settings tabs, and then lays out and rebuilds the preview. Relayout sizes the
 * browser to the gallery and records whether it must scroll, and BuildPreview passes that flag on
 * when the preview is written. Layout does nothing until OnInitDialog has created the browser and
 * set m_bInitialised.
 */
#include "gallery/ui/dialogs/CGalleryPreviewPhotoDlg.h"

#include <QFile>
#include <QGroupBox>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWebEngineSettings>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "gallery/ui/dialogs/CGalleryPhotoTabCtrl.h"
#include "gallery/ui/dialogs/CGalleryPreviewGridCell.h"
#include "gallery/ui/dialogs/CGalleryPreviewPopupDlg.h"
#include "gallery/ui/dialogs/CPhotoGalleryBrowserWnd.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogText.h"

namespace {

constexpr int kJavaScriptKind = 2;
constexpr int kTypeCell = 100;

} // namespace

// The gallery's style belongs to one of the two families, so a cast that gives null marks the
// family that needs a spare. Both pointers are filled before the tabs are created, because the
// tabs receive both.
CGalleryPreviewPhotoDlg::CGalleryPreviewPhotoDlg(DornelDoc* document, PhotoGalleryObject* gallery, QWidget* parent)
    : CGalleryPreviewDlg(IDD, gallery, parent), m_pDocument(document), m_pGallery(gallery),
      m_pStandard(dynamic_cast<PhotoGallery_Standard*>(gallery->GetStyle())),
      m_pGrid(dynamic_cast<PhotoGallery_ThumbGrid*>(gallery->GetStyle())),
      m_pStylePicker(new VorelUiGdi::CGridCtrl(this))
{
    setObjectName(QStringLiteral("CGalleryPreviewPhotoDlg"));
    setWindowTitle(DialogText(IDD));
    // The spare of the other family.
    if (!m_pStandard)
        m_pStandard = new PhotoGallery_Standard;
    if (!m_pGrid)
        m_pGrid = new PhotoGallery_ThumbGrid;
    m_pStylePicker->hide();
    m_pTabs = new CGalleryPhotoTabCtrl(document, gallery, this, m_pStandard, m_pGrid, GetSettingsFrame());
}

CGalleryPreviewPhotoDlg::~CGalleryPreviewPhotoDlg()
{
    // The pages edit both styles until they go.
    delete m_pTabs;
    // The gallery keeps the style it uses now, which after a type change need not be the one it
    // had when the page opened. Only the other object is deleted here; deleting both would leave
    // the gallery with a dangling pointer.
    const PhotoGallery_Base* kept = m_pGallery->GetStyle();
    if (m_pStandard != kept)
        delete m_pStandard;
    if (m_pGrid != kept)
        delete m_pGrid;
}

BOOL CGalleryPreviewPhotoDlg::OnInitDialog()
{
    CGalleryPreviewDlg::OnInitDialog();
    m_pStylePicker->setParent(GetStyleFrame());
    m_pStylePicker->setObjectName(QString::number(IDC_STYLE_FRAME));
    m_pStylePicker->SetCellWidth(kTypeCell, false);
    m_pStylePicker->SetCellHeight(kTypeCell, false);
    const CString folder = GetGalleryDir(kJavaScriptKind);
    // Cells are added in type order, so a cell's index is the gallery type itself: cell 7 loads
    // JScriptGallery_7.png and selects type 7.
    for (int i = 0; i < kTypeCount; ++i)
        m_pStylePicker->AddItem(
            new CGalleryPreviewGridCell(folder, CString(QStringLiteral("JScriptGallery_%1").arg(i)), m_pStylePicker));
    m_pStylePicker->SetRowsCols(1, m_pStylePicker->GetItemCount());
    m_pStylePicker->SelectItem(m_pGallery->GetGalleryType());
    m_pStylePicker->horizontalScrollBar()->setValue(m_pGallery->GetGalleryType() * 10);
    // Installed after the initial selection, so that showing the gallery's present type is not
    // handled as a pick by the user.
    m_pStylePicker->SetNotifyHandler([this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) {
        if (notify.code == VorelUiGdi::CGridCtrl::GN_SELCHANGE)
            OnTypePicked(m_pStylePicker->GetCurrentItem());
        return 0L;
    });
    m_pStylePicker->show();

    m_pBrowser = new CPhotoGalleryBrowserWnd(GetPreviewFrame());
    m_pBrowser->setObjectName(QString::number(IDC_BROWSER));
    m_pBrowser->page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    // The queued connection lets the browser finish its mouse handling before OnBrowserPress runs,
    // which matters because that slot opens a modal dialog.
    connect(m_pBrowser, &CPhotoGalleryBrowserWnd::LButtonDown, this, &CGalleryPreviewPhotoDlg::OnBrowserPress,
            Qt::QueuedConnection);

    m_pTabs->setObjectName(QString::number(IDC_SETTINGS_FRAME));
    m_pTabs->Create();
    m_pTabs->show();
    GetSettingsFrame()->setTitle(QString());
    // Must be set before LayoutPage, which otherwise returns at once, as does Relayout.
    m_bInitialised = true;
    LayoutPage();
    return TRUE;
}

void CGalleryPreviewPhotoDlg::SelectStyleCell(int type)
{
    if (m_pStylePicker->GetCurrentItem() != type)
        m_pStylePicker->SelectItem(type);
}

void CGalleryPreviewPhotoDlg::OnTypePicked(int index)
{
    // A negative index means no cell is current. Picking the present type again also stops here,
    // so its settings are not reset by a swap.
    if (index < 0 || index == m_pGallery->GetGalleryType())
        return;
    m_nChosenType = index;
    // The swap comes before everything below, since the tabs, the browser's size and the preview
    // are all taken from the new style.
    m_pGallery->SwapStyleObjects(index, m_pStandard, m_pGrid, true);
    m_pTabs->SetTabSet(false, PhotoGalleryObject::IsSlideshowType(index));
    Relayout(true);
    BuildPreview(true);
    ClearPreview();
    m_pTabs->LoadAll();
    m_pTabs->UpdateAll();
}

// Centres a gallery smaller than the area and fills the area in a direction where it is larger.
// When one direction overflows, the other gets kScrollMargin more for the scroll bar, up to the
// area's size. For a 400 x 300 area and a 300 x 500 gallery, the height overflows, so the browser
// is 320 wide, starts 40 from the left and takes the full height of 300.
QRect CGalleryPreviewPhotoDlg::BrowserRect(const QRect& area, int width, int height, bool& needScroll)
{
    const bool wide = width > area.width();
    const bool tall = height > area.height();
    needScroll = wide || tall;
    QRect place = area;
    if (width < area.width()) {
        const int w = std::min(width + (tall ? kScrollMargin : 0), area.width());
        // QRect::setLeft keeps the right edge and so changes the width; setWidth therefore has to
        // follow it. The same holds for setTop and setHeight below.
        place.setLeft(area.left() + (area.width() - w) / 2);
        place.setWidth(w);
    }
    if (height < area.height()) {
        const int h = std::min(height + (wide ? kScrollMargin : 0), area.height());
        place.setTop(area.top() + (area.height() - h) / 2);
        place.setHeight(h);
    }
    return place;
}

void CGalleryPreviewPhotoDlg::Relayout(bool force)
{
    if (!m_bInitialised)
        return;
    const QRect area = GetPreviewFrame()->rect().adjusted(8, 15, -8, -8);
    const CRect gallery = m_pGallery->GetStyle()->GetGalleryRect();
    bool needScroll = false;
    m_pBrowser->setGeometry(BrowserRect(area, gallery.Width(), gallery.Height(), needScroll));
    m_pBrowser->show();
    // Without force, the preview is rewritten only when the need to scroll changes; a mere change
    // of position or size keeps the loaded page.
    if (!force && needScroll == m_bScrolling)
        return;
    m_bScrolling = needScroll;
    BuildPreview(true);
}

void CGalleryPreviewPhotoDlg::LayoutPage()
{
    if (!m_bInitialised)
        return;
    m_pStylePicker->setGeometry(GetStyleFrame()->rect().adjusted(5, 15, -5, -5));
    m_pStylePicker->SetRowsCols(1, m_pStylePicker->GetItemCount());
    m_pTabs->setGeometry(GetSettingsFrame()->rect().adjusted(5, 12, -4, -5));
    Relayout(true);
}

void CGalleryPreviewPhotoDlg::BuildPreview(bool forPreview)
{
    Q_UNUSED(forPreview);
    CGalleryObject* set = m_pGallery->GetImageSet();
    if (!m_pBrowser || !set || !set->HasCachedImage())
        return;
    // Loading is stopped before the file is removed and rewritten. With the old file gone, an
    // earlier preview cannot be shown in place of a new one that was not written.
    m_pBrowser->Stop();
    const CString path = m_pGallery->GetPreviewPath();
    QFile::remove(path.ToQString());
    m_pGallery->UpdateLivePreview(m_bScrolling);
    m_pBrowser->SetAllowedFolder(set->GetExportFolder().ToQString());
    m_pBrowser->Navigate(path.ToQString());
}

void CGalleryPreviewPhotoDlg::OnFinish()
{
    m_pGallery->RefreshCachedBitmap({});
    m_pGallery->SetCacheRefreshPending(true);
}

void CGalleryPreviewPhotoDlg::Activate()
{
    CGalleryPreviewDlg::Activate();
    m_pTabs->UpdateAll();
}

void CGalleryPreviewPhotoDlg::OnBrowserPress(const QPoint& client)
{
    const int type = m_pGallery->GetGalleryType();
    // In a browser 600 wide, a press at x = 580 still counts and one at 581 does not.
    if (client.x() > m_pBrowser->width() - kScrollMargin || client.y() > m_pBrowser->height() - kScrollMargin)
        return;
    // Types below 7 have no pop-up to explain, so a press on them does nothing.
    if (type < 7 || type > PhotoGalleryObject::kLastType)
        return;
    CGalleryPreviewPopupDlg popup(type, this);
    popup.DoModal();
}

void CGalleryPreviewPhotoDlg::resizeEvent(QResizeEvent* event)
{
    // A resize can arrive before OnInitDialog; LayoutPage then returns without touching the
    // browser, which is still null.
    CGalleryPreviewDlg::resizeEvent(event);
    LayoutPage();
}
