/*
 * Edits a table format as a list of cell styles and a sample grid whose cells hold region numbers.
 * A region pairs a rectangle of sample cells with a pointer to a style owned by m_styles, and its
 * number is its index in m_regions, so the grid, m_regions and m_nRegions have to change together.
 * LoadFormat turns rules into regions and WriteFormat turns them back; both reverse the order,
 * because a later region covers an earlier one while an earlier rule wins. Applying a style or
 * removing rows or columns can hide regions, and CompactRegions then drops those and renumbers the
 * rest.
 */
#include "tables/ui/TableFormatPage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/table/CCell.h"
#include "platform/table/CellFormat.h"
#include "platform/table/TableFormat.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/DialogText.h"
#include "tables/ui/CTableAddFormat.h"
#include "tables/ui/TableFormatCtrl.h"
#include "tables/ui/TableFormatHelper.h"

namespace {

enum : UINT
{
    // Names of the styles a format made before rules existed shows with.
    IDS_BODY_STYLE = 2862,
    IDS_HEADER_STYLE = 2863,
    IDS_FOOTER_STYLE = 2864,
};

// Right and bottom edges are exclusive, so column at goes to b: columns 1 to 5 cut at 2 give 1 to
// 2 and 2 to 5. The cut must lie strictly inside r, or one part is empty.
void SplitColumns(const CRect& r, LONG at, CRect& a, CRect& b)
{
    a = CRect(r.left, r.top, at, r.bottom);
    b = CRect(at, r.top, r.right, r.bottom);
}

void SplitRows(const CRect& r, LONG at, CRect& a, CRect& b)
{
    a = CRect(r.left, r.top, r.right, at);
    b = CRect(r.left, at, r.right, r.bottom);
}

// Places count from 1 at the start and from -1 at the end, and a last of 0 means up to the end of
// the body. The modulus is filled in only for a range that lies wholly in the body.
struct Axis
{
    int first;
    int last;
    Table::CellRule::Modulus mod;
};

// One axis of a region: positions from the first place for header places,
// from the last for footer places, and body places as the body with a
// modulus that picks the region's offsets out of the sample's body.
Axis EncodeAxis(LONG from, LONG to, int count, int header, int footer)
{
    // With 8 columns, one header and one footer column, bodyEnd is 7. Columns 0 to 1 give first 1
    // and last 1, columns 7 to 8 give -1 and -1, and columns 0 to 8 give 1 and -1.
    const int bodyEnd = count - footer;
    Axis axis{};
    if (from >= bodyEnd)
        axis.first = int(from) - count;
    else if (from < header)
        axis.first = int(from) + 1;
    else
        axis.first = header + 1;
    if (to > bodyEnd)
        axis.last = int(to) - count - 1;
    else if (to <= header)
        axis.last = int(to);
    else
        axis.last = 0;
    // Body columns 1 to 3 of that sample give first 2, last 0 and the modulus {6, 0, 1}: a period
    // of six body columns, of which offsets 0 and 1 belong to the region. A range that also
    // reaches into a band gets no modulus, so it must cover the whole body; AddRules sees to that
    // by splitting.
    if (axis.first == header + 1 && axis.last == 0)
        axis.mod = {bodyEnd - header, int(from) - header, int(to) - header - 1};
    return axis;
}

} // namespace

