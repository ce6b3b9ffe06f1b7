/*
 * Shows one category of a picture gallery as a grid of thumbnails, lets the user change the
 * gallery, and on OK hands back the picked picture as a bitmap. The shared state is the caller's
 * table, the category index and the picked fill's table index; the swatch and the category list
 * are refilled from these. FillSwatch also loads the category into the table, so the pick is an
 * index into the table as loaded at that moment. OnOK reads the bitmap through LoadPicked, which
 * the two derived pickers supply, and the destructor later returns the table to its earlier
 * folder.
 */
#include "dialogs/BitmapSelectorDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/CategoryNameDlg.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DNProgress.h"
#include "document/DornelDoc.h"
#include "model/CFillBitmapThumbnail.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/fills/FillSample.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/services/MessageBoxService.h"
#include "ui/AppFillTableBitmap.h"

namespace {

enum : UINT
{
    IDS_CAPTION = 52210,
    IDS_CATEGORY = 52211,
    IDS_ADD = 52212,
    IDS_DELETE = 52213,
    IDS_ADD_CATEGORY = 52214,
    IDS_DELETE_CATEGORY = 52215,
    IDS_OK = 52042,
    IDS_CANCEL = 52043,
    IDS_IMPORT_PICTURE = 3417,
    IDS_IMPORTING_PICTURES = 2480,
};

constexpr int kCellSide = 52;
const CRect kThumbnailBox(0, 0, 72000, 72000);

QPushButton* Button(UINT id, UINT text, QWidget* parent)
{
    auto* button = new QPushButton(LoadResString(text).ToQString(), parent);
    button->setObjectName(QString::number(id));
    // Qt makes push buttons in a dialog auto-default, so Enter on a focused one would press it;
    // with that turned off, Enter stays with OK.
    button->setAutoDefault(false);
    return button;
}

// The wait cursor while pictures are read in.
class WaitCursorShown
{
public:
    WaitCursorShown() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursorShown() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursorShown(const WaitCursorShown&) = delete;
    WaitCursorShown& operator=(const WaitCursorShown&) = delete;
};

} // namespace

