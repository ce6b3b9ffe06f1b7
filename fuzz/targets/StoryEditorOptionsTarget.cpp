// The story editor's settings file: a settings package of the options
// object. What is read must save and read back equal.

#include "FuzzSupport.h"

#include <cstdlib>

#include "settings/SettingsArchive.h"
#include "text/ui/StoryViewCfgOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    StoryViewCfgOptions options;
    bool loaded = false;
    if (!Fuzz::Accepted([&] { loaded = SettingsArchive::LoadFromBytes(bytes, options); }))
        return 0;
    if (!loaded) {
        Fuzz::NoteRefusal("not a story editor options file");
        return 0;
    }
    const QByteArray package = SettingsArchive::SaveToBytes(options);
    StoryViewCfgOptions again;
    if (package.isEmpty() || !SettingsArchive::LoadFromBytes(package, again) || !(again == options))
        std::abort();
    return 0;
}
