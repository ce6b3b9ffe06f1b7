#pragma once

#include "platform/common/VCCmdStack.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/table/CTable.h"

#include <vector>

class IDornelDoc;
class TableCellProxy;
namespace Story {
class CEventRouter;
}

// The program's table: the engine's table made with the program's cells,
// stories and layouts, stored as an object of its own, and listening to
// its story root for changes of its cells' stories. A change waits for the
// end of the document's current command, when the table lays out and
// evaluates again what changed.
class CTableProxy : public VCObject, public Table::CTable, public VCCmdNotifyTarget
{
    DECLARE_SERIAL(CTableProxy)
public:
    // An empty table; `constructing` marks a table made new rather than read.
    explicit CTableProxy(bool constructing = false);
    ~CTableProxy() override;

    // The grid and cells of the other table, and its document.
    void Assign(const CTableProxy& other);

    IDornelDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(IDornelDoc* document);

    // Also listens to the root's router for changed stories.
    void SetRoot(Story::CRoot* root) override;
    // A cell story changed: the engine is told, and when the table changed
    // it waits for the end of the document's command.
    virtual void OnChangeStoryEvent(const Story::CChangeStoryEvent* event);
    // The command ended (or the history changed): the engine's end of
    // command, once.
    void OnCmdStackNotify(VCCmdStack* stack, Event event) override;

    // The engine's archive and property forms; with schema 1 (written only
    // while a cell has HTML code) the cells' code items follow.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

protected:
    // The table object follows rows that grew.
    void OnGrown() override;

private:
    // The program's cells that hold code, row by row.
    std::vector<TableCellProxy*> GetCellsWithCode() const;
    // The cell at the stored place; throws CArchiveException (badIndex)
    // for a place outside the table or one read before.
    TableCellProxy* TakeStoredCell(LONG column, LONG row, std::vector<bool>& read) const;
    void WriteCellCode(CArchive& ar) const;
    void ReadCellCode(CArchive& ar);
    void StopListening();
    void StopWaiting();

    IDornelDoc* m_pDocument = nullptr;
    // The history the table waits on, while it waits.
    VCCmdStack* m_pWaitingOn = nullptr;
    Kernel::CPtr<Story::CEventRouter> m_router;
};
