#include "russianmorphtagger.h"

#include "datafiles.h"

#include <QFile>
#include <QHash>

namespace {

using C = WordTagger::LexicalClass;

std::optional<C> classOf(char code)
{
    switch (code) {
    case 'n': return C::Noun;
    case 'v': return C::Verb;
    case 'a': return C::Adjective;
    case 'r': return C::Adverb;
    case 'p': return C::Pronoun;
    case 's': return C::Preposition;
    case 'c': return C::Conjunction;
    case 't': return C::Particle;
    case 'o': return C::Other;
    default: return std::nullopt;
    }
}

QList<QByteArrayView> pieces(QByteArrayView text, char sep)
{
    QList<QByteArrayView> out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(sep); at >= 0; at = text.indexOf(sep, from)) {
        out.append(text.sliced(from, at - from));
        from = at + 1;
    }
    out.append(text.sliced(from));
    return out;
}

// Texts mostly write е for ё; the tables' keys do too.
QString folded(const QString &word)
{
    QString w = word.toLower();
    w.replace(QChar(0x0451), QChar(0x0435));
    return w;
}

// A file of lines sorted by their bytes, "key TAB rest", mapped and searched
// in place.
class SortedLines
{
public:
    bool open(const QString &path)
    {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly) || m_file.size() == 0)
            return false;
        m_size = m_file.size();
        m_data = reinterpret_cast<const char *>(m_file.map(0, m_size));
        if (!m_data)
            return false;
        m_starts.reserve(m_size / 40);
        for (qint64 at = 0; at < m_size;) {
            m_starts.append(quint32(at));
            const void *nl = memchr(m_data + at, '\n', size_t(m_size - at));
            at = nl ? static_cast<const char *>(nl) - m_data + 1 : m_size;
        }
        return true;
    }
    // The rest of the key's line, or nothing.
    std::optional<QByteArrayView> find(QByteArrayView key) const
    {
        qsizetype lo = 0, hi = m_starts.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi) / 2;
            const QByteArrayView line = lineAt(mid);
            const qsizetype tab = line.indexOf('\t');
            const QByteArrayView lineKey = tab < 0 ? line : line.first(tab);
            const int cmp = compare(lineKey, key);
            if (cmp == 0)
                return tab < 0 ? QByteArrayView() : line.sliced(tab + 1);
            if (cmp < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        return std::nullopt;
    }
    qsizetype count() const { return m_starts.size(); }

private:
    static int compare(QByteArrayView a, QByteArrayView b)
    {
        const int c = memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
        if (c != 0)
            return c;
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    }
    QByteArrayView lineAt(qsizetype i) const
    {
        const qint64 start = m_starts.at(i);
        qint64 end = i + 1 < m_starts.size() ? qint64(m_starts.at(i + 1)) - 1 : m_size;
        if (end > start && m_data[end - 1] == '\r')
            --end;
        if (end < start)
            end = start;
        return QByteArrayView(m_data + start, end - start);
    }

    QFile m_file;
    const char *m_data = nullptr;
    qint64 m_size = 0;
    QList<quint32> m_starts;
};

} // namespace

struct RussianMorphTagger::Tables
{
    struct Form
    {
        QString prefix;
        QString suffix; // folded
        C lexicalClass = C::Other;
    };
    struct Paradigm
    {
        QList<Form> forms;
        QString lemmaPrefix, lemmaSuffix; // the dictionary form's, as written
    };
    QList<Paradigm> paradigms;
    qsizetype longestSuffix = 0;
    SortedLines stems, usual;
};

RussianMorphTagger::RussianMorphTagger(std::shared_ptr<const WordTagger> base, const QString &folder)
    : m_base(std::move(base)), m_folder(folder)
{
}

RussianMorphTagger::~RussianMorphTagger() = default;

