#include "../contextfixture.h"
#include "termbadge.h"
#include "worktermsrow.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

// The term badge: what it shows and what its buttons hand on.
class TermBadgeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void reading_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("shown");
        QTest::addRow("Chinese with a reading") << QStringLiteral("zh") << QStringLiteral("fú lì lián") << true;
        QTest::addRow("Chinese without") << QStringLiteral("zh") << QString() << false;
        // A reading is on offer here too, so it is the language that keeps it from being shown.
        QTest::addRow("another language") << QStringLiteral("ja") << QStringLiteral("fu") << false;
    }
    void reading()
    {
        QFETCH(QString, lang);
        QFETCH(QString, reading);
        QFETCH(bool, shown);
        TermBadge::Actions a;
        // Answers the row's reading whatever text it is asked about. The other actions stay unset,
        // so building the badge must not depend on them.
        a.reading = [reading](const QString &) { return reading; };
        TermBadge badge(QStringLiteral("芙莉莲"), QStringLiteral("Frieren"), lang, QString(), a);
        QCOMPARE(badge.findChild<QLabel *>(QStringLiteral("termText"))->text(), QStringLiteral("📘 芙莉莲 = Frieren"));
        // Checks whether the label exists at all, not whether it is visible or what it says.
        QCOMPARE(badge.findChild<QLabel *>(QStringLiteral("termReading")) != nullptr, shown);
    }

    void buttons()
    {
        // One list for all the callbacks, so the order between different actions is checked as
        // well. They hold it by reference, so it is declared before the badge and outlives it.
        QStringList calls;
        TermBadge::Actions a;
        a.speak = [&](const QString &t, const QString &l) { calls << "speak " + t + " " + l; };
        a.keep = [&](const QString &t, const QString &l, const QString &tr, const QString &s) {
            calls << "keep " + t + " " + l + " " + tr + " " + s;
        };
        a.refuse = [&](const QString &t, const QString &tr) { calls << "refuse " + t + " " + tr; };
        // Only the text is recorded; the number passed with it is not compared.
        a.toast = [&](const QString &text, double) { calls << "toast " + text; };
        TermBadge badge(QStringLiteral("芙莉莲"), QStringLiteral("Frieren"), QStringLiteral("zh"),
                        QStringLiteral("芙莉莲来了"), a);
        QVERIFY(!badge.saved());
        badge.findChild<QToolButton *>(QStringLiteral("termSpeak"))->click();
        badge.findChild<QToolButton *>(QStringLiteral("termKeep"))->click();
        // A second click keeps the term again instead of undoing the first: saved() stays true,
        // and the list holds the keep and its toast twice.
        badge.findChild<QToolButton *>(QStringLiteral("termKeep"))->click();
        QVERIFY(badge.saved());
        badge.findChild<QToolButton *>(QStringLiteral("termRefuse"))->click();
        // Each keep comes before its toast, and refusing brings no toast, which makes six entries.
        QCOMPARE(calls, (QStringList{QStringLiteral("speak 芙莉莲 zh"), QStringLiteral("keep 芙莉莲 zh Frieren 芙莉莲来了"),
                                     QStringLiteral("toast ☆  芙莉莲 = Frieren"),
                                     QStringLiteral("keep 芙莉莲 zh Frieren 芙莉莲来了"),
                                     QStringLiteral("toast ☆  芙莉莲 = Frieren"), QStringLiteral("refuse 芙莉莲 Frieren")}));
    }

    void rowKeepsLongerTermsHoldingTheWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("terms");
        // Only "芙莉莲大人" is longer and contains the word; "芙莉莲" equals it and is left out.
        QTest::addRow("the word itself is dropped") << QStringLiteral("芙莉莲") << QStringList{"芙莉莲大人"};
        // The only term containing "菲伦" is the word itself, so nothing remains.
        QTest::addRow("a term not holding the word") << QStringLiteral("菲伦") << QStringList();
        // Three terms contain "莲"; the first two in the sentence's order are kept and "莲花" is
        // dropped.
        QTest::addRow("at most two") << QStringLiteral("莲") << QStringList{"芙莉莲大人", "芙莉莲"};
    }
    void rowKeepsLongerTermsHoldingTheWord()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, terms);
        // The order of this list decides which terms survive the limit of two, so moving a pair
        // can change the last row's result.
        const QList<std::pair<QString, QString>> inSentence{
            {QStringLiteral("芙莉莲大人"), QStringLiteral("Lady Frieren")},
            {QStringLiteral("芙莉莲"), QStringLiteral("Frieren")},
            {QStringLiteral("莲花"), QStringLiteral("Lotus")},
            {QStringLiteral("菲伦"), QStringLiteral("Fern")}};
        QStringList got;
        for (const auto &p : WorkTermsRow::shown(inSentence, word))
            got << p.first;
        QCOMPARE(got, terms);
    }

private:
    TestPlatform m_platform;
};

QTEST_MAIN(TermBadgeTest)
#include "tst_termbadge.moc"
