// A language's title-case exception file, named in the registry and read
// when text of that language is put in title case.

#include <QTemporaryDir>

#include <algorithm>

#include "FuzzSupport.h"

#include "commands/text/CmdChangeCaseDn.h"
#include "platform/common/VCAssertFailed.h"

namespace {

QString ExceptionFile()
{
    static QTemporaryDir folder;
    static const QString file = [] {
        // The refusal of a file that is not Unicode is reported; here it is
        // expected.
        VCSetAssertReporter([](const char*, const char*, const char*, int) {});
        return folder.filePath(QStringLiteral("exceptions.txt"));
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    if (!Fuzz::WriteInputFile(ExceptionFile(), data, size))
        return 0;
    std::vector<CString> words;
    const bool read = CmdChangeCaseDn::ReadExceptionFile(CString(ExceptionFile()), words);
    if (!read && !words.empty())
        __builtin_trap();
    if (!std::is_sorted(words.begin(), words.end()))
        __builtin_trap();
    // Lower-casing may lengthen a piece (a dotted capital I gains a mark),
    // never beyond three units a character.
    for (const CString& word : words) {
        const QString& text = word.ToQString();
        if (text.isEmpty() || text.size() > 3 * CmdChangeCaseDn::kMaxWordLength || text != text.toLower())
            __builtin_trap();
    }
    return 0;
}
