#include "gallery/ui/CMediaBar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

#include "gallery/albums/AlbumCollection.h"
#include "gallery/ui/CNewAlbumDlg.h"
#include "gallery/ui/MediaBarGrid.h"
#include "gallery/ui/PictureFileChooser.h"
#include "model/resources/IAlbum.h"
#include "model/resources/IAlbumImage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/VUISpotlightBox.h"

IMPLEMENT_DYNCREATE(CMediaBar, DNDockDialogBase)

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 4;
constexpr int kButton = 20;
constexpr UINT IDS_SORT_BY = 3740;
constexpr UINT IDS_ADD_IMAGE = 3729;
constexpr UINT IDS_REMOVE_IMAGE = 3744;
constexpr UINT IDS_NEW_ALBUM = 3746;
constexpr UINT IDS_MANAGE = 3745;
const char16_t kSettings[] = u"Settings";
const char16_t kCurrentAlbum[] = u"CurrentAlbum";

} // namespace

CMediaBar::CMediaBar()
    : DNDockDialogBase(IDD), m_pCollection(&AlbumCollection::Instance()), m_pSearch(new VUISpotlightBox(this)),
      m_pCombo(new QComboBox(this)), m_pGrid(new MediaBarGrid(this)), m_pSort(new QPushButton(this)),
      m_pAddImage(new QPushButton(this)), m_pRemoveImage(new QPushButton(this)), m_pNewAlbum(new QPushButton(this)),
      m_pManage(new QPushButton(this)), m_pSortMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("CMediaBar"));
    m_pSort->setText(LoadResString(IDS_SORT_BY).ToQString());
    m_pAddImage->setText(QStringLiteral("+"));
    m_pAddImage->setToolTip(LoadResString(IDS_ADD_IMAGE).ToQString());
    m_pRemoveImage->setText(QStringLiteral("\u2212"));
    m_pRemoveImage->setToolTip(LoadResString(IDS_REMOVE_IMAGE).ToQString());
    m_pSearch->SetListener(this);
    // The road finds the controls by their numbers.
    m_pCombo->setObjectName(QString::number(IDC_ALBUM_COMBO));
    m_pSearch->setObjectName(QString::number(IDC_SEARCH));
    m_pGrid->setObjectName(QString::number(IDC_GRID));
    // The strip's cells cover the grid: the road finds it by its drawn part.
    m_pGrid->viewport()->setObjectName(QString::number(IDC_GRID));
    m_pSort->setObjectName(QString::number(IDC_SORT));
    m_pAddImage->setObjectName(QString::number(IDC_ADD_IMAGE));
    m_pRemoveImage->setObjectName(QString::number(IDC_REMOVE_IMAGE));
    m_pNewAlbum->setObjectName(QString::number(IDC_NEW_ALBUM));
    m_pManage->setObjectName(QString::number(IDC_MANAGE));
    m_pNewAlbum->setText(LoadResString(IDS_NEW_ALBUM).ToQString());
    m_pManage->setText(LoadResString(IDS_MANAGE).ToQString());
    for (const auto& [command, text] : {std::pair{ID_SORT_FILENAME, "Filename"}, std::pair{ID_SORT_RATING, "Rating"},
                                        std::pair{ID_SORT_DATE, "Date Taken"}}) {
        QAction* action = m_pSortMenu->addAction(QString::fromLatin1(text));
        const UINT id = command;
        connect(action, &QAction::triggered, this, [this, id] { OnSort(id); });
    }
    connect(m_pSort, &QPushButton::clicked, this,
            [this] { m_pSortMenu->popup(m_pSort->mapToGlobal(m_pSort->rect().bottomLeft())); });
    connect(m_pAddImage, &QPushButton::clicked, this, [this] { OnAddImages(); });
    connect(m_pRemoveImage, &QPushButton::clicked, this, [this] { OnRemoveImages(); });
    connect(m_pNewAlbum, &QPushButton::clicked, this, [this] { OnCreateAlbum(); });
    connect(m_pManage, &QPushButton::clicked, this, [this] { OnManageAlbum(); });
    connect(m_pCombo, &QComboBox::activated, this, [this] { OnAlbumChosen(); });
    m_pGrid->SetNotifyHandler([this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify&) {
        UpdatePanelState();
        return 0L;
    });
    FillAlbumCombo();
    CString stored;
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0))
        stored = registry->GetString(CString(kSettings), CString(kCurrentAlbum));
    if (!stored.IsEmpty() && (m_pCollection->FindByName(stored) || stored == LoadResString(IDS_ALL_ALBUMS)))
        SelectAlbumByName(stored);
    else if (IAlbum* first = m_pCollection->GetAt(0))
        SelectAlbumByName(first->GetName());
    RepositionControls();
}

CMediaBar::~CMediaBar()
{
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0))
        registry->Set(CString(kSettings), CString(kCurrentAlbum), CString(m_pCombo->currentText()));
}

