#include "web/export/text/ListStyleTypes.h"

#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"

namespace {

// A bullet character of a symbol font, by the font's name.
int SymbolBulletType(const QString& font, char16_t c)
{
    if (font.compare(u"symbol", Qt::CaseInsensitive) == 0) {
        if (c == 0xF0B0)
            return 3;
        if (c == 0xF0B7)
            return 1;
    } else if (font.compare(u"wingdings", Qt::CaseInsensitive) == 0) {
        if (c == 0xF06C || c == 0xF09F)
            return 1;
        if (c == 0xF06D)
            return 3;
        if ((c >= 0xF06E && c <= 0xF072) || c == 0xF0A0 || c == 0xF0A7 || c == 0xF0A8 || c == 0xF0FE)
            return 2;
    } else if (font.compare(u"wingdings2", Qt::CaseInsensitive) == 0) {
        if (c >= 0xF095 && c <= 0xF09E)
            return 1;
        if (c >= 0xF09F && c <= 0xF0AA)
            return 2;
    }
    return 0;
}

} // namespace

int ListStyleTypeOf(const Story::CListAtt& list)
{
    switch (list.GetType()) {
    case Story::ParaList::None:
        return 0;
    case Story::ParaList::Number:
        switch (list.GetNumberFormat()) {
        case Story::NumberFormat::UpperRoman:
            return 7;
        case Story::NumberFormat::LowerRoman:
            return 8;
        case Story::NumberFormat::UpperLetter:
            return 5;
        case Story::NumberFormat::LowerLetter:
            return 6;
        default:
            return 4;
        }
    default:
        break;
    }
    // A bullet: its first character decides.
    const QString text = list.GetMarkerText().ToQString();
    if (text.isEmpty())
        return 1;
    const char16_t c = text.front().unicode();
    QString font;
    if (const Story::CGlyphAttsDelta* delta = list.GetGlyphAttsDelta()) {
        Story::CAttValue value;
        if (delta->Get(Story::GlyphString::FontName, value))
            font = value.GetString().ToQString();
    }
    if (const int type = SymbolBulletType(font, c))
        return type;
    if (c == 0x00B0 || c == 0x25CF)
        return 1;
    if (c == 0x25A0 || c == 0x25A1)
        return 2;
    if (c == 0x25CB)
        return 3;
    return 1;
}

const char16_t* ListStyleTypeName(int type)
{
    static const char16_t* const names[] = {u"none",        u"disc",        u"square",      u"circle",     u"decimal",
                                            u"upper-alpha", u"lower-alpha", u"upper-roman", u"lower-roman"};
    return type >= 0 && type < int(std::size(names)) ? names[type] : names[0];
}

const Story::CListAtt* GetCurrentListAtt(const Story::CParaAtts& atts)
{
    const auto* lists = dynamic_cast<const Story::CListAtts*>(atts.Get(Story::ParaAtt::List));
    if (!lists)
        return nullptr;
    const Story::CListAtt* list = lists->GetAt(atts.Get(Story::ParaInt::ListLevel));
    return list && list->GetType() != Story::ParaList::None ? list : nullptr;
}

const char16_t* ListStylePositionName(int position)
{
    return position == 1 ? u"inside" : u"outside";
}

bool IsListInside(const Story::CParaAtts& atts)
{
    return atts.Get(Story::ParaInt::FirstIndent) >= 0;
}

