#pragma once

#include <QPixmap>

#include <memory>
#include <utility>
#include <vector>

#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCFontListener.h"
#include "platform/mfc/CString.h"
#include "platform/ui/grids/VUIListBox.h"
#include "platform/ui/grids/VUIListBoxCell.h"
#include "platform/ui/VUISpotlightListener.h"

class FontMetaFunctor;
class VCFontCollection;

class FontListBox;

// A font row: the face name drawn in the face itself.
class FontListFontCell : public VUIListBoxCell
{
public:
    explicit FontListFontCell(const VCFont& font) : m_font(font) {}
    void Draw(const PaintInfo& info) override;
    int GetHeight() const override;
    const CString& GetName() const { return m_font.GetFaceName(); }
    const VCFont& GetFont() const { return m_font; }

private:
    VCFont m_font;
};

// A section's title row; a click on one with a key collapses or expands
// the section.
class FontListHeaderCell : public VUIListBoxCell
{
public:
    FontListHeaderCell(const CString& title, const CString& key) : m_strTitle(title), m_strKey(key) {}
    void Draw(const PaintInfo& info) override;
    int GetHeight() const override;
    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetKey() const { return m_strKey; }

private:
    CString m_strTitle;
    CString m_strKey;
};

// The sectioned list of fonts (favourites, recently used, web-safe, all),
// filtered by the text of a search box: the text is split at commas into
// groups and at spaces into terms; ":name" is a named test, "^text" a
// name that starts with the text, anything else a name that contains it.
// A font is listed when it passes every test of one group. The sections'
// states live in the settings "FontList Favourites", "FontList MRU",
// "FontList Websafe" and "FontList All": 0 hidden, 1 shown, 2 collapsed.
class FontListBox : public VUIListBox, public VCFontListener, public VUISpotlightListener
{
    Q_OBJECT

public:
    static constexpr char16_t kPrefix = u':';
    // The images of the type strip by kind of font.
    enum TypeImage : int
    {
        TypeOther = 0,
        TypeTrueType = 1,
        TypeDevice = 3,
        TypeOpenType = 4,
    };
    static constexpr int kTypeImageWidth = 14;
    static constexpr int kExpandedIcon = 7;
    static constexpr int kCollapsedIcon = 8;
    static constexpr UINT kFavouritesName = 3989;

    explicit FontListBox(QWidget* parent = nullptr);
    ~FontListBox() override;

    bool Create(DWORD style, const QRect& rect, QWidget* parent, UINT id);

    int GetFontRowHeight() const { return m_nFontRowHeight; }
    void SetFontRowHeight(int height) { m_nFontRowHeight = height; }
    int GetHeaderRowHeight() const { return m_nHeaderRowHeight; }
    void SetHeaderRowHeight(int height) { m_nHeaderRowHeight = height; }
    // The pictures of the font kinds, and the strip of the sections' arrows.
    void SetTypeImages(const QPixmap& strip) { m_typeImages = strip; }
    void SetSectionIcons(const QPixmap& strip) { m_sectionIcons = strip; }
    const QPixmap& GetSectionIcons() const { return m_sectionIcons; }

    // Replaces the test of that name (compared exactly), else appends it;
    // the list does not own it.
    void RegisterTest(const CString& name, FontMetaFunctor* test);
    const CString& GetQuery() const { return m_strQuery; }
    // Stores, parses and refills.
    void SetQuery(const CString& query);
    void Populate();
    // Refills and answers whether the query names the test (a text starting
    // with the prefix) or holds the text; false without refilling
    // otherwise.
    bool RefreshIfQueried(const CString& text);

    // The fonts of a list the query keeps, in the list's order.
    std::vector<VCFont> SelectFonts(const std::vector<VCFont>& fonts) const;
    // The list order: names starting with '@' after all others, otherwise
    // by name, case-sensitively; equal names keep their order.
    static void SortFonts(std::vector<VCFont>& fonts);

    // The installed font of that name; null when none.
    static const VCFont* FindInstalledFont(const CString& face);
    // The font cell at the row; null for a header or no row.
    FontListFontCell* GetFontCell(int index) const;
    FontListHeaderCell* GetHeaderCell(int index) const;

    int SendNotify(int code, int index) override;

    // VCFontListener
    void OnFontsUpdated() override;
    void OnMRUUpdated() override;
    void OnWebsafeUpdated() override;
    void OnFavouritesUpdated() override;
    // VUISpotlightListener
    void OnSpotlightChanged(VUISpotlightBox* box) override;

    // The section's setting; the default when it was never set.
    static int GetSectionState(const CString& key, int def);

private:
    friend class FontListFontCell;
    void Parse();
    void AddSection(const std::vector<VCFont>& fonts, UINT title, const char16_t* key, int def, bool headerAlways);
    void DrawTypeImage(QPainter& painter, const VCFont& font, const QRect& row) const;

    int m_nFontRowHeight = 26;
    int m_nHeaderRowHeight = 20;
    CString m_strQuery;
    QPixmap m_typeImages;
    std::vector<std::pair<CString, FontMetaFunctor*>> m_tests;
    std::vector<std::vector<FontMetaFunctor*>> m_groups;
    std::vector<std::unique_ptr<FontMetaFunctor>> m_parsed;
    QPixmap m_sectionIcons;
};

// Copies the installed font named as the given one into out; false when
// none is installed.
bool GetInstalledFont(const VCFont& font, VCFont& out);
