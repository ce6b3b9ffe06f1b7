// Seeds of the settings and files the program keeps beside documents: the
// registry and settings archives, dictionaries and word lists, fonts,
// desktop entries, translations, window layouts, palettes and the text
// tools' settings.

#include "SeedFamilies.h"
#include "SeedWriting.h"

#include <QByteArray>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QImage>
#include <QToolBar>

#include <cstdio>
#include <string>
#include <vector>

#include "import/DNFilterManager.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/common/strings/VCTranslateFolders.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CMemFile.h"
#include "platform/proof/SSCE.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/commandbars/CommandBarsLayout.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "settings/AppAttributesMgr.h"
#include "settings/FillTable.h"
#include "settings/FontMapFile.h"
#include "settings/KeyFontMap.h"
#include "settings/KeyStory.h"
#include "settings/PaletteFile.h"
#include "settings/RecentFileList.h"
#include "settings/SettingsArchive.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/find/FindReplaceTool.h"
#include "text/ui/StoryViewCfgOptions.h"
#include "ui/SymbolHistoryList.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/DockTabManager.h"

// Writes an empty registry and one with a number, strings and raw bytes, so the text form has to
// show each kind of value.
void RegistrySeeds()
{
    VCRegistry empty(0);
    Seed("registry_file", "empty.txt", empty.WriteText());
    VCRegistry registry(0);
    registry.Set(u"Settings", u"EnableSpreadsheet", 1);
    registry.Set(u"Directories", u"BorderImagesDir", CString(u"/usr/share/tessary/borders"));
    // The length is given because the bytes begin with a zero; without it the array would end
    // before the first byte.
    registry.Set(u"Misc", u"LineStyleTable", QByteArray("\0\x01\xff", 3));
    // A nested key, an empty value name and a line break inside the value, which are the awkward
    // cases for a form made of lines.
    registry.Set(u"Settings\\Restart data", u"", CString(u"line\nbreak"));
    Seed("registry_file", "values.txt", registry.WriteText());
}

// The user dictionary as the spelling engine writes it.
void UserDictionarySeeds()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("user.txt"));
    const short session = SSCE_OpenSession();
    const short lex = SSCE_OpenLex(session, QFile::encodeName(path).constData(), 0);
    // Opens the file again at each call, so a seed shows what the engine has put on disk by then.
    // The session is still open at that point; a file that can't be read gives empty bytes.
    auto written = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    if (lex < 0)
        g_failed = true;
    Seed("user_dictionary", "empty.txt", written());
    // The second word is "naïveté" in UTF-8, so the file holds letters outside ASCII next to plain
    // ones.
    for (const char* word : {"Tessary", "na\xc3\xafvet\xc3\xa9", "colour"})
        SSCE_AddToLex(session, lex, word, 'i', "");
    Seed("user_dictionary", "words.txt", written());
    // Closed last, since both the lexicon and the words added to it belong to this session.
    SSCE_CloseSession(session);
}

// Copies the shipped catalogue unchanged, then adds a small one by hand with video and audio
// streams and an empty nested category. If the shipped file can't be read, the function returns
// before either is written.
void WizardCatalogueSeeds()
{
    QFile shipped(QStringLiteral(TESSARY_DESIGN_CATALOGUE));
    if (!shipped.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", TESSARY_DESIGN_CATALOGUE);
        g_failed = true;
        return;
    }
    Seed("wizard_catalogue", "design-templates.xml", shipped.readAll());
    Seed("wizard_catalogue", "streams.xml",
         "<VorelXML version=\"2\"><wizard_templates><wizard_category Name=\"Business\" Logo=\"1\">"
         "<wizard_template Name=\"Harbour\"><attribute Name=\"File\" Value=\"x\" GUID=\"g\"/>"
         "<video_stream><attribute Name=\"a\"/><video_compression/></video_stream>"
         "<audio_stream><audio_compression/></audio_stream><mux/></wizard_template>"
         "<wizard_category Name=\"Inner\"/></wizard_category></wizard_templates></VorelXML>");
}

