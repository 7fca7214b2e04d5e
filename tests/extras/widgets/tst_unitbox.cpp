#include "bubbleparts.h"
#include "money.h"
#include "screenzoom.h"
#include "unitbox.h"
#include "widgetstestenv.h"

#include <QLabel>
#include <QTest>

// The unit box: one line per conversion, a quantity's line larger and bold,
// every line selectable, on a tinted rounded box.
class UnitBoxTest : public QObject
{
    Q_OBJECT
    ExtrasWidgetsEnv w;

private slots:
    void lines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<bool>>("bold");
        QTest::addRow("a distance") << QStringList{"📏 10+ km ≈ 20 里"} << QList<bool>{true};
        QTest::addRow("a price and its note") << QStringList{"💱 300 元 ≈ 38,50 €", "taux du 12/03"}
                                              << QList<bool>{true, false};
        QTest::addRow("a comparison alone") << QStringList{"≈ la surface d'un court de tennis"} << QList<bool>{false};
    }
    void lines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<bool>, bold);
        UnitBox box(lines);
        box.show();
        const QList<QLabel *> shown = box.findChildren<QLabel *>("unitLine");
        QCOMPARE(shown.size(), lines.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i]->text(), lines[i]);
            QCOMPARE(shown[i]->font().weight() >= QFont::DemiBold, bold[i]);
            QCOMPARE(shown[i]->font().pointSizeF(),
                     BubbleParts::font((bold[i] ? 15.0 : 13.0) * ScreenZoom::scale()).pointSizeF());
            QVERIFY(shown[i]->textInteractionFlags() & Qt::TextSelectableByMouse);
            QVERIFY(shown[i]->wordWrap());
        }
        // Lines in the order given, top to bottom.
        for (qsizetype i = 1; i < shown.size(); ++i)
            QVERIFY(shown[i]->y() > shown[i - 1]->y());
    }

    void theBoxIsTinted()
    {
        UnitBox box({QStringLiteral("📏 5 feet ≈ 1,52 m")});
        box.resize(200, 60);
        QWidget *label = box.findChild<QLabel *>("unitLine");
        label->hide();
        const QImage drawn = box.grab().toImage();
        // The inside is teal over the window; the very corner is left clear by the rounding.
        const QColor inside = drawn.pixelColor(100, 4);
        QVERIFY2(inside.blue() > inside.red(), qPrintable(inside.name()));
        QVERIFY(drawn.pixelColor(0, 0) != inside);
    }

    // Money lines say the day of their rates, under them; other lines do not.
    void theRatesDayFollowsMoneyLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("day"); // the rates' stored day
        QTest::addColumn<QString>("shown"); // empty: no day line
        QTest::addRow("a price") << QStringList{"💱 300 CNY ≈ 37,50 €"} << "2026-12-11" << "Taux du 11/12/2026";
        QTest::addRow("a distance") << QStringList{"📏 10+ km ≈ 20 里"} << "2026-12-11" << "";
        QTest::addRow("a price, day unknown") << QStringList{"💱 300 CNY ≈ 37,50 €"} << "" << "";
    }
    void theRatesDayFollowsMoneyLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, day);
        QFETCH(QString, shown);
        w.env.platform.defaults->setObject(Money::kRatesDayKey, day);
        UnitBox box(lines);
        const QLabel *label = box.findChild<QLabel *>("ratesDay");
        QCOMPARE(label ? label->text() : QString(), shown);
        w.env.platform.defaults->remove(Money::kRatesDayKey);
    }

    // A price whose currency the stored rates lack (the central bank's file
    // has no TWD) says so in the box, in the interface language, where the
    // box stayed away before.
    void aMissingRateIsSaidInTheBox_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("shown");
        QTest::addRow("French") << "fr" << "💱 30 USD · Pas de taux pour TWD";
        QTest::addRow("English") << "en" << "💱 30 USD · No rate for TWD";
        QTest::addRow("Russian") << "ru" << "💱 30 USD · Нет курса для TWD";
    }
    void aMissingRateIsSaidInTheBox()
    {
        QFETCH(QString, ui);
        QFETCH(QString, shown);
        w.env.reset({{"currency", "TWD"}, {"uiLang", ui}});
        w.env.setRates({{"USD", 1.25}, {"JPY", 160.0}, {"GBP", 0.8}, {"CHF", 0.95}, {"CAD", 1.5}, {"CNY", 8.0}});
        const QStringList lines = Money::conversions(QStringLiteral("dollars"), QStringLiteral("en"),
                                                     QStringLiteral("It costs 30 dollars."));
        QVERIFY(!lines.isEmpty());
        UnitBox box(lines);
        box.show();
        const QList<QLabel *> labels = box.findChildren<QLabel *>("unitLine");
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), shown);
        QVERIFY(labels.first()->isVisible());
        w.env.platform.defaults->remove(Money::kRatesKey);
        w.env.reset({{"uiLang", "fr"}});
    }
};

QTEST_MAIN(UnitBoxTest)
#include "tst_unitbox.moc"
