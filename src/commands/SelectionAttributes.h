#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"

#include <memory>
#include <vector>

class CmdTransaction;
class DornelDoc;
class ISelectionAttributesPanel;
namespace VorelGDI {
class CFill;
class CLineStyle;
}
class DrawObject;
class ObStyle;

class Selection;
class SelectionCmd;
class TableObject;
namespace Story {
class CGlyphAttsDelta;
class CGlyphAttsRange;
class CSelection;
}
namespace Table {
class CRange;
}

// A line as the interface shows it: (null, null) is no answer, the null
// style with the null fill is none, and it is visible when both parts are
// set and neither is none.
struct LineAndFill
{
    const VorelGDI::CLineStyle* style = nullptr;
    const VorelGDI::CFill* fill = nullptr;

    bool HasBoth() const { return style && fill; }
    bool IsVisible() const;
    // The style when visible, the null style when both parts are set, else
    // null; the fill likewise.
    const VorelGDI::CLineStyle* GetStyle() const;
    const VorelGDI::CFill* GetFill() const;
    static LineAndFill None();
};

// How an attribute change reaches a selection: whole objects, or the text
// selected inside them. This part builds the commands that apply an object
// style; each apply operation is one undo step of its own.
class SelectionAttributes
{
public:
    // A mode other than 0 sends attributes to whole objects whatever the
    // selection says.
    explicit SelectionAttributes(Selection& selection, int objectLevelMode = 0);
    virtual ~SelectionAttributes();

    void SetObjectLevelMode(int mode) { m_nObjectLevelMode = mode; }
    bool AppliesToObjects() const;
    // A text selection with text in it, within at most one table cell.
    bool HasTextRange() const;

    // "Apply Object Style": for each selected object in order, the command
    // of each style attribute that applies at the selection's level, then
    // the object's style pointer (none when the style goes to the text
    // only); the text is composed again at the end. Text attributes of a
    // style go to the text once styles carry them. Consecutive objects
    // without text share each command when every attribute's command
    // treats objects one by one anyway (fills, lines, transparency).
    void ApplyObjectStyle(ObStyle* style);
    // A new style captured from the selection, from whole objects when
    // attributes go to them; null for an empty selection.
    Kernel::CPtr<ObStyle> CreateObjectStyle() const;

    // Tells the panel the selection's background, line and text fills as
    // they lie on it; none for an empty selection; the flag when the
    // background is the text's highlight or the one object is artistic
    // text; the last flag when nothing selected can be coloured.
    void ReportToPanel(ISelectionAttributesPanel& panel, int colourTarget) const;
    // A single table below object level takes fills and transparencies in
    // its cells: the selected range, else all of them.
    TableObject* GetCellLevelTable() const;
    Table::CRange GetCellRange(TableObject& table) const;
    // The command on the table with its cell range selected, recorded.
    void ExecuteTableCmd(TableObject& table, SelectionCmd* command, CmdTransaction& transaction);
    // The fill to the cells as one step; false when the selection is not a
    // table at cell level (nothing is done then).
    bool ApplyCellFill(const VorelGDI::CFill& fill);

    // Fills answer null for no answer and the null fill for none; there is
    // no mixed value: the first visible one in selection order wins.
    const VorelGDI::CFill* GetObjectFill(const DrawObject& object) const;
    // The out flag is set when the answer came from the text's highlight.
    const VorelGDI::CFill* GetFillFromObjects(bool& fromHighlight, int attribute) const;
    const VorelGDI::CFill* GetTextFill() const;
    const VorelGDI::CFill* GetFill() const;
    const VorelGDI::CFill* GetBackgroundFill(bool& fromHighlight) const;
    const VorelGDI::CFill* GetTransparency() const;
    const VorelGDI::CFill* GetCellFill(TableObject& table) const;
    LineAndFill GetObjectLine(const DrawObject& object) const;
    LineAndFill GetCellLine(TableObject& table) const;
    LineAndFill GetObjectsLine() const;
    LineAndFill GetTextLine() const;
    LineAndFill GetLine() const;
    // The first visible fill of a glyph attribute over a text selection:
    // at a caret the attribute there, over a range run by run.
    static const VorelGDI::CFill* GetTextFillOfAtt(const Story::CSelection* text, int attribute);
    // The selection's bounds the fills are fitted to: the laid-out box of
    // a selected piece of text (below object level: one range, neither a
    // caret nor the whole story), else the first object's normalised box,
    // unscaled on request; empty for an empty selection.
    virtual CRect GetAttributeRect(bool unscaled) const;
    // By the kind of fill a control shows: 2 the line's, 3 the text's,
    // any other the fill the selection's level gives.
    const VorelGDI::CFill* GetFillOfKind(int kind) const;
    // Kind 2 the first object's line transparency, any other as
    // GetTransparency.
    const VorelGDI::CFill* GetTransparencyOfKind(int kind) const;
    // The glyph attributes of the selected text, of all the objects' text
    // at object level; null without text.
    Kernel::CPtr<Story::CGlyphAttsRange> GetGlyphAttsRange() const;
    // While a fill or transparency edit tool drags: every selected object
    // takes it at once, no step, below a text range or at object level;
    // otherwise the selected text does (as its own step).
    void SetFillDirect(const VorelGDI::CFill& fill);
    void SetTransparencyDirect(const VorelGDI::CFill& transparency);
    // A clone refitted from the rectangle it was defined on to the
    // selection's; a plain clone for none, solid or an empty rectangle.
    std::unique_ptr<VorelGDI::CFill> MapFillToSelection(const VorelGDI::CFill* fill, const CRect& rect) const;