void CMediaBar::RepositionControls()
{
    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int sortWidth = std::max(m_pSort->sizeHint().width(), 40);
    m_pSort->setGeometry(inner.left(), inner.top(), sortWidth, kButton);
    int x = inner.left() + sortWidth + kGap;
    for (QPushButton* button : {m_pAddImage, m_pRemoveImage}) {
        button->setGeometry(x, inner.top(), kButton, kButton);
        x += kButton + kGap;
    }
    const int rest = std::max(0, inner.right() + 1 - x);
    const int search = int(rest * 0.6);
    m_pSearch->setGeometry(x, inner.top(), search, kButton);
    m_pCombo->setGeometry(x + search + kGap, inner.top(), std::max(0, rest - search - kGap), kButton);
    const int albumWidth = std::max(m_pNewAlbum->sizeHint().width(), 57);
    const int albumLeft = inner.right() + 1 - albumWidth;
    m_pNewAlbum->setGeometry(albumLeft, inner.top() + kButton + kGap, albumWidth, 25);
    m_pManage->setGeometry(albumLeft, inner.top() + kButton + 25 + 2 * kGap, albumWidth, 25);
    m_pGrid->setGeometry(inner.left(), inner.top() + kButton + kGap, std::max(0, albumLeft - kGap - inner.left()),
                         std::max(0, inner.height() - kButton - kGap));
}

void CMediaBar::FillAlbumCombo()
{
    m_pCombo->clear();
    QStringList names;
    for (unsigned i = 0; i < m_pCollection->GetCount(); ++i)
        names.push_back(m_pCollection->GetAt(i)->GetName().ToQString());
    names.push_back(LoadResString(IDS_ALL_ALBUMS).ToQString());
    // A sorted list, as the album names come.
    names.sort(Qt::CaseInsensitive);
    m_pCombo->addItems(names);
}

IAlbum* CMediaBar::GetCurrentAlbum() const
{
    const CString text(m_pCombo->currentText());
    if (text == LoadResString(IDS_ALL_ALBUMS))
        return nullptr;
    return m_pCollection->FindByName(text);
}

void CMediaBar::SelectAlbumByName(const CString& name)
{
    const int index = m_pCombo->findText(name.ToQString(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    m_pCombo->setCurrentIndex(index);
    m_pGrid->SetAlbum(GetCurrentAlbum());
    UpdatePanelState();
}

void CMediaBar::OnAlbumChosen()
{
    m_pGrid->SetAlbum(GetCurrentAlbum());
    UpdatePanelState();
}

void CMediaBar::UpdatePanelState()
{
    IAlbum* album = GetCurrentAlbum();
    bool anyPicture = false;
    if (album) {
        anyPicture = album->GetImageCount() > 0;
    } else {
        for (unsigned i = 0; i < m_pCollection->GetCount() && !anyPicture; ++i)
            anyPicture = m_pCollection->GetAt(i)->GetImageCount() > 0;
    }
    m_pSort->setEnabled(anyPicture);
    m_pAddImage->setEnabled(album != nullptr);
    m_pRemoveImage->setEnabled(album != nullptr && m_pGrid->GetSelectedCount() > 0);
    m_pManage->setEnabled(album != nullptr && album != m_pCollection->GetTemporaryAlbum());
}

void CMediaBar::OnSpotlightChanged(VUISpotlightBox* box)
{
    m_pGrid->SetFilterText(box->GetText());
    UpdatePanelState();
}

void CMediaBar::OnAddImages()
{
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    const std::vector<CString> chosen = PictureFileChooser::Choose();
    if (chosen.empty())
        return;
    for (const CString& path : chosen)
        album->AddImage(path, IAlbumImage::Embed);
    m_pGrid->Refill();
    UpdatePanelState();
}

void CMediaBar::OnRemoveImages()
{
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    std::vector<CString> paths;
    for (int index : m_pGrid->GetSelectedItems())
        if (IAlbumImage* image = m_pGrid->GetCellImage(index))
            paths.push_back(image->GetPath());
    for (const CString& path : paths)
        album->RemoveImage(path);
    m_pGrid->Refill();
    UpdatePanelState();
}

void CMediaBar::OnSort(UINT command)
{
    m_nSortCommand = command;
    m_pGrid->SortCells(command == ID_SORT_RATING ? MediaBarGrid::ByRating
                       : command == ID_SORT_DATE ? MediaBarGrid::ByDateTaken
                                                 : MediaBarGrid::ByFileName);
}

void CMediaBar::OnHint(int, CObject*)
{
    // Many hints come in one change: the marks are looked at once.
    QCoreApplication::removePostedEvents(this, QEvent::User + WM_REFRESH_USED);
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + WM_REFRESH_USED)));
}

bool CMediaBar::event(QEvent* event)
{
    if (event->type() == QEvent::Type(QEvent::User + WM_REFRESH_USED)) {
        m_pGrid->UpdateUsedFlags(GetDocument());
        UpdatePanelState();
        return true;
    }
    return DNDockDialogBase::event(event);
}

void CMediaBar::OnCreateAlbum()
{
    CNewAlbumDlg dialog(nullptr, this);
    ShowAlbumOf(dialog);
}

void CMediaBar::OnManageAlbum()
{
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    CNewAlbumDlg dialog(album, this);
    ShowAlbumOf(dialog);
}

void CMediaBar::ShowAlbumOf(CNewAlbumDlg& dialog)
{
    if (dialog.DoModal() != IDOK || !dialog.GetAlbum())
        return;
    const CString name = dialog.GetAlbum()->GetName();
    FillAlbumCombo();
    SelectAlbumByName(name);
}
