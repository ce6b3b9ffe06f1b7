// A compound file read into a fresh document, as opening one does; what
// opens is saved again and read back.

#include "FuzzSupport.h"

#include <QFile>

#include "document/DornelDoc.h"
#include "platform/common/files/VCFFStorage.h"

namespace {

// The loader reads a named file; one file per process, rewritten for each
// input.
const QString& InputPath()
{
    static const QString path = Fuzz::TempFilePath("compound.tzd");
    return path;
}

// A sound file whose "contents" stream the odd inputs replace, so that the
// fuzzer reaches the document archive without first having to make a
// compound file.
const QByteArray& SoundFile()
{
    static const QByteArray bytes = [] {
        DornelDoc document;
        document.ChangeDocModel(2, 0, nullptr, true, true);
        const QString path = Fuzz::TempFilePath("base.tzd");
        QByteArray file;
        if (document.SaveToNewCompoundFile(path)) {
            QFile read(path);
            if (read.open(QIODevice::ReadOnly))
                file = read.readAll();
        }
        return file;
    }();
    return bytes;
}

QByteArray WithContents(const QByteArray& contents)
{
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::FromBytes(SoundFile());
    if (!storage)
        return QByteArray();
    storage->SetStreamData(u"contents", contents);
    return storage->ToBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    const QByteArray file = (input.selector & 1) ? WithContents(input.bytes) : input.bytes;
    {
        QFile out(InputPath());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(file);
    }
    std::unique_ptr<DornelDoc> document = DornelDoc::LoadCompoundFile(InputPath());
    if (!document) {
        Fuzz::NoteRefusal("compound file refused");
        return 0;
    }
    // What opened saves, and what it saves opens again.
    const QString saved = Fuzz::TempFilePath("saved.tzd");
    if (!document->SaveToNewCompoundFile(saved)) {
        Fuzz::NoteRefusal("opened document does not save");
        return 0;
    }
    if (!DornelDoc::LoadCompoundFile(saved))
        Fuzz::NoteRefusal("saved document does not open");
    return 0;
}