void SettingsArchiveSeeds()
{
    // A stored list preset: a Wingdings bullet on a hanging indent, its
    // marker's font in the list level's own character delta.
    Story::CListAtt bullet(Story::ParaList::Bullet);
    // The code U+F09F lies in Unicode's private use area, so it shows a bullet only together with
    // the symbol font and character set given next.
    bullet.SetMarker({{CString(QString(QChar(0xF09F))), -1}});
    Story::CGlyphAttsDelta markerFont;
    markerFont.Add(Story::GlyphString::FontName, CString(u"Wingdings"));
    markerFont.Add(Story::GlyphInt::CharSet, 2);
    bullet.SetGlyphAttsDelta(&markerFont);
    // The first line is pulled back from the left indent: 36000 - 11250 puts the marker at 24750
    // and the text at 36000.
    bullet.SetFirstIndent(-11250);
    bullet.SetLeftIndent(36000);
    Story::CParaAttsDelta preset;
    preset.Add(&bullet, 0);
    // The paragraph delta repeats the list's own indents, so both places that hold them agree.
    preset.Add(Story::ParaInt::FirstIndent, -11250);
    preset.Add(Story::ParaInt::LeftIndent, 36000);
    preset.Add(Story::ParaInt::ListLevel, 0);

    AppAttributesMgr attributes;
    attributes.SetDefaults();
    attributes.Set(u"Some Rectangle", CRect(1, 2, 3, 4));
    AppAttributesMgr::SetStoryDefaults(attributes, CString(u"List Preset Bullet 3"), &preset, nullptr);
    // Save() takes a path, so the archive is first made as a file in the output folder, then read
    // back and removed; what stays is the seed in its own subfolder.
    const QString saved = g_out.filePath("settings_archive-saved.zip");
    if (!SettingsArchive::Save(CString(saved), attributes)) {
        std::fprintf(stderr, "cannot write a settings archive\n");
        g_failed = true;
    }
    QFile file(saved);
    file.open(QIODevice::ReadOnly);
    const QByteArray package = file.readAll();
    file.close();
    file.remove();
    // The last argument becomes the first byte and differs by stored form: 0 for archives of the
    // settings, 1 for a key story and 2 for a font map in archive form, 3 and 4 for the same two
    // as XML, and 5 for the recent sites. A new form needs a number of its own.
    Seed("settings_archive", "package", package, 0);
    // Holds just the class record, with no object after it.
    Seed("settings_archive", "single-object", Archive([](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(AppAttributesMgr));
         }), 0);

    KeyStory story;
    story.SetParaDelta(Story::Delta(Story::ParaString::StyleName, CString(u"Body")).get());
    story.SetGlyphDelta(Story::Delta(Story::GlyphInt::Type(10), 700).get());
    Seed("settings_archive", "key-story", ArchiveObject(&story), 1);
    Seed("settings_archive", "key-story.xml", PropertiesObject(story), 3);
    // A key story with neither delta set, to go with the one above that has both.
    KeyStory empty;
    Seed("settings_archive", "key-story-empty", ArchiveObject(&empty), 1);
    KeyStory listPreset;
    // Uses the bullet preset from the top of the function again, this time inside a key story.
    listPreset.SetParaDelta(&preset);
    Seed("settings_archive", "key-story-list-preset", ArchiveObject(&listPreset), 1);
    KeyFontMap fonts;
    VCFontMap map;
    LOGFONT face;
    face.lfFaceName = u"Missing Face";
    LOGFONT substitute;
    substitute.lfFaceName = u"DejaVu Serif";
    // The first font of the list is the missing one and the added font is its substitute, marked
    // as the default kind.
    VCMappedFonts mapped{VCMappedFont(face)};
    mapped.Add(VCMappedFont(substitute, VCMappedFont::KindDefault));
    map.SetMap(mapped);
    fonts.SetFontMap(map);
    Seed("settings_archive", "key-font-map", ArchiveObject(&fonts), 2);
    Seed("settings_archive", "key-font-map.xml", PropertiesObject(fonts), 4);

    // The recent-site store, written as the program writes it (Add writes
    // the store, so into a folder of the writer's own).
    QTemporaryDir config;
    // The old value is kept because the variable belongs to the whole process; later code would
    // otherwise look for settings in a temporary folder that is about to vanish.
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Created after the variable is changed, so that its store goes to the temporary folder and
    // not to the user's own settings.
    RecentFileList recent(0, CString(u"Recent File List"), CString(u"File%d"), 8, 30);
    recent.Add(CString(u"/home/user/Sites/garden.tsy"));
    // The space and the ampersand are deliberate: an ampersand has to be escaped in XML.
    recent.Add(CString(u"/home/user/Sites/R&D site.tsy"));
    Seed("settings_archive", "recent-sites", SettingsArchive::SaveToBytes(recent), 5);
    // qgetenv() gives empty bytes both for an unset and for an empty variable. Unsetting it covers
    // both, because the XDG rules treat them alike.
    if (previousConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

namespace {

// A table directory holding a "post" and an "OS/2" table, alone or as the
// first font of a collection.
QByteArray FontTables(bool fixedPitch, int familyClass, const QByteArray& panose, bool collection)
{
    // Font files store numbers with the high byte first, so 0x0102 becomes 01 02. The 32-bit
    // writer below sends its upper half first for the same reason.
    auto u16 = [](QByteArray& b, int v) { b.append(char(v >> 8)).append(char(v & 0xFF)); };
    auto u32 = [&](QByteArray& b, quint32 v) {
        u16(b, int(v >> 16));
        u16(b, int(v & 0xFFFF));
    };
    // A collection starts with 16 bytes: the tag, a version, the font count and one offset. That
    // offset is this value, pointing to the table directory right behind it.
    const int start = collection ? 16 : 0;
    QByteArray post(32, '\0');
    // The fixed-pitch flag is a 32-bit number at offset 12 of "post", so byte 15 is its lowest
    // byte.
    post[15] = fixedPitch ? 1 : 0;
    QByteArray os2(78, '\0');
    // Offset 30 is the upper byte of the family class, which holds the class itself; the subclass
    // in byte 31 stays zero.
    os2[30] = char(familyClass);
    // The PANOSE bytes start at offset 32. Replacing as many bytes as are given keeps the table at
    // 78 bytes, so the sizes written below stay right.
    os2.replace(32, panose.size(), panose);
    QByteArray font;
    if (collection) {
        font.append("ttcf");
        u32(font, 0x00010000);
        u32(font, 1);
        u32(font, quint32(start));
    }
    u32(font, 0x00010000);
    // Two tables, followed by the search values the format derives from that count: 32 is 2 * 16,
    // 1 is its base-two logarithm, and 0 is what is left over.
    u16(font, 2);
    u16(font, 32);
    u16(font, 1);
    u16(font, 0);
    // The directory is a 12-byte header and two 16-byte records. A single font has "post" at 44
    // and "OS/2" at 76; in a collection they are at 60 and 92, because offsets count from the
    // start of the file.
    const int tables = start + 12 + 2 * 16;
    font.append("post");
    u32(font, 0);
    u32(font, quint32(tables));
    u32(font, quint32(post.size()));
    font.append("OS/2");
    u32(font, 0);
    u32(font, quint32(tables + post.size()));
    u32(font, quint32(os2.size()));
    // The tables follow in the order their offsets were worked out, so swapping them would make
    // the directory point to the wrong data.
    return font + post + os2;
}

} // namespace

void FontTablesSeeds()
{
    const char* installed[] = {"DejaVuSans.ttf", "DejaVuSansMono.ttf", "DejaVuSerif.ttf"};
    for (const char* name : installed) {
        QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly)) {
            // A font that isn't installed marks the run as failed, but the remaining fonts are
            // still tried.
            Failed(name);
            continue;
        }
        const QByteArray bytes = file.readAll();
        Seed("font_tables", name, bytes);
        // Cut inside the table directory.
        Seed("font_tables", (std::string(name) + "-cut").c_str(), bytes.left(40));
    }
    // The length 4 is needed because the PANOSE bytes contain a zero, which would otherwise end
    // the array after two bytes.
    Seed("font_tables", "script.ttf", FontTables(false, 10, QByteArray("\x03\x02\x00\x05", 4), false));
    Seed("font_tables", "roman.ttc", FontTables(false, 1, QByteArray("\x02\x02\x00\x03", 4), true));
    Seed("font_tables", "mono.ttc", FontTables(true, 8, QByteArray("\x02\x0B\x00\x09", 4), true));
}

