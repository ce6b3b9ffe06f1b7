/*
 * Edits the lines of six edges: four outer ones and two inner ones. For each edge the page holds a
 * line style, a fill and a changed flag, and the edge control shows which have a line and which
 * are selected. Presets and the line-style dialog write to these and set the flag; SetEdge loads a
 * value and clears it, so GetChangedParts reports just what was edited since. Every change to the
 * styles must be followed by ShowEdges, and a change of selection made here by
 * UpdateLineStyleButton.
 */
#include "tables/ui/TableCellBorderDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/object/PropertyOutline.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/BorderApply.h"
#include "platform/ui/services/DialogText.h"
#include "tables/ui/TableCellEdgeControl.h"

namespace {

// The presets: the edges each one sets, or clears for None.
struct Preset
{
    UINT id;
    unsigned edges;
    bool clears;
};
// Turns an edge number into its mask bit: Edge(4) is 0x10.
constexpr unsigned Edge(int edge)
{
    return 1u << edge;
}
// Edges are numbered 0 left, 1 top, 2 right, 3 bottom, 4 inner vertical, 5 inner horizontal. So
// 0x0F is the four outer edges, 0x3F all six, and the inner pair is 0x30. The order here is also
// the order of the buttons, since m_presets uses the same index.
constexpr Preset kPresets[] = {
    {TableCellBorderDlg::IDC_ALL, 0x3F, false},
    {TableCellBorderDlg::IDC_OUTER, 0x0F, false},
    {TableCellBorderDlg::IDC_INNER, Edge(4) | Edge(5), false},
    {TableCellBorderDlg::IDC_VERTICAL, Edge(0) | Edge(2) | Edge(4), false},
    {TableCellBorderDlg::IDC_HORIZONTAL, Edge(1) | Edge(3) | Edge(5), false},
    {TableCellBorderDlg::IDC_NONE, 0x3F, true},
    {TableCellBorderDlg::IDC_TOP, Edge(1), false},
    {TableCellBorderDlg::IDC_BOTTOM, Edge(3), false},
    {TableCellBorderDlg::IDC_LEFT, Edge(0), false},
    {TableCellBorderDlg::IDC_RIGHT, Edge(2), false},
};

// A small picture of the preset: its edges drawn, the others dotted.
QPixmap PresetPicture(const Preset& preset)
{
    QPixmap picture(22, 22);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // End points x1, y1, x2, y2 for each edge, in edge-number order; the inner lines run through
    // the middle at 10.
    const int lines[6][4] = {{3, 3, 3, 18}, {3, 3, 18, 3}, {18, 3, 18, 18}, {3, 18, 18, 18}, {10, 3, 10, 18},
                             {3, 10, 18, 10}};
    for (int edge = 0; edge < 6; ++edge) {
        // A preset that clears shows all its edges dotted, although its mask names them.
        const bool drawn = !preset.clears && (preset.edges & Edge(edge));
        painter.setPen(drawn ? QPen(Qt::black, 2) : QPen(Qt::gray, 1, Qt::DotLine));
        painter.drawLine(lines[edge][0], lines[edge][1], lines[edge][2], lines[edge][3]);
    }
    return picture;
}

} // namespace

