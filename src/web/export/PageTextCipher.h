#pragma once

#include <QByteArray>

#include <cstdint>

#include "platform/mfc/CString.h"

// The corrected block TEA (XXTEA) over count 32-bit words in place: a count
// of 2 or more enciphers, -2 or less deciphers -count words; both answer 0.
// A count of -1, 0 or 1 does nothing and answers 1.
int XXTEABlock(uint32_t* words, int count, const uint32_t key[4]);

// Replaces the text by its enciphered form in lower-case hexadecimal: the
// text padded with blanks to a multiple of 4 characters, its UTF-16 code
// units enciphered as little-endian words under the first 16 bytes of the
// key padded with blanks (to 16 bytes at least), the bytes in memory order.
// An empty text stays empty.
void EncipherPageText(CString& text, QByteArray key);
