#pragma once

// The extras' tests: fake platform services (a fake clock, memory
// preferences), the shared settings in a known state with a French
// interface, and the extras' addresses on one local server when asked.

#include "extrasservices.h"
#include "foundation/settingsfixture.h"
#include "testplatform.h"

struct ExtrasTestEnv
{
    TestPlatform platform;

    ExtrasTestEnv(std::shared_ptr<HttpClient> http = nullptr)
    {
        platform.install(std::move(http));
        reset();
    }
    void reset(const QVariantMap &settings = {})
    {
        QVariantMap values{{"unitSystem", 0}, {"currency", "auto"}};
        for (auto it = settings.begin(); it != settings.end(); ++it)
            values.insert(it.key(), it.value());
        applySettings(platform, values);
    }
    void setRates(const QVariantMap &rates)
    {
        platform.defaults->setObject(QStringLiteral("fx.rates"), rates);
        platform.defaults->setObject(QStringLiteral("fx.date"), platform.clock->now());
    }
};
