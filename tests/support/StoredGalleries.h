#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/mfc/CPoint.h"
#include "settings/AppFillTables.h"

// Each stored gallery of the application, made fresh as a new run makes
// it, and a fill the user could add to it that no built-in entry equals.
struct StoredGallery
{
    const char* name;
    std::function<std::unique_ptr<FillTable>()> make;
    std::function<std::unique_ptr<VorelGDI::CFill>()> added;

    // The gallery's file side.
    static VCConfigurableFile& Store(FillTable& table) { return dynamic_cast<VCConfigurableFile&>(table); }
};

inline VorelGDI::ColourIntPairs StoredGalleryStops(DWORD first, DWORD second)
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(1250, VorelGDI::CRGBColour(first, CString(), 0, 255));
    pairs.Add(3750, VorelGDI::CRGBColour(second, CString(), 0, 255));
    return pairs;
}

template <typename Table> std::unique_ptr<FillTable> MakeStoredGallery()
{
    return std::make_unique<Table>();
}

inline std::vector<StoredGallery> StoredGalleries()
{
    return {
        {"solid", MakeStoredGallery<AppFillTableSolid>,
         [] { return std::make_unique<VorelGDI::CFillSolid>(DWORD(0x0A0B0C)); }},
        {"linear", MakeStoredGallery<AppFillTableLinear>,
         [] {
             auto fill = std::make_unique<VorelGDI::CFillLinear>(StoredGalleryStops(0x0000FF, 0x00FF00));
             fill->SetControlPoints(CPoint(0, 0), CPoint(500, 1000));
             return fill;
         }},
        {"elliptical", MakeStoredGallery<AppFillTableEllipse>,
         [] {
             auto fill = std::make_unique<VorelGDI::CFillEllipse>(StoredGalleryStops(0x00FFFF, 0xFF0000));
             fill->SetControls(CPoint(1, 2), CPoint(1001, 2), CPoint(1, 1002));
             return fill;
         }},
        {"conical", MakeStoredGallery<AppFillTableConical>,
         [] {
             auto fill = std::make_unique<VorelGDI::CFillConical>(StoredGalleryStops(0x102030, 0x405060));
             fill->SetControls(CPoint(3, 4), CPoint(1003, 4));
             return fill;
         }},
        {"flat transparency", MakeStoredGallery<AppTransTableSolid>,
         [] { return std::make_unique<VorelGDI::CTransparencyFlat>(BYTE(3)); }},
        {"gradient transparency", MakeStoredGallery<AppTransTableGradient>,
         [] {
             VorelGDI::ColourIntPairs pairs;
             pairs.Add(1250, VorelGDI::CMonoColour(BYTE(255)));
             pairs.Add(3750, VorelGDI::CMonoColour(BYTE(255)));
             auto fill = std::make_unique<VorelGDI::CTransparencyLinear>(pairs);
             fill->SetControlPoints(CPoint(0, 0), CPoint(700, 300));
             return fill;
         }},
    };
}
