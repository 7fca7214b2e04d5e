/*
 * Decides which tabs a word offers and what opening, refreshing or extending one does, all through
 * the model and the callbacks in ToolTabsEnv. Opening a tab sets its number in the model, then
 * starts the load or AI request its panel will need, unless the result is there or on its way, and
 * last schedules a resize. Tabs of other subsystems come from a process-wide table filled by
 * ToolTabPlugins::add; the synonyms must be added before strip runs to appear in it.
 */
#include "tooltabs.h"

#include "aiavailability.h"
#include "graphemes.h"
#include "platform.h"
#include "toastsink.h"
#include "usage.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

namespace {

QHash<int, ToolTabPlugin> &plugins()
{
    static QHash<int, ToolTabPlugin> registered;
    return registered;
}

} // namespace

ToolTabsEnv ToolTabsEnv::program()
{
    ToolTabsEnv e;
    e.aiReady = [] { return Grammar::aiReady(); };
    e.canUseCloudAI = [] { return Grammar::canUseCloudAI(); };
    e.providerLabel = [] { return Grammar::providerLabel(); };
    e.bump = [](const QString &name) { Usage::bump(name); };
    // A zero timer runs the work once control is back in the event loop, so the caller finishes
    // first.
    e.later = [](std::function<void()> work) { QTimer::singleShot(0, qApp, std::move(work)); };
    e.toast = [](const QString &text, double seconds) {
        if (const auto &sink = Platform::get().toasts)
            sink->show(text, seconds);
    };
    return e;
}

void ToolTabPlugins::add(ToolTabPlugin plugin)
{
    plugins().insert(plugin.id, std::move(plugin));
}

void ToolTabPlugins::remove(int id)
{
    plugins().remove(id);
}

// The pointer leads into the table itself: use it at once, since a later add or remove can leave
// it dangling.
const ToolTabPlugin *ToolTabPlugins::find(int id)
{
    const auto it = plugins().constFind(id);
    return it == plugins().cend() ? nullptr : &*it;
}

ToolTabs::ToolTabs(ToolTabsInput in, ToolTabsEnv env) : m_in(std::move(in)), m_env(std::move(env)) {}

QString ToolTabs::lang() const
{
    return m_in.model->lang.isEmpty() ? QStringLiteral("zh") : m_in.model->lang;
}

// With no AI, conjugation, plugin or roots this gives 2, 3; a ready AI puts 5 in front and 4 at
// the end.
QList<int> ToolTabs::strip() const
{
    const bool ai = m_env.aiReady();
    QList<int> out;
    if (ai)
        out << ToolTab::Concept;
    out << ToolTab::Grammar;
    if (m_in.conj)
        out << ToolTab::Conjugation;
    // The synonyms come from another subsystem: shown once it has registered its tab.
    if (ToolTabPlugins::find(ToolTab::Synonyms))
        out << ToolTab::Synonyms;
    out << ToolTab::Examples;
    if (!m_in.roots.isEmpty() || ai)
        out << ToolTab::Origin;
    return out;
}

QString ToolTabs::title(int id)
{
    switch (id) {
    case ToolTab::Conjugation: return QStringLiteral("Conjugaison");
    case ToolTab::Grammar: return QStringLiteral("Grammaire");
    case ToolTab::Examples: return QStringLiteral("Exemples");
    case ToolTab::Origin: return QStringLiteral("Origine");
    case ToolTab::Concept: return QStringLiteral("C'est quoi ?");
    default:
        if (const ToolTabPlugin *p = ToolTabPlugins::find(id))
            return p->title;
        return QString();
    }
}

QString ToolTabs::symbol(int id)
{
    switch (id) {
    case ToolTab::Conjugation: return QStringLiteral("list.bullet.rectangle");
    case ToolTab::Grammar: return QStringLiteral("text.magnifyingglass");
    case ToolTab::Examples: return QStringLiteral("text.quote");
    case ToolTab::Origin: return QStringLiteral("square.grid.2x2");
    case ToolTab::Concept: return QStringLiteral("lightbulb");
    default:
        if (const ToolTabPlugin *p = ToolTabPlugins::find(id))
            return p->symbol;
        return QString();
    }
}

QString ToolTabs::help(int id)
{
    switch (id) {
    case ToolTab::Grammar: return QStringLiteral("Le sens dans cette phrase, la structure, l'expression");
    case ToolTab::Origin: return QStringLiteral("Racines, composants, étymologie");
    case ToolTab::Concept: return QStringLiteral("C'est quoi ? Le concept expliqué simplement");
    case ToolTab::Conjugation:
    case ToolTab::Examples: return QString();
    default:
        if (const ToolTabPlugin *p = ToolTabPlugins::find(id))
            return p->help;
        return QString();
    }
}

