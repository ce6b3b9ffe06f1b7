/*
 * Converts an old bar style, whose options lay in one flat list, to the current layout of five
 * named groups: navBar, navBarBtn, menu, menuBtn and anims. Convert recognises the old layout by
 * its ButtonScale option, copies the old settings into OldValues, empties the list and has
 * BuildGroups write the new options. Colours, fonts, sizes and switches that can be read are
 * carried over; the rest start from constants. The reading has to come before the emptying,
 * because the list is the sole source of the old values. A style already in the current layout
 * gains at most its missing backdrop colour.
 */
#include "web/navbars/ScriptNavBarLegacyStyle.h"

#include <QFileInfo>

#include <memory>
#include <vector>

#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CStringArray.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

namespace {

// Colours are packed with red in the lowest byte, then green, then blue, which is why 255 is pure
// red and not blue.
constexpr DWORD kWhite = 16777215;
constexpr DWORD kBlack = 0;
constexpr DWORD kRed = 255;
// 3947580 is 0x3C3C3C, that is 60 for red, green and blue alike.
constexpr DWORD kButtonGrey = 3947580;
constexpr UINT kTypeFileExtension = 6909;

// String ids of the choices in the combo options. An option stores the position in its array, not
// the id, so reordering an array changes what the indices in BuildGroups and MapLegacyFontName
// select.
constexpr UINT kOrientation[] = {7200, 7201};
constexpr UINT kDirection[] = {7202, 7203};
constexpr UINT kShape[] = {7204, 7205, 7206};
constexpr UINT kGradient[] = {7207, 7208, 7209, 7210, 7211};
constexpr UINT kShadow[] = {7207, 7212, 7213};
// MapLegacyFontName returns positions in this array, 0 to 8, so the two must change together.
constexpr UINT kFont[] = {7214, 7215, 7216, 7217, 7218, 7219, 7220, 7221, 7222};
constexpr UINT kAlignment[] = {7223, 7224, 7225};
constexpr UINT kStateAnimation[] = {7207, 7226, 7227, 7228, 7229, 7230, 7231};
constexpr UINT kHoverAnimation[] = {7207, 7232, 7233, 7234, 7235, 7236};

// The enumerators are positions in the arrays above: Horizontal is 1 and selects string 7201.
// Gradient and Alignment name just the entries this code uses, three of five and two of three.
enum Orientation { Vertical = 0, Horizontal = 1 };
enum Shape { Square = 0, Rounded = 1, Tabbed = 2 };
enum Gradient { NoGradient = 0, LightGlass = 1, LightGradient = 2 };
enum Alignment { Left = 0, Centre = 1 };

// The old movies, by a part of their file names.
int MovieClass(const QString& movie)
{
    // The match is case-sensitive and the first hit wins. Classes 1 to 3 steer the button look and
    // the state animation, 4 and 5 the hover animation, and 0 means no special treatment.
    if (movie.contains(QLatin1String("Designer_12")))
        return 1;
    if (movie.contains(QLatin1String("Designer_08")))
        return 2;
    if (movie.contains(QLatin1String("Designer_07")))
        return 3;
    if (movie.contains(QLatin1String("Particle_01")) || movie.contains(QLatin1String("Particle_02")))
        return 4;
    if (movie.contains(QLatin1String("Particle_04")))
        return 5;
    return 0;
}

// What the old flat list held, each value only from an option of the
// expected type.
struct OldValues
{
    // A null colour means the old list had none, and the fallback passed to Colour is used
    // instead.
    std::unique_ptr<VorelGDI::CColour> buttonColour;
    std::unique_ptr<VorelGDI::CColour> menuButtonColour;
    std::unique_ptr<VorelGDI::CColour> fontColour;
    std::unique_ptr<VorelGDI::CColour> subFontColour;
    std::unique_ptr<VorelGDI::CColour> subTextOver;
    // The initial values here are the defaults for options that are missing or of another type,
    // because the Read functions then leave the field alone.
    int fontSize = 11;
    int subFontSize = 11;
    bool verticalMenus = false;
    bool dropdownMenus = false;
    bool menuDivider = false;
    int buttonMargin = 10;
    int buttonSpace = 5;
    CString fontStyle = CString(u"Tahoma");
    CString subFontStyle = CString(u"Tahoma");
};

// A missing name and an option of the wrong type both come back as null, so callers need a single
// test.
template <typename Option> const Option* OfType(const ScriptNavBarOptionList& list, const char16_t* name)
{
    return dynamic_cast<const Option*>(list.Find(CString(name)));
}

std::unique_ptr<VorelGDI::CColour> OldColour(const ScriptNavBarOptionList& list, const char16_t* name)
{
    const auto* option = OfType<ScriptNavBarOptionColour>(list, name);
    if (!option || !option->GetColour())
        return nullptr;
    // A copy is taken because the option belongs to the list that Convert clears before the
    // colours are used.
    return std::unique_ptr<VorelGDI::CColour>(option->GetColour()->Clone());
}

void ReadInt(const ScriptNavBarOptionList& list, const char16_t* name, int& value)
{
    // Without a matching option the caller's value is left as it was, which lets the defaults in
    // OldValues stand.
    if (const auto* option = OfType<ScriptNavBarOptionInt>(list, name))
        value = option->GetValue();
}

void ReadBool(const ScriptNavBarOptionList& list, const char16_t* name, bool& value)
{
    if (const auto* option = OfType<ScriptNavBarOptionBool>(list, name))
        value = option->GetValue();
}

void ReadFont(const ScriptNavBarOptionList& list, const char16_t* name, CString& value)
{
    if (const auto* option = OfType<ScriptNavBarOptionFontCombo>(list, name))
        value = option->GetFont();
}

OldValues ReadOldValues(const ScriptNavBarOptionList& list)
{
    OldValues old;
    old.buttonColour = OldColour(list, u"MenuButtonItem1Col");
    old.menuButtonColour = OldColour(list, u"SubMenuButtonItem1Col");
    old.fontColour = OldColour(list, u"FontColour");
    old.subFontColour = OldColour(list, u"SubFontColour");
    old.subTextOver = OldColour(list, u"SubTextOver");
    ReadInt(list, u"FontSize", old.fontSize);
    ReadInt(list, u"SubFontSize", old.subFontSize);
    ReadBool(list, u"VerticalMenus", old.verticalMenus);
    ReadBool(list, u"DropdownMenus", old.dropdownMenus);
    ReadBool(list, u"MenuDivider", old.menuDivider);
    ReadInt(list, u"ButtonMargin", old.buttonMargin);
    ReadInt(list, u"ButtonSpace", old.buttonSpace);
    ReadFont(list, u"FontStyle", old.fontStyle);
    ReadFont(list, u"SubFontStyle", old.subFontStyle);
    return old;
}

using L = ScriptNavBarLegacyStyle;

// The array's length is deduced, so the whole array is offered unless a smaller count is given.
// The count must not exceed N, as AddComboOption reads that many ids.
template <std::size_t N> void Combo(ScriptNavBarOptionList& list, const char16_t* name, UINT description, int index,
                                    const UINT (&items)[N], int count = int(N))
{
    L::AddComboOption(list, CString(name), description, index, items, count);
}

void Colour(ScriptNavBarOptionList& list, const char16_t* name, UINT description, const VorelGDI::CColour* existing,
            DWORD value, const char16_t* colourName, bool allowTransparent = false)
{
    L::AddColourOption(list, CString(name), description, existing, value, CString(colourName), allowTransparent);
}

void Int(ScriptNavBarOptionList& list, const char16_t* name, UINT description, int minimum, int maximum, int value)
{
    L::AddIntOption(list, CString(name), description, minimum, maximum, value);
}

void Bool(ScriptNavBarOptionList& list, const char16_t* name, UINT description, bool value)
{
    L::AddBoolOption(list, CString(name), description, value);
}

ScriptNavBarOptionTree* AddGroup(ScriptNavBarOptionTree& root, const char16_t* name, UINT description)
{
    auto* group = new ScriptNavBarOptionTree;
    group->SetName(CString(name));
    group->SetDescription(LoadResString(description));
    group->SetHidden(false);
    // The group joins the root while its list is still empty; BuildGroups fills it through the
    // returned pointer.
    root.AppendChild(group);
    return group;
}

// Appends the five groups in their final order. Calls that pass a field of old carry a setting
// over, and calls with constants alone give a starting value. Int takes minimum, maximum and then
// value, so 0, 50, 3 means 3 within 0 to 50.
void BuildGroups(ScriptNavBarOptionTree& root, const OldValues& old, int movie, bool hoverAnimations)
{
    ScriptNavBarOptionList& bar = AddGroup(root, u"navBar", 7145)->GetOptionList();
    // The old switch turns into an index: verticalMenus false gives Horizontal, 1, and true gives
    // Vertical, 0.
    Combo(bar, u"NHz", 7146, old.verticalMenus ? Vertical : Horizontal, kOrientation);
    Combo(bar, u"NDn", 7147, 1, kDirection);
    Combo(bar, u"NHzM", 7148, old.dropdownMenus ? Vertical : Horizontal, kOrientation);
    Int(bar, u"NMOff", 7149, 0, 50, 3);
    Bool(bar, u"NEqlSz", 7150, false);
    // The old number is passed on as read; nothing here clamps it to the range 0 to 50.
    Int(bar, u"NBSpc", 7151, 0, 50, old.buttonSpace);
    Bool(bar, u"NDv", 7152, old.menuDivider);
    Colour(bar, u"NDvCl", 7153, nullptr, kBlack, u"Black");
    Int(bar, u"NDvSz", 7154, 1, 10, 2);
    Int(bar, u"NTm", 7155, 0, 10000, 500);
    Bool(bar, u"NFll", 7156, false);
    Colour(bar, u"NCl", 7157, nullptr, kRed, u"Red");
    Combo(bar, u"NShp", 7158, Square, kShape);
    Combo(bar, u"NGdt", 7159, LightGlass, kGradient);
    Combo(bar, u"NShdw", 7160, 1, kShadow);
    Int(bar, u"NHPd", 7161, 0, 100, 5);
    Int(bar, u"NVPd", 7162, 0, 100, 5);
    // With transparency allowed and no existing colour, AddColourOption passes a null colour on,
    // not white.
    Colour(bar, u"NBkCol", 7243, nullptr, kWhite, u"White", true);
    // Done while navBar is the newest group; with no groups in the root beforehand, it is also the
    // first and becomes the selected one.
    root.SetSelectedGroup(root.GetFirstGroup());

    ScriptNavBarOptionList& buttons = AddGroup(root, u"navBarBtn", 7163)->GetOptionList();
    // The movie class picks shape and gradient together: 1 gives Tabbed with LightGlass, 2 Rounded
    // with LightGradient, 3 Square with LightGradient, and the others Square with NoGradient. An
    // old movie named Designer_08.swf is class 2 and so gets rounded buttons.
    Combo(buttons, u"MBShp", 7164, movie == 1 ? Tabbed : movie == 2 ? Rounded : Square, kShape);
    Combo(buttons, u"MBGdt", 7165, movie == 1 ? LightGlass : movie == 2 || movie == 3 ? LightGradient : NoGradient,
          kGradient);
    Bool(buttons, u"MBFll", 7166, true);
    Bool(buttons, u"MBAnFll", 7167, true);
    // The single old button colour feeds these three options alike, so a converted bar starts with
    // the same colour in each. OldValues keeps ownership; the calls get a plain pointer.
    Colour(buttons, u"MBCl", 7168, old.buttonColour.get(), kButtonGrey, u"");
    Colour(buttons, u"MBHvCl", 7169, old.buttonColour.get(), kButtonGrey, u"");
    Colour(buttons, u"MBCrCl", 7170, old.buttonColour.get(), kButtonGrey, u"");
    Int(buttons, u"MBAp", 7171, 0, 100, 100);
    Int(buttons, u"MBHvAp", 7172, 0, 100, 100);
    Bool(buttons, u"MBLn", 7173, false);
    Colour(buttons, u"MBLnCl", 7174, nullptr, kBlack, u"Black");
    Colour(buttons, u"MBTxCl", 7175, old.fontColour.get(), kWhite, u"White");
    // subTextOver is the one old over-colour that is read, so it serves these two options as well
    // as their counterparts in menuBtn.
    Colour(buttons, u"MBTxHvCl", 7176, old.subTextOver.get(), kWhite, u"White");
    Colour(buttons, u"MBTxCrCl", 7177, old.subTextOver.get(), kWhite, u"White");
    // An untouched default of Tahoma maps to index 5 in kFont.
    Combo(buttons, u"MBTxFt", 7178, L::MapLegacyFontName(old.fontStyle), kFont);
    Int(buttons, u"MBTxSz", 7179, 6, 60, old.fontSize);
    Combo(buttons, u"MBTxAl", 7180, Centre, kAlignment);
    Bool(buttons, u"MBTxBd", 7181, false);
    Int(buttons, u"MBHPd", 7161, 0, 50, old.buttonMargin);
    Int(buttons, u"MBTPd", 7182, 0, 50, 5);
    Int(buttons, u"MBBPd", 7183, 0, 50, 5);

    ScriptNavBarOptionList& menu = AddGroup(root, u"menu", 7184)->GetOptionList();
    Int(menu, u"SMPd", 7185, 0, 10, 3);
    Bool(menu, u"SMFll", 7186, false);
    Colour(menu, u"SMCl", 7187, nullptr, kRed, u"Red");
    Combo(menu, u"SMGdt", 7188, NoGradient, kGradient);
    // The count of 2 offers Square and Rounded and leaves Tabbed out for menus; the menu buttons
    // below do the same.
    Combo(menu, u"SMShp", 7189, Square, kShape, 2);

    ScriptNavBarOptionList& menuButtons = AddGroup(root, u"menuBtn", 7190)->GetOptionList();
    Combo(menuButtons, u"SMBShp", 7164, Square, kShape, 2);
    Combo(menuButtons, u"SMBGdt", 7165, LightGlass, kGradient);
    Bool(menuButtons, u"SMBFll", 7166, true);
    Bool(menuButtons, u"SMBAnFll", 7167, true);
    // These three take the old submenu button colour, independent of the main buttons' colour,
    // with the same grey as fallback.
    Colour(menuButtons, u"SMBCl", 7168, old.menuButtonColour.get(), kButtonGrey, u"");
    Colour(menuButtons, u"SMBHvCl", 7169, old.menuButtonColour.get(), kButtonGrey, u"");
    Colour(menuButtons, u"SMBCrCl", 7170, old.menuButtonColour.get(), kButtonGrey, u"");
    Int(menuButtons, u"SMBAp", 7171, 0, 100, 100);
    Int(menuButtons, u"SMBHvAp", 7172, 0, 100, 100);
    Bool(menuButtons, u"SMBLn", 7173, false);
    Colour(menuButtons, u"SMBLnCl", 7174, nullptr, kBlack, u"Black");
    Colour(menuButtons, u"SMBTxCl", 7175, old.subFontColour.get(), kWhite, u"White");
    Colour(menuButtons, u"SMBTxHvCl", 7176, old.subTextOver.get(), kWhite, u"White");
    Colour(menuButtons, u"SMBTxCrCl", 7177, old.subTextOver.get(), kWhite, u"White");
    Combo(menuButtons, u"SMBTxFt", 7178, L::MapLegacyFontName(old.subFontStyle), kFont);
    Int(menuButtons, u"SMBTxSz", 7179, 6, 60, old.subFontSize);
    Combo(menuButtons, u"SMBTxAl", 7180, Left, kAlignment);
    Bool(menuButtons, u"SMBTxBd", 7181, false);
    // The old button margin goes to the main buttons only; menu buttons start at a fixed 10.
    Int(menuButtons, u"SMBHPd", 7161, 0, 30, 10);
    Int(menuButtons, u"SMBTPd", 7182, 0, 30, 3);
    Int(menuButtons, u"SMBBPd", 7183, 0, 30, 3);

    ScriptNavBarOptionList& anims = AddGroup(root, u"anims", 7191)->GetOptionList();
    Bool(anims, u"AM", 7192, false);
    // Class 3 selects index 6, the last of the seven state animations; the other classes select
    // index 0.
    Combo(anims, u"AStTyp", 7193, movie == 3 ? 6 : 0, kStateAnimation);
    Colour(anims, u"AStGlw", 7194, nullptr, kWhite, u"White");
    if (hoverAnimations) {
        // Class 4 selects index 1 and class 5 index 5, the last entry, so an old Particle_04 movie
        // ends up with string 7236.
        Combo(anims, u"AHvTyp", 7195, movie == 4 ? 1 : movie == 5 ? 5 : 0, kHoverAnimation);
        Bool(anims, u"AHvFd", 7196, true);
        Bool(anims, u"AHvMtCl", 7197, false);
    }
}

bool InTypesFolder(const CString& fileName)
{
    // Folder and name are joined without a separator, so the folder string has to end with one. An
    // empty folder or name counts as not found, since the joined path would otherwise be a bare
    // name or the folder itself.
    const CString types = GetNavBarTypesFolder();
    return !types.IsEmpty() && !fileName.IsEmpty() && QFileInfo::exists((types + fileName).ToQString());
}

} // namespace

