/*
 * Edits the font, fill and border of each calendar designation, one at a time. LoadFormat copies
 * the format's styles into m_styles, which owns them, and m_designations maps each number to its
 * style. The selected style is unpacked into m_working and the three boxes by ShowCurrent, the
 * edit sheets change only m_working, and StoreCurrent packs the ticked parts back. WriteFormat
 * stores the shown designation first and then writes them all to the target. Store must therefore
 * come before show whenever the selection moves.
 */
#include "tables/ui/calendar/CalendarFormatPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/table/CCell.h"
#include "platform/table/TableFormat.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/VUIPropSheet.h"
#include "tables/ui/TableCellBorderDlg.h"
#include "tables/ui/TableCellFillDlg.h"
#include "tables/ui/TableFontPage.h"

namespace {
// Numbering starts at 1 because 0 in m_nShown means that no designation is shown.
constexpr int kFirstDesignation = 1;
constexpr int kLastDesignation = Table::Designation::LastCalendar;

// The one-page "Cell Properties" sheets: no Apply and no Help button.
void PrepareSheet(VUIPropSheet& sheet, const QString& name)
{
    sheet.setObjectName(name);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.HideButtons(false, false, true);
    sheet.SetHelpId(TableFormatHelper::HELP_ID);
}
} // namespace

