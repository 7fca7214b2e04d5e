#include "hunspelltagger.h"

#include <QFileInfo>

#include <hunspell.hxx>
#include <unicode/unistr.h>

#include <string>
#include <vector>

namespace {

// The dictionary file names per language, the first found is used.
QStringList namesOf(const QString &lang)
{
    static const QHash<QString, QStringList> names = {
        {"fr", {"fr_FR", "fr"}}, {"pl", {"pl_PL"}}, {"ru", {"ru_RU"}}, {"en", {"en_US", "en_GB"}}};
    return names.value(lang);
}

} // namespace

// One Hunspell dictionary. Hunspell keeps scratch state between calls, so
// calls are serialised; its strings are in the dictionary's own encoding.
class HunspellTagger::Dictionary
{
public:
    Dictionary(const QString &aff, const QString &dic)
        : m_hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
    {
        m_encoding = QByteArray::fromStdString(std::string(m_hunspell.get_dict_encoding()));
        m_utf8 = m_encoding.isEmpty() || m_encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
    }

    QStringList stems(const QString &word)
    {
        std::lock_guard guard(m_lock);
        return decodedAll(m_hunspell.stem(encoded(word)));
    }

    bool spell(const QString &word)
    {
        std::lock_guard guard(m_lock);
        return m_hunspell.spell(encoded(word));
    }

    QStringList analyses(const QString &word)
    {
        std::lock_guard guard(m_lock);
        return decodedAll(m_hunspell.analyze(encoded(word)));
    }

private:
    std::string encoded(const QString &s) const
    {
        if (m_utf8)
            return s.toStdString();
        const icu::UnicodeString u(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
        std::string out(size_t(u.length()) * 4 + 4, '\0');
        const int32_t n = u.extract(0, u.length(), out.data(), uint32_t(out.size()), m_encoding.constData());
        out.resize(size_t(std::min<int32_t>(n, int32_t(out.size()))));
        return out;
    }

    QString decoded(const std::string &s) const
    {
        if (m_utf8)
            return QString::fromStdString(s);
        const icu::UnicodeString u(s.data(), int32_t(s.size()), m_encoding.constData());
        return QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
    }

    QStringList decodedAll(const std::vector<std::string> &v) const
    {
        QStringList out;
        for (const std::string &s : v)
            out << decoded(s);
        return out;
    }

    std::mutex m_lock;
    Hunspell m_hunspell;
    QByteArray m_encoding;
    bool m_utf8 = true;
};

HunspellTagger::HunspellTagger(const QString &folder) : m_folder(folder) {}

HunspellTagger::~HunspellTagger() = default;

HunspellTagger::Dictionary *HunspellTagger::dictionary(const QString &lang) const
{
    std::lock_guard guard(m_lock);
    const auto it = m_loaded.constFind(lang);
    if (it != m_loaded.constEnd())
        return it->get();
    std::shared_ptr<Dictionary> d;
    for (const QString &name : namesOf(lang)) {
        const QString base = m_folder + u'/' + name;
        if (QFileInfo::exists(base + QStringLiteral(".aff")) && QFileInfo::exists(base + QStringLiteral(".dic"))) {
            d = std::make_shared<Dictionary>(base + QStringLiteral(".aff"), base + QStringLiteral(".dic"));
            break;
        }
    }
    m_loaded.insert(lang, d);
    return d.get();
}

std::optional<QString> HunspellTagger::lemma(const QString &word, const QString &, const QString &lang) const
{
    if (word.trimmed().isEmpty())
        return std::nullopt;
    Dictionary *d = dictionary(lang);
    if (!d)
        return std::nullopt;
    QStringList stems = d->stems(word);
    const QString lower = word.toLower();
    if (stems.isEmpty() && lower != word)
        stems = d->stems(lower);
    for (const QString &s : std::as_const(stems)) {
        if (s.toLower() != lower)
            return s;
    }
    if (!stems.isEmpty())
        return stems.first();
    return std::nullopt;
}

bool HunspellTagger::knows(const QString &word, const QString &lang) const
{
    if (word.trimmed().isEmpty())
        return false;
    Dictionary *d = dictionary(lang);
    return d && d->spell(word);
}

std::optional<WordTagger::LexicalClass> HunspellTagger::lexicalClass(const QString &word, const QString &,
                                                                     const QString &lang) const
{
    // Only the French dictionary writes word classes.
    if (lang != u"fr" || word.trimmed().isEmpty())
        return std::nullopt;
    Dictionary *d = dictionary(lang);
    if (!d)
        return std::nullopt;
    QStringList analyses = d->analyses(word);
    if (analyses.isEmpty() && word.toLower() != word)
        analyses = d->analyses(word.toLower());
    static const QList<std::pair<QString, LexicalClass>> classes = {
        {"po:nom", LexicalClass::Noun},        {"po:v", LexicalClass::Verb},
        {"po:adj", LexicalClass::Adjective},   {"po:adv", LexicalClass::Adverb},
        {"po:pro", LexicalClass::Pronoun},     {"po:det", LexicalClass::Determiner},
        {"po:prep", LexicalClass::Preposition}, {"po:cj", LexicalClass::Conjunction},
        {"po:loc", LexicalClass::Other},       {"po:interj", LexicalClass::Other},
    };
    // Without the sentence a word of several classes ("porte") stays open.
    std::optional<LexicalClass> found;
    for (const QString &a : std::as_const(analyses)) {
        std::optional<LexicalClass> c;
        for (const auto &[tag, cls] : classes) {
            if (a.contains(tag)) {
                c = cls;
                break;
            }
        }
        if (!c)
            continue;
        if (found && *found != *c)
            return std::nullopt;
        found = c;
    }
    return found;
}
