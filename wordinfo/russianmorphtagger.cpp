#include "russianmorphtagger.h"

#include "datadamage.h"
#include "datafiles.h"
#include "keyedlines.h"
#include "wikidict.h"

#include <QFile>
#include <QHash>

namespace {

using C = WordTagger::LexicalClass;

std::optional<C> classOf(char code)
{
    switch (code) {
    case 'n': return C::Noun;
    case 'm': return C::Noun; // in the plural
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

// No ending of the dictionary is longer (in bytes); the data step checks it.
constexpr qsizetype kLongestSuffix = 64;

// The class letter of the form "prefix|suffix|class" among a paradigm's
// forms (separated by spaces) whose prefix and suffix these are.
std::optional<char> formCode(QByteArrayView forms, QByteArrayView prefix, QByteArrayView suffix)
{
    const qsizetype wanted = prefix.size() + suffix.size() + 3; // two bars and the class
    qsizetype at = 0;
    while (at < forms.size()) {
        qsizetype end = forms.indexOf(' ', at);
        if (end < 0)
            end = forms.size();
        const QByteArrayView form = forms.sliced(at, end - at);
        if (form.size() == wanted && form.at(prefix.size()) == '|' && form.startsWith(prefix)
            && form.sliced(prefix.size() + 1, suffix.size()) == suffix && form.at(form.size() - 2) == '|')
            return form.back();
        at = end + 1;
    }
    return std::nullopt;
}

// Texts mostly write е for ё; the tables' keys do too.
QString folded(const QString &word)
{
    QString w = word.toLower();
    w.replace(QChar(0x0451), QChar(0x0435));
    return w;
}

// A line's key in the stem and usual tables: "key TAB rest".
std::optional<QByteArrayView> keyOf(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    if (tab >= 0)
        return line.first(tab);
    return line.endsWith('\r') ? line.chopped(1) : line;
}

// A table of "key TAB rest" lines (`KeyedLines`, which tells of a damaged
// line as it loads the table).
class SortedLines
{
public:
    bool open(const QString &path) { return m_lines.load(path, keyOf); }
    // The rest of the key's line, or nothing; nothing either once the file
    // shrank under its mapping.
    std::optional<QByteArrayView> find(QByteArrayView key) const
    {
        std::optional<QByteArrayView> line = m_lines.last(key);
        if (!line)
            return std::nullopt;
        if (line->endsWith('\r'))
            line->chop(1);
        const qsizetype tab = line->indexOf('\t');
        return tab < 0 ? QByteArrayView() : line->sliced(tab + 1);
    }

private:
    KeyedLines m_lines;
};

} // namespace

struct RussianMorphTagger::Tables
{
    // The paradigm file's bytes, `folded` (ё as е, the same length) to
    // compare and `written` for the dictionary form shown; each paradigm's
    // forms, "prefix|suffix|class" separated by spaces, are read at a question.
    QByteArray written, folded;
    QList<std::pair<quint32, quint32>> paradigms; // start and end of its forms
    SortedLines stems, usual;
};

RussianMorphTagger::RussianMorphTagger(std::shared_ptr<const WordTagger> base, const QString &folder)
    : m_base(std::move(base)), m_folder(folder)
{
    if (!m_folder.isEmpty())
        m_list = std::make_unique<WikiDict>(QStringLiteral("ru-dict"), m_folder + QStringLiteral("/ru-dict.tsv"));
}

RussianMorphTagger::~RussianMorphTagger() = default;

bool RussianMorphTagger::load() const
{
    return tables() != nullptr;
}

std::shared_ptr<const RussianMorphTagger::Tables> RussianMorphTagger::tables() const
{
    return m_tables.get([this](const std::function<bool()> &) -> std::shared_ptr<const Tables> {
        const auto path = [this](const char *name) {
            const QString file = QString::fromLatin1(name);
            return m_folder.isEmpty() ? DataFiles::path(file) : m_folder + u'/' + file;
        };
        auto t = std::make_shared<Tables>();
        QFile paradigms(path("ru-morph-paradigms.tsv"));
        if (!paradigms.open(QIODevice::ReadOnly))
            return nullptr;
        t->written = paradigms.readAll();
        t->folded = t->written;
        t->folded.replace("\xD1\x91", "\xD0\xB5");
        const QByteArrayView all(t->written);
        qsizetype notUtf8 = 0;
        const bool noFinalLineFeed = !all.isEmpty() && !all.endsWith('\n');
        for (qsizetype lineAt = 0; lineAt < all.size();) {
            qsizetype lineEnd = all.indexOf('\n', lineAt);
            if (lineEnd < 0)
                lineEnd = all.size();
            const QByteArrayView line = all.sliced(lineAt, lineEnd - lineAt);
            // A line that is not UTF-8 (its number may be damaged too) is a
            // paradigm that keeps its place, so that the others keep their
            // numbers, and gives no form.
            if (!line.isValidUtf8()) {
                ++notUtf8;
                t->paradigms.append({quint32(lineEnd), quint32(lineEnd)});
                lineAt = lineEnd + 1;
                continue;
            }
            const qsizetype tab = line.indexOf('\t');
            if (tab > 0) {
                bool ok = false;
                const int id = line.first(tab).toInt(&ok);
                if (!ok || id != t->paradigms.size() || line.size() < tab + 4) {
                    DataDamage::report(paradigms.fileName(), QStringLiteral("paradigmes mal numérotés : les formes "
                                                                            "des mots russes ne sont plus reconnues"));
                    return nullptr; // a damaged table answers nothing rather than wrong
                }
                t->paradigms.append({quint32(lineAt + tab + 1), quint32(lineEnd)});
            }
            lineAt = lineEnd + 1;
        }
        DataDamage::reportLines(paradigms.fileName(), notUtf8, noFinalLineFeed);
        if (t->paradigms.isEmpty() || !t->stems.open(path("ru-morph.tsv")) || !t->usual.open(path("ru-morph-usual.tsv")))
            return nullptr;
        return t;
    });
}

QList<RussianMorphTagger::Parse> RussianMorphTagger::parses(const QString &word) const
{
    QList<Parse> out;
    const std::shared_ptr<const Tables> tables = word.trimmed().isEmpty() ? nullptr : this->tables();
    if (!tables)
        return out;
    const Tables &t = *tables;
    const QByteArray w = folded(word.trimmed()).toUtf8();
    if (const std::optional<QByteArrayView> rest = t.usual.find(w)) {
        // lemma TAB class
        const qsizetype tab = rest->indexOf('\t');
        if (tab > 0 && rest->size() == tab + 2)
            if (const std::optional<C> c = classOf(rest->at(tab + 1)))
                out.append(Parse{Reading{QString::fromUtf8(rest->first(tab)), *c}, -1, {}});
    }
    // The longest stem first: "стекло" is the noun, not "стечь"'s past.
    qsizetype ownForms = out.size();
    for (const char *prefixText : {"", "по", "наи"}) {
        const QByteArrayView prefix(prefixText);
        if (!QByteArrayView(w).startsWith(prefix))
            continue;
        const QByteArrayView rest = QByteArrayView(w).sliced(prefix.size());
        for (qsizetype i = rest.size(); i >= 0; --i) {
            if (i < rest.size() && (uchar(rest.at(i)) & 0xC0) == 0x80)
                continue; // inside a letter
            const QByteArrayView suffix = rest.sliced(i);
            if (suffix.size() > kLongestSuffix)
                break;
            const std::optional<QByteArrayView> entries = t.stems.find(rest.first(i));
            if (!entries)
                continue;
            // id:stem,id:stem
            for (QByteArrayView entry : pieces(*entries, ',')) {
                const qsizetype colon = entry.indexOf(':');
                bool ok = false;
                const int id = colon > 0 ? entry.first(colon).toInt(&ok) : -1;
                if (!ok || id < 0 || id >= t.paradigms.size())
                    continue;
                const auto [from, to] = t.paradigms.at(id);
                const QByteArrayView forms = QByteArrayView(t.folded).sliced(from, to - from);
                const std::optional<char> code = formCode(forms, prefix, suffix);
                const std::optional<C> c = code ? classOf(*code) : std::nullopt;
                if (!c)
                    continue;
                // The first form is the dictionary form: "prefix|suffix|class".
                QByteArrayView first = QByteArrayView(t.written).sliced(from, to - from);
                if (const qsizetype space = first.indexOf(' '); space >= 0)
                    first = first.first(space);
                const qsizetype bar1 = first.indexOf('|');
                const qsizetype bar2 = bar1 < 0 ? -1 : first.indexOf('|', bar1 + 1);
                if (bar2 < 0 || first.size() != bar2 + 2)
                    continue; // a dictionary form cut short: no reading rather than a wrong one
                const QByteArray stem = entry.sliced(colon + 1).toByteArray();
                const QByteArray lemma =
                    first.first(bar1).toByteArray() + stem + first.sliced(bar1 + 1, bar2 - bar1 - 1).toByteArray();
                Parse p{Reading{QString::fromUtf8(lemma), *c}, id, stem, *code == 'm'};
                // The word as its own dictionary form before a form of another word.
                if (folded(p.reading.lemma).toUtf8() == w)
                    out.insert(ownForms++, p);
                else
                    out.append(p);
            }
        }
    }
    return out;
}

std::optional<RussianMorphTagger::Reading> RussianMorphTagger::reading(const QString &word) const
{
    const QList<Parse> all = parses(word);
    if (all.isEmpty())
        return std::nullopt;
    return all.first().reading;
}

std::optional<QString> RussianMorphTagger::nominativePlural(const Parse &parse) const
{
    if (parse.paradigm < 0)
        return std::nullopt;
    const std::shared_ptr<const Tables> t = tables(); // read: the parse came from it
    const auto [from, to] = t->paradigms.at(parse.paradigm);
    for (QByteArrayView form : pieces(QByteArrayView(t->written).sliced(from, to - from), ' ')) {
        const QList<QByteArrayView> parts = pieces(form, '|');
        if (parts.size() == 3 && parts.at(2) == "m")
            return QString::fromUtf8(parts.at(0).toByteArray() + parse.stem + parts.at(1).toByteArray());
    }
    return std::nullopt;
}

std::optional<QString> RussianMorphTagger::definedSpelling(const QString &word) const
{
    WikiDict &list = m_folder.isEmpty() ? WikiDict::ru() : *m_list;
    for (const QString &spelling : {word, folded(word)}) {
        const std::optional<WikiDict::Entry> entry = list.lookup(spelling);
        if (entry && !entry->senses.isEmpty())
            return spelling;
    }
    return std::nullopt;
}

std::optional<WordTagger::LexicalClass> RussianMorphTagger::lexicalClass(const WordInSentence &word, const QString &lang) const
{
    if (lang == u"ru")
        if (const std::optional<Reading> r = reading(word.word))
            return r->lexicalClass;
    return m_base ? m_base->lexicalClass(word, lang) : std::nullopt;
}

std::optional<QString> RussianMorphTagger::lemma(const WordInSentence &word, const QString &lang) const
{
    if (lang != u"ru")
        return m_base ? m_base->lemma(word, lang) : std::nullopt;
    const QList<Parse> all = parses(word.word);
    if (all.isEmpty())
        return m_base ? m_base->lemma(word, lang) : std::nullopt;
    // The corpus's usual reading says which word it is; its stems' readings
    // of that word say which form. Without one, every reading is a
    // candidate, likeliest first.
    const bool usual = all.first().paradigm < 0;
    for (const Parse &p : all) {
        if (usual && p.reading.lemma != all.first().reading.lemma)
            continue;
        // The dictionary form, where the Russian list defines it.
        if (const std::optional<QString> defined = definedSpelling(p.reading.lemma))
            return defined;
        // A plural form of a noun the list defines only in the plural
        // (денег, деньгами: деньги, as a reader knows it; the dictionary
        // gives its singular деньга, a coin) stands under that plural.
        if (p.plural)
            if (const std::optional<QString> plural = nominativePlural(p))
                if (const std::optional<QString> defined = definedSpelling(*plural))
                    return defined;
    }
    return all.first().reading.lemma;
}
