#pragma once

// A word read from pixel text and kept with the bubble's star, as a user
// does it: rest on the word until its bubble shows, click the star, and
// read the kept words' file once the program has ended. Include after
// accessibletree.h.

#include "orlynsession.h"
#include "savedword.h"

#include <QTest>

namespace PixelWordKeeping {

inline const QString kStar = QStringLiteral("Garder ce mot (export CSV / Anki dans les Réglages)");

// The bubble's star, as a screen reader finds it.
inline std::optional<QRect> star(const OrlynSession &s)
{
    const auto found = AccessibleTree::findDescribed(s.orlyn.processId(), ATSPI_ROLE_PUSH_BUTTON, kStar, 20);
    return found ? std::optional<QRect>(found->extents) : std::nullopt;
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A desktop with the session's own text window out of the way, the welcome
// seen and `preferences`, and a GTK label without accessibility (its
// application is not on the accessibility bus) drawing `text` at 28 px at
// `at`, `width` wide; this process then a client of the desktop's
// accessibility. The label's characters, or none when a step failed (said
// in `missing`).
inline AtspiSession::Window startWithLabel(OrlynSession &s, QVariantMap preferences, const QString &text, QPoint at,
                                           int width, QString &missing)
{
    preferences.insert(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
    preferences.insert(QStringLiteral("welcome181"), true);
    missing = s.startDesktop(QPoint(40, 650), {QStringLiteral("我")}, preferences);
    if (!missing.isEmpty())
        return {};
    QProcessEnvironment env = s.desktop.environment();
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    const AtspiSession::Window label = s.atspi.openWindow(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), text, QStringLiteral("28"),
         QString::number(at.x()), QString::number(at.y()), QString::number(width)},
        env);
    if (!label.process || label.chars.size() != text.size()) {
        missing = QStringLiteral("the label did not show (python3-gi is needed)");
        return {};
    }
    s.atspi.enter(s.desktop);
    return label;
}

// Rests once on `at` until the program has read `word` (Chinese) from the
// pixels and shows its bubble with its star. Whether it did.
inline bool restUntilShown(OrlynSession &s, QPointF at, const QString &word)
{
    if (!s.restOnce(at, QStringLiteral("→ zh:%1").arg(word).toUtf8(), 120000))
        return false;
    // Once seen, it was shown: a look through the accessibility bus a
    // moment later may miss the bubble's star while the bus is busy.
    return QTest::qWaitFor([&] { return star(s).has_value(); }, 30000);
}

// Clicks the shown bubble's star, waits until `word` is kept, ends the
// program and gives the kept words; none when a step failed.
inline std::optional<QList<SavedWord>> keepShownWord(OrlynSession &s, const QString &word)
{
    const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
    std::optional<QRect> shown;
    if (!QTest::qWaitFor([&] { return (shown = star(s)).has_value(); }, 10000) || !s.moveTo(shown->center())
        || !s.xdotool({QStringLiteral("click"), QStringLiteral("1")}))
        return std::nullopt;
    if (!QTest::qWaitFor([&] { return readAll(words).contains(word.toUtf8()); }, 30000) || !s.stopProgram())
        return std::nullopt;
    return SavedWordFile::decode(readAll(words));
}

} // namespace PixelWordKeeping
