/*
 * Brings pictures into a gallery from files, a folder or a scanner and shows them as rows of the
 * list. Each way in checks the image limit, adds rows by file path and finishes in AfterAdding,
 * which refreshes the buttons and tells the editor. The adding code sets the wait cursor and
 * AfterAdding takes it off again, so the two must stay paired. A timer asks the image set how many
 * loads are pending and drives the progress bar from that.
 */
#include "gallery/ui/dialogs/CGalleryImportDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

#include "dialogs/PictureImportDlg.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/CGalleryTwainExportDlg.h"
#include "gallery/ui/dialogs/GalleryListText.h"
#include "gallery/ui/dialogs/GalleryPopupMenu.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

enum : UINT
{
    IDS_INSUFFICIENT_MEMORY = 2335,
    IDS_SELECT_IMAGE_FOLDER = 2728,
    IDS_IMAGE_LIMIT = 7102,
};

constexpr int kProgressMs = 333;
constexpr UINT kFolderBrowseFlags = 624;

// The picture filters of the file dialog without Photo CD, which the
// gallery does not take.
CString FiltersWithoutPhotoCd(const CString& filters)
{
    // The string holds pairs of name and patterns and ends with two bars.
    // "Bitmap|*.bmp;*.pcd|Photo CD|*.pcd||" becomes "Bitmap|*.bmp||": the first pair loses one
    // pattern, the second has none left and is dropped with its name.
    const QStringList parts = filters.ToQString().split(u'|');
    QStringList kept;
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        // The closing bars split into empty parts, so an empty name marks the end.
        if (parts[at].isEmpty())
            break;
        QStringList patterns = parts[at + 1].split(u';');
        patterns.removeIf(
            [](const QString& pattern) { return pattern.compare(u"*.pcd", Qt::CaseInsensitive) == 0; });
        if (patterns.isEmpty())
            continue;
        kept << parts[at] << patterns.join(u';');
    }
    // join puts no bar after the last part, so both closing bars are added back.
    return CString(kept.join(u'|') + QStringLiteral("||"));
}

// Texts of the scanning identity fit their 32-character fields.
CString Str32(const CString& text)
{
    return CString(text.ToQString().left(33));
}

} // namespace

CGalleryImportDlg::CGalleryImportDlg(DornelDoc* document, CGalleryObject* imageSet, QWidget* parent)
    : VUIPageDlg(IDD, parent), m_pDocument(document), m_pImageSet(imageSet)
{
    setObjectName(QStringLiteral("CGalleryImportDlg"));
    auto* layout = new QHBoxLayout(this);
    auto* buttons = new QVBoxLayout;
    auto makeButton = [&](UINT id, UINT text, int picture, UINT tip) {
        auto* button = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StylePlain, this);
        button->setObjectName(QString::number(id));
        button->setText(LoadResString(text).ToQString());
        button->SetTooltips(tip);
        button->setFixedSize(72, 72);
        const QPixmap strip(QStringLiteral(":/pictures/15371.png"));
        if (!strip.isNull())
            button->SetVCImage(strip, picture);
        buttons->addWidget(button);
        return button;
    };
    m_pAddFiles = makeButton(IDC_ADD_FILES, 4523, 0, 7053);
    m_pAddFolder = makeButton(IDC_ADD_FOLDER, 4524, 1, 7054);
    m_pAddTwain = makeButton(IDC_ADD_TWAIN, 4525, 3, 7055);
    m_pDelete = makeButton(IDC_DELETE, 4536, 2, 7056);
    auto* zoomLabel = new QLabel(DialogText(IDC_ZOOM_LABEL), this);
    zoomLabel->setObjectName(QString::number(IDC_ZOOM_LABEL));
    buttons->addWidget(zoomLabel);
    m_pZoom = new QSlider(Qt::Horizontal, this);
    m_pZoom->setObjectName(QString::number(IDC_ZOOM));
    buttons->addWidget(m_pZoom);
    buttons->addStretch();
    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QString::number(IDC_PROGRESS));
    m_pProgress->setTextVisible(false);
    m_pProgress->setFixedSize(80, 13);
    m_pProgress->hide();
    buttons->addWidget(m_pProgress);
    layout->addLayout(buttons);
    m_pList = new CGalleryListCtrl(imageSet, this, document, this);
    layout->addWidget(m_pList, 1);
    m_pTimer = new QTimer(this);

    connect(m_pAddFiles, &QAbstractButton::clicked, this, &CGalleryImportDlg::OnAddFiles);
    connect(m_pAddFolder, &QAbstractButton::clicked, this, &CGalleryImportDlg::OnAddFolder);
    connect(m_pDelete, &QAbstractButton::clicked, this, &CGalleryImportDlg::OnDelete);
    connect(m_pAddTwain, &QAbstractButton::clicked, this, &CGalleryImportDlg::OnAddTwain);
    connect(m_pZoom, &QSlider::sliderReleased, this, &CGalleryImportDlg::OnZoomEndTrack);
    // Keys and clicks beside the handle change the value without a release, so they are applied
    // here. During a drag the change waits for sliderReleased, which resizes the column once.
    connect(m_pZoom, &QSlider::valueChanged, this, [this] {
        if (!m_pZoom->isSliderDown())
            OnZoomEndTrack();
    });
    connect(m_pTimer, &QTimer::timeout, this, &CGalleryImportDlg::OnProgressTimer);
}

