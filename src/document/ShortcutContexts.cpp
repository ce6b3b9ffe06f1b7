/*
 * Composes the shortcut tables: command rows are copied into groups and groups joined into
 * contexts, each list being walked up to an empty closing element. BuildShortcutContexts has to
 * run first, since it fills the shared vector the other steps work on. LoadContextTexts then turns
 * ids into texts and adds default keys, while FillBrowserShortcuts and RebuildStyleShortcuts write
 * generated rows into the slots left empty in contexts 0 and 1.
 */
#include "document/ShortcutContexts.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/common/AcceleratorTable.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"

using VorelACC::AcceleratorDef;
using VorelACC::ContextDef;
using VorelACC::SubContextDef;

namespace {

// A static row as the tables give it.
struct RowSpec
{
    // The key Rows looks up, and also the name the row starts with before LoadContextTexts puts
    // the context's name in front.
    const char16_t* name;
    int command;
    const char16_t* description;
};

// Every row a context lists, once: its name, command and description.
constexpr RowSpec kRowSpecs[] = {
    {u"FILE_NEW_PUBLICATION", 34352, u"New Site"},
    {u"FILE_OPEN", 57601, u"Open"},
    {u"FILE_SAVE", 57603, u"Save"},
    {u"FILE_SAVE_AS", 57604, u"Save As"},
    {u"FILE_HTML_PREVIEW", 34343, u"Preview in Window"},
    {u"FILE_WEBPUBLISHTODISK", 34377, u"Publish to Disk Folder"},
    {u"FILE_WEBPUBLISHTOWEB", 34378, u"Publish to Web"},
    {u"FILE_WEBPUBLISHQUICK", 34375, u"Quick Publish to Web"},
    {u"FILE_PRINT", 57607, u"Print"},
    {u"EDIT_UNDO", 57643, u"Undo"},
    {u"EDIT_REDO", 57644, u"Redo"},
    {u"EDIT_CUT", 57635, u"Cut"},
    {u"EDIT_COPY", 57634, u"Copy"},
    {u"EDIT_PASTE", 57637, u"Paste"},
    {u"EDIT_PASTE_INPLACE", 34274, u"Paste in Place"},
    {u"EDIT_PASTE_FORMAT", 34272, u"Paste Format"},
    {u"EDIT_PASTE_FORMAT_MODIFY", 34273, u"Paste Format Plus"},
    {u"EDIT_PASTE_SPECIAL", 57639, u"Paste Special"},
    {u"DELETE_OBJECT", 34152, u"Delete Object"},
    {u"EDIT_SELECTALL", 34283, u"Select All"},
    {u"EDIT_STORY", 34289, u"Edit Story"},
    {u"EDIT_FINDREPLACE", 34247, u"Find and Replace"},
    {u"ZOOM_TO_FIT_PAGE", 35450, u"Full Page"},
    {u"ZOOM_PAGEWIDTH", 35445, u"Page Width"},
    {u"ZOOM_SELECTION", 35447, u"Selection"},
    {u"ZOOM_50", 35436, u"Zoom 50%"},
    {u"ZOOM_75", 35437, u"Zoom 75%"},
    {u"ZOOM_100", 35438, u"Zoom 100%"},
    {u"ZOOM_200", 35439, u"Zoom 200%"},
    {u"ZOOM_400", 35440, u"Zoom 400%"},
    {u"ZOOM_800", 35441, u"Zoom 800%"},
    {u"VIEW_NEXT_PAGE", 35306, u"Next Page"},
    {u"VIEW_PREV_PAGE", 35308, u"Previous Page"},
    {u"TOOLS_SITE_MANAGER", 35266, u"Site Manager"},
    {u"INSERT_HYPERLINK", 34646, u"Insert Hyperlink"},
    {u"REMOVE_HYPERLINK", 34966, u"Remove Hyperlink"},
    {u"INSERT_WEBANCHOR", 34703, u"Anchor"},
    {u"TOOL_IMPORT_PICTURE", 35149, u"Picture From File"},
    {u"INSERT_TEXT", 34698, u"Text File"},
    {u"INSERT_BREAKLINE", 34622, u"Line Break"},
    {u"INSERT_BREAKCOLUMN", 34620, u"Column Break"},
    {u"INSERT_BREAKFRAME", 34621, u"Frame Break"},
    {u"INSERT_SYMBOLBULLET", 34688, u"Bullet"},
    {u"INSERT_SYMBOLDAGGER", 34690, u"Dagger"},
    {u"INSERT_SYMBOLCOPYRIGHT", 34689, u"Copyright"},
    {u"INSERT_SYMBOLREGISTER", 34695, u"Registered"},
    {u"INSERT_TRADEMARK", 34700, u"Trademark"},
    {u"INSERT_NBSPACE", 34662, u"Non-Breaking Space"},
    {u"INSERT_SYMBOLOTHER", 34694, u"Other"},
    {u"INSERT_SYMBOLEMRULE", 34691, u"Em Dash"},
    {u"INSERT_SYMBOLENRULE", 34693, u"En Dash"},
    {u"INSERT_SYMBOLEMSPACE", 34692, u"Em Space"},
    {u"INSERT_ENSPACE", 34633, u"En Space"},
    {u"FORMAT_FONT", 57696, u"Character"},
    {u"FORMAT_PARAGRAPH", 34522, u"Paragraph"},
    {u"FORMAT_RESET_CHARACTER_FORMATTING", 34529, u"Clear Text Formatting"},
    {u"TOGGLE_CHAR_CODE", 35126, u"Toggle character code"},
    {u"TOOLS_FIT_TEXT", 35246, u"Fit Text"},
    {u"TOOLS_SPELLCHECKER", 35269, u"Spell Checker"},
    {u"TOOLS_THESAURUS", 35275, u"Thesaurus"},
    {u"HELP_UPLOADTECHFILES", 35455, u"Upload Files to Tech Support"},
    {u"NEXT_PANE", 57680, u"Next Pane"},
    {u"PREV_PANE", 57681, u"Prev Pane"},
    {u"FIND_FINDNEXT", 34415, u"Find Next"},
    {u"FIND_FINDPREVIOUS", 34416, u"Find Previous"},
    {u"CANCEL_EDIT_CNTR", 34086, u"Cancel In-Place Editing"},
    {u"ZOOM_IN", 35443, u"Zoom In"},
    {u"ZOOM_OUT", 35444, u"Zoom Out"},
    {u"EDIT_BOLD", 34224, u"Bold"},
    {u"EDIT_ITALIC", 34259, u"Italic"},
    {u"EDIT_UNDERLINE", 34307, u"Underline"},
    {u"EDIT_SUPERSCRIPT", 34293, u"Superscript"},
    {u"EDIT_SUBSCRIPT", 34292, u"Subscript"},
    {u"TEXT_DELETENEXTWORD", 35466, u"Delete the next word"},
    {u"CLOSE_TEXTORA", 34104, u"Close Textora"},
};

// A group's rows by name, ended by the terminator; they last as long as the
// program.
AcceleratorDef* Rows(std::initializer_list<std::u16string_view> names)
{
    // Each call appends a list of its own, so EDIT_UNDO in contexts 0, 3 and 5 is three separate
    // rows that can take different prefixes and keys. Being local, the storage is built on the
    // first call, ahead of the group pointers that need it.
    static std::deque<std::vector<AcceleratorDef>> storage;
    std::vector<AcceleratorDef>& rows = storage.emplace_back();
    // The order of the names is the order of the rows. A name without an entry in kRowSpecs yields
    // no row.
    for (const std::u16string_view name : names)
        for (const RowSpec& spec : kRowSpecs)
            if (name == spec.name)
                rows.emplace_back(-1, spec.name, spec.command, 0, spec.description);
    // The walks over a group stop at this default-built row, so even Rows({}) has to return one
    // element. The pointer is taken only after it is added, because adding could still move the
    // vector's buffer.
    rows.emplace_back();
    return rows.data();
}

// Context 0: menus and toolbars.
AcceleratorDef* k0File =
    Rows({u"FILE_NEW_PUBLICATION", u"FILE_OPEN", u"FILE_SAVE", u"FILE_SAVE_AS", u"FILE_HTML_PREVIEW",
          u"FILE_WEBPUBLISHTODISK", u"FILE_WEBPUBLISHTOWEB", u"FILE_WEBPUBLISHQUICK", u"FILE_PRINT"});
AcceleratorDef* k0Edit =
    Rows({u"EDIT_UNDO", u"EDIT_REDO", u"EDIT_CUT", u"EDIT_COPY", u"EDIT_PASTE", u"EDIT_PASTE_INPLACE",
          u"EDIT_PASTE_FORMAT", u"EDIT_PASTE_FORMAT_MODIFY", u"EDIT_PASTE_SPECIAL", u"DELETE_OBJECT",
          u"EDIT_SELECTALL", u"EDIT_STORY", u"EDIT_FINDREPLACE"});
AcceleratorDef* k0View = Rows({u"ZOOM_TO_FIT_PAGE", u"ZOOM_PAGEWIDTH", u"ZOOM_SELECTION", u"ZOOM_50",
                               u"ZOOM_75", u"ZOOM_100", u"ZOOM_200", u"ZOOM_400", u"ZOOM_800",
                               u"VIEW_NEXT_PAGE", u"VIEW_PREV_PAGE", u"TOOLS_SITE_MANAGER"});
AcceleratorDef* k0Insert =
    Rows({u"INSERT_HYPERLINK", u"REMOVE_HYPERLINK", u"INSERT_WEBANCHOR", u"TOOL_IMPORT_PICTURE",
          u"INSERT_TEXT", u"INSERT_BREAKLINE", u"INSERT_BREAKCOLUMN", u"INSERT_BREAKFRAME",
          u"INSERT_SYMBOLBULLET", u"INSERT_SYMBOLDAGGER", u"INSERT_SYMBOLCOPYRIGHT", u"INSERT_SYMBOLREGISTER",
          u"INSERT_TRADEMARK", u"INSERT_NBSPACE", u"INSERT_SYMBOLOTHER", u"INSERT_SYMBOLEMRULE",
          u"INSERT_SYMBOLENRULE", u"INSERT_SYMBOLEMSPACE", u"INSERT_ENSPACE"});
AcceleratorDef* k0Format = Rows({});
AcceleratorDef* k0Text = Rows({u"FORMAT_FONT", u"FORMAT_PARAGRAPH", u"FORMAT_RESET_CHARACTER_FORMATTING",
                               u"TOGGLE_CHAR_CODE", u"TOOLS_FIT_TEXT"});
AcceleratorDef* k0Table = Rows({});
AcceleratorDef* k0Tools = Rows({u"TOOLS_SPELLCHECKER", u"TOOLS_THESAURUS"});
AcceleratorDef* k0Arrange = Rows({});
AcceleratorDef* k0Window = Rows({});
AcceleratorDef* k0Help = Rows({u"HELP_UPLOADTECHFILES"});
AcceleratorDef* k0Other = Rows({u"NEXT_PANE", u"PREV_PANE", u"FIND_FINDNEXT", u"FIND_FINDPREVIOUS",
                                u"CANCEL_EDIT_CNTR", u"ZOOM_IN", u"ZOOM_OUT"});
AcceleratorDef* k0Toolbars = Rows({});
AcceleratorDef* k0Context = Rows({});

// Context 1: text editing.
AcceleratorDef* k1Text =
    Rows({u"EDIT_BOLD", u"EDIT_ITALIC", u"EDIT_UNDERLINE", u"EDIT_SUPERSCRIPT", u"EDIT_SUBSCRIPT",
          u"EDIT_STORY", u"FORMAT_FONT", u"FORMAT_PARAGRAPH", u"FORMAT_RESET_CHARACTER_FORMATTING",
          u"TOGGLE_CHAR_CODE", u"TEXT_DELETENEXTWORD"});

// Context 2: HTML editing.
AcceleratorDef* k2Html = Rows({u"VIEW_NEXT_PAGE", u"VIEW_PREV_PAGE", u"FILE_WEBPUBLISHQUICK"});

// Context 3: the story editor.
AcceleratorDef* k3File = Rows({u"CLOSE_TEXTORA", u"FILE_SAVE", u"FILE_SAVE_AS"});
AcceleratorDef* k3Edit = Rows({u"EDIT_UNDO", u"EDIT_REDO", u"EDIT_CUT", u"EDIT_COPY", u"EDIT_PASTE",
                               u"EDIT_PASTE_SPECIAL", u"EDIT_SELECTALL", u"EDIT_FINDREPLACE"});
AcceleratorDef* k3View = Rows({});
AcceleratorDef* k3Insert =
    Rows({u"INSERT_TEXT", u"TOOL_IMPORT_PICTURE", u"INSERT_BREAKLINE", u"INSERT_BREAKCOLUMN",
          u"INSERT_BREAKFRAME", u"INSERT_SYMBOLBULLET", u"INSERT_SYMBOLDAGGER", u"INSERT_SYMBOLCOPYRIGHT",
          u"INSERT_SYMBOLREGISTER", u"INSERT_TRADEMARK", u"INSERT_SYMBOLEMRULE", u"INSERT_SYMBOLENRULE",
          u"INSERT_SYMBOLEMSPACE", u"INSERT_ENSPACE", u"INSERT_NBSPACE", u"INSERT_SYMBOLOTHER",
          u"INSERT_HYPERLINK", u"REMOVE_HYPERLINK", u"INSERT_WEBANCHOR"});
AcceleratorDef* k3Format =
    Rows({u"FORMAT_FONT", u"FORMAT_PARAGRAPH", u"FORMAT_RESET_CHARACTER_FORMATTING", u"TOGGLE_CHAR_CODE"});
AcceleratorDef* k3Tools = Rows({u"TOOLS_SPELLCHECKER", u"TOOLS_THESAURUS"});
AcceleratorDef* k3Help = Rows({});
AcceleratorDef* k3Text =
    Rows({u"EDIT_BOLD", u"EDIT_ITALIC", u"EDIT_UNDERLINE", u"EDIT_SUPERSCRIPT", u"EDIT_SUBSCRIPT"});

// Context 5: the mail window (no accelerator table).
AcceleratorDef* k5Mail =
    Rows({u"EDIT_UNDO", u"EDIT_REDO", u"EDIT_CUT", u"EDIT_COPY", u"EDIT_PASTE", u"EDIT_SELECTALL"});

// Context 6: print preview (no accelerator table carried).
AcceleratorDef* k6Preview = Rows({});

// Slots 0 to 13 hold groups, slot 14 waits for the browsers and slot 15 closes the array. The row
// pointers have to be defined above it: run-time initialisation within one source file follows the
// order of definition, and an array placed earlier would copy null pointers.
SubContextDef k0Groups[] = {
    {2428, k0File},
    {2241, k0Edit},
    {5981, k0View},
    {3460, k0Insert},
    {2673, k0Format},
    {5664, k0Text},
    {5630, k0Table},
    {5863, k0Tools},
    {1254, k0Arrange},
    {6853, k0Window},
    {2867, k0Help},
    {4337, k0Other},
    {5845, k0Toolbars},
    {6983, k0Context},
    {}, // "Browsers", filled at start-up
    {},
};
// RebuildStyleShortcuts writes to index 1, so the Styles slot has to stay second and keep a
// closing element behind it.
SubContextDef k1Groups[] = {
    {5662, k1Text},
    {}, // "Styles", filled from the document's styles
    {},
};
SubContextDef k2Groups[] = {
    {3103, k2Html},
    {},
};
SubContextDef k3Groups[] = {
    {2428, k3File},   {2241, k3Edit},   {5981, k3View},
    {3460, k3Insert}, {2673, k3Format}, {5863, k3Tools},
    {2867, k3Help},   {5662, k3Text},   {},
};
SubContextDef k5Groups[] = {
    {5422, k5Mail},
    {},
};
SubContextDef k6Groups[] = {
    {4674, k6Preview},
    {},
};

// Read by the library for text editing.
int g_nTextContextValue = 13;

// The rows of the two generated groups, replaced whole each time.
std::unique_ptr<AcceleratorDef[]> g_browserRows;
std::unique_ptr<AcceleratorDef[]> g_styleRows;

constexpr int kBrowserGroupName = 1367;
constexpr int kStylesGroupName = 2596;
constexpr int kPagePreviewText = 1359;
constexpr int kSitePreviewText = 1362;
constexpr int kFirstPagePreview = 38521;
// The page commands run up from 38521 and the site commands from 38541, so the two ranges stay
// apart for up to 20 browsers.
constexpr int kFirstSitePreview = 38541;
constexpr int kStyleCommand = 31312;

CString VersionText(int id)
{
    return LoadResStringWithPlaceholders(UINT(id));
}

} // namespace

