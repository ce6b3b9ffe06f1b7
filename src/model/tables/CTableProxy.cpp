/*
 * Keeps a table in step with changes to its cells' stories and carries the cells' code items
 * through the archive and property forms. SetRoot hooks the table to the root's event router. A
 * story event that leaves the table changed makes it register with the document's command stack,
 * whose notification then runs the engine's end of command. Router and stack are both given the
 * table itself, so one registration is undone before the next is made. Cell code comes after the
 * engine's own data in both forms, because its places are checked against the grid already read.
 */
#include "model/tables/CTableProxy.h"

#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/TextStoryFactory.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/text/CRoot.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(CTableProxy, VCObject, 0)

namespace {

constexpr LONG kSchemaWithCellCode = 1;
// A cell's stored code: its place, the items' schema and count and the
// resource count.
constexpr ULONGLONG kMinCellCodeSize = 4 * 5;
constexpr const char16_t* kCellCodeKey = u"CellCode";
constexpr const char16_t* kColumnKey = u"Column";
constexpr const char16_t* kRowKey = u"Row";

} // namespace

CTableProxy::CTableProxy(bool)
{
    SetFactory(GetTextStoryFactory());
    SetUnit(72000);
}

CTableProxy::~CTableProxy()
{
    StopWaiting();
    StopListening();
}

// m_pWaitingOn may outlive its stack, so it is compared with the document's current stack and
// called only when the two match.
void CTableProxy::StopWaiting()
{
    // A document taking itself apart lets its history go first (it then
    // answers none), and a history that goes tells no one any more.
    if (m_pWaitingOn && m_pDocument && m_pDocument->GetCmdStack() == m_pWaitingOn)
        m_pWaitingOn->RemoveNotifyTarget(this);
    m_pWaitingOn = nullptr;
}

void CTableProxy::OnChangeStoryEvent(const Story::CChangeStoryEvent* event)
{
    if (!event)
        return;
    OnChangeStory(*event);
    VCCmdStack* stack = m_pDocument ? m_pDocument->GetCmdStack() : nullptr;
    // One registration covers a whole command: further events while waiting on the same stack stop
    // here. Without a document or a stack nothing is scheduled.
    if (!stack || !HasChanged() || stack == m_pWaitingOn)
        return;
    StopWaiting();
    stack->AddNotifyTarget(this);
    m_pWaitingOn = stack;
}

void CTableProxy::OnCmdStackNotify(VCCmdStack*, Event)
{
    // The registration goes before the engine's work, so a story change raised by that work can
    // register again for the next notification.
    StopWaiting();
    NotifyCommandEnd();
}

void CTableProxy::Assign(const CTableProxy& other)
{
    CopyFrom(other);
    SetDocument(other.m_pDocument);
}

void CTableProxy::SetDocument(IDornelDoc* document)
{
    if (document == m_pDocument)
        return;
    // Must come before the pointer changes: StopWaiting finds the old stack through m_pDocument
    // and would otherwise leave the table registered there.
    StopWaiting();
    m_pDocument = document;
}

void CTableProxy::StopListening()
{
    if (m_router)
        m_router->RemoveListeners(this);
    m_router = nullptr;
}

void CTableProxy::SetRoot(Story::CRoot* root)
{
    Table::CTable::SetRoot(root);
    Story::CEventRouter* router = root ? root->GetEventRouter() : nullptr;
    // A new root with the same router keeps the registration.
    if (router == m_router.get())
        return;
    StopListening();
    if (!router)
        return;
    m_router = Kernel::CPtr<Story::CEventRouter>(router);
    if (!router->IsListening(this, Story::EventType::ChangeStory))
        router->AddListener<const Story::CChangeStoryEvent>(
            Story::EventType::ChangeStory, this,
            [this](const Story::CChangeStoryEvent* event) { OnChangeStoryEvent(event); });
}

void CTableProxy::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Tables without cell code keep the form older versions read.
        const bool code = !GetCellsWithCode().empty();
        // The schema number is written only when there is code, so this mark and the block from
        // WriteCellCode appear together.
        if (code)
            ar << kSchemaWithCellCode;
        Table::CTable::Serialize(ar);
        if (code)
            WriteCellCode(ar);
        return;
    }
    // Without our schema the engine's own (0) comes first.
    LONG stored = 0;
    ar >> stored;
    // Another value belongs to the engine's data and is pushed back, so that the engine reads from
    // its own start.
    if (stored != kSchemaWithCellCode)
        ar.Unread(&stored, sizeof(stored));
    Table::CTable::Serialize(ar);
    if (stored == kSchemaWithCellCode)
        ReadCellCode(ar);
}

