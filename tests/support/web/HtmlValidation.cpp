/*
 * Validates written pages by running onsgmls on them and reading its messages. For each page the
 * exceptions are read, a catalog is written to a temporary folder, the page is converted to UTF-8
 * if need be, and the reported errors are filtered by message and by the tag they lie in. Trouble
 * with the set-up goes into the same list as the errors, so an empty list means that the
 * validation ran and left nothing to report. The gtest helpers turn that list into a result for
 * one page or a whole folder.
 */
#include "support/web/HtmlValidation.h"

#include <algorithm>
#include <cstdlib>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString kDtdFolder = QStringLiteral("/usr/share/xml/w3c-sgml-lib/schema/dtd");

// The system identifiers of pages are web addresses; the catalog's public
// identifiers win over them, so nothing is fetched.
QString CatalogText()
{
    // Ends in a slash, since the file names follow %2 directly in the catalog, while %1 is the
    // bare folder.
    const QString html = kDtdFolder + QLatin1String("/REC-html401-19991224/");
    return QStringLiteral("OVERRIDE YES\n"
                          "SGMLDECL \"%1/sgml.dcl\"\n"
                          "PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"%2loose.dtd\"\n"
                          "PUBLIC \"-//W3C//ENTITIES Latin1//EN//HTML\" \"%2HTMLlat1.ent\"\n"
                          "PUBLIC \"-//W3C//ENTITIES Special//EN//HTML\" \"%2HTMLspecial.ent\"\n"
                          "PUBLIC \"-//W3C//ENTITIES Symbols//EN//HTML\" \"%2HTMLsymbol.ent\"\n")
        .arg(kDtdFolder, html);
}

// An error that is accepted. The pattern is searched for anywhere in the message, so it needs
// anchors to cover the whole of it.
struct Exception
{
    QRegularExpression pattern;
    QString reason;
    // When set, the error is accepted only inside a start tag of this
    // element (lower case): an attribute one element needs is not thereby
    // allowed on every other.
    QString element;
};

// The name of the start tag that the 1-based line and 0-based column of an
// onsgmls message lie in, lower case; empty outside any tag.
QString TagAt(const QStringList& lines, int line, int column)
{
    // Walks back from the position to the nearest angle bracket: "<" means inside a tag, ">"
    // outside. In <p><img foo="1"> column 8 leads back to the "<" at 3 and gives "img", while
    // column 3 meets the ">" at 2 and gives nothing.
    if (line < 1 || line > lines.size())
        return {};
    static const QRegularExpression name(QStringLiteral("^<([A-Za-z][A-Za-z0-9]*)"));
    for (int at = line - 1; at >= 0; --at) {
        const QString& text = lines[at];
        // The column is clamped to the line, and the character at the column itself is not looked
        // at. Earlier lines are read from their end, which finds a tag that began some lines
        // above.
        qsizetype end = at == line - 1 ? std::clamp<qsizetype>(column, 0, text.size()) : text.size();
        while (end-- > 0) {
            if (text[end] == u'>')
                return {};
            if (text[end] == u'<') {
                const QRegularExpressionMatch match = name.match(text.mid(end));
                // An end tag does not match the name pattern and so gives an empty name.
                return match.hasMatch() ? match.captured(1).toLower() : QString();
            }
        }
    }
    return {};
}

