#pragma once

#include "platform/kernel/CPtr.h"

class CmdTransaction;
class CRect;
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
namespace Table {
class CRange;
}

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
    // style go to the text once styles carry them.
    void ApplyObjectStyle(ObStyle* style);
    // A new style captured from the selection, from whole objects when
    // attributes go to them; null for an empty selection.
    Kernel::CPtr<ObStyle> CreateObjectStyle() const;

    // Tells the panel the selection's fills: the first selected object's
    // that can take a fill gives the brush, the first that can take a line
    // the line's, the selected text's one colour the text fill; none for an
    // empty selection; the last flag when nothing selected can be coloured.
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

    // The fill as the colour of the selected text, one step.
    void ApplyTextFill(const VorelGDI::CFill& fill);

    // The transparency every selected object has (equal by value), or null
    // when they differ or nothing is selected; kept by the first object.
    const VorelGDI::CFill* GetCommonTransparency() const;
    // The transparency to the selected objects as one step, its geometry
    // given on the reference rectangle and mapped onto each object.
    void ApplyTransparency(const VorelGDI::CFill& transparency, const CRect& reference);

    // The line style every selected object has (equal by value), or null
    // when they differ or nothing is selected; kept by the first object.
    const VorelGDI::CLineStyle* GetCommonLineStyle() const;
    // The fields of the line style that the mask names (the masks of
    // LineStyleSelectionCmd) to every selected object as one "Set Line
    // Style" step; consecutive width changes merge into one.
    void ApplyLineStyle(const VorelGDI::CLineStyle& lineStyle, unsigned mask);

private:
    // The style's defined character and paragraph attributes onto the
    // selected text, or all the object's text at object level.
    void ApplyTextAttributes(DrawObject& object, const ObStyle& style, CmdTransaction& transaction);
    void ApplyObjectStyleTo(DrawObject& object, ObStyle& style, CmdTransaction& transaction);

    Selection& m_selection;
    int m_nObjectLevelMode;
};
