#pragma once

#include <QByteArray>

// Flash movie headers as a writer of the format lays them out: signature,
// version, length, the frame rectangle in twips, frame rate and count.
// Compressed files carry everything after the first eight bytes as zlib.
QByteArray MakeSwfHeader(int widthPixels, int heightPixels, bool compressed, int fps256 = 12 * 256,
                         int frames = 1);
