/*
 * Checks that the program's icon follows the stored choice. The icon cases write a variant into
 * the shared settings, call AppIcon::apply() and then compare the icon now in use, pixel by pixel,
 * with the image expected. The settings are one shared object, so each of these cases sets its own
 * value first, and apply() has to come after that.
 */
#include "appicon.h"
#include "settings.h"
#include "testplatform.h"

#include <QApplication>
#include <QTest>

namespace {
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage resource(const QString &name)
{
    return imageOf(QIcon(QStringLiteral(":/icons/") + name));
}
}

class AppIconTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

private slots:
    void initTestCase() { m_platform.install(); }

    void variantsShipAsResources()
    {
        for (const char *name : {"orlyn.png", "AppIcon-west.png", "AppIcon-zh.png"})
            QVERIFY2(!QImage(QStringLiteral(":/icons/") + QString::fromLatin1(name)).isNull(), name);
        // choice() tells the variants apart by their pixels, so two equal images would let a wrong
        // icon pass.
        QVERIFY(resource(QStringLiteral("AppIcon-west.png")) != resource(QStringLiteral("AppIcon-zh.png")));
        QVERIFY(resource(QStringLiteral("orlyn.png")) != resource(QStringLiteral("AppIcon-west.png")));
    }

    void choice_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("shown");
        QTest::addRow("automatic") << "" << "orlyn.png";
        QTest::addRow("west") << "west" << "AppIcon-west.png";
        QTest::addRow("zh") << "zh" << "AppIcon-zh.png";
        QTest::addRow("no image ships") << "mars" << "orlyn.png";
        QTest::addRow("a path is no variant") << "../icons/AppIcon-zh" << "orlyn.png";
    }

    void choice()
    {
        QFETCH(QString, variant);
        QFETCH(QString, shown);
        Settings::shared().appIcon.set(variant);
        AppIcon::apply();
        QCOMPARE(imageOf(QApplication::windowIcon()), resource(shown));
        QCOMPARE(imageOf(AppIcon::current()), resource(shown));
    }

    void backToAutomatic()
    {
        // A variant goes in first, so the window icon must really change back; starting from the
        // automatic icon would prove nothing.
        Settings::shared().appIcon.set(QStringLiteral("zh"));
        AppIcon::apply();
        Settings::shared().appIcon.set(QString());
        AppIcon::apply();
        QCOMPARE(imageOf(QApplication::windowIcon()), resource(QStringLiteral("orlyn.png")));
    }
};

QTEST_MAIN(AppIconTest)
#include "tst_appicon.moc"
