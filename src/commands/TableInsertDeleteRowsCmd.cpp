/*
 * Registers the row insert and delete command's run-time class.
 */
#include "commands/TableInsertDeleteRowsCmd.h"

IMPLEMENT_DYNAMIC(TableInsertDeleteRowsCmd, TableLinesCmd)
