#pragma once

#include "minicard.h"

#include <QFrame>
#include <functional>
#include <optional>

class QToolButton;
class QVBoxLayout;

// A compact word card, 330 wide: the word with its part of speech and four
// buttons (listen, copy, keep, open in a bubble), a translation once one has
// come, the reading and the numbered definition lines.
class MiniCardView : public QFrame
{
    Q_OBJECT

public:
    MiniCardView(const MiniCardData &data, std::function<void()> speak, std::function<void()> open,
                 QWidget *parent = nullptr);

    // Translates a text between two languages; `done` runs once on the
    // main thread with the translation or nothing.
    using Translate = std::function<void(const QString &text, const QString &from, const QString &to,
                                         std::function<void(std::optional<QString>)> done)>;
    // Set by the program; none: cards are never translated.
    static void setTranslate(Translate translate);

    const MiniCardData &data() const { return m_data; }
    bool saved() const { return m_saved; }
    std::optional<QString> translation() const { return m_trans; }
    // The card's appearance, run when it first comes on screen: reads
    // whether the word is kept and asks a phrase's translation (once).
    void appear();
    void setTranslation(const QString &text);
    // The keep button: keeps the word or stops keeping it, from what the store
    // holds now, so a card left open never undoes a keep made elsewhere.
    void toggleSaved();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showStar();
    void askTranslation();

    MiniCardData m_data;
    std::optional<QString> m_trans;
    bool m_saved = false;
    bool m_appeared = false;
    QToolButton *m_star = nullptr;
    QVBoxLayout *m_column = nullptr;
};