CGalleryImportDlg::~CGalleryImportDlg() = default;

BOOL CGalleryImportDlg::OnInitDialog()
{
    {
        // A valueChanged from these calls would run OnZoomEndTrack before InitList has set up the
        // list.
        const QSignalBlocker blocker(m_pZoom);
        m_pZoom->setRange(0, 100);
        m_pZoom->setValue(0);
    }
    m_pZoom->installEventFilter(this);
    m_pList->InitList();
    InitTwain(this);
    m_bInitialised = true;
    m_pTimer->start(kProgressMs);
    UpdateButtons();
    return TRUE;
}

VorelUiGdi::FlexiDlgButton* CGalleryImportDlg::GetButton(UINT id) const
{
    switch (id) {
    case IDC_ADD_FILES:
        return m_pAddFiles;
    case IDC_ADD_FOLDER:
        return m_pAddFolder;
    case IDC_ADD_TWAIN:
        return m_pAddTwain;
    case IDC_DELETE:
        return m_pDelete;
    default:
        return nullptr;
    }
}

// True while there is room for at least one more row. With showMessage a full list is also
// reported to the user; UpdateButtons asks without it, as it runs after each change.
bool CGalleryImportDlg::CanAddImages(bool showMessage)
{
    if (m_pList->GetRowCount(false) < kMaxImages)
        return true;
    if (showMessage) {
        CString text;
        text.Format(LoadResString(IDS_IMAGE_LIMIT), kMaxImages);
        MessageBoxService::ShowText(IDS_IMAGE_LIMIT, text, MB_OK | MB_ICONINFORMATION, this);
    }
    return false;
}

void CGalleryImportDlg::UpdateButtons()
{
    const bool canAdd = CanAddImages(false);
    m_pAddFiles->setEnabled(canAdd);
    m_pAddFolder->setEnabled(canAdd);
    m_pAddTwain->setEnabled(canAdd);
    m_pDelete->setEnabled(m_pList->AnyRowTicked());
}

void CGalleryImportDlg::NotifyEditor()
{
    UpdateButtons();
    // The callback may be unset; the buttons are brought up to date either way.
    if (m_editorNotify)
        m_editorNotify();
}

// The reverse of OnZoomEndTrack, for a column width set elsewhere. Widths outside the slider's
// span go to 0 or 100.
void CGalleryImportDlg::SetZoomFromThumbSize(int width)
{
    int position = 0;
    if (width >= kThumbWidthAtZoom0 + kThumbWidthRange)
        position = 100;
    else if (width > kThumbWidthAtZoom0)
        position = (width - kThumbWidthAtZoom0) * 100 / kThumbWidthRange;
    // The position is rounded down, so letting the signal through would set the column again to a
    // slightly different width. With a base of 50 and a range of 200, say, width 151 gives
    // position 50, which leads back to 150.
    const QSignalBlocker blocker(m_pZoom);
    m_pZoom->setValue(position);
}

void CGalleryImportDlg::OnZoomEndTrack()
{
    // Multiplies before dividing: value / 100 first would be 0 at each position below 100.
    m_pList->SetThumbColumnWidth(kThumbWidthAtZoom0 + m_pZoom->value() * kThumbWidthRange / 100);
}

void CGalleryImportDlg::OnProgressTimer()
{
    // No image set counts as nothing pending, which hides the bar.
    const int remaining = m_pImageSet ? m_pImageSet->GetLoadPending() : 0;
    if (remaining > 0) {
        const int count = m_pImageSet->GetImageCount();
        m_pProgress->setRange(0, count);
        // With 40 images and 15 pending the bar stands at 25 of 40. The lower bound covers more
        // loads pending than there are images.
        m_pProgress->setValue(std::max(0, count - remaining));
        m_pProgress->show();
    } else
        m_pProgress->hide();
}