// Each entry stresses another rule of the format: a plain browser; a comment, a quoted program, a
// literal %% and a second group with its own Exec; a hidden entry; and one without a name whose
// Exec is a lone percent sign.
void DesktopEntrySeeds()
{
    Seed("desktop_entry", "browser.desktop",
         "[Desktop Entry]\nType=Application\nName=Web Browser\nExec=/bin/sh %U\n"
         "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n");
    Seed("desktop_entry", "quoted.desktop",
         "# comment\n[Desktop Entry]\nType=Application\nName=Quoted\nExec=\"/bin/sh\" --new %% %u\n"
         "MimeType=x-scheme-handler/http\n[Desktop Action new]\nExec=other\n");
    Seed("desktop_entry", "hidden.desktop",
         "[Desktop Entry]\nType=Application\nHidden=true\nExec=sh\nMimeType=x-scheme-handler/http;\n");
    Seed("desktop_entry", "noname.desktop",
         "[Desktop Entry]\nType=Application\nExec=%\nMimeType=x-scheme-handler/http;\n");
}

void TranslationFileSeeds()
{
    // As an export start writes it, and by hand with every escape.
    QTemporaryDir folder;
    // Export has to be started before the texts are translated and written out after them. Reset()
    // then ends it, so that later seeds don't run with the export folders still set.
    VCTranslateFolders::InitTranslationExport(CString(folder.path()));
    for (const char16_t* text : {u"Layer 1", u"Home page", u"tab\there", u"back\\slash"}) {
        // Translate() works on the string it is given, so each text is passed as a fresh CString
        // and not as the literal.
        CString shown(text);
        VCTranslate::Translate(shown, 9);
    }
    VCTranslateFolders::ExportTranslation(CString(folder.path()));
    VCTranslateFolders::Reset();
    QFile written(folder.path() + QLatin1Char('/') + QString::fromUtf16(VCTranslateFolders::kFileName));
    if (!written.open(QIODevice::ReadOnly))
        Failed("translation_file");
    else
        Seed("translation_file", "exported.tsv", written.readAll());
    // Single escapes such as \t are real tabs between fields, while double ones such as \\t put a
    // backslash and a letter into the file. The lines also mix line endings and include an empty
    // translation, a kind that isn't a number and a line with only two fields.
    Seed("translation_file", "translated.tsv",
         "# Tessary translation: kind, text, translation\r\n9\tLayer 1\tEbene 1\r\n16\tHome\tStart\n"
         "9\ta\\tb\\\\c\\n\tx\\ry\n8\tno translation\t\nx\tnot a kind\ty\n5\ttwo fields\n");
}

