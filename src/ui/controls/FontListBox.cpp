/*
 * Fills and paints a font list in up to four titled sections, filtered by a search query. SetQuery
 * turns the text into groups of tests, and Populate then rebuilds every row by running each shown
 * section's fonts through those groups. Font collection events, search box changes and clicks on
 * section titles all lead back to Populate. A section's state is kept in the application settings
 * rather than in the object: a click writes it, and both the refill and the title's arrow read it
 * again. The cells take palette, row heights and pictures from the list that holds them.
 */
#include "ui/controls/FontListBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/ui/VUISpotlightBox.h"
#include "settings/AppAttributesMgr.h"
#include "ui/controls/FontMetaFunctor.h"

namespace {

// String resource ids for LoadResString. The first four are section titles; the last gives the
// name of a typeface, used to write the names of symbol fonts.
enum : UINT
{
    IDS_FAVOURITES = 2397,
    IDS_RECENT = 4824,
    IDS_WEBSAFE = 6842,
    IDS_ALL_FONTS = 1116,
    IDS_DIALOG_FONT = 5335,
};

constexpr int kNameSize = 12;
constexpr const char* kSymbolSample = "AbCdEfGhIj";

// On unless the setting holds 0; the starting 1 also stands when there is no settings manager.
bool GlassEffect()
{
    int glass = 1;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"UI Glass Effect"), glass);
    return glass != 0;
}

QColor Blend(const QColor& a, const QColor& b, double amount)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * amount),
                            float(a.greenF() + (b.greenF() - a.greenF()) * amount),
                            float(a.blueF() + (b.blueF() - a.blueF()) * amount));
}

QColor Shade(const QColor& colour, double factor)
{
    return QColor::fromRgbF(float(std::min(1.0, colour.redF() * factor)), float(std::min(1.0, colour.greenF() * factor)),
                            float(std::min(1.0, colour.blueF() * factor)));
}

QFont FaceAt(const CString& face, int points)
{
    QFont font(face.ToQString());
    font.setPointSize(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The cast is unchecked, so font and header cells may only be put into a FontListBox. A cell
// without a list gives null, which every caller handles with a fallback.
FontListBox* ListOf(const VUIListBoxCell& cell)
{
    return static_cast<FontListBox*>(cell.GetList());
}

} // namespace

// Font rows.

int FontListFontCell::GetHeight() const
{
    // The fallback of 26 equals the row height a new list starts with.
    const FontListBox* list = ListOf(*this);
    return list ? list->GetFontRowHeight() : 26;
}

void FontListFontCell::Draw(const PaintInfo& info)
{
    QPainter& painter = info.painter;
    const FontListBox* list = ListOf(*this);
    const QPalette palette = list ? list->palette() : QApplication::palette();
    QRect rect = info.rect;
    QColor text = palette.color(QPalette::WindowText);
    // The glass look runs from a quarter to half highlight over the base colour and keeps the
    // normal text colour. Only the solid highlight switches to HighlightedText.
    if (IsSelected()) {
        if (GlassEffect()) {
            QLinearGradient glass(rect.topLeft(), rect.bottomLeft());
            const QColor highlight = palette.color(QPalette::Highlight);
            glass.setColorAt(0, Blend(palette.color(QPalette::Base), highlight, 0.25));
            glass.setColorAt(1, Blend(palette.color(QPalette::Base), highlight, 0.5));
            painter.fillRect(rect, glass);
        } else {
            painter.fillRect(rect, palette.color(QPalette::Highlight));
            text = palette.color(QPalette::HighlightedText);
        }
    } else {
        painter.fillRect(rect, palette.color(QPalette::Base));
        if (info.hot) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(Blend(palette.color(QPalette::Base), palette.color(QPalette::Highlight), 0.3), 1));
            painter.setBrush(Qt::NoBrush);
            // The half-pixel inset centres the one-pixel pen on whole pixels, which keeps the
            // antialiased outline sharp and inside the row.
            painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
    }
    if (list)
        list->DrawTypeImage(painter, m_font, rect);
    // The 21 pixels on the left clear the type picture, which starts at 2 and is 14 wide. The
    // width gives up 22 so that one pixel stays free on the right.
    const QRect textRect(rect.left() + 21, rect.top() + 1, rect.width() - 22, rect.height() - 2);
    painter.setPen(text);
    // A symbol face's letters are not letters: the name goes in the
    // dialog face and a sample of the face follows it.
    const bool symbol = m_font.IsSymbolFont();
    const QFont nameFont = FaceAt(symbol ? LoadResString(IDS_DIALOG_FONT) : GetName(), kNameSize);
    painter.setFont(nameFont);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, GetName().ToQString());
    if (symbol) {
        const int nameEnd = textRect.left() + QFontMetrics(nameFont).horizontalAdvance(GetName().ToQString());
        QRect sample = textRect;
        // The sample starts 10 pixels after the name or at the middle of the text area, whichever
        // is further right. With a text area from 21 to 220 the middle is 120: a name ending at 80
        // gives 120, one ending at 150 gives 160.
        sample.setLeft(std::max(nameEnd + 10, textRect.center().x()));
        painter.setFont(FaceAt(GetName(), kNameSize));
        painter.drawText(sample, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromLatin1(kSymbolSample));
    }
}

