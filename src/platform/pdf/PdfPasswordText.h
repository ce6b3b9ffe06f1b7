#pragma once

#include <QByteArray>
#include <QString>

// A file's passwords are bytes of the PDF document encoding: only the
// characters it carries unchanged may be typed.
class PdfPasswordText
{
public:
    static bool IsEncodable(const QString& password);
    // The bytes of an encodable password.
    static QByteArray Encode(const QString& password);
};