CalendarFormatPage::CalendarFormatPage(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), TableFormatHelper(document)
{
    setObjectName(QStringLiteral("CalendarFormatPage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(DialogText(IDS_CELLS_LABEL), this));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_CELLS));
    // Sorting moves the rows, so the row number says nothing about the designation and each item
    // carries its own. With "Title,Body", Title gets 1 and Body gets 2, though Body stands first.
    m_pList->setSortingEnabled(true);
    const QStringList names = DialogText(IDS_DESIGNATIONS).split(u',');
    for (int i = 0; i < names.size() && i < kLastDesignation; ++i) {
        auto* item = new QListWidgetItem(names[i]);
        item->setData(Qt::UserRole, kFirstDesignation + i);
        m_pList->addItem(item);
    }
    layout->addWidget(m_pList);
    auto* boxes = new QGridLayout;
    auto row = [&](UINT box, UINT button, QCheckBox*& check, QPushButton*& edit, int at) {
        check = new QCheckBox(DialogText(box), this);
        check->setObjectName(QString::number(box));
        edit = new QPushButton(QStringLiteral("..."), this);
        edit->setObjectName(QString::number(button));
        edit->setAutoDefault(false);
        boxes->addWidget(check, at, 0);
        boxes->addWidget(edit, at, 1);
    };
    row(IDC_FONT, IDC_FONT_EDIT, m_pFont, m_pFontEdit, 0);
    row(IDC_FILL, IDC_FILL_EDIT, m_pFill, m_pFillEdit, 1);
    row(IDC_BORDER, IDC_BORDER_EDIT, m_pBorder, m_pBorderEdit, 2);
    layout->addLayout(boxes);
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { OnSelectDesignation(); });
    // The clicked signal is used because setChecked does not emit it: ShowCurrent can set the
    // boxes without opening a sheet.
    connect(m_pFont, &QCheckBox::clicked, this, [this] { OnFontTicked(); });
    connect(m_pFill, &QCheckBox::clicked, this, [this] { OnFillTicked(); });
    connect(m_pBorder, &QCheckBox::clicked, this, [this] { OnBorderTicked(); });
    connect(m_pFontEdit, &QPushButton::clicked, this, [this] { EditFont(); });
    connect(m_pFillEdit, &QPushButton::clicked, this, [this] { EditFill(); });
    connect(m_pBorderEdit, &QPushButton::clicked, this, [this] { EditBorders(); });
    ShowCurrent();
}

CalendarFormatPage::~CalendarFormatPage() = default;

void CalendarFormatPage::keyPressEvent(QKeyEvent* event)
{
    // Escape and Return belong to the page, not to the dialog round it.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    VCResourceDialog::keyPressEvent(event);
}

bool CalendarFormatPage::HasBorders(const Table::CellFormat& style)
{
    // A side counts only when it has a line style and is visible; one such side is enough.
    for (int side = 0; side < 4; ++side)
        if (style.GetBorder(side).GetLineStyle() && style.GetBorder(side).IsVisible())
            return true;
    return false;
}

// A set that exists but is empty does not count. Vertical alignment is not looked at here, so
// callers test it separately.
bool CalendarFormatPage::HasTextAtts(const Table::CellFormat& style)
{
    return (style.GetGlyphAtts() && !style.GetGlyphAtts()->IsEmpty()) ||
           (style.GetParaAtts() && !style.GetParaAtts()->IsEmpty());
}

const Table::CellFormat* CalendarFormatPage::GetDesignatedStyle(int designation) const
{
    // Uses find rather than the index operator, which would add an empty entry for each
    // designation asked about.
    const auto found = m_designations.find(designation);
    return found == m_designations.end() ? nullptr : found->second;
}

void CalendarFormatPage::Clear()
{
    m_styles.clear();
    m_designations.clear();
    m_nShown = 0;
    // Without the blocker, dropping the current row would call OnSelectDesignation in the middle
    // of the reset. The boxes are therefore not updated here, and the caller runs ShowCurrent
    // afterwards.
    const QSignalBlocker quiet(m_pList);
    m_pList->setCurrentRow(-1);
    m_pList->clearSelection();
}

void CalendarFormatPage::LoadFormat(const Table::TableFormat& format)
{
    Clear();
    if (format.IsCalendarFormat())
        for (int designation = kFirstDesignation; designation <= kLastDesignation; ++designation) {
            const Table::CellFormat& style = format.GetCellFormat(designation);
            if (!Table::TableFormat::IsValidDesignatedFormat(style))
                continue;
            // Copying the style keeps edits away from the format until WriteFormat. The map can
            // hold plain pointers because the styles live on the heap and do not move when the
            // vector grows.
            m_styles.push_back(std::make_unique<Table::CellFormat>(style));
            m_designations[designation] = m_styles.back().get();
        }
    // Set before ShowCurrent, which uses it to decide whether the controls are enabled.
    m_bProtected = format.IsProtected();
    ShowCurrent();
}

void CalendarFormatPage::WriteFormat(Table::TableFormat& format)
{
    // Pending edits live only in m_working and the boxes, so they are stored before anything is
    // written. Showing again then rebuilds the working state from what was stored.
    StoreCurrent();
    ShowCurrent();
    if (!format.IsCalendarFormat())
        return;
    for (int designation = kFirstDesignation; designation <= kLastDesignation; ++designation) {
        const Table::CellFormat* style = GetDesignatedStyle(designation);
        // Designations without a valid style are overwritten with an empty one, so a style removed
        // on the page also disappears from the format. This includes the blank entry that
        // ShowCurrent creates for a selected designation.
        format.SetCellFormat(designation, style && Table::TableFormat::IsValidDesignatedFormat(*style)
                                              ? *style
                                              : Table::CellFormat());
    }
}

void CalendarFormatPage::ShowCurrent()
{
    const QListWidgetItem* item = m_pList->currentItem();
    // An item can be current without being selected, and only a selected one is shown for editing.
    const bool selected = item && item->isSelected();
    const bool editable = selected && !m_bProtected;
    for (QWidget* control : std::initializer_list<QWidget*>{m_pFont, m_pFill, m_pBorder, m_pFontEdit, m_pFillEdit,
                                                                   m_pBorderEdit})
        control->setEnabled(editable);
    // The working style starts blank, so nothing from the previous designation leaks into this
    // one. Edits not yet stored are lost here.
    m_working = Table::CellFormat();
    if (!selected) {
        m_nShown = 0;
        m_pFont->setChecked(false);
        m_pFill->setChecked(false);
        m_pBorder->setChecked(false);
        return;
    }
    m_nShown = item->data(Qt::UserRole).toInt();
    // A reference into the map: a missing entry is created as null, and the assignment below fills
    // it in place.
    Table::CellFormat*& style = m_designations[m_nShown];
    if (!style) {
        m_styles.push_back(std::make_unique<Table::CellFormat>());
        style = m_styles.back().get();
    }
    bool font = false, fill = false, border = false;
    if (style->GetGlyphAtts()) {
        m_working.SetGlyphAtts(style->GetGlyphAtts());
        font = true;
    }
    if (style->GetParaAtts()) {
        m_working.SetParaAtts(style->GetParaAtts());
        font = true;
    }
    // Alignment has no box of its own and alone is enough to tick the font box.
    if (int align = 0; style->GetVAlign(align)) {
        m_working.SetVAlign(align);
        font = true;
    }
    if (style->GetBrushFill()) {
        m_working.SetBrushFill(style->GetBrushFill());
        fill = true;
    }
    for (int side = 0; side < 4; ++side) {
        const Table::CCellBorder& line = style->GetBorder(side);
        // Sides without a visible line stay blank in the working style and do not tick the box.
        if (line.GetLineStyle() && line.IsVisible()) {
            m_working.GetBorder(side) = line;
            border = true;
        }
    }
    m_pFont->setChecked(font);
    m_pFill->setChecked(fill);
    m_pBorder->setChecked(border);
}

void CalendarFormatPage::StoreCurrent()
{
    // Nothing is shown, so the boxes and m_working belong to no designation.
    if (!m_nShown)
        return;
    Table::CellFormat*& style = m_designations[m_nShown];
    if (!style) {
        m_styles.push_back(std::make_unique<Table::CellFormat>());
        style = m_styles.back().get();
    }
    *style = Table::CellFormat();
    // The style was just blanked, so a part whose box is not ticked drops out simply by not being
    // copied.
    if (m_pFont->isChecked()) {
        // Only sets that change something; the alignment goes with the font.
        if (m_working.GetGlyphAtts() && !m_working.GetGlyphAtts()->IsEmpty())
            style->SetGlyphAtts(m_working.GetGlyphAtts());
        if (m_working.GetParaAtts() && !m_working.GetParaAtts()->IsEmpty())
            style->SetParaAtts(m_working.GetParaAtts());
        if (int align = 0; m_working.GetVAlign(align))
            style->SetVAlign(align);
    }
    if (m_pFill->isChecked())
        style->SetBrushFill(m_working.GetBrushFill());
    if (m_pBorder->isChecked())
        for (int side = 0; side < 4; ++side)
            style->GetBorder(side) = m_working.GetBorder(side);
    if (!m_pFont->isChecked() && !m_pFill->isChecked() && !m_pBorder->isChecked()) {
        // Nothing ticked: the designation keeps no style of its own.
        Table::CellFormat* going = style;
        // Here style refers to the map entry being erased, which is why the pointer was copied to
        // going first. The owner in m_styles is removed as well; the search must find it, since
        // erasing the end iterator is undefined.
        m_designations.erase(m_nShown);
        m_styles.erase(std::find_if(m_styles.begin(), m_styles.end(),
                                    [&](const auto& owned) { return owned.get() == going; }));
    }
}

void CalendarFormatPage::OnSelectDesignation()
{
    // At this point m_nShown still names the previous designation. Moving from 2 to 5 stores the
    // working style under 2, and only then does ShowCurrent switch to 5 and load it.
    StoreCurrent();
    ShowCurrent();
}

void CalendarFormatPage::OnFontTicked()
{
    int align = 0;
    // The sheet opens only when there are no text attributes to reuse. If it is cancelled and
    // neither attributes nor an alignment are there, the tick is taken back.
    if (m_pFont->isChecked() && !m_working.GetGlyphAtts() && !m_working.GetParaAtts()) {
        EditFont();
        if (!HasTextAtts(m_working) && !m_working.GetVAlign(align))
            m_pFont->setChecked(false);
    }
    Q_EMIT PageChanged();
}

void CalendarFormatPage::OnFillTicked()
{
    // Unticking leaves the fill in m_working, so ticking again while the same designation is shown
    // restores it without opening the sheet.
    if (m_pFill->isChecked() && !m_working.GetBrushFill()) {
        EditFill();
        if (!m_working.GetBrushFill())
            m_pFill->setChecked(false);
    }
    Q_EMIT PageChanged();
}

void CalendarFormatPage::OnBorderTicked()
{
    // Works like the fill box, but HasBorders decides: sides with no visible line do not count as
    // something to restore.
    if (m_pBorder->isChecked() && !HasBorders(m_working)) {
        EditBorders();
        if (!HasBorders(m_working))
            m_pBorder->setChecked(false);
    }
    Q_EMIT PageChanged();
}

bool CalendarFormatPage::EditFont()
{
    VUIPropSheet sheet(IDS_CAPTION, this);
    PrepareSheet(sheet, QStringLiteral("CalendarFontSheet"));
    TableFontPage page(GetDocument());
    LoadFont(page, m_working);
    sheet.AddPage(&page);
    // Leaving here keeps m_working and the box as they were, so a cancelled sheet has no effect.
    if (sheet.DoModal() == IDCANCEL || m_bProtected)
        return false;
    StoreFont(page, m_working);
    int align = 0;
    // The tick follows what came back, so confirming the sheet with nothing set clears the box,
    // and setting something ticks it even when only the edit button was used.
    m_pFont->setChecked(HasTextAtts(m_working) || m_working.GetVAlign(align));
    Q_EMIT PageChanged();
    return true;
}

bool CalendarFormatPage::EditFill()
{
    VUIPropSheet sheet(IDS_CAPTION, this);
    PrepareSheet(sheet, QStringLiteral("CalendarFillSheet"));
    TableCellFillDlg page(GetDocument(), &GetPictures());
    LoadFill(page, m_working);
    sheet.AddPage(&page);
    if (sheet.DoModal() == IDCANCEL)
        return false;
    // The result goes into the working style only; the designation receives it at the next
    // StoreCurrent.
    StoreFill(page, m_working);
    m_pFill->setChecked(m_working.GetBrushFill() != nullptr);
    Q_EMIT PageChanged();
    return true;
}

bool CalendarFormatPage::EditBorders()
{
    VUIPropSheet sheet(IDS_CAPTION, this);
    PrepareSheet(sheet, QStringLiteral("CalendarBorderSheet"));
    TableCellBorderDlg page;
    LoadBorders(page, m_working);
    sheet.AddPage(&page);
    if (sheet.DoModal() == IDCANCEL)
        return false;
    StoreBorders(page, m_working);
    // Confirming with every line removed unticks the box, and StoreCurrent then leaves the borders
    // out.
    m_pBorder->setChecked(HasBorders(m_working));
    Q_EMIT PageChanged();
    return true;
}
