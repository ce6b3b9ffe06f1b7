#pragma once

// An option list as keyword and text, as the PDF layer reads it; a keyword
// twice, or text the reader refuses, fails the test.

#include <gtest/gtest.h>

#include <map>

#include "platform/mfc/CString.h"
#include "platform/pdf/PdfOptionList.h"

using OptionTexts = std::map<QString, QString>;

inline OptionTexts ReadOptionTexts(const CString& list)
{
    std::vector<PdfOptionList::Option> options;
    QString error;
    EXPECT_TRUE(PdfOptionList::Parse(list.ToQString(), options, &error)) << error.toStdString();
    OptionTexts read;
    for (const PdfOptionList::Option& option : options)
        EXPECT_TRUE(read.emplace(option.keyword, option.value.Text()).second) << option.keyword.toStdString();
    return read;
}
