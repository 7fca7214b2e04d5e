#pragma once

#include "lookupports.h"

// Dictionary senses translated by the AI in one request, one sense a line.
class AiSenseTranslator : public SenseTranslator
{
public:
    bool configured() const override;
    void translate(const QStringList &senses, const QString &source, const QString &target,
                   std::function<void(std::optional<QStringList>)> done, std::function<bool()> wanted) override;

    // The answer's lines, when there is one per sense.
    static std::optional<QStringList> lines(const std::optional<QString> &answer, qsizetype count);
};
