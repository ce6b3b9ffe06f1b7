/*
 * Registers the row base class with the run-time class system, under TableLinesCmd.
 */
#include "commands/tables/TableInsertDeleteRowsCmd.h"

IMPLEMENT_DYNAMIC(TableInsertDeleteRowsCmd, TableLinesCmd)
