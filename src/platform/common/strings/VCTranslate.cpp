/*
 * Keeps one translator for the whole process behind g_mutex, which is held only to read or replace
 * the pointer.
 */
#include "platform/common/strings/VCTranslate.h"

#include <memory>
#include <mutex>

namespace {

std::mutex g_mutex;
std::shared_ptr<const VCTranslate::Translator> g_translator;

} // namespace

void VCTranslate::Translate(CString& text, int type)
{
    std::shared_ptr<const Translator> translator;
    {
        std::lock_guard lock(g_mutex);
        translator = g_translator;
    }
    // Called outside the lock: the copied pointer keeps the translator alive through a
    // replacement, and the translator can take locks of its own.
    if (translator)
        text = (*translator)(text, type);
}

bool VCTranslate::HasTranslator()
{
    std::lock_guard lock(g_mutex);
    return g_translator != nullptr;
}

void VCTranslate::SetTranslator(Translator translator)
{
    auto installed = translator ? std::make_shared<const Translator>(std::move(translator)) : nullptr;
    std::lock_guard lock(g_mutex);
    g_translator = std::move(installed);
}
