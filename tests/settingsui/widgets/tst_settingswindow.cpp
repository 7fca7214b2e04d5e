#include "aitab.h"
#include "placeholdertab.h"
#include "settings.h"
#include "settingswindow.h"
#include "settingswindowsize.h"
#include "testplatform.h"
#include "updatebanner.h"
#include "updater.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

QStringList tabTexts(const SettingsWindow &w)
{
    QStringList texts;
    for (int i = 0; i < w.tabs()->count(); ++i)
        texts << w.tabs()->tabText(i);
    return texts;
}

// The view a tab holds.
QWidget *tabView(SettingsWindow &w, int index)
{
    return w.tabContent(index);
}

bool writeBuild(const QString &folder, qint64 build)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile f(folder + QStringLiteral("/Info.plist"));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("<?xml version=\"1.0\"?><plist><dict><key>CFBundleVersion</key><string>" + QByteArray::number(build)
            + "</string></dict></plist>");
    return true;
}

int availableHeight()
{
    return QGuiApplication::primaryScreen()->availableGeometry().height();
}

} // namespace

class SettingsWindowTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    QString m_updates;

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        Settings::shared();
        m_updates = m_platform.home.filePath(QStringLiteral("updates"));
    }

    void init()
    {
        m_platform.defaults->remove(QStringLiteral("settingsTab"));
        QFile::remove(m_updates + QStringLiteral("/Info.plist"));
    }

    // A fresh configuration: the six tabs in order, the General tab shown,
    // a placeholder where no subsystem gave its view.
    void freshWindow()
    {
        const Updater updater(m_updates, 5);
        SettingsWindow w({}, updater);
        QCOMPARE(w.windowTitle(), QStringLiteral("Réglages de Orlyn"));
        QCOMPARE(tabTexts(w), (QStringList{"Général", "Langues", "Mots", "Surlignés", "IA", "Compte"}));
        QCOMPARE(w.currentTag(), 0);
        QVERIFY(!m_platform.defaults->contains(QStringLiteral("settingsTab"))); // nothing chosen yet
        // Only the tab shown is built at the opening; the others when first shown.
        QCOMPARE(w.tabs()->widget(0)->layout()->count(), 1);
        QCOMPARE(w.tabs()->widget(4)->layout()->count(), 0);
        for (int i : {0, 2, 3, 5})
            QVERIFY2(qobject_cast<PlaceholderTab *>(tabView(w, i)), qPrintable(w.tabs()->tabText(i)));
        QVERIFY(qobject_cast<AiTab *>(tabView(w, 4))); // the window's own
        QCOMPARE(w.width(), SettingsWindowSize::kWidth);
        QCOMPARE(w.height(), SettingsWindowSize::height(false, availableHeight()));
        QCOMPARE(w.headerName(), QStringLiteral("Orlyn"));
        QVERIFY(!w.banner()->isVisibleTo(&w));
    }

    // Once shown, the window builds the tabs not chosen yet while idle, one
    // at a time; none of it changes the tab shown or the one stored.
    void buildsTheOtherTabsWhenIdle()
    {
        int built = 0;
        const auto counted = [&built] {
            ++built;
            return static_cast<QWidget *>(new QLabel(QStringLiteral("view")));
        };
        SettingsTabViews views;
        views.general = counted;
        views.words = counted;
        views.highlights = counted;
        views.account = counted;
        const Updater updater(m_updates, 5);
        SettingsWindow w(views, updater);
        QCOMPARE(built, 1);
        QVERIFY(w.isBuilt(0));
        for (int i = 1; i < w.tabs()->count(); ++i)
            QVERIFY(!w.isBuilt(i));
        w.show();
        QVERIFY(!w.isBuilt(1)); // not before the window's first paint
        QTRY_VERIFY_WITH_TIMEOUT(w.isBuilt(w.tabs()->count() - 1), 10000);
        for (int i = 0; i < w.tabs()->count(); ++i)
            QVERIFY(w.isBuilt(i));
        QCOMPARE(built, 4);
        QCOMPARE(w.currentTag(), 0);
        QVERIFY(!m_platform.defaults->contains(QStringLiteral("settingsTab")));
        QVERIFY(qobject_cast<AiTab *>(tabView(w, 4)));
    }

    // Other subsystems' views take their tabs through their factories.
    void placesTheGivenViews()
    {
        const auto named = [](const char *name) {
            return [name] {
                auto *l = new QLabel(QString::fromLatin1(name));
                l->setObjectName(QString::fromLatin1(name));
                return static_cast<QWidget *>(l);
            };
        };
        SettingsTabViews views;
        views.general = named("general");
        views.words = named("words");
        views.highlights = named("highlights");
        views.ai = named("ai");
        views.account = named("account");
        const Updater updater(m_updates, 5);
        SettingsWindow w(views, updater);
        QStringList names;
        for (int i = 0; i < w.tabs()->count(); ++i)
            names << tabView(w, i)->objectName();
        QCOMPARE(names, (QStringList{"general", "languagesTab", "words", "highlights", "ai", "account"}));
    }

    // The tab chosen is stored by its number, and the stored number opens it.
    void tabChoiceIsStored_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("tag");
        QTest::addRow("Langues") << 1 << 1;
        QTest::addRow("Mots") << 2 << 2;
        QTest::addRow("Surlignés") << 3 << 6;
        QTest::addRow("IA") << 4 << 3;
        QTest::addRow("Compte") << 5 << 4;
    }

    void tabChoiceIsStored()
    {
        QFETCH(int, index);
        QFETCH(int, tag);
        const Updater updater(m_updates, 5);
        {
            SettingsWindow w({}, updater);
            w.tabs()->tabBar()->setCurrentIndex(index); // as a click on the tab
            QCOMPARE(m_platform.defaults->integer(QStringLiteral("settingsTab")), tag);
            QCOMPARE(w.currentTag(), tag);
        }
        SettingsWindow again({}, updater);
        QCOMPARE(again.tabs()->currentIndex(), index);
    }

    // A number no tab carries leaves the tab shown alone.
    void unknownTagChangesNothing()
    {
        const Updater updater(m_updates, 5);
        SettingsWindow w({}, updater);
        w.showTab(1);
        w.showTab(5);
        QCOMPARE(w.currentTag(), 1);
        QCOMPARE(m_platform.defaults->integer(QStringLiteral("settingsTab")), 1);
    }

    // A number stored elsewhere while the window is open shows its tab at the
    // next refresh.
    void followsTheStoredTab()
    {
        const Updater updater(m_updates, 5);
        SettingsWindow w({}, updater);
        m_platform.defaults->setInteger(QStringLiteral("settingsTab"), 6);
        QCOMPARE(w.currentTag(), 0);
        m_platform.clock->advance(SettingsWindow::kRefreshMs);
        QCOMPARE(w.currentTag(), 6);
    }

    // A newer build dropped in the update folder while the window is open:
    // the banner shows at the next refresh and the window grows for it; the
    // button shows the folder.
    void updateBanner()
    {
        const Updater updater(m_updates, 5);
        SettingsWindow w({}, updater);
        const int before = w.height();
        QVERIFY(writeBuild(m_updates, 9));
        m_platform.clock->advance(SettingsWindow::kRefreshMs - 1);
        QVERIFY(!w.banner()->isVisibleTo(&w));
        m_platform.clock->advance(1);
        QVERIFY(w.banner()->isVisibleTo(&w));
        QCOMPARE(w.banner()->headline(), QStringLiteral("Nouvelle version disponible : 9"));
        QCOMPARE(w.height(), SettingsWindowSize::height(true, availableHeight()));
        QCOMPARE(before, SettingsWindowSize::height(false, availableHeight()));

        m_platform.urls->clear();
        w.banner()->installButton()->click();
        QCOMPARE(m_platform.urls->opened(), QList<QUrl>{QUrl::fromLocalFile(m_updates)});

        QVERIFY(QFile::remove(m_updates + QStringLiteral("/Info.plist")));
        m_platform.clock->advance(SettingsWindow::kRefreshMs);
        QVERIFY(!w.banner()->isVisibleTo(&w));
        QCOMPARE(w.height(), before);
    }

    void headerName_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("name");
        QTest::addRow("simplified Chinese") << "zh" << "Orlyn词典";
        QTest::addRow("traditional Chinese") << "zh-Hant" << "Orlyn詞典";
        QTest::addRow("English") << "en" << "Orlyn";
    }

    void headerName()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, name);
        m_platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        const Updater updater(m_updates, 5);
        SettingsWindow w({}, updater);
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        QCOMPARE(w.headerName(), name);
    }

    // Every tab's content fits the window's width: nothing is cut off at
    // the side (long rows wrap, tall tabs scroll). With ORLYN_RENDER_DIR set,
    // each tab is saved in light and dark for a look.
    void everyTabFits()
    {
        const Updater updater(m_updates, 5);
        const QByteArray renderDir = qgetenv("ORLYN_RENDER_DIR");
        for (const bool dark : {false, true}) {
            QPalette palette = QApplication::style()->standardPalette();
            if (dark) {
                palette.setColor(QPalette::Window, QColor(40, 40, 40));
                palette.setColor(QPalette::WindowText, Qt::white);
                palette.setColor(QPalette::Base, QColor(30, 30, 30));
                palette.setColor(QPalette::Text, Qt::white);
                palette.setColor(QPalette::Button, QColor(50, 50, 50));
                palette.setColor(QPalette::ButtonText, Qt::white);
            }
            QApplication::setPalette(palette);
            SettingsWindow w({}, updater);
            w.show();
            for (int i = 0; i < w.tabs()->count(); ++i) {
                w.tabs()->setCurrentIndex(i);
                QCoreApplication::processEvents();
                QWidget *content = w.tabContent(i);
                auto *area = w.tabs()->widget(i)->findChild<QScrollArea *>();
                const int room = area ? area->viewport()->width() : w.tabs()->widget(i)->width();
                QVERIFY2(content->minimumSizeHint().width() <= room,
                         qPrintable(w.tabs()->tabText(i) + QStringLiteral(": ")
                                    + QString::number(content->minimumSizeHint().width()) + QStringLiteral(" > ")
                                    + QString::number(room)));
                if (!renderDir.isEmpty())
                    w.grab().save(QString::fromLocal8Bit(renderDir) + QStringLiteral("/settings-%1-%2.png")
                                                                          .arg(i)
                                                                          .arg(dark ? "dark" : "light"));
            }
        }
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // The shared window: opened on a tab, that tab is stored; opened again
    // without one, the same window shows the tab the user saw last.
    // A tab opened at one of its parts scrolls that part to the top of
    // what shows, however far down the tab it lies.
    void opensAtASection()
    {
        SettingsTabViews views;
        views.words = [] {
            auto *tab = new QWidget;
            auto *column = new QVBoxLayout(tab);
            auto *above = new QWidget;
            above->setFixedHeight(3000);
            column->addWidget(above);
            auto *section = new QLabel(QStringLiteral("Exporter"));
            section->setObjectName(QStringLiteral("exportSection"));
            column->addWidget(section);
            auto *below = new QWidget;
            below->setFixedHeight(3000);
            column->addWidget(below);
            return tab;
        };
        const Updater updater(m_updates, 5);
        SettingsWindow w(views, updater);
        w.resize(700, 600);
        w.show();
        w.showTab(2);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.scrollToSection(QStringLiteral("noSuchSection")));
        QVERIFY(w.scrollToSection(QStringLiteral("exportSection")));
        auto *section = w.findChild<QLabel *>(QStringLiteral("exportSection"));
        QVERIFY(section);
        auto *area = qobject_cast<QScrollArea *>(section->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(area);
        const int top = section->mapTo(area->viewport(), QPoint(0, 0)).y();
        QVERIFY2(top >= 0 && top < 20, qPrintable(QString::number(top)));
    }

    void sharedWindow()
    {
        const Updater updater(m_updates, 5);
        SettingsWindow::install({}, updater);
        QVERIFY(!SettingsWindow::shared());
        SettingsWindow::open(2);
        SettingsWindow *w = SettingsWindow::shared();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->currentTag(), 2);
        QCOMPARE(m_platform.defaults->integer(QStringLiteral("settingsTab")), 2);

        w->showTab(6);
        w->close(); // hidden, kept
        QCOMPARE(SettingsWindow::shared(), w);
        const QPoint where = w->pos();
        SettingsWindow::open(std::nullopt);
        QCOMPARE(SettingsWindow::shared(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->currentTag(), 6);
        QCOMPARE(w->pos(), where); // not moved

        SettingsWindow::open(3); // from elsewhere, while open on another tab
        QCOMPARE(w->currentTag(), 3);
        QCOMPARE(m_platform.defaults->integer(QStringLiteral("settingsTab")), 3);
        w->close();
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "tst_settingswindow.moc"
