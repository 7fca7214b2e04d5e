#pragma once

#include "lookupports.h"

#include <memory>

// Dictionary senses translated one by one by the local translation server;
// the senses it leaves unanswered go to `fallback` (the AI) in one request,
// when that may be asked. `done` gets one text per sense only once every
// sense has one: a bubble never shows some senses translated and others not.
class ServerSenseTranslator : public SenseTranslator
{
public:
    explicit ServerSenseTranslator(std::shared_ptr<SenseTranslator> fallback);

    bool configured() const override;
    void translate(const QStringList &senses, const QString &source, const QString &target,
                   std::function<void(std::optional<QStringList>)> done, std::function<bool()> wanted) override;

private:
    std::shared_ptr<SenseTranslator> m_fallback;
};
