/*
 * Holds the editor's display options in one shared object and moves them to and from the user's
 * settings file. The attribute table ties each member to its key and default, and comparison and
 * property exchange both run from it. Reading and writing the file hand this object to
 * SettingsArchive, while SetDefaults assigns its values directly.
 */
#include "text/ui/StoryViewCfgOptions.h"

#include "model/AttributeRows.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(StoryViewCfgOptions, VCObject, 0)

StoryViewCfgOptions& GetStoryViewOptions()
{
    static StoryViewCfgOptions options;
    return options;
}

const AttributeTable<StoryViewCfgOptions>& StoryViewCfgOptions::GetAttributeTable()
{
    using namespace Attr;
    using Self = StoryViewCfgOptions;
    constexpr unsigned kRow = Property | Copied;
    // A new option needs a row here to be stored and compared, and a line in SetDefaults to be
    // reset. The defaults in these rows are those for a key missing on loading and are separate
    // from SetDefaults: layout mode is on here but off there, and the font is empty here but comes
    // from a string resource there.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(StoryViewCfgOptions), nullptr,
        Field(&Self::m_bLayoutMode, u"ShowLayoutMode", Bool{}, true, kRow),
        Field(&Self::m_bStyleNames, u"ShowStyleNameMode", Bool{}, false, kRow),
        Field(&Self::m_bSpecial, u"ShowCharsSpecial", Bool{}, false, kRow),
        Field(&Self::m_bSpaces, u"ShowCharsSpaces", Bool{}, false, kRow),
        Field(&Self::m_bNotePane, u"IsNotePaneVisible", Bool{}, false, kRow),
        Field(&Self::m_bFieldDescriptions, u"IsShowFieldDescriptions", Bool{}, true, kRow),
        Field(&Self::m_bParaAlignment, u"ShowParaAlignment", Bool{}, false, kRow),
        Field(&Self::m_bCharBasicAtts, u"ShowCharBasicAtts", Bool{}, false, kRow),
        Field(&Self::m_bLists, u"ShowLists", Bool{}, false, kRow),
        Field(&Self::m_dZoom, u"Zoom", Double{}, 100.0, kRow),
        Field(&Self::m_nMinRightIndent, u"MinRightIndent", Int{}, kMinRightIndent, kRow),
        Field(&Self::m_nDefaultHeight, u"DefaultHeight", Int{}, kDefaultHeight, kRow),
        Field(&Self::m_font, u"Font", String{}, CString(), kRow));
    return table;
}

bool StoryViewCfgOptions::operator==(const StoryViewCfgOptions& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

CString StoryViewCfgOptions::GetConfigFile() const
{
    return VCAppUserFile::GetUserRegFile(CString(u"Directories"), CString(u"Textora Options"),
                                         CString(u"Data\\Textora Options.zip"));
}

void StoryViewCfgOptions::SetDefaults()
{
    m_bLayoutMode = false;
    m_bStyleNames = m_bSpecial = m_bSpaces = m_bNotePane = false;
    m_bFieldDescriptions = true;
    m_bParaAlignment = m_bCharBasicAtts = m_bLists = false;
    m_dZoom = 100.0;
    m_nMinRightIndent = kMinRightIndent;
    m_nDefaultHeight = kDefaultHeight;
    m_font = LoadResString(kStrDefaultFont);
}

// Kept only in the property form.
void StoryViewCfgOptions::Serialize(CArchive&) {}

// Loading resets every row first, so values from an earlier load cannot linger under keys the file
// lacks. Saving must skip that reset, or it would write the defaults in place of the current
// settings.
bool StoryViewCfgOptions::ExchangeProperties(PropertyExchange& ex)
{
    // A key the file lacks reads as its row's default, whatever the pass.
    if (ex.IsLoading())
        for (const auto& row : GetAttributeTable().Rows())
            row->Reset(*this);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool StoryViewCfgOptions::ReadConfigFile(const CString& path)
{
    // The options are filled in place, so whoever holds the reference from GetStoryViewOptions
    // sees the loaded values without fetching it again.
    return SettingsArchive::Load(path, *this);
}

bool StoryViewCfgOptions::WriteConfigFile(const CString& path)
{
    return SettingsArchive::Save(path, *this);
}
