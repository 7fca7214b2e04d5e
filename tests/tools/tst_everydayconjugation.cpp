// French verb forms of a first week on the conjugation tables that
// scripts/build-data.sh builds (data/generated/conj-fr.json): every spelling
// of a form finds its infinitive, and the table shows the first spelling.

#include "frenchconjugator.h"
#include "testplatform.h"

#include <QFile>
#include <QtTest>

class EverydayConjugationTest : public QObject
{
    Q_OBJECT
    TestPlatform platform;
    // Loaded once by initTestCase and then read by the other slots; when that slot fails, QTest
    // does not run them.
    FrenchConjugator conj;

private slots:
    void initTestCase()
    {
        platform.install();
        const QString path = QStringLiteral(ORLYN_BUILT_DATA "/conj-fr.json");
        // Tested before loading, so that tables not yet built give a message that says what to
        // run, and not just a failed load.
        if (!QFile::exists(path))
            QFAIL(qPrintable(path + QStringLiteral(" is missing: run ./scripts/build-data.sh first")));
        QVERIFY2(conj.load(path), qPrintable(path));
    }

    void infinitive_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("infinitive");
        // Plain UTF-8 strings, hence fromUtf8 for the columns below and %s for the row names.
        // Pairs such as paye and paie must lead to the same infinitive; suis could also come from
        // suivre, and être is expected here.
        const std::tuple<const char *, const char *, const char *> rows[] = {
            {"paye", "Je paye l'addition.", "payer"},       {"payes", "Tu payes trop.", "payer"},
            {"paie", "Il paie en liquide.", "payer"},       {"payent", "Ils payent demain.", "payer"},
            {"essaye", "J'essaye encore.", "essayer"},      {"essaie", "Elle essaie la robe.", "essayer"},
            {"assois", "Je m'assois ici.", "asseoir"},      {"assoit", "Il s'assoit.", "asseoir"},
            {"assoyons", "Nous nous assoyons.", "asseoir"}, {"assieds", "Je m'assieds.", "asseoir"},
            {"suis", "Je suis content.", "être"},           {"allons", "Nous allons au marché.", "aller"},
        };
        for (const auto &[form, sentence, infinitive] : rows)
            QTest::addRow("%s", form) << QString::fromUtf8(form) << QString::fromUtf8(sentence)
                                      << QString::fromUtf8(infinitive);
    }
    void infinitive()
    {
        QFETCH(QString, form);
        QFETCH(QString, sentence);
        QFETCH(QString, infinitive);
        // The sign stands for no result: it equals no expected infinitive and is easy to see in
        // the failure message.
        QCOMPARE(conj.infinitive(form, sentence).value_or(QStringLiteral("∅")), infinitive);
        QVERIFY2(!conj.describeForm(form, infinitive).isEmpty(), qPrintable(form));
    }

    void tableShowsFirstSpelling()
    {
        const std::optional<Conjugation> c = conj.conjugate(QStringLiteral("payer"));
        // Both tests must come before first(), which may not be called on an empty list.
        QVERIFY(c && !c->tenses.isEmpty());
        // The first tense is the present, and its second part is the list of lines. Joined into
        // one string, they can be searched at once and printed whole on failure.
        const QString present = c->tenses.first().second.join(u'|');
        QVERIFY2(present.contains(u"je paie") && !present.contains(u"je paye"), qPrintable(present));
    }
};

QTEST_MAIN(EverydayConjugationTest)
#include "tst_everydayconjugation.moc"
