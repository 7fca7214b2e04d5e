#include "deflangpicker.h"
#include "languagemodes.h"
#include "qthttpclient.h"
#include "settings.h"
#include "testplatform.h"
#include "translation/fakelibretranslate.h"
#include "translationstatusview.h"
#include "translator.h"

#include <QPushButton>
#include <QTest>

namespace {

const QStringList kCodes{"zh", "fr", "en", "th", "ja", "ru", "pl"};

void learn(const QStringList &on)
{
    for (const QString &code : kCodes)
        LanguageModes::setMode(code, on.contains(code) ? 0 : 2);
}

} // namespace

// The Languages tab's check of the local translation server, and the
// definition-language picker.
class TranslationStatusViewTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    FakeLibreTranslate m_server;

private slots:
    void initTestCase()
    {
        m_platform.install(std::make_shared<QtHttpClient>());
        m_platform.defaults->setString(QStringLiteral("translationServer"), m_server.base());
        Settings &s = Settings::shared();
        s.uiLang.set(QStringLiteral("fr"));
        s.frToEN.set(true);
        s.enToFR.set(true);
    }

    // A new view shows only its button; a check replaces the rows whole.
    void check()
    {
        learn({"fr", "en"});
        m_server.languages = {"en", "fr"};
        TranslationStatusView view;
        QCOMPARE(view.rows(), QStringList());
        QCOMPARE(view.button()->text(), QStringLiteral("Vérifier les langues de traduction"));
        view.button()->click();
        QVERIFY(view.loading());
        QVERIFY(!view.button()->isEnabled());
        QCOMPARE(view.button()->text(), QStringLiteral("Vérification…"));
        QCOMPARE(view.rows(), QStringList()); // never one by one
        QTRY_VERIFY_WITH_TIMEOUT(!view.loading(), 20000);
        QCOMPARE(view.rows(), (QStringList{"FR → EN   ✅ prête", "EN → FR   ✅ prête"}));
        QVERIFY(view.button()->isEnabled());
        QCOMPARE(view.button()->text(), QStringLiteral("Vérifier les langues de traduction"));
    }

    // Each check the user asks for asks the server: languages installed
    // after a first check show at the next one.
    void aCheckAsksTheServerAgain()
    {
        learn({"fr", "en"});
        m_server.languages = {"en"};
        TranslationStatusView view;
        view.button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!view.loading(), 20000);
        QCOMPARE(view.rows(), (QStringList{"FR → EN   ✖︎ non disponible", "EN → FR   ✖︎ non disponible"}));
        const int before = m_server.languageQueries();
        m_server.languages = {"en", "fr"};
        view.button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!view.loading(), 20000);
        QCOMPARE(m_server.languageQueries(), before + 1);
        QCOMPARE(view.rows(), (QStringList{"FR → EN   ✅ prête", "EN → FR   ✅ prête"}));
    }

    // The view closed while a check runs: the answers that come after find nothing.
    void closedWhileChecking()
    {
        learn({"fr", "en"});
        const int before = m_server.languageQueries();
        Translator::shared().forgetLanguages();
        auto *view = new TranslationStatusView;
        view->button()->click();
        QVERIFY(view->loading());
        delete view;
        QTRY_VERIFY_WITH_TIMEOUT(m_server.languageQueries() > before, 20000);
        // A question asked after the view's is answered after it.
        bool answered = false;
        Translator::shared().availability(QStringLiteral("fr"), QStringLiteral("en"),
                                          [&answered](Translator::Status) { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
    }

    // Nothing to check: done at once, no rows.
    void nothingToCheck()
    {
        learn({"ja"});
        TranslationStatusView view;
        view.button()->click();
        QVERIFY(!view.loading());
        QCOMPARE(view.rows(), QStringList());
    }

    void pickerStoresAndFollows()
    {
        learn({"fr"});
        m_platform.defaults->remove(QStringLiteral("defLang.ja"));
        DefLangPicker picker(QStringLiteral("ja"));
        QCOMPARE(picker.currentText(), QStringLiteral("Langue de l'app (automatique)"));
        QCOMPARE(picker.tags(), (QStringList{"auto", "orig", "fr"}));
        picker.setCurrentIndex(1);
        emit picker.activated(1);
        QCOMPARE(m_platform.defaults->string(QStringLiteral("defLang.ja")), QStringLiteral("orig"));
        LanguageModes::setOn(QStringLiteral("zh"), true); // Chinese learned: both scripts offered
        QCOMPARE(picker.tags(), (QStringList{"auto", "orig", "fr", "zh-Hans", "zh-Hant"}));
        QCOMPARE(picker.currentData().toString(), QStringLiteral("orig"));
    }
};

QTEST_MAIN(TranslationStatusViewTest)
#include "tst_translationstatusview.moc"
