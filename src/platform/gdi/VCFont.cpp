/*
 * Sorts font faces by how their text can go on a web page, and keeps a family's list of weight and
 * slant pairs. Adding a pair goes through the same search that answers whether it is there, which
 * is what keeps the list free of duplicates.
 */
#include "platform/gdi/VCFont.h"

#include <QString>

namespace {

// The faces that the usual browser platforms all install.
constexpr const char16_t* kSafeFaces[] = {u"Arial",
                                          u"Arial Black",
                                          u"Comic Sans MS",
                                          u"Courier New",
                                          u"Georgia",
                                          u"Impact",
                                          u"Lucida Console",
                                          u"Lucida Sans Unicode",
                                          u"Palatino Linotype",
                                          u"Tahoma",
                                          u"Times New Roman",
                                          u"Trebuchet MS",
                                          u"Verdana"};

} // namespace

int VCFont::WebExportStrategyOf(const CString& face, bool hasLatinLetters)
{
    // This test comes first, so a face without Latin letters is drawn as a picture even if its
    // name is in the list.
    if (!hasLatinLetters)
        return WebDrawAsPicture;
    // Whole names are compared, so " arial " matches "Arial" but "Arial Narrow" does not.
    const QString name = face.ToQString().trimmed();
    for (const char16_t* safe : kSafeFaces)
        if (name.compare(QString::fromUtf16(safe), Qt::CaseInsensitive) == 0)
            return WebSafe;
    return WebUnknown;
}

void VCFont::AddNativeWeight(int weight, bool italic)
{
    if (!IsNativeWeight(weight, italic))
        m_weights.push_back({weight, italic});
}

void VCFont::GetNativeWeight(int index, int& weight, bool& italic) const
{
    // at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and
    // throws too.
    const NativeWeight& native = m_weights.at(size_t(index));
    weight = native.weight;
    italic = native.italic;
}

bool VCFont::IsNativeWeight(int weight, bool italic) const
{
    for (const NativeWeight& native : m_weights)
        if (native.weight == weight && native.italic == italic)
            return true;
    return false;
}
