#pragma once

// What the text benchmarks share: the GUI application the real fonts need,
// and the story text.

#include <QGuiApplication>
#include <QString>

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

inline void StartBenchGui()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// 10,000 words in paragraphs of a hundred.
inline QString TenThousandWords()
{
    static const char* const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit"};
    QString text;
    for (int i = 0; i < 10000; ++i) {
        text += QString::fromLatin1(words[i % 8]);
        text += (i % 100 == 99 && i != 9999) ? u'\n' : u' ';
    }
    return text;
}

// The default text in DejaVu Sans, for the real provider; starts the GUI.
inline Kernel::CPtr<const Story::CGlyphAtts> DejaVuSansAtts()
{
    StartBenchGui();
    Story::CGlyphAttsDelta face;
    face.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    return Story::CGlyphAtts::GetDefault()->ApplyToCopy(face);
}
