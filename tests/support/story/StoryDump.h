#pragma once

#include <string>

namespace Story {
class CAttsValues;
class CRoot;
class CStory;
class CStyleSheet;
} // namespace Story

// A canonical text form of text engine state, for tests that prove edits
// undo and redo exactly: equal dumps mean equal stories, paragraph and run
// attributes (every value), glyph kinds and text, styles and note settings.
// Runs are maximal stretches of one attribute set, so the dump does not
// depend on how sets happen to be shared.
namespace StoryDump {

std::string Values(const Story::CAttsValues& values);
std::string Story(const Story::CStory& story);
std::string StyleSheet(const Story::CStyleSheet& sheet);
// The sheet, then every story in order.
std::string Root(const Story::CRoot& root);

} // namespace StoryDump
