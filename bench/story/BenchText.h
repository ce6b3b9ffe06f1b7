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

// The same in Arabic: joined letters, lam-alef ligatures and marks, every
// paragraph right to left.
inline QString TenThousandArabicWords()
{
    static const char16_t* const words[] = {u"\u0633\u064E\u0644\u064E\u0627\u0645",
                                            u"\u0639\u0644\u064A\u0643\u0645",
                                            u"\u0627\u0644\u0646\u0635",
                                            u"\u0627\u0644\u0639\u0631\u0628\u064A",
                                            u"\u0641\u064A",
                                            u"\u0627\u0644\u0633\u0637\u0631",
                                            u"\u0628\u0650\u0633\u0652\u0645\u0650",
                                            u"\u0643\u0644\u0645\u0627\u062A"};
    QString text;
    for (int i = 0; i < 10000; ++i) {
        text += QString::fromUtf16(words[i % 8]);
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
