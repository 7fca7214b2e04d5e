/*
 * Keeps a fixed table of vocabulary themes and sorts words that have none through an AI, one batch
 * at a time. A word being kept leads to scheduleClassification(), which waits, then
 * classifyUnthemed() gathers a batch, sends Themes::prompt() and hands the answer to apply().
 * There Themes::parse() turns the text back into word ids and themes, the store takes them, and a
 * follow-up run is set while words remain. `m_busy` lets one request run at a time, and `m_alive`
 * lets late callbacks see that the runner is gone.
 */
#include "themes.h"

#include "clock.h"
#include "graphemes.h"
#include "loc.h"
#include "wordstore.h"

#include <algorithm>

const QList<Themes::Theme> &Themes::table()
{
    // The ids must stay lower case and without accents: parse() folds the model's answer that way
    // before comparing, so an id such as "santé" could never match. "autre" is left out on purpose
    // here; prompt() and parse() each add it themselves.
    static const QList<Theme> themes = {
        {QStringLiteral("quotidien"), QStringLiteral("🏠"), QStringLiteral("Vie quotidienne")},
        {QStringLiteral("nourriture"), QStringLiteral("🍜"), QStringLiteral("Nourriture")},
        {QStringLiteral("travail"), QStringLiteral("💼"), QStringLiteral("Travail et affaires")},
        {QStringLiteral("argent"), QStringLiteral("💰"), QStringLiteral("Argent et économie")},
        {QStringLiteral("societe"), QStringLiteral("🏛"), QStringLiteral("Politique et société")},
        {QStringLiteral("histoire"), QStringLiteral("⚔\uFE0F"), QStringLiteral("Histoire et armée")},
        {QStringLiteral("sante"), QStringLiteral("🩺"), QStringLiteral("Santé et corps")},
        {QStringLiteral("sentiments"), QStringLiteral("❤\uFE0F"), QStringLiteral("Sentiments et relations")},
        {QStringLiteral("voyage"), QStringLiteral("✈\uFE0F"), QStringLiteral("Voyage et lieux")},
        {QStringLiteral("culture"), QStringLiteral("🎬"), QStringLiteral("Culture et loisirs")},
        {QStringLiteral("nature"), QStringLiteral("🌿"), QStringLiteral("Nature et météo")},
        {QStringLiteral("technique"), QStringLiteral("💻"), QStringLiteral("Sciences et technique")},
    };
    return themes;
}

QString Themes::label(const QString &id)
{
    for (const Theme &t : table())
        if (t.id == id)
            return t.emoji + u' ' + Loc::t(t.label);
    return QStringLiteral("🔖 ") + Loc::t(QStringLiteral("Autre"));
}

QStringList Themes::ids()
{
    QStringList out;
    for (const Theme &t : table())
        out << t.id;
    return out;
}

// Differs from label() for "autre", which is a valid answer but not in the table: here it gives an
// empty string, there the bookmark label.
QString Themes::tableLabel(const QString &id)
{
    for (const Theme &t : table())
        if (t.id == id)
            return label(id);
    return {};
}

QString Themes::systemPrompt()
{
    return QStringLiteral("Tu ranges du vocabulaire par thème. Réponds au format demandé, sans commentaire.");
}

// Numbers the words from 1 in batch order, and parse() reads those numbers back as positions. Both
// must therefore be given the same batch in the same order, or themes land on the wrong words.
QString Themes::prompt(const QList<SavedWord> &batch)
{
    QStringList ids;
    for (const Theme &t : table())
        ids << t.id;
    QStringList lines;
    for (qsizetype i = 0; i < batch.size(); ++i) {
        const SavedWord &w = batch.at(i);
        QString line = QString::number(i + 1) + QStringLiteral(". ") + w.word;
        // The definition and the context are only hints for the model, so they are cut to 40 and
        // 80 characters to bound the size of the request.
        if (!w.definition.isEmpty())
            line += QStringLiteral(" (") + Graphemes::firstCharacters(w.definition, 40) + u')';
        if (!w.context.isEmpty())
            line += QStringLiteral(" — ") + Graphemes::firstCharacters(w.context, 80);
        lines << line;
    }
    return QStringLiteral("Classe chaque mot ou phrase dans UN thème parmi : ") + ids.join(QStringLiteral(", "))
           + QStringLiteral(", autre.\nRéponds seulement avec une ligne par élément, au format « numéro: thème », "
                            "sans rien d'autre.\n\n")
           + lines.join(u'\n');
}