void ScriptNavBarLegacyStyle::AddComboOption(ScriptNavBarOptionList& list, const CString& name, UINT description,
                                             int index, const UINT* items, int count)
{
    CStringArray values;
    // The texts are loaded in array order, which keeps the index valid as a position in the list
    // of values.
    for (int i = 0; i < count; ++i)
        values.Add(LoadResString(items[i]));
    list.Append(new ScriptNavBarOptionCombo(name, LoadResString(description), false, true,
                                            ScriptNavBarExportMethod::Normal, values, index));
}

void ScriptNavBarLegacyStyle::AddColourOption(ScriptNavBarOptionList& list, const CString& name, UINT description,
                                              const VorelGDI::CColour* existing, DWORD value,
                                              const CString& colourName, bool allowTransparent)
{
    std::unique_ptr<VorelGDI::CColour> made;
    const VorelGDI::CColour* colour = existing;
    // Three cases: an existing colour wins, a missing one is replaced by the given value, and a
    // missing one with transparency allowed stays null.
    if (!colour && !allowTransparent) {
        made = std::make_unique<VorelGDI::CRGBColour>(value, colourName);
        colour = made.get();
    }
    list.Append(new ScriptNavBarOptionColour(name, LoadResString(description), false, true,
                                             ScriptNavBarExportMethod::Normal, 0, colour, allowTransparent, false));
}

