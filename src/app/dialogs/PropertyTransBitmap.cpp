/*
 * Offers the shared bitmap gallery's pictures by category and returns a copy of the chosen one as
 * the transparency's source. Choosing a category loads it into the gallery and rebuilds the list
 * from it, one row per gallery entry, so m_nSelected is both the row and the gallery index. That
 * index is valid only while the same category stays loaded; another user of the gallery that loads
 * a different folder changes what it refers to. The negative switch is kept apart from the picture
 * and must be fetched with GetNegative.
 */
#include "app/dialogs/PropertyTransBitmap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/swatches/FillSample.h"
#include "ui/AppFillTableBitmap.h"

namespace {
// Side of a thumbnail in pixels; the grid adds 4, giving cells of 56, and the minimum height of 2
// * 56 + 8 = 120 leaves room for two rows.
constexpr int kCellSide = 52;
const CRect kThumbnailBox(0, 0, 72000, 72000);
} // namespace

PropertyTransBitmap::PropertyTransBitmap(DornelDoc* document, QWidget* parent)
    : QWidget(parent),
      m_pDocument(document),
      m_pCategory(new QComboBox(this)),
      m_pSwatch(new QListWidget(this)),
      m_pNegative(new QCheckBox(QStringLiteral("&Negative"), this))
{
    setObjectName(QString::number(IDD));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("Bitmap"), this);
    auto* column = new QVBoxLayout(group);
    m_pCategory->setObjectName(QString::number(IDC_CATEGORY));
    auto* label = new QLabel(QStringLiteral("&Category:"), group);
    label->setBuddy(m_pCategory);
    column->addWidget(label);
    column->addWidget(m_pCategory);
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    m_pSwatch->setViewMode(QListView::IconMode);
    m_pSwatch->setIconSize(QSize(kCellSide, kCellSide));
    m_pSwatch->setGridSize(QSize(kCellSide + 4, kCellSide + 4));
    m_pSwatch->setMovement(QListView::Static);
    m_pSwatch->setResizeMode(QListView::Adjust);
    m_pSwatch->setMinimumHeight(2 * (kCellSide + 4) + 8);
    column->addWidget(m_pSwatch);
    m_pNegative->setObjectName(QString::number(IDC_NEGATIVE));
    column->addWidget(m_pNegative);
    outer->addWidget(group);

    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    // Categories are added in gallery order, so a position in the list is also the gallery's
    // category index.
    for (int category = 0; category < gallery.GetCategoryCount(); ++category)
        m_pCategory->addItem(gallery.GetCategoryName(category).ToQString());
    connect(m_pCategory, QOverload<int>::of(&QComboBox::activated), this,
            [this](int category) { SelectCategory(category); });
    // Clicks and keyboard moves in the list reach m_nSelected through this signal; code that
    // blocks the signal has to set the member itself.
    connect(m_pSwatch, &QListWidget::currentRowChanged, this, [this](int row) { m_nSelected = row; });
    connect(m_pNegative, &QCheckBox::toggled, this, [this](bool on) { m_bNegative = on; });
    // Loads the first category into the shared gallery as soon as the page is built. With no
    // categories the call returns at once and the list stays empty.
    SelectCategory(0);
}

PropertyTransBitmap::~PropertyTransBitmap() = default;

// An index out of range changes nothing. Otherwise the folder must be loaded before FillSwatch,
// which lists whatever the gallery holds at that moment.
void PropertyTransBitmap::SelectCategory(int category)
{
    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    if (category < 0 || category >= gallery.GetCategoryCount())
        return;
    m_nCategory = category;
    gallery.LoadFolder(gallery.GetCategoryName(category), true);
    const QSignalBlocker quiet(m_pCategory);
    m_pCategory->setCurrentIndex(category);
    FillSwatch();
}

void PropertyTransBitmap::FillSwatch()
{
    // Clearing the list would report row changes while it is half built, so signals are held back
    // and the selection is reset by hand.
    const QSignalBlocker quiet(m_pSwatch);
    m_pSwatch->clear();
    m_nSelected = -1;
    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    for (int entry = 0; entry < gallery.GetCount(); ++entry) {
        // An entry without a fill still gets an item, only without an icon; leaving it out would
        // shift the later rows away from their gallery indices.
        auto* item = new QListWidgetItem(m_pSwatch);
        if (const VorelGDI::CFill* fill = gallery.GetFill(entry))
            item->setIcon(QIcon(QPixmap::fromImage(RenderFillSample(*fill, QSize(kCellSide, kCellSide), kThumbnailBox))));
    }
}

void PropertyTransBitmap::SelectEntry(int index)
{
    m_pSwatch->setCurrentRow(index);
    // Set directly as well, because no signal comes when the row does not change or signals are
    // blocked. An index outside the list means no choice: 12 in a list of 10 gives -1.
    m_nSelected = index >= 0 && index < m_pSwatch->count() ? index : -1;
}

void PropertyTransBitmap::SetNegative(bool negative)
{
    m_pNegative->setChecked(negative);
    m_bNegative = negative;
}

// The negative setting is taken over even when the picture cannot be found. The picture is
// identified by the file name of its document resource, so without a document, a bitmap or a
// resource the search is not started.
void PropertyTransBitmap::SetTransparency(const VorelGDI::CTransparencyBitmap& transparency)
{
    SetNegative(transparency.IsWhiteTransparent());
    ResourceManager* resources = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    const VorelGDI::DocResource* resource =
        resources && transparency.GetBitmap() ? resources->FindBitmapResource(transparency.GetBitmap().get()) : nullptr;
    if (!resource)
        return;
    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    const CString fileName = resource->GetFileName();
    for (int category = 0; category < gallery.GetCategoryCount(); ++category) {
        // FindBySourceName is asked after each load, so the categories are loaded one after
        // another until one has the file. If none has it, the last category stays shown with
        // nothing chosen.
        SelectCategory(category);
        const int found = gallery.FindBySourceName(fileName);
        if (found >= 0) {
            SelectEntry(found);
            return;
        }
    }
}

// Must be called while the chosen category is still loaded in the gallery; PropertyTrans calls it
// before restoring the earlier category.
VorelGDI::CFill* PropertyTransBitmap::GetTransparency() const
{
    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    const VorelGDI::CFill* entry = m_nSelected >= 0 ? gallery.GetFill(m_nSelected) : nullptr;
    if (!entry)
        return new VorelGDI::CTransparencyNone;
    // The gallery keeps its own entry, so the shade is cleared on a copy and the shared fill stays
    // unchanged.
    VorelGDI::CFill* copy = entry->Clone();
    copy->SetShade(0);
    return copy;
}
