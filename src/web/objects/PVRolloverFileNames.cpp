/*
 * Scans exported rollover code for file names and decides which of them may be read from the
 * export's folder. Find collects references in two separate searches, sorts them by position and
 * drops overlapping ones; DistinctNames and the Rewrite template build on that list. IsWebAddress
 * and ResolveInFolder then judge a name by its text alone, without looking at the disk.
 */
#include "web/objects/PVRolloverFileNames.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace PVRolloverFileNames {

namespace {
const QString kSource = QStringLiteral("src");
const QString kBarFunction = QStringLiteral("Vorel_navBar");

// The single-quoted texts holding a "." between from and the next ")".
void FindBarNames(const QString& html, int from, std::vector<Reference>& found)
{
    int end = html.indexOf(u')', from);
    if (end < 0)
        end = int(html.size());
    int at = from;
    while (at < end) {
        const int open = html.indexOf(u'\'', at);
        if (open < 0 || open >= end)
            return;
        const int close = html.indexOf(u'\'', open + 1);
        if (close < 0 || close >= end)
            return;
        const QString text = html.mid(open + 1, close - open - 1);
        if (text.contains(u'.'))
            found.push_back({open + 1, close - open - 1, text});
        at = close + 1;
    }
}
} // namespace

std::vector<Reference> Find(const QString& html)
{
    std::vector<Reference> found;
    for (int at = html.indexOf(kSource); at >= 0;) {
        const int open = html.indexOf(u'"', at + int(kSource.size()));
        const int close = open < 0 ? -1 : html.indexOf(u'"', open + 1);
        if (close < 0)
            break;
        // Start and length cover the text between the quotes: src="a.gif" at 0 has its quotes at 4
        // and 10, giving start 5 and length 5.
        found.push_back({open + 1, close - open - 1, html.mid(open + 1, close - open - 1)});
        at = html.indexOf(kSource, close + 1);
    }
    for (int at = html.indexOf(kBarFunction); at >= 0; at = html.indexOf(kBarFunction, at + 1))
        FindBarNames(html, at + int(kBarFunction.size()), found);
    // The bar calls were appended after all the "src" values, and both the overlap test below and
    // Rewrite, which copies the code between references, need ascending starts.
    std::sort(found.begin(), found.end(), [](const Reference& a, const Reference& b) { return a.start < b.start; });
    // A bar call inside a "src" value is that value's text, not a name.
    std::vector<Reference> apart;
    for (const Reference& reference : found)
        if (apart.empty() || reference.start >= apart.back().start + apart.back().length)
            apart.push_back(reference);
    return apart;
}

std::vector<QString> DistinctNames(const QString& html)
{
    std::vector<QString> names;
    for (const Reference& reference : Find(html))
        if (std::find(names.begin(), names.end(), reference.name) == names.end())
            names.push_back(reference.name);
    return names;
}

bool IsWebAddress(const QString& name)
{
    // At least two characters must stand before the colon, so "C:" counts as a drive and is left
    // for ResolveInFolder, which refuses it.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return name.startsWith(QStringLiteral("//")) || scheme.match(name).hasMatch();
}

QString ResolveInFolder(const QString& folder, const QString& name)
{
    QString relative = name;
    relative.replace(u'\\', u'/');
    if (relative.isEmpty() || relative.startsWith(u'/') || (relative.size() > 1 && relative[1] == u':'))
        return {};
    if (relative.split(u'/').contains(QStringLiteral("..")))
        return {};
    return QDir::cleanPath(QDir(folder).filePath(relative));
}

} // namespace PVRolloverFileNames
