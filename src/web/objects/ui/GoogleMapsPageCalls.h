#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class CWebBrowser;

// The calls the map editor makes into its hosted map page, by name, every
// argument a string. Only the page's declared functions, each with its own
// number of arguments, are ever called; the arguments enter the call as
// escaped script strings, so a marker's name or text stays text.
class GoogleMapsPageCalls
{
public:
    // How long one call may take before it counts as failed.
    static constexpr int kCallMilliseconds = 5000;

    explicit GoogleMapsPageCalls(CWebBrowser* browser) : m_pBrowser(browser) {}

    // Whether the name is one of the page's functions taking that many
    // arguments.
    static bool IsDeclared(const QString& name, int argumentCount);
    // The script that calls the function when the page defines it; empty
    // for a call that is not declared.
    static QString BuildCallScript(const QString& name, const QStringList& arguments);
    // A numeric answer: an integer, a floating number, or a text read as a
    // decimal number; false for any other.
    static bool ToNumber(const QVariant& value, double& number);

    // Whether the page defines the function (it has loaded).
    bool Probe(const QString& name);
    // Calls it; false when the call is not declared, the page lacks the
    // function or does not answer, or the function answers false.
    bool Call(const QString& name, const QStringList& arguments = {}, QVariant* result = nullptr);
    // Calls it for a number.
    bool CallNumber(const QString& name, const QStringList& arguments, double& number);

private:
    CWebBrowser* m_pBrowser;
};
