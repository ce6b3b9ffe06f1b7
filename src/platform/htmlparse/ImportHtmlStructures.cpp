// The walk over tables and forms.
#include <QColor>

#include <gumbo.h>

#include <algorithm>
#include <iterator>

#include "platform/htmlparse/HtmlElementTree.h"
#include "platform/htmlparse/HtmlNodes.h"
#include "platform/htmlparse/ImportHtml.h"

namespace
{
using Tree = HtmlElementTree;
using namespace HtmlNodes;

// Reads the leading digits of an attribute and ignores what follows: "120px" gives 120 and "50%"
// gives 50. At most seven digits are used, so the value stays within 9,999,999 and the conversion
// can't overflow. Text that does not begin with a digit, such as an empty string or "-5", gives
// the fallback.
int Number(const QString& text, int fallback = 0)
{
    QString digits = text.trimmed();
    qsizetype end = 0;
    while (end < digits.size() && digits[end].isDigit())
        ++end;
    bool ok = false;
    int value = digits.left(std::min<qsizetype>(end, 7)).toInt(&ok);
    return ok ? value : fallback;
}

// Leaves colour untouched when the text is no colour, so a caller may ignore the result and keep
// its default, as WalkTable does for the border colour.
bool Colour(const QString& text, COLORREF& colour)
{
    QColor value = QColor::fromString(text.trimmed());
    if (!value.isValid())
        return false;
    // COLORREF keeps red in the lowest byte, the reverse of the order in HTML: "#ff8000" becomes
    // 0x000080ff.
    colour = COLORREF(value.red() | (value.green() << 8) | (value.blue() << 16));
    return true;
}

// Frame codes: 0 void, 1 above, 2 below, 3 border, 4 box, 5 hsides, 6 lhs,
// 7 rhs, 8 vsides; a bordered table without the attribute has a border.
int FrameCode(const QString& frame, bool bordered)
{
    static const char* kCodes[] = {"void", "above", "below", "border", "box", "hsides", "lhs", "rhs", "vsides"};
    QString value = frame.trimmed().toLower();
    for (int i = 0; i < int(std::size(kCodes)); ++i)
        if (value == QLatin1String(kCodes[i]))
            return i;
    // An unrecognised value ends up here too and is treated like a missing attribute.
    return bordered ? 3 : 0;
}

// Rules codes: 0 not given (every line), 1 rows, 2 none, 3 groups, 4 cols,
// 5 all.
int RulesCode(const QString& rules)
{
    static const char* kCodes[] = {"", "rows", "none", "groups", "cols", "all"};
    QString value = rules.trimmed().toLower();
    // The search starts at 1 because the empty entry at 0 is also the answer for unknown text.
    for (int i = 1; i < int(std::size(kCodes)); ++i)
        if (value == QLatin1String(kCodes[i]))
            return i;
    return 0;
}

// Missing or unlisted values, "justify" among them, give 0.
int CellHorizontal(const QString& align)
{
    QString value = align.trimmed().toLower();
    return value == u"left" ? 1 : (value == u"center" || value == u"middle") ? 2 : value == u"right" ? 3 : 0;
}

int CellVertical(const QString& align)
{
    QString value = align.trimmed().toLower();
    return value == u"top" ? 1 : (value == u"middle" || value == u"center") ? 2 : value == u"bottom" ? 3 : 0;
}
} // namespace

