#pragma once

#include "cardreveal.h"
#include "reviewneighbours.h"
#include "savedword.h"

#include <QFrame>
#include <QUuid>
#include <functional>
#include <optional>

class CardState;
class CardTranslator;
class ReviewAI;
class WordStore;

// The card of the one kept word under review: its schedule, its sentence and
// the sentence's translation, the word with its reading, the meaning of the
// sense under review, the other senses, and the controls that check, correct
// or cut the entry. Built afresh at each change; what it remembers lives in
// the `CardState` of its word. It never grades.
class ReviewCardView : public QFrame
{
    Q_OBJECT
public:
    struct Services
    {
        WordStore *store = nullptr;
        CardState *state = nullptr;
        CardTranslator *translator = nullptr;
        ReviewAI *ai = nullptr;
        const ReviewNeighbours *neighbours = nullptr;
        // Told after a cut with the entry as it was and the entry the cut made.
        std::function<void(const SavedWord &before, const std::optional<QUuid> &added)> onCut;
    };

    ReviewCardView(const SavedWord &w, const CardReveal::Flags &flags, Services services, QWidget *parent = nullptr);

signals:
    // A click on the card beside its controls: the next reveal step.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *sentenceLine();
    QWidget *translationLine();
    QWidget *wordRow();
    QWidget *actionRow();
    QWidget *cutPicker();
    QWidget *proposalBox();
    QWidget *correctionForm();
    QWidget *factsLine();
    void speak(const QString &text) const;

    SavedWord m_w;
    CardReveal::Flags m_flags;
    Services m_s;
    int m_k = 0;
    QString m_sentence;
    QString m_meaning;
    std::optional<QString> m_verified;
    std::optional<QString> m_automatic;
};
