#pragma once

#include "bubbleslots.h"
#include "conjugation.h"
#include "parseddef.h"
#include "translationmodel.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QTextDocument;
class QVBoxLayout;

// The content of the word bubble: back button, headword with its actions,
// the translation lines, the main definition in one of five forms and the
// places of the word tools. Redrawn whenever the model publishes a field it
// shows; it writes the model only through its links and the model's actions.
class DefinitionView : public QWidget
{
    Q_OBJECT

public:
    struct Input
    {
        QString word;
        QString lang;
        QString written; // the word as it stands in the sentence; empty when it is `word`
        qsizetype at = -1; // where it stands in the model's sentence; -1 where unknown
        std::optional<ParsedDef> def;
        std::shared_ptr<const QTextDocument> rich; // the full rendered entry; null for none
        QStringList grammar;
        std::optional<Conjugation> conj;
        QString header;
        QStringList essentials;
    };

    DefinitionView(Input input, std::shared_ptr<TranslationModel> model, std::function<void()> speak,
                   QWidget *parent = nullptr);

    static constexpr double kWidth = 540;

private:
    void rebuild();
    void addHeaderRow();
    BubbleSlots::Context slotContext() const;
    void addItems();
    void addMainContent();
    QWidget *numberedRow(int number, const QString &text, double textSize);
    void setShowOriginal(bool on);
    void setShowAll(bool on);

    Input m_in;
    std::shared_ptr<TranslationModel> m_model;
    std::function<void()> m_speak;
    QVBoxLayout *m_root;
};