// Has two ways through, chosen by m_withTables: cells as separate text frames, or a real table.
// For a real table the grid is measured before any cell is walked, because CreateTable takes the
// finished row and column counts. WalkRow then depends on the entry pushed on m_tables here.
void ImportHtml::WalkTable(const GumboNode* table, int depth)
{
    if (!m_withTables) {
        // Without tables each cell is positioned content: a frame of its own.
        EndTextFrame();
        // Captions go first wherever they stand among the table's children, each ending its own
        // frame so that it does not run into the first cell.
        for (unsigned i = 0; i < ChildCount(table); ++i)
            if (IsElement(Child(table, i), GUMBO_TAG_CAPTION)) {
                WalkChildren(Child(table, i), depth);
                EndTextFrame();
            }
        for (const GumboNode* row : TableRows(table))
            for (unsigned k = 0; k < ChildCount(row) && !m_stopped; ++k) {
                const GumboNode* cell = Child(row, k);
                if (IsElement(cell, GUMBO_TAG_TD) || IsElement(cell, GUMBO_TAG_TH)) {
                    // Two levels are added for the row and the cell, the same depth that cell
                    // content reaches through WalkRow, so kMaxDepth cuts at the same place in both
                    // modes.
                    WalkChildren(cell, depth + 2);
                    EndTextFrame();
                }
            }
        return;
    }

    EndTextFrame();
    auto info = std::make_unique<TableInfo>();
    info->box = BoxOf(table);
    QString border = Tree::Attribute(table, "border");
    bool hasBorder = Tree::HasAttribute(table, "border");
    // A border attribute without a value means 1, a missing one means 0. So border="" gives 1,
    // border="0" gives 0 and border="5000" is held to 1000.
    info->borderWidth = hasBorder ? (border.trimmed().isEmpty() ? 1 : std::min(Number(border), 1000)) : 0;
    bool bordered = info->borderWidth > 0;
    info->frameCode = FrameCode(Tree::Attribute(table, "frame"), bordered);
    info->rulesCode = RulesCode(Tree::Attribute(table, "rules"));
    // The default of 1 applies only when the attribute is absent; text that is no number gives 0.
    info->padding = Tree::HasAttribute(table, "cellpadding") ? std::min(Number(Tree::Attribute(table, "cellpadding")), 1000) : 1;
    Colour(Tree::Attribute(table, "bordercolor"), info->borderColour);
    info->hasLightColour = Colour(Tree::Attribute(table, "bordercolorlight"), info->lightColour);
    info->hasDarkColour = Colour(Tree::Attribute(table, "bordercolordark"), info->darkColour);

    // Rows in order, caption first as text before the table.
    const std::vector<const GumboNode*> rows = TableRows(table);
    std::vector<ColInfo> columns;
    // Column records are only collected here, since there is no handle to attach them to yet.
    // Caption content is issued at once, while this table is not yet on m_tables, so it is treated
    // as content around the table and not as a cell.
    for (unsigned i = 0; i < ChildCount(table); ++i) {
        const GumboNode* child = Child(table, i);
        if (IsElement(child, GUMBO_TAG_COLGROUP) || IsElement(child, GUMBO_TAG_COL)) {
            std::vector<const GumboNode*> cols;
            if (IsElement(child, GUMBO_TAG_COL))
                cols.push_back(child);
            for (unsigned k = 0; k < ChildCount(child); ++k)
                if (IsElement(Child(child, k), GUMBO_TAG_COL))
                    cols.push_back(Child(child, k));
            for (const GumboNode* col : cols) {
                ColInfo record;
                // A span of 0 or an unreadable one counts as 1.
                record.span = std::clamp(Number(Tree::Attribute(col, "span"), 1), 1, 1000);
                // The laid-out width wins; the attribute serves when the layout has no box for the
                // column.
                record.width = BoxOf(col).Width() > 0 ? BoxOf(col).Width() : Number(Tree::Attribute(col, "width"));
                record.horizontalAlignment = CellHorizontal(Tree::Attribute(col, "align"));
                record.verticalAlignment = CellVertical(Tree::Attribute(col, "valign"));
                columns.push_back(record);
            }
        } else if (IsElement(child, GUMBO_TAG_CAPTION)) {
            WalkChildren(child, depth);
            EndTextFrame();
        }
    }
    // The grid's size, spans included, as the parser counts it.
    std::vector<int> pending;  // rows still covered, per column
    int columnCount = 0;
    // A row with no cells of its own, and none an earlier span covers, is
    // no row of the grid.
    int rowCount = 0;
    for (const GumboNode* row : rows) {
        int column = 0;
        // Tested before the row's own cells are entered, so it sees only spans reaching down from
        // earlier rows.
        bool counted = std::any_of(pending.begin(), pending.end(), [](int rowsLeft) { return rowsLeft > 0; });
        for (unsigned k = 0; k < ChildCount(row); ++k) {
            const GumboNode* cell = Child(row, k);
            if (!IsElement(cell, GUMBO_TAG_TD) && !IsElement(cell, GUMBO_TAG_TH))
                continue;
            counted = true;
            while (column < int(pending.size()) && pending[column] > 0)
                ++column;
            int columnSpan = std::clamp(Number(Tree::Attribute(cell, "colspan"), 1), 1, 1000);
            int rowSpan = std::clamp(Number(Tree::Attribute(cell, "rowspan"), 1), 1, 65534);
            if (int(pending.size()) < column + columnSpan)
                pending.resize(column + columnSpan, 0);
            // The larger value is kept because a wide cell may run over a column that a longer
            // span from above still covers.
            for (int c = column; c < column + columnSpan; ++c)
                pending[c] = std::max(pending[c], rowSpan);
            column += columnSpan;
        }
        // The vector never shrinks, so its size is the widest extent reached so far.
        columnCount = std::max<int>(columnCount, int(pending.size()));
        // One row is used up. A rowspan reaching past the last row adds nothing to the count, as
        // only row elements are counted.
        for (int& rowsLeft : pending)
            rowsLeft = std::max(0, rowsLeft - 1);
        rowCount += counted ? 1 : 0;
    }
    info->rowCount = rowCount;
    info->columnCount = columnCount;

    // The handle may be null. Then the column, row, cell and closing calls are left out, but the
    // cells' content is still walked.
    HtmlTableHandle handle = CreateTable(std::move(info));
    // Nested tables push their own entry, so InTable answers for the innermost table. It starts
    // outside any cell; WalkRow switches that per cell.
    m_tables.push_back({handle, false});
    if (handle)
        for (const ColInfo& column : columns)
            CreateColumn(handle, column);
    for (const GumboNode* row : rows) {
        // Leaves the loop and does not return, so that a stopped run still pops the entry and
        // closes the table.
        if (m_stopped)
            break;
        Progress();
        WalkRow(row, depth + 1);
    }
    m_tables.pop_back();
    if (handle)
        CloseTable(handle);
}

