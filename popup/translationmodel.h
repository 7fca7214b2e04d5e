#pragma once

#include "examplerow.h"
#include "wikiinfo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

// The state of one bubble. Published fields notify their views on change
// (one signal per field, sent after the value changed); plain fields are set
// by the lookup before the bubble shows and are not observed; the actions are
// closures the lookup sets and that do nothing until then, so a view may call
// any of them on a model that was never completed.
//
// A model is owned through std::shared_ptr by the views that show it; work
// that finishes later holds it weakly (`publishLater`), so a late answer for
// a bubble that is gone is dropped. Main thread only.
class TranslationModel : public QObject
{
    Q_OBJECT

public:
    // One translation line of the bubble.
    struct Item
    {
        QString id;    // language code of the line; the key of a chosen translation
        QString label; // shown in capitals
        QString text;  // shown when there are no candidates
        QStringList candidates;
        QStringList more;
        std::optional<QString> phrase;
        QString source; // the dictionary the candidates come from, shown discreetly; empty for a server's
        bool operator==(const Item &) const = default;
    };
    struct Place
    {
        QString query;
        QString lang;
        bool operator==(const Place &) const = default;
    };
    using ExampleTranslations = QHash<QUuid, QHash<QString, QString>>;

    static std::shared_ptr<TranslationModel> create() { return std::make_shared<TranslationModel>(); }
    TranslationModel() = default;

    // Runs `publish` with the model on the main thread, from any thread, when
    // the model is still alive then; otherwise does nothing.
    static void publishLater(std::weak_ptr<TranslationModel> model, std::function<void(TranslationModel &)> publish);

    // --- Published fields ---
    const QList<Item> &items() const { return m_items; }
    void setItems(const QList<Item> &v) { assign(m_items, v, &TranslationModel::itemsChanged); }
    bool showAll() const { return m_showAll; }
    void setShowAll(bool v) { assign(m_showAll, v, &TranslationModel::showAllChanged); }
    int tab() const { return m_tab; }
    void setTab(int v) { assign(m_tab, v, &TranslationModel::tabChanged); }
    // Absent while not loaded; empty when none was found.
    const std::optional<QList<ExampleRow>> &examples() const { return m_examples; }
    void setExamples(const std::optional<QList<ExampleRow>> &v) { assign(m_examples, v, &TranslationModel::examplesChanged); }
    int exShown() const { return m_exShown; }
    void setExShown(int v) { assign(m_exShown, v, &TranslationModel::exShownChanged); }
    const ExampleTranslations &exTrans() const { return m_exTrans; }
    void setExTrans(const ExampleTranslations &v) { assign(m_exTrans, v, &TranslationModel::exTransChanged); }
    const std::optional<QString> &aiText() const { return m_aiText; }
    void setAiText(const std::optional<QString> &v) { assign(m_aiText, v, &TranslationModel::aiTextChanged); }
    bool aiLoading() const { return m_aiLoading; }
    void setAiLoading(bool v) { assign(m_aiLoading, v, &TranslationModel::aiLoadingChanged); }
    const std::optional<QString> &originText() const { return m_originText; }
    void setOriginText(const std::optional<QString> &v) { assign(m_originText, v, &TranslationModel::originTextChanged); }
    bool originLoading() const { return m_originLoading; }
    void setOriginLoading(bool v) { assign(m_originLoading, v, &TranslationModel::originLoadingChanged); }
    const std::optional<QString> &conceptText() const { return m_conceptText; }
    void setConceptText(const std::optional<QString> &v) { assign(m_conceptText, v, &TranslationModel::conceptTextChanged); }
    bool conceptLoading() const { return m_conceptLoading; }
    void setConceptLoading(bool v) { assign(m_conceptLoading, v, &TranslationModel::conceptLoadingChanged); }
    const QString &aiSentence() const { return m_aiSentence; }
    void setAiSentence(const QString &v) { assign(m_aiSentence, v, &TranslationModel::aiSentenceChanged); }
    const QSet<QString> &savedStructures() const { return m_savedStructures; }
    void setSavedStructures(const QSet<QString> &v) { assign(m_savedStructures, v, &TranslationModel::savedStructuresChanged); }
    bool saved() const { return m_saved; }
    void setSaved(bool v) { assign(m_saved, v, &TranslationModel::savedChanged); }
    int seenCount() const { return m_seenCount; }
    void setSeenCount(int v) { assign(m_seenCount, v, &TranslationModel::seenCountChanged); }
    const std::optional<WikiInfo> &wiki() const { return m_wiki; }
    void setWiki(const std::optional<WikiInfo> &v) { assign(m_wiki, v, &TranslationModel::wikiChanged); }
    int chengyuSeen() const { return m_chengyuSeen; }
    void setChengyuSeen(int v) { assign(m_chengyuSeen, v, &TranslationModel::chengyuSeenChanged); }
    const QStringList &defTrans() const { return m_defTrans; }
    void setDefTrans(const QStringList &v) { assign(m_defTrans, v, &TranslationModel::defTransChanged); }
    // Where `defTrans` comes from; "cfdict" for the French-Chinese dictionary.
    const std::optional<QString> &defFrom() const { return m_defFrom; }
    void setDefFrom(const std::optional<QString> &v) { assign(m_defFrom, v, &TranslationModel::defFromChanged); }
    const QStringList &direct() const { return m_direct; }
    void setDirect(const QStringList &v) { assign(m_direct, v, &TranslationModel::directChanged); }
    bool showOriginalDef() const { return m_showOriginalDef; }
    void setShowOriginalDef(bool v) { assign(m_showOriginalDef, v, &TranslationModel::showOriginalDefChanged); }

