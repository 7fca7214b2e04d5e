/*
 * Builds a panel that redraws itself from a shared store instead of keeping any answer of its own.
 * The constructor lays out a fixed part and an inner column, and rebuild() refills only that inner
 * column. A click leads to request(), which asks the store to fetch; the store's changed signal
 * then brings control back to rebuild(), which picks one state to show. What the panel needs from
 * the program comes through the Env functions, which a caller can replace.
 */
#include "synonymstab.h"

#include "aiavailability.h"
#include "bubblecolors.h"
#include "bubbleparts.h"
#include "cedict.h"
#include "hovertextview.h"
#include "loc.h"
#include "markdownish.h"
#include "platform.h"
#include "screenzoom.h"
#include "sentenceparts.h"
#include "synonymparse.h"
#include "synonymstore.h"
#include "toolpanels.h"
#include "translationmodel.h"
#include "zhmonodef.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

SynonymsTab::Env SynonymsTab::Env::program()
{
    // openAISettings stays empty here, so a caller that wants the setup hint to open the settings
    // must set it.
    Env e;
    e.aiReady = [] { return Grammar::aiReady(); };
    e.providerLabel = [] { return Grammar::providerLabel(); };
    e.aiUnavailableMessage = [] { return Grammar::aiUnavailableMessage(); };
    e.convert = [](const QString &text, bool toTraditional) -> std::optional<QString> {
        const CEDict &dict = CEDict::shared();
        // With no dictionary loaded the answer is "cannot convert", not the text unchanged, so the
        // parser can tell the two apart.
        if (!dict.loaded())
            return std::nullopt;
        return dict.convertScript(text, toTraditional ? CEDict::Script::Traditional : CEDict::Script::Simplified);
    };
    e.toast = [](const QString &text, double seconds) {
        if (const auto &sink = Platform::get().toasts)
            sink->show(text, seconds);
    };
    return e;
}

SynonymsTab::SynonymsTab(const QString &word, const QString &lang, const QString &context,
                         std::shared_ptr<TranslationModel> model, SynonymStore &store, Env env, QWidget *parent)
    : QWidget(parent), m_word(word), m_lang(lang), m_context(context), m_model(std::move(model)), m_store(&store),
      m_env(std::move(env))
{
    setObjectName(QStringLiteral("synonymsTab"));
    const double s = ScreenZoom::scale();
    m_column = BubbleParts::column(int(std::lround(8 * s)));
    setLayout(m_column);
    // The Chinese definition does not depend on the AI; it looks once.
    if (m_lang == u"zh")
        m_column->addWidget(new ZhMonoDef(m_word, s));
    // The AI part gets its own widget and column so that rebuild() can clear it without removing
    // the Chinese definition above, which would otherwise have to look its word up again.
    auto *ai = new QWidget;
    ai->setObjectName(QStringLiteral("synonymsAI"));
    m_ai = BubbleParts::column(int(std::lround(8 * s)));
    ai->setLayout(m_ai);
    m_column->addWidget(ai);
    connect(&store, &SynonymStore::changed, this, &SynonymsTab::rebuild);
    // The first drawing must come after m_ai exists, since rebuild() starts by clearing it.
    rebuild();
}

void SynonymsTab::request()
{
    if (!m_store)
        return;
    // The callback may run after the tab is gone, so it captures no tab member, only a weak
    // pointer: a closed bubble's model is not kept alive for a late answer. The zero timer on the
    // application puts the resize off until control is back in the event loop.
    std::weak_ptr<TranslationModel> model = m_model;
    m_store->fetch(m_word, m_lang, m_context, false, [model] {
        QTimer::singleShot(0, qApp, [model] {
            if (const auto m = model.lock())
                m->onResize();
        });
    });
}

// The order of the tests decides what shows: AI not ready, then a stored answer, then a fetch
// under way, then the button. Each state returns before the next, so a stored answer stays hidden
// while the AI is not ready.
void SynonymsTab::rebuild()
{
    BubbleParts::clear(m_ai);
    if (!m_store)
        return;
    const double s = ScreenZoom::scale();
    const QColor secondary = BubbleColors::current().secondaryLabel;
    if (!(m_env.aiReady && m_env.aiReady())) {
        m_ai->addWidget(new AISetupHint(m_env.aiUnavailableMessage ? m_env.aiUnavailableMessage() : QString(), 12 * s,
                                        m_env.openAISettings));
        return;
    }
    if (const std::optional<QString> answer = m_store->text(m_word, m_lang)) {
        const SynonymParse::Parsed parsed = SynonymParse::parseExcluding(*answer, m_word, m_env.convert);
        const auto list = [&](const QString &sign, const QString &title, const QList<ConceptWord> &items,
                              const QString &name) {
            // An empty list gets no header either, so an answer with synonyms alone shows one
            // section.
            if (items.isEmpty())
                return;
            m_ai->addWidget(BubbleParts::label(sign + Loc::t(title), BubbleParts::font(12 * s, QFont::Bold), secondary,
                                               name));
            for (const ConceptWord &w : items)
                m_ai->addWidget(ToolPanels::conceptWordLine(w, m_lang, m_model, m_env.toast));
        };
        list(QStringLiteral("≈ "), QStringLiteral("Synonymes"), parsed.synonyms, QStringLiteral("synonymsHeader"));
        list(QStringLiteral("≠ "), QStringLiteral("Contraires"), parsed.antonyms, QStringLiteral("antonymsHeader"));
        if (!parsed.rest.isEmpty()) {
            HoverTextView::Flags flags;
            flags.tapWords = true;
            auto *rest = new HoverTextView(flags);
            rest->setObjectName(QStringLiteral("synonymsRest"));
            rest->setRich(*Markdownish::attributed(parsed.rest, 14 * s, false, false));
            m_ai->addWidget(rest);
        }
        return;
    }
    if (m_store->isLoading(m_word, m_lang)) {
        auto *bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("synonymsLoading"));
        // Equal minimum and maximum make Qt show a busy bar with no percentage.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedSize(int(std::lround(60 * s)), int(std::lround(6 * s)));
        m_ai->addWidget(bar);
        return;
    }
    const QString label = m_env.providerLabel ? m_env.providerLabel() : QString();
    QPushButton *ask = BubbleParts::linkButton(QStringLiteral("≈ ") + Loc::t(QStringLiteral("Synonymes et contraires"))
                                                   + QStringLiteral(" (") + label + QStringLiteral(")"),
                                               13 * s, QStringLiteral("synonymsAsk"));
    // The tab is the context of both the connection and the timer, so a tab destroyed in between
    // gets no call.
    connect(ask, &QPushButton::clicked, this, [this] {
        // Deferred: the button is replaced by the redraw the request causes.
        QTimer::singleShot(0, this, &SynonymsTab::request);
    });
    m_ai->addWidget(ask, 0, Qt::AlignLeft);
}
