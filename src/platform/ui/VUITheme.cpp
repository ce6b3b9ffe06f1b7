#include "platform/ui/VUITheme.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

struct Colours
{
    QRgb window;
    QRgb base;
    QRgb text;
    QRgb highlight;
};

// Window, base, text and highlight of each palette.
constexpr Colours kColours[VUITheme::kCount] = {
    {0xffdfe3e8, 0xffffffff, 0xff202020, 0xff8aa2c8}, // silver
    {0xffc4d8f0, 0xffffffff, 0xff15294b, 0xff3d6fb4}, // blue
    {0xffc8e6ea, 0xffffffff, 0xff143c44, 0xff2f9aa8}, // aqua
    {0xffd6dde8, 0xffffffff, 0xff1c2433, 0xff5b7fb0}, // silver blue
    {0xffd0d0d0, 0xfff4f4f4, 0xff1e1e1e, 0xff7a7a7a}, // grey
    {0xff353535, 0xff252525, 0xffeeeeee, 0xff4a78c2}, // black
};

} // namespace

int VUITheme::Resolve(int index)
{
    return index >= 0 && index < kCount ? index : kFallback;
}

QPalette VUITheme::Palette(int index)
{
    const Colours& c = kColours[Resolve(index)];
    QPalette palette(QColor::fromRgba(c.window));
    palette.setColor(QPalette::Base, QColor::fromRgba(c.base));
    palette.setColor(QPalette::AlternateBase, QColor::fromRgba(c.window).lighter(105));
    palette.setColor(QPalette::Text, QColor::fromRgba(c.text));
    palette.setColor(QPalette::WindowText, QColor::fromRgba(c.text));
    palette.setColor(QPalette::ButtonText, QColor::fromRgba(c.text));
    palette.setColor(QPalette::Button, QColor::fromRgba(c.window));
    palette.setColor(QPalette::Highlight, QColor::fromRgba(c.highlight));
    palette.setColor(QPalette::HighlightedText, QColor(Qt::white));
    // The colours above went to every group; a disabled text is drawn
    // halfway to the colour it stands on, so that it reads as disabled.
    const auto halfway = [](QRgb a, QRgb b) {
        return QColor((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
    };
    palette.setColor(QPalette::Disabled, QPalette::Text, halfway(c.text, c.base));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, halfway(c.text, c.window));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, halfway(c.text, c.window));
    return palette;
}

int VUITheme::Apply(int index)
{
    const int used = Resolve(index);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(Palette(used));
    return used;
}
