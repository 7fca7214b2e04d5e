#pragma once

// Keeping the word whose bubble shows with the keep hot key, as a user does
// it in any program: the press, then the kept words' file holding the word.

#include "orlynsession.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace KeepKey {

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Presses the keep key once and waits until the words file holds `kept`.
// The program tells each press it hears in its log, and a press heard is
// kept however late the words file is written; a second press would take the
// word back out.
inline void press(OrlynSession &s, const QByteArray &kept, const QString &words)
{
    const int heard = int(s.log().count(": keepShown"));
    QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+f")}));
    QVERIFY2(QTest::qWaitFor([&] { return s.log().count(": keepShown") > heard; }, 60000),
             s.log().right(2000).constData());
    QVERIFY2(QTest::qWaitFor([&] { return readAll(words).contains(kept); }, 60000),
             (readAll(words).right(1500) + "\n" + s.log().right(1500)).constData());
}

} // namespace KeepKey
