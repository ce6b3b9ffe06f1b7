/*
 * Carries font files inside a package and brings them back. On saving, the fonts of the used
 * typefaces are read into FontRecords, and each record becomes a child of the fork, with equal
 * files stored once and shared through dataRef. On loading, each child is turned back into a
 * VCEmbeddedFont, which is installed and handed to the font map if the machine lacks it, and may
 * also be written to a folder as a .ttf file.
 */
#include "document/EmbeddedFonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/gdi/fonts/VCEmbeddedFont.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/fonts/VCLogFont.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"

namespace {

const char16_t* const kFontChild = u"font";
const char16_t* const kLogFontKey = u"logfont";
const char16_t* const kFullNameKey = u"FullName";
const char16_t* const kProtectedKey = u"Protected";
const char16_t* const kDataKey = u"data";

// Closes a descriptor when it goes.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now; false when the close reports a failed write.
    bool Close()
    {
        // The member is cleared before the close so that the destructor does not close the same
        // number again, which by then could belong to another open file.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const QByteArray& bytes)
{
    // DontCloseHandle leaves the descriptor to its FileDescriptor owner. The flush empties QFile's
    // buffer here, so a failed write is returned to the caller and not lost when the QFile goes.
    QFile file;
    return file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) && file.write(bytes) == bytes.size() &&
           file.flush();
}

} // namespace

void EmbeddedFonts::Write(IClassProperty& fontsFork, const std::vector<TypefaceVisitor::UsedTypeface>& used,
                          int saveMode)
{
    if ((saveMode & kSaveModeFonts) == 0)
        return;
    FontRecords records;
    for (const TypefaceVisitor::UsedTypeface& typeface : used)
        if (!typeface.embedded)
            CollectRecords(VCFontEnumerator::EnumerateFamily(typeface.name), records);
    WriteRecords(fontsFork, records);
}

// Fonts that are unreadable, unparsable or restricted are skipped without notice, so records can
// end up shorter than fonts. The list may already hold records from other typefaces, and
// duplicates are looked for among those too.
void EmbeddedFonts::CollectRecords(const std::vector<VCEnumeratedFont>& fonts, FontRecords& records)
{
    for (const VCEnumeratedFont& font : fonts) {
        QByteArray bytes = VCFontEnumerator::ReadFontFile(font.filePath);
        VCEmbeddedFont licence;
        if (bytes.isEmpty() || !licence.Load(bytes) || licence.IsRestricted())
            continue;
        auto record = std::make_unique<FontRecord>();
        record->checksum = VCEmbeddedFont::Checksum(bytes);
        record->data = std::move(bytes);
        record->logFont = font.logFont;
        record->fullName = font.fullName;
        // Only records that still hold their bytes are compared, with the checksum as a cheap test
        // before the full comparison. For three equal files A, B and C, both B and C therefore
        // point to A, never C to B. The pointer stays valid as the vector grows because each
        // record is allocated separately.
        for (const std::unique_ptr<FontRecord>& earlier : records)
            if (!earlier->duplicateOf && earlier->checksum == record->checksum && earlier->data == record->data) {
                record->duplicateOf = earlier.get();
                record->data = QByteArray();
                break;
            }
        records.push_back(std::move(record));
    }
}

// Relies on the order CollectRecords gives: an original stands before its duplicates, so its
// dataRef is already filled in when a duplicate copies it. Reordering the records would write
// empty references.
void EmbeddedFonts::WriteRecords(IClassProperty& fontsFork, FontRecords& records)
{
    using namespace Kernel::Props;
    for (const std::unique_ptr<FontRecord>& record : records) {
        IClassProperty* child = fontsFork.AddChild(kFontChild);
        VCLogFont logFont(record->logFont);
        WriteObject(child, kLogFontKey, &logFont);
        WriteString(child, kFullNameKey, record->fullName);
        // Fonts this program carries are never protected, so "Protected"
        // (written only when true) stays absent.
        if (record->duplicateOf) {
            record->dataRef = record->duplicateOf->dataRef;
            WriteString(child, kDataKey, record->dataRef);
        } else {
            record->dataRef = VCEmbeddedFont::SaveData(child, kDataKey, record->data, false);
        }
    }
}

