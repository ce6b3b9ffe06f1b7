/*
 * Registers the column insert and delete command's run-time class.
 */
#include "commands/TableInsertDeleteColsCmd.h"

IMPLEMENT_DYNAMIC(TableInsertDeleteColsCmd, TableLinesCmd)