// Exception files are written by hand in UTF-16, as the languages ship them.
void TitleCaseExceptionsSeeds()
{
    // Writes the low byte first, matching the FF FE mark, so "a" becomes 61 00. The text ends at
    // its first zero unit.
    auto utf16 = [](const char16_t* text, bool byteOrderMark) {
        QByteArray bytes;
        if (byteOrderMark)
            bytes.append("\xFF\xFE", 2);
        for (const char16_t* c = text; *c; ++c) {
            bytes.append(char(*c & 0xFF));
            bytes.append(char(*c >> 8));
        }
        return bytes;
    };
    Seed("title_case_exceptions", "commented.txt",
         utf16(u"// Words title case leaves lower\r\na\r\nan\r\nthe // articles\r\nof\r\nvon//no space\r\n", true));
    Seed("title_case_exceptions", "no-mark.txt", utf16(u"and or nor but\nÉtat für", false));
    // One extra byte after whole units: 2 for the mark, 12 for "of the" and the line feed make 15,
    // so the last unit is incomplete.
    QByteArray odd = utf16(u"of the", true);
    odd.append('\n');
    Seed("title_case_exceptions", "odd-size.txt", odd);
    // Words of 300, 256 and 513 letters, split once by a space and once by a line feed. The joined
    // string is a temporary that lasts until utf16() has copied it.
    Seed("title_case_exceptions", "long-words.txt",
         utf16((std::u16string(300, u'w') + u" " + std::u16string(256, u'x') + u"\n" + std::u16string(513, u'y')).c_str(),
               true));
    // Plain 8-bit text with no mark; its seven bytes don't even divide into 16-bit units.
    Seed("title_case_exceptions", "eight-bit.txt", QByteArray("of\nthe\n"));
    // U+1D400 takes a full surrogate pair, D835 DC00, while the D800 after the space is a high
    // surrogate with no partner.
    Seed("title_case_exceptions", "surrogates.txt", utf16(u"\U0001D400bc \xD800x", true));
}

