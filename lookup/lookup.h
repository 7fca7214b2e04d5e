#pragma once

#include "lookupservices.h"
#include "lookupstate.h"

#include <memory>

class HoverTick;
class BubblePresenter;
class TextRouter;
class KeepActions;
class DefinitionTranslator;
class SelectionWatcher;
class FollowUps;

// The lookup: the pointer-rest tick, the bubble on screen, its history and
// the routing of picked text, over one shared `LookupState`. Created through
// `create` so that closures and late steps can hold it weakly. Main thread.
class Lookup : public std::enable_shared_from_this<Lookup>
{
public:
    static std::shared_ptr<Lookup> create(LookupServices services);
    ~Lookup();

    LookupState &state() { return m_state; }
    const LookupServices &services() const { return m_services; }

    HoverTick &tick() { return *m_tick; }
    BubblePresenter &bubbles() { return *m_bubbles; }
    TextRouter &router() { return *m_router; }
    KeepActions &keep() { return *m_keep; }
    DefinitionTranslator &definitions() { return *m_definitions; }
    SelectionWatcher &selection() { return *m_selection; }
    FollowUps &followUps() { return *m_followUps; }

    // Closes the live bubble; without `force` a pinned one stays.
    void closeBubble(bool force);
    // Closes the live bubble and every detached one.
    void closeAllBubbles();
    // Closes the bubble on screen as the Escape key or its close button does.
    void closeCurrentBubble() { closeBubble(true); }
    // Keeps the word of the bubble shown (the menu's star), or the
    // highlighted text of a sentence bubble; false when no bubble is shown.
    bool keepShownWord();

    void toast(const QString &text, double seconds = 1.4) const;
    void log(const QString &line) const;

private:
    explicit Lookup(LookupServices services);

    LookupServices m_services;
    LookupState m_state;
    std::unique_ptr<HoverTick> m_tick;
    std::unique_ptr<BubblePresenter> m_bubbles;
    std::unique_ptr<TextRouter> m_router;
    std::unique_ptr<KeepActions> m_keep;
    std::unique_ptr<DefinitionTranslator> m_definitions;
    std::unique_ptr<SelectionWatcher> m_selection;
    std::unique_ptr<FollowUps> m_followUps;
};
