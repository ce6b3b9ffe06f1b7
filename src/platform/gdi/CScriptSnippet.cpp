/*
 * Splits a template text into literals and placeholder parameters, and joins them again either as
 * the template or with the plain values. There is one more literal than there are parameters, so
 * the joining loops pair them by index and then add the last literal. Setting a value changes only
 * the parameter, so the literals stay as SetText left them.
 */
#include "platform/gdi/CScriptSnippet.h"

namespace VorelGDI {

namespace {

const QString kOpen = QStringLiteral("[{");
const QString kClose = QStringLiteral("}]");

// Splits "key|name|value|minimum|maximum"; false when the text is no
// placeholder.
bool ParseInner(const QString& inner, CScriptSnippet::Param& param)
{
    const int keyEnd = inner.indexOf(u'|');
    if (keyEnd <= 0)
        return false;
    const int nameEnd = inner.indexOf(u'|', keyEnd + 1);
    if (nameEnd < 0)
        return false;
    // The last two bars are sought from the end, so the value may hold bars itself: "k|n|a|b|1|9"
    // gives the value "a|b" with the bounds 1 and 9. The key must not be empty; the other parts
    // may be.
    const int lastBar = inner.lastIndexOf(u'|');
    if (lastBar <= nameEnd)
        return false;
    const int valueEnd = inner.lastIndexOf(u'|', lastBar - 1);
    if (valueEnd <= nameEnd)
        return false;
    param.key = inner.left(keyEnd);
    param.name = inner.mid(keyEnd + 1, nameEnd - keyEnd - 1);
    param.value = inner.mid(nameEnd + 1, valueEnd - nameEnd - 1);
    param.minimum = inner.mid(valueEnd + 1, lastBar - valueEnd - 1);
    param.maximum = inner.mid(lastBar + 1);
    return true;
}

} // namespace

void CScriptSnippet::SetText(const CString& text)
{
    // The list starts with one empty literal, which keeps back() valid for an empty text too.
    m_literals.assign(1, CString());
    m_params.clear();
    const QString& s = text.ToQString();
    QString literal;
    int position = 0;
    while (position < s.size()) {
        const int open = s.indexOf(kOpen, position);
        if (open < 0)
            break;
        literal += s.mid(position, open - position);
        const int close = s.indexOf(kClose, open + 2);
        Param param;
        // A "[{" inside is the start of the real placeholder: this one is
        // plain text.
        if (close >= 0 && s.mid(open + 2, close - open - 2).indexOf(kOpen) < 0 &&
            ParseInner(s.mid(open + 2, close - open - 2), param)) {
            // The literal gathered so far ends before this placeholder, and a new one is opened
            // for what follows.
            m_literals.back() = CString(literal);
            m_params.push_back(param);
            m_literals.emplace_back();
            literal.clear();
            position = close + 2;
        } else {
            // Only the two opening characters become text and the search goes on right behind
            // them. In "a[{b[{k|n|5||}]" the first opening fails, the literal grows to "a[{b", and
            // the second opening gives key k with value 5.
            literal += kOpen;
            position = open + 2;
        }
    }
    literal += s.mid(position);
    m_literals.back() = CString(literal);
}

CString CScriptSnippet::GetText() const
{
    QString text;
    for (std::size_t i = 0; i < m_params.size(); ++i) {
        text += m_literals[i].ToQString();
        // The bars are written even around empty parts, because ParseInner needs all four.
        text += kOpen + m_params[i].key.ToQString() + u'|' + m_params[i].name.ToQString() + u'|' +
                m_params[i].value.ToQString() + u'|' + m_params[i].minimum.ToQString() + u'|' +
                m_params[i].maximum.ToQString() + kClose;
    }
    text += m_literals.back().ToQString();
    return CString(text);
}

bool CScriptSnippet::HasKey(const CString& key) const
{
    for (const Param& param : m_params)
        if (param.key == key)
            return true;
    return false;
}

CString CScriptSnippet::GetValue(const CString& key) const
{
    for (const Param& param : m_params)
        if (param.key == key)
            return param.value;
    return CString();
}

bool CScriptSnippet::SetValue(const CString& key, const CString& value)
{
    if (value.ToQString().contains(kClose) || value.ToQString().contains(kOpen))
        return false;
    bool found = false;
    // The loop does not stop at the first match, as several placeholders can share a key.
    for (Param& param : m_params)
        if (param.key == key) {
            param.value = value;
            found = true;
        }
    return found;
}

bool CScriptSnippet::SetParamValue(std::size_t index, const CString& value)
{
    if (index >= m_params.size() || value.ToQString().contains(kClose) || value.ToQString().contains(kOpen))
        return false;
    m_params[index].value = value;
    return true;
}

CString CScriptSnippet::Expand() const
{
    QString text;
    for (std::size_t i = 0; i < m_params.size(); ++i)
        text += m_literals[i].ToQString() + m_params[i].value.ToQString();
    text += m_literals.back().ToQString();
    return CString(text);
}

} // namespace VorelGDI