// Toolbar layouts as the program stores them at exit: the defaults, and
// bars moved, hidden and shown.
void CommandBarsLayoutSeeds()
{
    QMainWindow window;
    CCmdTarget target;
    VUICommandBars bars(window, target);
    const UINT ids[] = {57600, 57601, 0, 57603};
    QToolBar* standard = bars.Add(CString(u"Standard"), VUICommandBars::Top, 100);
    QToolBar* arrange = bars.Add(CString(u"Arrange"), VUICommandBars::Top, 31528);
    QToolBar* view = bars.Add(CString(u"View"), VUICommandBars::Top, 31523);
    QToolBar* table = bars.Add(CString(u"Table"), VUICommandBars::Floating, 59406);
    for (QToolBar* bar : {standard, arrange, view, table})
        bars.SetButtons(*bar, ids, 4);
    window.resize(640, 480);
    Seed("command_bars_layout", "defaults.bin", bars.GetLayout().ToBytes());
    // Adding a bar the window already has moves it, so "Arrange" goes from the top to the left
    // side.
    window.addToolBar(Qt::LeftToolBarArea, arrange);
    view->hide();
    table->show();
    Seed("command_bars_layout", "moved.bin", bars.GetLayout().ToBytes());
    // Works on a copy: clearing the window state leaves just the program's own record in this seed
    // and doesn't touch the live bars.
    CommandBarsLayout noState = bars.GetLayout();
    noState.windowState.clear();
    Seed("command_bars_layout", "record-only.bin", noState.ToBytes());
    // A bar of the user's with buttons, and one of the program's changed.
    if (QToolBar* mine = bars.AddUserBar(QStringLiteral("My Bar"))) {
        bars.InsertButton(*mine, 0, 57603);
        bars.InsertButton(*mine, 1, 57600);
    }
    bars.InsertButton(*view, 0, 57603);
    // Counted after the insert above: the bar then begins 57603, 57600, 57601, so index 2 takes
    // out 57601, which was at index 1 before.
    bars.RemoveButton(*view, 2);
    Seed("command_bars_layout", "customised.bin", bars.GetLayout().ToBytes());
    // Buttons renamed, given pictures (one with see-through pixels, one as
    // large as a store takes) and styles of their own.
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 30, 30, 255));
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    // Exactly at the size limit, with half-transparent pixels; the caption further down is
    // likewise exactly as long as the limit allows.
    QImage largest(CommandBarsLayout::kLargestIcon, CommandBarsLayout::kLargestIcon, QImage::Format_ARGB32);
    largest.fill(qRgba(10, 20, 200, 128));
    bars.SetControlCaption(*standard, 0, QStringLiteral("Nouveau \u00e9"));
    // AddCustomIcon() stores the picture and returns what SetControlIcon() needs, so an icon is
    // added before a button can use it.
    bars.SetControlIcon(*standard, 1, bars.AddCustomIcon(picture));
    bars.SetControlStyle(*standard, 1, 3);
    bars.SetControlCaption(*view, 0, QString(qsizetype(CommandBarsLayout::kLongestCaption), u'c'));
    bars.SetControlIcon(*view, 0, bars.AddCustomIcon(largest));
    // Finds the user's bar again by its ID, because the pointer from AddUserBar() went out of
    // scope with its if block.
    if (QToolBar* mine = bars.GetToolBar(CommandBarsLayout::kFirstUserBar)) {
        bars.SetControlIcon(*mine, 0, bars.AddCustomIcon(picture));
        bars.SetControlStyle(*mine, 0, 1);
        // Menus: the menu bar's first, one of the user's with two commands
        // and a split one with one.
        bars.SetMenu(CString(u"Menu"), 101);
        // The bar already has two buttons, so the menus take positions 2 and 3, and the items and
        // caption below refer to position 3.
        bars.InsertButton(*mine, 2, VUICommandBars::kFirstBuiltInMenu);
        bars.InsertButton(*mine, 3, VUICommandBars::kFirstNewMenu);
        bars.AddMenuItem(*mine, 3, 57600);
        bars.AddMenuItem(*mine, 3, 57603);
        // Inserting at 0 moves the buttons changed earlier: the renamed one is now at 1 and the
        // one with the picture at 2. Doing this sooner would put those changes on other buttons.
        bars.InsertButton(*standard, 0, VUICommandBars::kFirstSplitMenu);
        bars.AddMenuItem(*standard, 0, 57601);
        bars.SetControlCaption(*mine, 3, QStringLiteral("Mine"));
    }
    Seed("command_bars_layout", "own-buttons.bin", bars.GetLayout().ToBytes());
    CommandBarsLayout ownOnly = bars.GetLayout();
    ownOnly.windowState.clear();
    Seed("command_bars_layout", "own-buttons-record-only.bin", ownOnly.ToBytes());
}

