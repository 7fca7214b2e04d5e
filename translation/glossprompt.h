#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The AI's choice among a word's translations for the sentence it stands in:
// the French prompt, the cutting of the answer, and the cache of answers of
// this run (per target, word and sentence). Main thread.
namespace GlossPrompt {

// The lower-case French name of a target in the prompt; the code itself when
// it has none.
QString promptLanguageName(const QString &target);
// The prompt for a word in its sentence, the word marked with 【 】. When the
// word shown is a dictionary form of another form in the sentence ("rester"
// for "restons"), `form` is that form: it is the one marked.
QString prompt(const QString &word, const QString &context, const QString &target, const QString &form = {});
extern const QString kSystemPrompt;

// At most 3 translations out of an answer, or nothing: items split at "|"
// and line feeds, trimmed of blanks and quotes at both ends and of one
// leading enumeration mark ("1)", "2.", "①", "- "), kept below 49
// characters. An answer holding a blank line is not used.
std::optional<QStringList> parseTranslationAnswer(const std::optional<QString> &answer);

// The answers of this run; emptied whole when a store finds it holding more
// than 300 keys.
class Cache
{
public:
    static constexpr int kMaxKeys = 300;
    static Cache &shared();
    static QString key(const QString &target, const QString &word, const QString &context);
    std::optional<QStringList> find(const QString &key) const;
    void store(const QString &key, const QStringList &value);
    qsizetype size() const { return m_map.size(); }
    void clear() { m_map.clear(); }

private:
    QHash<QString, QStringList> m_map;
};

// Asks the AI (the local model when it is the provider in use) unless the
// cache holds the answer, and hands a usable list to `publish`; `finished`
// runs once at the end either way.
void choose(const QString &word, const QString &context, const QString &target,
            std::function<void(const QStringList &)> publish, std::function<void()> finished = {},
            const QString &form = {});

} // namespace GlossPrompt
