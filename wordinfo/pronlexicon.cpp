#include "pronlexicon.h"

#include "datafiles.h"

#include <QFile>
#include <QStringDecoder>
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

PronLexicon &PronLexicon::french()
{
    static PronLexicon lexicon(QStringLiteral("fr-ipa"));
    return lexicon;
}

int PronLexicon::loads() const
{
    std::lock_guard guard(m_lock);
    return m_loads;
}

namespace {

std::string_view lineAt(const QByteArray &bytes, quint32 start)
{
    const std::string_view rest(bytes.constData() + start, size_t(bytes.size()) - start);
    return rest.substr(0, rest.find('\n'));
}

std::string_view wordOf(std::string_view line) { return line.substr(0, line.find('\t')); }

} // namespace

void PronLexicon::load()
{
    const QString path = m_path.isEmpty() ? DataFiles::path(m_name + QStringLiteral(".tsv")) : m_path;
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    ++m_loads;
    QByteArray bytes = file.readAll();
    if (bytes.size() >= qint64(std::numeric_limits<quint32>::max()))
        return;
    // Invalid UTF-8 leaves the lexicon empty rather than half read. Checked
    // a stretch of whole lines at a time, so that no decoded copy of the
    // whole file is ever made.
    constexpr qsizetype kStretch = 1 << 20;
    QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', std::min(at + kStretch, bytes.size()));
        end = end < 0 ? bytes.size() : end + 1;
        const QString stretch = check.decode(QByteArrayView(bytes).sliced(at, end - at));
        if (check.hasError())
            return;
        at = end;
    }
    m_bytes = std::move(bytes);
    const std::string_view all(m_bytes.constData(), size_t(m_bytes.size()));
    std::vector<quint32> lines;
    lines.reserve(size_t(m_bytes.count('\n')) + 1);
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        if (all.substr(start, end - start).find('\t') != std::string_view::npos)
            lines.push_back(quint32(start));
        start = end + 1;
    }
    // The data step writes the lines in their words' order; another file
    // is sorted here.
    const auto byWord = [this](quint32 a, quint32 b) {
        return wordOf(lineAt(m_bytes, a)) < wordOf(lineAt(m_bytes, b));
    };
    if (!std::is_sorted(lines.begin(), lines.end(), byWord))
        std::stable_sort(lines.begin(), lines.end(), byWord);
    lines.shrink_to_fit();
    m_lines = std::move(lines);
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
    std::lock_guard guard(m_lock);
    if (!m_loaded) {
        m_loaded = true; // a missing or unreadable file is never tried again
        load();
    }
    // The last line of the word: a later duplicate wins.
    const auto find = [this](const QString &k) -> std::optional<std::string_view> {
        const QByteArray utf8 = k.toUtf8();
        const std::string_view wanted(utf8.constData(), size_t(utf8.size()));
        const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), wanted, [this](std::string_view w, quint32 line) {
            return w < wordOf(lineAt(m_bytes, line));
        });
        if (after == m_lines.begin())
            return std::nullopt;
        const std::string_view line = lineAt(m_bytes, *std::prev(after));
        if (wordOf(line) != wanted)
            return std::nullopt;
        return line;
    };
    std::optional<std::string_view> found = find(key);
    // Lexicons often spell the ligatures out ("soeur" for "sœur").
    if (!found && (key.contains(QChar(0x0153)) || key.contains(QChar(0x00E6))))
        found = find(QString(key).replace(QChar(0x0153), QStringLiteral("oe")).replace(QChar(0x00E6), QStringLiteral("ae")));
    if (!found)
        return {};
    const std::string_view line = *found;
    // A word of one empty transcription keeps it: the word is known.
    QStringList out = QString::fromUtf8(line.substr(line.find('\t') + 1)).split(u'\t');
    out.erase(std::remove_if(out.begin() + 1, out.end(), [](const QString &r) { return r.isEmpty(); }), out.end());
    return out;
}
