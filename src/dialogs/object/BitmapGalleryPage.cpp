#include "dialogs/object/BitmapGalleryPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/gdi/DocResource.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/FillSample.h"
#include "ui/AppFillTableBitmap.h"

namespace {
constexpr int kCellSide = 52;
const CRect kThumbnailBox(0, 0, 72000, 72000);
} // namespace

BitmapGalleryPage::BitmapGalleryPage(DornelDoc* document, UINT pageId, UINT categoryId, QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_pCategory(new QComboBox(this)),
      m_pSwatch(new QListWidget(this))
{
    setObjectName(QString::number(pageId));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("Bitmap"), this);
    m_pColumn = new QVBoxLayout(group);
    m_pCategory->setObjectName(QString::number(categoryId));
    auto* label = new QLabel(QStringLiteral("&Category:"), group);
    label->setBuddy(m_pCategory);
    m_pColumn->addWidget(label);
    m_pColumn->addWidget(m_pCategory);
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    m_pSwatch->setViewMode(QListView::IconMode);
    m_pSwatch->setIconSize(QSize(kCellSide, kCellSide));
    m_pSwatch->setGridSize(QSize(kCellSide + 4, kCellSide + 4));
    m_pSwatch->setMovement(QListView::Static);
    m_pSwatch->setResizeMode(QListView::Adjust);
    m_pSwatch->setMinimumHeight(2 * (kCellSide + 4) + 8);
    m_pColumn->addWidget(m_pSwatch);
    outer->addWidget(group);

    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    for (int category = 0; category < gallery.GetCategoryCount(); ++category)
        m_pCategory->addItem(gallery.GetCategoryName(category).ToQString());
    connect(m_pCategory, QOverload<int>::of(&QComboBox::activated), this,
            [this](int category) { SelectCategory(category); });
    connect(m_pSwatch, &QListWidget::currentRowChanged, this, [this](int row) { m_nSelected = row; });
    SelectCategory(0);
}

BitmapGalleryPage::~BitmapGalleryPage() = default;

void BitmapGalleryPage::SelectCategory(int category)
{
    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    if (category < 0 || category >= gallery.GetCategoryCount())
        return;
    m_nCategory = category;
    gallery.LoadFolder(gallery.GetCategoryName(category), true);
    const QSignalBlocker quiet(m_pCategory);
    m_pCategory->setCurrentIndex(category);
    ShowEntries();
}

void BitmapGalleryPage::ShowEntries()
{
    const QSignalBlocker quiet(m_pSwatch);
    m_pSwatch->clear();
    m_nSelected = -1;
    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    for (int entry = 0; entry < gallery.GetCount(); ++entry) {
        auto* item = new QListWidgetItem(m_pSwatch);
        if (const VorelGDI::CFill* fill = gallery.GetFill(entry))
            item->setIcon(QIcon(
                QPixmap::fromImage(RenderFillSample(*fill, QSize(kCellSide, kCellSide), kThumbnailBox))));
    }
}

void BitmapGalleryPage::SelectEntry(int index)
{
    m_pSwatch->setCurrentRow(index);
    m_nSelected = index >= 0 && index < m_pSwatch->count() ? index : -1;
}

void BitmapGalleryPage::FindEntry(const VorelGDI::DocResource* resource)
{
    if (!resource)
        return;
    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    const CString fileName = resource->GetFileName();
    for (int category = 0; category < gallery.GetCategoryCount(); ++category) {
        SelectCategory(category);
        if (const int found = gallery.FindBySourceName(fileName); found >= 0) {
            SelectEntry(found);
            return;
        }
    }
    SelectCategory(0);
}

VorelGDI::CFill* BitmapGalleryPage::CloneSelected() const
{
    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    const VorelGDI::CFill* entry = m_nSelected >= 0 ? gallery.GetFill(m_nSelected) : nullptr;
    return entry ? entry->Clone() : nullptr;
}
