#include "deftransnote.h"
#include "langswitchbutton.h"
#include "testplatform.h"

#include <QPushButton>
#include <QTest>

class SmallWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }

    void defTransNote_data()
    {
        QTest::addColumn<QString>("defFrom"); // "-": none
        QTest::addColumn<QStringList>("defTrans");
        QTest::addColumn<QString>("text");
        QTest::addRow("from English") << "en" << QStringList{"a", "b"} << "↻ Définition traduite de anglais";
        QTest::addRow("French-Chinese dictionary") << "cfdict" << QStringList{"a"} << "📖 CFDICT";
        QTest::addRow("code outside the table") << "ko" << QStringList{"a"} << "↻ Définition traduite de ko";
        QTest::addRow("nothing translated") << "en" << QStringList{} << "";
        QTest::addRow("no source") << "-" << QStringList{"a"} << "";
    }
    void defTransNote()
    {
        QFETCH(QString, defFrom);
        QFETCH(QStringList, defTrans);
        QFETCH(QString, text);
        auto model = TranslationModel::create();
        model->setDefFrom(defFrom == QStringLiteral("-") ? std::nullopt : std::optional<QString>(defFrom));
        model->setDefTrans(defTrans);
        QCOMPARE(DefTransNote::noteText(*model), text);
        int resized = 0;
        model->onResize = [&] { ++resized; };
        DefTransNote note(model);
        QCOMPARE(note.isHidden(), text.isEmpty());
        if (text.isEmpty())
            return;
        auto *link = note.findChild<QPushButton *>(QStringLiteral("noteSwitch"));
        QCOMPARE(link->text(), QStringLiteral("Voir l'original"));
        link->click();
        QVERIFY(model->showOriginalDef());
        QTRY_COMPARE(resized, 1);
        const QList<QPushButton *> links = note.findChildren<QPushButton *>(QStringLiteral("noteSwitch"));
        QVERIFY(std::any_of(links.begin(), links.end(), [](QPushButton *b) {
            return !b->isHidden() && b->text() == QStringLiteral("Voir la traduction");
        }));
    }

    void langSwitch_data()
    {
        QTest::addColumn<QString>("altLang"); // empty: none
        QTest::addColumn<QString>("text");
        QTest::addRow("English") << "en" << "⇄ EN";
        QTest::addRow("Chinese") << "zh" << "⇄ 中";
        QTest::addRow("outside the table") << "ru" << "⇄ ru";
        QTest::addRow("none") << "" << "";
    }
    void langSwitch()
    {
        QFETCH(QString, altLang);
        QFETCH(QString, text);
        auto model = TranslationModel::create();
        if (!altLang.isEmpty())
            model->altLang = altLang;
        int switched = 0;
        model->switchLang = [&] { ++switched; };
        QWidget parent;
        auto &b = *new LangSwitchButton(model, &parent);
        QCOMPARE(b.isHidden(), altLang.isEmpty());
        QCOMPARE(b.text(), text);
        if (altLang.isEmpty())
            return;
        b.click();
        QCOMPARE(switched, 1);
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_MAIN(SmallWidgetsTest)
#include "tst_smallwidgets.moc"
