#include "document/ShortcutContexts.h"

#include <memory>

#include "platform/common/AcceleratorTable.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"

using VorelACC::AcceleratorDef;
using VorelACC::ContextDef;
using VorelACC::SubContextDef;

namespace {

// A static row: the name, the command and its description.
AcceleratorDef Row(const char16_t* name, int command, const char16_t* description)
{
    return AcceleratorDef(-1, name, command, 0, description);
}

// Context 0: menus and toolbars.
AcceleratorDef k0File[] = {
    Row(u"FILE_NEW_PUBLICATION", 34352, u"New Site"),
    Row(u"FILE_OPEN", 57601, u"Open"),
    Row(u"FILE_SAVE", 57603, u"Save"),
    Row(u"FILE_SAVE_AS", 57604, u"Save As"),
    Row(u"FILE_HTML_PREVIEW", 34343, u"Preview in Window"),
    Row(u"FILE_WEBPUBLISHTODISK", 34377, u"Publish to Disk Folder"),
    Row(u"FILE_WEBPUBLISHTOWEB", 34378, u"Publish to Web"),
    Row(u"FILE_WEBPUBLISHQUICK", 34375, u"Quick Publish to Web"),
    Row(u"FILE_PRINT", 57607, u"Print"),
    {},
};
AcceleratorDef k0Edit[] = {
    Row(u"EDIT_UNDO", 57643, u"Undo"),
    Row(u"EDIT_REDO", 57644, u"Redo"),
    Row(u"EDIT_CUT", 57635, u"Cut"),
    Row(u"EDIT_COPY", 57634, u"Copy"),
    Row(u"EDIT_PASTE", 57637, u"Paste"),
    Row(u"EDIT_PASTE_INPLACE", 34274, u"Paste in Place"),
    Row(u"EDIT_PASTE_FORMAT", 34272, u"Paste Format"),
    Row(u"EDIT_PASTE_FORMAT_MODIFY", 34273, u"Paste Format Plus"),
    Row(u"EDIT_PASTE_SPECIAL", 57639, u"Paste Special"),
    Row(u"DELETE_OBJECT", 34152, u"Delete Object"),
    Row(u"EDIT_SELECTALL", 34283, u"Select All"),
    Row(u"EDIT_STORY", 34289, u"Edit Story"),
    Row(u"EDIT_FINDREPLACE", 34247, u"Find and Replace"),
    {},
};
AcceleratorDef k0View[] = {
    Row(u"ZOOM_TO_FIT_PAGE", 35450, u"Full Page"),
    Row(u"ZOOM_PAGEWIDTH", 35445, u"Page Width"),
    Row(u"ZOOM_SELECTION", 35447, u"Selection"),
    Row(u"ZOOM_50", 35436, u"Zoom 50%"),
    Row(u"ZOOM_75", 35437, u"Zoom 75%"),
    Row(u"ZOOM_100", 35438, u"Zoom 100%"),
    Row(u"ZOOM_200", 35439, u"Zoom 200%"),
    Row(u"ZOOM_400", 35440, u"Zoom 400%"),
    Row(u"ZOOM_800", 35441, u"Zoom 800%"),
    Row(u"VIEW_NEXT_PAGE", 35306, u"Next Page"),
    Row(u"VIEW_PREV_PAGE", 35308, u"Previous Page"),
    Row(u"TOOLS_SITE_MANAGER", 35266, u"Site Manager"),
    {},
};
AcceleratorDef k0Insert[] = {
    Row(u"INSERT_HYPERLINK", 34646, u"Insert Hyperlink"),
    Row(u"REMOVE_HYPERLINK", 34966, u"Remove Hyperlink"),
    Row(u"INSERT_WEBANCHOR", 34703, u"Anchor"),
    Row(u"TOOL_IMPORT_PICTURE", 35149, u"Picture From File"),
    Row(u"INSERT_TEXT", 34698, u"Text File"),
    Row(u"INSERT_BREAKLINE", 34622, u"Line Break"),
    Row(u"INSERT_BREAKCOLUMN", 34620, u"Column Break"),
    Row(u"INSERT_BREAKFRAME", 34621, u"Frame Break"),
    Row(u"INSERT_SYMBOLBULLET", 34688, u"Bullet"),
    Row(u"INSERT_SYMBOLDAGGER", 34690, u"Dagger"),
    Row(u"INSERT_SYMBOLCOPYRIGHT", 34689, u"Copyright"),
    Row(u"INSERT_SYMBOLREGISTER", 34695, u"Registered"),
    Row(u"INSERT_TRADEMARK", 34700, u"Trademark"),
    Row(u"INSERT_NBSPACE", 34662, u"Non-Breaking Space"),
    Row(u"INSERT_SYMBOLOTHER", 34694, u"Other"),
    Row(u"INSERT_SYMBOLEMRULE", 34691, u"Em Dash"),
    Row(u"INSERT_SYMBOLENRULE", 34693, u"En Dash"),
    Row(u"INSERT_SYMBOLEMSPACE", 34692, u"Em Space"),
    Row(u"INSERT_ENSPACE", 34633, u"En Space"),
    {},
};
AcceleratorDef k0Format[] = {
    {},
};
AcceleratorDef k0Text[] = {
    Row(u"FORMAT_FONT", 57696, u"Character"),
    Row(u"FORMAT_PARAGRAPH", 34522, u"Paragraph"),
    Row(u"FORMAT_RESET_CHARACTER_FORMATTING", 34529, u"Clear Text Formatting"),
    Row(u"TOGGLE_CHAR_CODE", 35126, u"Toggle character code"),
    Row(u"TOOLS_FIT_TEXT", 35246, u"Fit Text"),
    {},
};
AcceleratorDef k0Table[] = {
    {},
};
AcceleratorDef k0Tools[] = {
    Row(u"TOOLS_SPELLCHECKER", 35269, u"Spell Checker"),
    Row(u"TOOLS_THESAURUS", 35275, u"Thesaurus"),
    {},
};
AcceleratorDef k0Arrange[] = {
    {},
};
AcceleratorDef k0Window[] = {
    {},
};
AcceleratorDef k0Help[] = {
    Row(u"HELP_UPLOADTECHFILES", 35455, u"Upload Files to Tech Support"),
    {},
};
AcceleratorDef k0Other[] = {
    Row(u"NEXT_PANE", 57680, u"Next Pane"),
    Row(u"PREV_PANE", 57681, u"Prev Pane"),
    Row(u"FIND_FINDNEXT", 34415, u"Find Next"),
    Row(u"FIND_FINDPREVIOUS", 34416, u"Find Previous"),
    Row(u"CANCEL_EDIT_CNTR", 34086, u"Cancel In-Place Editing"),
    Row(u"ZOOM_IN", 35443, u"Zoom In"),
    Row(u"ZOOM_OUT", 35444, u"Zoom Out"),
    {},
};
AcceleratorDef k0Toolbars[] = {
    {},
};
AcceleratorDef k0Context[] = {
    {},
};

// Context 1: text editing.
AcceleratorDef k1Text[] = {
    Row(u"EDIT_BOLD", 34224, u"Bold"),
    Row(u"EDIT_ITALIC", 34259, u"Italic"),
    Row(u"EDIT_UNDERLINE", 34307, u"Underline"),
    Row(u"EDIT_SUPERSCRIPT", 34293, u"Superscript"),
    Row(u"EDIT_SUBSCRIPT", 34292, u"Subscript"),
    Row(u"EDIT_STORY", 34289, u"Edit Story"),
    Row(u"FORMAT_FONT", 57696, u"Character"),
    Row(u"FORMAT_PARAGRAPH", 34522, u"Paragraph"),
    Row(u"FORMAT_RESET_CHARACTER_FORMATTING", 34529, u"Clear Text Formatting"),
    Row(u"TOGGLE_CHAR_CODE", 35126, u"Toggle character code"),
    Row(u"TEXT_DELETENEXTWORD", 35466, u"Delete the next word"),
    {},
};

// Context 2: HTML editing.
AcceleratorDef k2Html[] = {
    Row(u"VIEW_NEXT_PAGE", 35306, u"Next Page"),
    Row(u"VIEW_PREV_PAGE", 35308, u"Previous Page"),
    Row(u"FILE_WEBPUBLISHQUICK", 34375, u"Quick Publish to Web"),
    {},
};

// Context 3: the story editor.
AcceleratorDef k3File[] = {
    Row(u"CLOSE_TEXTORA", 34104, u"Close Textora"),
    Row(u"FILE_SAVE", 57603, u"Save"),
    Row(u"FILE_SAVE_AS", 57604, u"Save As"),
    {},
};
AcceleratorDef k3Edit[] = {
    Row(u"EDIT_UNDO", 57643, u"Undo"),
    Row(u"EDIT_REDO", 57644, u"Redo"),
    Row(u"EDIT_CUT", 57635, u"Cut"),
    Row(u"EDIT_COPY", 57634, u"Copy"),
    Row(u"EDIT_PASTE", 57637, u"Paste"),
    Row(u"EDIT_PASTE_SPECIAL", 57639, u"Paste Special"),
    Row(u"EDIT_SELECTALL", 34283, u"Select All"),
    Row(u"EDIT_FINDREPLACE", 34247, u"Find and Replace"),
    {},
};
AcceleratorDef k3View[] = {
    {},
};
AcceleratorDef k3Insert[] = {
    Row(u"INSERT_TEXT", 34698, u"Text File"),
    Row(u"TOOL_IMPORT_PICTURE", 35149, u"Picture From File"),
    Row(u"INSERT_BREAKLINE", 34622, u"Line Break"),
    Row(u"INSERT_BREAKCOLUMN", 34620, u"Column Break"),
    Row(u"INSERT_BREAKFRAME", 34621, u"Frame Break"),
    Row(u"INSERT_SYMBOLBULLET", 34688, u"Bullet"),
    Row(u"INSERT_SYMBOLDAGGER", 34690, u"Dagger"),
    Row(u"INSERT_SYMBOLCOPYRIGHT", 34689, u"Copyright"),
    Row(u"INSERT_SYMBOLREGISTER", 34695, u"Registered"),
    Row(u"INSERT_TRADEMARK", 34700, u"Trademark"),
    Row(u"INSERT_SYMBOLEMRULE", 34691, u"Em Dash"),
    Row(u"INSERT_SYMBOLENRULE", 34693, u"En Dash"),
    Row(u"INSERT_SYMBOLEMSPACE", 34692, u"Em Space"),
    Row(u"INSERT_ENSPACE", 34633, u"En Space"),
    Row(u"INSERT_NBSPACE", 34662, u"Non-Breaking Space"),
    Row(u"INSERT_SYMBOLOTHER", 34694, u"Other"),
    Row(u"INSERT_HYPERLINK", 34646, u"Insert Hyperlink"),
    Row(u"REMOVE_HYPERLINK", 34966, u"Remove Hyperlink"),
    Row(u"INSERT_WEBANCHOR", 34703, u"Anchor"),
    {},
};
AcceleratorDef k3Format[] = {
    Row(u"FORMAT_FONT", 57696, u"Character"),
    Row(u"FORMAT_PARAGRAPH", 34522, u"Paragraph"),
    Row(u"FORMAT_RESET_CHARACTER_FORMATTING", 34529, u"Clear Text Formatting"),
    Row(u"TOGGLE_CHAR_CODE", 35126, u"Toggle character code"),
    {},
};
AcceleratorDef k3Tools[] = {
    Row(u"TOOLS_SPELLCHECKER", 35269, u"Spell Checker"),
    Row(u"TOOLS_THESAURUS", 35275, u"Thesaurus"),
    {},
};
AcceleratorDef k3Help[] = {
    {},
};
AcceleratorDef k3Text[] = {
    Row(u"EDIT_BOLD", 34224, u"Bold"),           Row(u"EDIT_ITALIC", 34259, u"Italic"),
    Row(u"EDIT_UNDERLINE", 34307, u"Underline"), Row(u"EDIT_SUPERSCRIPT", 34293, u"Superscript"),
    Row(u"EDIT_SUBSCRIPT", 34292, u"Subscript"), {},
};

// Context 5: the mail window (no accelerator table).
AcceleratorDef k5Mail[] = {
    Row(u"EDIT_UNDO", 57643, u"Undo"),
    Row(u"EDIT_REDO", 57644, u"Redo"),
    Row(u"EDIT_CUT", 57635, u"Cut"),
    Row(u"EDIT_COPY", 57634, u"Copy"),
    Row(u"EDIT_PASTE", 57637, u"Paste"),
    Row(u"EDIT_SELECTALL", 34283, u"Select All"),
    {},
};

// Context 6: print preview (no accelerator table carried).
AcceleratorDef k6Preview[] = {
    {},
};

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
constexpr int kFirstSitePreview = 38541;
constexpr int kStyleCommand = 31312;

CString VersionText(int id)
{
    return LoadResStringWithPlaceholders(UINT(id));
}

} // namespace