// The vector is created on the first call and shared by reference. Until BuildShortcutContexts has
// run it is empty, a state in which the two generators return without doing anything.
VorelACC::Contexts& ShortcutContexts()
{
    static VorelACC::Contexts contexts;
    return contexts;
}

// The order of these calls matters, because FillBrowserShortcuts takes contexts[0] and
// RebuildStyleShortcuts contexts[1]. Position and context number part after 3: context 5 lies at
// index 4 and context 6 at index 5. A second call would append another set over the same static
// groups.
void BuildShortcutContexts()
{
    VorelACC::Contexts& contexts = ShortcutContexts();
    contexts.push_back(new ContextDef(3754, 0, 101, k0Groups, -1, nullptr, 0));
    // Text editing falls back on the page view's keys.
    contexts.push_back(new ContextDef(5662, 1, 1041, k1Groups, 0, &g_nTextContextValue, 1));
    contexts.push_back(new ContextDef(3103, 2, 1014, k2Groups, -1, nullptr, 0));
    contexts.push_back(new ContextDef(6882, 3, 1038, k3Groups, -1, nullptr, 0));
    contexts.push_back(new ContextDef(5422, 5, -1, k5Groups, -1, nullptr, 0));
    contexts.push_back(new ContextDef(4674, 6, 1030, k6Groups, -1, nullptr, 0));
}

