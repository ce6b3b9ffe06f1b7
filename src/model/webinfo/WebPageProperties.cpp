/*
 * Holds one page's web settings and moves them between memory, the archive and the property form.
 * A single table, built in GetAttributeTable, drives copying, resetting, archiving and property
 * exchange, so each stored setting is described in one place. The order of its rows is the
 * property order, while ArchivedAt gives a separate place in the archive and schema numbers tell
 * which archives hold the value. The structs before the table give certain rows their special
 * handling, such as placeholder texts or a background archived in pieces. The remaining methods
 * weigh page settings against site settings or take ownership of objects handed in.
 */
#include "model/webinfo/WebPageProperties.h"

#include "model/ArchivedObjectRows.h"
#include "model/AttributeRows.h"
#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

// The number here repeats kSchema, so the two must be raised together when the archive gains a
// row.
IMPLEMENT_SERIAL(WebPageProperties, VCObject, VERSIONABLE_SCHEMA | 15)

namespace {

// The schema Serialize writes, and the highest one it accepts when reading. A new archived value
// needs a higher number here, a kFirst constant equal to it and an unused ArchivedAt place.
constexpr int kSchema = 15;
constexpr DWORD kWhite = 0xFFFFFF;
// Text of template documents in the user's language.
constexpr int kTemplateTranslation = 9;
// The frame target of a new page: same window, no active-frame page.
constexpr int kNoActiveFramePage = -2;

// The property form stores these names while the archive stores the number, so neither a name nor
// an enum value can change without misreading existing files.
constexpr Kernel::EnumName kCentreNames[] = {
    {WebPageProperties::CentreDefault, u"Default"},
    {WebPageProperties::CentreLeft, u"Left"},
    {WebPageProperties::CentreCentre, u"Centre"},
};

// Both ends are tested because the effect is a signed int filled from an archived double word. The
// valid range is 0 to 33, matching the positions in c_transitionNames.
bool IsTransitionEffect(int effect)
{
    return effect >= 0 && effect <= WebPageProperties::kLastTransitionEffect;
}

// A text of the page that a template document gives in the user's language,
// translated as it is read. Placeholder words are stored as their tokens
// where the page shows them; the language is translated only as the
// archive reads it.
struct PageText : Attr::String
{
    // Set for the page name and the title text; the other texts go in and out without any
    // placeholder handling.
    bool placeholders = false;
    bool translatedFromProperties = true;

    // Runs only on loading. Tokens are turned back into placeholder words first, so the
    // translation works on the same text the user would see.
    void AfterReading(CString& text, bool translated) const
    {
        if (placeholders)
            DecodeHtmlPlaceholders(text);
        if (translated)
            VCTranslate::Translate(text, kTemplateTranslation);
    }
    // Encodes a copy, so storing a page leaves the readable placeholder words in the member
    // untouched.
    CString Stored(const CString& value) const
    {
        CString text = value;
        if (placeholders)
            EncodeHtmlPlaceholders(text);
        return text;
    }
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        // On loading, the current value is the starting text handed to the exchange. The member
        // itself is only assigned after decoding and translation are done.
        CString text = ex.IsStoring() ? Stored(value) : value;
        ::Exchange(ex, key, text);
        if (ex.IsLoading()) {
            AfterReading(text, translatedFromProperties);
            value = text;
        }
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        CString text = ar.IsStoring() ? Stored(value) : value;
        VCFF::Serialize(ar, text);
        if (ar.IsLoading()) {
            // The archive path translates every text it reads, including the web language, whose
            // row turns translation off for the property form alone.
            AfterReading(text, true);
            value = text;
        }
    }
};

// A transition effect by its stored name; an archived effect outside the
// table reads as none, as a stored name would.
struct TransitionEffect : Attr::Enum
{
    void Serialize(CArchive& ar, int& value) const
    {
        VCFF::SerializeAsDWord(ar, value);
        // For example, an archived 40 lies past the last effect, 33, and becomes 0, No_Transition.
        // Later lookups by position in the effect tables rely on this. Storing writes the value as
        // it is.
        if (ar.IsLoading() && !IsTransitionEffect(value))
            value = 0;
    }
};

