#pragma once

#include "sentenceparts.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QVBoxLayout;
class SentenceModel;

// The sentence panel: the highlighted text with its listen button and keep
// star, the line it was taken from, its idiom and encyclopedia badges, the
// four tabs (Traduire, C'est quoi ?, Grammaire, Corriger) and the body of
// the chosen one. Rebuilt from the model each time it publishes a change;
// the small views' own states (a retry form, a star) are kept by place.
// Keeps the model alive.
class SentenceView : public QWidget
{
    Q_OBJECT

public:
    using Speak = std::function<void(const QString &text, const QString &lang)>;

    static constexpr double kWidth = 520;

    SentenceView(std::shared_ptr<SentenceModel> model, Speak speak, std::function<void()> openSettings = {},
                 QWidget *parent = nullptr);
    ~SentenceView() override;

    const std::shared_ptr<SentenceModel> &model() const { return m_model; }
    // Builds the panel again at once (it is otherwise rebuilt on the next turn).
    void rebuild();

    // The bar naming the work the text comes from, shown over the AI's
    // translation while an AI can answer; the work context sets its maker.
    // `onChange` runs after the user changed the work there. Main thread.
    using WorkBarMaker = std::function<QWidget *(std::function<void()> onChange)>;
    static void setWorkBar(WorkBarMaker make);

private:
    void scheduleRebuild();
    QWidget *header();
    QWidget *tabBar();
    void addTranslationTab(QVBoxLayout *to);
    void addGrammarTab(QVBoxLayout *to);
    void addConceptTab(QVBoxLayout *to);
    void addCorrectionTab(QVBoxLayout *to);
    void addReplyLine(QVBoxLayout *to, const QString &line, int position);
    QWidget *offlineRow(const QString &code);
    QWidget *hint(double size);
    QWidget *spinner();
    QWidget *picture();
    template<typename T>
    std::shared_ptr<T> state(const QString &key)
    {
        std::shared_ptr<void> &slot = m_states[key];
        if (!slot)
            slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }

    std::shared_ptr<SentenceModel> m_model;
    Speak m_speak;
    std::function<void()> m_openSettings;
    QVBoxLayout *m_root;
    QHash<QString, std::shared_ptr<void>> m_states;
    bool m_pending = false;
    // The concept tab's picture, looked up and downloaded once: kept aside
    // while the panel is rebuilt or another tab shows.
    QPointer<QWidget> m_picture;
};
