// The text bar's face box filled from 2,000 registered faces (the recent
// and web-safe sections, a row drawn in its own face for each) against a
// plain box of 2,000 rows, in the same run (aim `fill_ratio` at most 3).
#include <benchmark/benchmark.h>

#include <QWidget>

#include <fontconfig/fontconfig.h>

#include "BenchApplication.h"
#include "BenchStatistics.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "ui/DNFontFaceToolbarCombo.h"

namespace {

// The number of made-up faces and of rows in the plain box, so both sides of the ratio handle
// lists of like length.
constexpr int kFaces = 2000;
constexpr UINT kId = 35108;

// Registers kFaces faces of their own names, each a copy of the first
// installed font's pattern; false when there is no font to copy.
bool RegisterFaces()
{
    // The faces go into fontconfig's process-wide configuration, so the static makes them once. A
    // second pass would add 2,000 more and lengthen every later list. A failure is remembered too.
    static const bool registered = [] {
        FcPattern* all = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet* installed = FcFontList(nullptr, all, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(all);
        FcChar8* file = nullptr;
        // The order of these tests matters: `file` is set only when the pattern lookup succeeds,
        // and it points into `installed`. The set may therefore be destroyed only after the file
        // has been added.
        const bool found = installed && installed->nfont > 0 &&
                           FcPatternGetString(installed->fonts[0], FC_FILE, 0, &file) == FcResultMatch &&
                           FcConfigAppFontAddFile(nullptr, file);
        if (installed)
            FcFontSetDestroy(installed);
        // This set belongs to the configuration, so it is not destroyed here, and what is added to
        // it below becomes part of the application's fonts.
        FcFontSet* application = found ? FcConfigGetFonts(nullptr, FcSetApplication) : nullptr;
        if (!application || application->nfont == 0)
            return false;
        for (int i = 0; i < kFaces; ++i) {
            FcPattern* face = FcPatternDuplicate(application->fonts[0]);
            // The copied family must go first, because adding a string appends to the values
            // already there and the face would still answer to its old name. Face 0 ends up with
            // the single family "Bench Face 0".
            FcPatternDel(face, FC_FAMILY);
            const QByteArray name = QByteArrayLiteral("Bench Face ") + QByteArray::number(i);
            FcPatternAddString(face, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
            FcFontSetAdd(application, face);
        }
        return true;
    }();
    return registered;
}

int FillFaceBox()
{
    QWidget host;
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar, &host);
    auto& box = bar.Add<DNFontFaceToolbarCombo>(kId);
    box.CreateWidget(&host);
    return box.GetCount();
}

int FillPlainBox()
{
    QWidget host;
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar, &host);
    auto& box = bar.Add<CXTPControlComboBox>(kId);
    for (int i = 0; i < kFaces; ++i)
        box.AddString(QStringLiteral("Bench Face %1").arg(i));
    box.CreateWidget(&host);
    return box.GetCount();
}

// Callers must return at once on false, as the run is then marked as skipped. The list may be
// longer than kFaces, since fonts already installed count as well.
bool Ready(benchmark::State& state)
{
    BenchApplication();
    if (!RegisterFaces() || int(VCInstalledFonts::GetAll().size()) < kFaces) {
        state.SkipWithError("the faces could not be registered");
        return false;
    }
    return true;
}

void BM_FontFaceComboFill2000(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(FillFaceBox());
    const PairedTimes times =
        TimeByTurns(5, [] { benchmark::DoNotOptimize(FillFaceBox()); }, [] { benchmark::DoNotOptimize(FillPlainBox()); });
    state.counters["rows"] = FillFaceBox();
    // Of which: asking fontconfig for the installed faces.
    const PairedTimes listing = TimeByTurns(
        5, [] { benchmark::DoNotOptimize(VCInstalledFonts::GetAll().size()); }, [] { benchmark::DoNotOptimize(FillPlainBox()); });
    // Only the listing's own time is used from this pair; the plain box merely fills the reference
    // place.
    state.counters["font_list_ms"] = listing.workMs;
    state.counters["face_box_ms"] = times.workMs;
    state.counters["plain_box_ms"] = times.referenceMs;
    state.counters["fill_ratio"] = times.wallRatio;
    state.counters["cpu_fill_ratio"] = times.cpuRatio;
}
BENCHMARK(BM_FontFaceComboFill2000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainComboFill2000(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(FillPlainBox());
}
BENCHMARK(BM_PlainComboFill2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
