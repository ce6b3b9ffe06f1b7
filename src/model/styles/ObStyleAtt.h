#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class CRect;
class QColor;
class QPainter;
class ObStyle;
class ObStyleEditTree;
class QuickShape;

namespace Story {
class CCmd;
}
class Selection;
class SelectionCmd;

// Kind ids of style attributes (stored in documents and style sheets).
namespace ObStyleKind {
constexpr int None = 0;
constexpr int BrushFill = 1;
constexpr int BrushTransparency = 2;
constexpr int LineFill = 3;
constexpr int LineTransparency = 4;
constexpr int Border = 5;
constexpr int Warp = 6;
constexpr int Decoration = 7;
constexpr int LineStyle = 50;
constexpr int GlyphAtts = 101;
constexpr int ParaAtts = 200;
constexpr int FilterEffect = 400;
constexpr int ThreeD = 900;
} // namespace ObStyleKind

// Base of the attributes an object style holds: each carries one kind of
// value, identified by its kind id (0 for none: an attribute made by its
// run-time class and not yet loaded).
class ObStyleAtt : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ObStyleAtt)

public:
    ObStyleAtt() = default;
    explicit ObStyleAtt(int kindId) : m_nKindId(kindId) {}
    ~ObStyleAtt() override = default;

    int GetKindId() const { return m_nKindId; }
    void SetKindId(int kindId) { m_nKindId = kindId; }

    // Copies the kind id.
    virtual ObStyleAtt& CopyFrom(const ObStyleAtt& other);
    // IsEqual of the same argument.
    virtual bool Equals(const ObStyleAtt* other) const;
    // The undoable command that applies this attribute to the selected
    // objects (the caller owns it), or null when there is nothing to apply,
    // no selection, or the style does not define the attribute.
    virtual SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const;
    // The text engine's command that applies this attribute to selected
    // text (the caller owns it); null when build is false, and here.
    virtual Story::CCmd* CreateApplyCommand(const ObStyle& style, bool build) const;
    // Appends the kind's name to a style description.
    virtual void AppendDescription(CString& text, const ObStyle& style) const;
    // Whether the attribute editor shows the item as usable.
    virtual bool IsEnabled() const;
    // True when the style's id set holds this attribute's kind id.
    virtual bool IsDefinedIn(const ObStyle& style) const;
    // Not null, and the same object or the same class and kind id.
    virtual bool IsEqual(const ObStyleAtt* other) const;
    virtual bool IsEditable() const;
    // Draws the value part of the editor row in the cell (the whole row):
    // here the value column's background, nothing when the cell is empty.
    virtual void DrawValue(QPainter& dc, const CRect& cell) const;
    // One line of cell text in the interface font, the window text colour
    // (grey when not enabled), cut short with an ellipsis; centred when
    // asked. The painter's state is kept.
    virtual void DrawCellText(const CString& text, QPainter& dc, const CRect& rect, bool centred) const;
    // A new attribute equal to this one, or null (the base).
    virtual ObStyleAtt* CreateCopy() const;
    // Adds the attribute's rows to the attribute editor's tree under the
    // parent; nothing here.
    virtual void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent);
    // Opens the kind's own dialog on the value, the style's document given
    // to it; true when the value changed. False here.
    virtual bool Edit(ObStyle& style);

    // CreateCopy, else a new object of the run-time class given this one's
    // CopyFrom; null when neither works.
    ObStyleAtt* Clone() const;

    // Under the parent, the child of that text (ticked when checked asks
    // for it, never unticked), else a new row; null without a parent.
    static void* AddTreeItem(ObStyleEditTree& tree, const CString& text, void* parent, bool checked,
                             ObStyleAtt* attribute);
    // The label and value column widths of an editor row of the width.
    static void SplitCellColumns(int width, int& labelWidth, int& valueWidth);
    // The row's value column: its right part, of SplitCellColumns' width.
    static CRect GetValueColumn(const CRect& cell);
    // The value column's background: the window colour blended with the
    // button face, seven tenths window.
    static QColor GetCellBackground();
    // The colours mixed, firstShare of the first.
    static QColor BlendColours(const QColor& first, const QColor& second, double firstShare);

    static const AttributeTable<ObStyleAtt>& GetAttributeTable();
    // Schema 1: the kind id.
    void Serialize(CArchive& ar) override;
    // "AttBool": the kind id; each kind's keys follow.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    ObStyleAtt(const ObStyleAtt&) = default;
    // The value column shrunk by 3 pixels on every side, where a value is
    // drawn; false when the cell is empty or nothing is left of it.
    static bool GetValueInside(const CRect& cell, CRect& inside);
    // The base background and, at the left of the value inside it, a
    // framed swatch that many squares wide, with the text's rectangle
    // beside it; false when nothing is left to draw in.
    bool DrawSwatchCell(QPainter& dc, const CRect& cell, int squares, CRect& swatch, CRect& text) const;
    // What a cell without a value shows: "None" beside the none squares.
    void DrawNoneValue(QPainter& dc, const CRect& swatch, const CRect& text) const;
    ObStyleAtt& operator=(const ObStyleAtt&) = default;

    int m_nKindId = ObStyleKind::None;
};

