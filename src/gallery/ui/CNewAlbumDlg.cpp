/*
 * Edits an album's name and pictures in a dialog, always on a working album and not on the one
 * being managed. Adding, removing and changing placement alter the list rows and the working album
 * together, and a row finds its picture again by the path rebuilt from its cells. OK either adds
 * the working album to the collection or carries the differences over to the managed album; Cancel
 * deletes it. Until one of these happens the destructor counts the working album as its own to
 * delete.
 */
#include "gallery/ui/CNewAlbumDlg.h"

#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/ui/FolderPictureFiles.h"
#include "gallery/ui/PictureFileChooser.h"
#include "model/resources/IAlbumImage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"

namespace {

constexpr UINT IDS_NEW_ALBUM = 3746;
constexpr UINT IDS_MANAGE_ALBUM = 3703;
constexpr UINT IDS_ALL_ALBUMS = 3732;
constexpr UINT IDS_UNTITLED = 4638;
constexpr UINT IDS_PATH = 1107;
constexpr UINT IDS_FILENAME = 1103;
constexpr UINT IDS_PLACEMENT = 1108;
// These two texts are also data: OnCellClicked compares a row's cell with the link text to preset
// the combo, so they must differ in each language.
constexpr UINT IDS_EMBED = 1102;
constexpr UINT IDS_LINK = 1104;
constexpr UINT IDS_ADD_IMAGE = 3729;
constexpr UINT IDS_ADD_FOLDER = 3728;
constexpr UINT IDS_REMOVE_IMAGE = 3744;

QString Text(UINT id)
{
    return LoadResString(id).ToQString();
}

} // namespace

// A null album means a new one is made; otherwise the given album is managed through a copy. The
// placement combo is a child of the list's viewport, so the cell coordinates used in OnCellClicked
// fit it without conversion.
CNewAlbumDlg::CNewAlbumDlg(IAlbum* album, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pManaged(album), m_bDefaultName(album == nullptr), m_bManaging(album != nullptr),
      m_pName(new QLineEdit(this)), m_pList(new QTreeWidget(this)), m_pPlacement(new QComboBox(m_pList->viewport())),
      m_pAdd(new QPushButton(this)), m_pAddFolder(new QPushButton(this)), m_pRemove(new QPushButton(this))
{
    AlbumCollection& albums = AlbumCollection::Instance();
    if (album) {
        m_pWorking = albums.CreateCopy(album);
    } else {
        m_pWorking = albums.CreateAlbum();
        m_pWorking->SetName(DefaultName());
    }
    setWindowTitle(Text(m_bManaging ? IDS_MANAGE_ALBUM : IDS_NEW_ALBUM));
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pPlacement->setObjectName(QString::number(IDC_PLACEMENT));
    m_pAdd->setObjectName(QString::number(IDC_ADD_IMAGES));
    m_pRemove->setObjectName(QString::number(IDC_REMOVE));
    m_pAdd->setText(Text(IDS_ADD_IMAGE));
    m_pAddFolder->setObjectName(QString::number(IDC_ADD_FOLDER));
    m_pAddFolder->setText(Text(IDS_ADD_FOLDER));
    m_pRemove->setText(Text(IDS_REMOVE_IMAGE));
    m_pPlacement->hide();
    // The order matters: OnPlacementChosen reads index 0 as embed, and OnCellClicked presets 1 for
    // link.
    m_pPlacement->addItems({Text(IDS_EMBED), Text(IDS_LINK)});

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Album Name:"), this), 0, 0);
    layout->addWidget(m_pName, 0, 1);
    layout->addWidget(m_pList, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pAddFolder);
    buttons->addWidget(m_pRemove);
    buttons->addStretch();
    layout->addLayout(buttons, 1, 2);
    layout->addWidget(MakeOkCancelButtons(*this, &m_pOk), 2, 0, 1, 3);

    // Only the user's own edits end the default name: a new album filled
    // from a folder still takes the folder's name.
    connect(m_pName, &QLineEdit::textEdited, this, [this] { m_bDefaultName = false; });
    connect(m_pName, &QLineEdit::textChanged, this, [this] { UpdateCommandStates(); });
    connect(m_pAddFolder, &QPushButton::clicked, this, [this] { OnAddFolder(); });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAddImages(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
    connect(m_pList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row, int column) {
        OnCellClicked(row, column);
    });
    // The combo floats over one row's cell, so it is hidden when the selection changes, or it
    // could stay open over a row no longer being edited.
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] {
        m_pPlacement->hide();
        UpdateCommandStates();
    });
    connect(m_pPlacement, &QComboBox::activated, this, [this](int index) { OnPlacementChosen(index); });
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, [this](int column) { OnColumnClicked(column); });
}

