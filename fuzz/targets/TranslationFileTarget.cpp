// A translation folder's Translation.tsv, read by an import start; the texts
// the program shows then pass the translation hook, and an export start
// writes them again.

#include <QDir>
#include <QTemporaryDir>

#include "FuzzSupport.h"

#include "platform/common/strings/VCTranslate.h"
#include "platform/common/strings/VCTranslateFolders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    static QTemporaryDir folders;
    const QString from = folders.path() + QLatin1String("/import");
    const QString to = folders.path() + QLatin1String("/export");
    QDir().mkpath(from);
    QDir().mkpath(to);
    if (!Fuzz::WriteInputFile(from + QLatin1Char('/') + QString::fromUtf16(VCTranslateFolders::kFileName), data, size))
        return 0;
    VCTranslateFolders::InitTranslationExport(CString(to));
    VCTranslateFolders::InitTranslation(CString(from));
    const char16_t* texts[] = {u"Layer 1", u"Home", u"a\tb\\c", u""};
    for (int type : {5, 8, 9, 16})
        for (const char16_t* text : texts) {
            CString shown(text);
            VCTranslate::Translate(shown, type);
        }
    VCTranslateFolders::ExportTranslation(CString(to));
    VCTranslateFolders::Reset();
    return 0;
}
