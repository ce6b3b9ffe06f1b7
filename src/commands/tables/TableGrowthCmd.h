#pragma once

#include "model/tables/TableObject.h"
#include "platform/common/VCCmd.h"

// The rows (or columns) a table grew by to fit the text typed into a cell,
// which the table grows by itself once the typing ends: it joins the
// typing's undo step as its first command, so that Undo takes the room
// back once the text is gone and Redo makes it before the text returns.
class TableGrowthCmd : public VCCmd
{
    DECLARE_DYNAMIC(TableGrowthCmd)

public:
    TableGrowthCmd(TableObject* table, const TableObject::LineSizes& before, const TableObject::LineSizes& after);

    void BaseDo(CObject* target) override;
    void Undo() override;
    void Redo() override;

private:
    TableObject* m_pTable;
    TableObject::LineSizes m_before;
    TableObject::LineSizes m_after;
};
