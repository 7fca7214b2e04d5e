#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <optional>

// A read-only text of the program's panels that can be read word by word:
// resting the pointer 0.35 s on a word opens a small card under it, a click
// on a word (taps on) opens the word's card, a selection goes to the bubble
// or to a small chip of actions, and a keeping link keeps its word with the
// open sentence. Only one card or chip is open in the whole program.
class HoverTextView : public QTextBrowser
{
    Q_OBJECT

public:
    static constexpr int kHoverMs = 350;
    static constexpr int kMaxSelection = 600;

    struct Flags
    {
        bool chipOnSelect = false;
        bool quietSelect = false;
        bool structureSelect = false;
        bool tapWords = true;
        bool hoverAlways = false;
    };

    explicit HoverTextView(QWidget *parent = nullptr);
    explicit HoverTextView(Flags flags, QWidget *parent = nullptr);

    // Opens a mini word card for a short selected text (the selection, the
    // view's whole text, the view and the selection's rectangle in it);
    // false when the text is not for a card and goes its ordinary way. Set
    // by the program; none: every selection goes its ordinary way.
    using MiniCardOpener =
        std::function<bool(const QString &text, const QString &context, QWidget *view, const QRect &rect)>;
    static void setMiniCardOpener(MiniCardOpener opener);

    // A text in the system font at a size and weight, with every occurrence
    // of `highlight` (any letter case, also inside words) bold in the accent
    // colour.
    void setPlain(const QString &text, double size, const QColor &color, QFont::Weight weight = QFont::Normal,
                  const QString &highlight = {});
    // A rendered document (copied; its resources are never loaded).
    void setRich(const QTextDocument &doc);

    const Flags &flags() const { return m_flags; }
    QString lastWord() const { return m_lastWord; }
    bool hoverPending() const { return m_hoverTimer.isActive(); }

    // The word under a point of the viewport and its range; none beside text.
    struct Hit
    {
        QString word;
        int start = 0;
        int length = 0;
    };
    std::optional<Hit> wordAt(QPoint viewportPos) const;

    // Follows a link: keeping links keep their word, web addresses open in
    // the browser, anything else is refused (false).
    bool followLink(const QUrl &url);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void hoverFired();
    void showWordPopover(const Hit &hit);
    bool tap(QPoint viewportPos);
    void selectionReleased();
    QRect rangeRect(int start, int length) const;
    int positionAt(QPoint viewportPos) const;
    QString trimmedSelection() const;

    Flags m_flags;
    QTimer m_hoverTimer;
    QPoint m_hoverPoint;
    QString m_lastWord;
    bool m_pressedOnLink = false;
};
