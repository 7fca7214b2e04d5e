/*
 * Checks the field where a model is typed or picked from a menu, with the list loaded on request
 * from the provider. The menu is built each time it opens, so the helpers send aboutToShow before
 * reading it, and a test sees the current state without showing a window. A choice or typed name
 * goes to the settings, and a failed load gives a toast.
 */
#include "ai/aitestenv.h"
#include "modelfield.h"
#include "modelfieldmodel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>

namespace {

QStringList titles(QMenu *menu)
{
    emit menu->aboutToShow(); // the menu is filled as it opens
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("—") : a->text());
    return out;
}

// Refills the menu before searching, so the action comes from its current contents; nullptr means
// no item has exactly this text, check mark included.
QAction *action(QMenu *menu, const QString &text)
{
    emit menu->aboutToShow();
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class ModelFieldTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

private slots:
    void initTestCase() { env.install(); }
    void init() { env.reset(); }

    // The list newest first, the current model checked; choosing moves the check.
    void loadedMenu()
    {
        env.secrets->set("claude", "k");
        // The older model is listed first here, so the expected menu proves that the list is
        // sorted by date.
        env.server.reply("/v1/models?limit=100", 200,
                         R"({"data":[{"id":"claude-haiku-4-5-20251001","created_at":"2025-10-01T00:00:00Z"},{"id":"claude-sonnet-5-5","created_at":"2026-06-01T00:00:00Z"}]})");
        ModelField field(AIProvider::claude);
        QCOMPARE(titles(field.menu()), QStringList{"↻ Charger la liste"});
        action(field.menu(), "↻ Charger la liste")->trigger();
        QVERIFY(field.model()->loading());
        // The field is never shown, so isVisible() would be false in any case; isHidden() tells
        // whether the bar itself was hidden.
        QVERIFY(!field.busy()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!field.model()->loading(), 20000);
        QVERIFY(field.busy()->isHidden());
        QCOMPARE(titles(field.menu()),
                 (QStringList{"↻ Charger la liste", "—", "claude-sonnet-5-5", "✓ claude-haiku-4-5-20251001"}));
        action(field.menu(), "claude-sonnet-5-5")->trigger();
        QCOMPARE(Settings::shared().claudeModel.get(), QStringLiteral("claude-sonnet-5-5"));
        QCOMPARE(field.field()->text(), QStringLiteral("claude-sonnet-5-5"));
        QCOMPARE(titles(field.menu()),
                 (QStringList{"↻ Charger la liste", "—", "✓ claude-sonnet-5-5", "claude-haiku-4-5-20251001"}));
        // A model typed by hand that is not listed: nothing checked.
        field.field()->setText(QString());
        // Typed key by key because setText() doesn't emit textEdited; the field is emptied first
        // or the keys would add to the old name.
        QTest::keyClicks(field.field(), "claude-custom");
        QCOMPARE(env.platform.defaults->string("claudeModel"), QStringLiteral("claude-custom"));
        QVERIFY(titles(field.menu()).filter(QStringLiteral("✓ ")).isEmpty());
        QVERIFY(env.platform.toasts->shown().isEmpty());
    }

    // No key: the menu keeps the load item alone and the user is warned.
    void noKey()
    {
        ModelField field(AIProvider::deepseek);
        action(field.menu(), "↻ Charger la liste")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!field.model()->loading(), 20000);
        QCOMPARE(titles(field.menu()), QStringList{"↻ Charger la liste"});
        QCOMPARE(env.platform.toasts->shown().size(), 1);
        QCOMPARE(env.platform.toasts->shown().first().text,
                 QStringLiteral("⚠️ Liste indisponible : vérifie la clé et la connexion."));
        // The failed load leaves the chosen model as it was.
        QCOMPARE(Settings::shared().deepseekModel.get(), QStringLiteral("deepseek-flash"));
    }
};

QTEST_MAIN(ModelFieldTest)
#include "tst_modelfield.moc"
