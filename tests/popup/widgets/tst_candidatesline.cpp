#include "candidatesline.h"
#include "chosentranslation.h"
#include "itemlabel.h"
#include "testplatform.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {
QStringList texts(const QWidget &w, const QString &name)
{
    QStringList out;
    for (const QLabel *l : w.findChildren<QLabel *>(name))
        out.append(l->text());
    return out;
}

TranslationModel::Item item(const QString &id, const QStringList &candidates, const QStringList &more = {},
                            std::optional<QString> phrase = std::nullopt)
{
    return {id, id.toUpper(), QStringLiteral("texte"), candidates, more, phrase};
}
}

class CandidatesLineTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }

    void markers_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<int>("stars");
        QTest::addRow("one candidate: no marker, a star") << QStringList{"house"} << QStringList{} << 1;
        QTest::addRow("five candidates") << QStringList{"a", "b", "c", "d", "e"}
                                         << QStringList{"①", "②", "③", "③", "③"} << 5;
        QTest::addRow("no candidates: the text") << QStringList{} << QStringList{} << 0;
    }

    void markers()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, markers);
        QFETCH(int, stars);
        CandidatesLine line(item("en", candidates), 17, TranslationModel::create(), {});
        QCOMPARE(texts(line, QStringLiteral("marker")), markers);
        QCOMPARE(line.findChildren<QToolButton *>(QStringLiteral("candidateStar")).size(), stars);
        QCOMPARE(texts(line, QStringLiteral("candidate")), candidates);
        QCOMPARE(texts(line, QStringLiteral("text")), candidates.isEmpty() ? QStringList{"texte"} : QStringList{});
    }

    void chosenStarFollowsKeeping()
    {
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("maison");
        ChosenTranslation::set(QStringLiteral("maison"), QStringLiteral("en"), QStringLiteral("house"));
        CandidatesLine line(item("en", {"house", "home"}), 17, model, {});
        const auto stars = line.findChildren<QToolButton *>(QStringLiteral("candidateStar"));
        QCOMPARE(stars[0]->text(), QStringLiteral("☆")); // not kept yet
        model->setSaved(true);
        QCOMPARE(stars[0]->text(), QStringLiteral("★"));
        QCOMPARE(stars[1]->text(), QStringLiteral("☆"));
        model->setSaved(false); // the stored choice stays, the star empties
        QCOMPARE(stars[0]->text(), QStringLiteral("☆"));
    }

    void choosingAndTheExpandedArea_data()
    {
        QTest::addColumn<QStringList>("more");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("chevron");
        QTest::addRow("neither phrase nor more: no chevron") << QStringList{} << "" << false;
        QTest::addRow("more") << QStringList{"abode", "dwelling"} << "" << true;
        QTest::addRow("phrase") << QStringList{} << "family home" << true;
    }

    void choosingAndTheExpandedArea()
    {
        QFETCH(QStringList, more);
        QFETCH(QString, phrase);
        QFETCH(bool, chevron);
        auto model = TranslationModel::create();
        int resized = 0;
        model->onResize = [&resized] { ++resized; };
        QStringList chosen;
        CandidatesLine line(item("en", {"house", "home"}, more,
                                 phrase.isEmpty() ? std::nullopt : std::optional<QString>(phrase)),
                            17, model, [&chosen](const QString &t, const QString &lang) { chosen << t + u'|' + lang; });
        // The second candidate's star chooses it for the line's language.
        line.findChildren<QToolButton *>(QStringLiteral("candidateStar"))[1]->click();
        QCOMPARE(chosen, QStringList{"home|en"});
        QToolButton *toggle = line.findChild<QToolButton *>(QStringLiteral("chevron"));
        QCOMPARE(toggle != nullptr, chevron);
        if (!chevron)
            return;
        toggle->click();
        QVERIFY(line.showMore());
        QTRY_COMPARE(resized, 1);
        QCOMPARE(texts(line, QStringLiteral("phrase")), phrase.isEmpty() ? QStringList{} : QStringList{phrase});
        QCOMPARE(texts(line, QStringLiteral("more")), more);
        line.findChildren<QToolButton *>(QStringLiteral("moreStar")).first()->click();
        QCOMPARE(chosen.last(), (phrase.isEmpty() ? more.first() : phrase) + QStringLiteral("|en"));
        QVERIFY(!line.showMore()); // a choice in the area closes it
    }

    void starsShowOnHoverOrWhenChosen()
    {
        CandidatesLine line(item("th", {"บ้าน"}), 17, TranslationModel::create(), {});
        QToolButton *star = line.findChild<QToolButton *>(QStringLiteral("candidateStar"));
        const double idle = star->palette().color(QPalette::ButtonText).alphaF();
        line.setRowHover(true);
        const double hovered = star->palette().color(QPalette::ButtonText).alphaF();
        QVERIFY(hovered > idle * 3 - 0.01);
    }

    void itemLabelIsCapitalised()
    {
        ItemLabel l(QStringLiteral("anglais"), 2.0);
        QCOMPARE(l.text(), QStringLiteral("ANGLAIS"));
        QCOMPARE(l.font().pointSizeF(), 21.0);
        QVERIFY(l.font().bold());
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_MAIN(CandidatesLineTest)
#include "tst_candidatesline.moc"