// Each line holds a pattern, a reason and optionally an element, separated by tabs. Problems go to
// the caller's list, so a broken line makes the validation fail instead of quietly dropping an
// exception.
QList<Exception> ReadExceptions(QStringList& problems)
{
    QList<Exception> exceptions;
    const char* data = std::getenv("TESSARY_TEST_DATA");
    QFile file(QDir(data ? QString::fromLocal8Bit(data) : QString()).filePath("html401-exceptions.txt"));
    // Without the variable the path would point into the current folder, so data is tested before
    // the file is opened.
    if (!data || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        problems << QStringLiteral("html401-exceptions.txt not found (TESSARY_TEST_DATA)");
        return exceptions;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
    {
        // A "#" marks a comment only in the first column. The pattern is not trimmed either, so
        // spaces around it count.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u'\t');
        QRegularExpression pattern(parts.front());
        if (parts.size() < 2 || parts[1].trimmed().isEmpty() || !pattern.isValid())
            problems << QStringLiteral("html401-exceptions.txt: a line without a valid pattern and reason: ") + line;
        else
            exceptions.append({pattern, parts[1].trimmed(), parts.size() > 2 ? parts[2].trimmed().toLower() : QString()});
    }
    return exceptions;
}

QString CharsetOf(const QByteArray& page)
{
    // A byte order mark wins over a declared charset.
    if (page.startsWith("\xef\xbb\xbf"))
        return QStringLiteral("utf-8");
    static const QRegularExpression meta(QStringLiteral("charset=([A-Za-z0-9_.:-]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps every byte to a character, so the search works before the charset is known.
    // Only the first 4096 bytes are searched, and a page that declares nothing there is taken as
    // UTF-8.
    const QRegularExpressionMatch match = meta.match(QString::fromLatin1(page.left(4096)));
    return match.hasMatch() ? match.captured(1).toLower() : QStringLiteral("utf-8");
}

} // namespace

QStringList Html401Errors(const QString& pagePath)
{
    QStringList errors;
    // Problems in the exceptions file are the first entries of the list, so they fail every page
    // until the file is mended.
    const QList<Exception> exceptions = ReadExceptions(errors);
    if (!QFile::exists(kDtdFolder + QLatin1String("/REC-html401-19991224/loose.dtd")))
        return errors << QStringLiteral("the HTML 4.01 DTDs are missing (install w3c-sgml-lib)");
    QFile page(pagePath);
    if (!page.open(QIODevice::ReadOnly))
        return errors << QStringLiteral("cannot read ") + pagePath;
    const QByteArray bytes = page.readAll();

    // Holds the catalog and the converted page, and has to live until the input has been read
    // again for the tag lookup.
    QTemporaryDir work;
    if (!work.isValid())
        return errors << QStringLiteral("no temporary folder");
    QFile catalog(work.filePath("catalog"));
    if (!catalog.open(QIODevice::WriteOnly) || catalog.write(CatalogText().toUtf8()) < 0)
        return errors << QStringLiteral("cannot write the catalog");
    // Closing writes out the buffer, so that onsgmls finds the whole catalog.
    catalog.close();

    QString input = pagePath;
    const QString charset = CharsetOf(bytes);
    // CharsetOf answers in lower case, so a declared "UTF-8" matches here. For other charsets the
    // conversion is a check as well: bytes that iconv cannot read in the declared charset fail the
    // page.
    if (charset != u"utf-8")
    {
        input = work.filePath("page-utf8.html");
        QProcess iconv;
        iconv.setStandardOutputFile(input);
        iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), charset, QStringLiteral("-t"), QStringLiteral("utf-8"), pagePath});
        if (!iconv.waitForFinished(60000) || iconv.exitStatus() != QProcess::NormalExit || iconv.exitCode() != 0)
            return errors << QStringLiteral("the page is not valid %1: %2").arg(charset, QString::fromLocal8Bit(iconv.readAllStandardError()));
    }

    QProcess onsgmls;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes onsgmls read its input as UTF-8, which holds for a converted page too, whatever its
    // meta still declares.
    environment.insert(QStringLiteral("SP_CHARSET_FIXED"), QStringLiteral("YES"));
    environment.insert(QStringLiteral("SP_ENCODING"), QStringLiteral("utf-8"));
    // Catalogs named in the surrounding environment would otherwise mix with the one written here.
    environment.remove(QStringLiteral("SGML_CATALOG_FILES"));
    onsgmls.setProcessEnvironment(environment);
    onsgmls.start(QStringLiteral("onsgmls"), {QStringLiteral("-s"), QStringLiteral("-c"), catalog.fileName(), input});
    // The exit code is not tested, because onsgmls also exits with a failure code when it has
    // found errors; the messages decide.
    if (!onsgmls.waitForFinished(60000) || onsgmls.exitStatus() != QProcess::NormalExit)
        return errors << QStringLiteral("onsgmls did not run (install opensp)");
    QStringList pageLines;
    // Read from input and not from pagePath, as the reported lines and columns refer to the file
    // onsgmls was given.
    if (QFile read(input); read.open(QIODevice::ReadOnly))
        pageLines = QString::fromUtf8(read.readAll()).split(u'\n');
    static const QRegularExpression place(QStringLiteral(":(\\d+):(\\d+):E: "));
    for (const QString& line : QString::fromUtf8(onsgmls.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
    {
        // "onsgmls:<file>:<line>:<column>:E: <message>"; W lines are warnings.
        const qsizetype mark = line.indexOf(QLatin1String(":E: "));
        if (mark < 0)
            continue;
        const QString message = line.mid(mark + 4);
        const QRegularExpressionMatch where = place.match(line);
        // Without a position the tag is empty, and an exception tied to an element cannot apply.
        const QString tag = where.hasMatch() ? TagAt(pageLines, where.captured(1).toInt(), where.captured(2).toInt()) : QString();
        bool excepted = false;
        for (const Exception& exception : exceptions)
            excepted = excepted || (exception.pattern.match(message).hasMatch() &&
                                    (exception.element.isEmpty() || exception.element == tag));
        if (!excepted)
            errors << line;
    }
    return errors;
}

::testing::AssertionResult IsValidHtml401(const QString& pagePath)
{
    const QStringList errors = Html401Errors(pagePath);
    if (errors.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << pagePath.toStdString() << ":\n" << errors.join(u'\n').toStdString();
}

::testing::AssertionResult AreAllPagesValidHtml401(const QString& folder)
{
    QStringList failures;
    int pages = 0;
    for (QDirIterator it(folder, {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        ++pages;
        // Goes on after a page with errors, so that one run reports them all.
        if (const QStringList errors = Html401Errors(path); !errors.isEmpty())
            failures << path + QStringLiteral(":\n") + errors.join(u'\n');
    }
    // A folder without pages fails, since a wrong path or an export that wrote nothing would
    // otherwise pass.
    if (pages == 0)
        return ::testing::AssertionFailure() << "no page under " << folder.toStdString();
    if (failures.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failures.join(u'\n').toStdString();
}
