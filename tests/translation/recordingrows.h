/*
 * Keeps the rows in memory: setRows starts a new table, setLine replaces the line with the same
 * id, and both leave their text in `shown`. The readers look a row up by id and get a copy.
 */
#pragma once

// The bubble's translation rows for the tests of the word-gloss translation,
// keeping every text each row showed, in order.

#include "translationrows.h"

#include <QHash>
#include <QStringList>

class RecordingRows : public TranslationRows
{
public:
    QList<Line> lines;
    QHash<QString, QString> labels;
    QHash<QString, QString> phrases;
    QHash<QString, QStringList> shown;

    std::optional<Line> line(const QString &id) const override
    {
        for (const Line &l : lines)
            if (l.id == id)
                return l;
        return std::nullopt;
    }
    void setLine(const Line &line) override
    {
        for (Line &l : lines)
            if (l.id == line.id)
                l = line;
        // Also reached for an id with no row, which changes no line.
        shown[line.id] << line.text;
    }
    void onResize() override {}
    void setRows(const QList<Row> &rows) override
    {
        lines.clear();
        for (const Row &r : rows) {
            lines.append({r.id, r.text, {}, {}, {}});
            labels[r.id] = r.label;
            // Replaces the history, so entry 0 is the starting text and entry 1 the first update.
            shown[r.id] = {r.text};
        }
    }
    void setPhrase(const QString &id, const QString &phrase) override { phrases[id] = phrase; }
    QString text(const QString &id) const { return line(id) ? line(id)->text : QString(); }
    QStringList candidates(const QString &id) const { return line(id) ? line(id)->candidates : QStringList(); }
    QString source(const QString &id) const { return line(id) ? line(id)->source : QString(); }
};