// The table is held by reference and used again in the destructor, so it must outlive the dialog.
// The current category is noted here, before any FillSwatch loads another.
BitmapSelectorBaseDlg::BitmapSelectorBaseDlg(DornelDoc* document, AppFillTableBitmap& table, QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pDocument(document),
      m_table(table),
      m_strFolderToRestore(table.GetCurrentCategory())
{
    setWindowTitle(LoadResString(IDS_CAPTION).ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* categoryRow = new QHBoxLayout;
    auto* label = new QLabel(LoadResString(IDS_CATEGORY).ToQString(), this);
    m_pCategoryList = new QComboBox(this);
    m_pCategoryList->setObjectName(QString::number(IDC_CATEGORY));
    label->setBuddy(m_pCategoryList);
    categoryRow->addWidget(label);
    categoryRow->addWidget(m_pCategoryList, 1);
    layout->addLayout(categoryRow);

    auto* body = new QHBoxLayout;
    m_pSwatch = new QListWidget(this);
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    m_pSwatch->setViewMode(QListView::IconMode);
    m_pSwatch->setIconSize(QSize(kCellSide, kCellSide));
    m_pSwatch->setGridSize(QSize(kCellSide + 4, kCellSide + 4));
    m_pSwatch->setMovement(QListView::Static);
    m_pSwatch->setResizeMode(QListView::Adjust);
    // Room for four by three cells: a cell is 52 + 4 = 56 pixels, so the minimum is 4 * 56 + 8 =
    // 232 wide and 3 * 56 + 8 = 176 high.
    m_pSwatch->setMinimumSize(4 * (kCellSide + 4) + 8, 3 * (kCellSide + 4) + 8);
    body->addWidget(m_pSwatch, 1);
    auto* side = new QVBoxLayout;
    QPushButton* add = Button(IDC_ADD, IDS_ADD, this);
    QPushButton* remove = Button(IDC_DELETE, IDS_DELETE, this);
    QPushButton* addCategory = Button(IDC_ADD_CATEGORY, IDS_ADD_CATEGORY, this);
    QPushButton* removeCategory = Button(IDC_DELETE_CATEGORY, IDS_DELETE_CATEGORY, this);
    for (QPushButton* button : {add, remove, addCategory, removeCategory})
        side->addWidget(button);
    side->addStretch(1);
    body->addLayout(side);
    layout->addLayout(body, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(LoadResString(IDS_OK).ToQString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    buttons->addButton(LoadResString(IDS_CANCEL).ToQString(), QDialogButtonBox::RejectRole)
        ->setObjectName(QString::number(IDCANCEL));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // SetCategory can move the list without being called again.
    connect(m_pCategoryList, &QComboBox::activated, this, &BitmapSelectorBaseDlg::SetCategory);
    connect(m_pSwatch, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            m_nSelection = item->data(Qt::UserRole).toInt();
    });
    connect(add, &QPushButton::clicked, this, &BitmapSelectorBaseDlg::AddPictures);
    connect(remove, &QPushButton::clicked, this, &BitmapSelectorBaseDlg::DeletePicture);
    connect(addCategory, &QPushButton::clicked, this, &BitmapSelectorBaseDlg::AddCategory);
    connect(removeCategory, &QPushButton::clicked, this, &BitmapSelectorBaseDlg::DeleteCategory);
}

// Runs however the dialog ended, so the bitmap must have been read by OnOK: the pick's index means
// nothing once the table holds another folder.
BitmapSelectorBaseDlg::~BitmapSelectorBaseDlg()
{
    // The table is left showing what it showed before.
    m_table.Reset();
    m_table.LoadFolder(m_strFolderToRestore, true);
}

Kernel::CPtr<VorelGDI::CLtBitmap> BitmapSelectorBaseDlg::GetChosenBitmap() const
{
    return m_pChosen;
}

BOOL BitmapSelectorBaseDlg::OnInitDialog()
{
    FillCategoryList();
    FillSwatch();
    return TRUE;
}

void BitmapSelectorBaseDlg::FillCategoryList()
{
    const QSignalBlocker quiet(m_pCategoryList);
    m_pCategoryList->clear();
    for (int i = 0; i < m_table.GetCategoryCount(); ++i)
        m_pCategoryList->addItem(m_table.GetCategoryName(i).ToQString());
    m_pCategoryList->setCurrentIndex(m_nCategory < m_table.GetCategoryCount() ? m_nCategory : -1);
}

void BitmapSelectorBaseDlg::FillSwatch()
{
    ShowCategory(*m_pSwatch, m_table, m_nCategory, m_nSelection);
}

// Loads the category into the table, then makes a row for each bitmap fill that belongs to it.
// Other fills are skipped, so rows and table indexes can differ: if only fills 2 and 4 match, rows
// 0 and 1 carry 2 and 4. An index outside the categories leaves the swatch empty and the table as
// it was.
void BitmapSelectorBaseDlg::ShowCategory(QListWidget& swatch, AppFillTableBitmap& table, int category, int selection)
{
    // Filling and picking must not reach the currentItemChanged handler, which would write the
    // dialog's pick.
    const QSignalBlocker quiet(&swatch);
    swatch.clear();
    if (category < 0 || category >= table.GetCategoryCount())
        return;
    table.LoadFolder(table.GetCategoryName(category), true);
    for (int i = 0; i < table.GetCount(); ++i) {
        const auto* fill = dynamic_cast<const CFillBitmapThumbnail*>(table.GetFill(i));
        if (!fill || fill->GetCategoryIndex() != category)
            continue;
        auto* item = new QListWidgetItem(&swatch);
        item->setData(Qt::UserRole, i);
        item->setIcon(QIcon(QPixmap::fromImage(RenderFillSample(*fill, QSize(kCellSide, kCellSide), kThumbnailBox))));
        CString title;
        fill->GetFileTitle(title);
        item->setToolTip(title.ToQString());
        if (i == selection)
            swatch.setCurrentItem(item);
    }
}

// The pick is cleared first, so an index without a row, such as -1, leaves nothing picked and
// gives -1.
int BitmapSelectorBaseDlg::SelectEntry(QListWidget& swatch, int index)
{
    int selected = -1;
    const QSignalBlocker quiet(&swatch);
    swatch.setCurrentItem(nullptr);
    for (int row = 0; row < swatch.count(); ++row)
        if (swatch.item(row)->data(Qt::UserRole).toInt() == index) {
            swatch.setCurrentRow(row);
            selected = index;
        }
    return selected;
}

void BitmapSelectorBaseDlg::SetCategory(int index)
{
    // Cleared before the refill: the old index could otherwise pick an unrelated fill of the new
    // category.
    m_nSelection = -1;
    m_nCategory = index;
    if (m_pCategoryList->currentIndex() != index) {
        const QSignalBlocker quiet(m_pCategoryList);
        m_pCategoryList->setCurrentIndex(index);
    }
    FillSwatch();
}

void BitmapSelectorBaseDlg::SetSelection(int index)
{
    m_nSelection = SelectEntry(*m_pSwatch, index);
}

void BitmapSelectorBaseDlg::TellDocument()
{
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kHintPictures, nullptr);
}

// Needs a valid category and a confirmed file dialog. Files are added in order and the first
// refusal ends the run, so of three files with the second refused, only the first is added.
void BitmapSelectorBaseDlg::AddPictures()
{
    if (m_nCategory < 0 || m_nCategory >= m_table.GetCategoryCount())
        return;
    PictureImportDlg dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT,
                            true, 0, CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    dialog.SetEmbed(true);
    if (dialog.DoModal() != IDOK)
        return;
    const std::vector<CString>& files = dialog.GetResults();
    bool allAdded = true;
    {
        // The block ends the wait cursor and the progress before a message box can open.
        WaitCursorShown wait;
        DNProgress progress;
        progress.SetStatusBar(LoadResString(IDS_IMPORTING_PICTURES));
        progress.SetRange(0, int(files.size()), 1);
        progress.Start();
        // Shift is read anew for each file, not once for the whole run.
        for (const CString& file : files) {
            // Shift held keeps the picture's name relative to the user's folder.
            const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
            if (!m_table.AddFill(file, shift, m_nCategory)) {
                allAdded = false;
                break;
            }
            progress.Step();
        }
        progress.Finish();
    }
    // What was added before a refusal stays; the swatch shows it next time.
    if (!allAdded) {
        MessageBoxService::Show(kAddFailedMessage, MB_OK, this);
        return;
    }
    FillSwatch();
    TellDocument();
}

void BitmapSelectorBaseDlg::DeletePicture()
{
    // The pick must be an index of the table as now loaded; -1 means none.
    if (m_nSelection < 0 || m_nSelection >= m_table.GetCount())
        return;
    // The table refuses the installation's pictures with its own message.
    if (m_table.DeleteFill(m_nSelection) != 0)
        return;
    // Reached only when DeleteFill gave 0, so a refused picture keeps its entry.
    m_table.RemoveAt(m_nSelection);
    // The pick stays on the index: the fill that now holds it is shown picked.
    FillSwatch();
    TellDocument();
}

void BitmapSelectorBaseDlg::AddCategory()
{
    CategoryNameDlg dialog(CString(), this);
    if (dialog.DoModal() != IDOK)
        return;
    m_nCategory = m_table.AddCategory(dialog.GetName());
    FillCategoryList();
    FillSwatch();
}

void BitmapSelectorBaseDlg::DeleteCategory()
{
    if (m_nCategory < 0 || m_nCategory >= m_table.GetCategoryCount())
        return;
    if (MessageBoxService::Show(kDeleteCategoryQuestion, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    m_table.DeleteCategory(m_nCategory);
    // The deleted index may now be another category or past the end, so the first one is shown, or
    // none if the gallery is empty.
    m_nCategory = 0;
    FillCategoryList();
    FillSwatch();
}

// Reads the bitmap while the table still holds the picked fill, then closes. With no pick, or a
// fill that is no bitmap thumbnail, the result is null and OK still closes the dialog.
void BitmapSelectorBaseDlg::OnOK()
{
    m_pChosen = nullptr;
    auto* fill = m_nSelection >= 0 && m_nSelection < m_table.GetCount()
                     ? dynamic_cast<CFillBitmapThumbnail*>(m_table.GetFill(m_nSelection))
                     : nullptr;
    if (fill)
        m_pChosen = LoadPicked(*fill);
    VCResourceDialog::OnOK();
}

// Null comes back for three cases alike: no filter manager, no source path, or a file the filters
// cannot read.
Kernel::CPtr<VorelGDI::CLtBitmap> BitmapSelectorBaseDlg::ReadPicture(int index, int bitsPerPixel) const
{
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    const CString path = m_table.GetSourcePath(index);
    if (!filters || path.IsEmpty())
        return nullptr;
    VorelGDI::tagImportInfo info;
    info.nBitsPerPixel = bitsPerPixel;
    return filters->LoadBitmap(path, nullptr, &info);
}

BitmapSelectorDlg::BitmapSelectorDlg(DornelDoc* document, QWidget* parent, AppFillTableBitmap* table)
    : BitmapSelectorBaseDlg(document, table ? *table : GetAppFillTableBitmap(), parent)
{
}

Kernel::CPtr<VorelGDI::CLtBitmap> BitmapSelectorDlg::LoadPicked(CFillBitmapThumbnail& fill)
{
    if (Kernel::CPtr<VorelGDI::CLtBitmap> picture = ReadPicture(GetSelection(), 24))
        return picture;
    // The gallery's own copy of the picture stands in for a lost file.
    const auto* own = dynamic_cast<const VorelGDI::CLtBitmap*>(fill.GetBitmap().get());
    // A copy is handed out, so the caller does not work on the gallery's own bitmap object; an
    // invalid one gives null.
    return own && own->IsValid() ? Kernel::CPtr<VorelGDI::CLtBitmap>(new VorelGDI::CLtBitmap(*own)) : nullptr;
}

ReflectionMapSelectorDlg::ReflectionMapSelectorDlg(DornelDoc* document, QWidget* parent, AppFillTableBitmap* table)
    : BitmapSelectorBaseDlg(document, table ? *table : GetAppFillTableReflectionMap(), parent)
{
}

// The fill is not needed because there is no fallback to the gallery's copy.
Kernel::CPtr<VorelGDI::CLtBitmap> ReflectionMapSelectorDlg::LoadPicked(CFillBitmapThumbnail&)
{
    Kernel::CPtr<VorelGDI::CLtBitmap> map = ReadPicture(GetSelection(), 32);
    // Alpha 255 is full opacity; the map is null when the file was unreadable, so it is tested
    // first.
    if (map)
        map->SetAlphaToValue(255);
    return map;
}
