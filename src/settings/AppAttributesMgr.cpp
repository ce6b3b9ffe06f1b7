/*
 * Fills the program's settings store at start-up and writes it back. LoadDefaultConfiguration
 * reads the archive first, registers defaults for keys that still lack a value, lets registry
 * values override both, and last records the renderer types on offer. SetDefaults passes the store
 * as its own source, so the Add helpers register without overwriting; given another store as
 * source, the same helpers copy its values across. Saving writes the whole store to the archive,
 * and to the registry only the names already listed there. GetAppAttributes hands out a shared
 * instance that stays unfilled until LoadDefaultConfiguration has run on it.
 */
#include "settings/AppAttributesMgr.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QStandardPaths>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/StringFormat.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(AppAttributesMgr, VCAttributesMgr, 1)

namespace {

// Shared by the defaults list and the test in SetDefaults, so that both spell the key alike. A
// mismatch would turn the folder into an ordinary default, which an archived value survives.
const char16_t kMediaBarFolder[] = u"MediaBar Add Folder";
// Registered as 0, which DetectRenderers takes to mean not yet filled.
const char16_t kRendererAvailable[] = u"Renderer Available";
// Renderer types 1 (the program's own), 2 (3-D draft: diffuse light) and 3
// (3-D with highlights) are always offered: the 3-D effects draw in
// software, so there is nothing to detect.
constexpr int kOwnRendererBit = 2 | 4 | 8;

DWORD WordOf(const QColor& colour)
{
    return VorelGDI::MakeColourWord(BYTE(colour.red()), BYTE(colour.green()), BYTE(colour.blue()));
}

// Red sits in the low byte and blue in the third, so 0x0000FF is pure red and 0xFF0000 pure blue.
// Bits above the low 24 are ignored and the result is opaque.
QColor ColourOf(DWORD word)
{
    return QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

// The system's colours of the workspace behind documents and of tooltips.
QPalette SystemPalette()
{
    // The cast gives null both when there is no application object and when it is a plain
    // QCoreApplication. A default-built palette is used then, so the colour defaults can be
    // computed without a GUI.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette() : QPalette();
}

} // namespace

void AppAttributesMgr::Serialize(CArchive&)
{
}

// For example, 128 in each channel becomes 136 in each, while 120 in each is 8 away from 128 and
// comes back unchanged. An unchanged colour still loses any bits above the low 24.
DWORD AppAttributesMgr::PasteboardBaseColour(DWORD systemColour)
{
    const int red = int(systemColour & 0xFF);
    const int green = int((systemColour >> 8) & 0xFF);
    const int blue = int((systemColour >> 16) & 0xFF);
    // Accepts red from 121 to 135. Testing red alone is enough, since the grey test holds green
    // and blue within 7 of it; they can lie between 114 and 142.
    const bool midRed = std::abs(red - 128) <= 7;
    // All three pairs are compared because two channels can each be within 7 of red and still be
    // 14 apart: 128, 121, 135 fails on green against blue.
    const bool grey = std::abs(red - green) <= 7 && std::abs(red - blue) <= 7 && std::abs(green - blue) <= 7;
    // A mid grey pasteboard would not set the pages apart.
    return midRed && grey ? VorelGDI::MakeColourWord(136, 136, 136) : systemColour & 0xFFFFFF;
}

DWORD AppAttributesMgr::PasteboardColour1(DWORD baseColour)
{
    return VorelGDI::CColour::GetTintedRGB(baseColour, 90);
}

// Makes a darker and slightly more saturated version of the base. For the 136 grey, saturation
// stays 0 and lightness drops to 111, which gives 111 grey.
DWORD AppAttributesMgr::PasteboardColour2(DWORD baseColour)
{
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    // Qt reports hue -1 for a grey. fromHsl accepts that value, so the hue can go back in
    // untouched.
    ColourOf(baseColour).getHsl(&hue, &saturation, &lightness);
    // Multiplying before dividing keeps the tenth in integer arithmetic: 200 gives 220. The cap
    // matters because fromHsl rejects parts above 255, and 240 would give 264.
    saturation = std::min(saturation * 110 / 100, 255);
    // The floor does the same at the other end: a lightness of 10 would become -15.
    lightness = std::max(lightness - 25, 0);
    return WordOf(QColor::fromHsl(hue, saturation, lightness));
}

CString AppAttributesMgr::DefaultAuthorName()
{
    // A new document summary names the user who is logged in.
    QString name = qEnvironmentVariable("USER");
    // USER is the usual variable on Unix systems and USERNAME on Windows. When neither is set, the
    // author name is empty.
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return CString(name);
}

CString AppAttributesMgr::PicturesFolder()
{
    // Qt names the location even if the folder does not exist, and returns an empty string when it
    // cannot determine one.
    return CString(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

// Builds a new list on each call, since the colours, the author name, the pictures folder and a
// resource string are worked out at that moment. The type of a value matters as much as the value:
// AddDefault converts a source's value to it, so turning true into 1, or 15000.0 into 15000,
// changes the type under which copied settings are kept.
std::vector<std::pair<CString, CVariant>> AppAttributesMgr::GetOptionDefaults()
{
    const QPalette palette = SystemPalette();
    // The paper pasteboard starts from the palette's Dark role and the web one from ToolTipBase.
    // Both go through the mid-grey test before their two colours are derived.
    const DWORD paperBase = PasteboardBaseColour(WordOf(palette.color(QPalette::Dark)));
    const DWORD webBase = PasteboardBaseColour(WordOf(palette.color(QPalette::ToolTipBase)));
    auto colour = [](DWORD word) { return CVariant(int(word)); };
    const CString empty;
    return {
        {u"AutoSave Enabled", true},
        {u"AutoSave Interval", 900000},
        {u"AutoSave Export", true},
        {u"Save Preserves Backups", false},
        {u"Undo/Redo Levels", 99},
        {u"Metafile Fill Bands", 40},
        {u"AutoSpell Enabled", true},
        {u"MetaFilesOnClipBoard", false},
        {u"Guides Visible", true},
        {u"Lock Guides", false},
        {u"Guides To Back", false},
        {u"Sticky Guides", true},
        {u"Frames Visible", true},
        {u"Lock Frames", false},
        {u"PageHints", true},
        {u"FlashPreviews", true},
        {u"Hosted Object Previews", true},
        {u"Previews NavBars", true},
        {u"Guide Colour", 255},
        {u"Pasteboard Paper Gradient", true},
        {u"Pasteboard Paper Custom", false},
        {u"Pasteboard Paper Colour 1", colour(PasteboardColour1(paperBase))},
        {u"Pasteboard Paper Colour 2", colour(PasteboardColour2(paperBase))},
        {u"Pasteboard Web Gradient", true},
        {u"Pasteboard Web Custom", false},
        {u"Pasteboard Web Colour 1", colour(PasteboardColour1(webBase))},
        {u"Pasteboard Web Colour 2", colour(PasteboardColour2(webBase))},
        {u"Pasteboard Show Shadow", true},
        {u"Grid Dots Visible", false},
        {u"Grid Dots Value", 15000.0},
        {u"Grid Dots Subdivisions", 1},
        {u"Grid Dots Colour", 12498100},
        {u"Snapping Distance", 5},
        {u"Grid Dots Style", 1},
        {u"Grid Dots To Back", false},
        {u"Snapping", true},
        {u"Snap To Pages", true},
        {u"Snap To Margins", true},
        {u"Snap To Grid", true},
        {u"Snap To Guides", true},
        {u"Snap To Layout Guides", true},
        {u"Snap To Pixel Grid", true},
        {u"Snap To Ruler Marks", true},
        {u"Snap To Objects", false},
        {u"Snap To Page Centre", false},
        {u"Snap To Page Margin Centre", false},
        {u"Nudge Distance", 750},
        {u"Effect Screen DPI", 96},
        {u"Effect Print DPI", 300},
        {u"Effect Smoothing", true},
        {u"Adjustment Persistence", true},
        {u"Proxy Persistence", true},
        {kRendererAvailable, 0},
        {u"Screen Quality", 1},
        {u"Print Quality", 4},
        {u"EPS Preview DPI", 96},
        {u"EPS Preview Enable", true},
        {u"UI Theme", 3},
        {u"UI Expand On Fullbar", false},
        {u"UI Animate Tabs", 2},
        {u"UI Glass Effect", true},
        {u"Solid Drag", true},
        {u"Send HTML Mail using Dornel", false},
        {u"Send HTML Mail using Server", empty},
        {u"Send HTML Mail as Image", false},
        {u"FlashSecuritySetting", 0},
        {u"Crop Preview", false},
        {u"Show Bleed", false},
        {u"PortfolioDesConfirm", 1},
        {u"PortfolioDesPrompt", 1},
        {u"ObjectStyleCatConfirmDel", 1},
        {u"ObjectStyleConfirmDel", 1},
        {u"Paste To Source Layer", 0},
        {u"Autoselect Layer", 0},
        {u"Edit All Layers", 1},
        {u"Picture Import Embed", false},
        {u"Picture Import Preview", true},
        {u"Picture Import Raster", false},
        {u"Picture Import Type", -1},
        {u"Picture Import View", 5},
        {u"Photo Gallery Import Type", -1},
        {u"Picture Import Location", empty},
        {u"Picture Import Suggest Embed Size", 256},
        {u"Picture Export Selected Objects", true},
        {u"Picture Export Filter Options", true},
        {u"Media Import Location", empty},
        {u"Text Style Import Location", empty},
        {u"Picture Use Resolution", 96},
        {u"Picture Export Type", 1},
        {u"Picture Export Location", empty},
        {u"File Save Location", empty},
        {u"File Load Location", empty},
        {u"File Open Template Untitled", true},
        {u"File Open Filter", 1},
        {u"File Open Last Tab", 0},
        {u"Penvale Rollover Embed", true},
        {u"Penvale Rollover Dir", empty},
        {u"HTML Fragment Embed Files", true},
        {u"Rollover Embed", true},
        {u"Popup Rollover Embed", true},
        {u"Java Applet Embed", true},
        {u"Sound Embed", true},
        {u"Sound Embed Pic", true},
        {u"Video Embed", true},
        {u"Video Embed Pic", true},
        {u"Print 32 as 24", true},
        {u"Print Auto-Fit", true},
        {u"Print Transparent Res", 300},
        {u"Print Clip Transparent", false},
        {u"Print Image Stripping", 1},
        {u"Replicate Create Line", 0},
        {u"Replicate Line Length", 4},
        {u"Replicate Grid Size", 1},
        {u"Replicate Grid Across", 2},
        {u"Replicate Grid Down", 2},
        {u"Replicate Gap", 1},
        {u"Replicate Horizontal", 7200},
        {u"Replicate Vertical", 7200},
        {u"Replicate Rotation", 0.0},
        {u"Replicate Horizontal Abs", true},
        {u"Replicate Vertical Abs", true},
        {u"FontList All", 1},
        {u"FontList MRU", 1},
        {u"FontList Favourites", 1},
        {u"FontList Websafe", 1},
        {u"Image Resample", true},
        {u"Image Resample Type", 1},
        {u"Image Resample Units", 1},
        {u"Text Export Location", empty},
        {u"Picture Convert ShiftOnly", 0},
        {u"Picture Convert Bitmap Format", 0},
        {u"Picture Convert As WMF", 0},
        {u"Text Import Autofit", 0},
        {u"Text Import Autoflow", 2},
        {u"PolyCurve Tool Creation Mode", 2},
        {u"Allow ProofReader Zoom", 0},
        {u"EnableToolbarTooltip", 1},
        {u"ShowTooltipAccelerators", 1},
        {u"Web Layout Check Non Linked Pages", true},
        {u"Web Layout Check Text Formatting", true},
        {u"Author Name", DefaultAuthorName()},
        {u"Show User Details", 0},
        {u"Web UI Show Pages As Filenames", false},
        {u"Kernava Sample Text", 0},
        {u"Preview All Text Styles", 1},
        {u"Show All Text Styles", 0},
        {u"Preview Fonts", 0},
        {u"Preview Text Styles", 0},
        {kMediaBarFolder, PicturesFolder()},
        {u"Recently Used Files", 4},
        {u"Maximum File History", 100},
        {u"Colour Scheme", LoadResString(1809)},
        {u"Logo Canvas Fixed", 0},
        {u"StartupPageWizardFolder", CString(u"StartupPageWizard")},
        {u"StartupScratchWizardFolder", CString(u"StartupScratchWizard")},
        {u"Default Palette", CString(u"Standard RGB.plt")},
        {u"ViewOnlineResources", 1},
    };
}

// With a default of 99 and a target holding 50, another source that holds 20 leaves 20, a null
// source leaves 99, and the target as its own source leaves 50.
void AppAttributesMgr::AddDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                                  const CVariant& defaultValue)
{
    // Registering keeps a value the target holds already.
    const bool keepsOwn = source == &target;
    // Starting from the default gives a missing key and a value that cannot be converted the same
    // fallback.
    CVariant value = defaultValue;
    CVariant found;
    CVariant converted;
    // The order of the tests counts: null is ruled out before the source is used, and ConvertTo
    // runs only once Get has filled the variant.
    if (source && !keepsOwn && source->Get(key, found) && found.ConvertTo(defaultValue.GetType(), converted))
        value = converted;
    target.Register(key, defaultValue);
    // Register alone would leave an older value of the target in place, so taking over from
    // another source needs an explicit Set.
    if (!keepsOwn)
        target.Set(key, value);
}

// The bool parameter fixes the variant's type: a caller who passes 1 still registers a bool.
void AppAttributesMgr::AddBoolDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                                      bool defaultValue)
{
    AddDefault(target, source, key, CVariant(defaultValue));
}

void AppAttributesMgr::AddIntDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                                     int defaultValue)
{
    AddDefault(target, source, key, CVariant(defaultValue));
}

