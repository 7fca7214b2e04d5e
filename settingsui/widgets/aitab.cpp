/*
 * Builds the AI settings tab as a column of sections and keeps it in step with the stored choices.
 * User input goes one way, into Settings; fieldChanged then brings it back to follow(), which sets
 * the controls and shows or hides sections. The connection test has its own loop: the button
 * starts it, and its changed signal makes showTest() redraw the button, spinner and result.
 */
#include "aitab.h"

#include "aiusagesection.h"
#include "apikeys.h"
#include "apikeysection.h"
#include "connectiontest.h"
#include "localmodel.h"
#include "loc.h"
#include "settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QLabel *note(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setEnabled(false);
    return l;
}

} // namespace

// The control widgets are created without a parent and handed to their group boxes further down,
// which then own and delete them; all must be in place before the first showTest() and follow() at
// the end, which touch them.
AiTab::AiTab(QWidget *parent)
    : QWidget(parent), m_providers(new QButtonGroup(this)), m_backup(new QComboBox), m_china(new QCheckBox),
      m_localState(new QLabel), m_test(new ConnectionTest(this)), m_testButton(new QPushButton),
      m_spinner(new QProgressBar), m_result(new QLabel), m_privacy(new QLabel)
{
    setObjectName(QStringLiteral("aiTab"));
    Settings &s = Settings::shared();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    // Each section must go through here: follow() and shownSections() walk m_order and look the
    // widget up in m_sections, so a box added to the layout alone would stay visible whatever the
    // choice.
    const auto add = [&](AiSection id, QWidget *w) {
        m_sections.insert(id, w);
        m_order << id;
        column->addWidget(w);
    };

    auto *provider = new QGroupBox(
        Loc::t(QStringLiteral("Quelle IA pour les explications (onglets C'est quoi ?, Grammaire… de la orlyn)")));
    auto *providerColumn = new QVBoxLayout(provider);
    providerColumn->addWidget(note(Loc::t(QStringLiteral("IA utilisée")), provider));
    // The position is the stored value: the loop below uses it as button id, and a click writes
    // that id to aiProvider. DeepSeek is 3, for instance, so inserting an option in the middle
    // would change what existing settings select.
    const QStringList options{
        Loc::t(QStringLiteral("Modèle local, hors ligne")),
        Loc::t(QStringLiteral("Claude (Anthropic) : ta clé · la plus précise, plus chère")),
        Loc::t(QStringLiteral("ChatGPT (OpenAI) : ta clé · plus chère")),
        Loc::t(QStringLiteral("DeepSeek : ta clé · la moins chère (marche aussi en Chine)")),
        Loc::t(QStringLiteral("IA Orlyn")),
    };
    m_providers->setExclusive(false); // a stored value outside the options selects none
    for (int raw = 0; raw < options.size(); ++raw) {
        auto *option = new QRadioButton(options.at(raw), provider);
        m_providers->addButton(option, raw);
        providerColumn->addWidget(option);
    }
    // The group is not exclusive, so the click leaves the former option checked; follow() clears
    // it when the settings report the change.
    connect(m_providers, &QButtonGroup::idClicked, this, [](int raw) { Settings::shared().aiProvider.set(raw); });
    add(AiSection::Provider, provider);

    auto *backup = new QGroupBox(Loc::t(QStringLiteral("IA de secours (si la première ne répond pas, par exemple en Chine)")));
    auto *backupForm = new QFormLayout(backup);
    m_backup->setParent(backup);
    m_backup->addItems({Loc::t(QStringLiteral("Aucune")), QStringLiteral("Claude"), QStringLiteral("ChatGPT"),
                        QStringLiteral("DeepSeek")});
    backupForm->addRow(Loc::t(QStringLiteral("IA de secours")), m_backup);
    // activated comes only from the user, not from setCurrentIndex(). The index is stored as it
    // is: 0 none, 1 Claude, 2 ChatGPT, 3 DeepSeek.
    connect(m_backup, &QComboBox::activated, this, [](int index) { Settings::shared().aiBackup.set(index); });
    m_china->setParent(backup);
    m_china->setText(Loc::t(QStringLiteral("En Chine, utiliser directement l'IA de secours")));
    backupForm->addRow(m_china);
    // toggled also fires when code changes the box, so follow() blocks signals while it sets it.
    connect(m_china, &QCheckBox::toggled, this, [](bool on) { Settings::shared().aiBackupInChina.set(on); });
    backupForm->addRow(note(Loc::t(QStringLiteral("Entre une clé pour chaque IA. Orlyn passe toute seule à l'IA de "
                                                  "secours quand la première est injoignable, puis revient à la "
                                                  "première 30 minutes plus tard.")),
                            backup));
    add(AiSection::Backup, backup);

    auto *local = new QGroupBox(Loc::t(QStringLiteral("Modèle local, hors ligne")));
    auto *localColumn = new QVBoxLayout(local);
    m_localState->setParent(local);
    m_localState->setWordWrap(true);
    localColumn->addWidget(m_localState);
    localColumn->addWidget(note(Loc::t(QStringLiteral("Gratuit, hors ligne, rien ne quitte ton ordinateur : un serveur "
                                                      "de modèles sur cet ordinateur qui parle l'interface d'OpenAI, "
                                                      "à l'adresse 127.0.0.1:11434.")),
                                local));
    add(AiSection::Local, local);

    // Paired by index with ApiKeys::services(), which must therefore hold at least three services
    // in this same order; otherwise keySection() would return another service's box.
    const QList<AiSection> keyIds{AiSection::Claude, AiSection::OpenAI, AiSection::DeepSeek};
    for (int i = 0; i < keyIds.size(); ++i)
        add(keyIds.at(i), new ApiKeySection(ApiKeys::services().at(i)));

    add(AiSection::Usage, new AIUsageSection);

    auto *test = new QGroupBox(Loc::t(QStringLiteral("Tester et confidentialité")));
    auto *testColumn = new QVBoxLayout(test);
    auto *testRow = new QHBoxLayout;
    m_testButton->setParent(test);
    m_testButton->setText(Loc::t(QStringLiteral("Tester la connexion")));
    m_spinner->setParent(test);
    m_spinner->setRange(0, 0);
    m_spinner->setMaximumWidth(80);
    m_spinner->setTextVisible(false);
    testRow->addWidget(m_testButton);
    testRow->addWidget(m_spinner);
    testRow->addStretch(1);
    testColumn->addLayout(testRow);
    m_result->setParent(test);
    m_result->setWordWrap(true);
    m_result->setTextFormat(Qt::PlainText); // the model's answer
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    testColumn->addWidget(m_result);
    // Says everything that leaves, not only the bubble's own questions: kept
    // words go out by themselves, for their themes, a few seconds after keeping.
    m_privacy->setParent(test);
    m_privacy->setText(Loc::t(
        QStringLiteral("Ce qui est envoyé à l'IA : le mot et sa phrase quand tu ouvres un onglet (C'est quoi ?, "
                       "Grammaire…) ; la phrase ou le paragraphe que tu analyses dans le panneau de phrase et les "
                       "cartes de révision ; tes mots gardés, pour les classer par thèmes de vocabulaire, peu "
                       "après que tu les gardes. Tes clés restent dans le trousseau du bureau.")));
    m_privacy->setWordWrap(true);
    m_privacy->setEnabled(false);
    testColumn->addWidget(m_privacy);
    connect(m_testButton, &QPushButton::clicked, m_test, &ConnectionTest::start);
    connect(m_test, &ConnectionTest::changed, this, &AiTab::showTest);
    add(AiSection::Test, test);
    column->addStretch(1);

    // Fills the controls once by hand, since both handlers otherwise run only on a change.
    showTest();
    follow();
    // The reported value is ignored because follow() asks for the availability itself.
    Grammar::watchLocalModel(this, [this](bool) { follow(); });
    // Matched by prefix, so that one test covers a family of keys that begin alike.
    connect(&s, &Settings::fieldChanged, this, [this](const QString &key) {
        if (key.startsWith(QLatin1String("aiProvider")) || key.startsWith(QLatin1String("aiBackup")))
            follow();
    });
}

void AiTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // No probe goes out when the stored choices hide the local section.
    if (m_sections.value(AiSection::Local)->isVisibleTo(this))
        Grammar::probeLocalModel(nullptr);
}

QList<AiSection> AiTab::shownSections() const
{
    QList<AiSection> shown;
    // isVisible() would give an empty list while the window is closed; isVisibleTo() answers from
    // the sections' own hidden flags.
    for (AiSection id : m_order)
        if (m_sections.value(id)->isVisibleTo(this))
            shown << id;
    return shown;
}

// The casts hold because the constructor puts an ApiKeySection, and nothing else, under these
// three ids. Providers without a key get null, so callers must check.
ApiKeySection *AiTab::keySection(AIProvider provider) const
{
    switch (provider) {
    case AIProvider::claude: return static_cast<ApiKeySection *>(m_sections.value(AiSection::Claude));
    case AIProvider::openai: return static_cast<ApiKeySection *>(m_sections.value(AiSection::OpenAI));
    case AIProvider::deepseek: return static_cast<ApiKeySection *>(m_sections.value(AiSection::DeepSeek));
    default: return nullptr;
    }
}

// Null for a number that has no button, 5 for instance.
QAbstractButton *AiTab::providerOption(int raw) const
{
    return m_providers->button(raw);
}

// Brings the controls in line with the settings. The blockers matter most for the checkbox: its
// toggled signal would write the value back to Settings from inside a refresh.
void AiTab::follow()
{
    const Settings &s = Settings::shared();
    const qint64 provider = s.aiProvider.get();
    const qint64 backup = s.aiBackup.get();
    for (QAbstractButton *b : m_providers->buttons()) {
        const QSignalBlocker quiet(b);
        b->setChecked(m_providers->id(b) == provider);
    }
    {
        const QSignalBlocker quiet(m_backup);
        // A stored backup of 7, say, shows an empty choice rather than a wrong one, and the
        // setting itself is left untouched.
        m_backup->setCurrentIndex(backup >= 0 && backup <= 3 ? int(backup) : -1);
    }
    {
        const QSignalBlocker quiet(m_china);
        m_china->setChecked(s.aiBackupInChina.get());
    }
    const QList<AiSection> shown = AiTabSections::visible(provider, backup);
    for (AiSection id : m_order)
        m_sections.value(id)->setVisible(shown.contains(id));
    if (shown.contains(AiSection::Local))
        m_localState->setText(Grammar::appleModelAvailable()
                                  ? QStringLiteral("✅ ") + Loc::t(QStringLiteral("Prête."))
                                  : QStringLiteral("⚠️ ")
                                        + Loc::t(QStringLiteral("Aucun serveur de modèles ne répond à l'adresse "
                                                                "127.0.0.1:11434.")));
}

void AiTab::showTest()
{
    // One test at a time: a second one would race the first for the line.
    m_testButton->setEnabled(!m_test->running());
    m_spinner->setVisible(m_test->running());
    m_result->setText(m_test->result());
    m_result->setVisible(!m_test->result().isEmpty());
}
