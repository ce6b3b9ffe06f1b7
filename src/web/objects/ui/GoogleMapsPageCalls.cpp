/*
 * Turns a function name and string arguments into a script, runs it in the hosted browser and
 * judges the answer. BuildCallScript checks name and argument count against the table below and
 * yields an empty script for anything else, which Call takes as failure without asking the
 * browser. Call unwraps the reply object, and CallNumber adds the numeric conversion by ToNumber.
 * Probe uses the same table but compares the name alone.
 */
#include "web/objects/ui/GoogleMapsPageCalls.h"

#include <QVariantMap>

#include <cmath>

#include "platform/browser/CWebBrowser.h"
#include "web/export/HtmlEscape.h"

namespace {

struct DeclaredCall
{
    const char* name;
    int arguments;
};
constexpr DeclaredCall kDeclaredCalls[] = {
    {"AddMarker", 4},
    {"UpdateMarker", 4},
    {"MoveToMarker", 1},
    {"RemoveMarker", 1},
    {"FindLocation", 1},
    {"GetMapLatitude", 0},
    {"GetMapLongitude", 0},
    {"GetMapType", 0},
    {"GetMapZoom", 0},
    {"GetCursorLatitudeFromScreen", 2},
    {"GetCursorLongitudeFromScreen", 2},
};

constexpr UINT kUtf8 = 65001;

bool IsDeclaredName(const QString& name)
{
    for (const DeclaredCall& call : kDeclaredCalls)
        if (name == QLatin1String(call.name))
            return true;
    return false;
}

} // namespace

bool GoogleMapsPageCalls::IsDeclared(const QString& name, int argumentCount)
{
    for (const DeclaredCall& call : kDeclaredCalls)
        if (name == QLatin1String(call.name))
            return argumentCount == call.arguments;
    return false;
}

QString GoogleMapsPageCalls::BuildCallScript(const QString& name, const QStringList& arguments)
{
    // RemoveMarker with two arguments is turned down here, since its table entry says 1.
    if (!IsDeclared(name, static_cast<int>(arguments.size())))
        return {};
    // These go in below through the two-string form of arg, which fills both placeholders in one
    // pass, so a "%1" inside a marker's text is not taken for one.
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << QStringLiteral("'%1'").arg(
                      EscapeForContext(CString(argument), EscapeContext::ScriptString, kUtf8).ToQString());
    // The page's own function, looked up by its declared name only.
    return QStringLiteral("(function () { var f = window['%1']; if (typeof f !== 'function') return { missing: true };"
                          " var v = f(%2); return { value: v === undefined ? null : v }; })()")
        .arg(name, quoted.join(QStringLiteral(", ")));
}

bool GoogleMapsPageCalls::ToNumber(const QVariant& value, double& number)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Double:
    case QMetaType::Float:
        number = value.toDouble();
        return std::isfinite(number);
    case QMetaType::QString: {
        bool ok = false;
        // QString reads numbers the same whatever the user's locale.
        number = value.toString().trimmed().toDouble(&ok);
        // The text "nan" or "inf" parses with ok set, so it is the finite check that turns it
        // down.
        return ok && std::isfinite(number);
    }
    default:
        return false;
    }
}

bool GoogleMapsPageCalls::Probe(const QString& name)
{
    // The name enters the script unescaped, so it has to be one from the table.
    if (!m_pBrowser || !IsDeclaredName(name))
        return false;
    QVariant answer;
    const QString script = QStringLiteral("typeof window['%1'] === 'function'").arg(name);
    return m_pBrowser->RunScriptAndWait(script, answer, kCallMilliseconds) && answer.toBool();
}

bool GoogleMapsPageCalls::Call(const QString& name, const QStringList& arguments, QVariant* result)
{
    const QString script = BuildCallScript(name, arguments);
    QVariant answer;
    if (!m_pBrowser || script.isEmpty() || !m_pBrowser->RunScriptAndWait(script, answer, kCallMilliseconds))
        return false;
    const QVariantMap reply = answer.toMap();
    // An answer that is no object converts to an empty map. A function that returns nothing still
    // sends the key "value" with null, and so counts as a success.
    if (reply.isEmpty() || reply.contains(QStringLiteral("missing")))
        return false;
    const QVariant value = reply.value(QStringLiteral("value"));
    // Stored before the verdict, so the caller gets the value even when it is false and Call
    // fails.
    if (result)
        *result = value;
    // The marker and search functions answer whether they succeeded.
    return !(value.typeId() == QMetaType::Bool && !value.toBool());
}

bool GoogleMapsPageCalls::CallNumber(const QString& name, const QStringList& arguments, double& number)
{
    QVariant value;
    return Call(name, arguments, &value) && ToNumber(value, number);
}
