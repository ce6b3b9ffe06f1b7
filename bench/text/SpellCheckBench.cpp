/*
 * Times a document's spell checker over a generated story and, in the same iterations, hunspell
 * called directly on the same words. A temporary registry file names the dictionary and is
 * installed before the document is created, so that whatever the document reads from the registry
 * comes from there. The checker's pass is what the benchmark's clock measures, while the direct
 * pass runs with that clock paused and is reported as a counter. The default registry files are
 * put back at the end, before the temporary folder is deleted.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <hunspell.hxx>

#include <string>
#include <vector>

#include "BenchStatistics.h"
#include "document/DornelDoc.h"
#include "document/text/SpellChecker.h"
#include "document/text/StoryRoot.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr int kWords = 100000;
constexpr int kWordsPerParagraph = 100;
const char* const kDictionary = "/usr/share/hunspell/en_US.dic";
const char* const kAffixes = "/usr/share/hunspell/en_US.aff";

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_text";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// Registries of the run's own naming the US English dictionary.
void UseEnglish(const QTemporaryDir& folder)
{
    const QString install = folder.filePath(QStringLiteral("install.txt"));
    QFile file(install);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray key = "Languages\\English (United States)";
        // Names and strings carry their length in front: 33 for the key, 2 for Id, 10 for
        // "Spelling 1" (the digit belongs to the name) and 29 for the dictionary path. The lengths
        // written by hand must follow any change of those names.
        file.write("tessary-registry 1\nkey " + QByteArray::number(key.size()) + ':' + key + "\nint 2:Id 1033;\n" +
                   "string 10:Spelling 1 " + QByteArray::number(qstrlen(kDictionary)) + ':' + kDictionary + '\n');
    }
    VCAppRegistry::Instance()->SetFiles(folder.filePath(QStringLiteral("user.txt")), install);
}

// 100,000 words in paragraphs of 100, one in a hundred misspelt.
QString StoryText()
{
    static const char* const words[] = {"the", "garden", "was", "quiet", "when", "evening", "came", "and",
                                        "every", "window", "showed", "light", "across", "river", "houses",
                                        "people", "walked", "slowly", "toward", "market", "bright", "colors"};
    QString text;
    for (int i = 0; i < kWords; ++i) {
        // With 100 words to a paragraph, this is the 38th word of each paragraph, 1,000 in all.
        text += i % 100 == 37 ? QStringLiteral("recieve") : QString::fromLatin1(words[i % std::size(words)]);
        text += (i + 1) % kWordsPerParagraph == 0 ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    return text;
}

// The checker's walk over every word of the story and its question for
// each, as a recheck asks it; answers the misspelt count.
int CheckStory(SpellChecker& checker, Story::CStory& story)
{
    int misspelt = 0;
    for (int p = 0; p < story.GetParagraphCount(); ++p) {
        Story::CParagraph& paragraph = *story.GetParagraph(p);
        // Stops before the paragraph's last position, so the walk does not take that one for part
        // of a word.
        const Story::CLogPos end(&story, p, paragraph.size() - 1);
        Story::CLogPos at(&story, p, 0);
        while (at < end) {
            at = checker.SkipToWordStart(at, end);
            // No further word in this paragraph: the skip ran to the end.
            if (!(at < end))
                break;
            const Story::CLogRange word = checker.GetWordRange(at);
            // A range that does not reach past the current position would leave the loop standing
            // still, so the paragraph is given up instead.
            if (!(at < word.GetTo()))
                break;
            at = word.GetTo();
            misspelt += checker.IsCorrect(word) ? 0 : 1;
        }
    }
    return misspelt;
}

void BM_SpellCheckStory(benchmark::State& state)
{
    StartGui();
    QTemporaryDir folder;
    UseEnglish(folder);
    DornelDoc document;
    Kernel::CPtr<Story::CStory> story = document.GetTextRoot().NewStory();
    story->SetText(CString(StoryText()));
    SpellChecker& checker = *document.GetSpellChecker();

    // The reference: hunspell's own check of the same words, taken out
    // beforehand.
    std::vector<std::string> words;
    // The text ends with a newline, which would yield an empty last piece; skipping empty parts
    // leaves exactly the 100,000 words.
    for (const QString& word : StoryText().split(QRegularExpression(QStringLiteral("[ \n]")), Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    // The affix file comes first, then the dictionary. Built before the loop, so loading them is
    // not part of the reference time.
    Hunspell hunspell(kAffixes, kDictionary);

    std::vector<double> times, reference;
    int misspelt = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        misspelt = CheckStory(checker, *story);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        timer.restart();
        int wrong = 0;
        for (const std::string& word : words)
            wrong += hunspell.spell(word) ? 0 : 1;
        // Keeps the count in use, so the compiler cannot drop the loop that is being timed.
        benchmark::DoNotOptimize(wrong);
        reference.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    // The count of the last pass, each pass having overwritten the one before.
    state.counters["misspelt"] = misspelt;
    state.counters["median_ms"] = Median(times);
    state.counters["hunspell_ms"] = Median(reference);
    state.counters["vs_hunspell"] = Median(reference) > 0 ? Median(times) / Median(reference) : 0;
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}
BENCHMARK(BM_SpellCheckStory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
