// The settings a document starts from: units, language and the set-up of a
// new document or one made from a template.
#include "document/DornelDoc.h"

#include <vector>

#include "document/DocFillTableSolid.h"
#include "document/DocSummary.h"
#include "document/IDocumentHost.h"
#include "document/text/LanguageList.h"
#include "document/text/SpellChecker.h"
#include "model/CSnapGrid.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "platform/story/text/CRoot.h"
#include "settings/AppAttributesMgr.h"
#include "settings/AppFillTables.h"
#include "settings/TextStyleDefaults.h"

namespace {

// Has the same value as kHintDocModeChanged in DornelDocSite.cpp, so views receive one hint number
// for a change of mode and of units.
constexpr LONG kHintUnitsChanged = 20;
// A document of this file kind is always set up and keeps its summary.
constexpr int kFileKindKeepsSummary = 3;
// DornelDocSite.cpp repeats this key for GetDefaultUnits and SetDefaultUnits; the two spellings
// must stay equal or SetUnits would write a setting that the getter does not read.
const char16_t* const kDefaultUnits = u"DEFAULTUNITTYPE";
const char16_t* const kTextInPoints = u"Text Sizes In Points";
const char16_t* const kLineInPoints = u"Line Widths In Points";
const char16_t* const kDefaultLanguage = u"DefaultLanguage";
constexpr UINT kEnglishUk = 3560;

// A key is registered on its first use and set in either case. The type of the argument becomes
// the type of the setting, so callers must pass the same type that Read asks for.
template <typename Value>
void Store(VCAttributesMgr& settings, const char16_t* key, const Value& value)
{
    if (!settings.IsRegistered(CString(key)))
        settings.Register(CString(key), value);
    settings.Set(CString(key), value);
}

// Null settings and a failed look-up both give the fallback. The look-up writes to a local copy,
// so a failed one cannot alter the result.
template <typename Value>
Value Read(const VCAttributesMgr* settings, const char16_t* key, Value fallback)
{
    Value value = fallback;
    if (settings && settings->Get(CString(key), value))
        return value;
    return fallback;
}

} // namespace

void DornelDoc::SetUnits(int units, bool textInPoints, bool lineInPoints)
{
    const bool web = m_KeyValues.m_nDocMode == 1;
    const bool sameFlags = textInPoints == TextSizesInPoints() && lineInPoints == LineWidthsInPoints();
    // For a web document the units argument counts for nothing: if the flags are the same, the
    // call ends here even when the units differ. In other documents a change of units or of either
    // flag goes on to the writes.
    if (units == GetDefaultUnits() || web) {
        if (sameFlags)
            return;
    }
    // A web document keeps its units: only the flags are its to change.
    if (!web)
        Store(*m_pAttributes, kDefaultUnits, units);
    Store(*m_pAttributes, kTextInPoints, textInPoints);
    Store(*m_pAttributes, kLineInPoints, lineInPoints);
    // Sent once, after all values are stored, so views that read them back see the complete
    // change.
    UpdateAllViews(nullptr, kHintUnitsChanged, this);
}

// Reads the application's setting, not the document's. The setting holds a display name, which the
// language list turns into an id; without a list the id is unknown.
int DornelDoc::GetDefaultLanguageId() const
{
    const CString name = Read(GetAppAttributes(), kDefaultLanguage, LoadResString(kEnglishUk));
    return m_pLanguageList ? m_pLanguageList->GetIdByDisplayName(name) : LanguageList::kUnknown;
}

void DornelDoc::SetDefaultLanguage(int language)
{
    const LanguageList::Entry* entry = m_pLanguageList ? m_pLanguageList->FindById(language) : nullptr;
    Store(*m_pAttributes, kDefaultLanguage, entry ? entry->displayName : CString(u"Unknown"));
}

// Takes the language out of styles that set it explicitly to unknown, so they no longer state one.
// The default paragraph style keeps its value, and styles with a real language or none are
// skipped.
void DornelDoc::CleanTextStyleLanguages()
{
    Story::CStyleSheet* sheet = m_pStoryRoot ? m_pStoryRoot->GetStyleSheet() : nullptr;
    if (!sheet)
        return;
    const Story::CAttKey language(Story::GlyphInt::Language);
    // Each change replaces the sheet's styles: the cleaned copies are made
    // first and put back by name.
    std::vector<Story::CStyle> cleaned;
    for (const Story::CStyle* style : sheet->GetStyles()) {
        if (!style || style->GetName() == sheet->GetDefaultParaStyleName())
            continue;
        Story::CAttValue value;
        if (!style->GetGlyphAttsDelta().Get(language, value) || value.GetInt() != LanguageList::kUnknown)
            continue;
        Story::CGlyphAttsDelta glyphs(style->GetGlyphAttsDelta());
        glyphs.Remove(language);
        // The copy keeps the style's name, by which Modify finds the style to replace in the
        // second loop.
        cleaned.emplace_back(*style);
        cleaned.back().SetGlyphAttsDelta(&glyphs);
    }
    for (const Story::CStyle& style : cleaned)
        sheet->Modify(style.GetName(), style);
}