bool EmbeddedFonts::Read(IClassProperty& fontsFork, VCFontMap& map, const CString& extractionFolder)
{
    using namespace Kernel::Props;
    const bool extract = !extractionFolder.IsEmpty();
    bool installedAny = false;
    QVector<IClassProperty*> children;
    fontsFork.GetChildren(kFontChild, children);
    for (IClassProperty* child : children) {
        CString fullName;
        bool isProtected = false;
        ReadString(child, kFullNameKey, fullName);
        ReadBool(child, kProtectedKey, isProtected, false);
        bool found = false;
        const std::unique_ptr<VCLogFont> logFont = ReadOwnedObject<VCLogFont>(child, kLogFontKey, found);
        if (!logFont)
            continue;
        const bool installed = VCFontMap::IsInstalled(logFont->Get());
        // An installed font is of use only for extraction; without a folder its data is not even
        // loaded.
        if (installed && !extract)
            continue;
        const QByteArray bytes = VCEmbeddedFont::LoadData(child, kDataKey);
        auto font = std::make_shared<VCEmbeddedFont>();
        if (bytes.isEmpty() || !font->Load(bytes))
            continue;
        font->SetLogFont(logFont->Get());
        // A font that fails to install is not put in the map, but it can still be extracted below.
        if (!installed && font->Install()) {
            map.Embed(font);
            installedAny = true;
        }
        // The file's own licence must allow it too: a package must not be
        // able to drop a restricted font (or anything else) as a file.
        if (extract && !isProtected && font->PermitsExtraction())
            SaveExtractedFont(extractionFolder, fullName, bytes);
    }
    return installedAny;
}

// For example, "../a:b" first becomes "._a_b": the second dot is dropped, and the slash and colon
// turn into underscores. Trimming the leading dot then gives "_a_b".
CString EmbeddedFonts::SafeFileName(const CString& fullName)
{
    QString name;
    for (const QChar c : fullName.ToQString()) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            continue;
        // Separators and the characters no Windows file name may hold.
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            name += QLatin1Char('_');
        else if (c == QLatin1Char('.') && name.endsWith(QLatin1Char('.')))
            continue;
        else
            name += c;
    }
    auto trimEnds = [&] {
        while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front().isSpace()))
            name.remove(0, 1);
        while (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back().isSpace()))
            name.chop(1);
    };
    trimEnds();
    if (name.size() > kMaxFileNameLength) {
        name.truncate(kMaxFileNameLength);
        // Never leave half of a surrogate pair.
        if (name.back().isHighSurrogate())
            name.chop(1);
        // The cut can leave a space or dot at the new end, so the ends are trimmed once more.
        trimEnds();
    }
    return name.isEmpty() ? CString(u"Font") : CString(name);
}

bool EmbeddedFonts::SaveExtractedFont(const CString& folder, const CString& fullName, const QByteArray& bytes)
{
    const QString fileName = SafeFileName(fullName).ToQString() + QStringLiteral(".ttf");
    const QString root = QDir::cleanPath(QFileInfo(folder.ToQString()).absoluteFilePath());
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + fileName);
    // The cleaned target must lie directly in root, so a name that climbed out of the folder or
    // into a subfolder is refused before anything is opened.
    if (QFileInfo(target).absolutePath() != root || fileName.contains(QLatin1Char('/')))
        return false;
    // The folder is opened once, and the file is created and removed relative to this descriptor,
    // so both steps act on the same directory even if its path is renamed meanwhile.
    FileDescriptor directory(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0)
        return false;
    // O_EXCL with O_NOFOLLOW: an existing file or link of that name is never
    // written through, so nothing is overwritten.
    const QByteArray encoded = QFile::encodeName(fileName);
    FileDescriptor file(
        ::openat(directory.Get(), encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.Get() < 0)
        return false;
    // A failed write or close removes the file this call created, so no truncated font is left
    // behind.
    if (!WriteAll(file.Get(), bytes) || !file.Close()) {
        ::unlinkat(directory.Get(), encoded.constData(), 0);
        return false;
    }
    return true;
}