// Changes the static rows in place and must run only once per context: another run would put the
// context's name in front of the row names again and add the default keys a second time.
int LoadContextTexts(ContextDef& context)
{
    context.m_strName = VersionText(context.m_nNameId);
    int groups = 0;
    // An unfilled Browsers or Styles slot looks the same as the closing element and ends the walk,
    // so it is not counted. Had it been filled already, its rows would be renamed here as well.
    for (SubContextDef* group = context.m_pGroups; group->IsValid(); ++group) {
        ++groups;
        group->m_strName = VersionText(group->m_nNameId);
        group->m_nCount = group->CountRows();
        for (AcceleratorDef* row = group->m_pRows; row->IsValid(); ++row) {
            CString name;
            // In a context whose name loads as Text, EDIT_BOLD becomes Text_EDIT_BOLD. The result
            // goes through a local string because the old name is still an argument of the call.
            name.Format(u"%s_%s", context.m_strName.GetString(), row->m_strName.GetString());
            row->m_strName = name;
            // Rows whose text is not in the string table keep their own.
            if (row->m_nDescriptionId != -1)
                row->m_strDescription = VersionText(row->m_nDescriptionId);
        }
    }
    // An entry whose command has no row in this context is passed over, so a table may cover more
    // commands than the context lists.
    if (context.m_nTableId != -1)
        for (const AcceleratorTable::Entry& entry : AcceleratorTable::Load(context.m_nTableId))
            if (AcceleratorDef* row = context.FindAcceleratorByCommand(entry.m_nCommand))
                row->AddDefaultKey(entry.m_nKey, AcceleratorTable::ModifiersOf(entry));
    return groups;
}