CNewAlbumDlg::~CNewAlbumDlg()
{
    // Closed without OK or Cancel: the working album goes too.
    if (m_pWorking && !m_pResult)
        AlbumCollection::Instance().DeleteAlbum(m_pWorking);
}

// Counts up from 1 until the collection has no album of that name: with 1 and 2 taken, the base
// text followed by 3 is returned.
CString CNewAlbumDlg::DefaultName()
{
    const QString base = Text(IDS_UNTITLED);
    for (int n = 1;; ++n) {
        const CString name(QStringLiteral("%1%2").arg(base).arg(n));
        if (!AlbumCollection::Instance().FindByName(name))
            return name;
    }
}

// Null until OK has succeeded, and still null after Cancel.
IAlbum* CNewAlbumDlg::GetAlbum() const
{
    return m_pResult;
}

IAlbum* CNewAlbumDlg::GetWorkingAlbum() const
{
    return m_pWorking;
}

// Changes the working album without adding rows; OnInitDialog makes the rows, so this has to be
// called before the dialog is initialized.
void CNewAlbumDlg::AddImagesFrom(IAlbum& album)
{
    m_pWorking->AddImages(&album);
}

BOOL CNewAlbumDlg::OnInitDialog()
{
    m_pName->setText(m_pWorking->GetName().ToQString());
    m_pList->setColumnCount(3);
    m_pList->setHeaderLabels({Text(IDS_PATH), Text(IDS_FILENAME), Text(IDS_PLACEMENT)});
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->header()->setSortIndicatorShown(true);
    m_pList->header()->setSectionsClickable(true);
    for (unsigned i = 0; i < m_pWorking->GetImageCount(); ++i) {
        IAlbumImage* image = m_pWorking->GetImage(i);
        const QFileInfo file(image->GetPath().ToQString());
        new QTreeWidgetItem(m_pList, {file.path() + u'/', file.fileName(),
                                      Text((image->GetFlags() & IAlbumImage::Embed) ? IDS_EMBED : IDS_LINK)});
    }
    Sort();
    UpdateCommandStates();
    return TRUE;
}

// Joins the folder and file name cells back into the path that serves as the key into the working
// album, as "/pics/" and "a.png" give "/pics/a.png". Changing what these two columns show would
// break removal and placement changes.
CString CNewAlbumDlg::RowPath(const QTreeWidgetItem* row) const
{
    QString folder = row->text(PathColumn);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return CString(folder + row->text(FileNameColumn));
}

void CNewAlbumDlg::AddPictureRow(const CString& path, bool at96Dpi, bool embed)
{
    const QFileInfo file(path.ToQString());
    new QTreeWidgetItem(m_pList, {file.path() + u'/', file.fileName(), Text(embed ? IDS_EMBED : IDS_LINK)});
    m_pWorking->AddImage(path, (at96Dpi ? IAlbumImage::PlaceAt96Dpi : 0u) | (embed ? IAlbumImage::Embed : 0u));
    Sort();
}