// Files without "BackgroundInfo" kept the background in separate keys.
std::unique_ptr<WebBackgroundInfo> ReadOldBackground(IClassProperty* node)
{
    // Each local starts at the default its read call also names, so a node with none of the old
    // keys gives an unused background with white colours, its own colour switched on and the page
    // colour switched off.
    auto background = std::make_unique<WebBackgroundInfo>();
    bool inUse = false;
    bool transparentPage = true;
    bool transparent = false;
    DWORD colour = kWhite;
    DWORD onPageColour = kWhite;
    ReadBoolProperty(node, u"UseBackground", inUse, false);
    ReadBoolProperty(node, u"TransparentPageBg", transparentPage, true);
    ReadBoolProperty(node, u"TransparentBg", transparent, false);
    ReadDwordPropertyDefault(node, u"BackgroundColour", colour, kWhite);
    ReadDwordPropertyDefault(node, u"OnPageBackgroundColour", onPageColour, kWhite);
    background->SetInUse(inUse);
    // The old keys say what is transparent, while the record says what is used, so both flags are
    // inverted. TransparentPageBg = true becomes UsePageColour = false.
    background->SetUsePageColour(!transparentPage);
    background->SetUseColour(!transparent);
    background->SetColour(colour);
    background->SetOnPageColour(onPageColour);
    Kernel::CPtr<VorelGDI::DocResource> image;
    if (ReadResourceProperty(node, u"BackgroundImage", image))
        background->SetImage(image);
    // The child is looked for first, so a background without export settings keeps whatever its
    // constructor gave it instead of receiving an empty record.
    if (node->FindChild(u"ImageWebExportInfo")) {
        auto exportInfo = std::make_unique<WebExportInfo>();
        // Ownership passes to the background only after a successful read; otherwise the
        // unique_ptr deletes the half-read record.
        if (ReadEmbeddedProperties(node, exportInfo.get(), u"ImageWebExportInfo"))
            background->SetExportInfo(exportInfo.release());
    }
    return background;
}

struct BackgroundTraits : Attr::ClonedObjectTraits<WebBackgroundInfo>
{
    // The seed goes into the colour, so different seeds give unequal backgrounds: 1 gives 0x102031
    // and 2 gives 0x102032. The caller owns the returned object.
    static WebBackgroundInfo* Other(int seed)
    {
        auto* background = new WebBackgroundInfo;
        background->SetInUse(true);
        background->SetColour(DWORD(0x102030 + seed));
        return background;
    }
};

// The background, always held: a nested object in the property form, read
// from the older separate keys where a file has none. The archive holds it
// in pieces of its own (the steps of the table).
struct Background : Attr::Owned<std::unique_ptr<WebBackgroundInfo>, BackgroundTraits>
{
    // Storing writes the nested object, so the old separate keys are only ever read. On loading,
    // the presence of the nested key decides the form, since the property form has no schema
    // number to go by.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsStoring() || ex.GetNode()->FindChild(key))
            ExchangeObject(ex, key, value);
        else
            value = ReadOldBackground(ex.GetNode());
        return true;
    }
};

struct LinkTraits : Attr::ClonedObjectTraits<Hyperlink>
{
    static Hyperlink* Other(int seed)
    {
        auto* link = new Hyperlink;
        link->SetURL(Attr::OtherText(u"http://example.com/", seed));
        return link;
    }
};

struct FolderTraits
{
    static WebSiteDirectoryConnection Other(int seed)
    {
        WebSiteDirectoryConnection folder;
        folder.SetSavedPath(Attr::OtherText(u"folder", seed));
        return folder;
    }
};

struct TargetTraits
{
    static HyperlinkTarget Other(int seed)
    {
        return HyperlinkTarget(HyperlinkTarget::Named, Attr::OtherText(u"frame", seed).GetString());
    }
};

