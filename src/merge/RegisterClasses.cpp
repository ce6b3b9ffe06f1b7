#include "merge/CADOFilter.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADORecordset.h"
#include "merge/CADOSort.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/DatabaseReopenStep.h"

// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
void RegisterMergeClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CVDB_MM_Provider));
    CRuntimeClass::Register(RUNTIME_CLASS(DatabaseReopenStep));
    CRuntimeClass::Register(RUNTIME_CLASS(CADO_MM_Provider));
    CADO_MM_Provider::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CADOFilter));
    CADOFilter::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CADOSort));
    CADOSort::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CADORecordset));
    CRuntimeClass::Register(RUNTIME_CLASS(CADOMappedRecordset));
}
