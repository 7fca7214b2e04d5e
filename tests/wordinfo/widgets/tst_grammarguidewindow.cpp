/*
 * Drives the grammar guide window through its static functions and checks the language it opens
 * on, the pick it stores and the row it highlights. Buttons and headings are found by object name,
 * and buttons also by their "segment" property, so the tests hang on those strings. One
 * TestPlatform, installed before the first test with a French interface, holds the settings that
 * the tests share.
 */
#include "grammarguidewindow.h"
#include "testplatform.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {
// Gives null when no button matches; the tests click the result directly, so `id` must be one the
// view really has.
QAbstractButton *segment(QWidget *view, const QString &name, const QString &id)
{
    // The buttons of one group share an object name, and only the "segment" property tells them
    // apart.
    for (QAbstractButton *b : view->findChildren<QAbstractButton *>(name)) {
        if (b->property("segment").toString() == id)
            return b;
    }
    return nullptr;
}
QStringList heads(QWidget *view)
{
    QStringList out;
    for (const QLabel *l : view->findChildren<QLabel *>(QStringLiteral("guideHead")))
        out << l->text();
    return out;
}
} // namespace

class GrammarGuideWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }

    void opensOnStoredLanguageAndRemembersAPick()
    {
        // Without a stored pick the window has to choose a language itself, which is the case
        // checked first.
        m_platform.defaults->remove(QStringLiteral("guideLang"));
        GrammarGuideWindow::show();
        QWidget *window = GrammarGuideWindow::window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("📖 Repères de grammaire"));
        QCOMPARE(GrammarGuideWindow::view()->lang(), QStringLiteral("zh")); // French interface
        QCOMPARE(heads(GrammarGuideWindow::view()).first(), QStringLiteral("我 · 昨天 · 在家 · 看 · 书"));
        QVERIFY(m_platform.defaults->string(QStringLiteral("guideLang")).isNull()); // opening writes nothing
        segment(GrammarGuideWindow::view(), "guideLanguage", "en")->click();
        QCOMPARE(m_platform.defaults->string(QStringLiteral("guideLang")), QStringLiteral("en"));
        QCOMPARE(heads(GrammarGuideWindow::view()).first(), QStringLiteral("I watch TV."));
        // Reused: same window, moved and sized as the user left it.
        window->move(window->pos() + QPoint(13, 7));
        // Read back after the move, so the comparison uses the position the window really took.
        const QPoint pos = window->pos();
        window->close();
        GrammarGuideWindow::show();
        QCOMPARE(GrammarGuideWindow::window(), window);
        QCOMPARE(window->pos(), pos);
        // Polled, as the reopened view may need some turns of the event loop.
        QTRY_COMPARE(GrammarGuideWindow::view()->lang(), QStringLiteral("en"));
    }

    void highlight_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("key");
        // -1 stands for no highlighted row.
        QTest::addColumn<int>("row");
        QTest::addRow("Japanese verb") << "ja" << "verbe" << 1;
        QTest::addRow("no determiner in Chinese") << "zh" << "déterminant" << -1;
        QTest::addRow("Russian article") << "ru" << "article" << 7;
    }
    void highlight()
    {
        QFETCH(QString, lang);
        QFETCH(QString, key);
        QFETCH(int, row);
        GrammarGuideWindow::show(lang, QStringLiteral("natures"), key);
        GrammarGuideView *view = GrammarGuideWindow::view();
        QCOMPARE(view->highlightedRow(), row);
        // With -1 there is no highlight to lose and restore.
        if (row >= 0) {
            // The page switch takes the highlight away, coming back restores it.
            segment(view, "guidePage", "ordre")->click();
            QCOMPARE(view->highlightedRow(), -1);
            segment(view, "guidePage", "natures")->click();
            QCOMPARE(view->highlightedRow(), row);
        }
    }

private:
    TestPlatform m_platform;
};

QTEST_MAIN(GrammarGuideWindowTest)
#include "tst_grammarguidewindow.moc"
