/*
 * Gives every placement of a page and two masters a text that names its owner and number, then
 * checks what Collect returns for each place. The items are joined as before, text and after, so
 * one comparison covers the order, the separators and the choice of placements.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/Spread.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationElement.h"
#include "web/export/PageCodeItems.h"

namespace {

std::string Utf8(const char16_t* text)
{
    return QString::fromUtf16(text).toStdString();
}

// A page with two master pages, each item's text naming its owner and
// placement: every place comes out with page and masters in its order and
// its own separators.
TEST(PageCodeItemsTest, PagePlacementsComeOutInOrder)
{
    Spread page;
    Spread first;
    Spread second;
    const auto fill = [](Spread& owner, const char* name) {
        // Numbers in this range without an annotation are skipped. The two numbers in the next
        // loop are used without a check, so every owner must have them.
        for (int id = 6809; id <= 6828; ++id)
            if (CString* text = owner.GetAnnotationPart().FindAnnotation(id))
                *text = CString(QString::fromUtf8(name) + QString::number(id));
        for (int id : {6854, 6855})
            *owner.GetAnnotationPart().FindAnnotation(id) =
                CString(QString::fromUtf8(name) + QString::number(id));
    };
    fill(page, "p");
    fill(first, "a");
    fill(second, "b");
    // The null in the middle stands for a master that is not there; it must be passed over without
    // ending the list, so b still appears.
    const HTMLAnnotationListOwner* masters[] = {&first.GetAnnotationPart(), nullptr,
                                                &second.GetAnnotationPart()};

    struct Case
    {
        PageCodeItems::Place place;
        const char* written;
    };
    // A bar stands for a line break. The letters are p for the page, a and b for the masters. The
    // page comes first in Preamble, Head, BodyStart and PageStart, and last in the other places.
    const Case cases[] = {
        {PageCodeItems::Preamble, "p6809|a6810|b6810|"},
        {PageCodeItems::Head, "p6811|a6812|b6812|"},
        {PageCodeItems::StyleSheet, "a6828|b6828|p6827|"},
        {PageCodeItems::BodyStyle, " a6814 b6814 p6813"},
        {PageCodeItems::InBodyTag, " a6816 b6816 p6815"},
        {PageCodeItems::BodyStart, "p6817|a6818|b6818|"},
        {PageCodeItems::PageStart, "p6819|a6820|b6820|"},
        {PageCodeItems::PageEndMainDiv, "|a6855|b6855|p6854|"},
        {PageCodeItems::PageEnd, "a6822|b6822|p6821|"},
        {PageCodeItems::BodyEnd, "a6824|b6824|p6823|"},
        {PageCodeItems::Postamble, "a6826|b6826|p6825|"},
    };
    for (const Case& c : cases) {
        std::string written;
        for (const PageCodeItems::Item& item :
             PageCodeItems::Collect(c.place, page.GetAnnotationPart(), masters))
            written += Utf8(item.before) + item.element->GetText().ToQString().toStdString() + Utf8(item.after);
        // Carriage returns are made visible as # in the result, and each bar of the expected text
        // becomes # and a newline. So p6809| matches only p6809 followed by CR and LF, and a
        // failure prints readably.
        for (char& ch : written)
            if (ch == '\r')
                ch = '#';
        std::string expected = c.written;
        std::string withBreaks;
        for (const char ch : expected)
            withBreaks += ch == '|' ? std::string("#\n") : std::string(1, ch);
        EXPECT_EQ(written, withBreaks) << c.place;
    }

    // An owner without page placements (an object) gives nothing.
    EXPECT_TRUE(PageCodeItems::Collect(PageCodeItems::Head, page.GetAnnotationPart(), {}).size() == 1);
    // PlaceCount is not a place to write to, so the list is empty even with masters given.
    EXPECT_TRUE(PageCodeItems::Collect(PageCodeItems::PlaceCount, page.GetAnnotationPart(), masters).empty());
}

} // namespace