void CNewAlbumDlg::OnAddImages()
{
    // One set of flags comes back for the whole choice, so each file chosen together gets the same
    // resolution and placement.
    const PictureFileChooser::Chosen chosen = PictureFileChooser::Choose(FolderPictureFiles::GetAddFolder());
    for (const CString& path : chosen.paths)
        AddPictureRow(path, (chosen.flags & IAlbumImage::PlaceAt96Dpi) != 0, (chosen.flags & IAlbumImage::Embed) != 0);
    // The folder of the last chosen file becomes the next starting folder; an empty choice leaves
    // the remembered one alone.
    if (!chosen.paths.empty())
        FolderPictureFiles::SetAddFolder(CString(QFileInfo(chosen.paths.back().ToQString()).absolutePath()));
    UpdateCommandStates();
}

void CNewAlbumDlg::OnAddFolder()
{
    CString folder;
    if (!FolderPictureFiles::BrowseAddFolder(this, folder))
        return;
    if (m_bDefaultName) {
        // Cleaning the path drops a trailing slash, without which fileName() would be empty. If
        // "Holiday" is taken, "Holiday1" is tried, then "Holiday2".
        const QString base = QFileInfo(QDir::cleanPath(folder.ToQString())).fileName();
        CString name(base);
        for (int n = 1; AlbumCollection::Instance().FindByName(name); ++n)
            name = CString(QStringLiteral("%1%2").arg(base).arg(n));
        m_pName->setText(name.ToQString());
        // setText does not emit textEdited, so the flag is cleared by hand; a second folder then
        // leaves the name alone.
        m_bDefaultName = false;
    }
    for (const QString& path : FolderPictureFiles::List(folder.ToQString()))
        AddPictureRow(CString(path), false, (FolderPictureFiles::SuggestedFlags(path) & IAlbumImage::Embed) != 0);
    UpdateCommandStates();
}

void CNewAlbumDlg::OnRemove()
{
    // The selected rows are gathered first, since deleting while walking by index would shift the
    // rows that follow.
    std::vector<QTreeWidgetItem*> rows;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        if (m_pList->topLevelItem(i)->isSelected())
            rows.push_back(m_pList->topLevelItem(i));
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // The path must be read before the row is deleted, because it comes from the row's own
        // cells.
        const CString path = RowPath(*it);
        delete *it;
        m_pWorking->RemoveImage(path);
    }
    UpdateCommandStates();
}

void CNewAlbumDlg::OnCellClicked(QTreeWidgetItem* row, int column)
{
    m_pPlacement->hide();
    UpdateCommandStates();
    if (!row || column != PlacementColumn)
        return;
    m_pEditedRow = row;
    m_pPlacement->setCurrentIndex(row->text(PlacementColumn) == Text(IDS_LINK) ? 1 : 0);
    const QRect cell = m_pList->visualItemRect(row);
    const int left = m_pList->header()->sectionViewportPosition(PlacementColumn);
    m_pPlacement->setGeometry(left, cell.top(), m_pList->header()->sectionSize(PlacementColumn), cell.height());
    m_pPlacement->show();
    m_pPlacement->setFocus();
}

// Only the embed bit changes, so the 96 dpi flag survives. The change stays in the working album
// until OK.
void CNewAlbumDlg::OnPlacementChosen(int index)
{
    QTreeWidgetItem* row = m_pEditedRow;
    m_pPlacement->hide();
    IAlbumImage* image = row ? m_pWorking->FindImage(RowPath(row)) : nullptr;
    if (!image)
        return;
    const bool embed = index == 0;
    image->SetFlags(embed ? (image->GetFlags() | IAlbumImage::Embed) : (image->GetFlags() & ~unsigned(IAlbumImage::Embed)));
    row->setText(PlacementColumn, Text(embed ? IDS_EMBED : IDS_LINK));
}