    // --- Plain fields, set by the lookup before the bubble shows ---
    QStringList exTargets;
    QString context;  // the sentence the word was read in
    QString lang;     // language code of the word; "zh" for Chinese text
    QString headword; // the word or Chinese text looked up
    bool canGoBack = false;
    std::optional<QString> altLang;
    std::optional<QString> nature;
    std::optional<QString> natureDetail;
    std::optional<QString> natureReading; // the numbered pinyin the class belongs to (Chinese)
    std::optional<Place> place;
    QStringList units;
    bool isChengyu = false;
    QString directSource;

    // --- Actions; each does nothing until the lookup sets it ---
    std::function<void()> translateExamples = [] {};
    std::function<void()> onResize = [] {};
    std::function<void()> loadExamples = [] {};
    std::function<void()> askAI = [] {};
    std::function<void()> askOrigin = [] {};
    std::function<void()> askConcept = [] {};
    std::function<void(const QString &question)> askWith = [](const QString &) {};
    std::function<void(const QString &remark)> retryAI = [](const QString &) {};
    // True when the structure was kept.
    std::function<bool(const QString &structure)> saveStructure = [](const QString &) { return false; };
    std::function<void()> save = [] {};
    std::function<void()> bump = [] {};
    std::function<void()> unbump = [] {};
    std::function<void(const QString &word)> open = [](const QString &) {};
    std::function<void()> goBack = [] {};
    std::function<void()> makeSticky = [] {};
    std::function<void()> switchLang = [] {};

signals:
    void itemsChanged();
    void showAllChanged();
    void tabChanged();
    void examplesChanged();
    void exShownChanged();
    void exTransChanged();
    void aiTextChanged();
    void aiLoadingChanged();
    void originTextChanged();
    void originLoadingChanged();
    void conceptTextChanged();
    void conceptLoadingChanged();
    void aiSentenceChanged();
    void savedStructuresChanged();
    void savedChanged();
    void seenCountChanged();
    void wikiChanged();
    void chengyuSeenChanged();
    void defTransChanged();
    void defFromChanged();
    void directChanged();
    void showOriginalDefChanged();

private:
    template <class T>
    void assign(T &field, const T &value, void (TranslationModel::*changed)())
    {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    }

    QList<Item> m_items;
    bool m_showAll = false;
    int m_tab = 0;
    std::optional<QList<ExampleRow>> m_examples;
    int m_exShown = 3;
    ExampleTranslations m_exTrans;
    std::optional<QString> m_aiText;
    bool m_aiLoading = false;
    std::optional<QString> m_originText;
    bool m_originLoading = false;
    std::optional<QString> m_conceptText;
    bool m_conceptLoading = false;
    QString m_aiSentence;
    QSet<QString> m_savedStructures;
    bool m_saved = false;
    int m_seenCount = 0;
    std::optional<WikiInfo> m_wiki;
    int m_chengyuSeen = 0;
    QStringList m_defTrans;
    std::optional<QString> m_defFrom;
    QStringList m_direct;
    bool m_showOriginalDef = false;
};
