/*
 * Writes one cell at a time: its code item resources, the annotation before it, its text column
 * through the object writer, and the annotation after it, both annotations with the whole table's
 * context.
 */
#include "web/export/visitors/HTMLExportTableVisitor.h"

#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/webinfo/NodeAnnotations.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/visitors/HTMLExportVisitor.h"

namespace {

constexpr int kCellPreamble = 6847;
constexpr int kCellPostamble = 6850;

} // namespace

HTMLExportTableVisitor::HTMLExportTableVisitor(HTMLExportVisitor& visitor, TableObject& table)
    : m_visitor(visitor), m_table(table)
{
}

void HTMLExportTableVisitor::VisitCell(Table::CCell& cell)
{
    auto* proxy = dynamic_cast<TableCellProxy*>(&cell);
    // This return comes ahead of the resources and both annotations, and also takes cells that are
    // no TableCellProxy, as they have no annotation part to read.
    if (cell.IsBrokenInto() || !proxy)
        return;
    HTMLAnnotationListOwner* owner = &proxy->GetAnnotationPart();
    HTMLExport& exporter = *m_visitor.GetExporter();
    HTMLExportTarget& body = *exporter.GetBodyTarget();
    CObject* context = m_visitor.GetCodeItemOwner(&m_table);
    exporter.CopyCodeItemResources(owner);
    body.WriteAnnotation(owner, kCellPreamble, context, CString(u"\r\n"));
    if (Story::CColumn* column = cell.GetColumn())
        m_visitor.WriteTextColumn(&m_table, column);
    body.WriteAnnotation(owner, kCellPostamble, context, CString(u"\r\n"));
}