// The caller must have set the override cursor exactly once, since this removes one level from
// Qt's cursor stack. It is removed before the callbacks run, so nothing they open appears under
// the wait cursor. An embedded gallery asks for embedding last, when the rows are in place.
void CGalleryImportDlg::AfterAdding()
{
    m_pList->UpdateTickCount(true);
    QApplication::restoreOverrideCursor();
    NotifyEditor();
    if (m_pImageSet && m_pImageSet->IsEmbedded() && m_embedRequest)
        m_embedRequest();
}

void CGalleryImportDlg::OnAddFiles()
{
    // Asked before the dialog opens, so nobody picks files for a full list.
    if (!CanAddImages(true))
        return;
    PictureImportDlg dialog(true, CString(), CString(), OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY, false,
                            PictureImportDlg::HideEmbed | PictureImportDlg::HideResolution |
                                PictureImportDlg::HideRaster,
                            CString(u"Photo Gallery Import Type"));
    if (const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance())
        dialog.AddFormattedFilterString(FiltersWithoutPhotoCd(filters->GetImportFilter(CString())));
    // Counted after the filters were added, so that the last of the whole list is preselected.
    dialog.SetSelectedFilter(int(dialog.GetFilters().size()) - 1);
    if (const CString folder = GalleryListText::GetImportFolder(); !folder.IsEmpty())
        dialog.SetInitialDir(folder);
    if (dialog.DoModal() != IDOK)
        return;
    const std::vector<CString> paths = dialog.GetResults();
    if (paths.empty())
        return;
    // The first file's folder is where the next import starts; OnAddFolder reads and writes the
    // same setting.
    GalleryListText::SetImportFolder(CString(QFileInfo(paths.front().ToQString()).absolutePath()));
    // Set after the last early return, because only AfterAdding takes it off.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const CString& path : paths) {
        m_pList->AddRow(path);
        // Checked after each row, so the message comes as soon as the last place is filled and the
        // remaining paths are left out.
        if (!CanAddImages(true))
            break;
    }
    AfterAdding();
}

void CGalleryImportDlg::OnAddFolder()
{
    if (!CanAddImages(true))
        return;
    CString folder;
    // An empty folder is treated like a cancelled browse, before the remembered folder is
    // overwritten.
    if (!VUIBrowseForFolder::Browse(LoadResString(IDS_SELECT_IMAGE_FOLDER), kFolderBrowseFlags,
                                    GalleryListText::GetImportFolder(), folder, this) ||
        folder.IsEmpty())
        return;
    GalleryListText::SetImportFolder(folder);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QDir dir(folder.ToQString());
    // A break leaves just one loop, so this flag carries the stop out through the extension and
    // filter loops.
    bool full = false;
    if (const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance())
        for (const VorelGDI::ImportFilter& filter : filters->GetImportFilters()) {
            for (const QString& extension : filter.GetExtensions()) {
                // Rows come filter by filter and extension by extension, sorted by name only
                // within one: if png is listed before jpg, b.png precedes a.jpg. Hidden files are
                // taken, subfolders are not entered, and QDir ignores case in the pattern by
                // default.
                for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.") + extension},
                                                               QDir::Files | QDir::Hidden, QDir::Name)) {
                    m_pList->AddRow(CString(file.absoluteFilePath()));
                    if (!CanAddImages(true)) {
                        full = true;
                        break;
                    }
                }
                if (full)
                    break;
            }
            if (full)
                break;
        }
    // Needed even when no file matched, to take off the wait cursor.
    AfterAdding();
}

void CGalleryImportDlg::OnDelete()
{
    m_pList->DeleteMarked();
    // Deleting can bring the list back under the limit, so the add buttons may have to be enabled
    // again.
    NotifyEditor();
}

void CGalleryImportDlg::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter is dropped unless the list's in-place edit has the focus. Accepting the event also
    // keeps Qt from offering it to the parent widget.
    if (enter && QApplication::focusWidget() != static_cast<QWidget*>(m_pList->GetInPlaceEdit())) {
        event->accept();
        return;
    }
    VUIPageDlg::keyPressEvent(event);
}

bool CGalleryImportDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel would zoom the list row by row.
    if (watched == m_pZoom && event->type() == QEvent::Wheel && m_pZoom->hasFocus())
        return true;
    return VUIPageDlg::eventFilter(watched, event);
}

// Fills in how the program presents itself to TWAIN. The texts come from version placeholders, so
// they follow the program's own version data.
void CGalleryImportDlg::GetIdentity(VorelGDI::TW_IDENTITY& identity)
{
    identity.Id = 0;
    identity.Version.MajorNum = 1;
    identity.Version.MinorNum = 5;
    identity.Version.Language = 13;
    identity.Version.Country = 1;
    identity.Version.Info = Str32(ReplaceVersionPlaceholders(CString(u"%=FileVersion%")));
    identity.ProtocolMajor = 1;
    identity.ProtocolMinor = 9;
    identity.SupportedGroups = 3;
    identity.Manufacturer = Str32(ReplaceVersionPlaceholders(CString(u"%=CompanyName%")));
    identity.ProductFamily = Str32(ReplaceVersionPlaceholders(CString(u"%=ProductName%")));
    identity.ProductName = Str32(ReplaceVersionPlaceholders(CString(u"%=FileDescription%")));
}