struct SecurityTraits
{
    static SpreadSecurityAttributes Other(int seed)
    {
        // The seed changes only the second argument; the others are fixed, so two results differ
        // there alone.
        return SpreadSecurityAttributes(true, Attr::OtherText(u"Members", seed), CString(u"hash"), "key");
    }
};

struct SoundTraits
{
    static ResourceOutputPair Other(int seed)
    {
        ResourceOutputPair sound;
        sound.GetOutputFile().SetName(Attr::OtherText(u"sound", seed) + u".mp3");
        return sound;
    }
};

// The sound and its output file; pairs compare by their own equality.
struct Sound : Attr::EmbeddedHeld<ResourceOutputPair, SoundTraits>
{
    bool Equal(const ResourceOutputPair& a, const ResourceOutputPair& b) const { return a == b; }
};

// Before schema 11 the archive held the sound's resource alone.
void SerializeOldSound(CArchive& ar, WebPageProperties& page, int)
{
    if (ar.IsStoring()) {
        // Only the resource fits this old form; the output file's details are not written.
        ar.WriteObject(page.GetSound().GetResource().get());
        return;
    }
    Kernel::CPtr<VorelGDI::DocResource> resource;
    ReadResourceRef(ar, resource);
    ResourceOutputPair sound;
    sound.SetResource(std::move(resource));
    // The old form has no output file to read, so it is reset once the resource is in place.
    sound.ResetOutput();
    page.SetSound(sound);
}

// Each constant is the first schema whose archive holds the value, and the table's rows use it as
// their lower bound. Rows without one, such as the page name and file name, are present from
// schema 0. These numbers describe existing files and must not change.
constexpr int kFirstTextsSchema = 1;
constexpr int kFirstCentreSchema = 2;
constexpr int kFirstBackgroundSchema = 3;
constexpr int kFirstTitleSchema = 4;
constexpr int kFirstFolderSchema = 5;
constexpr int kFirstRedirectSchema = 6;
constexpr int kFirstTransitionSchema = 7;
constexpr int kFirstSearchSchema = 8;
constexpr int kFirstTargetSchema = 9;
constexpr int kFirstFrameRedirectSchema = 10;
constexpr int kFirstSoundPairSchema = 11;
constexpr int kFirstSecuritySchema = 12;
constexpr int kFirstOnPageColourSchema = 13;
constexpr int kFirstTransparentPageSchema = 14;
constexpr int kFirstTransparentSchema = 15;

// What a page made from another does not take over: it starts in the site
// root, without the other's sound, search words, description or language.
constexpr const char16_t* kNotTakenByNewPage[] = {u"WebSiteDirConn", u"Sound", u"SearchWords", u"Description",
                                                  u"WebLanguage"};

} // namespace

// The index of each row equals its effect number, and the names are what the property form stores.
// New effects go at the end together with a higher kLastTransitionEffect; reordering or renaming
// would change the meaning of stored pages.
const Kernel::EnumName WebPageProperties::c_transitionNames[kLastTransitionEffect + 1] = {
    {0, u"No_Transition"},
    {1, u"Box_in"},
    {2, u"Box_out"},
    {3, u"Circle_in"},
    {4, u"Circle_out"},
    {5, u"Wipe_up"},
    {6, u"Wipe_down"},
    {7, u"Wipe_right"},
    {8, u"Wipe_left"},
    {9, u"Vertical_blinds"},
    {10, u"Horizontal_blinds"},
    {11, u"Checkerboard_across"},
    {12, u"Checkerboard_down"},
    {13, u"Random_dissolve"},
    {14, u"Split_vertical_in"},
    {15, u"Split_vertical_out"},
    {16, u"Split_horizontal_in"},
    {17, u"Split_horizontal_out"},
    {18, u"Strips_left_down"},
    {19, u"Strips_left_up"},
    {20, u"Strips_right_down"},
    {21, u"Strips_right_up"},
    {22, u"Random_bars_horizontal"},
    {23, u"Random_bars_vertical"},
    {24, u"Random"},
    {25, u"Blend"},
    {26, u"Pixelate"},
    {27, u"GradientWipe"},
    {28, u"SpiralSmall"},
    {29, u"SpiralMedium"},
    {30, u"SpiralLarge"},
    {31, u"Wheel"},
    {32, u"Radial_Wipe"},
    {33, u"Iris"},
};

