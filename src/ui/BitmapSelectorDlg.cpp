/*
 * Shows the sub-folders of a library folder as categories and their pictures as thumbnails, and
 * turns the pick into a bitmap on OK. The category list is read when the dialog opens, and the
 * picture list is rebuilt for each category. A selection is a row that indexes both the list
 * widget and the list of paths, so the two must stay in step. The derived dialogs supply the
 * library root, and one of them its own way of loading.
 */
#include "ui/BitmapSelectorDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QImageReader>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

enum : UINT
{
    IDS_CAPTION = 52210,
    IDS_CATEGORY = 52211,
    IDS_OK = 52042,
    IDS_CANCEL = 52043,
};

// Side in pixels of the square that a thumbnail is fitted into.
constexpr int kThumbnail = 52;

// While one of these is empty, its dialog uses the default folder beside the program.
QString g_bitmapRoot;
QString g_reflectionRoot;

// Library folders lie beside the program's own folder.
QString BesideProgram(const QString& relative)
{
    QDir parent(QCoreApplication::applicationDirPath());
    parent.cdUp();
    return QDir::cleanPath(parent.filePath(relative));
}

// Builds patterns such as "*.png" from the formats the Qt image plugins can read, so the list
// shows only those file types.
QStringList PictureFilter()
{
    QStringList filter;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filter << QStringLiteral("*.") + QString::fromLatin1(format);
    return filter;
}

// The picture, or a null image when it cannot be read or is too large.
QImage ReadPicture(const QString& path)
{
    // The size is asked for before the pixels are decoded, so a picture over the limits costs no
    // large allocation. A format that reports no size passes this test and is read anyway. The
    // product is taken in 64 bits because two int sides could overflow.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > VorelGDI::CLtBitmap::MaxSide || size.height() > VorelGDI::CLtBitmap::MaxSide ||
                           qint64(size.width()) * size.height() > VorelGDI::CLtBitmap::MaxPixels))
        return QImage();
    return reader.read();
}

} // namespace

// Only builds the widgets and connects them; the categories are read in OnInitDialog.
BitmapSelectorBaseDlg::BitmapSelectorBaseDlg(DornelDoc* document, const QString& libraryRoot, QWidget* parent)
    : VCResourceDialog(20015, parent), m_pDocument(document), m_root(libraryRoot)
{
    setWindowTitle(LoadResString(IDS_CAPTION).ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pCategoryList = new QComboBox(this);
    m_pCategoryList->setObjectName(QStringLiteral("category"));
    form->addRow(LoadResString(IDS_CATEGORY).ToQString(), m_pCategoryList);
    layout->addLayout(form);
    m_pPictureList = new QListWidget(this);
    m_pPictureList->setObjectName(QStringLiteral("pictures"));
    m_pPictureList->setViewMode(QListView::IconMode);
    m_pPictureList->setIconSize(QSize(kThumbnail, kThumbnail));
    m_pPictureList->setResizeMode(QListView::Adjust);
    layout->addWidget(m_pPictureList, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LoadResString(IDS_OK).ToQString(), QDialogButtonBox::AcceptRole);
    buttons->addButton(LoadResString(IDS_CANCEL).ToQString(), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    // activated fires on the user's choice only, so setting the index from SetCategory does not
    // call back into it.
    connect(m_pCategoryList, &QComboBox::activated, this, &BitmapSelectorBaseDlg::SetCategory);
    // Keeps the stored selection equal to the list's current row, with -1 for none.
    connect(m_pPictureList, &QListWidget::currentRowChanged, this, [this](int row) { m_nSelection = row; });
}

BitmapSelectorBaseDlg::~BitmapSelectorBaseDlg() = default;

Kernel::CPtr<VorelGDI::CLtBitmap> BitmapSelectorBaseDlg::GetChosenBitmap() const
{
    return m_pChosen;
}

// Starts at the first category. With no sub-folders the combo box gets -1 and FillPictures leaves
// the list empty.
BOOL BitmapSelectorBaseDlg::OnInitDialog()
{
    m_categories = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    m_pCategoryList->clear();
    m_pCategoryList->addItems(m_categories);
    m_nCategory = 0;
    m_pCategoryList->setCurrentIndex(m_categories.isEmpty() ? -1 : 0);
    FillPictures();
    return TRUE;
}

void BitmapSelectorBaseDlg::SetCategory(int index)
{
    // Another category clears the pick.
    m_nSelection = -1;
    m_nCategory = index;
    // Brings the combo box into line when the call came from code and not from the box.
    if (m_pCategoryList->currentIndex() != index)
        m_pCategoryList->setCurrentIndex(index);
    FillPictures();
}

// An index out of range clears the selection. The value is read back from the list, so the member
// and the widget agree.
void BitmapSelectorBaseDlg::SetSelection(int index)
{
    m_pPictureList->setCurrentRow(index >= 0 && index < m_pictures.size() ? index : -1);
    m_nSelection = m_pPictureList->currentRow();
}

void BitmapSelectorBaseDlg::FillPictures()
{
    // Clearing and filling the list would otherwise send row changes that overwrite m_nSelection,
    // which is still needed at the end.
    const QSignalBlocker block(m_pPictureList);
    m_pPictureList->clear();
    m_pictures.clear();
    if (m_nCategory < 0 || m_nCategory >= m_categories.size())
        return;
    const QDir folder(QDir(m_root).filePath(m_categories[m_nCategory]));
    for (const QString& name : folder.entryList(PictureFilter(), QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        QImageReader reader(path);
        // Must be set before read, which then delivers the small image. A picture of 1040 by 520
        // becomes 52 by 26.
        reader.setScaledSize(reader.size().scaled(kThumbnail, kThumbnail, Qt::KeepAspectRatio));
        const QImage thumbnail = reader.read();
        // An unreadable picture is listed too, with an empty icon, so that rows and paths keep the
        // same index.
        m_pictures << path;
        m_pPictureList->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail)), QFileInfo(name).baseName()));
    }
    // Restores the selection that the rebuild lost; -1 selects nothing.
    m_pPictureList->setCurrentRow(m_nSelection);
}

