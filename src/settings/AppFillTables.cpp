/*
 * Makes the built-in contents of the application's colour palette and of its gradient and
 * transparency galleries, and owns the single instance of each table. AppStoredTable calls
 * BuildDefaults when a table's file gives nothing usable, and takes the file's name from
 * GetValueName. The solid colours and flat transparencies are computed and come out the same each
 * time, while the gradients are drawn from std::rand. That generator is shared state, so the
 * number and order of draws in one entry decide what all later entries look like.
 */
#include "settings/AppFillTables.h"

#include <algorithm>
#include <cstdlib>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(AppFillTableSolid, FillTable, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(AppFillTableLinear, FillTable, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(AppFillTableEllipse, FillTable, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(AppFillTableConical, FillTable, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(AppTransTableSolid, TransTable, VERSIONABLE_SCHEMA | 10)
IMPLEMENT_SERIAL(AppTransTableGradient, TransTable, VERSIONABLE_SCHEMA | 10)

namespace {

// Stops of the built-in gradients sit at these positions.
constexpr int kFirstStop = 1250;
constexpr int kSecondStop = 3750;

// A palette entry: an ink colour of the packed KYMC value.
VorelGDI::CFillSolid* InkEntry(DWORD kymc, const CString& name)
{
    return new VorelGDI::CFillSolid(VorelGDI::CCMYKColour(kymc, name));
}

// A shade given in HSL becomes the ink colour the mapper gives for it.
VorelGDI::CFillSolid* HslEntry(double hueDegrees, double saturation, double lightness, const CString& name)
{
    return InkEntry(VorelGDI::CHSLColour(hueDegrees, saturation, lightness).GetUntintedKYMC(), name);
}

// Three successive draws make one colour word (the first is blue).
DWORD RandomWord()
{
    // Each draw is 0 to 254, as the remainder of 255 never reaches 255. Draws of 1, 2 and 3 give
    // 65536 + 512 + 3 = 66051, or 0x010203. Separate statements fix the order of the draws, which
    // C++ would leave open for calls inside one expression.
    const DWORD r1 = DWORD(std::rand() % 255);
    const DWORD r2 = DWORD(std::rand() % 255);
    const DWORD r3 = DWORD(std::rand() % 255);
    return r1 * 65536 + r2 * 256 + r3;
}

// The end control point of a built-in linear entry, from a draw of 0..2.
CPoint LinearEnd(int k)
{
    // The fills start at (0, 0), so 0 gives a vertical gradient, 1 a diagonal one and 2 a
    // horizontal one, each ending on the edge of the 1000 by 1000 gallery box.
    switch (k) {
    case 0:
        return CPoint(0, 1000);
    case 1:
        return CPoint(1000, 1000);
    default:
        return CPoint(1000, 0);
    }
}

// The two stops of a built-in gradient, each three draws.
VorelGDI::ColourIntPairs RandomStops()
{
    // Both words are drawn into locals before any pair is added, so the first three draws always
    // belong to the first stop.
    const DWORD first = RandomWord();
    const DWORD second = RandomWord();
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(kFirstStop, VorelGDI::CRGBColour(first, CString(), 0, 255));
    pairs.Add(kSecondStop, VorelGDI::CRGBColour(second, CString(), 0, 255));
    return pairs;
}

// The arguments go to Format unchecked against the text, so a format that comes from a resource
// must have placeholders matching the number and types passed here.
template <typename... Args> CString Formatted(const CString& format, const Args&... args)
{
    CString text;
    text.Format(format, args...);
    return text;
}

} // namespace

