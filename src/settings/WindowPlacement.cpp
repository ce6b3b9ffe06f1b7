/*
 * Turns a window placement into a fixed 44-byte record, keeps that record in the registry and
 * reads it back. Save encodes and stores; Load fetches, decodes and checks the normal rectangle
 * against the present screens before it hands anything over. ToBytes and FromBytes must keep one
 * field order, or stored records come back scrambled.
 */
#include "settings/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QtEndian>

#include "platform/common/VCAppRegistry.h"

WindowPlacement::WindowPlacement(const CString& valueName) : m_strValueName(valueName) {}

WindowPlacement::~WindowPlacement() = default;

QByteArray WindowPlacement::ToBytes(const WINDOWPLACEMENT& p)
{
    const qint32 fields[11] = {
        static_cast<qint32>(p.length),   static_cast<qint32>(p.flags), static_cast<qint32>(p.showCmd),
        p.ptMinPosition.x,               p.ptMinPosition.y,            p.ptMaxPosition.x,
        p.ptMaxPosition.y,               p.rcNormalPosition.left,      p.rcNormalPosition.top,
        p.rcNormalPosition.right,        p.rcNormalPosition.bottom,
    };
    QByteArray bytes(kSize, '\0');
    // Field i starts at byte 4 * i: showCmd, field 2, fills bytes 8 to 11.
    for (int i = 0; i < 11; ++i)
        qToLittleEndian(fields[i], bytes.data() + 4 * i);
    return bytes;
}

bool WindowPlacement::FromBytes(const QByteArray& bytes, WINDOWPLACEMENT& p)
{
    if (bytes.size() != kSize)
        return false;
    qint32 f[11];
    for (int i = 0; i < 11; ++i)
        f[i] = qFromLittleEndian<qint32>(bytes.constData() + 4 * i);
    p.length = static_cast<UINT>(f[0]);
    p.flags = static_cast<UINT>(f[1]);
    p.showCmd = static_cast<UINT>(f[2]);
    p.ptMinPosition = POINT{f[3], f[4]};
    p.ptMaxPosition = POINT{f[5], f[6]};
    p.rcNormalPosition = RECT{f[7], f[8], f[9], f[10]};
    return true;
}

bool WindowPlacement::RectVisible(const RECT& r)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return false;
    // RECT leaves out its right and bottom edges while a QRect made from two corners includes
    // both, hence the - 1: left 0 and right 800 give columns 0 to 799.
    const QRect rect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(rect))
            return true;
    }
    return false;
}

int WindowPlacement::Save(const WINDOWPLACEMENT& placement)
{
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0))
        registry->Set(CString(), m_strValueName, ToBytes(placement));
    return 1;
}

bool WindowPlacement::Load(WINDOWPLACEMENT& placement)
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    QByteArray bytes;
    if (!registry || !registry->Get(CString(), m_strValueName, bytes))
        return false;
    // Decoded into a local first, so a bad length or an off-screen rectangle leaves the caller's
    // placement as it was.
    WINDOWPLACEMENT read;
    if (!FromBytes(bytes, read) || !RectVisible(read.rcNormalPosition))
        return false;
    placement = read;
    return true;
}
