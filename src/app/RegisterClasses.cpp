// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "app/cmdtargets/RegisterCommandTargetClasses.h"
#include "app/dialogs/StyleFillEditor.h"
#include "app/dialogs/StyleLineStyleEditor.h"
#include "app/dialogs/StyleTransparencyEditor.h"
#include "app/quickbuilder/ZodavOvederaBar.h"
#include "app/studio/LayersDockDlg.h"
#include "app/studio/ObjectBrowserDlg.h"
#include "app/studio/CFontPropertiesDlg.h"
#include "app/studio/CGalleryPropertiesDlg.h"
#include "app/studio/CHowtoPropertiesDlg.h"
#include "app/studio/CSwatchPropertiesDlg.h"
#include "app/studio/CTextStylesPropertiesDlg.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelPrintPreviewView.h"
#include "app/studio/COpacityPropertiesDlg.h"
#include "model/styles/ObStyleAtt_Fill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"

void RegisterAppClasses()
{
    RegisterCommandTargetClasses();
    // The first target of every view's chain.
    CRuntimeClass::Register(RUNTIME_CLASS(TileEngine));
    CRuntimeClass::Register(RUNTIME_CLASS(DornelPrintPreviewView));
    // The studio tabs whose panels live here, made by class name.
    CRuntimeClass::Register(RUNTIME_CLASS(LayersDockDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(ObjectBrowserDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CSwatchPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CFontPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CGalleryPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(COpacityPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CTextStylesPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CHowtoPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(ZodavOvederaBar));
    // Object styles edit their fills and transparency in the fill dialogs.
    ObStyleAtt_Fill::SetFillEditor(&EditStyleFill);
    ObStyleAtt_Fill::SetTransparencyEditor(&EditStyleTransparency);
    ObStyleAtt_LineStyle::SetLineStyleEditor(&EditStyleLineStyle);
}
