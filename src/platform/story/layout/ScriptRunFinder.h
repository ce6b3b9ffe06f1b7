#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace Story {

// A run [start, end) of one script, named by its four-letter code ("Latn",
// "Hebr", "Hani"); "Zyyy" for a text of no script at all (digits, spaces).
struct ScriptRun
{
    int start = 0;
    int end = 0;
    QString script;

    bool operator==(const ScriptRun& other) const = default;
};

// Cuts text where its script changes, so that each run is shaped with its
// own script. Characters common to all scripts (spaces, digits,
// punctuation) and combining marks join the run they stand in; a closing
// bracket joins the run of its opening bracket.
class ScriptRunFinder
{
public:
    static std::vector<ScriptRun> Find(QStringView text);
};

} // namespace Story