// An int argument is widened first, so 0 and 0.0 register the same type here, unlike in a direct
// call to AddDefault.
void AppAttributesMgr::AddDoubleDefault(VCAttributesMgr& target, const VCAttributesMgr* source,
                                        const CString& key, double defaultValue)
{
    AddDefault(target, source, key, CVariant(defaultValue));
}

void AppAttributesMgr::AddStringDefault(VCAttributesMgr& target, const VCAttributesMgr* source,
                                        const CString& key, const CString& defaultValue)
{
    AddDefault(target, source, key, CVariant(defaultValue));
}

// CRect(1, 2, 3, 4) is kept as "1,2,3,4". As the default is text, a source's value is converted to
// text as well.
void AppAttributesMgr::AddRectDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                                      const RECT& defaultValue)
{
    CString text;
    // The casts make each LONG field match its %d, which expects an int.
    text.Format(u"%d,%d,%d,%d", int(defaultValue.left), int(defaultValue.top), int(defaultValue.right),
                int(defaultValue.bottom));
    AddDefault(target, source, key, CVariant(text));
}

// Handles three cases: another source that holds the object replaces the target's; another or null
// source without it resets the key to the default; the target as its own source only fills a gap.
void AppAttributesMgr::AddObjectDefault(VCAttributesMgr& target, const VCAttributesMgr* source,
                                        const CString& key, IPropHandler* defaultObject)
{
    const bool keepsOwn = source == &target;
    const IPropHandler* found = nullptr;
    if (source && !keepsOwn && source->GetConst(key, found)) {
        target.Register(key, defaultObject);
        // The store copies the object through its properties, which only
        // reads it.
        target.Set(key, const_cast<IPropHandler*>(found));
        return;
    }
    // Register keeps an object that the target already holds, so the key has to go first. Without
    // this the target would retain its old object instead of taking the default.
    if (!keepsOwn)
        target.RemoveKey(key);
    target.Register(key, defaultObject);
}

