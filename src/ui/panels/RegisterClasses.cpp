#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleAtt_Decoration.h"
#include "model/styles/ObStyleAtt_TextComponent_GlyphAtts.h"
#include "model/styles/ObStyleAtt_TextComponent_ParaAtts.h"
#include "ui/panels/CAlignPropertiesDlg.h"
#include "ui/panels/CChangebarPropertiesDlg.h"
#include "ui/panels/CColourPropertiesDlg.h"
#include "ui/panels/CEffectPropertiesDlg.h"
#include "ui/panels/CLogoTextBar.h"
#include "ui/panels/CSchemesPropertiesDlg.h"
#include "ui/panels/CStrokePropertiesDlg.h"
#include "ui/panels/CStylesPropertiesDlg.h"
#include "ui/panels/DecorationGalleryNaming.h"
#include "ui/panels/MasterPageDockDlg.h"
#include "ui/panels/ObjectStyleBorderDlg.h"
#include "ui/panels/ObjectStyleCell.h"
#include "ui/panels/ObjectStyleDecorationDlg.h"
#include "ui/panels/ObjectStyleTextEditor.h"
#include "ui/panels/TransformDockDialog.h"

// Adds this library's run-time classes to the by-name registry: the tab
// manager makes the panels by their class names.
void RegisterUiPanelsClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CChangebarPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CColourPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(MasterPageDockDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CEffectPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CSchemesPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CAlignPropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CLogoTextBar));
    CRuntimeClass::Register(RUNTIME_CLASS(DecorationGalleryNaming));
    CRuntimeClass::Register(RUNTIME_CLASS(TransformDockDialog));
    CRuntimeClass::Register(RUNTIME_CLASS(CStrokePropertiesDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(CStylesPropertiesDlg));
    // The styles draw their previews through the panels' scratch document.
    ObStyle::SetPreviewRenderer(&ObjectStyleCell::RenderStylePreview);
    // A style's border and decoration are edited in their style dialogs.
    ObStyleAtt_Border::SetEditor(&ObjectStyleBorderDlg::EditStyleBorder);
    ObStyleAtt_Decoration::SetEditor(&ObjectStyleDecorationDlg::EditStyleDecoration);
    // Its text's components in the text options dialog.
    ObStyleAtt_TextComponent_GlyphAtts::SetEditor(&EditStyleCharacters);
    ObStyleAtt_TextComponent_ParaAtts::SetEditor(&EditStyleParagraphs);
}
