#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

// Validates a written page against the HTML 4.01 Transitional DTD with
// onsgmls (Debian's opensp, DTDs of w3c-sgml-lib). The page's charset is
// taken from its byte order mark or its charset meta; pages not in UTF-8 are
// converted with iconv first, since onsgmls reads only a few charsets.
//
// The errors onsgmls reports, less those matching a pattern of
// tests/data/html401-exceptions.txt; a message when the tools are missing
// or the page cannot be read.
QStringList Html401Errors(const QString& pagePath);

// For EXPECT_TRUE(IsValidHtml401(path)): the errors are the failure text.
::testing::AssertionResult IsValidHtml401(const QString& pagePath);

// Every page (.html, .htm) under the folder and its sub-folders validated;
// a failure when none is there.
::testing::AssertionResult AreAllPagesValidHtml401(const QString& folder);
