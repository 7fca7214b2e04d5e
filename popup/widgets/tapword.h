#pragma once

#include "translationmodel.h"

#include <QLabel>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

// A word in the bubble that can be looked up without leaving it: a click
// opens a small card under it (whose open action looks the word up in the
// same bubble, with a way back), a double click copies it. The card waits
// for the double-click interval so that a double click never opens it.
class TapWord : public QLabel
{
    Q_OBJECT

public:
    TapWord(const QString &word, const QFont &font, const QColor &color, std::shared_ptr<TranslationModel> model,
            QWidget *parent = nullptr);

    // The mini word card of a word, with its open action; null when the card
    // would have no definition line, and the word gets the small lookup or
    // the word card instead. Set by the program; none: never a mini card.
    using MiniCardMaker = std::function<QWidget *(const QString &word, std::function<void()> open)>;
    static void setMiniCardMaker(MiniCardMaker maker);

    QString word() const { return m_word; }
    // A word that may be longer than its line wraps inside itself when
    // offered less than its one-line width.
    void setWraps(bool on);
    QSize sizeHint() const override;
    // The languages a non-Chinese word is counted in, tried in this order.
    static const QStringList &countLanguages();
    // Counts the word once more in the kept words, in the first language
    // that holds it.
    static void countSeen(const QString &word);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void tap();
    void copy();
    // The card of a word: its mini card when that has definition lines, else
    // the small lookup of a Chinese word or component, else the word card of
    // the word's own language.
    static QWidget *card(const QString &word, const std::shared_ptr<TranslationModel> &model);
    static bool startsWithHan(const QString &word);

    QString m_word;
    std::shared_ptr<TranslationModel> m_model;
    // Where the label lay on screen at the click that taps it, told by the
    // click itself: under a reparenting window manager the window system
    // may never tell the bubble's window where it was put, and the
    // label's own idea of its place is then off by the window's offset.
    std::optional<QPoint> m_clickedOrigin;
    QTimer m_tapDelay;
    bool m_afterDouble = false; // the release that ends a double click taps nothing
};
