/*
 * Turns the search text into groups of tests and runs pictures through them. SetFilterText stores
 * a changed text and has it parsed; Passes then walks the groups, where one full match is enough.
 * The groups hold plain pointers, while the tests made from the text belong to a second list, so
 * both lists have to be cleared and filled together.
 */
#include "gallery/ui/MediaBarFilter.h"

#include "gallery/ui/ContainsFunctor.h"
#include "gallery/ui/ImageMetaFunctor_Exif.h"
#include "gallery/ui/ImageMetaFunctor_Rating.h"
#include "gallery/ui/StartsWithFunctor.h"

MediaBarFilter::MediaBarFilter() = default;

MediaBarFilter::~MediaBarFilter()
{
    ClearFilter();
}

bool MediaBarFilter::SetFilterText(const CString& text)
{
    if (text == m_strFilterText)
        return false;
    m_strFilterText = text;
    ParseFilter();
    return true;
}

void MediaBarFilter::ClearFilter()
{
    // The groups go first, because they point at the tests that the next line destroys.
    m_groups.clear();
    m_owned.clear();
}

void MediaBarFilter::ParseFilter()
{
    ClearFilter();
    const QString& text = m_strFilterText.ToQString();
    for (const QString& group : text.split(u',', Qt::SkipEmptyParts)) {
        std::vector<ImageMetaFunctor*> tests;
        for (const QString& term : group.split(u' ', Qt::SkipEmptyParts)) {
            std::unique_ptr<ImageMetaFunctor> made;
            // Empty parts were skipped by the split, so a term has a first character to look at.
            if (term.front() == QChar(kCommand)) {
                // The rest of the group is dropped, but the tests before it count: "cat : dog"
                // tests for "cat" alone.
                if (term.size() == 1)
                    break;
                const QString word = term.mid(1);
                if (word.startsWith(u"rating", Qt::CaseInsensitive)) {
                    // Seven characters are the colon and "rating", so ":rating=4" hands on "=4".
                    made = std::make_unique<ImageMetaFunctor_Rating>(CString(term.mid(7)));
                } else if (word.startsWith(u"exif", Qt::CaseInsensitive) ||
                           word.startsWith(u"xmp", Qt::CaseInsensitive) ||
                           word.startsWith(u"iptc", Qt::CaseInsensitive)) {
                    made = std::make_unique<ImageMetaFunctor_Exif>(CString(word));
                } else {
                    for (const auto& [name, test] : m_named)
                        if (name.ToQString().startsWith(word, Qt::CaseInsensitive)) {
                            tests.push_back(test);
                            break;
                        }
                }
            } else if (term.front() == u'^') {
                made = std::make_unique<StartsWithFunctor>(CString(term.mid(1)));
            } else {
                made = std::make_unique<ContainsFunctor>(CString(term));
            }
            if (made) {
                // The plain pointer has to be taken before the move below, which leaves made
                // empty.
                tests.push_back(made.get());
                m_owned.push_back(std::move(made));
            }
        }
        m_groups.push_back(std::move(tests));
    }
}

bool MediaBarFilter::Passes(IAlbumImage& image) const
{
    if (m_groups.empty())
        return true;
    for (const auto& group : m_groups) {
        // A group without tests keeps this true and passes any picture, as a lone ":" does.
        bool all = true;
        for (const ImageMetaFunctor* test : group)
            if (!test->Matches(image)) {
                all = false;
                break;
            }
        if (all)
            return true;
    }
    return false;
}
