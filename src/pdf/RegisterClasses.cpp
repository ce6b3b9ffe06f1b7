/*
 * Makes the form field, property and action classes known at run time in one explicit pass. The
 * public function is a flat list of calls to one template, which takes each class through the same
 * two steps. Nothing is kept here: the results live in the run-time class registry and in the
 * tables that the classes themselves hold. The pass has to run before the first read that makes
 * one of these classes by name. A new class that is to be read back by name needs both its include
 * and its own line in the list.
 */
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
#include "pdf/forms/kinds/FormButtonObject.h"
#include "pdf/forms/kinds/FormCheckBoxObject.h"
#include "pdf/forms/kinds/FormRadioButtonObject.h"
#include "pdf/forms/kinds/FormListBoxObject.h"
#include "pdf/forms/kinds/FormComboBoxObject.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "pdf/forms/kinds/FormSignatureObject.h"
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

namespace {
// Registers the class by name and builds its attribute table, which the
// walks over stored classes find.
template <typename T> void Declare()
{
    // The registry is keyed by the class's name, and stored data carries that same name, so
    // renaming a class listed below also changes what older data has to match.
    CRuntimeClass::Register(RUNTIME_CLASS(T));
    // The returned table is dropped because the call is made for its effect. In CEnumProperty and
    // CFillProperty the table is a function-local static, so it comes into being on the first
    // call, and later calls return the same one. Without this line a table would not exist until
    // something else asked for it. The class needs a GetAttributeTable of its own: an inherited
    // one would compile here just as well, but would only build the parent's table.
    T::GetAttributeTable();
}
} // namespace

// Adds this library's run-time classes to the by-name registry, so that the
// archive and property readers can make them from their stored names.
void RegisterPdfClasses()
{
    // The field objects come first, then the general value holders, the field options, the action
    // properties and the actions. The grouping is for the reader: each line stands alone, and
    // leaving one out affects that class only.
    Declare<FormButtonObject>();
    Declare<FormCheckBoxObject>();
    Declare<FormRadioButtonObject>();
    Declare<FormListBoxObject>();
    Declare<FormComboBoxObject>();
    Declare<FormTextFieldObject>();
    Declare<FormSignatureObject>();
    // The parent of CEnumProperty and CFillProperty. Its place ahead of them is not a requirement,
    // since their tables are given the parent's GetAttributeTable as a function, and calling that
    // builds the parent's table whenever it is first wanted.
    Declare<CFormProperty>();
    Declare<CIntProperty>();
    // Registering this class does not cover the options built on it. An object is stored under its
    // concrete class, which alone knows the keywords for the index, so each such option needs its
    // own line.
    Declare<CEnumProperty>();
    Declare<CStringProperty>();
    Declare<CStringArrayProperty>();
    Declare<CUIntArrayProperty>();
    Declare<CFillProperty>();
    Declare<CAlignmentProperty>();
    Declare<CBackgroundColourProperty>();
    Declare<CBorderColourProperty>();
    Declare<CBorderStyleProperty>();
    Declare<CButtonLayoutProperty>();
    Declare<CButtonStyleProperty>();
    // Normal, down and rollover captions are three classes, not one class with a state, so each is
    // registered; the icons below follow the same pattern.
    Declare<CCaptionProperty>();
    Declare<CCaptionDownProperty>();
    Declare<CCaptionRolloverProperty>();
    Declare<CCommitOnSelectProperty>();
    // Current and default values come as matching sets of bool, string and unsigned array classes;
    // a new value type would need a line in both sets.
    Declare<CCurrentBoolProperty>();
    Declare<CCurrentStringProperty>();
    Declare<CCurrentUIntArrayProperty>();
    Declare<CDefaultBoolProperty>();
    Declare<CDefaultStringProperty>();
    Declare<CDefaultUIntArrayProperty>();
    Declare<CDisplayProperty>();
    Declare<CEditableProperty>();
    Declare<CExportableProperty>();
    Declare<CFieldGroupProperty>();
    Declare<CFieldWarningProperty>();
    Declare<CFileSelectProperty>();
    Declare<CFillColourProperty>();
    Declare<CFontProperty>();
    Declare<CFontSizeProperty>();
    Declare<CHighlightProperty>();
    Declare<CIconProperty>();
    Declare<CIconDownProperty>();
    Declare<CIconRolloverProperty>();
    Declare<CItemNameProperty>();
    Declare<CItemNameListProperty>();
    Declare<CItemTextListProperty>();
    Declare<CLineWidthProperty>();
    Declare<CLockedProperty>();
    Declare<CMaxCharProperty>();
    Declare<CMultiLineProperty>();
    Declare<CMultiSelectProperty>();
    Declare<CNameProperty>();
    Declare<COrientateProperty>();
    Declare<CPasswordProperty>();
    Declare<CReadOnlyProperty>();
    Declare<CRequiredProperty>();
    Declare<CScrollableProperty>();
    Declare<CSortedProperty>();
    Declare<CSpellCheckProperty>();
    Declare<CSubmitNameProperty>();
    Declare<CToggleProperty>();
    Declare<CToolTipProperty>();
    Declare<CUnisonSelectProperty>();
    // From here on come the properties used by actions, followed by the action classes themselves.
    Declare<CActionWarningProperty>();
    Declare<CDestinationProperty>();
    Declare<CEventProperty>();
    Declare<CExcludeProperty>();
    Declare<CExportMethodProperty>();
    Declare<CFileNameProperty>();
    Declare<CHideProperty>();
    Declare<CIsMapProperty>();
    Declare<CMenuNameProperty>();
    Declare<CNameListProperty>();
    Declare<CNewWindowProperty>();
    Declare<CScriptProperty>();
    Declare<CScriptNameProperty>();
    Declare<CURLProperty>();
    Declare<CFormAction>();
    // The next two names differ by one letter but are separate classes with separate entries.
    Declare<CFormGotoAction>();
    Declare<CFormGotoRAction>();
    Declare<CFormLaunchAction>();
    Declare<CFormURLAction>();
    Declare<CFormHideAction>();
    Declare<CFormNamedAction>();
    Declare<CFormSubmitAction>();
    Declare<CFormResetAction>();
    Declare<CFormImportDataAction>();
    Declare<CFormJavaScriptAction>();
}