bool RussianMorphTagger::load() const
{
    std::call_once(m_once, [this] {
        const auto path = [this](const char *name) {
            const QString file = QString::fromLatin1(name);
            return m_folder.isEmpty() ? DataFiles::path(file) : m_folder + u'/' + file;
        };
        auto t = std::make_unique<Tables>();
        QFile paradigms(path("ru-morph-paradigms.tsv"));
        if (!paradigms.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = paradigms.readAll();
        for (QByteArrayView line : pieces(bytes, '\n')) {
            const qsizetype tab = line.indexOf('\t');
            if (tab <= 0)
                continue;
            bool ok = false;
            const int id = line.first(tab).toInt(&ok);
            if (!ok || id != t->paradigms.size())
                return; // a damaged table answers nothing rather than wrong
            Tables::Paradigm p;
            for (QByteArrayView form : pieces(line.sliced(tab + 1), ' ')) {
                const QList<QByteArrayView> parts = pieces(form, '|');
                if (parts.size() != 3 || parts.at(2).size() != 1)
                    return;
                const std::optional<C> c = classOf(parts.at(2).front());
                if (!c)
                    return;
                const QString suffix = QString::fromUtf8(parts.at(1));
                if (p.forms.isEmpty()) {
                    p.lemmaPrefix = QString::fromUtf8(parts.at(0));
                    p.lemmaSuffix = suffix;
                }
                p.forms.append({QString::fromUtf8(parts.at(0)), folded(suffix), *c});
                t->longestSuffix = std::max(t->longestSuffix, suffix.size());
            }
            t->paradigms.append(std::move(p));
        }
        if (t->paradigms.isEmpty() || !t->stems.open(path("ru-morph.tsv")) || !t->usual.open(path("ru-morph-usual.tsv")))
            return;
        m_tables = std::move(t);
    });
    return m_tables != nullptr;
}

std::optional<RussianMorphTagger::Reading> RussianMorphTagger::reading(const QString &word) const
{
    if (word.trimmed().isEmpty() || !load())
        return std::nullopt;
    const QString w = folded(word.trimmed());
    const QByteArray key = w.toUtf8();
    if (const std::optional<QByteArrayView> rest = m_tables->usual.find(key)) {
        // lemma TAB class
        const qsizetype tab = rest->indexOf('\t');
        if (tab > 0 && rest->size() == tab + 2)
            if (const std::optional<C> c = classOf(rest->at(tab + 1)))
                return Reading{QString::fromUtf8(rest->first(tab)), *c};
    }
    // The longest stem first: "стекло" is the noun, not "стечь"'s past.
    std::optional<Reading> first;
    for (const QString &prefix : {QString(), QStringLiteral("по"), QStringLiteral("наи")}) {
        if (!w.startsWith(prefix))
            continue;
        const QString rest = w.mid(prefix.size());
        for (qsizetype i = rest.size(); i >= 0; --i) {
            const QString suffix = rest.mid(i);
            if (suffix.size() > m_tables->longestSuffix)
                break;
            const std::optional<QByteArrayView> entries = m_tables->stems.find(rest.left(i).toUtf8());
            if (!entries)
                continue;
            // id:stem,id:stem
            for (QByteArrayView entry : pieces(*entries, ',')) {
                const qsizetype colon = entry.indexOf(':');
                bool ok = false;
                const int id = colon > 0 ? entry.first(colon).toInt(&ok) : -1;
                if (!ok || id < 0 || id >= m_tables->paradigms.size())
                    continue;
                const Tables::Paradigm &p = m_tables->paradigms.at(id);
                for (const Tables::Form &f : p.forms) {
                    if (f.prefix != prefix || f.suffix != suffix)
                        continue;
                    Reading r{p.lemmaPrefix + QString::fromUtf8(entry.sliced(colon + 1)) + p.lemmaSuffix,
                              f.lexicalClass};
                    // The word as its own dictionary form before a form of another word.
                    if (folded(r.lemma) == w)
                        return r;
                    if (!first)
                        first = r;
                    break;
                }
            }
        }
    }
    return first;
}

std::optional<WordTagger::LexicalClass> RussianMorphTagger::lexicalClass(const QString &word, const QString &text,
                                                                         const QString &lang) const
{
    if (lang == u"ru")
        if (const std::optional<Reading> r = reading(word))
            return r->lexicalClass;
    return m_base ? m_base->lexicalClass(word, text, lang) : std::nullopt;
}

std::optional<QString> RussianMorphTagger::lemma(const QString &word, const QString &text, const QString &lang) const
{
    if (lang == u"ru")
        if (const std::optional<Reading> r = reading(word))
            return r->lemma;
    return m_base ? m_base->lemma(word, text, lang) : std::nullopt;
}
