/*
 * Stores the arrangement of the command bars as bytes and reads it back, refusing data that breaks
 * its rules. ToBytes writes the parts in a fixed order: bars, Qt's window state, user bars,
 * changed bars, custom buttons, menus. FromBytes reads them in the same order, and the bars must
 * come first because the later parts may name only bars listed there. WithoutDockWidgets strips
 * the dock widgets from a Qt state, and IsWindowStateOfBars accepts only a state without them.
 */
#include "platform/ui/commandbars/CommandBarsLayout.h"

#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <algorithm>

namespace {

// The first form had no user bars, the second no buttons of the user's
// own captions and pictures; both are still read.
constexpr quint32 kMagicWithoutUserBars = 0x54424C31;     // "TBL1"
constexpr quint32 kMagicWithoutCustomButtons = 0x54424C32; // "TBL2"
// ToBytes writes this form. TBL1 ends after the window state, TBL2 adds user bars and changed
// bars, TBL3 adds custom buttons and menus.
constexpr quint32 kMagic = 0x54424C33;                    // "TBL3"
constexpr int kLargestArea = 0xf;

// The markers and limits of Qt's dock state of a main window.
constexpr qint32 kQtVersionMarker = 0xff;
constexpr quint8 kQtDockWidgetStateMarker = 0xfd;
constexpr quint8 kQtToolBarStateMarkerEx = 0xfc;
constexpr qint32 kQtDockCount = 4;
constexpr qint32 kLargestExtent = 1 << 16;
constexpr quint8 kLargestShownFlags = 3;
constexpr qsizetype kLongestBarName = 64;
// The parts of one dock area's arrangement.
constexpr quint8 kQtTabMarker = 0xfa;
constexpr quint8 kQtWidgetMarker = 0xfb;
constexpr quint8 kQtSequenceMarker = 0xfc;
constexpr qint32 kMostDockItems = 1024;
constexpr int kDeepestDockNesting = 16;

// A string as QDataStream writes one (its length in bytes, then UTF-16),
// its length checked before anything is allocated; false for a null one,
// an odd length or one over the most characters.
bool ReadString(QDataStream& in, std::size_t mostChars, QString& text)
{
    // The length counts bytes, two for each UTF-16 unit: a text of 5 units is stored as 10, and
    // with mostChars at 64 the limit is 128.
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok || bytes == 0xffffffffu || bytes % 2 != 0 || bytes > 2 * mostChars)
        return false;
    QByteArray raw(qsizetype(bytes), '\0');
    if (in.readRawData(raw.data(), int(bytes)) != int(bytes))
        return false;
    text = QString(qsizetype(bytes / 2), QChar());
    // The high byte comes first, QDataStream's default order, so the bytes 00 41 give "A".
    for (qsizetype c = 0; c < text.size(); ++c)
        text[c] = QChar(char16_t((quint8(raw[2 * c]) << 8) | quint8(raw[2 * c + 1])));
    return true;
}

// Written as ReadString reads it: never null, so an empty text reads back.
void WriteString(QDataStream& out, const QString& text)
{
    // QDataStream's own operator would write a null string as 0xffffffff, which ReadString
    // refuses.
    out << quint32(text.size() * 2);
    for (const QChar c : text)
        out << quint16(c.unicode());
}

// Reads past one dock area's arrangement (a sequence or tab group of dock
// widgets and nested groups); false for anything Qt would not write.
bool SkipDockAreaInfo(QDataStream& in, int depth)
{
    // The function calls itself for nested groups; the limit bounds the stack that damaged data
    // can use up.
    if (depth > kDeepestDockNesting)
        return false;
    quint8 marker = 0;
    in >> marker;
    if (marker == kQtTabMarker) {
        // A tab group stores one more number before the fields both kinds share; it is read only
        // to get past it.
        qint32 current = 0;
        in >> current;
    } else if (marker != kQtSequenceMarker) {
        return false;
    }
    quint8 orientation = 0;
    qint32 count = -1;
    in >> orientation >> count;
    if (in.status() != QDataStream::Ok || count < 0 || count > kMostDockItems)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        quint8 next = 0;
        in >> next;
        qint32 geometry[4] = {};
        if (next == kQtWidgetMarker) {
            QString name;
            quint8 flags = 0;
            in >> name >> flags;
            for (qint32& value : geometry)
                in >> value;
        } else if (next == kQtSequenceMarker) {
            for (qint32& value : geometry)
                in >> value;
            if (in.status() != QDataStream::Ok || !SkipDockAreaInfo(in, depth + 1))
                return false;
        } else {
            return false;
        }
        if (in.status() != QDataStream::Ok)
            return false;
    }
    return true;
}

} // namespace

