/*
 * Loads the presets into a local table, then adds a category and one style per preset through
 * document commands inside a single transaction. The table lives only as long as the constructor,
 * so what a style needs is copied out of its preset, scaled and put into a filter-effect
 * attribute.
 */
#include "styles/PenvaleEffectsImporter.h"

#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/raster/CLayerEffects.h"
#include "styles/CConfigurableSerializableProxy.h"
#include "styles/CInstantEffect.h"
#include "styles/CInstantEffectsTable.h"

void PenvaleEffectsImporter::ScaleEffects(CLayerEffects& effects)
{
    const V2DLtScale scale(c_dScale);
    for (const int slot : c_ScaledSlots) {
        if (CLayerEffect* effect = effects.GetEffect(slot))
            effect->ScaleBy(scale, &effects);
    }
}

PenvaleEffectsImporter::PenvaleEffectsImporter(const CString& fileName, ObStyleCategory* target,
                                               ObStyleSheet* sheet, DornelDoc* document)
{
    // A file read only in part still gives what was read.
    CInstantEffectsTable table;
    table.SetFileName(fileName);
    CConfigurableSerializableProxy proxy(&table);
    proxy.Load(fileName);

    // The category is added before the loop, because each style's command names it as the place
    // the style goes to.
    ObStyleCategoryPtr category(new ObStyleCategory(fileName, sheet->NewId(), true));
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new ObjectStyleSheetCmd(category.get(), ObjectStyleSheetCmd::AddCategory, document, target)));

    for (int i = 0; i < table.GetCount(); ++i) {
        const CInstantEffect* effect = table.GetAt(i);
        if (!effect)
            continue;
        ObStylePtr style(new ObStyle);
        style->SetLabel(effect->GetName());
        style->SetId(sheet->NewId());

        // A fresh set for each preset: the scaling works on a copy, never on the table's own
        // effects. A preset without effects still becomes a style, with the default set.
        CLayerEffects scaled;
        if (effect->GetEffects())
            scaled = *effect->GetEffects();
        ScaleEffects(scaled);
        auto* attribute = new ObStyleAtt_FilterEffect(&scaled, ObStyleKind::FilterEffect);
        style->AddAttribute(attribute);
        // A style applies only what it defines: without the ids of its
        // effects the imported style would change nothing.
        attribute->SyncIdsFromEffects(*style);

        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new ObjectStyleSheetCmd(style.get(), ObjectStyleSheetCmd::AddStyle, document, category.get())));
    }
}
