// Writes the program's built-in navigation-bar type files, at build time,
// with the program's own document classes and save: make_navbar_types
// <types folder>. The folder already holds the templates' scripts; each
// type file is a site document whose script bars are its types, each
// embedding its script by bare name so that a bar always publishes the
// installation's current copy.
#include <QDir>
#include <QString>

#include <cstdio>
#include <vector>

#include "../DocumentGeneratorMain.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

namespace {

// Turns tables of constants into saved documents, one for each FileSpec. Control runs from main
// through TypeFiles to WriteTypeFile, which builds a fresh document in memory, has AddType place a
// bar on its first spread for each TypeSpec, and saves once all the bars are in. AddType in turn
// calls MakeOption for the bar's options. Failure travels back as false, after a message on
// stderr, and ends the run, so type files already saved stay and later ones are not written. Table
// sizes are in pixels and are multiplied by kPx on their way into the document.
constexpr int kPx = 750;

// One row of a type's option table, in a form that constant data can hold until MakeOption builds
// the real object. The kind decides which of the fields after the description count. The helper
// functions below fill the struct by position, so reordering its fields means changing them too.
struct OptionSpec
{
    enum Kind
    {
        // Uses text; the number fields keep their zeros.
        Text,
        // Uses number as the starting value, and minimum and maximum as its limits.
        Number,
        // Uses number alone, as 0 for off and 1 for on.
        Switch
    };
    Kind kind;
    const char16_t* name;
    const char16_t* description;
    const char16_t* text = u"";
    int number = 0;
    int minimum = 0;
    int maximum = 0;
};

// Everything AddType needs to make one bar, apart from the category, which comes from the FileSpec
// around it. The strings are plain pointers, so they have to outlive the spec; the literals in
// TypeFiles do.
struct TypeSpec
{
    const char16_t* scriptName;
    const char16_t* description;
    // File name alone, without a folder. It serves twice: joined to the types folder to find the
    // script, then stored as it stands in the resource.
    const char16_t* script;
    const char16_t* entryPoint;
    // Width and height in pixels of a new bar.
    int width;
    // Rows are 120 pixels apart, so a taller bar has to be the last of its file if it is not to
    // reach into the next row. Buttons (160) and Dots (140) both are.
    int height;
    // Nothing ties this to a type's own direction switch, so the two must be kept in step by hand.
    // Buttons pairs false here with bAcross off, and Pills pairs true with bVertical off.
    bool horizontal;
    std::vector<OptionSpec> options;
};

// One output file and the category that AddType stamps on every bar in it. A type changes category
// by moving to another FileSpec.
struct FileSpec
{
    // Converted as Latin-1 and joined to the same folder that the scripts are read from.
    const char* file;
    int categoryId;
    const char16_t* category;
    // Categories are listed by these texts, highest first.
    const char16_t* priority;
    std::vector<TypeSpec> types;
};

// Makes an ordinary Text option; the value is not checked to be a colour. The Trail type relies on
// this when it passes its ">" separator through here.
OptionSpec Colour(const char16_t* name, const char16_t* description, const char16_t* value)
{
    return {OptionSpec::Text, name, description, value};
}

// The value comes before its limits. Number(u"nPadding", u"Padding", 6, 0, 40) starts at 6 and may
// run from 0 to 40. Nothing here checks that the value lies between the two.
OptionSpec Number(const char16_t* name, const char16_t* description, int value, int minimum, int maximum)
{
    return {OptionSpec::Number, name, description, u"", value, minimum, maximum};
}

// Stores the flag as 1 or 0 in number, which MakeOption turns back into a bool with a test against
// 0.
OptionSpec Switch(const char16_t* name, const char16_t* description, bool on)
{
    return {OptionSpec::Switch, name, description, u"", on ? 1 : 0};
}

// Returns a new object that the caller has to take over; AddType passes it straight to the option
// list. A new kind needs its own case here, since a kind without one falls through to the null
// return, which AddType would append unchecked.
ScriptNavBarOption* MakeOption(const OptionSpec& spec)
{
    const CString name(spec.name);
    const CString description(spec.description);
    switch (spec.kind) {
    case OptionSpec::Text:
        return new ScriptNavBarOptionString(name, description, false, true, ScriptNavBarExportMethod::Normal,
                                            CString(spec.text));
    case OptionSpec::Number:
        return new ScriptNavBarOptionInt(name, description, false, true, ScriptNavBarExportMethod::Normal,
                                         spec.number, spec.minimum, spec.maximum);
    case OptionSpec::Switch:
        return new ScriptNavBarOptionBool(name, description, false, true, ScriptNavBarExportMethod::Normal,
                                          spec.number != 0);
    }
    return nullptr;
}

// Builds one bar completely and adds it to the spread as its last step. Row is the type's place in
// its file and sets only the vertical position. On false the document has gained no bar.
bool AddType(DornelDoc& document, Spread* spread, const FileSpec& file, const TypeSpec& type, int row,
             const QString& folder)
{
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(type.scriptName));
    bar->SetNavBarDescription(CString(type.description));
    bar->SetCategory(CString(file.category));
    bar->SetCategoryId(file.categoryId);
    bar->SetCategoryPriority(CString(file.priority));
    const QString scriptName = QString::fromUtf16(type.script);
    // The lookup needs the full path to find the script on disk, which is why the bare name is set
    // only afterwards.
    Kernel::CPtr<VorelGDI::DocResource> script = document.GetResourceManager()->FindOrImportResource(
        CString(QDir(folder).filePath(scriptName)), true, RUNTIME_CLASS(FileResource));
    if (!script) {
        std::fprintf(stderr, "make_navbar_types: no script %s in %s\n", qPrintable(scriptName), qPrintable(folder));
        // The bar has not been added to the spread yet, so nothing else would free it.
        delete bar;
        return false;
    }
    // By bare name: read and published from the installation's folder.
    script->SetFileName(CString(scriptName));
    bar->SetScript(script.get());
    bar->SetEntryPoint(CString(type.entryPoint));
    bar->SetHorizontal(type.horizontal);
    auto tree = std::make_unique<ScriptNavBarOptionTreeRoot>();
    for (const OptionSpec& option : type.options)
        tree->GetOptionList().Append(MakeOption(option));
    bar->SetOptionTree(tree.get());
    // Starts 20 pixels down and steps 120 for each row: row 0 gives 20 * 750 = 15000 and row 1
    // gives 140 * 750 = 105000.
    const int top = (20 + row * 120) * kPx;
    // The rectangle takes right and bottom edges, not a width and height. A 480 by 40 bar in row 0
    // runs from 15000 to 375000 across and from 15000 to 45000 down.
    bar->FitToRect(CRect(20 * kPx, top, (20 + type.width) * kPx, top + type.height * kPx), false);
    spread->GetNextLayer()->AddObject(bar, true);
    return true;
}

