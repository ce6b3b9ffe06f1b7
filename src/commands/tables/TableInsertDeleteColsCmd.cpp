/*
 * Registers the column base class with the run-time class system, under TableLinesCmd.
 */
#include "commands/tables/TableInsertDeleteColsCmd.h"

IMPLEMENT_DYNAMIC(TableInsertDeleteColsCmd, TableLinesCmd)
