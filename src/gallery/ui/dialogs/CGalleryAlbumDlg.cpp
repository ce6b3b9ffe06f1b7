/*
 * Edits a gallery's albums on a private copy of the slots. The list shows the first m_nCount
 * slots; titles and descriptions live in its cells until ReadList copies them back, while
 * ChooseMusic writes music straight into the slot. ReadList must therefore run before FillList
 * rebuilds the rows, or typed text is lost. ApplyTo finally writes the copy into an image set.
 */
#include "gallery/ui/dialogs/CGalleryAlbumDlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CAlbumListCtrl.h"
#include "gallery/ui/dialogs/CGalleryAlbumMusicDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/DialogText.h"

namespace {

enum : UINT
{
    IDS_TITLE = 1110,
    IDS_DESCRIPTION = 1100,
    IDS_MUSIC = 1105,
};

// Static, so the widths the user leaves behind are used by the next dialog of the same run.
std::array<int, 3>& ColumnWidths()
{
    static std::array<int, 3> widths{120, 165, 178};
    return widths;
}

// The list shows just the file name; the full path stays in the slot.
QString MusicName(const CString& file)
{
    return file.IsEmpty() ? QString() : QFileInfo(file.ToQString()).fileName();
}

} // namespace

CGalleryAlbumDlg::CGalleryAlbumDlg(const CGalleryObject& imageSet, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nCount(std::clamp(imageSet.GetNumAlbums(), 1, kMaxAlbums)),
      m_nEnabled(imageSet.AreAlbumsEnabled() ? 1 : 0)
{
    // Slots beyond the current count are copied too, so raising the count brings their old
    // contents into view.
    for (int slot = 0; slot < kMaxAlbums; ++slot)
        m_slots[std::size_t(slot)] = imageSet.GetAlbum(slot);
    setObjectName(QStringLiteral("CGalleryAlbumDlg"));
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    m_pEnable = new QCheckBox(DialogText(IDC_ENABLE), this);
    m_pEnable->setObjectName(QString::number(IDC_ENABLE));
    layout->addWidget(m_pEnable);
    auto* form = new QFormLayout;
    m_pCount = new QLineEdit(this);
    m_pCount->setObjectName(QString::number(IDC_COUNT));
    // The pattern also accepts an empty box, which OnCountEdited has to turn into a number.
    m_pCount->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pCount));
    form->addRow(DialogText(IDC_COUNT), m_pCount);
    layout->addLayout(form);
    m_pList = new CAlbumListCtrl(this, this);
    layout->addWidget(m_pList, 1);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pEnable, &QCheckBox::clicked, this, &CGalleryAlbumDlg::OnEnableClicked);
    connect(m_pCount, &QLineEdit::textEdited, this, &CGalleryAlbumDlg::OnCountEdited);
}

// The list is a child widget and is destroyed later by the base class, so its cells and column
// widths can still be read here.
CGalleryAlbumDlg::~CGalleryAlbumDlg()
{
    ReadList();
    ColumnWidths() = {m_pList->columnWidth(0), m_pList->columnWidth(1), m_pList->columnWidth(2)};
}

BOOL CGalleryAlbumDlg::OnInitDialog()
{
    m_pEnable->setChecked(m_nEnabled != 0);
    m_pCount->setText(QString::number(m_nCount));
    using Kind = VUIEditableListCtrl::ColumnKind;
    m_pList->InsertColumn(ColTitle, LoadResString(IDS_TITLE).ToQString(), ColumnWidths()[0], Kind::Edit);
    m_pList->InsertColumn(ColDescription, LoadResString(IDS_DESCRIPTION).ToQString(), ColumnWidths()[1],
                          Kind::Edit);
    m_pList->InsertColumn(ColMusic, LoadResString(IDS_MUSIC).ToQString(), ColumnWidths()[2], Kind::Button);
    FillList(m_nCount);
    EnableAlbumControls();
    return TRUE;
}

void CGalleryAlbumDlg::EnableAlbumControls()
{
    m_pCount->setEnabled(m_nEnabled != 0);
    m_pList->setEnabled(m_nEnabled != 0);
}

void CGalleryAlbumDlg::FillList(int count)
{
    // Deletes the row items, so any text not yet taken over by ReadList goes with them.
    m_pList->clear();
    for (int slot = 0; slot < count; ++slot) {
        const CGalleryAlbumData& data = m_slots[std::size_t(slot)];
        new QTreeWidgetItem(m_pList, {data.GetTitle().ToQString(), data.GetDescription().ToQString(),
                                      MusicName(data.GetFile())});
    }
}

void CGalleryAlbumDlg::ReadList()
{
    m_pList->TidyControls();
    // Row numbers equal slot numbers. Slots past the last row are left alone and keep what they
    // held.
    for (int row = 0; row < m_pList->topLevelItemCount() && row < kMaxAlbums; ++row) {
        m_slots[std::size_t(row)].SetTitle(CString(m_pList->GetCellText(row, ColTitle)));
        m_slots[std::size_t(row)].SetDescription(CString(m_pList->GetCellText(row, ColDescription)));
    }
}

void CGalleryAlbumDlg::OnEnableClicked()
{
    // Typed text is taken over before the controls may be disabled.
    ReadList();
    m_nEnabled = m_pEnable->isChecked() ? 1 : 0;
    EnableAlbumControls();
}

void CGalleryAlbumDlg::OnCountEdited()
{
    // The rows still match the old count here; a row about to vanish is saved to its slot first.
    ReadList();
    // toInt gives 0 for an empty box, which becomes 1, and 30 becomes 24. Setting the text back
    // does not call this method again, because textEdited reports only the user's edits.
    const int count = std::clamp(m_pCount->text().toInt(), 1, kMaxAlbums);
    if (m_pCount->text() != QString::number(count))
        m_pCount->setText(QString::number(count));
    m_nCount = count;
    // The position is noted before FillList deletes the items. With the third row marked (index
    // 2), a new count of 5 marks it again, while a count of 2 leaves it unmarked.
    const int marked = m_pList->indexOfTopLevelItem(m_pList->currentItem());
    FillList(count);
    if (marked >= 0 && marked < count)
        m_pList->setCurrentItem(m_pList->topLevelItem(marked));
}

void CGalleryAlbumDlg::ChooseMusic(int row)
{
    if (row < 0 || row >= kMaxAlbums)
        return;
    CGalleryAlbumData& slot = m_slots[std::size_t(row)];
    CGalleryAlbumMusicDlg dialog(slot.GetFile(), slot.GetLabel(), this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    CString file;
    CString caption;
    dialog.GetResult(file, caption);
    // File and label go in together, and only after OK, so Cancel leaves the slot as it was.
    slot.SetFile(file);
    slot.SetLabel(caption);
    // topLevelItem returns null for a row not in the list; the slot is updated even so.
    if (QTreeWidgetItem* item = m_pList->topLevelItem(row))
        item->setText(ColMusic, MusicName(file));
}

void CGalleryAlbumDlg::OnOK()
{
    ReadList();
    VCResourceDialog::OnOK();
}

void CGalleryAlbumDlg::ApplyTo(CGalleryObject& imageSet) const
{
    imageSet.SetNumAlbums(m_nCount);
    imageSet.EnableAlbums(m_nEnabled != 0);
    // Writes back the slots beyond the count as well, so albums hidden by a smaller count keep
    // their data in the gallery.
    for (int slot = 0; slot < kMaxAlbums; ++slot)
        imageSet.GetAlbum(slot) = m_slots[std::size_t(slot)];
}