// Choosing the open tab closes it: 3 on top of 3 stores 0, and the tests below then start nothing.
// They use the number read back from the model.
void ToolTabs::selectTab(int id)
{
    TranslationModel &m = model();
    m.setTab(m.tab() == id ? ToolTab::None : id);
    const int t = m.tab();
    const bool cloud = m_env.canUseCloudAI();
    if (t == ToolTab::Conjugation)
        m_env.bump(QStringLiteral("conjugaison"));
    if (t == ToolTab::Examples)
        m_env.bump(QStringLiteral("exemples"));
    if (t == ToolTab::Examples && !m.examples())
        m.loadExamples();
    // A stored or pending answer is reused, so going back to a tab sends no second request. The
    // origin is asked for here just when there are no roots to show.
    if (t == ToolTab::Origin && m_in.roots.isEmpty() && cloud && !m.originText() && !m.originLoading())
        m.askOrigin();
    if (t == ToolTab::Grammar && cloud && !m.aiText() && !m.aiLoading())
        m.askAI();
    if (t == ToolTab::Concept && cloud && !m.conceptText() && !m.conceptLoading())
        m.askConcept();
    if (t != ToolTab::None && cloud)
        if (const ToolTabPlugin *p = ToolTabPlugins::find(t); p && p->open)
            p->open(m_in, false, resizer());
    resizeLater();
}

// Asks the open AI tab again. The old text is cleared first because the panel shows a text ahead
// of its spinner. The last branch takes every tab that is neither Grammar nor served by a plugin
// with an opener.
void ToolTabs::refreshAI()
{
    TranslationModel &m = model();
    const int t = m.tab();
    if (t == ToolTab::Grammar) {
        if (!m.aiLoading()) {
            m.setAiText(std::nullopt);
            m.askAI();
        }
    } else if (const ToolTabPlugin *p = ToolTabPlugins::find(t); p && p->open) {
        p->open(m_in, true, resizer());
    } else if (!m.conceptLoading()) {
        m.setConceptText(std::nullopt);
        m.askConcept();
    }
    resizeLater();
}

std::function<void()> ToolTabs::resizer() const
{
    // The model, not this value, outlives the view that made it.
    const std::weak_ptr<TranslationModel> weak = m_in.model;
    // The model is looked up when the queued work runs, not when it is queued, so a model gone in
    // between is passed over.
    return [weak, later = m_env.later] {
        later([weak] {
            if (const auto m = weak.lock())
                m->onResize();
        });
    };
}

void ToolTabs::resizeLater()
{
    resizer()();
}

void ToolTabs::openOriginTab()
{
    model().setTab(ToolTab::Origin);
    resizeLater();
}

// "Structure : A + B" gives "A + B". A line with no colon, or with nothing after it, comes back
// whole.
QString ToolTabs::structureValue(const QString &line)
{
    const qsizetype colon = line.indexOf(u':');
    const QString value = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
    return value.isEmpty() ? line : value;
}

bool ToolTabs::keepStructure(const QString &line)
{
    TranslationModel &m = model();
    // A structure already kept from this bubble is not kept a second time.
    if (m.savedStructures().contains(line))
        return false;
    // The store gets the value, while the model's set gets the full line, which is what the
    // panel's star looks up. A refused save returns before the set changes, so the line can be
    // tried again.
    const QString value = structureValue(line);
    if (!m.saveStructure(value))
        return false;
    QSet<QString> saved = m.savedStructures();
    saved.insert(line);
    m.setSavedStructures(saved);
    m_env.toast(QStringLiteral("☆  ") + value, 1.4);
    return true;
}

void ToolTabs::showMoreExamples()
{
    TranslationModel &m = model();
    // May pass the number of examples; the panel stops at the end of the list.
    m.setExShown(m.exShown() + 5);
    m.translateExamples();
    resizeLater();
}

QList<RootInfo> ToolTabs::shownRoots(const QList<RootInfo> &roots)
{
    QList<RootInfo> out;
    // The cut to four comes before the test, so a fifth root does not replace one that is left
    // out.
    for (const RootInfo &r : roots.mid(0, 4))
        if (!r.radical.isEmpty() || !r.components.isEmpty())
            out << r;
    return out;
}

QString ToolTabs::readSentence(const std::function<QString(const QString &, const QString &)> &context) const
{
    const TranslationModel &m = *m_in.model;
    const int t = m.tab();
    QString s;
    if (t == ToolTab::Synonyms)
        s = context ? context(m.headword, m.context) : m.context;
    else if (t == ToolTab::Grammar || t == ToolTab::Concept)
        s = m.aiSentence();
    else
        return QString();
    if (s.isEmpty() || s == m.headword)
        return QString();
    // Counts graphemes, so an accent or a joined emoji is not split; 200 of them become 160 and
    // the ellipsis.
    if (Graphemes::count(s) > 160)
        s = Graphemes::firstCharacters(s, 160) + QStringLiteral("…");
    return s;
}
