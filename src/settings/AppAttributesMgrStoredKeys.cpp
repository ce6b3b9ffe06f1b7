// The font-map and text-attribute keys of attribute managers.
#include "model/text/StoryDefaults.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "settings/AppAttributesMgr.h"
#include "settings/KeyFontMap.h"
#include "settings/KeyStory.h"

namespace {
const char16_t kDefaultFontMap[] = u"DefaultFontMap";

// Whether a default may name the style: without a sheet nothing is checked.
bool NamesStyle(const Story::CStyleSheet* styleSheet, const CString& name, bool paragraph)
{
    // An empty name is refused before the sheet is looked at, so it never becomes a style delta,
    // not even when there is no sheet.
    if (name.IsEmpty())
        return false;
    if (!styleSheet)
        return true;
    const Story::CStyle* style = styleSheet->Get(name);
    // A style of the other kind counts as absent: a character style found under the name given as
    // paraStyle yields false.
    return style && style->IsPara() == paragraph;
}
} // namespace

// The source's own font map wins. The given default is stored when source is null or when
// GetDefaultFontMap finds no such key in it.
void AppAttributesMgr::AddFontMapDefault(VCAttributesMgr& target, const VCAttributesMgr* source,
                                         const VCFontMap& defaultMap)
{
    const Kernel::CPtr<VCFontMap> sourceMap = source ? GetDefaultFontMap(*source) : Kernel::CPtr<VCFontMap>();
    SetDefaultFontMap(target, sourceMap ? *sourceMap : defaultMap);
}

// The source's entry is taken as a whole. Once the key exists there, the two style names are
// ignored, even if one of its deltas is null.
void AppAttributesMgr::AddStoryDefault(VCAttributesMgr& target, const VCAttributesMgr* source,
                                       const Story::CStyleSheet* styleSheet, const CString& key,
                                       const CString& paraStyle, const CString& glyphStyle)
{
    Kernel::CPtr<Story::CParaAttsDelta> paraDelta;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyphDelta;
    if (source && GetStoryDefaults(*source, key, paraDelta, glyphDelta)) {
        SetStoryDefaults(target, key, paraDelta.get(), glyphDelta.get());
        return;
    }
    // Both deltas are still null here, because GetStoryDefaults leaves them alone when it returns
    // false. A name that NamesStyle refuses therefore stays a null delta.
    if (NamesStyle(styleSheet, paraStyle, true))
        paraDelta = Story::Delta(Story::ParaString::StyleName, paraStyle);
    if (NamesStyle(styleSheet, glyphStyle, false))
        glyphDelta = Story::Delta(Story::GlyphString::CharStyleName, glyphStyle);
    // Runs even when neither name was accepted; the key is then set with two null deltas.
    SetStoryDefaults(target, key, paraDelta.get(), glyphDelta.get());
}

void AppAttributesMgr::SetStoryDefaultsFromPosition(VCAttributesMgr& manager, const CString& key,
                                                    const Story::CLogPos& position)
{
    StoryDefaults::StoreFromPosition(manager, key, position);
}

bool AppAttributesMgr::SaveDocumentDefaults(VCAttributesMgr& documentManager, const Story::CStyleSheet* styleSheet)
{
    AppAttributesMgr* application = GetAppAttributes();
    // The application's manager is changed in memory first and saved afterwards, so the returned
    // value speaks for the save alone.
    AddObjectDefaults(*application, &documentManager, styleSheet);
    return application->Save();
}

// An empty pointer means that the manager has no such key. AddFontMapDefault relies on this to
// choose its fallback map.
Kernel::CPtr<VCFontMap> AppAttributesMgr::GetDefaultFontMap(const VCAttributesMgr& manager)
{
    const KeyFontMap* key = nullptr;
    if (!manager.GetConst(kDefaultFontMap, key))
        return {};
    return Kernel::CPtr<VCFontMap>(key->GetFontMap());
}

void AppAttributesMgr::SetDefaultFontMap(VCAttributesMgr& manager, const VCFontMap& map)
{
    KeyFontMap key;
    key.SetFontMap(map);
    // The key is a local object, so the manager must have taken what it needs by the time Set
    // returns. The same holds in SetStoryDefaults.
    manager.Set(kDefaultFontMap, &key);
}

bool AppAttributesMgr::GetStoryDefaults(const VCAttributesMgr& manager, const CString& key,
                                        Kernel::CPtr<Story::CParaAttsDelta>& paraDelta,
                                        Kernel::CPtr<Story::CGlyphAttsDelta>& glyphDelta)
{
    const KeyStory* story = nullptr;
    if (!manager.GetConst(key, story))
        return false;
    // Copies, so that a caller's change never reaches the stored key.
    paraDelta = story->GetParaDelta() ? new Story::CParaAttsDelta(*story->GetParaDelta()) : nullptr;
    // A part that the key lacks comes back as null and replaces what the caller's pointer held, so
    // a true result can still come with null deltas.
    glyphDelta = story->GetGlyphDelta() ? new Story::CGlyphAttsDelta(*story->GetGlyphDelta()) : nullptr;
    return true;
}

void AppAttributesMgr::SetStoryDefaults(VCAttributesMgr& manager, const CString& key,
                                        const Story::CParaAttsDelta* paraDelta,
                                        const Story::CGlyphAttsDelta* glyphDelta)
{
    KeyStory story;
    story.SetParaDelta(paraDelta);
    story.SetGlyphDelta(glyphDelta);
    manager.Set(key, &story);
}