// Pairs a string id with each effect number, so the strings need not be numbered in effect order.
// The array size follows kLastTransitionEffect, and a forgotten row would be silently filled with
// zeros.
const WebPageProperties::TransitionEntry WebPageProperties::c_transitionList[kLastTransitionEffect + 1] = {
    {6687, 0},  {6678, 1},  {6679, 2},  {6682, 3},  {6683, 4},  {6710, 5},  {6707, 6},  {6709, 7},  {6708, 8},
    {6705, 9},  {6685, 10}, {6680, 11}, {6681, 12}, {6693, 13}, {6699, 14}, {6700, 15}, {6697, 16}, {6698, 17},
    {6701, 18}, {6702, 19}, {6703, 20}, {6704, 21}, {6691, 22}, {6692, 23}, {6690, 24}, {6677, 25}, {6688, 26},
    {6684, 27}, {6696, 28}, {6695, 29}, {6694, 30}, {6706, 31}, {6689, 32}, {6686, 33},
};

CString WebPageProperties::PriorityText(int priority)
{
    CString text;
    // Dividing by 10.0 rather than 10 keeps the fraction: 5 gives "0.5" and 10 gives "1.0". An
    // integer division would turn every priority below 10 into zero.
    text.Format(u"%#.1f", priority / 10.0);
    return text;
}