// One property of a composite attribute's value, with its own id (its
// kind id). The parent owns it; it never owns its parent.
class ObStyleAtt_Component : public ObStyleAtt
{
    DECLARE_SERIAL(ObStyleAtt_Component)

public:
    ObStyleAtt_Component() = default;
    ObStyleAtt_Component(ObStyleAtt* parent, int componentId) : ObStyleAtt(componentId), m_pParent(parent) {}
    ~ObStyleAtt_Component() override = default;

    ObStyleAtt* GetParent() const { return m_pParent; }
    void SetParent(ObStyleAtt* parent) { m_pParent = parent; }

    // The base rule, and both have a parent or both have none.
    bool IsEqual(const ObStyleAtt* other) const override;

    // Copies the kind id.
    virtual void CopyId(const ObStyleAtt_Component& other);
    // The component's label (a string-table text); empty here.
    virtual CString GetLabel() const;
    // The value as display text, read from the parent's value; empty here.
    virtual CString GetValueText() const;
    // Takes the other's id when there is another.
    virtual void UpdateFrom(const ObStyleAtt_Component* other);
    // The parent's Edit; false without a parent.
    bool Edit(ObStyle& style) override;
    // The rectangle the value text goes in, given the value column shrunk
    // by 3 pixels; a kind may first draw a swatch at its left and return
    // the rest. The rectangle itself here.
    virtual CRect GetValueRect(QPainter& dc, const CRect& rect) const;
    // The base background, then GetValueText in GetValueRect's rectangle.
    void DrawValue(QPainter& dc, const CRect& cell) const override;

    static const AttributeTable<ObStyleAtt_Component>& GetAttributeTable();
    // Schema 1, the base record, then the parent as an object reference.
    // The property form holds the base's keys alone: the parent is the
    // element that holds this one, and relinks its components on reading.
    void Serialize(CArchive& ar) override;

protected:
    ObStyleAtt_Component(const ObStyleAtt_Component&) = default;

    ObStyleAtt* m_pParent = nullptr;
};

// Base of the kinds that change how an object renders (warp, 3-D, filter
// effects); no data of its own.
class ObStyleAtt_Object : public ObStyleAtt
{
    DECLARE_SERIAL(ObStyleAtt_Object)

public:
    ObStyleAtt_Object() = default;
    explicit ObStyleAtt_Object(int kindId) : ObStyleAtt(kindId) {}
    ~ObStyleAtt_Object() override = default;

    // Copies the kind id.
    virtual void CopyId(const ObStyleAtt_Object& other);
    // The shape the object kinds' dialogs edit on: a rounded rectangle
    // 100,000 units square, a one-point black line, light grey inside; the
    // caller owns it.
    static QuickShape* CreateEditSample();

    static const AttributeTable<ObStyleAtt_Object>& GetAttributeTable();
    // Schema 1, then the base record.
    void Serialize(CArchive& ar) override;

protected:
    ObStyleAtt_Object(const ObStyleAtt_Object&) = default;
};
