#pragma once

#include "toastsink.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// A short message at the top of the main screen, over everything, that takes
// neither the focus nor the mouse: clicks go to the window under it. Only one
// is on screen; a new one replaces the old one at once. Main thread.
class Toast : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kDefaultSeconds = 1.4;
    static constexpr int kHeight = 48;
    static constexpr int kPadding = 44; // added to the text's width

    static Toast *show(const QString &text, double seconds = kDefaultSeconds);
    static Toast *current();

    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit Toast(const QString &text);
    QString m_text;
    QFont m_font;
};

// The program's toasts as the platform's toast service.
class ToastWindowSink : public ToastSink
{
public:
    void show(const QString &text, double seconds) override { Toast::show(text, seconds); }
};