namespace {

QString trimSpacesAndTabs(QString s)
{
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!s.isEmpty() && blank(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && blank(s.back()))
        s.chop(1);
    return s;
}

// Form D splits "é" into "e" and a combining accent, the accents are dropped as non-spacing marks,
// and form C joins again what is left: "santé" becomes "sante".
QString foldDiacritics(const QString &s)
{
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (const QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.normalized(QString::NormalizationForm_C);
}

bool trimmable(QChar c)
{
    return c.isSpace() || c.isPunct() || c.isSymbol();
}

} // namespace

// Reads the answer line by line and skips what does not fit, so one bad line does not lose the
// others. With three words sent, "3: Santé." gives number 3 and theme "sante", stored under the id
// of batch.at(2). If a number comes twice, the later valid line replaces the earlier one.
QHash<QUuid, QString> Themes::parse(const QString &answer, const QList<SavedWord> &batch)
{
    QHash<QUuid, QString> map;
    QSet<QString> valid{QStringLiteral("autre")};
    for (const Theme &t : table())
        valid.insert(t.id);
    for (const QString &line : answer.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString numberPiece = trimSpacesAndTabs(line.left(colon));
        const QString themePiece = trimSpacesAndTabs(line.mid(colon + 1));
        if (numberPiece.isEmpty() || themePiece.isEmpty())
            continue;
        // Gathers the digits wherever they stand before the colon, so list marks and bold marks
        // around the number do no harm: "- 12." gives 12.
        QString digits;
        for (const QChar c : numberPiece)
            if (c.isNumber())
                digits += c;
        // isNumber() also accepts signs such as "²" or digits of other scripts; a line holding one
        // is dropped here, as is a line without digits.
        if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        // A number too long for 64 bits leaves `ok` false, and the range test keeps batch.at(n -
        // 1) within bounds.
        bool ok = false;
        const qint64 n = digits.toLongLong(&ok);
        if (!ok || n < 1 || n > batch.size())
            continue;
        QString theme = foldDiacritics(themePiece.toLower());
        // Strips spaces, punctuation and symbols from both ends only, so "**nature**" or "« nature
        // »." becomes "nature". Text inside is kept, and a theme followed by an explanation fails
        // the exact match below.
        qsizetype b = 0, e = theme.size();
        while (b < e && trimmable(theme.at(b)))
            ++b;
        while (e > b && trimmable(theme.at(e - 1)))
            --e;
        theme = theme.mid(b, e - b);
        if (!valid.contains(theme))
            continue;
        map.insert(batch.at(n - 1).id, theme);
    }
    return map;
}

ThemeRunner::ThemeRunner(WordStore *store, Clock *clock, Services services)
    : m_store(store), m_clock(clock), m_services(std::move(services))
{
}

// Callbacks hold a weak pointer to `m_alive`; once the member is destroyed their lock() fails and
// they return without touching the runner. The clock must outlive the runner, since pending timers
// are cancelled here.
ThemeRunner::~ThemeRunner()
{
    *m_alive = false;
    if (m_pending)
        m_clock->cancel(m_pending);
    if (m_followUp)
        m_clock->cancel(m_followUp);
}

// Each call drops the wait under way and starts a new one, so words kept in quick succession share
// one run, 5 seconds after the last of them.
void ThemeRunner::scheduleClassification()
{
    if (m_pending)
        m_clock->cancel(m_pending);
    const std::weak_ptr<bool> alive = m_alive;
    m_pending = m_clock->after(kStartDelayMs, [this, alive] {
        if (!alive.lock())
            return;
        // The timer has fired, so its id is cleared; 0 stands for no timer in both `m_pending` and
        // `m_followUp`.
        m_pending = 0;
        classifyUnthemed();
    });
}

void ThemeRunner::classifyUnthemed()
{
    if (m_busy || !m_store)
        return;
    // A missing `enabled` or `canUseAI` counts as yes, while a missing `ask` ends the run.
    if (m_services.enabled && !m_services.enabled())
        return;
    if (!m_services.ask || (m_services.canUseAI && !m_services.canUseAI()))
        return;
    QList<SavedWord> batch;
    // Takes the first words without a theme, in store order. "autre" is a theme like the others
    // here, so a word sorted there is not sent again.
    for (const SavedWord &w : m_store->words()) {
        if (w.theme)
            continue;
        batch.append(w);
        if (batch.size() == Themes::kBatch)
            break;
    }
    if (batch.isEmpty())
        return;
    // Set before the request so that an answer given at once, within `ask`, can clear it again in
    // apply().
    m_busy = true;
    const std::weak_ptr<bool> alive = m_alive;
    // The token limit grows with the batch, one short line per word: 40 words give 8 * 40 + 20 =
    // 340. The callback keeps its own copy of the batch, so the numbers still point to the right
    // words if the store changes meanwhile.
    m_services.ask(Themes::prompt(batch), Themes::systemPrompt(), 8 * int(batch.size()) + 20,
                   [this, alive, batch](const QString &answer) {
                       if (!alive.lock())
                           return;
                       apply(answer, batch);
                   });
}

void ThemeRunner::apply(const QString &answer, const QList<SavedWord> &batch)
{
    // Cleared before any return below, so a failed or unreadable answer does not block later runs.
    m_busy = false;
    auto log = [this](const QString &line) {
        if (m_services.log)
            m_services.log(line);
    };
    // A failed request says so in its text: nothing is read from it.
    const bool failed = answer.startsWith(QStringLiteral("⚠️")) || answer.startsWith(QStringLiteral("⏸"));
    const QHash<QUuid, QString> map = failed ? QHash<QUuid, QString>() : Themes::parse(answer, batch);
    // Only words still in the store count: a run that changes nothing ends
    // the chain, so words the model never sorts are not sent again and again.
    qsizetype assigned = 0;
    for (const SavedWord &w : m_store->words())
        if (map.contains(w.id))
            ++assigned;
    if (assigned == 0) {
        log(QStringLiteral("thèmes : réponse IA illisible"));
        return;
    }
    m_store->applyThemes(map);
    // The first figure counts the words given a valid theme in the answer, the second the words
    // sent, as in "38/40".
    log(QStringLiteral("thèmes : ") + QString::number(map.size()) + u'/' + QString::number(batch.size())
        + QStringLiteral(" mots classés"));
    const bool remaining
        = std::any_of(m_store->words().cbegin(), m_store->words().cend(), [](const SavedWord &w) { return !w.theme; });
    // Goes on with the next batch after 3 seconds unless a follow-up is already waiting. With 90
    // words and complete answers, the batches hold 40, 40 and 10.
    if (remaining && !m_followUp) {
        const std::weak_ptr<bool> alive = m_alive;
        m_followUp = m_clock->after(kFollowUpMs, [this, alive] {
            if (!alive.lock())
                return;
            m_followUp = 0;
            classifyUnthemed();
        });
    }
}