// Built on the first call and shared by all pages afterwards. Places 0 to 33 are each used once
// and fix the order of bytes in the archive: the title text at 10 precedes UseTitle at 11,
// although the rows stand the other way round. Rows may be moved for the property form, but a
// place that has been written to files must keep its number.
const AttributeTable<WebPageProperties>& WebPageProperties::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebPageProperties;
    const PageText text{};
    const PageText shown{{}, true};
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebPageProperties), nullptr, ArchiveByPlace{},
        Field(&Self::m_strPageName, u"PageName", shown, CString(), Stored).ArchivedAt(0),
        Field(&Self::m_bUseTitle, u"UseTitle", Bool{}, false, Stored).Stored(kFirstTitleSchema).ArchivedAt(11),
        Field(&Self::m_strTitleText, u"TitleText", shown, CString(), Stored).Stored(kFirstTitleSchema).ArchivedAt(10),
        Field(&Self::m_strFileName, u"FileName", text, CString(), Stored).ArchivedAt(1),
        Field(&Self::m_DirectoryConnection, u"WebSiteDirConn",
              EmbeddedHeld<WebSiteDirectoryConnection, FolderTraits>{}, WebSiteDirectoryConnection(), Stored)
            .Stored(kFirstFolderSchema)
            .ArchivedAt(12),
        // Schema 1 held a flag no later schema reads.
        Step<Self>(u"OldCentre", kFirstTextsSchema, kFirstCentreSchema,
                   [](CArchive& ar, Self&, int) {
                       // The value is of no use, but it must still be consumed, or everything
                       // after place 6 in a schema 1 archive would be read from the wrong
                       // position.
                       bool dropped = false;
                       VCFF::Serialize(ar, dropped);
                   })
            .ArchivedAt(6),
        Field(&Self::m_nCentre, u"Centre", Enum{{}, kCentreNames, true, Enum::AsDWord}, int(CentreDefault), Stored)
            .Stored(kFirstCentreSchema)
            .ArchivedAt(7),
        Field(&Self::m_Target, u"Target", EmbeddedHeld<HyperlinkTarget, TargetTraits>{},
              HyperlinkTarget(HyperlinkTarget::Self, nullptr, kNoActiveFramePage), Stored)
            .Stored(kFirstTargetSchema)
            .ArchivedAt(28),
        Field(&Self::m_bActiveFrameRedirect, u"ActiveFrameRedirect", Bool{}, false, Stored)
            .Stored(kFirstFrameRedirectSchema)
            .ArchivedAt(29),
        Field(&Self::m_bSoundLoop, u"SoundLoop", Bool{}, false, Stored).ArchivedAt(2),
        Step<Self>(u"OldSound", 0, kFirstSoundPairSchema, &SerializeOldSound).ArchivedAt(3),
        Field(&Self::m_Sound, u"Sound", Sound{}, ResourceOutputPair(), Stored)
            .Stored(kFirstSoundPairSchema)
            .ArchivedAt(4),
        Field(&Self::m_pBackground, u"BackgroundInfo", Background{}, std::make_unique<WebBackgroundInfo>(),
              Property | Copied),
        // The background's use, colour and picture.
        Step<Self>(u"BackgroundPicture", kFirstBackgroundSchema,
                   [](CArchive& ar, Self& page, int) {
                       // The steps dereference the background without a test, which is why every
                       // constructor creates one and SetBackgroundInfo refuses null.
                       WebBackgroundInfo& background = *page.m_pBackground;
                       bool inUse = background.GetInUse();
                       DWORD colour = background.GetColour();
                       VCFF::Serialize(ar, inUse);
                       VCFF::Serialize(ar, colour);
                       // The flag and colour go through the same calls in both directions, but the
                       // image needs separate ones. Its place after the colour is part of the
                       // format.
                       if (ar.IsStoring()) {
                           ar.WriteObject(background.GetImage().get());
                           return;
                       }
                       Kernel::CPtr<VorelGDI::DocResource> image;
                       ReadResourceRef(ar, image);
                       background.SetInUse(inUse);
                       background.SetColour(colour);
                       background.SetImage(image);
                   })
            .ArchivedAt(5),
        // The background picture's export settings.
        Step<Self>(u"BackgroundExport", kFirstFolderSchema,
                   [](CArchive& ar, Self& page, int) {
                       if (ar.IsStoring()) {
                           page.m_pBackground->GetExportInfo().Serialize(ar);
                           return;
                       }
                       // Loading fills a new record and hands it over whole, so an exception
                       // during the read leaves the background's present export settings in place.
                       auto exportInfo = std::make_unique<WebExportInfo>();
                       exportInfo->Serialize(ar);
                       page.m_pBackground->SetExportInfo(exportInfo.release());
                   })
            .ArchivedAt(13),
        Step<Self>(u"BackgroundOnPageColour", kFirstOnPageColourSchema,
                   [](CArchive& ar, Self& page, int) {
                       // One path serves both directions: when storing, the colour is unchanged by
                       // the call and setting it again has no effect.
                       DWORD colour = page.m_pBackground->GetOnPageColour();
                       VCFF::Serialize(ar, colour);
                       page.m_pBackground->SetOnPageColour(colour);
                   })
            .ArchivedAt(31),
        // The archive holds whether each colour is left transparent.
        Step<Self>(u"BackgroundPageTransparent", kFirstTransparentPageSchema,
                   [](CArchive& ar, Self& page, int) {
                       // The flag is inverted on the way out and again on the way in. A page
                       // colour in use is archived as false, and reading false sets it in use
                       // again.
                       bool transparent = !page.m_pBackground->GetUsePageColour();
                       VCFF::Serialize(ar, transparent);
                       page.m_pBackground->SetUsePageColour(!transparent);
                   })
            .ArchivedAt(32),
        Step<Self>(u"BackgroundTransparent", kFirstTransparentSchema,
                   [](CArchive& ar, Self& page, int) {
                       // Inverted in the same way as the page colour's flag, but for the
                       // background's own colour and only from schema 15 on.
                       bool transparent = !page.m_pBackground->GetUseColour();
                       VCFF::Serialize(ar, transparent);
                       page.m_pBackground->SetUseColour(!transparent);
                   })
            .ArchivedAt(33),
        Field(&Self::m_strSearchWords, u"SearchWords", text, CString(), Stored).Stored(kFirstTextsSchema).ArchivedAt(8),
        Field(&Self::m_strDescription, u"Description", text, CString(), Stored).Stored(kFirstTextsSchema).ArchivedAt(9),
        // Schema 6 opened with a double word no later schema reads.
        Step<Self>(u"OldRedirectWord", kFirstRedirectSchema,
                   [](CArchive& ar, Self&, int) {
                       // This step has no end schema, so the word is still written, as zero, and
                       // skipped on reading. Leaving it out would shift the language and redirect
                       // values that follow it.
                       DWORD dropped = 0;
                       VCFF::Serialize(ar, dropped);
                   })
            .ArchivedAt(14),
        Field(&Self::m_strWebLanguage, u"WebLanguage", PageText{{}, false, false}, CString(), Stored)
            .Stored(kFirstRedirectSchema)
            .ArchivedAt(15),
        Field(&Self::m_bIncludeSiteKeywords, u"IncludeSiteKeywords", Bool{}, true, Stored)
            .Stored(kFirstRedirectSchema)
            .ArchivedAt(18),
        Field(&Self::m_nSearchEngineFlags, u"SearchEngineFlags", DWordInt{}, int(kDefaultSearchEngineFlags), Stored)
            .Stored(kFirstSearchSchema)
            .ArchivedAt(25),
        Field(&Self::m_nSitemapFrequency, u"SitemapFrequencyOptions", DWordInt{}, int(kDefaultSitemapFrequency),
              Stored)
            .Stored(kFirstSearchSchema)
            .ArchivedAt(26),
        Field(&Self::m_nSitemapPriority, u"SitemapPriorityOptions", DWordInt{}, int(kDefaultSitemapPriority), Stored)
            .Stored(kFirstSearchSchema)
            .ArchivedAt(27),
        Field(&Self::m_Security, u"SecurityAttributes", EmbeddedHeld<SpreadSecurityAttributes, SecurityTraits>{},
              SpreadSecurityAttributes(), Stored)
            .Stored(kFirstSecuritySchema)
            .ArchivedAt(30),
        Field(&Self::m_pRedirectLink, u"RedirectLink", ArchivedObject<Hyperlink, LinkTraits>{}, nullptr, Stored)
            .Stored(kFirstRedirectSchema)
            .ArchivedAt(16),
        Field(&Self::m_nRedirectInterval, u"RedirectInterval", DWordInt{}, 0, Stored)
            .Stored(kFirstRedirectSchema)
            .ArchivedAt(17),
        Field(&Self::m_bEntryTransition, u"PageEntryTransition", Bool{}, false, Stored)
            .Stored(kFirstTransitionSchema)
            .ArchivedAt(19),
        Field(&Self::m_nEntryEffect, u"PageEntryEffect", TransitionEffect{{{}, c_transitionNames, true}}, 0, Stored)
            .Stored(kFirstTransitionSchema)
            .ArchivedAt(20),
        Field(&Self::m_nEntryDuration, u"PageEntryDuration", DWordInt{}, int(kDefaultTransitionDuration), Stored)
            .Stored(kFirstTransitionSchema)
            .ArchivedAt(21),
        Field(&Self::m_bExitTransition, u"PageExitTransition", Bool{}, false, Stored)
            .Stored(kFirstTransitionSchema)
            .ArchivedAt(22),
        Field(&Self::m_nExitEffect, u"PageExitEffect", TransitionEffect{{{}, c_transitionNames, true}}, 0, Stored)
            .Stored(kFirstTransitionSchema)
            .ArchivedAt(23),
        Field(&Self::m_nExitDuration, u"PageExitDuration", DWordInt{}, int(kDefaultTransitionDuration), Stored)
            .Stored(kFirstTransitionSchema)
            .ArchivedAt(24));
    return table;
}

