#pragma once

#include "conjugation.h"
#include "rootinfo.h"
#include "translationmodel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The tabs under a word's bubble, by the number kept in the model's `tab`.
namespace ToolTab {
inline constexpr int None = 0;
inline constexpr int Conjugation = 1;
inline constexpr int Grammar = 2;
inline constexpr int Examples = 3;
inline constexpr int Origin = 4;
inline constexpr int Concept = 5;
inline constexpr int Synonyms = 6;
} // namespace ToolTab

// What a bubble view hands its tool tabs.
struct ToolTabsInput
{
    std::shared_ptr<TranslationModel> model;
    std::optional<Conjugation> conj;
    QStringList grammar;
    QString highlight;
    QList<RootInfo> roots;
    bool picShown = false;
};

// What the tabs ask of the rest of the program; the program's own by default
// (`ToolTabsEnv::program`), a recording one in tests.
struct ToolTabsEnv
{
    std::function<bool()> aiReady;
    std::function<bool()> canUseCloudAI;
    std::function<QString()> providerLabel;
    std::function<void(const QString &name)> bump;
    // Runs the work on the main queue's next turn.
    std::function<void(std::function<void()>)> later;
    std::function<void(const QString &text, double seconds)> toast;

    static ToolTabsEnv program();
};

// A tab another subsystem adds (the synonyms): its place in the strip is
// fixed by its number; it starts its own work when opened (forced when the
// user changed the work in the source bar) and makes its own panel.
struct ToolTabPlugin
{
    int id = 0;
    QString title;  // French; shown through Loc::t
    QString symbol; // icon name
    QString help;   // French tooltip, may be empty
    std::function<void(const ToolTabsInput &in, bool forced, std::function<void()> resize)> open;
    std::function<QWidget *(const ToolTabsInput &in)> panel;
};

namespace ToolTabPlugins {
// Registers (or replaces) the tab of that number; main thread, at start.
void add(ToolTabPlugin plugin);
void remove(int id);
const ToolTabPlugin *find(int id);
} // namespace ToolTabPlugins

// The tabs' behaviour: which tabs exist and in what order, opening and
// closing one, asking an open AI tab again, keeping a structure, showing more
// examples. Main thread; all lasting state lives in the model.
class ToolTabs
{
public:
    ToolTabs(ToolTabsInput in, ToolTabsEnv env);

    const ToolTabsInput &input() const { return m_in; }
    const ToolTabsEnv &env() const { return m_env; }
    // The model's language, "zh" when it has none.
    QString lang() const;
    // The tab numbers in display order.
    QList<int> strip() const;
    static QString title(int id);
    static QString symbol(int id);
    static QString help(int id);

    void selectTab(int id);
    void refreshAI();
    void resizeLater();
    // The same, as an action that outlives this value.
    std::function<void()> resizer() const;
    void openOriginTab();
    // The star of a structure line: keeps the part after its first colon,
    // once; true when it was kept now.
    bool keepStructure(const QString &line);
    static QString structureValue(const QString &line);
    void showMoreExamples();

    // The roots the row shows: of the first four, those with a key or parts.
    static QList<RootInfo> shownRoots(const QList<RootInfo> &roots);
    // The sentence line above the AI tabs; empty when none shows.
    QString readSentence(const std::function<QString(const QString &word, const QString &text)> &context) const;

private:
    TranslationModel &model() const { return *m_in.model; }

    ToolTabsInput m_in;
    ToolTabsEnv m_env;
};