// Studio layouts as the tab manager writes them: the panes in one group,
// spread over the fields with one hidden, a group collapsed and a field
// minimised.
void DockStateSeeds()
{
    QMainWindow window;
    window.resize(900, 640);
    DockTabManager tabs(&window, nullptr, nullptr, nullptr);
    tabs.DockTabManager::InitFields();
    std::vector<DNDockPane*> panes;
    for (int id = 0; id < 6; ++id) {
        auto* pane = new DNDockPane(id, 1, QStringLiteral("Tab %1").arg(id), CSize(120, 60), CSize(120, 80),
                                    CSize(400, 400));
        // The window becomes the parent and deletes the panes with itself, so the vector only
        // lends pointers. The tab manager is declared after the window and is therefore destroyed
        // first.
        pane->setParent(&window);
        tabs.RegisterPane(pane);
        panes.push_back(pane);
    }
    window.show();
    tabs.AddShed(DockTabManager::kRightField, panes, panes[0], CSize(200, 200));
    Seed("dock_state", "one-group.ini", tabs.WriteState());
    // Both panes leave the right-hand group before they are placed in the left and bottom fields;
    // panes 0 to 3 stay behind, with pane 2 then hidden.
    tabs.DetachPane(panes[4]);
    tabs.DetachPane(panes[5]);
    tabs.AddShed(DockTabManager::kLeftField, {panes[4]}, panes[4], CSize(200, 150));
    tabs.AddShed(DockTabManager::kBottomField, {panes[5]}, panes[5], CSize(300, 120));
    panes[2]->SetVisible(false, false);
    // The group is named by a pane in it: pane 4 is alone on the left, so that is the one that
    // collapses.
    tabs.CollapseShed(panes[4]);
    tabs.MinimizeField(DockTabManager::kBottomField, true);
    // Brings the layout up to date with the changes before the state is written.
    tabs.UpdateLayout();
    Seed("dock_state", "arranged.ttb", tabs.WriteState());
}

// Palettes of the palette folder in both forms, written by the palette
// writer: a few colours and a gradient, and an empty palette.
void PaletteFileSeeds()
{
    FillTable palette;
    // Colours are given with red in the lowest byte, so 0x0000FF is red and the gradient below
    // runs from red to blue at 0xFF0000.
    palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FFu, CString(u"Red"))));
    palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x00FF00u, CString(u"Green"), 40)));
    // A bare number without a name, so the palette mixes named and unnamed colours.
    palette.Add(VorelGDI::CFillSolid(0xFFFFFFu));
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FFu));
    pairs.Add(VorelGDI::ColourIntPairs::MaxPosition, VorelGDI::CRGBColour(0xFF0000u));
    palette.Add(VorelGDI::CFillLinear(pairs));
    FillTable empty;
    // Cleared explicitly, so the palette has no entries whatever a new table starts with.
    empty.Clear();
    // The flag picks the form, false for the package and true for the archive, and the same
    // palette goes through both.
    Seed("palette_file", "package.plt", PaletteFile::WriteBytes(palette, false));
    Seed("palette_file", "archive.plt", PaletteFile::WriteBytes(palette, true));
    Seed("palette_file", "empty-archive.plt", PaletteFile::WriteBytes(empty, true));
}