TableCellBorderDlg::TableCellBorderDlg() : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("TableCellBorderDlg"));
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_pEdges = new TableCellEdgeControl(this);
    m_pEdges->setObjectName(QString::number(IDC_EDGES));
    m_pHint = new QLabel(DialogText(IDS_HINT), this);
    m_pHint->setWordWrap(true);
    left->addWidget(m_pEdges);
    left->addWidget(m_pHint);
    left->addStretch(1);
    row->addLayout(left);
    auto* right = new QVBoxLayout;
    auto* presets = new QGridLayout;
    for (size_t i = 0; i < m_presets.size(); ++i) {
        const Preset& preset = kPresets[i];
        m_presets[i] = new QPushButton(this);
        m_presets[i]->setObjectName(QString::number(preset.id));
        m_presets[i]->setIcon(QIcon(PresetPicture(preset)));
        m_presets[i]->setIconSize(QSize(22, 22));
        // Return still ends the sheet after a preset was clicked.
        m_presets[i]->setAutoDefault(false);
        m_presets[i]->setAccessibleName(DialogText(preset.id));
        m_presets[i]->setToolTip(DialogText(preset.id));
        // Five buttons to a row: preset 7 goes to row 1, column 2.
        presets->addWidget(m_presets[i], int(i / 5), int(i % 5));
        // Copied so that the connection keeps the id itself and not a reference to a loop
        // variable.
        const UINT id = preset.id;
        connect(m_presets[i], &QPushButton::clicked, this, [this, id] { ApplyPreset(id); });
    }
    right->addLayout(presets);
    m_pLineStyle = new QPushButton(DialogText(IDC_LINE_STYLE), this);
    m_pLineStyle->setObjectName(QString::number(IDC_LINE_STYLE));
    // Disabled until an edge is selected, as the line-style dialog works on the selection.
    m_pLineStyle->setEnabled(false);
    connect(m_pLineStyle, &QPushButton::clicked, this, [this] { OnLineStyle(); });
    connect(m_pEdges, &TableCellEdgeControl::SelectionChanged, this, [this] { UpdateLineStyleButton(); });
    right->addWidget(m_pLineStyle, 0, Qt::AlignLeft);
    right->addStretch(1);
    row->addLayout(right, 1);
}

TableCellBorderDlg::~TableCellBorderDlg() = default;

int TableCellBorderDlg::ApplyBitOf(int edge)
{
    // Indexed by edge number, so the order must match the numbering used for the presets. The
    // values are the flags that BorderApply uses, which need not equal Edge(edge).
    static constexpr int kBits[kEdges] = {Table::BorderApply::Left,   Table::BorderApply::Top,
                                          Table::BorderApply::Right,  Table::BorderApply::Bottom,
                                          Table::BorderApply::InnerVertical, Table::BorderApply::InnerHorizontal};
    return kBits[edge];
}

void TableCellBorderDlg::SetEdge(int edge, const VorelGDI::CLineStyle* style, const VorelGDI::CFill* fill)
{
    // A null style or fill leaves the edge's present one in place; it does not clear it.
    if (style)
        m_styles[size_t(edge)].reset(style->Clone());
    if (fill)
        m_fills[size_t(edge)].reset(fill->Clone());
    // A loaded value is not an edit, so the edge stays out of GetChangedParts until the user acts
    // on it.
    m_changed[size_t(edge)] = false;
    ShowEdges();
}

QPushButton* TableCellBorderDlg::GetPreset(UINT id) const
{
    for (size_t i = 0; i < m_presets.size(); ++i)
        if (kPresets[i].id == id)
            return m_presets[i];
    return nullptr;
}

int TableCellBorderDlg::GetChangedParts() const
{
    // Joins the flags of the changed edges: with just left and top changed, the result is Left |
    // Top. With nothing changed it is 0.
    int parts = 0;
    for (int edge = 0; edge < kEdges; ++edge)
        if (m_changed[size_t(edge)])
            parts |= ApplyBitOf(edge);
    return parts;
}

bool TableCellBorderDlg::HasLine(int edge) const
{
    const VorelGDI::CLineStyle* style = m_styles[size_t(edge)].get();
    // A missing style, a "none" style and a width of zero all count as no line. The fill is not
    // looked at here.
    return style && !style->IsNone() && style->GetWidth() > 0;
}

void TableCellBorderDlg::SetLine(int edge)
{
    // An edge keeps its own line and colour; it takes a plain one only
    // where it has none.
    const VorelGDI::CFill* fill = m_fills[size_t(edge)].get();
    // If either half is missing, both are replaced, so a line never ends up with a plain style and
    // a left-over fill.
    if (!HasLine(edge) || !fill || fill->IsNone()) {
        m_styles[size_t(edge)] = std::make_unique<VorelGDI::CLineStyleSolid>(kDefaultWidth);
        m_fills[size_t(edge)] = std::make_unique<VorelGDI::CFillSolid>(0u);
    }
    // Marked even when the edge kept its own line, because the user asked for that edge to be set.
    m_changed[size_t(edge)] = true;
    m_pEdges->SetSelected(edge, true);
}

