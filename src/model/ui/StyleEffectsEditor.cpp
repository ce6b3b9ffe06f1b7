#include "model/ui/StyleEffectsEditor.h"

#include <QApplication>
#include <QWidget>

#include <memory>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/ui/DornelLayerEffectsDlg.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/raster/CLayerEffects.h"

namespace {

constexpr int kSampleKind = 15;
constexpr int kSampleParams[] = {3, 615, 400, 30};
constexpr LONG kSampleSide = 100000;
constexpr LONG kSampleLine = 1000;
constexpr DWORD kSamplePen = 0x000000;
constexpr DWORD kSampleBrush = 0xEBEBEB;

QuickShape* MakeSample()
{
    auto* shape = new QuickShape;
    shape->SetShapeType(kSampleKind);
    for (int i = 0; i < 4; ++i)
        shape->SetParam(i, V2DQuickShapeParam(0, 0, kSampleParams[i], 0));
    shape->SetSize(CSize(kSampleSide, kSampleSide));
    const VorelGDI::CLineStyleSolid line(kSampleLine);
    shape->SetLineStyle(&line);
    const VorelGDI::CFillSolid pen(kSamplePen, CString(), 255);
    shape->SetPenFill(&pen);
    const VorelGDI::CFillSolid brush(kSampleBrush, CString(), 255);
    shape->SetBrushFill(&brush);
    return shape;
}

} // namespace

bool EditStyleEffects(DornelDoc*, CLayerEffects& effects)
{
    auto scratch = std::make_unique<DornelDoc>();
    scratch->SetQuiet(true);
    scratch->OnNewDocument();
    Spread* spread = scratch->GetSpreadOfPage(0);
    Layer* layer = spread ? spread->GetNextLayer() : nullptr;
    if (!layer)
        return false;
    QuickShape* sample = MakeSample();
    if (CLayerEffects* own = sample->GetEffects(true))
        *own = effects;
    layer->AddObject(sample, true);
    bool changed = false;
    {
        Selection chosen(scratch.get(), sample);
        DornelLayerEffectsDlg dialog(scratch.get(), &chosen, QApplication::activeWindow());
        if (dialog.DoModal() == IDOK) {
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
