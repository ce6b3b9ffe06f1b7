#pragma once

#include <memory>

#include "platform/story/layout/CColumn.h"

class NodeAnnotations;

// The program's text column: an engine column that also holds HTML code
// items, so that code can be placed before, after and inside each column
// of a published page. It stands for the engine's column everywhere.
class ColumnProxy : public Story::CColumn
{
    DECLARE_SERIAL(ColumnProxy)
public:
    // The schema written; older files hold the engine column alone.
    static constexpr int kSchema = 82;

    ColumnProxy();
    ColumnProxy(const ColumnProxy& other);
    ~ColumnProxy() override;

    Kernel::CPtr<Story::CColumn> Clone() const override;

    // Schema 82: the engine column, then the HTML code items. Schemas 80
    // and 81 hold the engine column only; a record without a schema (from
    // before 80) starts with the engine column itself.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    const char* GetOutputRuntimeClassName() const override { return "ColumnProxy"; }

    // The column's code items; never null.
    NodeAnnotations& GetAnnotationPart() { return *m_pAnnotations; }
    const NodeAnnotations& GetAnnotationPart() const { return *m_pAnnotations; }
    // "Column <frame id>_C<nn>" for a column of a text object, the cell's
    // own name for a table cell, else empty.
    void GetAnnotationOwnerDescription(CString& text) const;

    // The record that makes a ColumnProxy wherever the engine's column is
    // named, registered under "Story::CColumn".
    static const CRuntimeClass* GetEngineNameClass();

private:
    std::unique_ptr<NodeAnnotations> m_pAnnotations;
};