// Must run with the table's entry on top of m_tables, as WalkTable arranges.
void ImportHtml::WalkRow(const GumboNode* row, int depth)
{
    // The handle is copied, and the entry is looked up again around each cell, because a nested
    // table pushes to the vector and may move its elements.
    HtmlTableHandle handle = m_tables.back().handle;
    HtmlRowInfo rowInfo;
    rowInfo.box = BoxOf(row);
    rowInfo.height = Number(Tree::Attribute(row, "height"));
    if (handle)
        CreateRow(handle, rowInfo);
    for (unsigned k = 0; k < ChildCount(row) && !m_stopped; ++k) {
        const GumboNode* cell = Child(row, k);
        if (!IsElement(cell, GUMBO_TAG_TD) && !IsElement(cell, GUMBO_TAG_TH))
            continue;
        Progress();
        HtmlCellInfo info;
        info.box = BoxOf(cell);
        QString width = Tree::Attribute(cell, "width").trimmed();
        // A percentage can't be given in pixels, so "40%" is passed as 0 while "120" stays 120.
        info.width = width.endsWith(u'%') ? 0 : Number(width);
        // These limits must match those in WalkTable's count, or cells would not fit the announced
        // grid.
        info.columnSpan = std::clamp(Number(Tree::Attribute(cell, "colspan"), 1), 1, 1000);
        info.rowSpan = std::clamp(Number(Tree::Attribute(cell, "rowspan"), 1), 1, 65534);
        info.horizontalAlignment = CellHorizontal(Tree::Attribute(cell, "align"));
        info.verticalAlignment = CellVertical(Tree::Attribute(cell, "valign"));
        // The background from the layout takes precedence; bgcolor is read only when the layout
        // reports none.
        const HtmlBox* style = StyleOf(cell);
        if (style && style->hasBackground) {
            info.hasBackground = true;
            info.background = style->background;
        } else {
            info.hasBackground = Colour(Tree::Attribute(cell, "bgcolor"), info.background);
        }
        if (handle)
            CreateCell(handle, info);
        // While this is set, text and pictures go to the table callbacks and no text frame is
        // opened. It must be cleared before the next cell, so that InTable is false between cells.
        m_tables.back().inCell = true;
        WalkChildren(cell, depth + 1);
        m_tables.back().inCell = false;
        if (handle)
            CloseCell(handle);
    }
    if (handle)
        CloseRow(handle);
}

