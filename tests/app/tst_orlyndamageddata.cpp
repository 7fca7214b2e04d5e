// The real program on a data folder whose Chinese dictionary is damaged (a
// byte that is not UTF-8, a copy that stopped, an empty file): a rest on a
// Chinese word still shows its senses, and the log names the damaged file,
// once.

#include "builtdata.h"
#include "damagedcopy.h"
#include "orlynsession.h"

#include <QTemporaryDir>
#include <QTest>

using DamagedCopy::Damage;

class OrlynDamagedDataTest : public QObject
{
    Q_OBJECT

private slots:
    void chineseStillReadAndTheFileNamedOnce_data()
    {
        QTest::addColumn<int>("damage");
        for (const Damage d : {Damage::NotUtf8, Damage::CutShort, Damage::Empty})
            QTest::addRow("%s", qPrintable(DamagedCopy::nameOf(d))) << int(d);
    }
    void chineseStillReadAndTheFileNamedOnce()
    {
        QFETCH(int, damage);
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"));
        // The damaged file alone in the first data folder; the others are
        // found in the built data after it.
        QTemporaryDir data;
        QVERIFY(DamagedCopy::write(data.path(), QStringLiteral("cedict.txt"), Damage(damage)));
        OrlynSession s;
        const QString line = QStringLiteral("我在图书馆看书。");
        const QString missing =
            s.startDesktop(QPoint(40, 40), {line}, {{QStringLiteral("uiLang"), QStringLiteral("fr")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString started = s.startProgram({}, data.path());
        QVERIFY2(started.isEmpty(), qPrintable(started));

        QVERIFY2(s.restOnce(s.text.centreOf(int(line.indexOf(QStringLiteral("书馆")))), "→ zh:图书馆", 60000),
                 (s.log() + s.err).right(3000).constData());
        QVERIFY2(QTest::qWaitFor([&] { return s.shownTexts().contains(QStringLiteral("library")); }, 30000),
                 qPrintable(s.shownTexts().left(2000)));
        const QByteArray told = "Fichier de données abîmé (" + data.filePath(QStringLiteral("cedict.txt")).toUtf8();
        QCOMPARE(s.log().count(told), 1);
        QVERIFY(s.stopProgram());
        s.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynDamagedDataTest)
#include "tst_orlyndamageddata.moc"