// The filter lists' settings as the program saves them: the defaults, and
// changed export settings and current filters; a depth no filter writes
// is refused.
void FilterListsSeeds()
{
    // Uses a new registry for each call, so nothing saved for the defaults carries over into the
    // changed settings.
    const auto save = [](const DNFilterManager& filters) {
        VCRegistry registry(0);
        if (!filters.SaveFilterLists(registry))
            Failed("filter lists");
        return registry.WriteText();
    };
    DNFilterManager filters;
    Seed("filter_lists", "defaults", save(filters));
    // The filter is looked up by its ID; if it isn't there, the seed is still written with just
    // the two current filters changed.
    if (VorelGDI::ImportFilter* jpeg =
            filters.FindFilter(VorelGDI::FilterManager::Export, CString(u"{19E4A5AA-5662-4FC5-A0C0-1758028E1057}"))) {
        // The settings are edited in a copy and take effect when SetExportInfo() hands them back.
        VorelGDI::tagExportInfo info = jpeg->GetExportInfo();
        info.nBitsPerPixel = VorelGDI::tagExportInfo::CMYKBitsPerPixel;
        info.nResolution = 300;
        info.dwOptions = VorelGDI::tagExportInfo::TransparentColourSet;
        info.crTransparent = 0x00FF00;
        jpeg->SetExportInfo(info);
    }
    filters.SetCurrentFilter(CString(u"jpg"));
    filters.SetCurrentConvertFilter(CString::FromUtf8(DNFilterManager::EmfFilterGuid));
    const QByteArray changed = save(filters);
    Seed("filter_lists", "changed", changed);
    QByteArray damaged = changed;
    // Replaces the text in the saved form, so it depends on how a depth is written there: without
    // a " 40;" in it nothing would change and the input would equal the accepted seed. Both
    // strings have the same length, so the rest of the text stays in place.
    damaged.replace(" 40;", " 23;");
    RefusedSeed("filter_lists", "unknown-depth", damaged);
}

void FontMapFileSeeds()
{
    // The braces zero the whole record, so the name and the weight are the only fields that carry
    // a value.
    const auto face = [](const char16_t* name, LONG weight = FW_NORMAL) {
        LOGFONT font{};
        font.lfFaceName = CString(name);
        font.lfWeight = weight;
        return font;
    };
    VCFontMap map;
    // The first font is the one to be replaced; DejaVu Sans and then a bold DejaVu Serif are added
    // as its substitutes, in that order.
    VCMappedFonts missing{VCMappedFont(face(u"Missing Face"))};
    missing.Add(VCMappedFont(face(u"DejaVu Sans")));
    missing.Add(VCMappedFont(face(u"DejaVu Serif", FW_BOLD)));
    map.SetMap(missing);
    // An entry that names a font but has no substitutes.
    map.SetMap(VCMappedFonts{VCMappedFont(face(u"DejaVu Sans Mono"))});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("seed.vfm"));
    // The writer takes a path, so the map goes through a file in a temporary folder that is
    // deleted on return.
    if (!SaveFontMapFile(CString(path), map)) {
        std::fprintf(stderr, "font_map_file: the seed was not written\n");
        g_failed = true;
        return;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        Seed("font_map_file", "map.vfm", file.readAll());
}

// Patterns in the codes the find dialog's menus insert, each with a story
// to match over; and the history lists as the engine writes them.
void FindSeeds()
{
    // One row of the table below; options becomes the selector, so it has to fit into one byte.
    struct PatternSeed
    {
        const char* name;
        int options;
        const char* pattern;
        const char* story;
    };
    const PatternSeed patterns[] = {
        {"repeats", 0, "colou*r ab+c a*", "color colour abbc ac aaa"},
        {"sets", 1, "[a-c][!0-9][a\\-z]^#^1^a", "Bx-9 cat 42"},
        {"positions", 2, "^$word^. ^<cat^>", "word\ncat, concatenate\nword"},
        {"classes", 0, "^p^w^t^s^-^8^c^d^k^m^n^r^u^v", "a, b!\t\xc2\xa0x"},
        {"glyphs", 4, "ab^Fdc^g^Bc^Br^Bf^Bp^Mn^Ma^Mi^Fs^Fp^Fn^Fu^Fw^Fm", "ab\x01c\x0bd"},
        {"unicode", 0, "caf^U+00e9 '\"^^.", "caf\xc3\xa9 \xe2\x80\x99\xe2\x80\x9c^x"},
    };
    for (const PatternSeed& seed : patterns) {
        QByteArray bytes(seed.pattern);
        // A zero byte separates the pattern from the story, so "repeats" is stored as 00, the
        // pattern, 00, then the text. Neither part can hold a zero itself, as both come from C
        // strings.
        bytes.append('\0');
        bytes.append(seed.story);
        Seed("find_pattern", seed.name, bytes, seed.options);
    }
    // An accented word, a pair of find codes and a phrase with a space, followed by a history of
    // just one entry.
    Seed("find_history", "history", FindReplaceTool::WriteHistory({CString(u"caf\u00E9"), CString(u"^t^p"), CString(u"two words")}));
    Seed("find_history", "one", FindReplaceTool::WriteHistory({CString(u"x")}));
}