// A click on the current sort column flips the direction; another column takes over with the
// direction unchanged.
void CNewAlbumDlg::OnColumnClicked(int column)
{
    if (column == m_nSortColumn)
        m_bDescending = !m_bDescending;
    else
        m_nSortColumn = column;
    Sort();
}

// Takes all rows out and puts them back in order, ignoring case. The sort is stable, so rows with
// equal text keep their previous order: sorting by file name and then by placement leaves each
// placement group ordered by name.
void CNewAlbumDlg::Sort()
{
    std::vector<QTreeWidgetItem*> rows;
    while (m_pList->topLevelItemCount() > 0)
        rows.push_back(m_pList->takeTopLevelItem(0));
    std::stable_sort(rows.begin(), rows.end(), [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        const int order = a->text(m_nSortColumn).compare(b->text(m_nSortColumn), Qt::CaseInsensitive);
        return m_bDescending ? order > 0 : order < 0;
    });
    for (QTreeWidgetItem* row : rows)
        m_pList->addTopLevelItem(row);
    m_pList->header()->setSortIndicator(m_nSortColumn, m_bDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool CNewAlbumDlg::IsNameAccepted() const
{
    const CString name(m_pName->text());
    if (name.IsEmpty() || name == LoadResString(IDS_ALL_ALBUMS))
        return false;
    // The managed album's own name has to pass before the lookup, which would find that very album
    // and refuse an unchanged name.
    if (m_pManaged && name == m_pManaged->GetName())
        return true;
    return AlbumCollection::Instance().FindByName(name) == nullptr;
}

void CNewAlbumDlg::UpdateCommandStates()
{
    if (m_pOk)
        m_pOk->setEnabled(IsNameAccepted());
    m_pRemove->setEnabled(!m_pList->selectedItems().isEmpty());
}

void CNewAlbumDlg::OnOK()
{
    // The name is tested again because OnOK need not be reached through the button that
    // UpdateCommandStates disables.
    if (!IsNameAccepted())
        return;
    AlbumCollection& albums = AlbumCollection::Instance();
    const CString name(m_pName->text());
    m_pWorking->SetName(name);
    if (!m_bManaging) {
        albums.Add(m_pWorking);
        // Setting the result also tells the destructor to leave this album alone, now that the
        // collection has it.
        m_pResult = m_pWorking;
        EndDialog(IDOK);
        return;
    }
    if (m_pManaged->GetName().CompareNoCase(name) != 0)
        m_pManaged->SetName(name);
    // The managed album is brought in line picture by picture instead of being replaced, so
    // pointers to it stay good. With a and b in it and b and c in the working album, b takes the
    // edited flags, a is removed and c is added.
    std::vector<CString> gone;
    for (unsigned i = 0; i < m_pManaged->GetImageCount(); ++i) {
        IAlbumImage* image = m_pManaged->GetImage(i);
        if (IAlbumImage* kept = m_pWorking->FindImage(image->GetPath()))
            image->SetFlags(kept->GetFlags());
        else
            gone.push_back(image->GetPath());
    }
    // Removal waits until the loop above is done, as it would shift the indexes being walked.
    for (const CString& path : gone)
        m_pManaged->RemoveImage(path);
    for (unsigned i = 0; i < m_pWorking->GetImageCount(); ++i) {
        IAlbumImage* image = m_pWorking->GetImage(i);
        if (!m_pManaged->FindImage(image->GetPath()))
            m_pManaged->AddImage(image->GetStoredName(), image->GetFlags());
    }
    albums.DeleteAlbum(m_pWorking);
    // Cleared so that the destructor does not delete the album a second time.
    m_pWorking = nullptr;
    m_pResult = m_pManaged;
    EndDialog(IDOK);
}

// The managed album was never touched, so dropping the working one undoes every edit.
void CNewAlbumDlg::OnCancel()
{
    AlbumCollection::Instance().DeleteAlbum(m_pWorking);
    m_pWorking = nullptr;
    EndDialog(IDCANCEL);
}
