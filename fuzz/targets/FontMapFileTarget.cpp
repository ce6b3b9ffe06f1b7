// A font map file as the font mapper imports it: a compressed archive or an
// older file. Whatever is accepted is exported again and imports back to the
// same faces and substitutes.

#include "FuzzSupport.h"

#include <QStringList>
#include <QTemporaryDir>

#include "platform/gdi/fonts/VCFontMap.h"
#include "settings/FontMapFile.h"

namespace {

const QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// Each face with its substitutes, embedded fonts left out (a file never
// carries them).
QStringList Faces(const VCFontMap& map)
{
    QStringList faces;
    for (int i = 0; i < map.GetCount(); ++i) {
        const VCMappedFonts& entry = map.Get(i);
        QString line = entry.GetFont().GetFullFace().ToQString();
        for (int j = 0; j < entry.GetCount(); ++j)
            if (entry.Get(j).GetKind() != VCMappedFont::KindEmbedded)
                line += QLatin1Char('|') + entry.Get(j).GetFullFace().ToQString();
        faces << line;
    }
    return faces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QString input = Folder().filePath(QStringLiteral("input.vfm"));
    if (!Fuzz::WriteInputFile(input, data, size))
        return 0;
    VCFontMap map;
    if (!LoadFontMapFile(CString(input), map))
        return 0;
    const CString output(Folder().filePath(QStringLiteral("output.vfm")));
    VCFontMap again;
    if (!SaveFontMapFile(output, map) || !LoadFontMapFile(output, again) || Faces(map) != Faces(again))
        std::abort();
    return 0;
}
