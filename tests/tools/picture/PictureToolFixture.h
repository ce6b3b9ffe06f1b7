#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "document/HintManager.h"
#include "document/HintObjectNotify.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "tools/curve/CurveToolFixture.h"

// The hints the main window's listeners hear, with the colour of each
// colour hint as it was sent.
class FrameHintLog : public HintObjectNotify
{
public:
    explicit FrameHintLog(HintManager* manager) : HintObjectNotify(nullptr, manager) {}
    void OnHint(int hint, CObject* object) override
    {
        hints.push_back(hint);
        const auto* colour = dynamic_cast<const VorelGDI::CColour*>(object);
        colours.push_back(colour ? colour->GetTintedRGB() : DWORD(0xFFFFFFFF));
        inks.push_back(colour && colour->IsCMYKPreferred() ? colour->GetUntintedKYMC() : DWORD(0xFFFFFFFF));
    }
    int Count(int hint) const { return int(std::count(hints.begin(), hints.end(), hint)); }
    // The colour of the last hint of that number.
    DWORD Last(int hint) const
    {
        for (size_t i = hints.size(); i-- > 0;)
            if (hints[i] == hint)
                return colours[i];
        return 0xFFFFFFFF;
    }
    std::vector<int> hints;
    std::vector<DWORD> colours;
    // The ink levels of each colour given in ink, else all ones.
    std::vector<DWORD> inks;
};

// The curve tools' page view with boxes of one colour to pick from and the
// main window's hint listeners standing by.
class PictureToolTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        HintManager::SetMainFrameManager(&manager);
        log = std::make_unique<FrameHintLog>(&manager);
        CurveToolTest::SetUp();
    }
    void TearDown() override
    {
        CurveToolTest::TearDown();
        log.reset();
        HintManager::SetMainFrameManager(nullptr);
    }
    // A box of that colour word from (x0, y0) to (x1, y1) pixels off the
    // middle, at the opacity (255 opaque).
    PolyCurveObject* AddBox(int x0, int y0, int x1, int y1, DWORD colour, BYTE opacity = 255)
    {
        PolyCurveObject* box = AddCurve(Polyline({At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y1)}, true));
        const VorelGDI::CFillSolid fill(colour);
        box->SetBrushFill(&fill);
        if (opacity != 255) {
            const VorelGDI::CTransparencyFlat transparency(opacity);
            box->SetBrushTransparency(&transparency);
        }
        box->InvalidateBounds(250);
        harness.Hold(300);
        harness.View().RedrawAll(true);
        harness.Settle();
        return box;
    }

    HintManager manager;
    std::unique_ptr<FrameHintLog> log;
};