// Can be run again on a filled store: the option keys keep their values, apart from the media
// folder.
void AppAttributesMgr::SetDefaults()
{
    for (const auto& [key, value] : GetOptionDefaults()) {
        if (key == kMediaBarFolder) {
            // Not a default: the folder is set again on every start.
            Register(key, value);
            // Register would leave a folder loaded from the archive in place; Set replaces it with
            // the current pictures folder.
            Set(key, value);
            continue;
        }
        AddDefault(*this, this, key, value);
    }
    // No style sheet is passed, so the paragraph style names in the text defaults are not checked
    // against one here.
    AddObjectDefaults(*this, this);
}

CString AppAttributesMgr::GetConfigFile()
{
    return VCAppUserFile::GetUserRegFile(u"Directories", u"Attributes", u"Data\\Attributes.zip");
}

bool AppAttributesMgr::LoadDefaultConfiguration()
{
    // A missing or damaged archive leaves the store as it is; the defaults
    // fill every key either way.
    const bool loaded = SettingsArchive::Load(GetConfigFile(), *this);
    SetDefaults();
    // Comes after the archive and the defaults, so that a registry value has the last word over
    // both.
    LoadRegistryValues();
    // Has to follow the steps above, because it may save at once: run earlier, it would write a
    // store without the user's values over the archive.
    DetectRenderers();
    // Set after the other sources have been applied, so neither an archived nor a registry value
    // of this option lasts beyond a restart.
    Set(u"Crop Preview", false);
    return loaded;
}

