#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "FilledSpread.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectStyleApplyCmd.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/lines/CLineStyleSolid.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kRed = 0x0000FFu;
constexpr DWORD kGreen = 0x00FF00u;
constexpr DWORD kBlue = 0xFF0000u;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// A fill, a line colour and a line style, as a style and as values.
struct Look
{
    Look() : style(new ObStyle)
    {
        style->AddAttribute(new ObStyleAtt_BrushFill(&fill));
        style->AddAttribute(new ObStyleAtt_LineFill(&pen));
        style->AddAttribute(new ObStyleAtt_LineStyle(&line));
        // The fill, the line colour and the line style's components.
        for (int id : {ObStyleKind::BrushFill, ObStyleKind::LineFill, 52, 53, 54, 55, 56, 57, 58, 60, 61, 63})
            style->GetDefinedIds().Add(id);
    }
    const VorelGDI::CFillSolid fill{kGreen};
    const VorelGDI::CFillSolid pen{kBlue};
    const VorelGDI::CLineStyleSolid line{3000};
    ObStylePtr style;
};

// The same values given to each object directly, then the old ones back.
double SetDirectly(FilledSpread& scene, const Look& look)
{
    const VorelGDI::CFillSolid red(kRed);
    const VorelGDI::CLineStyleSolid thin(1000);
    const auto start = Clock::now();
    for (DrawObject* object : scene.objects) {
        object->SetBrushFill(&look.fill);
        object->SetPenFill(&look.pen);
        object->SetLineStyle(&look.line);
    }
    for (DrawObject* object : scene.objects) {
        object->SetBrushFill(&red);
        object->SetPenFill(&red);
        object->SetLineStyle(&thin);
    }
    return Seconds(Clock::now() - start);
}

// Applying a style of fill, line colour and line style to 1,000 selected
// objects as one step and undoing it, against setting the same values on
// each directly and back. Aim: at most 1.5 times.
void BM_ApplyStyleTo1000Objects(benchmark::State& state)
{
    FilledSpread scene(1000, kRed, 100);
    const Look look;
    double command = 0;
    double reference = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            CmdTransaction transaction(&scene.doc, CString());
            transaction.DoSelectionCmd(
                Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(look.style.get(), nullptr, 0)), &scene.selection);
        }
        scene.doc.GetCmdStack()->Undo();
        command += Seconds(Clock::now() - start);
        reference += SetDirectly(scene, look);
    }
    state.counters["command_ms"] = 1000 * command / static_cast<double>(state.iterations());
    state.counters["reference_ms"] = 1000 * reference / static_cast<double>(state.iterations());
    state.counters["command_vs_reference"] = reference > 0 ? command / reference : 0;
}
BENCHMARK(BM_ApplyStyleTo1000Objects)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SetAttributesOn1000Objects(benchmark::State& state)
{
    FilledSpread scene(1000, kRed, 100);
    const Look look;
    for (auto _ : state)
        benchmark::DoNotOptimize(SetDirectly(scene, look));
}
BENCHMARK(BM_SetAttributesOn1000Objects)->Unit(benchmark::kMillisecond)->Iterations(10);

// A document's sheet of styles spread over categories, in its property
// form: the styles go with the document that reads and writes them.
QByteArray SheetText(DornelDoc& document, int styles, int categories)
{
    ObStyleSheet sheet;
    std::vector<ObStyleCategoryPtr> held;
    for (int c = 0; c < categories; ++c) {
        held.emplace_back(new ObStyleCategory(CString(QStringLiteral("Category %1").arg(c)), VCCryptoID::GenerateId(),
                                              true));
        sheet.AddCategory(held.back().get());
    }
    const VorelGDI::CFillSolid fill(kGreen);
    for (int i = 0; i < styles; ++i) {
        ObStylePtr style(new ObStyle);
        style->SetLabel(CString(QStringLiteral("Style %1").arg(i)));
        style->AddAttribute(new ObStyleAtt_BrushFill(&fill));
        style->GetDefinedIds().Add(ObStyleKind::BrushFill);
        held[std::size_t(i % categories)]->AddStyle(style.get());
    }
    VCClassPropertySession session(&document, false, false);
    sheet.GetProperties(session.GetRoot());
    return VCPropertyXml::Write(*session.GetRoot());
}

double ReadSheet(DornelDoc& document, const QByteArray& text)
{
    const auto start = Clock::now();
    VCClassPropertySession session(&document, false, false);
    VCPropertyXml::Read(text, *session.GetRoot());
    ObStyleSheet sheet;
    benchmark::DoNotOptimize(sheet.SetProperties(session.GetRoot()));
    return Seconds(Clock::now() - start);
}

// Reading a sheet of 500 styles in 20 categories, against reading one of
// 50 styles ten times. Aim: at most 1.3 times.
void BM_LoadStyleSheet500(benchmark::State& state)
{
    DornelDoc document;
    const QByteArray large = SheetText(document, 500, 20);
    const QByteArray small = SheetText(document, 50, 20);
    double whole = 0;
    double parts = 0;
    for (auto _ : state) {
        whole += ReadSheet(document, large);
        for (int i = 0; i < 10; ++i)
            parts += ReadSheet(document, small);
    }
    state.counters["sheet500_ms"] = 1000 * whole / static_cast<double>(state.iterations());
    state.counters["sheet50x10_ms"] = 1000 * parts / static_cast<double>(state.iterations());
    state.counters["sheet500_vs_50x10"] = parts > 0 ? whole / parts : 0;
}
BENCHMARK(BM_LoadStyleSheet500)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadStyleSheet50(benchmark::State& state)
{
    DornelDoc document;
    const QByteArray small = SheetText(document, 50, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSheet(document, small));
}
BENCHMARK(BM_LoadStyleSheet50)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
