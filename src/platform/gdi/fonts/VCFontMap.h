#pragma once

#include <QByteArray>
#include <memory>
#include <vector>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/fonts/VCEmbeddedFont.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"

// One font of a substitution list: a logical font and a kind (0 chosen by
// the user, 1 the built-in default, 2 taken from an embedded font).
class VCMappedFont
{
public:
    enum Kind : int
    {
        KindUser = 0,
        KindDefault = 1,
        KindEmbedded = 2
    };

    VCMappedFont() = default;
    explicit VCMappedFont(const LOGFONT& font, int kind = KindUser) : m_font(font), m_nKind(kind) {}

    const LOGFONT& GetLogFont() const { return m_font; }
    const CString& GetFaceName() const { return m_font.lfFaceName; }
    int GetKind() const { return m_nKind; }
    // The face with its style: "Arial", "Arial Bold", "Arial Bold Italic".
    CString GetFullFace() const;

private:
    LOGFONT m_font;
    int m_nKind = KindUser;
};

// The substitutes of one font face, best first.
class VCMappedFonts
{
public:
    VCMappedFonts() = default;
    explicit VCMappedFonts(const VCMappedFont& font) : m_font(font) {}

    const VCMappedFont& GetFont() const { return m_font; }
    int GetCount() const { return int(m_substitutes.size()); }
    bool IsEmpty() const { return m_substitutes.empty(); }
    // Throws std::out_of_range for an index outside the list.
    const VCMappedFont& Get(int index) const;
    void Add(const VCMappedFont& font) { m_substitutes.push_back(font); }
    // Appends the free font that stands in for the face when the user chose
    // none (see VCFontMap::GetDefaultSubstitute).
    void AddDefault();
    void RemoveAll() { m_substitutes.clear(); }
    // The substitute of the same face, weight class (bold or not) and
    // slant; -1 for none.
    int Find(const LOGFONT& font) const;
    // Ignored for an index outside the list.
    void Delete(int index);
    // Moves the substitute by the distance, kept inside the list.
    void MoveBy(int index, int distance);

private:
    VCMappedFont m_font;
    std::vector<VCMappedFont> m_substitutes;
};

// A document's fonts: the substitutes chosen for faces this machine lacks,
// and the fonts the document carries with it. Font names from documents are
// names only: nothing here ever opens a file by a font's name.
//
// The program installs free fonts and draws every face it lacks with the
// face fontconfig matches for it, as the browser does: the metric-compatible
// Liberation faces for Times New Roman, Arial and Courier New, else the free
// face fontconfig prefers.
class VCFontMap : public Kernel::CRefCount
{
public:
    VCFontMap() = default;
    VCFontMap(const VCFontMap&) = default;
    VCFontMap& operator=(const VCFontMap&) = default;

    VCFontMap* Clone() const { return new VCFontMap(*this); }

    // Substitution entries, matched by face name without regard to case.
    int GetCount() const { return int(m_maps.size()); }
    // Throws std::out_of_range for an index outside the list.
    const VCMappedFonts& Get(int index) const;
    // The same entry to change; null for an index outside the map.
    VCMappedFonts* GetEntry(int index);
    // Null when the face has no entry.
    const VCMappedFonts* GetMap(const CString& faceName) const;
    // Adds the entry, or replaces the one of the same face.
    void SetMap(const VCMappedFonts& map);
    bool RemoveMap(const CString& faceName);

    // Whether a face of that name is installed on this machine (the program's
    // own fonts included).
    static bool IsInstalled(const CString& faceName);
    static bool IsInstalled(const LOGFONT& font) { return IsInstalled(font.lfFaceName); }
    // Installed, or one of the common faces the program always draws with
    // its own installed free face of the same family (Times New Roman, the
    // default text's face, among them), so not reported missing.
    static bool IsAvailable(const CString& faceName);
    // The installed face that draws the font: itself when installed, else
    // the first installed substitute of its entry, else the free font for its
    // family (GetDefaultSubstitute).
    CString GetClosestInstalled(const LOGFONT& font) const;
    // The installed face the program draws a missing face with: the one
    // fontconfig matches for it, else the DejaVu face of its look.
    static CString GetDefaultSubstitute(const CString& faceName);
    // A symbol face's character (Wingdings, Symbol; by its own code or in
    // the private area U+F020..U+F0FF where such text keeps it) as the
    // Unicode character that looks like it, for drawing with another face
    // when the symbol face is not installed. Any other character, or a
    // face that is installed or no symbol face, gives the character itself.
    static char32_t GetSymbolStandIn(const CString& faceName, char32_t c);

    // Fonts carried by the document, by face name.
    bool HasEmbedded() const { return !m_embedded.empty(); }
    bool IsEmbedded(const CString& faceName) const;
    int GetEmbeddedCount() const { return int(m_embedded.size()); }
    // Throws std::out_of_range for an index outside the list.
    const CString& GetEmbeddedFace(int index) const;
    // Empty when the face is not embedded.
    QByteArray GetEmbeddedData(const CString& faceName) const;
    // Adds the font's data, or replaces that of the same face. An empty face
    // name is refused (std::invalid_argument).
    void Embed(const CString& faceName, const QByteArray& data);
    // Adds the font under its logical font's face, or replaces that of the
    // same face; the map shares it, so an installed font stays installed
    // while a map holds it. A font without a face name is refused
    // (std::invalid_argument).
    void Embed(std::shared_ptr<VCEmbeddedFont> font);
    // Null when the face is not embedded as a font object.
    VCEmbeddedFont* GetEmbeddedFont(const CString& faceName) const;
    bool RemoveEmbeddedFont(const CString& faceName);
    void RemoveEmbeddedFonts() { m_embedded.clear(); }
    // Marks the embedded fonts whose faces are named as used and every
    // other one as unused, so that only what the text needs is kept.
    void MarkAsUsed(const std::vector<CString>& faceNames);
    // True for an embedded face until MarkAsUsed leaves it out.
    bool IsEmbeddedUsed(const CString& faceName) const;
    // After installing embedded fonts: an installed font that the font
    // database knows by another family than its face gets that family as
    // its face's substitute, so text asking for the face finds it.
    void UpdateInstallation();

private:
    struct Embedded
    {
        CString face;
        QByteArray data;
        std::shared_ptr<VCEmbeddedFont> font;
        bool used = true;
    };

    std::vector<VCMappedFonts> m_maps;
    std::vector<Embedded> m_embedded;
};
