#include "englishclasstagger.h"

#include "datafiles.h"

#include <QFile>
#include <QStringList>

namespace {

using C = WordTagger::LexicalClass;

// The closed classes WordNet leaves out; a word of two classes is listed
// under the one it mostly serves.
const QHash<QString, C> &closedClasses()
{
    static const QHash<QString, C> table = [] {
        QHash<QString, C> t;
        const auto add = [&t](C c, const char *words) {
            for (const QString &w : QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts))
                if (!t.contains(w))
                    t.insert(w, c);
        };
        add(C::Determiner, "the a an this that these those my your his her its our their some any no every each "
                           "either neither all both few many much several another such whose");
        add(C::Pronoun, "i you he she it we they me him us them mine yours hers ours theirs myself yourself himself "
                        "herself itself ourselves yourselves themselves who whom which what whoever whatever someone "
                        "somebody something anyone anybody anything everyone everybody everything nobody nothing "
                        "none one oneself");
        add(C::Preposition, "about above across after against along amid among around at before behind below "
                            "beneath beside besides between beyond by despite down during except for from in inside "
                            "into near of off on onto out outside over per since through throughout till to toward "
                            "towards under underneath until unlike up upon via with within without");
        add(C::Conjunction, "and but or nor yet so because although though if unless while whereas whether than "
                            "lest once");
        return t;
    }();
    return table;
}

C classFor(QChar letter)
{
    switch (letter.unicode()) {
    case 'n': return C::Noun;
    case 'v': return C::Verb;
    case 'a': return C::Adjective;
    case 'r': return C::Adverb;
    default: return C::Other;
    }
}

struct Rule
{
    QChar part;
    const char *ending;
    const char *replacement;
};

// WordNet's detachment rules (its morphy), by class.
const Rule kRules[] = {
    {u'n', "s", ""},    {u'n', "ses", "s"}, {u'n', "xes", "x"},   {u'n', "zes", "z"},  {u'n', "ches", "ch"},
    {u'n', "shes", "sh"}, {u'n', "men", "man"}, {u'n', "ies", "y"}, {u'v', "s", ""},    {u'v', "ies", "y"},
    {u'v', "es", "e"},  {u'v', "es", ""},   {u'v', "ed", "e"},    {u'v', "ed", ""},    {u'v', "ing", "e"},
    {u'v', "ing", ""},  {u'a', "er", ""},   {u'a', "est", ""},    {u'a', "er", "e"},   {u'a', "est", "e"},
};

} // namespace

EnglishClassTagger::EnglishClassTagger(std::shared_ptr<const WordTagger> base) : m_base(std::move(base)) {}

EnglishClassTagger::EnglishClassTagger(std::shared_ptr<const WordTagger> base, const QString &filePath)
    : m_base(std::move(base)), m_path(filePath)
{
}

void EnglishClassTagger::load() const
{
    std::call_once(m_once, [this] {
        ++m_loads;
        QFile file(m_path.isEmpty() ? DataFiles::path(QStringLiteral("en-class.tsv")) : m_path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        QHash<QString, QString> classes;
        classes.reserve(100000);
        for (const QByteArray &line : bytes.split('\n')) {
            const qsizetype tab = line.indexOf('\t');
            if (tab <= 0)
                continue;
            classes.insert(QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)).trimmed());
        }
        m_classes = std::move(classes);
    });
}

int EnglishClassTagger::loads() const
{
    load();
    return m_loads;
}

QString EnglishClassTagger::classesOf(const QString &word) const
{
    return m_classes.value(word);
}

std::optional<WordTagger::LexicalClass> EnglishClassTagger::classOf(const QString &input) const
{
    const QString word = input.trimmed().toLower().replace(QChar(0x2019), QLatin1Char('\''));
    if (word.isEmpty())
        return std::nullopt;
    if (const auto closed = closedClasses().constFind(word); closed != closedClasses().cend())
        return *closed;
    load();
    if (const QString own = classesOf(word); !own.isEmpty())
        return classFor(own.front());
    // An inflected form: the classes its base has for the rule's class; of
    // several, the one the base is most used in.
    std::optional<std::pair<qsizetype, C>> best;
    for (const Rule &r : kRules) {
        const QString ending = QString::fromLatin1(r.ending);
        if (!word.endsWith(ending) || word.size() <= ending.size())
            continue;
        const QString base = word.left(word.size() - ending.size()) + QString::fromLatin1(r.replacement);
        const QString classes = classesOf(base);
        const qsizetype at = classes.indexOf(r.part);
        if (at < 0)
            continue;
        if (!best || at < best->first)
            best = std::pair{at, classFor(r.part)};
    }
    if (best)
        return best->second;
    return std::nullopt;
}

std::optional<WordTagger::LexicalClass> EnglishClassTagger::lexicalClass(const QString &word, const QString &text,
                                                                         const QString &lang) const
{
    if (lang == u"en") {
        if (const std::optional<LexicalClass> c = classOf(word))
            return c;
    }
    return m_base ? m_base->lexicalClass(word, text, lang) : std::nullopt;
}

std::optional<QString> EnglishClassTagger::lemma(const QString &word, const QString &text, const QString &lang) const
{
    return m_base ? m_base->lemma(word, text, lang) : std::nullopt;
}