// Header rows.

int FontListHeaderCell::GetHeight() const
{
    const FontListBox* list = ListOf(*this);
    return list ? list->GetHeaderRowHeight() : 20;
}

void FontListHeaderCell::Draw(const PaintInfo& info)
{
    QPainter& painter = info.painter;
    const FontListBox* list = ListOf(*this);
    const QPalette palette = list ? list->palette() : QApplication::palette();
    const QColor border = Shade(Blend(palette.color(QPalette::Highlight), palette.color(QPalette::Dark), 0.4), 1.2);
    const QColor fill = Blend(border, palette.color(QPalette::Base), 0.4);
    const QRect rect = info.rect;
    // The frame is made by two fills: the whole row in the border colour, then all but one pixel
    // on each side in the lighter fill.
    painter.fillRect(rect, border);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
    painter.setPen(Qt::black);
    QFont title = QApplication::font();
    title.setPointSize(9);
    painter.setFont(title);
    painter.drawText(rect.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_strTitle.ToQString());
    // A title without a key has no state to show, and SendNotify does not toggle it either.
    if (m_strKey.IsEmpty() || !list)
        return;
    // The strip holds square icons side by side, so its height is also the icon width; at height
    // 16, icon 7 is cut from x = 112. A strip that was never set has height 0 and draws nothing.
    const QPixmap& strip = list->GetSectionIcons();
    const int side = strip.height();
    if (side <= 0)
        return;
    const int icon = FontListBox::GetSectionState(m_strKey, 2) == 1 ? FontListBox::kExpandedIcon
                                                                     : FontListBox::kCollapsedIcon;
    painter.drawPixmap(QRect(rect.right() + 1 - side, rect.top(), side, side), strip,
                       QRect(icon * side, 0, side, side));
}

// The list.

FontListBox::FontListBox(QWidget* parent) : VUIListBox(parent)
{
    // The collections keep this raw pointer until the destructor takes it back. Events that arrive
    // before Create do no harm to the rows, since Populate returns early then.
    VCFontCollections::Instance().AddListener(this);
}

FontListBox::~FontListBox()
{
    VCFontCollections::Instance().RemoveListener(this);
}

bool FontListBox::Create(DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    if (!VUIListBox::Create(style, rect, parent, id))
        return false;
    // Comes after the base call because Populate does nothing while the control id is 0. A query
    // set before Create is replaced by the empty one here.
    SetQuery(CString());
    return true;
}

// Parsed groups hold copies of these pointers, so a replaced test stays in use until the next
// SetQuery and must live that long. The order of registration matters too: Parse takes the first
// name that fits.
void FontListBox::RegisterTest(const CString& name, FontMetaFunctor* test)
{
    for (auto& [known, existing] : m_tests)
        if (known == name) {
            existing = test;
            return;
        }
    m_tests.emplace_back(name, test);
}

void FontListBox::SetQuery(const CString& query)
{
    m_strQuery = query;
    Parse();
    Populate();
}

