#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "support/TempDir.h"

// The PDF bytes through qpdf with those arguments before the output; empty
// when qpdf wrote nothing.
inline QByteArray ThroughQpdf(const TempDir& dir, const QByteArray& bytes, const QStringList& arguments)
{
    const QString in = dir.File(QStringLiteral("in.pdf"));
    const QString out = dir.File(QStringLiteral("out.pdf"));
    WriteAll(in, bytes);
    QFile::remove(out);
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), QStringList{in} + arguments + QStringList{QStringLiteral("--"), out});
    EXPECT_TRUE(qpdf.waitForFinished(30000)) << "qpdf is needed";
    return ReadAll(out);
}
