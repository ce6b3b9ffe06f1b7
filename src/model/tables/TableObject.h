#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/text/TextObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/table/CRange.h"
#include "platform/table/CTableFrame.h"

class CTableProxy;
class QMimeData;
namespace VorelGDI {
class CMargins;
}
namespace Table {
class CCell;
class TableFormat;
} // namespace Table
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
} // namespace Story

// The drawable that holds a table: it gives the table its size, unit and
// frame, composes it, draws it, measures its bounds, stores it with the
// document and supplies the defaults of new tables. Its text columns are
// the cells' columns. A creative table is drawn by the program; an HTML
// table is published as an HTML table.
class TableObject : public TextObject, public Table::CTableFrame
{
    DECLARE_SERIAL(TableObject)
public:
    // The archive form written.
    static constexpr int kSchema = 4;
    // Five inches square.
    static constexpr int kDefaultSide = 360000;
    // Passes of TryAvoidWrapShapes before it gives up.
    static constexpr int kWrapPasses = 10;

    TableObject();
    explicit TableObject(CTableProxy* table);
    // Copies the other's table and flag; default cell margins are not copied.
    TableObject(const TableObject& other);
    ~TableObject() override;

    CTableProxy* GetTable() const { return m_table.get(); }

    virtual void SetTableFormat(const Table::TableFormat* format, bool apply);
    virtual const Table::TableFormat* GetTableFormat() const;
    virtual void SetTempStories(bool temporary);
    // Gives the table its rows and columns over the object's size (the
    // default size when it has none), a name unless kept, and composes it.
    virtual void InitTable(IDornelDoc* document, int rows, int columns, bool keepName);
    // A table of the tabbed text the data holds; false for other data.
    virtual bool CreateFromTabbedText(IDornelDoc* document, const QMimeData* data);
    virtual void Recompose();
    virtual void CopyTableFrom(const TableObject* other);
    // Grows the row (or column) of the layout's cell to fit its text.
    virtual void GrowForText(Story::CLayout* layout);
    virtual bool IsCalendar() const { return false; }
    virtual const Story::CLayout* GetLayoutConst(int index) const;
    // Margins of new cells; with applyToCells every cell takes them now.
    virtual void SetMargins(const VorelGDI::CMargins& margins, bool applyToCells);

    bool IsHtmlTable() const { return m_bHtmlTable; }
    // The flag of the object and of every cell story.
    void SetHtmlTable(bool html);
    // "DefaultTableTextAtts" on every cell's story.
    void ApplyDefaultTextAtts(VCAttributesMgr* attributes);
    // A single cell grows to the merged area it starts.
    Table::CRange ExpandToMergedCell(const Table::CRange& range) const;
    void RenderCellTexts(VorelGDI::CRenderContextStack& context);
    // The table's rows grew by themselves: the object takes the table's size.
    void OnTableGrown();
    // The column widths and row heights, so that the rows grown for typed
    // text can be taken back with the typing and grown again with its redo.
    struct LineSizes
    {
        std::vector<int> widths;
        std::vector<int> heights;
        bool operator==(const LineSizes&) const = default;
    };
    LineSizes GetLineSizes() const;
    // The sizes (for as many lines as the table has), the object's size
    // from them, the cells laid out again; the views are told as for a
    // growth.
    void SetLineSizes(const LineSizes& sizes);
    // Moves the rectangle out of every cell column's wrap shapes; false
    // when a column cannot or after kWrapPasses passes.
    bool TryAvoidWrapShapes(Story::CColumn* column, CRect& rect, const CRect& area, const CSize& size);

    // The text object.
    bool IsComposed() const override;
    bool IsHtmlFrame() const override { return m_bHtmlTable; }
    Story::CStory* GetStory(int index) const override;
    Story::CLayout* GetLayout(int index) const override;
    int GetColumnCount() const override;
    Story::CColumn* GetColumn(int index) const override;
    CRect GetTextRect(const Story::CLayPos& pos, int kind, bool indented) override;
    void Compose() override;
    void Uncompose() override;
    Story::CLayPos HitTestText(const CPoint& point, bool extending, int strictness, int option);
    V2DLtGeneral GetTextTransform(const Story::CLayPos& pos) const override;

    // The engine's frame.
    void InitCell(Table::CCell& cell, bool inserted) override;

    // The drawable.
    int Accept(VisitorObject* visitor) override;
    TreeConnection* Disconnect() override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    CSize GetNaturalSize() const override;
    bool ExportsAsGraphic() const override { return !m_bHtmlTable; }
    bool CanHaveLayerEffects() const override { return !m_bHtmlTable; }
    bool SuitsFixedGraphic() const override { return !m_bHtmlTable; }
    bool AcceptsStrokeSettings() const override { return !m_bHtmlTable; }
    bool HasText() const override;
    const VorelGDI::CMargins& GetMargins() const override;
    CString GetDescription() const override;
    bool HasVisibleAttributes() const override;
    CString GetTypeName() const override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    // The rows of what a new table takes from the application's defaults
    // (its cells' formatting is given to each cell's story, not a row).
    static const AttributeTable<TableObject>& GetAttributeTable();
    bool CanRotate() override { return !m_bHtmlTable; }
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    void AddTextToSelection(Story::CSelection* selection, int flags) override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void CreatePorts(PortArray& ports) override;
    bool CapabilityO() const override { return IsHtmlFrame(); }

    // Schema 4; reads 0 to 4.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // How the model reaches "DefaultTableTextAtts", whose stored form
    // belongs to the settings layer above it: a reader of the paragraph and
    // glyph deltas (false when the key is missing) and a writer of the
    // attributes at a position.
    using TextDefaultsReader = bool (*)(const VCAttributesMgr& attributes, const CString& key,
                                        Kernel::CPtr<Story::CParaAttsDelta>& paraDelta,
                                        Kernel::CPtr<Story::CGlyphAttsDelta>& glyphDelta);
    using TextDefaultsWriter = void (*)(VCAttributesMgr& attributes, const CString& key,
                                        const Story::CLogPos& position);
    static void SetTextDefaultsAccess(TextDefaultsReader reader, TextDefaultsWriter writer);

private:
    // Hint 6, the resize, the bounds invalidated, the wrap outline and
    // hints 7 and 17.
    void ResizeTellingViews(const std::function<void()>& resize);
    // The cell showing the column, or null.
    Table::CCell* GetCellOfColumn(const Story::CColumn* column) const;
    IDornelDoc* GetDocumentOrRoots() const;
    // Sets the deltas of "DefaultTableTextAtts" on the story; false without them.
    static bool SetDefaultTextAtts(VCAttributesMgr* attributes, Story::CStory* story);
    // Text effects frame and table text does not keep, taken out of every
    // cell story of a table just read.
    void StripCellTextEffects();
    // After reading: the table's frame and every cell story's flag.
    void Reconnect();

    Kernel::CPtr<CTableProxy> m_table;
    bool m_bHtmlTable = false;
    std::unique_ptr<VorelGDI::CMargins> m_defaultMargins;
    CSize m_defaultSize{kDefaultSide, kDefaultSide};
    bool m_bGrowing = false;
};
