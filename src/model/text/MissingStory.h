#pragma once

#include "platform/kernel/CPtr.h"

namespace Story {
class CRoot;
class CStory;
} // namespace Story

// A layout read from a file whose story is missing gets a story that says
// so in red, appended to the root, so that the loss shows where the text
// stood instead of an empty frame.
Kernel::CPtr<Story::CStory> CreateMissingStory(Story::CRoot& root);
