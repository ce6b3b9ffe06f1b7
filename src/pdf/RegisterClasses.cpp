#include "pdf/forms/actions/CActionWarningProperty.h"
#include "pdf/forms/actions/CDestinationProperty.h"
#include "pdf/forms/actions/CEventProperty.h"
#include "pdf/forms/actions/CExcludeProperty.h"
#include "pdf/forms/actions/CExportMethodProperty.h"
#include "pdf/forms/actions/CFileNameProperty.h"
#include "pdf/forms/actions/CHideProperty.h"
#include "pdf/forms/actions/CIsMapProperty.h"
#include "pdf/forms/actions/CMenuNameProperty.h"
#include "pdf/forms/actions/CNameListProperty.h"
#include "pdf/forms/actions/CNewWindowProperty.h"
#include "pdf/forms/actions/CScriptProperty.h"
#include "pdf/forms/actions/CScriptNameProperty.h"
#include "pdf/forms/actions/CURLProperty.h"
#include "pdf/forms/actions/CFormAction.h"
#include "pdf/forms/actions/CFormGotoAction.h"
#include "pdf/forms/actions/CFormGotoRAction.h"
#include "pdf/forms/actions/CFormLaunchAction.h"
#include "pdf/forms/actions/CFormURLAction.h"
#include "pdf/forms/actions/CFormHideAction.h"
#include "pdf/forms/actions/CFormNamedAction.h"
#include "pdf/forms/actions/CFormSubmitAction.h"
#include "pdf/forms/actions/CFormResetAction.h"
#include "pdf/forms/actions/CFormImportDataAction.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/forms/CEnumProperty.h"
#include "pdf/forms/CFillProperty.h"
#include "pdf/forms/CFormProperty.h"
#include "pdf/forms/CIntProperty.h"
#include "pdf/forms/CStringArrayProperty.h"
#include "pdf/forms/CStringProperty.h"
#include "pdf/forms/CUIntArrayProperty.h"
#include "pdf/forms/options/CAlignmentProperty.h"
#include "pdf/forms/options/CBackgroundColourProperty.h"
#include "pdf/forms/options/CBorderColourProperty.h"
#include "pdf/forms/options/CBorderStyleProperty.h"
#include "pdf/forms/options/CButtonLayoutProperty.h"
#include "pdf/forms/options/CButtonStyleProperty.h"
#include "pdf/forms/options/CCaptionProperty.h"
#include "pdf/forms/options/CCaptionDownProperty.h"
#include "pdf/forms/options/CCaptionRolloverProperty.h"
#include "pdf/forms/options/CCommitOnSelectProperty.h"
#include "pdf/forms/options/CCurrentBoolProperty.h"
#include "pdf/forms/options/CCurrentStringProperty.h"
#include "pdf/forms/options/CCurrentUIntArrayProperty.h"
#include "pdf/forms/options/CDefaultBoolProperty.h"
#include "pdf/forms/options/CDefaultStringProperty.h"
#include "pdf/forms/options/CDefaultUIntArrayProperty.h"
#include "pdf/forms/options/CDisplayProperty.h"
#include "pdf/forms/options/CEditableProperty.h"
#include "pdf/forms/options/CExportableProperty.h"
#include "pdf/forms/options/CFieldGroupProperty.h"
#include "pdf/forms/options/CFieldWarningProperty.h"
#include "pdf/forms/options/CFileSelectProperty.h"
#include "pdf/forms/options/CFillColourProperty.h"
#include "pdf/forms/options/CFontProperty.h"
#include "pdf/forms/options/CFontSizeProperty.h"
#include "pdf/forms/options/CHighlightProperty.h"
#include "pdf/forms/options/CIconProperty.h"
#include "pdf/forms/options/CIconDownProperty.h"
#include "pdf/forms/options/CIconRolloverProperty.h"
#include "pdf/forms/options/CItemNameProperty.h"
#include "pdf/forms/options/CItemNameListProperty.h"
#include "pdf/forms/options/CItemTextListProperty.h"
#include "pdf/forms/options/CLineWidthProperty.h"
#include "pdf/forms/options/CLockedProperty.h"
#include "pdf/forms/options/CMaxCharProperty.h"
#include "pdf/forms/options/CMultiLineProperty.h"
#include "pdf/forms/options/CMultiSelectProperty.h"
#include "pdf/forms/options/CNameProperty.h"
#include "pdf/forms/options/COrientateProperty.h"
#include "pdf/forms/options/CPasswordProperty.h"
#include "pdf/forms/options/CReadOnlyProperty.h"
#include "pdf/forms/options/CRequiredProperty.h"
#include "pdf/forms/options/CScrollableProperty.h"
#include "pdf/forms/options/CSortedProperty.h"
#include "pdf/forms/options/CSpellCheckProperty.h"
#include "pdf/forms/options/CSubmitNameProperty.h"
#include "pdf/forms/options/CToggleProperty.h"
#include "pdf/forms/options/CToolTipProperty.h"
#include "pdf/forms/options/CUnisonSelectProperty.h"
#include "platform/mfc/CObject.h"

// Adds this library's run-time classes to the by-name registry, so that the
// archive and property readers can make them from their stored names.
void RegisterPdfClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CFormProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CIntProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CEnumProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CStringProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CStringArrayProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CUIntArrayProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFillProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CAlignmentProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CBackgroundColourProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CBorderColourProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CBorderStyleProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CButtonLayoutProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CButtonStyleProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CCaptionProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CCaptionDownProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CCaptionRolloverProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CCommitOnSelectProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CCurrentBoolProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CCurrentStringProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CCurrentUIntArrayProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CDefaultBoolProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CDefaultStringProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CDefaultUIntArrayProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CDisplayProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CEditableProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CExportableProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFieldGroupProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFieldWarningProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFileSelectProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFillColourProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFontProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFontSizeProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CHighlightProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CIconProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CIconDownProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CIconRolloverProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CItemNameProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CItemNameListProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CItemTextListProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CLineWidthProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CLockedProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CMaxCharProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CMultiLineProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CMultiSelectProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CNameProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(COrientateProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CPasswordProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CReadOnlyProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CRequiredProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CScrollableProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CSortedProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CSpellCheckProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CSubmitNameProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CToggleProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CToolTipProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CUnisonSelectProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CActionWarningProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CDestinationProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CEventProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CExcludeProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CExportMethodProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFileNameProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CHideProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CIsMapProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CMenuNameProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CNameListProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CNewWindowProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CScriptProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CScriptNameProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CURLProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormGotoAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormGotoRAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormLaunchAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormURLAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormHideAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormNamedAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormSubmitAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormResetAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormImportDataAction));
    CRuntimeClass::Register(RUNTIME_CLASS(CFormJavaScriptAction));
}
