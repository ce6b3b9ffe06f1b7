/*
 * Supplies the constant lists that name stored classes, or rows of their tables, needing special
 * treatment, nearly all with a reason beside them. Each function returns a const reference to a
 * list of its own that is filled on the first call and then shared by its callers. Classes and
 * rows are named by plain text, so the compiler does not notice when one is renamed and its entry
 * goes stale.
 */
#include "StoredClassExemptions.h"

const std::vector<StoredClassExemption>& StoredClassExemptions()
{
    // Filling the list inside the function, not at file level, means that a caller running during
    // the start-up of another source file still finds it complete. The entries are all containers
    // whose form is just what they hold; a class with attributes of its own does not belong here.
    static const std::vector<StoredClassExemption> exemptions = {
        {"CObArray",
         "the framework's list of objects: its form is the count and the objects it holds, no attributes"},
        {"CStringArray", "the framework's list of texts: its form is the count and the texts, no attributes"},
        {"DrawObjectArray",
         "the framework's list of objects holding drawables: the same count and objects, no attributes"},
        {"SpreadArray", "the document's list of spreads: the same count and objects, no attributes"},
        {"NameValueList", "a list of name and value pairs: its form is the count and the pairs, no attributes"},
        {"AutoCorrectTable",
         "the replacements typing makes: its form is the count and the pairs of texts, no attributes"},
        {"KeyFontMap",
         "a map of fonts to their substitutes: its form is the fonts, each with its own, no attributes"},
        {"ScriptNavBarOptionList",
         "a list of a bar's options: its form is the options it holds, each under its class, no attributes"},
        {"Tree", "a node of a tree: its form is the children it holds, in order, no attributes of its own"},
    };
    return exemptions;
}

const std::vector<FixedRow>& RowsAKindFixes()
{
    // The class named is the kind that fixes the value, not the base whose table declares the row,
    // so other kinds can still carry either value of that row.
    static const std::vector<FixedRow> rows = {
        {"SiteSearchObject", "Active",
         "the results of a site search are always an active frame, whatever a file says"},
    };
    return rows;
}

// Shares its entry type with StoredClassExemptions but makes a narrower statement: the class does
// have a table, and its state travels in the property form, so only the archive comes out bare.
const std::vector<StoredClassExemption>& ClassesWithoutArchiveForm()
{
    static const std::vector<StoredClassExemption> classes = {
        {"ScriptNavBarObject",
         "a bar drawn by a script is stored only as named properties: its archive holds its class alone"},
    };
    return classes;
}

const std::vector<RowsSetTogether>& RowsValidOnlyTogether()
{
    // One class may have several entries, told apart by seed. Hyperlink has four, all containing
    // Type: with seed 4 it changes together with LinkFile, with seed 8 together with
    // ECommActionInfo and NameValueList. A lookup by class and key alone would therefore be
    // ambiguous. Entries that give no seed keep the default 0.
    static const std::vector<RowsSetTogether> rows = {
        {"VOZBitmapResource",
         {"OriginalWidth", "OriginalHeight", "TileColumns", "TileRows"},
         "a grid has both columns and rows, and no more of either than the picture has pixels"},
        {"HyperLinkAttProxy",
         {"ActiveFramePage", "ActiveFrame"},
         "a text link's property form holds its active frame only when it names the frame's page"},
        // The seeds make the link's kind a file (4), an e-commerce action (8),
        // a navigation element (9) and a database field (12).
        {"Hyperlink", {"Type", "LinkFile"}, "only a link to a file keeps its file", 4},
        {"Hyperlink",
         {"Type", "ECommActionInfo", "NameValueList"},
         "only an e-commerce link keeps its action and its values",
         8},
        {"Hyperlink", {"Type", "NavAction"}, "only a navigation link's property form holds its action", 9},
        {"Hyperlink", {"Type", "DbFileEmbed"}, "only a database field link's property form holds its embedding", 12},
        {"GlyphFieldTableExpression",
         {"Formula", "NumberFormat", "Shown"},
         "a formula's field holds a formula: one stored without is refused"},
    };
    return rows;
}

const std::vector<const char*>& StoredClassesWithoutTablesYet()
{
    // Names with a Story:: prefix are separate classes: CColumn and CWrapShape appear both with
    // and without it, and removing one form must not remove the other. The order is only roughly
    // alphabetical, with CalendarEventManager before CColumn but CalendarTableObject after
    // CWrapShape, so the list cannot be searched as a sorted one. No name here is also in
    // StoredClassExemptions.
    static const std::vector<const char*> classes = {
        "AppAttributesMgr",
        "AppAutoCorrectCfgOptions",
        "AppObjectStyleSheet",
        "ArtTextLayout",
        "CADOMappedRecordset",
        "CADORecordset",
        "CCMYKBitmap",
        "CalendarEventManager",
        "CColumn",
        "CEnhMetafile",
        "CGDIMetafile",
        "CGlyphAttsDelta",
        "CGlyphAttsFlat",
        "CLayout",
        "CLtBitmap",
        "CMetafile",
        "CParaAttsDelta",
        "CParaAttsFlat",
        "CRoot",
        "CStyle",
        "CStyleSheet",
        "CTableProxy",
        "CVDB_MM_Provider",
        "CWarpMesh",
        "CWrapShape",
        "CalendarTableObject",
        "ColumnProxy",
        "DecorationObject",
        "DocAttributesMgr",
        "FillBitmap",
        "FrameLayout",
        "GroupObject",
        "InnerSpread",
        "Layout",
        "LogoObject",
        "LogoSpread",
        "MergeArea",
        "MergeAreaLayoutManager",
        "ObStyleArchiver",
        "Page",
        "PasteboardSpread",
        "PathTextLayout",
        "PathTextObject",
        "PictureFieldObject",
        "SMetaFile",
        "Spread",
        "Story::CColumn",
        "Story::CStory",
        "Story::CWrapShape",
        "ThreeDObject",
        "V2DQuickShape",
        "WarpObject",
        "WebFormObject",
        "WebSiteDocPage",
    };
    return classes;
}
