#pragma once

#include <QString>

// What the kept-word store asks of the subsystems around it when a word is
// kept. Each owner registers its own answer; until then the store uses the
// plain ones below, which answer nothing.

// The work (film, series, book, game) the text on screen comes from.
class WorkContext
{
public:
    virtual ~WorkContext() = default;
    // The current work's title; empty, or the globe mark "🌐", when none applies.
    virtual QString current() const = 0;
};

// The place label of a program ("Livre", "PDF", "Web" …).
class PlaceRules
{
public:
    virtual ~PlaceRules() = default;
    // `appId` and `title` are lower case.
    virtual QString from(const QString &appName, const QString &appId, const QString &title) const = 0;
};

// Groups kept words by vocabulary theme, a little after a word is kept.
class ThemeScheduler
{
public:
    virtual ~ThemeScheduler() = default;
    virtual void scheduleClassification() = 0;
};

class NoWorkContext : public WorkContext
{
public:
    QString current() const override { return {}; }
};

// With no rule known, the place of a program is its own name ("—" without one).
class NoPlaceRules : public PlaceRules
{
public:
    QString from(const QString &appName, const QString &, const QString &) const override
    {
        return appName.isEmpty() ? QStringLiteral("—") : appName;
    }
};

class NoThemes : public ThemeScheduler
{
public:
    void scheduleClassification() override {}
};
