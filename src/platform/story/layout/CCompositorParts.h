#pragma once

// The glyphs, pieces and line parts the compositor works on, shared by its
// measuring, shaping and line-fitting files.

#include <memory>
#include <utility>
#include <vector>

#include "platform/story/layout/CCompositor.h"

namespace Story {

struct CCompositor::Glyph
{
    enum Kind : unsigned char
    {
        Char,
        Space,
        Tab,
        SoftHyphen,
        HardEnd,
        Eop,
        Object
    };
    Kind kind = Char;
    int advance = 0;
    int ascent = 0;
    int descent = 0;
    int leading = 0;
    int size = 0;
    int breakType = -1;
    char32_t ch = 0;
    int hyphenAdvance = 0;
    // The cluster drawn by glyph id the glyph belongs to, or -1; whether
    // it is not the cluster's first (no line ends before it).
    int cluster = -1;
    bool inCluster = false;
    // Which character of its cluster the glyph starts; -1 for a mark.
    int caretStep = 0;
    // The shaping run (m_runs) the glyph's character was shaped in, or -1.
    int run = -1;
};

struct CCompositor::Piece
{
    int first = 0;
    int end = 0;
    // Glyphs [first, end) as shaped alone, with their clusters.
    std::vector<Glyph> glyphs;
    Shaping shaping;

    bool Covers(int k) const { return k >= first && k < end; }
};

struct CCompositor::Part
{
    int first = 0;
    int end = 0;
    int left = 0;
    int right = 0;
    std::vector<int> advances;
    std::vector<std::pair<int, WORD>> leaders;
    bool hyphenated = false;
    bool hardEnd = false;
    bool eop = false;
    int hardType = -1;
    // The words the part's ends cut, shaped as ended there.
    std::shared_ptr<const Piece> head;
    std::shared_ptr<const Piece> tail;
};

} // namespace Story