// Builds one vector of tests per comma-separated group: "^ar :bo,sym" gives two, the first with a
// starts-with test for "ar" and the registered test whose name begins with "bo", the second with a
// contains test for "sym". m_groups points at objects owned by m_parsed, so the two are cleared
// together. Growing m_parsed moves only the owning pointers, not the tests.
void FontListBox::Parse()
{
    m_groups.clear();
    m_parsed.clear();
    const QString query = m_strQuery.ToQString();
    for (const QString& group : query.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        std::vector<FontMetaFunctor*> tests;
        for (const QString& term : group.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (term.startsWith(QChar(kPrefix))) {
                // A bare prefix ends the group.
                if (term.size() == 1)
                    break;
                const QString name = term.mid(1);
                // A named test may be shortened and written in any case; the first registered name
                // that begins with the text wins. A name that fits none adds no test, so the term
                // has no effect.
                for (const auto& [known, test] : m_tests)
                    if (known.ToQString().startsWith(name, Qt::CaseInsensitive)) {
                        tests.push_back(test);
                        break;
                    }
            } else if (term.startsWith(QLatin1Char('^'))) {
                m_parsed.push_back(std::make_unique<FontSearch::StartsWithFunctor>(CString(term.mid(1))));
                tests.push_back(m_parsed.back().get());
            } else {
                m_parsed.push_back(std::make_unique<FontSearch::ContainsFunctor>(CString(term)));
                tests.push_back(m_parsed.back().get());
            }
        }
        // A group left without tests is added as well, and SelectFonts lets every font through it,
        // because all_of over nothing is true.
        m_groups.push_back(std::move(tests));
    }
}

std::vector<VCFont> FontListBox::SelectFonts(const std::vector<VCFont>& fonts) const
{
    std::vector<VCFont> taken;
    for (const VCFont& font : fonts) {
        // Without any group, as for an empty query, every font is kept.
        bool take = m_groups.empty();
        for (const auto& group : m_groups) {
            if (std::all_of(group.begin(), group.end(), [&](FontMetaFunctor* test) { return (*test)(font); })) {
                take = true;
                break;
            }
        }
        if (take)
            taken.push_back(font);
    }
    SortFonts(taken);
    return taken;
}

void FontListBox::SortFonts(std::vector<VCFont>& fonts)
{
    std::stable_sort(fonts.begin(), fonts.end(), [](const VCFont& a, const VCFont& b) {
        const QString& left = a.GetFaceName().ToQString();
        const QString& right = b.GetFaceName().ToQString();
        const bool leftVertical = left.startsWith(QLatin1Char('@'));
        const bool rightVertical = right.startsWith(QLatin1Char('@'));
        // When just one name starts with '@', the other goes first. Plain comparison would do the
        // opposite, since '@' comes before the letters in character order.
        if (leftVertical != rightVertical)
            return rightVertical;
        return left < right;
    });
}

int FontListBox::GetSectionState(const CString& key, int def)
{
    int state = def;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(key, state);
    return state;
}

// State 0 adds nothing, state 2 only the title, so that it can be clicked open again, and the
// query is not run for it. In state 1 the title is left out when no font passes, unless
// headerAlways is set.
void FontListBox::AddSection(const std::vector<VCFont>& fonts, UINT title, const char16_t* key, int def,
                             bool headerAlways)
{
    const CString setting(key);
    const int state = GetSectionState(setting, def);
    if (state == 0)
        return;
    std::vector<VCFont> taken;
    if (state == 1)
        taken = SelectFonts(fonts);
    if (state == 2 || headerAlways || !taken.empty())
        AddCell(new FontListHeaderCell(LoadResString(title), setting));
    for (const VCFont& font : taken)
        AddCell(new FontListFontCell(font));
}

void FontListBox::Populate()
{
    // Nothing before Create.
    if (GetDlgCtrlID() == 0)
        return;
    SetRedraw(false);
    RemoveAll();
    VCFontCollections& collections = VCFontCollections::Instance();
    const VCFontCollection* favourites = collections.GetFontCollection(LoadResString(kFavouritesName));
    AddSection(favourites->GetFonts(), IDS_FAVOURITES, u"FontList Favourites", 1, false);
    AddSection(collections.MRUFontCollection().GetFonts(), IDS_RECENT, u"FontList MRU", 1, false);
    AddSection(collections.WebSafeFontCollection().GetFonts(), IDS_WEBSAFE, u"FontList Websafe", 0, true);
    AddSection(collections.InstalledFontCollection().GetFonts(), IDS_ALL_FONTS, u"FontList All", 1, true);
    SetRedraw(true);
}

