#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;

// The bar under an AI answer: an optional reason, then ask again.
class AnswerRetryBar : public QWidget
{
    Q_OBJECT

public:
    AnswerRetryBar(double scale, std::function<void(const QString &reason)> retry, QWidget *parent = nullptr);

private:
    QLineEdit *m_reason;
};