void TableCellBorderDlg::ClearLine(int edge)
{
    // An explicit "none" style, rather than an empty slot, records that the line is to be removed.
    // The fill stays, but SetLine will replace it, since the edge no longer has a line.
    m_styles[size_t(edge)] = std::make_unique<VorelGDI::CLineStyleNone>();
    m_changed[size_t(edge)] = true;
    m_pEdges->SetSelected(edge, false);
}

void TableCellBorderDlg::ApplyPreset(UINT id)
{
    // The selection is cleared first, so afterwards it holds just the edges this preset set, and
    // the line-style button then acts on those. After None nothing is selected.
    for (int edge = 0; edge < kEdges; ++edge)
        m_pEdges->SetSelected(edge, false);
    for (const Preset& preset : kPresets) {
        if (preset.id != id)
            continue;
        // Edges outside the mask keep their lines and flags: choosing Top after Left leaves the
        // left line in place.
        for (int edge = 0; edge < kEdges; ++edge)
            if (preset.edges & Edge(edge)) {
                if (preset.clears)
                    ClearLine(edge);
                else
                    SetLine(edge);
            }
    }
    ShowEdges();
    UpdateLineStyleButton();
    SetModified();
}

void TableCellBorderDlg::UpdateLineStyleButton()
{
    bool any = false;
    for (int edge = 0; edge < kEdges; ++edge)
        any = any || m_pEdges->IsSelected(edge);
    m_pLineStyle->setEnabled(any);
}

void TableCellBorderDlg::OnLineStyle()
{
    // The selected edges' line and colour, each only where they all agree.
    const VorelGDI::CLineStyle* style = nullptr;
    const VorelGDI::CFill* fill = nullptr;
    bool sameStyle = true;
    bool sameFill = true;
    bool first = true;
    // The first selected edge gives the reference and each later one is compared with it. Styles
    // and fills are compared by value, and two missing ones agree. With left and top sharing a
    // style but not a fill, only the style is passed on to the dialog.
    for (int edge = 0; edge < kEdges; ++edge) {
        if (!m_pEdges->IsSelected(edge))
            continue;
        const VorelGDI::CLineStyle* edgeStyle = m_styles[size_t(edge)].get();
        const VorelGDI::CFill* edgeFill = m_fills[size_t(edge)].get();
        if (first) {
            style = edgeStyle;
            fill = edgeFill;
            first = false;
            continue;
        }
        sameStyle = sameStyle && (style && edgeStyle ? *style == *edgeStyle : style == edgeStyle);
        sameFill = sameFill && (fill && edgeFill ? *fill == *edgeFill : fill == edgeFill);
    }
    if (first)
        return;
    PropertyOutlineDlg sheet(nullptr, false, false, nullptr, this);
    PropertyOutline* line = sheet.GetLinePage();
    // Where the edges differ, or have nothing, the dialog's page is not given a value, so it does
    // not present one edge's line as that of all.
    if (sameStyle && style)
        line->MergeLineStyle(*style);
    if (sameFill && fill)
        line->MergePenFill(fill);
    // Nothing has been written to the edges up to this point, so Cancel leaves them as they were.
    if (sheet.DoModal() != IDOK)
        return;
    for (int edge = 0; edge < kEdges; ++edge) {
        if (!m_pEdges->IsSelected(edge))
            continue;
        // Each edge gets its own copy, as the originals belong to the dialog, which ends with this
        // method.
        m_styles[size_t(edge)].reset(line->GetLineStyle()->Clone());
        m_fills[size_t(edge)].reset(line->GetPenFill() ? line->GetPenFill()->Clone() : nullptr);
        m_changed[size_t(edge)] = true;
        // An edge that has lost its line is deselected, as ClearLine does. Only the edge at hand
        // changes, so the loop still meets the others as selected.
        if (line->GetLineStyle()->IsNone())
            m_pEdges->SetSelected(edge, false);
    }
    ShowEdges();
    UpdateLineStyleButton();
    SetModified();
}

void TableCellBorderDlg::ShowEdges()
{
    // Passes on whether each edge has a line, not how it looks; the selection is left alone.
    for (int edge = 0; edge < kEdges; ++edge)
        m_pEdges->SetDrawn(edge, HasLine(edge));
}