// Copies a Qt main window state with its dock widget areas left out, by reading past each area and
// writing the header again with a count of 0. The central size, the corners and the bars' part
// stay as they were. An empty array comes back for a state that cannot be read. The result meets
// the demand of IsWindowStateOfBars for no dock areas.
QByteArray CommandBarsLayout::WithoutDockWidgets(const QByteArray& state)
{
    QDataStream in(state);
    in.setVersion(QDataStream::Qt_6_4);
    qint32 marker = 0;
    qint32 version = 0;
    quint8 dockMarker = 0;
    qint32 areas = -1;
    in >> marker >> version >> dockMarker >> areas;
    if (in.status() != QDataStream::Ok || marker != kQtVersionMarker || dockMarker != kQtDockWidgetStateMarker ||
        areas < 0 || areas > kQtDockCount)
        return QByteArray();
    for (qint32 area = 0; area < areas; ++area) {
        qint32 position = -1;
        qint32 width = 0;
        qint32 height = 0;
        in >> position >> width >> height;
        // Each area must be walked to its end, as its length is not stored and the fields after it
        // could not be found otherwise.
        if (in.status() != QDataStream::Ok || position < 0 || position >= kQtDockCount || !SkipDockAreaInfo(in, 0))
            return QByteArray();
    }
    qint32 centre[2] = {};
    qint32 corners[4] = {};
    in >> centre[0] >> centre[1];
    for (qint32& corner : corners)
        in >> corner;
    if (in.status() != QDataStream::Ok)
        return QByteArray();
    // What follows (the bars' part) is kept as it is.
    const qint64 rest = in.device()->pos();
    QByteArray out;
    QDataStream write(&out, QIODevice::WriteOnly);
    write.setVersion(QDataStream::Qt_6_4);
    write << marker << version << dockMarker << qint32(0) << centre[0] << centre[1];
    for (const qint32 corner : corners)
        write << corner;
    // The new head takes 37 bytes: 13 up to the area count, 8 for the central size and 16 for the
    // corners. The rest is appended after the last stream write, since the stream would write at
    // its own position.
    out.append(state.mid(rest));
    return out;
}

// The saved window state names bars by this text, such as "bar-12" for id 12, and
// IsWindowStateOfBars compares against it. A change here would make stored states fail that check.
QString CommandBarsLayout::BarObjectName(UINT id)
{
    return QStringLiteral("bar-%1").arg(id);
}

// Writes each list as a count followed by its records, with nothing to mark where a part ends. The
// order and the width of each field are therefore the format, and FromBytes must change along with
// them.
QByteArray CommandBarsLayout::ToBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixed to match the readers, so the encoding does not shift with the Qt version in use.
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << quint32(bars.size());
    // One bar takes 18 bytes: 4 for the id, 1 for each flag, and 4 each for area, x and y.
    for (const Bar& bar : bars)
        out << quint32(bar.id) << quint8(bar.visible ? 1 : 0) << quint8(bar.floating ? 1 : 0) << qint32(bar.area)
            << qint32(bar.position.x()) << qint32(bar.position.y());
    out << quint32(windowState.size());
    out.writeRawData(windowState.constData(), int(windowState.size()));
    out << quint32(userBars.size());
    for (const UserBar& bar : userBars) {
        out << quint32(bar.id) << bar.title << quint32(bar.buttons.size());
        for (const UINT button : bar.buttons)
            out << quint32(button);
    }
    out << quint32(changedBars.size());
    for (const ChangedBar& bar : changedBars) {
        out << quint32(bar.id) << quint32(bar.buttons.size());
        for (const UINT button : bar.buttons)
            out << quint32(button);
    }
    out << quint32(customButtons.size());
    for (const CustomButton& button : customButtons) {
        out << quint32(button.barId) << quint32(button.command);
        WriteString(out, button.caption);
        const QImage icon = button.icon.isNull() ? QImage() : button.icon.convertToFormat(QImage::Format_ARGB32);
        // One byte for each side and four for each pixel: a 16 by 16 picture takes 2 + 1024 bytes.
        // A null picture gives 0 by 0 and no pixels.
        out << quint8(icon.width()) << quint8(icon.height());
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                out << quint32(icon.pixel(x, y));
    }
    out << quint32(menus.size());
    for (const MenuItems& menu : menus) {
        out << quint32(menu.barId) << quint32(menu.menu) << quint32(menu.items.size());
        for (const UINT item : menu.items)
            out << quint32(item);
    }
    return bytes;
}

