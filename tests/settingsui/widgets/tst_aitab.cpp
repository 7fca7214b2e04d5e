#include "ai/aitestenv.h"
#include "aitab.h"
#include "apikeysection.h"
#include "keychain.h"
#include "localmodel.h"
#include "settings.h"
#include "showntext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

Q_DECLARE_METATYPE(QList<AiSection>)

namespace {

// The user types `text` into the field and leaves it.
void typeAndLeave(QLineEdit *field, const QString &text)
{
    field->setText(text);
    emit field->editingFinished();
}

} // namespace

class AiTabTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

private slots:
    void initTestCase()
    {
        env.install();
        env.platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }
    void init()
    {
        env.reset();
        Keychain::forget();
    }

    // The sections follow the stored choices as they change.
    void sectionsFollowTheChoices_data()
    {
        using S = AiSection;
        QTest::addColumn<qint64>("provider");
        QTest::addColumn<qint64>("backup");
        QTest::addColumn<QList<AiSection>>("sections");
        QTest::addRow("first start") << qint64(0) << qint64(0) << QList<S>{S::Provider, S::Local};
        QTest::addRow("Claude, DeepSeek backup")
            << qint64(1) << qint64(3) << QList<S>{S::Provider, S::Backup, S::Claude, S::DeepSeek, S::Usage, S::Test};
        QTest::addRow("product service") << qint64(4) << qint64(0)
                                         << QList<S>{S::Provider, S::Backup, S::Usage, S::Test};
    }

    void sectionsFollowTheChoices()
    {
        QFETCH(qint64, provider);
        QFETCH(qint64, backup);
        QFETCH(QList<AiSection>, sections);
        AiTab tab;
        QCOMPARE(tab.shownSections(), (QList<AiSection>{AiSection::Provider, AiSection::Local}));
        QVERIFY(tab.providerOption(0)->isChecked());
        Settings::shared().aiProvider.set(provider);
        Settings::shared().aiBackup.set(backup);
        QCOMPARE(tab.shownSections(), sections);
        QVERIFY(tab.providerOption(int(provider))->isChecked());
    }

    // The local model server comes up while the tab is open: the tab's line
    // follows the probe's answer, and opening the tab asks again.
    void localModelLineFollowsTheProbe()
    {
        env.server.reply("/local/v1/models", 404, "{}");
        bool probed = false;
        Grammar::probeLocalModel([&probed](bool) { probed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(probed, 20000);
        AiTab tab;
        QVERIFY2(tab.localState()->text().startsWith(QStringLiteral("⚠️")), qPrintable(tab.localState()->text()));
        env.server.reply("/local/v1/models", 200, R"({"data":[{"id":"small-model"}]})");
        const qsizetype before = env.server.requestsTo("/local/v1/models").size();
        tab.show();
        QTRY_VERIFY_WITH_TIMEOUT(env.server.requestsTo("/local/v1/models").size() > before, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(tab.localState()->text(), QStringLiteral("✅ Prête."), 20000);
    }

    // The user's choices are stored at once.
    void choicesAreStored()
    {
        AiTab tab;
        tab.providerOption(2)->click();
        QCOMPARE(env.platform.defaults->integer(QStringLiteral("aiProvider")), 2);
        QVERIFY(!tab.providerOption(0)->isChecked());
        QVERIFY(tab.backupPicker()->isVisibleTo(&tab));
        tab.backupPicker()->setCurrentIndex(3);
        emit tab.backupPicker()->activated(3);
        QCOMPARE(env.platform.defaults->integer(QStringLiteral("aiBackup")), 3);
        QVERIFY(tab.shownSections().contains(AiSection::DeepSeek));
        tab.chinaSwitch()->click();
        QCOMPARE(env.platform.defaults->boolean(QStringLiteral("aiBackupInChina")), false);
    }

    // A hand-edited provider selects no option.
    void unknownProviderSelectsNothing()
    {
        Settings::shared().aiProvider.set(7);
        AiTab tab;
        for (int raw = 0; raw <= 4; ++raw)
            QVERIFY(!tab.providerOption(raw)->isChecked());
    }

    // Keys: stored trimmed when editing ends, never at each keystroke;
    // emptied, removed; refused, the old key stays and the line says so.
    void keys()
    {
        env.secrets->set(QStringLiteral("openai"), QStringLiteral("sk-old"));
        Settings::shared().aiProvider.set(2);
        AiTab tab;
        ApiKeySection *keys = tab.keySection(AIProvider::openai);
        QCOMPARE(keys->field()->text(), QStringLiteral("sk-old"));
        QCOMPARE(keys->field()->echoMode(), QLineEdit::Password);
        QCOMPARE(keys->statusLine()->text(), QStringLiteral("✅ Clé enregistrée (6)"));

        keys->field()->setText(QStringLiteral(" sk-n")); // typing: nothing stored yet
        QCOMPARE(env.secrets->get(QStringLiteral("openai")), QStringLiteral("sk-old"));
        typeAndLeave(keys->field(), QStringLiteral(" sk-new \n"));
        QCOMPARE(env.secrets->get(QStringLiteral("openai")), QStringLiteral("sk-new"));
        QCOMPARE(keys->statusLine()->text(), QStringLiteral("✅ Clé enregistrée (6)"));
        QVERIFY(keys->statusLine()->isVisibleTo(&tab));

        env.secrets->setRefusing(true);
        typeAndLeave(keys->field(), QStringLiteral("sk-lost"));
        QCOMPARE(env.secrets->get(QStringLiteral("openai")), QStringLiteral("sk-new"));
        QCOMPARE(keys->statusLine()->text(),
                 QStringLiteral("⚠️ La clé n'a pas pu être enregistrée : l'ancienne est gardée."));
        QCOMPARE(keys->field()->text(), QStringLiteral("sk-lost")); // to try again
        env.secrets->setRefusing(false);
        emit keys->field()->editingFinished();
        QCOMPARE(env.secrets->get(QStringLiteral("openai")), QStringLiteral("sk-lost"));

        typeAndLeave(keys->field(), QString());
        QCOMPARE(env.secrets->get(QStringLiteral("openai")), QString());
        QVERIFY(!keys->statusLine()->isVisibleTo(&tab));
        QCOMPARE(env.platform.defaults->keys().filter(QStringLiteral("sk-")), QStringList());
    }

    // Paste replaces the field's text with the clipboard's, trimmed, and
    // stores it; an empty clipboard changes nothing.
    void paste()
    {
        Settings::shared().aiProvider.set(1);
        AiTab tab;
        ApiKeySection *keys = tab.keySection(AIProvider::claude);
        keys->field()->setText(QStringLiteral("typed"));
        env.platform.clipboard->setText(QStringLiteral("  sk-ant-pasted\n"));
        keys->pasteButton()->click();
        QCOMPARE(keys->field()->text(), QStringLiteral("sk-ant-pasted"));
        QCOMPARE(env.secrets->get(QStringLiteral("claude")), QStringLiteral("sk-ant-pasted"));
        QCOMPARE(keys->statusLine()->text(), QStringLiteral("✅ Clé enregistrée (13)"));
        env.platform.clipboard->setText(QStringLiteral(" \n"));
        keys->pasteButton()->click();
        QCOMPARE(keys->field()->text(), QStringLiteral("sk-ant-pasted"));
    }

    void keyPages()
    {
        Settings::shared().aiProvider.set(1);
        Settings::shared().aiBackup.set(2);
        AiTab tab;
        env.platform.urls->clear();
        tab.keySection(AIProvider::claude)->keyPageButton()->click();
        tab.keySection(AIProvider::openai)->keyPageButton()->click();
        tab.keySection(AIProvider::deepseek)->keyPageButton()->click();
        QCOMPARE(env.platform.urls->opened(),
                 (QList<QUrl>{QUrl("https://console.anthropic.com/settings/keys"),
                              QUrl("https://platform.openai.com/api-keys"),
                              QUrl("https://platform.deepseek.com/api_keys")}));
    }

    // One test at a time: the button waits for the answer, which shows.
    void connectionTest()
    {
        Settings::shared().aiProvider.set(2);
        env.secrets->set(QStringLiteral("openai"), QStringLiteral("sk-test"));
        Keychain::forget();
        env.server.reply("/v1/chat/completions", 200, chatReply(QStringLiteral("Une réponse de test.")));
        AiTab tab;
        QVERIFY(!tab.testResult()->isVisibleTo(&tab));
        tab.testButton()->click();
        QVERIFY(!tab.testButton()->isEnabled());
        QVERIFY(tab.testSpinner()->isVisibleTo(&tab));
        tab.testButton()->click(); // disabled: no second request
        QTRY_VERIFY_WITH_TIMEOUT(tab.testButton()->isEnabled(), 20000);
        QCOMPARE(env.server.requestsTo("/v1/chat/completions").size(), 1);
        QCOMPARE(tab.testResult()->text(), QStringLiteral("Une réponse de test."));
        QVERIFY(tab.testResult()->isVisibleTo(&tab));
        QVERIFY(!tab.testSpinner()->isVisibleTo(&tab));
    }

    // The model's answer shows as written.
    void connectionTestAnswerShownAsWritten_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addRow("a tag between words") << "a < b > c";
        QTest::addRow("a picture") << "<img src=x>";
    }
    void connectionTestAnswerShownAsWritten()
    {
        QFETCH(QString, answer);
        Settings::shared().aiProvider.set(2);
        env.secrets->set(QStringLiteral("openai"), QStringLiteral("sk-test"));
        Keychain::forget();
        env.server.reply("/v1/chat/completions", 200, chatReply(answer));
        AiTab tab;
        tab.testButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(tab.testButton()->isEnabled(), 20000);
        QCOMPARE(ShownText::label(tab.testResult()), answer);
    }

    // A failure is told in place of the answer.
    void connectionTestWithoutKey()
    {
        Settings::shared().aiProvider.set(1);
        AiTab tab;
        tab.testButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(tab.testButton()->isEnabled(), 20000);
        QVERIFY2(tab.testResult()->text().startsWith(QStringLiteral("⚠️ ")), qPrintable(tab.testResult()->text()));
    }

    // The privacy line names everything that leaves.
    void privacyLine()
    {
        Settings::shared().aiProvider.set(1);
        AiTab tab;
        const QString line = tab.privacyLine()->text();
        for (const char *part : {"le mot et sa phrase", "panneau de phrase", "cartes de révision",
                                 "mots gardés, pour les classer par thèmes", "peu après que tu les gardes",
                                 "trousseau du bureau"})
            QVERIFY2(line.contains(QString::fromUtf8(part)), part);
        QVERIFY(!line.contains(QStringLiteral("macOS")));
    }
};

QTEST_MAIN(AiTabTest)
#include "tst_aitab.moc"