// Turns one scanned picture into a JPEG file in the export folder and adds that file by its path,
// so from there on a scan is handled like a picked file. Each failure after the cursor is set has
// to restore it itself, as AfterAdding isn't reached.
void CGalleryImportDlg::CopyImage(const QImage& scanned, const VorelGDI::TW_IMAGEINFO& info)
{
    if (!CanAddImages(true))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (scanned.isNull()) {
        MessageBoxService::Show(IDS_INSUFFICIENT_MEMORY, MB_OK | MB_ICONWARNING, this);
        QApplication::restoreOverrideCursor();
        return;
    }
    // The scan is const, so the resolution is set on a copy; QImage shares the pixels until that
    // first change.
    QImage image = scanned;
    // QImage wants dots per metre and an inch is 0.0254 m: 300 dpi gives 11811. A resolution of 0
    // or less counts as 96, which gives 3780.
    auto dotsPerMetre = [](int dpi) { return qRound((dpi > 0 ? dpi : 96) / 0.0254); };
    image.setDotsPerMeterX(dotsPerMetre(info.XResolution));
    image.setDotsPerMeterY(dotsPerMetre(info.YResolution));
    QString folder = m_pImageSet ? m_pImageSet->GetTwainExportDir().ToQString() : QString();
    // The slash is needed because the folder and the file name are simply joined below.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    const CString name = CGalleryObject::MakeUniqueName(CString(folder), CString(u".jpg"));
    const QString path = folder + name.ToQString();
    // The order matters: save is tried only with both a name and a folder. Without the folder test
    // the picture would be written to the program's current directory.
    if (name.IsEmpty() || folder.isEmpty() || !image.save(path, "JPEG")) {
        MessageBoxService::Show(IDS_INSUFFICIENT_MEMORY, MB_OK | MB_ICONWARNING, this);
        QApplication::restoreOverrideCursor();
        return;
    }
    m_pList->AddRow(CString(path));
    AfterAdding();
}

// Serves both the menu's enabled state and the guard in OnTwainCommand, so the two can't disagree
// about a command.
bool CGalleryImportDlg::IsTwainCommandEnabled(UINT command) const
{
    switch (command) {
    case ID_TWAIN_SELECT_SOURCE:
    case ID_TWAIN_EXPORT_FOLDER:
        return true;
    case ID_TWAIN_ACQUIRE:
        // Without a source chosen the first device attached scans.
        return IsValidDriver();
    default:
        return false;
    }
}

void CGalleryImportDlg::OnTwainCommand(UINT command)
{
    if (!IsTwainCommandEnabled(command))
        return;
    if (command == ID_TWAIN_SELECT_SOURCE) {
        SelectSource();
    } else if (command == ID_TWAIN_EXPORT_FOLDER) {
        CGalleryTwainExportDlg dialog(m_pImageSet, this);
        DialogService::RunModal(dialog);
    } else if (command == ID_TWAIN_ACQUIRE && m_pImageSet) {
        const QString folder = m_pImageSet->GetTwainExportDir().ToQString();
        // CopyImage needs this folder to save into, so it is asked for before scanning. Cancelling
        // the dialog ends the command without starting a scan.
        if (folder.isEmpty() || !QDir(folder).exists()) {
            CGalleryTwainExportDlg dialog(m_pImageSet, this);
            if (DialogService::RunModal(dialog) != IDOK)
                return;
        }
        Acquire(1);
    }
}

void CGalleryImportDlg::OnAddTwain()
{
    if (!CanAddImages(true))
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("TessaryPhotoGalleryTwainPopup"));
    GalleryPopupMenu::Fill(
        menu, GalleryPopupMenu::Twain, [this](UINT command) { return IsTwainCommandEnabled(command); },
        [this](UINT command) { OnTwainCommand(command); });
    // exec returns when the menu closes, so the menu can live on the stack. The point is the
    // button's lower left corner, which puts the menu under it.
    menu.exec(m_pAddTwain->mapToGlobal(QPoint(0, m_pAddTwain->height())));
    // AfterAdding would be wrong here, as this handler sets no wait cursor; CopyImage calls it for
    // each scan it adds. The editor is told even if the menu was dismissed.
    NotifyEditor();
    if (m_pImageSet && m_pImageSet->IsEmbedded() && m_embedRequest)
        m_embedRequest();
}
