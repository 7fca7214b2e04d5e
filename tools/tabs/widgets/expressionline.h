#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// An "Expression : term = meaning" line of an AI answer: the term as a chip
// that keeps it (a term the answer cut, "take it … = calme-toi", completed
// from the sentence `full`), a toast once kept, and the meaning beside it.
// `saved` is the kept state the owner holds across rebuilds; `save` stores
// the text and answers whether it was kept.
class ExpressionLine : public QWidget
{
    Q_OBJECT
public:
    ExpressionLine(const QString &line, const QString &full, std::shared_ptr<bool> saved,
                   std::function<bool(const QString &)> save, double k, QWidget *parent = nullptr);

private:
    std::shared_ptr<bool> m_saved;
};
