#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

#include "document/TypefaceVisitor.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/mfc/CString.h"

class IClassProperty;
class VCFontMap;
struct VCEnumeratedFont;

// One font being written to the "fonts" fork.
struct FontRecord
{
    int checksum = 0;
    // Released when the record becomes a duplicate.
    QByteArray data;
    LOGFONT logFont;
    CString fullName;
    // What SaveData answered when the record was written.
    CString dataRef;
    // An earlier record with the same bytes, or null.
    const FontRecord* duplicateOf = nullptr;
};

using FontRecords = std::vector<std::unique_ptr<FontRecord>>;

// The package fork "fonts": the font files of the typefaces the text uses,
// one "font" child each, so that a package shows the same on a machine
// without them.
class EmbeddedFonts
{
public:
    // Bit of the save mode that asks for fonts to be carried.
    static constexpr int kSaveModeFonts = 0x2;

    // Writes a child for each font of every used typeface that is not itself
    // embedded, when the save mode asks for fonts.
    static void Write(IClassProperty& fontsFork, const std::vector<TypefaceVisitor::UsedTypeface>& used,
                      int saveMode);
    // Appends a record for each font whose file can be read and whose
    // licence allows embedding; equal bytes make the later record a
    // duplicate of the first.
    static void CollectRecords(const std::vector<VCEnumeratedFont>& fonts, FontRecords& records);
    static void WriteRecords(IClassProperty& fontsFork, FontRecords& records);

    // Installs each carried font this machine lacks into the map; with an
    // extraction folder, also writes each font that permits it there (never
    // over an existing file). True when something was installed.
    static bool Read(IClassProperty& fontsFork, VCFontMap& map, const CString& extractionFolder);

    // The font's full name as one safe file name component: no separators,
    // control characters or NUL, no leading dots or runs of dots, at most
    // kMaxFileNameLength characters; "Font" when nothing is left.
    static CString SafeFileName(const CString& fullName);
    static constexpr int kMaxFileNameLength = 100;
    // Creates "<safe name>.ttf" in the folder, refusing an existing file or
    // link and any path that would leave the folder. True when written.
    static bool SaveExtractedFont(const CString& folder, const CString& fullName, const QByteArray& bytes);
};