// The target repeats the default given in its table row; the two should stay the same so that a
// new page and a reset one agree.
WebPageProperties::WebPageProperties()
    : m_Target(HyperlinkTarget::Self, nullptr, kNoActiveFramePage), m_pBackground(std::make_unique<WebBackgroundInfo>())
{
}

// This is not a full duplicate. To get one, default-construct a page and assign to it, since
// operator= keeps the values that are reset here.
WebPageProperties::WebPageProperties(const WebPageProperties& other)
    : VCObject(other), m_pBackground(std::make_unique<WebBackgroundInfo>())
{
    const auto& table = GetAttributeTable();
    Attributes::Copy(table, *this, other);
    // The copy comes first and the listed rows are then put back to their table defaults. The keys
    // must match row names in the table exactly, so renaming a row means changing the list too.
    for (const char16_t* key : kNotTakenByNewPage)
        table.At(key).Reset(*this);
}

WebPageProperties& WebPageProperties::operator=(const WebPageProperties& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

WebPageProperties::~WebPageProperties() = default;

CString WebPageProperties::GetOutputPath() const
{
    // The two parts are simply joined with no separator added: "news/" and "index.htm" give
    // "news/index.htm", so the saved path has to end in its own slash.
    return m_DirectoryConnection.GetSavedPath() + m_strFileName;
}

bool WebPageProperties::IsCentred(bool siteCentred) const
{
    if (m_nCentre == CentreCentre)
        return true;
    // CentreLeft ends up here as well and gives false even on a centred site, because only
    // CentreDefault lets the site decide.
    return m_nCentre == CentreDefault && siteCentred;
}

int WebPageProperties::EffectiveSearchEngineFlags(int siteFlags) const
{
    // The default flags, 0x1F0, lack the 0x1 bit, so a new page follows the site. With 0x1F1 the
    // page's whole value is returned, the 0x1 bit included; the two sets are never merged bit by
    // bit.
    return (m_nSearchEngineFlags & OwnSearchSettings) ? m_nSearchEngineFlags : siteFlags;
}

int WebPageProperties::EffectiveSitemapFrequency(int siteFrequency) const
{
    // The deciding bit sits in the search flags, so a frequency set on the page stays stored but
    // has no effect until that bit is on.
    return (m_nSearchEngineFlags & OwnSearchSettings) ? m_nSitemapFrequency : siteFrequency;
}

int WebPageProperties::EffectiveSitemapPriority(int sitePriority) const
{
    return (m_nSearchEngineFlags & OwnSearchSettings) ? m_nSitemapPriority : sitePriority;
}

void WebPageProperties::SetBackgroundInfo(WebBackgroundInfo* background)
{
    // Null is ignored to keep the rule that a background is always held. Otherwise the old record
    // is deleted, so pointers obtained earlier from GetBackgroundInfo become invalid, and the
    // argument must be a different object from the one held.
    if (background)
        m_pBackground.reset(background);
}

void WebPageProperties::SetRedirect(Hyperlink* link, int interval, bool deleteOld)
{
    // Letting go first stops the reset below from deleting a link the caller now owns. With
    // deleteOld set, the reset deletes the old link, so the new one must be another object.
    if (!deleteOld)
        (void)m_pRedirectLink.release();
    m_pRedirectLink.reset(link);
    m_nRedirectInterval = interval;
}

// All three values are kept as given, and the effect and duration are stored even when the
// transition is switched off, so they are still there if it is enabled again.
void WebPageProperties::SetEntryTransition(bool enabled, int effect, int duration)
{
    m_bEntryTransition = enabled;
    m_nEntryEffect = effect;
    m_nEntryDuration = duration;
}

void WebPageProperties::SetExitTransition(bool enabled, int effect, int duration)
{
    m_bExitTransition = enabled;
    m_nExitEffect = effect;
    m_nExitDuration = duration;
}

void WebPageProperties::Serialize(CArchive& ar)
{
    // The schema goes first in the archive and decides which rows take part. Schema 2, for
    // instance, reads places 0 to 3 and 7 to 9: the names, the sound loop, the old sound, the
    // alignment, the search words and the description. Storing uses schema 15.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool WebPageProperties::ExchangeProperties(PropertyExchange& ex)
{
    // No schema is passed, so rows are matched by key, and the archive-only steps for old values
    // and background pieces belong to Serialize.
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