// Creates the spreads before asking for spread 0, and needs the document model in place before
// that. If a bar fails, it returns before the save, so a file left by an earlier run keeps its old
// content.
bool WriteTypeFile(const FileSpec& spec, const QString& folder)
{
    DornelDoc document;
    document.SetQuiet(true);
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    Spread* spread = document.GetSpread(0);
    for (std::size_t i = 0; i < spec.types.size(); ++i)
        if (!AddType(document, spread, spec, spec.types[i], static_cast<int>(i), folder))
            return false;
    const QString path = QDir(folder).filePath(QString::fromLatin1(spec.file));
    if (!document.OnSaveDocument(CString(path))) {
        std::fprintf(stderr, "make_navbar_types: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The lists are positional and follow the field order of FileSpec, TypeSpec and OptionSpec. In
// these tables the first letter of an option's name tells its kind: s for text, n for a number and
// b for a switch. The order of types within a file sets their rows on the spread.
std::vector<FileSpec> TypeFiles()
{
    return {
        {"BasicJavascript.tnb",
         0,
         u"Basic",
         u"30",
         {{u"TzTabs",
           u"Tabs",
           u"tzTabs.js",
           u"TzTabsBar",
           480,
           40,
           true,
           {Colour(u"sTabColour", u"Tab colour", u"#1f4e79"), Colour(u"sHighlightColour", u"Current page", u"#f2a900"),
            Colour(u"sTextColour", u"Text colour", u"#ffffff"), Number(u"nPadding", u"Padding", 6, 0, 40)}},
          {u"TzButtons",
           u"Buttons",
           u"tzButtons.js",
           u"TzButtonsBar",
           140,
           160,
           false,
           {Colour(u"sButtonColour", u"Button colour", u"#3a7ca5"), Colour(u"sEdgeColour", u"Edge colour", u"#1b2a41"),
            Colour(u"sTextColour", u"Text colour", u"#ffffff"), Number(u"nWidth", u"Button width", 100, 20, 600),
            Switch(u"bAcross", u"Across the page", false)}}}},
        {"DesignerJavascript.tnb",
         1,
         u"Designer",
         u"20",
         {{u"TzPills",
           u"Pills",
           u"tzPills.js",
           u"TzPillsBar",
           480,
           40,
           true,
           {Colour(u"sFillColour", u"Fill colour", u"#b23a48"), Colour(u"sTextColour", u"Text colour", u"#4a1c2b"),
            Number(u"nRounding", u"Rounding", 14, 0, 40), Switch(u"bVertical", u"Down the page", false)}},
          {u"TzUnderline",
           u"Underline",
           u"tzUnderline.js",
           u"TzUnderlineBar",
           480,
           32,
           true,
           {Colour(u"sLineColour", u"Line colour", u"#2f6690"), Colour(u"sTextColour", u"Text colour", u"#1b2a41"),
            Number(u"nLineWidth", u"Line width", 3, 1, 12), Number(u"nGap", u"Gap", 12, 0, 80)}}}},
        {"MiscellaneousJavascript.tnb",
         2,
         u"Miscellaneous",
         u"10",
         {{u"TzTrail",
           u"Trail",
           u"tzTrail.js",
           u"TzTrailBar",
           480,
           28,
           true,
           {Colour(u"sSeparator", u"Separator", u">"), Colour(u"sLinkColour", u"Link colour", u"#1f4e79"),
            Colour(u"sTextColour", u"Text colour", u"#333333"), Switch(u"bLastIsText", u"Last entry as text", true)}},
          {u"TzDots",
           u"Dots",
           u"tzDots.js",
           u"TzDotsBar",
           160,
           140,
           false,
           {Colour(u"sDotColour", u"Dot colour", u"#6a994e"), Colour(u"sTextColour", u"Text colour", u"#283618"),
            Number(u"nDotSize", u"Dot size", 10, 4, 40), Switch(u"bAcross", u"Across the page", false)}}}},
    };
}

} // namespace

int main(int argc, char** argv)
{
    // The callback gets the folder and reports success as a bool. The list that TypeFiles returns
    // lives until the loop ends, so the references into it hold throughout.
    return RunDocumentGenerator(argc, argv, "make_navbar_types <types folder>", [](const QString& folder) {
        for (const FileSpec& spec : TypeFiles())
            if (!WriteTypeFile(spec, folder))
                return false;
        return true;
    });
}