void ScriptNavBarLegacyStyle::AddIntOption(ScriptNavBarOptionList& list, const CString& name, UINT description,
                                           int minimum, int maximum, int value)
{
    // The option's constructor takes the value before the limits, the reverse of this function's
    // own parameters.
    list.Append(new ScriptNavBarOptionInt(name, LoadResString(description), false, true,
                                          ScriptNavBarExportMethod::Normal, value, minimum, maximum));
}

void ScriptNavBarLegacyStyle::AddBoolOption(ScriptNavBarOptionList& list, const CString& name, UINT description,
                                            bool value)
{
    list.Append(new ScriptNavBarOptionBool(name, LoadResString(description), false, true,
                                           ScriptNavBarExportMethod::Normal, value));
}

int ScriptNavBarLegacyStyle::MapLegacyFontName(const CString& name)
{
    static const struct
    {
        const char* part;
        // The order decides when two parts match: "Arial Black" holds both "blac" and "aria" and
        // gives 1 because "blac" is tried first. The parts are lower case to suit the lowered
        // name.
        int index;
    } parts[] = {{"taho", 5}, {"blac", 1}, {"aria", 0}, {"cour", 3}, {"time", 6}, {"comi", 2}, {"treb", 7}, {"geor", 4}};
    const QString lowered = name.ToQString().toLower();
    for (const auto& part : parts)
        if (lowered.contains(QLatin1String(part.part)))
            return part.index;
    // Unrecognised names, the empty one included, get the last entry of kFont.
    return 8;
}

