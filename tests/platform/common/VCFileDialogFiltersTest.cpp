// The combined filters a file dialog builds from the types already listed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/common/VCFileDialog.h"

namespace {

using Filters = std::vector<std::pair<std::string, std::string>>;

// Turns the dialog's filters into plain string pairs, so that one comparison covers their order,
// descriptions and patterns, and a failure prints readable text.
Filters Shown(const VCFileDialog& dialog)
{
    Filters shown;
    for (const VCFileDialog::Filter& filter : dialog.GetFilters())
        shown.emplace_back(filter.description.ToQString().toStdString(), filter.patterns.ToQString().toStdString());
    return shown;
}

} // namespace

TEST(VCFileDialogFilters, TheTypesFilterJoinsThePatternsListedBeforeIt)
{
    struct Row
    {
        const char* name;
        const char16_t* filterText; // what the dialog lists before
        const char16_t* description;
        int position;
        Filters expected;
    };
    // Filter text alternates descriptions and pattern lists, split by | and closed by ||. The
    // joined filter keeps the first spelling of each pattern: "*.avi; *.mov" and "*.AVI;;*.mov"
    // give "*.avi;*.mov", with case, spaces and the empty part ignored, while the listed filters
    // keep their own text. Position 0 inserts in front; -1 and 7, past the end, append. No filter
    // is added when nothing is listed or the description is empty.
    const Row rows[] = {
        {"last",
         u"Films|*.avi;*.mov|Clips|*.mpg||",
         u"All Video Files",
         -1,
         {{"Films", "*.avi;*.mov"}, {"Clips", "*.mpg"}, {"All Video Files", "*.avi;*.mov;*.mpg"}}},
        {"first",
         u"Films|*.avi|Clips|*.mpg||",
         u"Every Film",
         0,
         {{"Every Film", "*.avi;*.mpg"}, {"Films", "*.avi"}, {"Clips", "*.mpg"}}},
        {"beyond the end goes last",
         u"Films|*.avi||",
         u"Every Film",
         7,
         {{"Films", "*.avi"}, {"Every Film", "*.avi"}}},
        {"a pattern in two types, in another case and with spaces, once",
         u"Films|*.avi; *.mov|Old Films|*.AVI;;*.mov||",
         u"Every Film",
         -1,
         {{"Films", "*.avi; *.mov"}, {"Old Films", "*.AVI;;*.mov"}, {"Every Film", "*.avi;*.mov"}}},
        {"nothing listed yet", u"", u"Every Film", -1, {}},
        {"no name", u"Films|*.avi||", u"", -1, {{"Films", "*.avi"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VCFileDialog dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, CString(row.filterText));
        dialog.AddTypesFilter(CString(row.description), row.position);
        EXPECT_EQ(Shown(dialog), row.expected);
    }
}

TEST(VCFileDialogFilters, TheAllTypesFilterShowsEveryFileLast)
{
    VCFileDialog dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, CString(u"Films|*.avi||"));
    // At this point Films is the one type listed, so the joined filter gets just *.avi. The
    // catch-all comes afterwards and stays a row of its own.
    dialog.AddTypesFilter(CString(u"Every Film"));
    dialog.AddAllTypesFilter();
    EXPECT_EQ(Shown(dialog),
              (Filters{{"Films", "*.avi"}, {"Every Film", "*.avi"}, {"All Files (*.*)", "*.*"}}));
}
