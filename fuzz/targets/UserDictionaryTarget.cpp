// The user dictionary: a file of the user's, read as UTF-8 lines. A
// refused file leaves nothing; an accepted one is opened by the spelling
// engine as a user lexicon, listed, checked against and written again,
// and must read back the same.

#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

#include "platform/proof/SSCE.h"
#include "platform/proof/UserLexiconFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    UserLexiconFile file;
    QString error;
    const bool accepted = file.Parse(bytes, &error);
    if (!accepted) {
        if (!file.GetEntries().empty() || error.isEmpty())
            std::abort();
    } else {
        UserLexiconFile again;
        if (!again.Parse(file.Write()) || again.GetEntries() != file.GetEntries())
            std::abort();
        for (const QString& entry : file.GetEntries())
            (void)UserLexiconFile::AcceptedWord(entry);
    }

    // The engine's road: the same bytes as the file a session opens.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("user dictionary.txt"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(bytes);
    }
    const short session = SSCE_OpenSession();
    const short lex = SSCE_OpenLex(session, QFile::encodeName(path).constData(), 0);
    if ((lex >= 0) != accepted)
        std::abort();
    if (lex >= 0) {
        long needed = 0;
        if (SSCE_GetLexInfo(session, lex, &needed, nullptr, nullptr) < 0 || needed < 1)
            std::abort();
        std::vector<char> listed(static_cast<size_t>(needed));
        if (SSCE_GetLex(session, lex, listed.data(), needed) < 0)
            std::abort();
        for (const QString& entry : file.GetEntries()) {
            const QString word = UserLexiconFile::AcceptedWord(entry);
            if (!word.isEmpty() && SSCE_CheckWord(session, word.toUtf8().constData(), nullptr, 0) != 0)
                std::abort();
        }
        if (SSCE_AddToLex(session, lex, "fuzzword", 'i', "") < 0)
            std::abort();
        QFile in(path);
        UserLexiconFile written;
        if (!in.open(QIODevice::ReadOnly) || !written.Parse(in.readAll()) ||
            written.GetEntries().size() < file.GetEntries().size())
            std::abort();
    }
    SSCE_CloseSession(session);
    return 0;
}
