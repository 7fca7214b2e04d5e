#include "chineseclasstable.h"

#include "datafiles.h"
#include "debuglog.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <string_view>

namespace {

std::string_view lineAt(const QByteArray &bytes, quint32 start)
{
    const std::string_view rest(bytes.constData() + start, size_t(bytes.size()) - start);
    return rest.substr(0, rest.find('\n'));
}

std::string_view wordOf(std::string_view line) { return line.substr(0, line.find('\t')); }

} // namespace

ChineseClassTable::ChineseClassTable(QString path) : m_path(std::move(path)) {}

ChineseClassTable &ChineseClassTable::shared()
{
    static ChineseClassTable table;
    return table;
}

void ChineseClassTable::ensureLoaded()
{
    std::call_once(m_once, [this] { load(); });
}

void ChineseClassTable::load()
{
    auto table = std::make_shared<Table>();
    const QString path = m_path.isEmpty() ? DataFiles::path(QStringLiteral("zh-class.tsv")) : m_path;
    QFile file(path);
    QByteArray bytes;
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        DebugLog::log(QStringLiteral("Classes des mots chinois non chargées (%1) : leurs définitions en décident")
                          .arg(path.isEmpty() ? QStringLiteral("zh-class.tsv") : path));
    } else {
        bytes = file.readAll();
        // Invalid UTF-8 leaves the table empty rather than half read.
        if (!bytes.isValidUtf8() || bytes.size() >= qint64(std::numeric_limits<quint32>::max())) {
            DebugLog::log(QStringLiteral("Classes des mots chinois illisibles (%1) : leurs définitions en décident")
                              .arg(path));
            bytes.clear();
        }
    }
    table->bytes = std::move(bytes);
    const QByteArray &all = table->bytes;
    const std::string_view text(all.constData(), size_t(all.size()));
    table->lines.reserve(size_t(all.count('\n')) + 1);
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const size_t tab = line.find('\t');
        // A line with a word and at least one class letter.
        if (tab != std::string_view::npos && tab > 0 && tab + 1 < line.size())
            table->lines.push_back(quint32(start));
        start = end + 1;
    }
    // The data step writes the lines in their words' order; another file is
    // sorted here.
    const auto byWord = [&all](quint32 a, quint32 b) { return wordOf(lineAt(all, a)) < wordOf(lineAt(all, b)); };
    if (!std::is_sorted(table->lines.begin(), table->lines.end(), byWord))
        std::stable_sort(table->lines.begin(), table->lines.end(), byWord);
    m_table.store(std::move(table));
}

std::optional<QString> ChineseClassTable::classesOf(QStringView word)
{
    ensureLoaded();
    const std::shared_ptr<const Table> table = m_table.load();
    if (!table || word.isEmpty())
        return std::nullopt;
    const QByteArray key = word.toUtf8();
    const std::string_view wanted(key.constData(), size_t(key.size()));
    const auto at = std::lower_bound(table->lines.begin(), table->lines.end(), wanted,
                                     [&table](quint32 line, std::string_view w) {
                                         return wordOf(lineAt(table->bytes, line)) < w;
                                     });
    if (at == table->lines.end())
        return std::nullopt;
    const std::string_view line = lineAt(table->bytes, *at);
    if (wordOf(line) != wanted)
        return std::nullopt;
    const std::string_view classes = line.substr(line.find('\t') + 1);
    return QString::fromUtf8(classes.data(), qsizetype(classes.size())).trimmed();
}

qsizetype ChineseClassTable::size()
{
    ensureLoaded();
    const std::shared_ptr<const Table> table = m_table.load();
    return table ? qsizetype(table->lines.size()) : 0;
}
