#pragma once

#include "platform/mfc/CString.h"

class VCAttributesMgr;
namespace Story {
class CLogPos;
class CStory;
} // namespace Story

// Default text attributes of the kinds of text objects, kept in an
// attribute manager under a key ("DefaultArtisticTextTextAtts",
// "DefaultShapedFrameTextAtts", ...) as the settings' story key
// (IStoryDefaults, made by its class name "KeyStory").
class StoryDefaults
{
public:
    StoryDefaults() = delete;

    // The paragraph and glyph attributes at the position become the key's
    // deltas, less the hyperlink and with the spelling unchecked. Nothing
    // for a position in no paragraph, or where no story key can be made.
    static void StoreFromPosition(VCAttributesMgr& manager, const CString& key, const Story::CLogPos& position);
    // The key's deltas become the story's base deltas; false without the
    // key.
    static bool ApplyTo(const VCAttributesMgr& manager, const CString& key, Story::CStory& story);
};