// The AutoCorrect file in both forms, with a plain, a formatted and an
// untyped entry and switches away from their defaults.
void AutoCorrectSeeds()
{
    // Starts from the defaults, so the seed holds the standard settings as well as the changes
    // made here.
    AppAutoCorrectCfgOptions options;
    options.SetDefaults();
    options.SetCorrectCapsLock(false);
    options.SetReplaceFractionsWithSymbol(true);
    options.Add(CString(u"teh"), AtCorrectReplacementText(CString(u"the")));
    options.Add(CString(u"(c)"), AtCorrectReplacementText(CString(u"\u00A9")));
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    root.Append(story);
    story->SetText(CString(u"Bold\nsecond"));
    Kernel::CPtr<Story::CGlyphAttsDelta> bold(new Story::CGlyphAttsDelta);
    bold->Add(Story::GlyphBool::Bold, true);
    story->ApplyDelta(*bold);
    // Eight positions from the start cover "Bold", the line break and "sec", so the formatted
    // replacement runs across a paragraph break and ends inside a word.
    Story::CSelection selection(story->ToLogPos(0), story->ToLogPos(8));
    options.Add(CString(u"Bsc"), AtCorrectReplacementText(selection));
    // An entry whose replacement is left as constructed, to set beside the plain and formatted
    // ones.
    options.Add(CString(u"none"), AtCorrectReplacementText());
    Seed("autocorrect_file", "package", SettingsArchive::SaveToBytes(options), 0);
    CMemFile file;
    {
        // Calls Serialize() directly, so the bytes are the object's data alone. The same options
        // are stored under selector 0 as a package and under 1 in this form.
        CArchive out(&file, CArchive::store);
        options.Serialize(out);
        out.Close();
    }
    Seed("autocorrect_file", "archive", file.Detach(), 1);
}

// The story editor's settings: the reset values, and every switch turned
// with a zoom, font and sizes of their own.
void StoryEditorOptionsSeeds()
{
    StoryViewCfgOptions options;
    options.SetDefaults();
    // Written before any setter runs, since the same object is changed afterwards for the second
    // seed.
    Seed("story_editor_options", "reset", SettingsArchive::SaveToBytes(options));
    options.SetShowLayoutMode(true);
    options.SetShowStyleNameMode(true);
    options.SetShowCharsSpaces(true);
    // This switch is set to false, while the other four are set to true.
    options.SetIsShowFieldDescriptions(false);
    options.SetShowLists(true);
    // A zoom with a fraction, so a form that kept whole numbers only would lose the half.
    options.SetZoom(212.5);
    options.SetDefaultHeight(14000);
    options.SetFont(CString(u"DejaVu Serif"));
    Seed("story_editor_options", "changed", SettingsArchive::SaveToBytes(options));
}

// The recent symbols: two symbols in the packed form and in the older
// archive form.
void SymbolHistorySeeds()
{
    SymbolHistoryList list;
    // One symbol lies far outside Latin text and the other is a plain letter, each with a
    // different font.
    list.Add(FontListItem::FromFaceName(CString(u"DejaVu Serif")), 0x263A);
    list.Add(FontListItem::FromFaceName(CString(u"DejaVu Sans")), u'Q');
    // Neither form gets a selector byte, so the packed and archive seeds differ only in their own
    // content.
    Seed("symbol_history", "packed", list.Write());
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        list.Serialize(out);
        out.Close();
    }
    Seed("symbol_history", "archive", file.GetBuffer());
}
