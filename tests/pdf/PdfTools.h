#pragma once

// The PDF tools the tests read files back with: qpdf and poppler's.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

struct ToolRun
{
    int exitCode = -1;
    QString out;
};

inline ToolRun RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

// qpdf --check passes (exit 0; 3 would be warnings).
inline bool QpdfChecks(const QString& path, const QString& password = QString())
{
    QStringList arguments{QStringLiteral("--check")};
    if (!password.isEmpty())
        arguments << QStringLiteral("--password=") + password;
    return RunTool(QStringLiteral("qpdf"), arguments << path).exitCode == 0;
}

// One line of pdfinfo's answer ("Title", "Pages", ...), trimmed.
inline QString PdfInfoField(const QString& path, const QString& field, const QString& password = QString())
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (!password.isEmpty())
        arguments << QStringLiteral("-upw") << password;
    const ToolRun run = RunTool(QStringLiteral("pdfinfo"), arguments << path);
    for (const QString& line : run.out.split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return QString();
}

// The words of one 1-based page.
inline QStringList PageWords(const QString& path, int page)
{
    const ToolRun run = RunTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                 QString::number(page), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                 QStringLiteral("-")});
    return run.out.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// One 1-based page as pdftoppm draws it, at the resolution, through a PNG
// file of that prefix.
inline QImage RenderedPage(const QString& pdf, const QString& prefix, int page = 1, int dpi = 72)
{
    const QString number = QString::number(page);
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                                          QStringLiteral("-l"), number, QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}