bool CommandBarsLayout::FromBytes(const QByteArray& bytes, CommandBarsLayout& layout)
{
    // The caller's layout is reset at once and filled only at the end, so a refusal leaves it at
    // its defaults and never half read.
    layout = CommandBarsLayout();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> count;
    if (in.status() != QDataStream::Ok ||
        (magic != kMagic && magic != kMagicWithoutCustomButtons && magic != kMagicWithoutUserBars) || count > kMostBars)
        return false;
    CommandBarsLayout read;
    for (quint32 i = 0; i < count; ++i) {
        quint32 id = 0;
        quint8 visible = 0;
        quint8 floating = 0;
        qint32 area = 0;
        qint32 x = 0;
        qint32 y = 0;
        in >> id >> visible >> floating >> area >> x >> y;
        if (in.status() != QDataStream::Ok || id == 0 || visible > 1 || floating > 1 || area < 0 ||
            area > kLargestArea)
            return false;
        for (const Bar& earlier : read.bars)
            if (earlier.id == id)
                return false;
        read.bars.push_back(Bar{id, visible == 1, floating == 1, area, QPoint(x, y)});
    }
    quint32 size = 0;
    in >> size;
    if (in.status() != QDataStream::Ok || size > CommandBarsLayout::kMostStateBytes)
        return false;
    read.windowState.resize(qsizetype(size));
    if (size > 0 && in.readRawData(read.windowState.data(), int(size)) != int(size))
        return false;
    // Each older form stops earlier, so the parts it lacks are not read and stay empty; the order
    // of the calls is the order of the bytes.
    if (magic != kMagicWithoutUserBars && (!ReadUserBars(in, read) || !ReadChangedBars(in, read)))
        return false;
    if (magic == kMagic && (!ReadCustomButtons(in, read) || !ReadMenus(in, read)))
        return false;
    // Nothing may follow: a longer store is not one we wrote.
    if (!in.atEnd())
        return false;
    // A window state that does not fit the bars is dropped alone; the bars and the other parts are
    // kept, and the call succeeds.
    if (!IsWindowStateOfBars(read.windowState, read.bars))
        read.windowState.clear();
    layout = std::move(read);
    return true;
}

// Reads the bars the user made: id, title and buttons. The id must pass IsUserBarId and already
// stand in layout.bars, so FromBytes fills that list before calling.
bool CommandBarsLayout::ReadUserBars(QDataStream& in, CommandBarsLayout& layout)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > kMostUserBars)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        UserBar bar;
        quint32 id = 0;
        in >> id;
        if (in.status() != QDataStream::Ok || !IsUserBarId(id) || !ReadString(in, kLongestTitle, bar.title) ||
            !ReadButtons(in, bar.buttons))
            return false;
        bar.id = id;
        // Each user bar once, and among the bars.
        const bool listed = std::any_of(layout.bars.begin(), layout.bars.end(),
                                        [&](const Bar& other) { return other.id == id; });
        const bool twice = std::any_of(layout.userBars.begin(), layout.userBars.end(),
                                       [&](const UserBar& other) { return other.id == id; });
        if (!listed || twice || bar.title.trimmed().isEmpty())
            return false;
        layout.userBars.push_back(std::move(bar));
    }
    return true;
}

