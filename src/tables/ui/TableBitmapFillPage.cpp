/*
 * Shows the picture gallery by category and turns the user's pick into a fill. The page shares the
 * gallery object with its owner, so it notes the current category on construction and loads it
 * again on destruction; the gallery must outlive the page. Choosing a category clears the pick but
 * not the kept fill, so MakeFill falls back to the kept one until a new picture is picked.
 */
#include "tables/ui/TableBitmapFillPage.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/BitmapSelectorDlg.h"
#include "platform/gdi/fills/CFill.h"
#include "ui/AppFillTableBitmap.h"

namespace {

constexpr int kCellSide = 52; // pixels

} // namespace

TableBitmapFillPage::TableBitmapFillPage(AppFillTableBitmap& pictures, QWidget* parent)
    : QWidget(parent), m_pictures(pictures), m_strFolderToRestore(pictures.GetCurrentCategory())
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCategoryList = new QComboBox(this);
    m_pCategoryList->setObjectName(QStringLiteral("BitmapCategory"));
    layout->addWidget(m_pCategoryList);
    m_pSwatch = new QListWidget(this);
    m_pSwatch->setObjectName(QStringLiteral("BitmapSwatch"));
    m_pSwatch->setViewMode(QListView::IconMode);
    m_pSwatch->setIconSize(QSize(kCellSide, kCellSide));
    m_pSwatch->setResizeMode(QListView::Adjust);
    layout->addWidget(m_pSwatch, 1);
    for (int i = 0; i < m_pictures.GetCategoryCount(); ++i)
        m_pCategoryList->addItem(m_pictures.GetCategoryName(i).ToQString());
    // Connected after the categories are added, since the first item added to an empty combo box
    // becomes current and would call SetCategory early.
    connect(m_pCategoryList, &QComboBox::currentIndexChanged, this, [this](int index) { SetCategory(index); });
    connect(m_pSwatch, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // The entry's gallery index is stored in the item itself; no current item means no pick.
        m_nSelection = item ? item->data(Qt::UserRole).toInt() : -1;
        emit changed();
    });
    SetCategory(m_pictures.GetCategoryCount() > 0 ? 0 : -1);
}

TableBitmapFillPage::~TableBitmapFillPage()
{
    // The gallery is left showing what it showed before.
    m_pictures.Reset();
    m_pictures.LoadFolder(m_strFolderToRestore, true);
}

void TableBitmapFillPage::SetFill(const VorelGDI::CFill* fill)
{
    // The page keeps its own copy, so the caller's fill may go away afterwards.
    m_kept.reset(fill && fill->GetKind() == VorelGDI::CFill::Kind::Bitmap ? fill->Clone() : nullptr);
    // Without this an earlier pick would win over the fill just given.
    SetSelection(-1);
}

void TableBitmapFillPage::SetCategory(int index)
{
    m_nCategory = index;
    m_nSelection = -1;
    {
        // Setting the index in code would otherwise signal a change and call this method again.
        const QSignalBlocker quiet(m_pCategoryList);
        m_pCategoryList->setCurrentIndex(index);
    }
    FillSwatch();
    emit changed();
}

void TableBitmapFillPage::SetSelection(int index)
{
    m_nSelection = BitmapSelectorBaseDlg::SelectEntry(*m_pSwatch, index);
    emit changed();
}

std::unique_ptr<VorelGDI::CFill> TableBitmapFillPage::MakeFill() const
{
    // The pick is checked against the gallery's present count, and a missing entry falls through
    // to the kept fill. Either way the caller owns the copy.
    if (m_nSelection >= 0 && m_nSelection < m_pictures.GetCount())
        if (const VorelGDI::CFill* picked = m_pictures.GetFill(m_nSelection))
            return std::unique_ptr<VorelGDI::CFill>(picked->Clone());
    return std::unique_ptr<VorelGDI::CFill>(m_kept ? m_kept->Clone() : nullptr);
}

void TableBitmapFillPage::FillSwatch()
{
    BitmapSelectorBaseDlg::ShowCategory(*m_pSwatch, m_pictures, m_nCategory, -1);
}