    // Target 0 the objects' fill, 1 the text's colour, 2 the line colour.
    void ApplyFill(const VorelGDI::CFill& fill, const CRect& rect, int target);
    // "Object Fill": objects at object level (their text highlighted too),
    // a single table's cells, else the objects but a text frame's selected
    // text highlighted instead.
    void ApplyObjectFill(const VorelGDI::CFill& fill, const CRect& rect);
    // "Text Fill": the colour of the selected text, one step.
    void ApplyTextFill(const VorelGDI::CFill& fill, const CRect& rect);
    void ApplyTextFill(const VorelGDI::CFill& fill);
    // "Line Color": the selected text's outline colour at text level, else
    // tables' borders and the other objects' lines.
    void ApplyLineColour(const VorelGDI::CFill& fill, const CRect& rect);
    // The fill edit tools' fill: the text colour at text level, else the
    // objects' (a single table's cells below object level).
    void ApplyFillEdit(const VorelGDI::CFill& fill, const CRect& rect);
    // One glyph attribute (1 colour, 2 highlight, 6 transparency, 8 outline
    // colour) onto the text selection as one step. Plain gives every
    // character the value; otherwise only text that shows the attribute.
    void ApplyTextAtt(Story::CSelection* text, const VorelGDI::CFill* fill, const CRect& rect, int attribute,
                      bool plain, CmdTransaction* within = nullptr);

    // The transparency every selected object has (equal by value), or null
    // when they differ or nothing is selected; kept by the first object.
    const VorelGDI::CFill* GetCommonTransparency() const;
    // The transparency as one step: the selected text's at text level, else
    // the objects', a table's in all its parts, its geometry given on the
    // reference rectangle and mapped onto each object.
    void ApplyTransparency(const VorelGDI::CFill& transparency, const CRect& reference);

    // The line style every selected object has (equal by value), or null
    // when they differ or nothing is selected; kept by the first object.
    const VorelGDI::CLineStyle* GetCommonLineStyle() const;
    // The fields of the line style that the mask names (the masks of
    // LineStyleSelectionCmd) as one "Set Line Style" step: to the selected
    // text's outline at text level, a table's cell range, else every
    // selected object (their text too at object level); consecutive width
    // changes of objects merge into one.
    void ApplyLineStyle(const VorelGDI::CLineStyle& lineStyle, unsigned mask);

private:
    // Below a text range or at object level every selected object takes
    // the fill through the setter, no step; false, with nothing done, when
    // the text is the one to take it.
    bool SetObjectsDirect(void (DrawObject::*set)(const VorelGDI::CFill*), const VorelGDI::CFill& fill);
    // The attribute over the text of every selected object.
    const VorelGDI::CFill* GetTextFillOfObjects(int attribute) const;
    void ApplyTextAttToObjects(const VorelGDI::CFill* fill, const CRect& rect, int attribute, bool plain,
                               CmdTransaction& transaction);
    void ApplyGlyphDelta(Story::CSelection* text, const Story::CGlyphAttsDelta& delta, int attribute, bool plain,
                         CmdTransaction* within);
    // The style the mask builds from the requested one and the first border
    // of the table's cell range, onto the range.
    void ApplyTableLineStyle(TableObject& table, const VorelGDI::CLineStyle& lineStyle, unsigned mask,
                             bool invisibleBefore, CmdTransaction& transaction);
    // The text's outline style built the same way from its own; a visible
    // outline on text without an outline colour makes it black.
    void ApplyTextLineStyle(Story::CSelection* text, const VorelGDI::CLineStyle& lineStyle, unsigned mask,
                            bool invisibleBefore, CmdTransaction& transaction);
    // Each selected table into the list, every other object into others.
    void SplitTables(std::vector<TableObject*>& tables, Selection& others) const;
    DornelDoc* GetDocument() const;

    // The style's defined character and paragraph attributes onto the
    // selected text, or all the object's text at object level.
    void ApplyTextAttributes(DrawObject& object, const ObStyle& style, CmdTransaction& transaction);
    void ApplyObjectStyleTo(DrawObject& object, ObStyle& style, CmdTransaction& transaction);
    // The commands of the style's attributes that apply at the level, then
    // the style pointer: to the one target, or to every target together.
    void RunStyleCommands(Selection& targets, ObStyle& style, bool textLevel, bool artText, bool together,
                          CmdTransaction& transaction);
    // Whether every attribute of the style is of a kind whose command
    // treats each of several objects as it would treat it alone.
    static bool TakesStyleTogether(const ObStyle& style);

    Selection& m_selection;
    int m_nObjectLevelMode;
};