TableFormatPage::TableFormatPage(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document)
{
    setObjectName(QStringLiteral("TableFormatPage"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* label = new QLabel(DialogText(IDS_STYLES_LABEL), this);
    left->addWidget(label);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_STYLES));
    label->setBuddy(m_pList);
    left->addWidget(m_pList);
    // Each button is also entered in m_buttons, where GetButton finds it by id. The connections
    // below and UpdateButtons use GetButton's result unchecked, so all the buttons must exist
    // before either runs.
    auto button = [&](UINT id, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::number(id));
        m_buttons.emplace_back(id, b);
        return b;
    };
    auto* styleButtons = new QHBoxLayout;
    for (UINT id : {UINT(IDC_ADD), UINT(IDC_EDIT), UINT(IDC_DELETE), UINT(IDC_APPLY)})
        styleButtons->addWidget(button(id, DialogText(id)));
    left->addLayout(styleButtons);
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    // The grid receives this page before m_pGrid is assigned; FillAt checks the pointer for that
    // reason.
    m_pGrid = new TableFormatCtrl(this, this);
    right->addWidget(m_pGrid);
    auto* sizeButtons = new QHBoxLayout;
    const std::pair<UINT, UINT> sizes[] = {{IDC_ROW_REMOVE, IDS_REMOVE_ROW},
                                           {IDC_ROW_ADD, IDS_ADD_ROW},
                                           {IDC_COLUMN_REMOVE, IDS_REMOVE_COLUMN},
                                           {IDC_COLUMN_ADD, IDS_ADD_COLUMN}};
    for (const auto& [id, tip] : sizes) {
        QPushButton* b = button(id, id == IDC_ROW_ADD || id == IDC_COLUMN_ADD ? QStringLiteral("+") : QStringLiteral("-"));
        b->setToolTip(DialogText(tip));
        sizeButtons->addWidget(b);
    }
    right->addLayout(sizeButtons);
    layout->addLayout(right);

    // FillList blocks this signal, so code that refills the list calls UpdateButtons itself.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(GetButton(IDC_APPLY), &QPushButton::clicked, this, [this] { OnApply(); });
    connect(GetButton(IDC_ADD), &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(GetButton(IDC_EDIT), &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(GetButton(IDC_DELETE), &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(GetButton(IDC_ROW_REMOVE), &QPushButton::clicked, this, [this] { ChangeRows(-1); });
    connect(GetButton(IDC_ROW_ADD), &QPushButton::clicked, this, [this] { ChangeRows(1); });
    connect(GetButton(IDC_COLUMN_REMOVE), &QPushButton::clicked, this, [this] { ChangeColumns(-1); });
    connect(GetButton(IDC_COLUMN_ADD), &QPushButton::clicked, this, [this] { ChangeColumns(1); });
    UpdateButtons();
}

TableFormatPage::~TableFormatPage() = default;

QPushButton* TableFormatPage::GetButton(UINT id) const
{
    for (const auto& [buttonId, button] : m_buttons)
        if (buttonId == id)
            return button;
    return nullptr;
}

BOOL TableFormatPage::OnInitDialog()
{
    FillList(nullptr);
    UpdateButtons();
    return TRUE;
}

void TableFormatPage::keyPressEvent(QKeyEvent* event)
{
    // Escape and Return belong to the page, not to the dialog round it.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    VCResourceDialog::keyPressEvent(event);
}

// Regions point into m_styles, so the two are emptied together. The grid still carries the old
// region numbers afterwards, until LoadFormat resets it through SetSize.
void TableFormatPage::Clear()
{
    m_styles.clear();
    m_regions.clear();
    m_nRegions = 0;
    m_selection.clear();
    m_pList->clear();
}

void TableFormatPage::LoadFormat(const Table::TableFormat& format)
{
    Clear();
    const CSize size = format.GetOptimalSize();
    m_pGrid->ClearSelection();
    m_pGrid->SetSize(int(size.cx), int(size.cy), true);
    if (format.GetRuleCount() == 0 && format.GetCellFormatCount() == 0 && !format.IsCalendarFormat()) {
        // A format of header, body and footer rows shows as three regions.
        const CSize sample = m_pGrid->GetSize();
        // The header is limited to the sample and the footer to what the header leaves, so the
        // bands cannot overlap. With 6 rows and one row each, the header is 0 to 1, the body 1 to
        // 5 and the footer 5 to 6.
        const int header = std::min(format.GetHeaderRows(), int(sample.cy));
        const int footer = std::min(format.GetFooterRows(), int(sample.cy) - header);
        m_pGrid->SetBorders(CRect(0, header, 0, footer));
        // Body comes first and so becomes style 0, the one AddRules falls back on.
        const std::pair<int, UINT> bands[] = {{Table::Designation::Body, IDS_BODY_STYLE},
                                              {Table::Designation::Header, IDS_HEADER_STYLE},
                                              {Table::Designation::Footer, IDS_FOOTER_STYLE}};
        const CRect rects[] = {CRect(0, header, sample.cx, sample.cy - footer), CRect(0, 0, sample.cx, header),
                               CRect(0, sample.cy - footer, sample.cx, sample.cy)};
        for (int i = 0; i < 3; ++i) {
            auto style = std::make_unique<Table::CellFormat>(format.GetCellFormat(bands[i].first));
            style->SetName(CString(DialogText(bands[i].second)));
            // An empty band gets no region, but its style is still listed and can be applied
            // later.
            if (!rects[i].IsRectEmpty()) {
                m_regions.push_back({rects[i], style.get()});
                m_pGrid->AssignRegion(rects[i], m_nRegions++);
            }
            // Moving the unique_ptr leaves the style at its address, so the pointer just stored in
            // the region stays valid.
            m_styles.push_back(std::move(style));
        }
    } else {
        const CRect borders = format.GetBorders();
        m_pGrid->SetBorders(borders);
        // The styles are copied in the format's order, so a rule's format number is directly an
        // index into m_styles.
        for (int i = 0; i < format.GetCellFormatCount(); ++i)
            m_styles.push_back(std::make_unique<Table::CellFormat>(format.GetCellFormatAt(i)));
        const int rules = format.GetRuleCount();
        m_regions.assign(size_t(rules), Region{});
        for (int k = 0; k < rules; ++k) {
            const Table::CellRule& rule = format.GetRule(k);
            // Of three rules, rule 0 becomes region 2 and rule 2 becomes region 0. A rule naming
            // no existing style still gets its region, with a null style.
            Region& region = m_regions[size_t(rules - 1 - k)];
            region.rect = rule.GetRect(size, borders);
            const int style = rule.GetFormat();
            region.style = style >= 0 && style < int(m_styles.size()) ? m_styles[size_t(style)].get() : nullptr;
        }
        m_nRegions = rules;
        // The first rule wins where rules overlap, so it is given last.
        for (int j = 0; j < rules; ++j)
            m_pGrid->AssignRegion(m_regions[size_t(j)].rect, j);
    }
    FillList(nullptr);
    m_bProtected = format.IsProtected();
    m_pGrid->Redraw();
    UpdateButtons();
}

// Styles are added in list order, so StylePosition gives the number a rule needs. Compacting first
// keeps regions without visible cells from producing rules and brings the rectangles up to date
// with the grid. The loop runs from the last region down, so the topmost region becomes the first
// rule.
void TableFormatPage::WriteFormat(Table::TableFormat& format)
{
    format.ClearRules();
    format.ClearCellFormats();
    for (const auto& style : m_styles)
        format.AddCellFormat(*style);
    CompactRegions();
    const CSize size = m_pGrid->GetSize();
    const CRect borders = m_pGrid->GetBorders();
    // A rule must name a style, so regions only count once there is one.
    if (!m_styles.empty())
        for (int j = m_nRegions - 1; j >= 0; --j)
            AddRules(format, m_regions[size_t(j)].rect, StylePosition(m_regions[size_t(j)].style), size, borders);
    format.SetOptimalSize(size);
    format.SetBorders(borders);
}

// Writes one region as one to four rules. A rectangle that holds part of the body together with
// header or footer places cannot be expressed by one axis range, so it is cut at the band's edge,
// columns before rows, and each part goes through here again. The parts do not overlap, so their
// order among themselves does not matter.
void TableFormatPage::AddRules(Table::TableFormat& format, const CRect& r, int style, CSize sample,
                               const CRect& borders)
{
    // A region whose style was deleted is written with the first style. WriteFormat calls this
    // only when there is at least one.
    if (style < 0)
        style = 0;
    const LONG hc = borders.left, fc = sample.cx - borders.right;
    const LONG hr = borders.top, fr = sample.cy - borders.bottom;
    CRect a, b;
    bool split = true;
    // With a header edge at 1 and a footer edge at 7, columns 0 to 3 are cut at 1. Columns 0 to 7
    // are not, since header plus whole body fits one range. The comparisons are strict, so a part
    // ending at the cut is not cut there again and the recursion ends.
    if (r.left < hc && hc < r.right && r.right < fc)
        SplitColumns(r, hc, a, b);
    else if (hc < r.left && r.left < fc && r.right > fc)
        SplitColumns(r, fc, a, b);
    else if (r.top < hr && hr < r.bottom && r.bottom < fr)
        SplitRows(r, hr, a, b);
    else if (hr < r.top && r.top < fr && r.bottom > fr)
        SplitRows(r, fr, a, b);
    else
        split = false;
    if (split) {
        AddRules(format, a, style, sample, borders);
        AddRules(format, b, style, sample, borders);
        return;
    }
    const Axis x = EncodeAxis(r.left, r.right, int(sample.cx), int(borders.left), int(borders.right));
    const Axis y = EncodeAxis(r.top, r.bottom, int(sample.cy), int(borders.top), int(borders.bottom));
    Table::CellRule rule(x.first, x.last, y.first, y.last);
    rule.SetXMod(x.mod.period, x.mod.first, x.mod.last);
    rule.SetYMod(y.mod.period, y.mod.first, y.mod.last);
    rule.SetFormat(style);
    format.AddRule(rule);
}

// Drops the regions that own no cell and closes the gaps, keeping the order on which overlaps
// depend. If region 1 of 0, 1 and 2 has lost its cells, region 2 becomes 1 and two remain.
void TableFormatPage::CompactRegions()
{
    int next = 0;
    for (int j = 0; j < m_nRegions; ++j) {
        if (!m_pGrid->HasKey(j))
            continue;
        // next never passes j, and by now number next has no cells left in the grid, so
        // renumbering cannot merge two regions.
        if (next != j)
            m_pGrid->ReplaceKey(j, next);
        m_regions[size_t(next)].style = m_regions[size_t(j)].style;
        // The bounds are asked for under the new number, since the grid has already been
        // renumbered. They may enclose cells that belong to later regions.
        m_regions[size_t(next)].rect = m_pGrid->KeyBounds(next);
        ++next;
    }
    for (int k = next; k < m_nRegions; ++k)
        m_regions[size_t(k)] = Region{};
    m_nRegions = next;
    m_regions.resize(size_t(next));
}

const VorelGDI::CFill* TableFormatPage::FillAt(CPoint cell) const
{
    // The region that owns the cell shows its style: a later region painted
    // over an earlier one's bounds is what the format's rules give there.
    if (!m_pGrid)
        return nullptr;
    const int owner = m_pGrid->KeyAt(int(cell.x), int(cell.y));
    // The upper bound matters while a format is being replaced: after Clear the cells can still
    // hold numbers of regions that are gone.
    if (owner >= 0 && owner < m_nRegions && m_regions[size_t(owner)].style)
        return m_regions[size_t(owner)].style->GetBrushFill();
    return nullptr;
}

void TableFormatPage::OnGridSelection(const std::vector<CRect>& selection)
{
    m_selection = selection;
    bool same = !selection.empty();
    // -2 means no cell looked at yet; -1 would not do, as it is KeyAt's answer for an unowned
    // cell. Region numbers are compared rather than styles, so cells of two regions select no row
    // even if both use the same style.
    int key = -2;
    for (const CRect& r : selection)
        for (LONG y = r.top; same && y < r.bottom; ++y)
            for (LONG x = r.left; same && x < r.right; ++x) {
                const int k = m_pGrid->KeyAt(int(x), int(y));
                if (key == -2)
                    key = k;
                else if (k != key)
                    same = false;
            }
    const Table::CellFormat* style = nullptr;
    if (same) {
        // An empty selection starts with same false, so front() is reached only when there is a
        // rectangle.
        const int first = m_pGrid->KeyAt(int(selection.front().left), int(selection.front().top));
        if (first >= 0 && first < m_nRegions)
            style = m_regions[size_t(first)].style;
    }
    const int row = style ? StylePosition(style) : -1;
    m_pList->setCurrentRow(row);
    if (row < 0)
        m_pList->clearSelection();
    UpdateButtons();
}

// Regions are kept in sample cells and not relative to the bands, so moving a band changes none of
// them. The new positions take effect when WriteFormat encodes the rules.
void TableFormatPage::OnBordersChanged()
{
    Q_EMIT PageChanged();
}

// The position is also the style's row in the list. A null style matches nothing and gives -1,
// which the callers use to select no row.
int TableFormatPage::StylePosition(const Table::CellFormat* style) const
{
    for (size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i].get() == style)
            return int(i);
    return -1;
}

Table::CellFormat* TableFormatPage::SelectedStyle() const
{
    const int row = m_pList->currentRow();
    // The current row alone is not enough, because clearSelection leaves the list with a current
    // row that is not selected.
    if (row < 0 || row >= int(m_styles.size()) || !m_pList->item(row)->isSelected())
        return nullptr;
    return m_styles[size_t(row)].get();
}

void TableFormatPage::FillList(const Table::CellFormat* select)
{
    // While the list is being rebuilt its rows do not match m_styles, so no row change may reach
    // UpdateButtons.
    const QSignalBlocker blocker(m_pList);
    m_pList->clear();
    for (const auto& style : m_styles)
        m_pList->addItem(style->GetName().ToQString());
    const int row = StylePosition(select);
    m_pList->setCurrentRow(row);
    if (row < 0)
        m_pList->clearSelection();
}

void TableFormatPage::UpdateButtons()
{
    const bool editable = !m_bProtected;
    for (UINT id : {UINT(IDC_ROW_REMOVE), UINT(IDC_ROW_ADD), UINT(IDC_COLUMN_REMOVE), UINT(IDC_COLUMN_ADD)})
        GetButton(id)->setEnabled(editable);
    m_pList->setEnabled(editable);
    if (m_pGrid->isEnabled() != editable)
        m_pGrid->Enable(editable);
    const bool selected = SelectedStyle() != nullptr;
    GetButton(IDC_ADD)->setEnabled(editable);
    GetButton(IDC_EDIT)->setEnabled(editable && selected);
    GetButton(IDC_APPLY)->setEnabled(editable && selected);
    // The last style cannot be deleted, because every rule has to name one.
    GetButton(IDC_DELETE)->setEnabled(editable && selected && m_styles.size() > 1);
}

void TableFormatPage::OnApply()
{
    Table::CellFormat* style = SelectedStyle();
    if (m_bProtected || !style)
        return;
    for (const CRect& r : m_selection) {
        // The index of the pushed region must equal the number given to the grid, which holds as
        // long as m_regions has exactly m_nRegions entries. Being the highest number, it covers
        // what was there.
        m_regions.push_back({r, style});
        m_pGrid->AssignRegion(r, m_nRegions++);
    }
    // Regions now fully covered disappear here; without this they would pile up with each Apply.
    CompactRegions();
    m_pGrid->Redraw();
    Q_EMIT PageChanged();
}

void TableFormatPage::OnAdd()
{
    if (m_bProtected)
        return;
    std::vector<CString> names;
    for (const auto& style : m_styles)
        names.push_back(style->GetName());
    // With nothing selected the dialog starts on the first style.
    const int selected = std::max(StylePosition(SelectedStyle()), 0);
    CTableAddFormat add(names, selected, this);
    if (add.DoModal() != IDOK)
        return;
    const int base = add.m_nSelected;
    // The new style is a copy of the chosen one, or a default one if the answer is out of range.
    // It joins m_styles only after both dialogs are confirmed, so cancelling either drops it.
    auto style = base >= 0 && base < int(m_styles.size()) ? std::make_unique<Table::CellFormat>(*m_styles[size_t(base)])
                                                          : std::make_unique<Table::CellFormat>();
    style->SetName(add.m_strName);
    if (!EditCellStyle(*style))
        return;
    m_styles.push_back(std::move(style));
    FillList(m_styles.back().get());
    UpdateButtons();
}

void TableFormatPage::OnEdit()
{
    Table::CellFormat* style = SelectedStyle();
    if (m_bProtected || !style)
        return;
    // The style is edited in place and regions point to it, so a redraw is enough. The sheet does
    // not change the name, so the list needs no refill.
    if (EditCellStyle(*style)) {
        m_pGrid->Redraw();
        UpdateButtons();
    }
}

bool TableFormatPage::EditCellStyle(Table::CellFormat& style)
{
    const bool confirmed = TableFormatHelper(m_pDocument).EditCellStyle(style, this);
    if (confirmed)
        Q_EMIT PageChanged();
    return confirmed;
}

void TableFormatPage::OnDelete()
{
    Table::CellFormat* style = SelectedStyle();
    if (m_bProtected || !style || m_styles.size() <= 1)
        return;
    // These pointers are cleared before erase destroys the style. The regions keep their cells and
    // show no fill until a style is applied there.
    for (Region& region : m_regions)
        if (region.style == style)
            region.style = nullptr;
    m_styles.erase(m_styles.begin() + StylePosition(style));
    FillList(nullptr);
    m_pGrid->Redraw();
    UpdateButtons();
    Q_EMIT PageChanged();
}

void TableFormatPage::ClearSelections()
{
    m_pGrid->ClearSelection();
    m_pList->clearSelection();
    m_pList->setCurrentRow(-1);
    m_selection.clear();
}

void TableFormatPage::ChangeRows(int delta)
{
    Resize(false, delta);
}

void TableFormatPage::ChangeColumns(int delta)
{
    Resize(true, delta);
}

void TableFormatPage::Resize(bool columns, int delta)
{
    // The selection is in cells of the old size, and m_selection must not keep rectangles that a
    // later Apply would use on the new grid.
    ClearSelections();
    const CSize size = m_pGrid->GetSize();
    const LONG count = columns ? size.cx : size.cy;
    if (m_bProtected || (delta < 0 && count <= 1) || (delta > 0 && count >= TableFormatCtrl::kMaxCells))
        return;
    const CRect borders = m_pGrid->GetBorders();
    const LONG footer = count - (columns ? borders.right : borders.bottom);
    // Edges in the footer band move with it.
    for (int j = 0; j < m_nRegions; ++j) {
        // With 6 rows and a one-row footer the band starts at 5. Adding a row moves a footer
        // region from 5 to 6 to 6 to 7 and stretches a body region of 1 to 5 to 1 to 6; edges
        // above 5 stay.
        CRect& r = m_regions[size_t(j)].rect;
        LONG& from = columns ? r.left : r.top;
        LONG& to = columns ? r.right : r.bottom;
        if (from >= footer)
            from += delta;
        if (to >= footer)
            to += delta;
    }
    Q_EMIT PageChanged();
    m_pGrid->SetSize(int(size.cx) + (columns ? delta : 0), int(size.cy) + (columns ? 0 : delta), false);
    // Only a removal can take a region's last cell. After an addition the rectangles may lag
    // behind the grid until the next CompactRegions, which WriteFormat runs before reading them.
    if (delta < 0)
        CompactRegions();
    m_pGrid->Redraw();
    UpdateButtons();
}
