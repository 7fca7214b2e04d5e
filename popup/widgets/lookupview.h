#pragma once

#include "entry.h"
#include "rootinfo.h"
#include "translationmodel.h"

#include <QList>
#include <QPair>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

// The content of the Chinese bubble. Compact: the word under the pointer
// with its translation lines and its characters. Word list: the Chinese
// words of a selection under the selected text with a "read all" button;
// its rows get no model.
class LookupView : public QWidget
{
    Q_OBJECT

public:
    using Words = QList<QPair<QString, EntryList>>;
    using Speak = std::function<void(const QString &text)>;

    LookupView(const QString &text, const Words &words, const Words &parts, const std::optional<QString> &message,
               bool compact, std::shared_ptr<TranslationModel> model, const QStringList &grammar,
               const QList<RootInfo> &roots, Speak speak, QWidget *parent = nullptr);

    static constexpr double kCompactWidth = 460;
    static constexpr double kListWidth = 500;

private:
    void rebuild();

    QString m_text;
    Words m_words;
    Words m_parts;
    std::optional<QString> m_message;
    bool m_compact;
    QStringList m_grammar;
    QList<RootInfo> m_roots;
    std::shared_ptr<TranslationModel> m_model;
    Speak m_speak;
    QVBoxLayout *m_root;
};