// A named test must match up to the end of a term. For ":bold" in ":bolder :bold" the first hit at
// 0 is followed by 'e' and rejected; the second at 8 ends with the query and counts. Plain text is
// looked for anywhere, ignoring case.
bool FontListBox::RefreshIfQueried(const CString& text)
{
    const QString wanted = text.ToQString();
    const QString query = m_strQuery.ToQString();
    bool queried = false;
    if (wanted.startsWith(QChar(kPrefix))) {
        for (qsizetype at = query.indexOf(wanted); at >= 0 && !queried; at = query.indexOf(wanted, at + 1)) {
            const qsizetype end = at + wanted.size();
            queried = end == query.size() || query.at(end) == QLatin1Char(' ') || query.at(end) == QLatin1Char(',');
        }
    } else {
        queried = query.toLower().contains(wanted.toLower());
    }
    if (queried)
        Populate();
    return queried;
}

const VCFont* FontListBox::FindInstalledFont(const CString& face)
{
    return VCFontCollections::Instance().InstalledFontCollection().Find(face);
}

// out is left untouched when the function returns false.
bool GetInstalledFont(const VCFont& font, VCFont& out)
{
    const VCFont* installed = FontListBox::FindInstalledFont(font.GetFaceName());
    if (!installed)
        return false;
    out = *installed;
    return true;
}

FontListFontCell* FontListBox::GetFontCell(int index) const
{
    // The cast tells the two kinds of row apart, giving null for a header.
    return dynamic_cast<FontListFontCell*>(GetCell(index));
}

FontListHeaderCell* FontListBox::GetHeaderCell(int index) const
{
    return dynamic_cast<FontListHeaderCell*>(GetCell(index));
}

// A click on a title with a key switches its section between shown and collapsed and is not passed
// on to the base class. The new state is stored before Populate, which reads it back. Populate
// removes the clicked title's row, so header must not be used after it.
int FontListBox::SendNotify(int code, int index)
{
    FontListHeaderCell* header = GetHeaderCell(index);
    if (code == NotifyClick && header && !header->GetKey().IsEmpty()) {
        const CString key = header->GetKey();
        if (AppAttributesMgr* settings = GetAppAttributes())
            settings->Set(key, GetSectionState(key, 2) == 1 ? 2 : 1);
        Populate();
        return 0;
    }
    return VUIListBox::SendNotify(code, index);
}

void FontListBox::DrawTypeImage(QPainter& painter, const VCFont& font, const QRect& row) const
{
    if (m_typeImages.isNull())
        return;
    int image = TypeOther;
    // OpenType is asked first, so a font that answers yes to more than one question gets that
    // picture.
    if (font.IsOpenType())
        image = TypeOpenType;
    else if (font.IsTrueType())
        image = TypeTrueType;
    else if (font.IsDevice())
        image = TypeDevice;
    const int side = m_typeImages.height();
    painter.drawPixmap(QPoint(row.left() + 2, (row.top() + row.bottom() + 1 - side) / 2), m_typeImages,
                       QRect(image * kTypeImageWidth, 0, kTypeImageWidth, side));
}

void FontListBox::OnFontsUpdated()
{
    // The search box keeps its text, so the list keeps following it.
    SetQuery(m_strQuery);
}

// A hidden or collapsed section lists no fonts, so a change to its collection needs no refill. The
// default passed here has to equal the one in Populate for the same key, as in the two handlers
// below.
void FontListBox::OnMRUUpdated()
{
    if (GetSectionState(CString(u"FontList MRU"), 1) == 1)
        Populate();
}

void FontListBox::OnWebsafeUpdated()
{
    if (GetSectionState(CString(u"FontList Websafe"), 0) == 1)
        Populate();
}

void FontListBox::OnFavouritesUpdated()
{
    if (GetSectionState(CString(u"FontList Favourites"), 1) == 1)
        Populate();
}

void FontListBox::OnSpotlightChanged(VUISpotlightBox* box)
{
    SetQuery(box->GetText());
}
