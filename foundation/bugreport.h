#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// A problem report written by the user, sent as an e-mail to the makers with
// a block of system information and, if the user agrees, the last three
// minutes of the diagnostic log.
class BugReport
{
public:
    // How much of the body a "mailto:" link carries, in characters as the
    // user sees them (a character is never cut in half).
    static constexpr int kLinkBodyCharacters = 1800;

    static QString address();
    // "Orlyn <build> — rapport d'erreur", localised.
    static QString subject();
    // Five lines: "—", the version line, the system, the languages, the
    // application in front.
    static QString systemInfo();
    static QString body(const QString &message, bool includeLog);
    // The same with the log text given: the one a preview showed, so the
    // mail holds what the user saw; none, no log block.
    static QString body(const QString &message, const std::optional<QString> &log);
    // mailto:<address>?subject=…&body=… with the body cut to
    // kLinkBodyCharacters; every character of both texts percent-encoded.
    static QUrl mailLink(const QString &subject, const QString &body);
    static QString firstCharacters(const QString &text, int count);

    // Hands the report to the mail program. The full body goes to the
    // clipboard only when the mail program cannot take it whole (cut to fit
    // the link, or no mail program at all), so the user can paste the rest.
    // Main thread.
    static void compose(const QString &message, bool includeLog);
    static void compose(const QString &message, const std::optional<QString> &log);

    // The name of the application in front, for the last line of the system
    // block; "?" is written while none is set or it answers empty.
    static void setFrontmostAppName(std::function<QString()> name);
};
