#include "fakelibretranslate.h"
#include "orlynsession.h"

#include <QTest>
#include <QThread>

namespace {

// Everyday English words of one line, each with senses in the desktop's
// English dictionary.
const QString kLine = QStringLiteral("We drink water every morning before work.");

// The server's answers: marked, so that a sense shown translated is told
// from one shown as written.
QString translationOf(const FakeLibreTranslate::Request &r)
{
    return QStringLiteral("[%1] %2").arg(r.target, r.text);
}

} // namespace

// The senses of an English word in the bubble, translated into the reader's
// language by the local translation server with no AI set up: the real
// program on the data the build makes rests on words of a GTK window, each
// sense goes to the server, and the bubble shows them all translated.
class OrlynSenseTranslationTest : public QObject
{
    Q_OBJECT

    OrlynSession s;
    QThread m_servers;
    QObject *m_serverSide = nullptr;
    FakeLibreTranslate *translator = nullptr;

    QList<FakeLibreTranslate::Request> translations() const
    {
        QList<FakeLibreTranslate::Request> out;
        QMetaObject::invokeMethod(m_serverSide, [&] { out = translator->translations(); },
                                  Qt::BlockingQueuedConnection);
        return out;
    }

private slots:
    void initTestCase()
    {
        // The server answers from a thread of its own, listening for the
        // whole test: the test's thread waits on the program's looks.
        m_servers.start();
        m_serverSide = new QObject;
        m_serverSide->moveToThread(&m_servers);
        QMetaObject::invokeMethod(
            m_serverSide,
            [&] {
                translator = new FakeLibreTranslate;
                translator->languages = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("zh")};
                translator->translation = translationOf;
            },
            Qt::BlockingQueuedConnection);
        QVariantMap preferences{{QStringLiteral("translationServer"), translator->base()},
                                {QStringLiteral("aiProvider"), qint64(0)}};
        // English read, and French: the reader's language is French.
        for (const char *lang : {"zh", "en", "fr", "pl", "ja", "ru", "th"})
            preferences.insert(QLatin1String(lang) + QStringLiteral("Mode"),
                               qint64(QByteArray(lang) == "en" || QByteArray(lang) == "fr" ? 0 : 2));
        const QString missing = s.startDesktop(QPoint(40, 40), {kLine}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString failed = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void cleanupTestCase()
    {
        QVERIFY(s.stopProgram());
        s.stop();
        QMetaObject::invokeMethod(m_serverSide, [this] { delete translator; }, Qt::BlockingQueuedConnection);
        m_servers.quit();
        m_servers.wait();
        delete m_serverSide;
    }

    void theSensesShowTranslated_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addRow("a verb") << QStringLiteral("drink");
        QTest::addRow("a noun") << QStringLiteral("water");
        QTest::addRow("a noun of time") << QStringLiteral("morning");
        QTest::addRow("a noun of place") << QStringLiteral("work");
    }
    void theSensesShowTranslated()
    {
        QFETCH(QString, word);
        const qsizetype wordAt = kLine.indexOf(word);
        QVERIFY(wordAt >= 0);
        const QByteArray read = "→ en:" + word.toUtf8();
        const QByteArray published = "sens traduits (en → fr) : ";
        const qsizetype before = s.log().count(published);
        const qsizetype sentBefore = translations().size();

        // One rest on the word's middle: the pointer stays, so a loaded
        // machine's read still comes.
        const bool wasRead = s.restOnce(s.text.centreOf(int(wordAt + word.size() / 2)), read, 180000);
        // Every sense translated, the bubble's model gets them.
        const bool done = wasRead && QTest::qWaitFor([&] { return s.log().count(published) > before; }, 90000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(s.ended().isEmpty(), qPrintable(s.ended()));
        if (!done)
            s.warnLogEnd();
        QVERIFY2(wasRead, qPrintable(QString::fromUtf8(s.err.right(1000))));
        QVERIFY(done);

        // How many senses the log says it published, and those the server got.
        const QByteArray log = s.log();
        const qsizetype line = log.lastIndexOf(published) + published.size();
        const int count = log.mid(line, log.indexOf('\n', line) - line).trimmed().toInt();
        QVERIFY2(count > 0, log.right(2000).constData());
        // The server was also sent the word and its sentence, for the
        // bubble's translation line: the rest are the senses.
        QStringList senses;
        for (const FakeLibreTranslate::Request &r : translations().mid(sentBefore))
            if (r.source == u"en" && r.target == u"fr" && r.text.compare(word, Qt::CaseInsensitive) != 0
                && !r.text.contains(QStringLiteral("every morning")))
                senses << r.text;
        QVERIFY2(senses.size() >= count, qPrintable(senses.join(u'|')));

        // The bubble shows each of them translated, and none as written.
        QString shown;
        const auto allShown = [&] {
            shown = s.shownTexts();
            const QStringList lines = shown.split(u'\n');
            int translated = 0;
            for (const QString &sense : std::as_const(senses)) {
                if (shown.contains(QStringLiteral("[fr] ") + sense))
                    ++translated;
                if (lines.contains(sense))
                    return false;
            }
            return translated >= count;
        };
        QVERIFY2(QTest::qWaitFor(allShown, 60000), qPrintable(shown + u'\n' + senses.join(u'|')));
    }
};

QTEST_MAIN(OrlynSenseTranslationTest)
#include "tst_orlynsensetranslation.moc"