// Lays out the page rows first and the site rows after them: three browsers make seven rows, pages
// at 0 to 2, sites at 3 to 5 and the closing row at 6. The caller has to pass 14 as the slot, the
// place left free in k0Groups; a lower one would overwrite another group.
void FillBrowserShortcuts(const std::vector<CString>& browserNames, int slot)
{
    VorelACC::Contexts& contexts = ShortcutContexts();
    if (contexts.empty())
        return;
    ContextDef& context = contexts[0];
    SubContextDef& group = context.m_pGroups[slot];
    group.m_nNameId = kBrowserGroupName;
    group.m_nFlags = 0;
    group.m_strName = LoadResString(kBrowserGroupName);
    const int n = int(browserNames.size());
    auto rows = std::make_unique<AcceleratorDef[]>(std::size_t(2 * n + 1));
    for (int i = 0; i < n; ++i) {
        CString pageText, siteText, pageName, siteName;
        pageText.Format(LoadResString(kPagePreviewText), browserNames[std::size_t(i)].GetString());
        siteText.Format(LoadResString(kSitePreviewText), browserNames[std::size_t(i)].GetString());
        // Names, commands and keys follow the position in the list, not the browser, so a changed
        // order hands them to other browsers. For the second browser i is 1: Preview_Page_1 with
        // command 38522 and Alt+2, Preview_Site_1 with command 38542 and Alt+Shift+2.
        pageName.Format(u"Preview_Page_%d", i);
        siteName.Format(u"Preview_Site_%d", i);
        rows[std::size_t(i)] = AcceleratorDef(-1, pageName, kFirstPagePreview + i, 0, pageText);
        rows[std::size_t(i)].AddDefaultKey('1' + i, VorelACC::kAlt);
        rows[std::size_t(n + i)] = AcceleratorDef(-1, siteName, kFirstSitePreview + i, 0, siteText);
        rows[std::size_t(n + i)].AddDefaultKey('1' + i, VorelACC::kAlt | VorelACC::kShift);
    }
    group.m_nCount = 2 * n;
    group.m_pRows = rows.get();
    VorelACC::RefreshContext(&context);
    // Kept for last because this assignment frees the previous rows, which the group pointed at
    // until just now. The move hands over the array without changing its address, so the group's
    // new pointer remains right.
    g_browserRows = std::move(rows);
}

