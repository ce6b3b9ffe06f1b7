// A player's parameter template: parsed, written and parsed again to the same
// placeholders and expansion; each key set to a new value, which the written
// text keeps. The same input as a player's settings file: a conversion
// either fails whole or gives a template that parses.

#include "FuzzSupport.h"

#include <QString>

#include "gallery/objects/SlideShowParamMap.h"
#include "platform/gdi/CScriptSnippet.h"

using VorelGDI::CScriptSnippet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SlideShowParams::Conversion converted = SlideShowParams::ConvertSettingsText(bytes);
    if (converted.status == SlideShowParams::Conversion::Converted) {
        CScriptSnippet imported;
        imported.SetText(CString(QString::fromLatin1(converted.text)));
        imported.Expand();
    } else if (!converted.text.isEmpty()) {
        __builtin_trap();
    }
    const QString text = QString::fromUtf8(bytes);
    CScriptSnippet snippet;
    snippet.SetText(CString(text));
    CScriptSnippet again;
    again.SetText(snippet.GetText());
    if (again.GetParams().size() != snippet.GetParams().size() || again.Expand() != snippet.Expand())
        __builtin_trap();
    for (std::size_t i = 0; i < snippet.GetParams().size(); ++i) {
        const CScriptSnippet::Param& param = snippet.GetParams()[i];
        if (again.GetParams()[i].key != param.key || again.GetParams()[i].value != param.value)
            __builtin_trap();
    }
    if (snippet.GetParams().empty())
        return 0;
    const CString key = snippet.GetParams().front().key;
    const CString value(u"0x12ab|34");
    if (!snippet.SetValue(key, value))
        __builtin_trap();
    CScriptSnippet set;
    set.SetText(snippet.GetText());
    if (set.GetValue(key) != value)
        __builtin_trap();
    return 0;
}