// Reads a count and that many button values, for user bars and changed bars alike. A count of 0 is
// accepted and adds nothing; on failure the list may hold the first buttons, which FromBytes drops
// with the whole layout.
bool CommandBarsLayout::ReadButtons(QDataStream& in, std::vector<UINT>& buttons)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > kMostButtons)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        quint32 button = 0;
        in >> button;
        if (in.status() != QDataStream::Ok || !IsPackedButton(button))
            return false;
        buttons.push_back(button);
    }
    return true;
}

// Reads the button lists of changed bars that are not user bars. An id that passes IsUserBarId is
// refused, as such a bar carries its buttons in its own record.
bool CommandBarsLayout::ReadChangedBars(QDataStream& in, CommandBarsLayout& layout)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > layout.bars.size())
        return false;
    for (quint32 i = 0; i < count; ++i) {
        ChangedBar bar;
        quint32 id = 0;
        in >> id;
        if (in.status() != QDataStream::Ok || IsUserBarId(id) || !ReadButtons(in, bar.buttons))
            return false;
        bar.id = id;
        const bool listed = std::any_of(layout.bars.begin(), layout.bars.end(),
                                        [&](const Bar& other) { return other.id == id; });
        const bool twice = std::any_of(layout.changedBars.begin(), layout.changedBars.end(),
                                       [&](const ChangedBar& other) { return other.id == id; });
        if (!listed || twice)
            return false;
        layout.changedBars.push_back(std::move(bar));
    }
    return true;
}

// Reads captions and pictures given to single buttons, keyed by bar and command together. The same
// command may thus have its own look on two bars, but one pair may not come twice.
bool CommandBarsLayout::ReadCustomButtons(QDataStream& in, CommandBarsLayout& layout)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > kMostCustomButtons)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        CustomButton button;
        quint32 barId = 0;
        quint32 command = 0;
        in >> barId >> command;
        if (in.status() != QDataStream::Ok || command == 0 || command > 0xffffu ||
            !ReadString(in, kLongestCaption, button.caption))
            return false;
        quint8 width = 0;
        quint8 height = 0;
        in >> width >> height;
        // Both sides or neither: a picture has pixels.
        if (in.status() != QDataStream::Ok || width > kLargestIcon || height > kLargestIcon ||
            (width == 0) != (height == 0))
            return false;
        if (width > 0) {
            button.icon = QImage(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    quint32 pixel = 0;
                    in >> pixel;
                    button.icon.setPixel(x, y, pixel);
                }
            // One check after the loop will do: a failed read gives 0, and the loop is bounded by
            // the sides checked above.
            if (in.status() != QDataStream::Ok)
                return false;
        }
        button.barId = barId;
        button.command = command;
        // A button of a bar listed, once, with something of its own.
        const bool listed = std::any_of(layout.bars.begin(), layout.bars.end(),
                                        [&](const Bar& other) { return other.id == barId; });
        const bool twice = std::any_of(layout.customButtons.begin(), layout.customButtons.end(),
                                       [&](const CustomButton& other) {
                                           return other.barId == barId && other.command == command;
                                       });
        // A record with neither caption nor picture would say nothing about its button, so it is
        // refused.
        if (!listed || twice || (button.caption.isEmpty() && button.icon.isNull()))
            return false;
        layout.customButtons.push_back(std::move(button));
    }
    return true;
}