bool AppAttributesMgr::Save()
{
    // The registry values are written even if this fails, and the result speaks for the archive
    // alone.
    const bool saved = SaveConfiguration(GetConfigFile());
    SaveRegistryValues();
    return saved;
}

bool AppAttributesMgr::SaveConfiguration(const CString& path)
{
    // mkpath creates the missing parent folders too, and also succeeds when the folder exists, so
    // a repeated save passes straight through.
    if (!QDir().mkpath(QFileInfo(path.ToQString()).absolutePath())) {
        qWarning() << "Settings not saved: cannot create the folder of" << path.ToQString();
        return false;
    }
    return SettingsArchive::Save(path, *this);
}

bool AppAttributesMgr::LoadConfiguration(const CString&)
{
    return false;
}

void AppAttributesMgr::LoadRegistryValues()
{
    ForEachRegistryValue([this](VCRegistry& registry, const CString& section, const CString& name) {
        LoadRegKey(registry, section, name);
    });
}

void AppAttributesMgr::SaveRegistryValues()
{
    // Only values that are there already are rewritten.
    ForEachRegistryValue([this](VCRegistry& registry, const CString& section, const CString& name) {
        SaveRegKey(registry, section, name);
    });
}

// Loading and saving share this walk, so both cover the same value names under the same section.
void AppAttributesMgr::ForEachRegistryValue(
    const std::function<void(VCRegistry&, const CString&, const CString&)>& visit) const
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    // Without a registry both directions do nothing, and the values from the archive and the
    // defaults stand.
    if (!registry)
        return;
    const CString section = GetDefaultKey();
    for (const CString& name : registry->GetValueNameList(section))
        visit(*registry, section, name);
}

// The stored value is 2 | 4 | 8 = 14, which sets bits 1, 2 and 3 for renderer types 1 to 3. Once
// it is in the archive, later starts return early.
void AppAttributesMgr::DetectRenderers()
{
    int available = 0;
    // A missing key and the registered 0 are treated alike, so the default does not count as an
    // answer.
    if (Get(kRendererAvailable, available) && available != 0)
        return;
    // Stored before the test, so that a test that never returns is not
    // run again on the next start.
    Set(kRendererAvailable, kOwnRendererBit);
    // Writes the whole store, not just this key. The result is ignored: if the archive cannot be
    // written, the value still serves the current run.
    Save();
}

AppAttributesMgr* GetAppAttributes()
{
    // Built on the first call, and C++ guarantees that this happens once even when threads race
    // for it. Callers share the pointer and must not delete it.
    static AppAttributesMgr attributes;
    return &attributes;
}
