#pragma once

#include <QString>
#include <QWidget>

// The small row of symbol buttons offered for a selection in a readable
// text: listen, copy and open it; or, in texts whose selections are
// translations, keep it, copy it and open it in a new card. Each action
// closes the popover that holds the chip (listening leaves it open).
class SelectionChip : public QWidget
{
    Q_OBJECT

public:
    static SelectionChip *forSelection(const QString &text);
    static SelectionChip *forKeeping(const QString &text, bool structure);

    // The language a selection is spoken in.
    static QString languageOf(const QString &text);
    // A text to open from the keeping chip: without "【" and "】", trimmed.
    static QString openableText(const QString &text);

private:
    SelectionChip();
    void add(int symbol, double size, const QColor &color, const QString &help, const QString &name,
             std::function<void()> action);
};
