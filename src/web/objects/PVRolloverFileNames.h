#pragma once

#include <vector>

#include <QString>

// The files the table of a drawing-program rollover names: the value of
// each "src" and the file names passed to the program's bar function. The
// import takes them in and the export points them at the published copies,
// so both read them through this one scan.
namespace PVRolloverFileNames {

// One name as it stands in the code.
struct Reference
{
    int start = 0;
    int length = 0;
    QString name;
};

// Every reference in the order met: for each "src", the text between the
// next two double quotes; for each "Vorel_navBar" up to the next ")", every
// single-quoted text that holds a ".".
std::vector<Reference> Find(const QString& html);
// The names of the references, each once, in the order first met.
std::vector<QString> DistinctNames(const QString& html);
// A web address ("http:", "data:", "//host") names no file beside the export.
bool IsWebAddress(const QString& name);
// The file the name stands for in the folder, or empty when the name leaves
// the folder (an absolute path, a drive, "..") and must not be read.
QString ResolveInFolder(const QString& folder, const QString& name);
// The code with each reference whose name the lookup answers (non-empty)
// replaced by that answer.
template <typename Lookup> QString Rewrite(const QString& html, Lookup lookup);

} // namespace PVRolloverFileNames

template <typename Lookup> QString PVRolloverFileNames::Rewrite(const QString& html, Lookup lookup)
{
    QString out;
    int done = 0;
    for (const Reference& reference : Find(html)) {
        const QString address = lookup(reference.name);
        if (address.isEmpty())
            continue;
        out += html.mid(done, reference.start - done);
        out += address;
        done = reference.start + reference.length;
    }
    out += html.mid(done);
    return out;
}