VorelACC::Contexts& ShortcutContexts()
{
    static VorelACC::Contexts contexts;
    return contexts;
}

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

int LoadContextTexts(ContextDef& context)
{
    context.m_strName = VersionText(context.m_nNameId);
    int groups = 0;
    for (SubContextDef* group = context.m_pGroups; group->IsValid(); ++group) {
        ++groups;
        group->m_strName = VersionText(group->m_nNameId);
        group->m_nCount = group->CountRows();
        for (AcceleratorDef* row = group->m_pRows; row->IsValid(); ++row) {
            CString name;
            name.Format(u"%s_%s", context.m_strName.GetString(), row->m_strName.GetString());
            row->m_strName = name;
            // Rows whose text is not in the string table keep their own.
            if (row->m_nDescriptionId != -1)
                row->m_strDescription = VersionText(row->m_nDescriptionId);
        }
    }
    if (context.m_nTableId != -1)
        for (const AcceleratorTable::Entry& entry : AcceleratorTable::Load(context.m_nTableId))
            if (AcceleratorDef* row = context.FindAcceleratorByCommand(entry.m_nCommand))
                row->AddDefaultKey(entry.m_nKey, AcceleratorTable::ModifiersOf(entry));
    return groups;
}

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
    g_browserRows = std::move(rows);
}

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
    auto rows = std::make_unique<AcceleratorDef[]>(styles.size() + 1);
    for (std::size_t i = 0; i < styles.size(); ++i) {
        CString name;
        name.Format(u"Style_%s", styles[i]->GetName().GetString());
        rows[i] = AcceleratorDef(-1, name, kStyleCommand, 0, styles[i]->GetName());
        // The row carries its own text: the style's name.
        rows[i].m_nParameter = reinterpret_cast<std::uintptr_t>(&rows[i].m_strDescription);
    }
    group.m_nCount = int(styles.size());
    group.m_pRows = rows.get();
    VorelACC::RefreshContext(&context);
    g_styleRows = std::move(rows);
}
