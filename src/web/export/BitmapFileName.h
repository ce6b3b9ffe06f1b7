#pragma once

#include <QUuid>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Generated picture files are named by the checksum of their pixels, so a
// picture drawn twice with the same pixels is written once and shared.

// "tz%08x.<ext>", or for JPEG with a compression other than -1
// "tz%08x_%02x.jpg".
CString MakeBitmapFileName(DWORD checksum, const QUuid& format, int jpegCompression);

// "gif" for GIF, "png" for PNG, "jpg" for any other format.
CString GetImageFormatExtension(const QUuid& format);