// True means the style was changed, either rebuilt from the old list or given its backdrop option.
// False means it was left as it was: no option tree, no resource file option, a backdrop already
// present, or no navBar group to put one in.
bool ScriptNavBarLegacyStyle::Convert(NavBarStyle& style, ResourceManager* manager)
{
    ScriptNavBarOptionTree* root = style.GetOptionTree();
    if (!root || !style.HasResourceFileOption())
        return false;
    ScriptNavBarOptionList& list = root->GetOptionList();
    if (!list.Contains(CString(u"ButtonScale"))) {
        // The current layout; its first release had no backdrop colour.
        if (root->FindOption(CString(u"NBkCol")))
            return false;
        ScriptNavBarOptionTree* bar = nullptr;
        // The test on bar ends the walk at the first group with that name.
        for (ScriptNavBarOptionTree* group = root->GetFirstGroup(); group && !bar; group = group->GetNextGroup())
            if (group->GetName() == CString(u"navBar"))
                bar = group;
        if (!bar)
            return false;
        Colour(bar->GetOptionList(), u"NBkCol", 7243, nullptr, kWhite, u"White", true);
        return true;
    }

    // The movie option is taken out first so that it survives list.Clear; from here until it is
    // appended again the smart pointer owns it.
    std::unique_ptr<ScriptNavBarOptionResourceFile> movieOption(list.DetachResourceFile());
    const CString oldMovie = movieOption && movieOption->GetResource() ? movieOption->GetResource()->GetFileName()
                                                                       : CString();
    CString newMovie;
    // The candidates are tried in this order and the first one present in the types folder wins,
    // whatever the old movie was.
    for (const char16_t* candidate : {u"ArrowPointerStyle1.swf", u"Designer_01.swf", u"particle_01.swf"})
        if (InTypesFolder(CString(candidate))) {
            newMovie = CString(candidate);
            break;
        }
    if (newMovie.IsEmpty())
        newMovie = VCFileName::GetFileTitle(oldMovie);
    // The option is replaced only when the new movie exists and loads; otherwise the old option
    // stays with its old resource. The replacement's arguments are evaluated before the
    // assignment, so the old option can still be read while the new one is built from it.
    if (movieOption && InTypesFolder(newMovie))
        if (Kernel::CPtr<VorelGDI::DocResource> movie = LoadNavBarResource(manager, newMovie, nullptr, false))
            movieOption = std::make_unique<ScriptNavBarOptionResourceFile>(
                movieOption->GetName(), movieOption->GetDescription(), movieOption->IsHidden(),
                movieOption->IsExported(), movieOption->GetExportMethod(), movie.get());

    // The class comes from the old movie's name, not the replacement's, because it is the old look
    // that the new settings have to imitate.
    const int movieClass = MovieClass(oldMovie.ToQString());
    const OldValues old = ReadOldValues(list);
    list.Clear();
    // The movie option becomes the first entry of the emptied root list, and release hands it over
    // to that list. The other settings go into the groups.
    if (movieOption)
        list.Append(movieOption.release());
    if (auto* top = dynamic_cast<ScriptNavBarOptionTreeRoot*>(root))
        top->SetSimple(false);
    // The extension comes from a string resource. Whether this file is in the types folder decides
    // if the three hover options are created.
    const bool hoverAnimations =
        InTypesFolder(CString(u"particleFlash.") + LoadResString(kTypeFileExtension));
    BuildGroups(*root, old, movieClass, hoverAnimations);
    return true;
}
