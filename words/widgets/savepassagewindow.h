#pragma once

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class ActiveWindow;
class FloatingWindows;
class FlowChips;
class KnowledgeStore;
class QLineEdit;

// The form of the save window: the passage, its category (with chips of the
// categories in use) and the keep button. A category typed and followed by
// a space keeps the passage at once.
class SavePassageView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 420;

    SavePassageView(QString text, QString app, QString title, KnowledgeStore &store, std::function<void()> close,
                    QWidget *parent = nullptr);
    void keep();
    QLineEdit *categoryField() const { return m_category; }

private:
    QString m_text;
    QString m_app;
    QString m_title;
    KnowledgeStore &m_store;
    std::function<void()> m_close;
    QLineEdit *m_category = nullptr;
    FlowChips *m_chips = nullptr;
    bool m_kept = false;
};

// Keeps the text highlighted in another program: reads the selection
// (PRIMARY, then Accessibility; never a copy keystroke), opens the small
// form beside the pointer and gives the focus back to the window that was in
// front when it closes. Main thread.
class SavePassageWindow
{
public:
    static constexpr int kMaxChars = 2000;
    static constexpr int kMaxTitleChars = 120;

    struct Services
    {
        // The selection near a point: PRIMARY, then the Accessibility
        // selection (which skips password fields); none when nothing.
        std::function<std::optional<QString>(QPointF)> primary;
        std::function<std::optional<QString>(QPointF)> accessible;
        std::shared_ptr<ActiveWindow> windows;
        std::shared_ptr<FloatingWindows> floating; // may be null
        std::function<QPointF()> pointer;          // the cursor when unset
        KnowledgeStore *store = nullptr;           // the shared one when unset
    };

    explicit SavePassageWindow(Services services);
    ~SavePassageWindow();

    void show();
    void present(const QString &text, const QString &app, const QString &title);
    void close();
    QWidget *panel() const { return m_panel; }

private:
    Services m_services;
    QPointer<QWidget> m_panel;
    quint64 m_previous = 0;
};