void AppFillTableSolid::BuildDefaults()
{
    // The palette is filled in a fixed order: 9 base colours, 9 steps from the percentage loop, 16
    // times 18 shades, then 9 warm and 9 cool greys, 324 entries in all.
    Clear();
    struct Base
    {
        UINT name;
        DWORD kymc;
    };
    static const Base bases[] = {
        {1758, 0x000000FF}, {1800, 0x00000000}, {1766, 0xFF000000}, {1774, 0x00FF0000}, {1801, 0x0000FF00},
        {1786, 0x4D4D4DFF}, {1781, 0x00FFFF00}, {1769, 0xFF00FF00}, {1759, 0xFFFF0000},
    };
    for (const Base& base : bases)
        Append(InkEntry(base.kymc, LoadResString(base.name)));
    // Integer division rounds down: 10 becomes 25, 50 becomes 127 and 90 becomes 229. Only the
    // lowest byte of the packed value is set.
    for (int p = 10; p <= 90; p += 10)
        Append(InkEntry(DWORD(p * 255 / 100), Formatted(LoadResString(1778), p)));

    // One hue serves a whole column, and the saturation and lightness at the same index make a
    // pair. The loop bounds 16 and 18 below must match these array sizes.
    static const int hues[16] = {0, 17, 38, 60, 65, 80, 96, 153, 184, 199, 240, 272, 283, 295, 306, 326};
    static const int saturations[18] = {75, 84, 91, 95, 98, 100, 100, 97, 97, 97, 100, 100, 100, 100, 100, 100, 100, 100};
    static const int lightnesses[18] = {17, 22, 30, 36, 42, 40, 50, 61, 69, 73, 77, 81, 85, 89, 92, 94, 96, 97};
    // Odd columns run dark to light, even ones back, so the list snakes
    // through the grid.
    const CString oddFormat = LoadResString(1807);
    const CString evenFormat(u"Vorel %02d-%02d");
    for (int n = 1; n <= 16; ++n) {
        for (int i = 0; i < 18; ++i) {
            // m is the 1-based row, used both in the name and, less one, as the index. In column 1
            // it runs from 1 to 18; in column 2 the first entry has m = 18 and the last m = 1, so
            // neighbouring entries at the turn share a row.
            const int m = n % 2 ? i + 1 : 18 - i;
            Append(HslEntry(hues[n - 1], saturations[m - 1] / 100.0, lightnesses[m - 1] / 100.0,
                            Formatted(n % 2 ? oddFormat : evenFormat, n, m)));
        }
    }
    // The greys' saturation is the single-precision 0.05.
    const double greySaturation = double(0.05f);
    // Lightness climbs from 5% at n = 1 to 85% at n = 9.
    for (int n = 1; n <= 9; ++n)
        Append(HslEntry(0, greySaturation, (5 + 10 * (n - 1)) / 100.0, Formatted(CString(u"Warm Gray %02d"), n)));
    // Counts down, so the list goes on from the lightest cool grey, 95% at n = 9, to 15% at n = 1.
    // The numbers in the names fall with it.
    for (int n = 9; n >= 1; --n)
        Append(HslEntry(179, greySaturation, (15 + 10 * (n - 1)) / 100.0, Formatted(CString(u"Cool Gray %02d"), n)));
}

void AppFillTableLinear::BuildDefaults()
{
    Clear();
    for (int i = 0; i < 10; ++i) {
        // The direction is drawn before the stops. With six draws for the two colours, each linear
        // entry uses seven.
        const int k = std::rand() % 3;
        auto* fill = new VorelGDI::CFillLinear(RandomStops());
        fill->SetControlPoints(CPoint(0, 0), LinearEnd(k));
        Append(fill);
    }
}

void AppFillTableEllipse::BuildDefaults()
{
    Clear();
    for (int i = 0; i < 10; ++i) {
        // The vertical coordinate is drawn first, then the horizontal one, and both before the
        // stops. Swapping these lines would change the entries for a given seed.
        const int y = std::rand() % 1000;
        const int x = std::rand() % 1000;
        auto* fill = new VorelGDI::CFillEllipse(RandomStops());
        // The other two points lie 1000 units from the centre, one along each axis, so both radii
        // are equal. They may fall outside the gallery box: a centre at (600, 200) gives (1600,
        // 200) and (600, 1200).
        fill->SetControls(CPoint(x, y), CPoint(x + 1000, y), CPoint(x, y + 1000));
        Append(fill);
    }
}

void AppFillTableConical::BuildDefaults()
{
    Clear();
    for (int i = 0; i < 10; ++i) {
        const int y = std::rand() % 1000;
        const int x = std::rand() % 1000;
        auto* fill = new VorelGDI::CFillConical(RandomStops());
        // These offsets are drawn after the stops, unlike the centre. Each is 0 to 999, so the
        // second point never lies left of or above the first in coordinates.
        const int dy = std::rand() % 1000;
        const int dx = std::rand() % 1000;
        fill->SetControls(CPoint(x, y), CPoint(x + dx, y + dy));
        Append(fill);
    }
}

