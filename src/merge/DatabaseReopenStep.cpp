/*
 * Uses a new visitor per run, so no answers carry over.
 */
#include "merge/DatabaseReopenStep.h"

#include "merge/DatabaseReopenVisitor.h"

IMPLEMENT_DYNCREATE(DatabaseReopenStep, CObject)

void DatabaseReopenStep::Run(IDornelDoc* document)
{
    DatabaseReopenVisitor(document).Run();
}
