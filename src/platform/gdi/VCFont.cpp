#include "platform/gdi/VCFont.h"

#include <QString>

namespace {

struct SafeFace
{
    const char16_t* name;
    BYTE family;
};

// The faces that the usual browser platforms all install.
constexpr SafeFace kSafeFaces[] = {
    {u"Arial", FF_SWISS},           {u"Arial Black", FF_SWISS},     {u"Comic Sans MS", FF_SCRIPT},
    {u"Courier New", FF_MODERN},    {u"Georgia", FF_ROMAN},         {u"Impact", FF_SWISS},
    {u"Lucida Console", FF_MODERN}, {u"Lucida Sans Unicode", FF_SWISS}, {u"Palatino Linotype", FF_ROMAN},
    {u"Tahoma", FF_SWISS},          {u"Times New Roman", FF_ROMAN}, {u"Trebuchet MS", FF_SWISS},
    {u"Verdana", FF_SWISS}};

const SafeFace* FindSafeFace(const CString& face)
{
    const QString name = face.ToQString().trimmed();
    for (const SafeFace& safe : kSafeFaces)
        if (name.compare(QString::fromUtf16(safe.name), Qt::CaseInsensitive) == 0)
            return &safe;
    return nullptr;
}

} // namespace

int VCFont::WebExportStrategyOf(const CString& face, bool hasLatinLetters)
{
    if (!hasLatinLetters)
        return WebDrawAsPicture;
    return FindSafeFace(face) ? WebSafe : WebUnknown;
}

BYTE VCFont::FamilyOf(const CString& face, bool monospaced)
{
    if (const SafeFace* safe = FindSafeFace(face))
        return safe->family;
    if (monospaced)
        return FF_MODERN;
    const QString name = face.ToQString();
    const auto has = [&](const char* word) { return name.contains(QLatin1String(word), Qt::CaseInsensitive); };
    if (has("mono") || has("courier"))
        return FF_MODERN;
    if (has("sans"))
        return FF_SWISS;
    if (has("serif") || has("roman"))
        return FF_ROMAN;
    if (has("script"))
        return FF_SCRIPT;
    return FF_DONTCARE;
}