// Reads the command lists of menus, keyed by bar and menu id together. A menu must hold at least
// one item, unlike a bar's button list, and an item may not itself be a menu.
bool CommandBarsLayout::ReadMenus(QDataStream& in, CommandBarsLayout& layout)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > kMostMenus)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        MenuItems menu;
        quint32 items = 0;
        in >> menu.barId >> menu.menu >> items;
        if (in.status() != QDataStream::Ok || !IsUserMenuId(menu.menu) || items == 0 || items > kMostButtons)
            return false;
        for (quint32 n = 0; n < items; ++n) {
            quint32 item = 0;
            in >> item;
            // Commands only, each once.
            if (in.status() != QDataStream::Ok || item == 0 || item > 0xffffu || IsMenuControlId(item) ||
                std::find(menu.items.begin(), menu.items.end(), item) != menu.items.end())
                return false;
            menu.items.push_back(item);
        }
        const bool listed = std::any_of(layout.bars.begin(), layout.bars.end(),
                                        [&](const Bar& other) { return other.id == menu.barId; });
        const bool twice = std::any_of(layout.menus.begin(), layout.menus.end(), [&](const MenuItems& other) {
            return other.barId == menu.barId && other.menu == menu.menu;
        });
        if (!listed || twice)
            return false;
        layout.menus.push_back(std::move(menu));
    }
    return true;
}

// Checks a Qt window state field by field before it is kept: the version, no dock areas, sizes
// within bounds, and toolbars that are all among the given bars. A bar missing from the state is
// accepted; an unknown or repeated one is not. FromBytes clears a state that fails.
bool CommandBarsLayout::IsWindowStateOfBars(const QByteArray& state, const std::vector<Bar>& bars)
{
    QDataStream in(state);
    in.setVersion(QDataStream::Qt_6_4);
    qint32 marker = 0;
    qint32 version = 0;
    in >> marker >> version;
    if (in.status() != QDataStream::Ok || marker != kQtVersionMarker || version != kWindowStateVersion)
        return false;
    // The dock widgets' part: none, the central size and the four corners.
    quint8 dockMarker = 0;
    qint32 docks = -1;
    qint32 width = -1;
    qint32 height = -1;
    in >> dockMarker >> docks >> width >> height;
    if (in.status() != QDataStream::Ok || dockMarker != kQtDockWidgetStateMarker || docks != 0 || width < 0 ||
        height < 0 || width > kLargestExtent || height > kLargestExtent)
        return false;
    for (int corner = 0; corner < 4; ++corner) {
        qint32 area = 0;
        in >> area;
        if (in.status() != QDataStream::Ok || (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea &&
                                               area != Qt::TopDockWidgetArea && area != Qt::BottomDockWidgetArea))
            return false;
    }
    // The toolbars' part: lines of bars, each bar of ours at most once.
    quint8 barsMarker = 0;
    qint32 lines = -1;
    in >> barsMarker >> lines;
    if (in.status() != QDataStream::Ok || barsMarker != kQtToolBarStateMarkerEx || lines < 0 ||
        std::size_t(lines) > bars.size())
        return false;
    // Marks, by index into bars, which have been met, so a second mention is caught.
    std::vector<bool> placed(bars.size(), false);
    std::size_t items = 0;
    for (qint32 line = 0; line < lines; ++line) {
        qint32 dock = -1;
        qint32 count = -1;
        in >> dock >> count;
        // items never exceeds bars.size(), so the subtraction cannot wrap. With 5 bars and 3
        // already counted, the next line may hold 2 at the most.
        if (in.status() != QDataStream::Ok || dock < 0 || dock >= kQtDockCount || count < 0 ||
            std::size_t(count) > bars.size() - items)
            return false;
        items += std::size_t(count);
        for (qint32 item = 0; item < count; ++item) {
            QString name;
            if (!ReadString(in, std::size_t(kLongestBarName), name))
                return false;
            // The size of the list stands for not found.
            std::size_t index = bars.size();
            for (std::size_t i = 0; i < bars.size(); ++i)
                if (name == BarObjectName(bars[i].id))
                    index = i;
            if (index == bars.size() || placed[index])
                return false;
            placed[index] = true;
            quint8 shown = 0;
            qint32 position = 0;
            qint32 size = 0;
            quint32 geometry0 = 0;
            quint32 geometry1 = 0;
            in >> shown >> position >> size >> geometry0 >> geometry1;
            if (in.status() != QDataStream::Ok || shown > kLargestShownFlags || position < -1 || size < -1 ||
                position > kLargestExtent || size > kLargestExtent)
                return false;
        }
    }
    return in.atEnd();
}