// Form controls reach this from WalkElement. Containers walk their children between an opening and
// a closing call, while inputs and buttons are a single call.
void ImportHtml::WalkForm(const GumboNode* node, int depth)
{
    GumboTag tag = node->v.element.tag;
    CRect box = BoxOf(node);
    switch (tag) {
    case GUMBO_TAG_FORM: {
        // Nested forms do not exist in the tree; one open form at a time.
        bool outer = !m_inForm;
        // Only the call that opened the form closes it; a form met inside another adds its content
        // to the open one.
        if (outer) {
            CreateForm(CString(Tree::Attribute(node, "name")), Absolute(Tree::Attribute(node, "action").trimmed()),
                       CString(Tree::Attribute(node, "enctype")));
            m_inForm = true;
        }
        WalkChildren(node, depth);
        if (outer) {
            m_inForm = false;
            CloseForm();
        }
        return;
    }
    case GUMBO_TAG_LABEL: {
        // A label inside a label gives only its content, so label calls never nest.
        if (InScope(ScopeLabel)) {
            WalkChildren(node, depth);
            return;
        }
        CreateFormLabel(box);
        SetScope(ScopeLabel, true);
        WalkChildren(node, depth);
        SetScope(ScopeLabel, false);
        CloseFormLabel();
        return;
    }
    case GUMBO_TAG_INPUT: {
        QString type = Tree::Attribute(node, "type").trimmed().toLower();
        if (type.isEmpty())
            type = QStringLiteral("text");
        // WalkElement lets every input through its hidden test. Here an input the page hides is
        // dropped, while type="hidden" is kept because its value belongs to the form.
        if (IsHidden(node) && type != u"hidden")
            return;
        CreateInput(box, CString(Tree::Attribute(node, "id")), CString(type), CString(Tree::Attribute(node, "name")),
                    CString(), CString(Tree::Attribute(node, "value")));
        return;
    }
    case GUMBO_TAG_BUTTON: {
        QString type = Tree::Attribute(node, "type").trimmed().toLower();
        // A missing or unknown type makes a submit button.
        if (type != u"reset" && type != u"button")
            type = QStringLiteral("submit");
        QString value = Tree::Attribute(node, "value");
        // The caption stands in for a missing value. The children are not walked, so the caption
        // isn't issued a second time as text.
        if (value.isEmpty())
            value = Tree::InnerText(node).simplified();
        CreateInput(box, CString(Tree::Attribute(node, "id")), CString(type), CString(Tree::Attribute(node, "name")),
                    CString(), CString(value));
        return;
    }
    case GUMBO_TAG_TEXTAREA:
        CreateTextArea(box, CString(), CString(Tree::Attribute(node, "id")), CString(Tree::Attribute(node, "name")));
        // Makes WalkText hand the content over directly, without a text frame and ahead of any
        // table handling.
        ++m_textAreaDepth;
        {
            // Line breaks and runs of spaces are part of the field's value. The old setting is
            // restored because the field may itself stand in preformatted text.
            bool wasPre = m_inPre;
            m_inPre = true;
            WalkChildren(node, depth);
            m_inPre = wasPre;
        }
        --m_textAreaDepth;
        CloseTextArea();
        return;
    case GUMBO_TAG_SELECT:
        WalkSelect(node);
        return;
    default:
        return;
    }
}

void ImportHtml::WalkSelect(const GumboNode* select)
{
    CreateSelect(BoxOf(select), CString(), CString(Tree::Attribute(select, "id")),
                 CString(Tree::Attribute(select, "name")), CString(Tree::Attribute(select, "class")),
                 CString(Tree::Attribute(select, "style")));
    auto option = [this](const GumboNode* node) {
        QString text = Tree::InnerText(node).simplified();
        // Only an absent attribute falls back to the text: value="" stays empty, while an option
        // "Red" without the attribute gets the value "Red".
        QString value = Tree::HasAttribute(node, "value") ? Tree::Attribute(node, "value") : text;
        CreateOption(CString(text), CString(value), Tree::HasAttribute(node, "selected"));
        CloseOption();
    };
    // Options count only as direct children of the list or of a group in it; other nodes are
    // passed over.
    for (unsigned i = 0; i < ChildCount(select); ++i) {
        const GumboNode* child = Child(select, i);
        if (IsElement(child, GUMBO_TAG_OPTION)) {
            option(child);
        } else if (IsElement(child, GUMBO_TAG_OPTGROUP)) {
            CreateOptionGroup(CString(Tree::Attribute(child, "label")));
            // The scope covers just the group's options, and it is cleared before the group
            // closes.
            SetScope(ScopeOptionGroup, true);
            for (unsigned k = 0; k < ChildCount(child); ++k)
                if (IsElement(Child(child, k), GUMBO_TAG_OPTION))
                    option(Child(child, k));
            SetScope(ScopeOptionGroup, false);
            CloseOptionGroup();
        }
    }
    CloseSelect();
}