// Appends 20 linear, 20 elliptical and 20 conical transparencies, in that order.
void AppTransTableGradient::BuildDefaults()
{
    Clear();
    // Each call draws two levels of 0 to 254, one for each stop, so every entry gets its own pair.
    auto stops = [] {
        const BYTE first = BYTE(std::rand() % 255);
        const BYTE second = BYTE(std::rand() % 255);
        VorelGDI::ColourIntPairs pairs;
        pairs.Add(kFirstStop, VorelGDI::CMonoColour(first));
        pairs.Add(kSecondStop, VorelGDI::CMonoColour(second));
        return pairs;
    };
    for (int i = 0; i < 20; ++i) {
        const int k = std::rand() % 3;
        auto* transparency = new VorelGDI::CTransparencyLinear(stops());
        transparency->SetControlPoints(CPoint(0, 0), LinearEnd(k));
        Append(transparency);
    }
    // The first ten round ones sit in the middle of the box; the rest are
    // placed at random (vertical draw first).
    auto centre = [](int entry) {
        // Returns without drawing, so the first ten entries of each round kind use two draws fewer
        // than the rest.
        if (entry < 10)
            return CPoint(500, 500);
        const int y = std::rand() % 1000;
        const int x = std::rand() % 1000;
        return CPoint(x, y);
    };
    for (int i = 0; i < 20; ++i) {
        // The centre is settled before stops() runs, which keeps the draw order the same as in the
        // fill galleries.
        const CPoint c = centre(i);
        auto* transparency = new VorelGDI::CTransparencyEllipse(stops());
        transparency->SetControls(c, CPoint(c.x + 1000, c.y), CPoint(c.x, c.y + 1000));
        Append(transparency);
    }
    for (int i = 0; i < 20; ++i) {
        const CPoint c = centre(i);
        auto* transparency = new VorelGDI::CTransparencyConical(stops());
        const int dy = std::rand() % 1000;
        const int dx = std::rand() % 1000;
        transparency->SetControls(c, CPoint(c.x + dx, c.y + dy));
        Append(transparency);
    }
}

// The level is counted in fiftieths to spread the rounding: 12750 / 50 gives 255, 12495 / 50 gives
// 249, and the last, 255 / 50, gives 5. The loop ends before 0, so no entry has the value 0.
void AppTransTableSolid::BuildDefaults()
{
    Clear();
    // Fifty steps from opaque down towards clear.
    for (int level = 12750; level > 0; level -= 255)
        Append(new VorelGDI::CTransparencyFlat(BYTE(level / 50)));
}

// This text is both the default file name and the registry value that can redirect it. Changing it
// makes the table look elsewhere and leaves the user's stored entries behind. The same goes for
// the other tables' names.
const char16_t* AppFillTableSolid::GetValueName() const
{
    return u"FillTableSolid";
}

const char16_t* AppFillTableLinear::GetValueName() const
{
    return u"FillTableLinear";
}

const char16_t* AppFillTableEllipse::GetValueName() const
{
    return u"FillTableEllipse";
}

const char16_t* AppFillTableConical::GetValueName() const
{
    return u"FillTableConical";
}

const char16_t* AppTransTableSolid::GetValueName() const
{
    return u"Transparency";
}

const char16_t* AppTransTableGradient::GetValueName() const
{
    return u"Transparency Gradient";
}

AppFillTableSolid& GetAppFillTableSolid()
{
    static AppFillTableSolid table;
    return table;
}

AppFillTableLinear& GetAppFillTableLinear()
{
    static AppFillTableLinear table;
    return table;
}

AppFillTableEllipse& GetAppFillTableEllipse()
{
    static AppFillTableEllipse table;
    return table;
}

AppFillTableConical& GetAppFillTableConical()
{
    static AppFillTableConical table;
    return table;
}

// This table and the next two are plain FillTables without a configuration file, which is why
// SaveAppFillTables does not mention them.
AppFillDezuvEsedFills& GetAppFillDezuvEsedFills()
{
    static AppFillDezuvEsedFills table;
    return table;
}

AppFillDezuvEsedLineFills& GetAppFillDezuvEsedLineFills()
{
    static AppFillDezuvEsedLineFills table;
    return table;
}

AppFillDezuvEsedTextFills& GetAppFillDezuvEsedTextFills()
{
    static AppFillDezuvEsedTextFills table;
    return table;
}

AppTransTableGradient& GetAppTransTableGradient()
{
    static AppTransTableGradient table;
    return table;
}

AppTransTableSolid& GetAppTransTableSolid()
{
    static AppTransTableSolid table;
    return table;
}

// Asking for a table here may create it, but an instance that was never loaded is turned down by
// AppStoredTable::SaveConfiguration and writes nothing. The results are ignored, so one table that
// does not save does not keep the others from being tried.
void SaveAppFillTables()
{
    GetAppTransTableSolid().SaveDefaultConfiguration();
    GetAppTransTableGradient().SaveDefaultConfiguration();
    GetAppFillTableConical().SaveDefaultConfiguration();
    GetAppFillTableEllipse().SaveDefaultConfiguration();
    GetAppFillTableLinear().SaveDefaultConfiguration();
    GetAppFillTableSolid().SaveDefaultConfiguration();
}
