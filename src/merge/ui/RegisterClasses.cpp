#include "merge/ui/ChooseFieldsRequest.h"
#include "merge/ui/DatabaseEditorRequest.h"
#include "merge/ui/DlgFieldsRequest.h"
#include "merge/ui/MergeImportPreviewRequest.h"
#include "merge/ui/MergeSelectTableRequest.h"
#include "merge/ui/MergeTextSheetRequest.h"
#include "merge/ui/OdbcSourceRequest.h"
#include "merge/ui/WaitDlgRequest.h"

// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
void RegisterMergeUiClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(ChooseFieldsRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(DatabaseEditorRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(DlgFieldsRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(MergeImportPreviewRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(MergeSelectTableRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(MergeTextSheetRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(OdbcSourceRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(WaitDlgRequest));
}