// The application name, the spell checker and the recommended styles' root are set for every
// document. The large block in between is only for new documents, templates, wizard-made sites and
// the file kind that keeps its summary; other opened documents skip it and keep their own settings
// and dates.
void DornelDoc::InitDocumentSettings(bool opened)
{
    VCFFSummaryInfo& summary = m_pSummary->GetSummaryInfo();
    summary.SetApplicationName(DocSummary::GetApplicationName());
    if (m_pStoryRoot)
        m_pStoryRoot->SetSpellChecker(m_spellChecker.get());

    const bool wizard = IDocumentHost::WizardMode();
    const bool fromTemplate = m_KeyValues.m_bIsTemplateDocument;
    // A site the wizard made (a design template's copy) that was never
    // saved outside the wizard: the program finishes it once it shows.
    const bool wizardMade = m_KeyValues.m_bIsWizardDocument && !m_KeyValues.m_bWizardSavedPrevious;
    SetMadeFromTemplate(wizardMade);
    if (!opened || fromTemplate || wizardMade || m_nFileKind == kFileKindKeepsSummary) {
        if (!wizard && m_pStoryRoot && m_pStoryRoot->GetStyleSheet())
            GetTextStyleDefaults().ApplyToDocument(*m_pStoryRoot->GetStyleSheet(), wizardMade);
        if (fromTemplate) {
            // Comes before the units and the language are set below, since those are written into
            // the document's settings.
            ResetAttributes();
            if (!m_pColourTable)
                m_pColourTable = std::make_unique<DocFillTableSolid>(this);
            m_pColourTable->FillFrom(GetAppFillTableSolid());
        }
        if (wizardMade) {
            const VCAttributesMgr* application = GetAppAttributes();
            // A setting the application lacks counts as false for both flags here, while
            // TextSizesInPoints and LineWidthsInPoints take a missing one as true. For a web
            // document SetUnits stores only the flags.
            SetUnits(Read(application, kDefaultUnits, 1), Read(application, kTextInPoints, false),
                     Read(application, kLineInPoints, false));
        }
        // Looks like a round trip but copies: the getter reads the application's language and the
        // setter writes the document's.
        SetDefaultLanguage(GetDefaultLanguageId());
        CleanTextStyleLanguages();
        if (m_nFileKind != kFileKindKeepsSummary) {
            // Taken once, so that creation and last save carry exactly the same time.
            const COleDateTime now = COleDateTime::GetCurrentTime();
            summary.SetRevisionNumber(0);
            summary.SetCreateTime(now);
            summary.SetLastSaveTime(now);
            summary.SetAuthor(DocSummary::GetAuthorName());
        }
        m_pSnapGrid = NewSnapGrid(GetAppAttributes());
    }
    if (m_pRecommendedStyles)
        m_pRecommendedStyles->SetRoot(m_pStoryRoot.get());
}

// Kept in the document and in the application's settings; the document's own settings are not
// written and no view is told.
void DornelDoc::SetSnappingDistance(int pixels)
{
    m_nSnappingDistance = pixels;
    if (VCAttributesMgr* application = GetAppAttributes())
        Store(*application, u"Snapping Distance", pixels);
}

void DornelDoc::SetNudgeDistance(int units)
{
    m_nNudgeDistance = units;
    if (VCAttributesMgr* application = GetAppAttributes())
        Store(*application, u"Nudge Distance", units);
}

bool DornelDoc::TextSizesInPoints() const
{
    return Read(m_pAttributes.get(), kTextInPoints, true);
}

bool DornelDoc::LineWidthsInPoints() const
{
    return Read(m_pAttributes.get(), kLineInPoints, true);
}

// The document's settings start as the application's, so both read the
// application's values unless the document was given its own.
int DornelDoc::GetEffectScreenDpi() const
{
    // Asks the document, then the application, then takes 96. A stored value of zero or less does
    // not fall back to the application: 0 in the document and 120 in the application give 96.
    const int dpi = Read(m_pAttributes.get(), u"Effect Screen DPI", Read(GetAppAttributes(), u"Effect Screen DPI", 96));
    return dpi > 0 ? dpi : 96;
}

int DornelDoc::GetEffectPrintDpi() const
{
    // The same chain as for the screen, ending at 150.
    const int dpi = Read(m_pAttributes.get(), u"Effect Print DPI", Read(GetAppAttributes(), u"Effect Print DPI", 150));
    return dpi > 0 ? dpi : 150;
}
