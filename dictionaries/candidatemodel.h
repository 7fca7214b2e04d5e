#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The translation lines of a bubble, as the publication of translation
// candidates sees them. The bubble's model implements it; everything here
// runs on the main thread.
class CandidateModel
{
public:
    struct Line
    {
        QString id; // target language code naming the line ("fr", "zh-Hans"…)
        QString text;
        QStringList candidates;
        QStringList more;
        QString source; // the dictionary the candidates come from; empty for a server's or the AI's
    };

    virtual ~CandidateModel() = default;
    // The line named by `id`, or nothing when the model has none.
    virtual std::optional<Line> line(const QString &id) const = 0;
    // Writes text, candidates and more of the line with the same id, through
    // the model's published list so that views update.
    virtual void setLine(const Line &line) = 0;
    virtual void onResize() = 0;
};
