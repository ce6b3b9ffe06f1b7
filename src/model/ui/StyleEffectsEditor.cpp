/*
 * Runs the layer effects dialog on a sample shape in a throwaway document and copies the outcome
 * to the caller only on OK. The effects go onto the sample before the dialog opens and are read
 * back after it closes. A false answer means the caller's effects were left as they were.
 */
#include "model/ui/StyleEffectsEditor.h"

#include <QApplication>
#include <QWidget>

#include <memory>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/styles/ObStyleAtt.h"
#include "model/ui/DornelLayerEffectsDlg.h"
#include "platform/common/VCCmdStack.h"
#include "platform/raster/CLayerEffects.h"

bool EditStyleEffects(DornelDoc*, CLayerEffects& effects)
{
    auto scratch = std::make_unique<DornelDoc>();
    scratch->SetQuiet(true);
    scratch->OnNewDocument();
    Spread* spread = scratch->GetSpreadOfPage(0);
    Layer* layer = spread ? spread->GetNextLayer() : nullptr;
    if (!layer)
        return false;
    QuickShape* sample = ObStyleAtt_Object::CreateEditSample();
    if (CLayerEffects* own = sample->GetEffects(true))
        *own = effects;
    layer->AddObject(sample, true);
    bool changed = false;
    {
        // The inner block ends the dialog and then the selection before the sample they refer to
        // is deleted.
        Selection chosen(scratch.get(), sample);
        DornelLayerEffectsDlg dialog(scratch.get(), &chosen, QApplication::activeWindow());
        if (dialog.DoModal() == IDOK) {
            // The sample may hold no effects afterwards; the caller then gets default ones instead
            // of keeping the old.
            if (const CLayerEffects* result = sample->GetEffects())
                effects = *result;
            else
                effects = CLayerEffects();
            changed = true;
        }
    }
    // The dialog's steps hold the sample: they go before it does.
    scratch->GetCmdStack()->Clear();
    sample->Unlink();
    delete sample;
    return changed;
}
