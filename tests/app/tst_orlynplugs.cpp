#include "notbuilt.h"
#include "orlynsession.h"

#include <QRegularExpression>
#include <QTest>

// The real program names at start-up the plug points nothing fills; they are
// exactly the ones the list of what is not built yet names. A plug left open
// and not listed is a subsystem shipped unwired; a listed plug now filled
// must leave the list.
class OrlynPlugsTest : public QObject
{
    Q_OBJECT

    OrlynSession s;

    static QStringList listed()
    {
        QStringList out;
        for (const NotBuilt::Plug &p : NotBuilt::kPlugs)
            out << QString::fromLatin1(p.plug);
        return out;
    }

private slots:
    void initTestCase()
    {
        const QString missing = s.startDesktop({40, 40}, {QStringLiteral("Bonjour.")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString output = s.startProgram();
        QVERIFY2(output.isEmpty(), qPrintable(output));
    }

    void cleanupTestCase() { s.stop(); }

    // Each entry says what will fill it, and names a plug only once.
    void everyListedPlugSaysWhatFillsIt()
    {
        QStringList seen;
        for (const NotBuilt::Plug &p : NotBuilt::kPlugs) {
            const QString plug = QString::fromLatin1(p.plug);
            QVERIFY2(plug.contains(u'.'), qPrintable(plug));
            QVERIFY2(QString::fromUtf8(p.filledBy).trimmed().size() > 3, qPrintable(plug));
            QVERIFY2(!seen.contains(plug), qPrintable(plug));
            seen << plug;
        }
    }

    void openPlugsAreTheNotBuiltList()
    {
        const QRegularExpression line(QStringLiteral("Orlyn: open plug points:([^\\n]*)"));
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(s.err));
        QVERIFY2(m.hasMatch(), s.err.constData());
        QCOMPARE(QString::fromUtf8(s.err).count(QStringLiteral("Orlyn: open plug points:")), 1);
        const QStringList open = m.captured(1).split(u' ', Qt::SkipEmptyParts);
        const QStringList known = listed();
        qInfo().noquote() << "open plug points:" << open.join(u' ');

        QStringList openNotListed;
        for (const QString &plug : open)
            if (!known.contains(plug))
                openNotListed << plug;
        QStringList listedButFilled;
        for (const QString &plug : known)
            if (!open.contains(plug))
                listedButFilled << plug;
        QVERIFY2(openNotListed.isEmpty(),
                 qPrintable(QStringLiteral("open but not in app/notbuilt.h: ") + openNotListed.join(u' ')));
        QVERIFY2(listedButFilled.isEmpty(),
                 qPrintable(QStringLiteral("filled, to take out of app/notbuilt.h: ") + listedButFilled.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(OrlynPlugsTest)
#include "tst_orlynplugs.moc"
