#include "pronlexicon.h"

#include "datafiles.h"

#include <QFile>
#include <QStringDecoder>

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
    // Invalid UTF-8 leaves the lexicon empty rather than half read.
    QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = check.decode(bytes);
    if (check.hasError())
        return;
    m_bytes = std::move(bytes);
    const std::string_view all(m_bytes.constData(), size_t(m_bytes.size()));
    m_map.reserve(all.size() / 24);
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view line = all.substr(start, end - start);
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos)
            m_map.insert_or_assign(line.substr(0, tab), line.substr(tab + 1));
        start = end + 1;
    }
}

std::optional<QString> PronLexicon::ipa(const QString &word)
{
    QString key = word.toLower();
    key.replace(QChar(0x2019), QLatin1Char('\''));
    const QByteArray utf8 = key.toUtf8();
    std::lock_guard guard(m_lock);
    if (!m_loaded) {
        m_loaded = true; // a missing or unreadable file is never tried again
        load();
    }
    const auto it = m_map.find(std::string_view(utf8.constData(), size_t(utf8.size())));
    if (it == m_map.end())
        return std::nullopt;
    return QString::fromUtf8(it->second.data(), qsizetype(it->second.size()));
}
