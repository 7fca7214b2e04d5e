#include "aiservices.h"

#include <QTest>

// The local model's address as the preferences may name it.
class AIServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void localModelBase_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QString>("base");
        const QString fallback = QStringLiteral("http://127.0.0.1:11434");
        QTest::addRow("none") << QString() << fallback;
        QTest::addRow("blank") << QStringLiteral("  ") << fallback;
        // Surrounding spaces and both trailing slashes are removed, so a path that begins with a
        // slash can be added to the base.
        QTest::addRow("another port, trailing slashes") << QStringLiteral(" http://127.0.0.1:8080// ")
                                                        << QStringLiteral("http://127.0.0.1:8080");
        QTest::addRow("plain http elsewhere") << QStringLiteral("http://models.example.org:11434") << fallback;
        // A local network address is still another computer: plain http would carry the questions
        // there unencrypted, so it is refused like the public host above.
        QTest::addRow("plain http to a local network") << QStringLiteral("http://192.168.1.20:11434") << fallback;
        QTest::addRow("https elsewhere") << QStringLiteral("https://models.example.org")
                                         << QStringLiteral("https://models.example.org");
        QTest::addRow("not a web address") << QStringLiteral("file:///etc/passwd") << fallback;
        QTest::addRow("no host") << QStringLiteral("http://") << fallback;
        QTest::addRow("words") << QStringLiteral("local model") << fallback;
    }
    void localModelBase()
    {
        QFETCH(QString, preference);
        QFETCH(QString, base);
        QCOMPARE(AIServices::localModelBaseFrom(preference), base);
    }
};

QTEST_GUILESS_MAIN(AIServicesTest)
#include "tst_aiservices.moc"
