#include "pronlexicon.h"

#include "datafiles.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <optional>

PronLexicon::PronLexicon(const QString &name) : m_name(name) {}

PronLexicon::PronLexicon(const QString &name, const QString &filePath) : m_name(name), m_path(filePath) {}

PronLexicon &PronLexicon::english()
{
    static PronLexicon lexicon(QStringLiteral("en-ipa"));
    return lexicon;
}

PronLexicon &PronLexicon::englishHeteronyms()
{
    static PronLexicon lexicon(QStringLiteral("en-heteronyms"));
    return lexicon;
}

PronLexicon &PronLexicon::french()
{
    static PronLexicon lexicon(QStringLiteral("fr-ipa"));
    return lexicon;
}

int PronLexicon::loads() const
{
    return m_loads;
}

namespace {

// A line's word; a line without a tab has none.
std::optional<QByteArrayView> wordOf(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0)
        return std::nullopt;
    return line.first(tab);
}

} // namespace

std::shared_ptr<const KeyedLines> PronLexicon::lines()
{
    return m_lines.get([this](const std::function<bool()> &) {
        auto lines = std::make_shared<KeyedLines>();
        const QString path = m_path.isEmpty() ? DataFiles::path(m_name + QStringLiteral(".tsv")) : m_path;
        // A missing or unreadable file is never tried again.
        if (path.isEmpty() || !QFileInfo(path).isReadable())
            return std::shared_ptr<const KeyedLines>(std::move(lines));
        ++m_loads;
        // Invalid UTF-8 leaves the lexicon empty rather than half read.
        (void)lines->load(path, wordOf);
        return std::shared_ptr<const KeyedLines>(std::move(lines));
    });
}

std::optional<QString> PronLexicon::ipa(const QString &word)
{
    const QStringList all = readings(word);
    if (all.isEmpty())
        return std::nullopt;
    return all.first();
}

QStringList PronLexicon::readings(const QString &word)
{
    QString key = word.toLower();
    key.replace(QChar(0x2019), QLatin1Char('\''));
    const std::shared_ptr<const KeyedLines> lines = this->lines();
    // The last line of the word: a later duplicate wins.
    const auto find = [&lines](const QString &k) { return lines->last(k.toUtf8()); };
    std::optional<QByteArrayView> found = find(key);
    // Lexicons often spell the ligatures out ("soeur" for "sœur").
    if (!found && (key.contains(QChar(0x0153)) || key.contains(QChar(0x00E6))))
        found = find(QString(key).replace(QChar(0x0153), QStringLiteral("oe")).replace(QChar(0x00E6), QStringLiteral("ae")));
    if (!found)
        return {};
    const QByteArrayView line = *found;
    // A word of one empty transcription keeps it: the word is known.
    QStringList out = QString::fromUtf8(line.sliced(line.indexOf('\t') + 1)).split(u'\t');
    out.erase(std::remove_if(out.begin() + 1, out.end(), [](const QString &r) { return r.isEmpty(); }), out.end());
    return out;
}