// Replaces the whole Styles group in the order GetStyles returns, so it has to be called again
// after styles are added, removed or renamed.
void RebuildStyleShortcuts(const Story::CStyleSheet& styleSheet)
{
    VorelACC::Contexts& contexts = ShortcutContexts();
    if (contexts.size() < 2)
        return;
    ContextDef& context = contexts[1];
    SubContextDef& group = context.m_pGroups[1];
    group.m_nFlags = 0;
    group.m_nNameId = kStylesGroupName;
    group.m_strName = VersionText(kStylesGroupName);
    const std::vector<const Story::CStyle*> styles = styleSheet.GetStyles();
    // Allocated at full size up front, since each row's parameter holds the address of that same
    // row's description. Rows moved elsewhere afterwards, as in a growing vector, would leave it
    // pointing at the old spot.
    auto rows = std::make_unique<AcceleratorDef[]>(styles.size() + 1);
    for (std::size_t i = 0; i < styles.size(); ++i) {
        CString name;
        name.Format(u"Style_%s", styles[i]->GetName().GetString());
        // The style rows share one command and differ by their parameter. The whole row is
        // assigned before that parameter is set, as the assignment would overwrite it.
        rows[i] = AcceleratorDef(-1, name, kStyleCommand, 0, styles[i]->GetName());
        // The row carries its own text: the style's name.
        rows[i].m_nParameter = reinterpret_cast<std::uintptr_t>(&rows[i].m_strDescription);
    }
    group.m_nCount = int(styles.size());
    group.m_pRows = rows.get();
    VorelACC::RefreshContext(&context);
    // Frees the previous style rows, and with them the descriptions their parameters point to, so
    // a parameter must not be kept across a rebuild.
    g_styleRows = std::move(rows);
}
