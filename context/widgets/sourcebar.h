#pragma once

#include <QWidget>
#include <functional>

class QHBoxLayout;
class SourceContext;

// The bar in which the user says which work the text comes from: the work's
// emoji, a menu (type a work, pick a recent one, back to general text) or an
// entry field, and a spinner while the official title is asked. After each
// change the user makes here it calls `onChange`, so that its host asks its
// AI again. Main thread.
class SourceBar : public QWidget
{
    Q_OBJECT

public:
    SourceBar(SourceContext &ctx, bool compact, double scale, std::function<void()> onChange,
              QWidget *parent = nullptr);

    // The menu's label for a state of the context.
    static QString label(const QString &current, const std::optional<QString> &autoWork, bool compact);
    bool editing() const { return m_editing; }

    // The bar's actions, as its menu and field run them.
    void startTyping();
    void commit(const QString &typed);
    void cancel();
    void pick(const QString &work);
    void general();

private:
    void rebuild();

    SourceContext &m_ctx;
    bool m_compact;
    double m_scale;
    std::function<void()> m_onChange;
    QHBoxLayout *m_row = nullptr;
    bool m_editing = false;
    QString m_typing;
};
