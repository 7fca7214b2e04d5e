/*
 * Answers which classes a Chinese word has from a file that the first question, or ensureLoaded,
 * reads. Each access goes through table(), which has m_table build the lines once, with wordOf
 * picking each line's key. A failed load is logged and still publishes a table.
 */
#include "chineseclasstable.h"

#include "datafiles.h"
#include "debuglog.h"

namespace {

// A line with a word and at least one class letter: its word.
std::optional<QByteArrayView> wordOf(QByteArrayView line)
{
    // Refuses a line with no tab, nothing before it or nothing after it; classesOf relies on the
    // tab when it slices.
    const qsizetype tab = line.indexOf('\t');
    if (tab <= 0 || tab + 1 >= line.size())
        return std::nullopt;
    return line.first(tab);
}

} // namespace

ChineseClassTable::ChineseClassTable(QString path) : m_path(std::move(path)) {}

ChineseClassTable &ChineseClassTable::shared()
{
    static ChineseClassTable table;
    return table;
}

void ChineseClassTable::ensureLoaded()
{
    (void)table();
}

std::shared_ptr<const ChineseClassTable::Table> ChineseClassTable::table()
{
    return m_table.get([this](const std::function<bool()> &) {
        auto table = std::make_shared<Table>();
        const QString path = m_path.isEmpty() ? DataFiles::path(QStringLiteral("zh-class.tsv")) : m_path;
        // Invalid UTF-8 leaves the table empty rather than half read.
        if (!table->lines.load(path, wordOf))
            DebugLog::log(QStringLiteral("Classes des mots chinois non chargées (%1) : leurs définitions en décident")
                              .arg(path.isEmpty() ? QStringLiteral("zh-class.tsv") : path));
        return std::shared_ptr<const Table>(std::move(table));
    });
}

std::optional<QString> ChineseClassTable::classesOf(QStringView word)
{
    // Holding the pointer keeps the lines alive while `line` views their bytes. It is taken before
    // the empty-word test, so even an empty word triggers the read.
    const std::shared_ptr<const Table> table = this->table();
    if (word.isEmpty())
        return std::nullopt;
    const std::optional<QByteArrayView> line = table->lines.last(word.toUtf8());
    if (!line)
        return std::nullopt;
    return QString::fromUtf8(line->sliced(line->indexOf('\t') + 1)).trimmed();
}

qsizetype ChineseClassTable::size()
{
    return qsizetype(table()->lines.count());
}