std::vector<TableCellProxy*> CTableProxy::GetCellsWithCode() const
{
    std::vector<TableCellProxy*> cells;
    for (int y = 0; y < GetRowCount(); ++y)
        for (int x = 0; x < GetColumnCount(); ++x)
            if (auto* cell = dynamic_cast<TableCellProxy*>(GetCell(x, y));
                cell && cell->GetAnnotationPart().HasAnnotationCode())
                cells.push_back(cell);
    return cells;
}

TableCellProxy* CTableProxy::TakeStoredCell(LONG column, LONG row, std::vector<bool>& read) const
{
    if (column < 0 || row < 0 || column >= GetColumnCount() || row >= GetRowCount())
        throw CArchiveException(CArchiveException::badIndex);
    auto* cell = dynamic_cast<TableCellProxy*>(GetCell(column, row));
    // Row by row position: column 2, row 1 of a table four columns wide is 1 * 4 + 2 = 6. The flag
    // there catches a second entry for the same cell.
    const size_t index = size_t(row) * size_t(GetColumnCount()) + size_t(column);
    if (!cell || read[index])
        throw CArchiveException(CArchiveException::badIndex);
    read[index] = true;
    return cell;
}

void CTableProxy::WriteCellCode(CArchive& ar) const
{
    const std::vector<TableCellProxy*> cells = GetCellsWithCode();
    ar << LONG(cells.size());
    for (TableCellProxy* cell : cells) {
        ar << LONG(cell->GetX()) << LONG(cell->GetY());
        cell->GetAnnotationPart().SerializeAnnotations(ar);
    }
}

void CTableProxy::ReadCellCode(CArchive& ar)
{
    LONG count = 0;
    ar >> count;
    const ULONGLONG cells = ULONGLONG(GetColumnCount()) * ULONGLONG(GetRowCount());
    // The count is bounded by the grid and by the bytes left before an entry is read: a 3 by 4
    // table with 100 bytes remaining admits at most 100 / 20 = 5 entries.
    if (count < 0 || ULONGLONG(count) > cells || ULONGLONG(count) > ar.GetRemaining() / kMinCellCodeSize)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<bool> read(size_t(cells), false);
    for (LONG i = 0; i < count; ++i) {
        LONG column = 0, row = 0;
        ar >> column >> row;
        TakeStoredCell(column, row, read)->GetAnnotationPart().SerializeAnnotations(ar);
    }
}

bool CTableProxy::GetProperties(IClassProperty* node)
{
    if (!Table::CTable::GetProperties(node))
        return false;
    for (TableCellProxy* cell : GetCellsWithCode()) {
        IClassProperty* child = node->AddChild(kCellCodeKey);
        WriteIntProperty(child, kColumnKey, cell->GetX());
        WriteIntProperty(child, kRowKey, cell->GetY());
        if (!cell->GetAnnotationPart().WriteAnnotationProperties(child))
            return false;
    }
    return true;
}

bool CTableProxy::SetProperties(IClassProperty* node)
{
    if (!Table::CTable::SetProperties(node))
        return false;
    QVector<IClassProperty*> children;
    node->GetChildren(kCellCodeKey, children);
    std::vector<bool> read(size_t(GetColumnCount()) * size_t(GetRowCount()), false);
    for (IClassProperty* child : children) {
        int column = -1, row = -1;
        if (!CP_GetInt(child, kColumnKey, column) || !CP_GetInt(child, kRowKey, row))
            return false;
        TableCellProxy* cell = nullptr;
        // A bad or repeated place throws, as it does for an archive; here it becomes a plain
        // false. Cells handled before it keep what they read.
        try {
            cell = TakeStoredCell(column, row, read);
        } catch (const CArchiveException&) {
            return false;
        }
        if (!cell->GetAnnotationPart().ReadAnnotationProperties(child))
            return false;
    }
    return true;
}

void CTableProxy::OnGrown()
{
    if (auto* object = dynamic_cast<TableObject*>(GetFrame()))
        object->OnTableGrown();
}