void BitmapSelectorBaseDlg::OnOK()
{
    // Cleared first, so a second OK without a usable pick cannot return the earlier bitmap.
    m_pChosen = nullptr;
    // The full-size picture is read only here, through the virtual LoadPicture.
    if (m_nSelection >= 0 && m_nSelection < m_pictures.size())
        m_pChosen = LoadPicture(m_pictures[m_nSelection]);
    VCResourceDialog::OnOK();
}

Kernel::CPtr<VorelGDI::CLtBitmap> BitmapSelectorBaseDlg::LoadPicture(const QString& path) const
{
    const QImage image = ReadPicture(path);
    if (image.isNull())
        return nullptr;
    // Bitmap effects take the picture without its transparency.
    return Kernel::CPtr<VorelGDI::CLtBitmap>(new VorelGDI::CLtBitmap(image.convertToFormat(QImage::Format_RGB32)));
}

// The root is read once, at construction; a later SetLibraryRoot affects only dialogs opened after
// it.
BitmapSelectorDlg::BitmapSelectorDlg(DornelDoc* document, QWidget* parent)
    : BitmapSelectorBaseDlg(document, GetLibraryRoot(), parent)
{
}

QString BitmapSelectorDlg::GetLibraryRoot()
{
    return g_bitmapRoot.isEmpty() ? BesideProgram(QStringLiteral("Fills/Bitmap/Originals")) : g_bitmapRoot;
}

// An empty folder brings back the default.
void BitmapSelectorDlg::SetLibraryRoot(const QString& folder)
{
    g_bitmapRoot = folder;
}

ReflectionMapSelectorDlg::ReflectionMapSelectorDlg(DornelDoc* document, QWidget* parent)
    : BitmapSelectorBaseDlg(document, GetLibraryRoot(), parent)
{
}

QString ReflectionMapSelectorDlg::GetLibraryRoot()
{
    return g_reflectionRoot.isEmpty() ? BesideProgram(QStringLiteral("Fills/ReflectionMaps/Originals"))
                                      : g_reflectionRoot;
}

void ReflectionMapSelectorDlg::SetLibraryRoot(const QString& folder)
{
    g_reflectionRoot = folder;
}

// Replaces the base conversion: the bitmap keeps a 32-bit format with an alpha channel, and the
// alpha is then set to 255, fully opaque, in every pixel.
Kernel::CPtr<VorelGDI::CLtBitmap> ReflectionMapSelectorDlg::LoadPicture(const QString& path) const
{
    const QImage image = ReadPicture(path);
    if (image.isNull())
        return nullptr;
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(image.convertToFormat(QImage::Format_ARGB32)));
    bitmap->SetAlphaToValue(255);
    return bitmap;
}
