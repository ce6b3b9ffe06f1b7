#pragma once

#include "model/visitors/Visitor.h"

class IDornelDoc;
namespace Table {
class CCell;
}

// Refreshes every table cell of a document after the regional settings
// changed: numbers and dates shown in cells follow the new locale.
class TableRelocator : public Visitor
{
public:
    // Takes the locale as it is now.
    TableRelocator();

    int VisitTableObject(TableObject* object) override;
    virtual void VisitCell(Table::CCell& cell);

    // Walks every document with a relocator of its own.
    static void RelocateDocument(IDornelDoc* document);
};
